// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/EditingFixture.h"
#include "platform/DatabaseError.h"
#include "platform/SqlDatabase.h"
#include "store/DrinkDetail.h"
#include "store/RecipeEditing.h"
#include "store/TextEncoding.h"

#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;
using RecipeEditing::Draft;
using RecipeEditing::Row;

namespace {

// Builds a Draft whose fields are, in order, name, glass, directions and rows. The glass is always
// "Highball Glass", which loadShowsTheFirstTwelveLines reads back. Directions default to "Shake."
// so that most tests only have to give a name and rows.
Draft draft(const QString &name, QList<Row> rows, const QString &directions = QStringLiteral("Shake."))
{
    return { name, QStringLiteral("Highball Glass"), directions, std::move(rows) };
}

} // namespace

// Saving recipes: all or nothing, ingredients found whatever their letter case, texts kept as typed.
class TestRecipeEditing : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init before each test function, so every test starts on a fresh store filled
    // by fillEditingBar. That is why the first drink a test adds gets id 1 and why counts such as
    // four ingredients hold in each test.
    void init()
    {
        m_store = std::make_unique<StoreFixture>();
        fillEditingBar(*m_store);
    }

    // Qt Test calls cleanup after each test function; dropping the fixture here means no drink or
    // ingredient added by one test reaches the next.
    void cleanup() { m_store.reset(); }

    // Rows 1, 3 and 7 of twelve become three lines in row order; a new ingredient typed in two rows is created
    // once; the drink is marked submitted and its flags are worked out.
    void addDrinkStoresTheRowsInOrder()
    {
        // Twelve default rows stand for the twelve blank entry rows of the editor. Only rows 0, 2
        // and 6 are filled, and the saved drink must hold exactly three lines, so blank rows are
        // skipped.
        QList<Row> rows(12);
        rows[0] = { u"1 1/2 oz"_s, u"Vodka"_s };
        rows[2] = { u"3 oz"_s, u"blue curacao"_s };
        // An empty amount is stored as a NULL Amount, which is checked below. The line then shows
        // the ingredient name alone.
        rows[6] = { QString(), u"BLUE CURACAO"_s };
        // The id is 1 because the fixture starts with no drinks. newIngredients holds the first
        // spelling as typed, "blue curacao", only once, even though "BLUE CURACAO" names the same
        // new ingredient again.
        const RecipeEditing::Saved saved = RecipeEditing::addDrink(*m_store->db, draft(u"BLUE MONDAY"_s, rows));
        QCOMPARE(saved.id, 1);
        QCOMPARE(saved.newIngredients, QStringList { u"blue curacao"_s });
        // The ingredient is created under the title-cased name "Blue Curacao", whatever case the
        // user typed.
        QCOMPARE(m_store->scalar("SELECT COUNT(*) FROM Ingredients WHERE Ingredient = 'Blue Curacao'"), 1);

        const std::optional<DrinkDetail> detail = readDrinkDetail(*m_store->db, saved.id);
        QVERIFY(detail);
        // The lines keep row order, and each one is "amount ingredient", or just the ingredient
        // when the amount is empty.
        QCOMPARE(detail->lines, (QStringList { u"1 1/2 oz Vodka"_s, u"3 oz Blue Curacao"_s, u"Blue Curacao"_s }));
        QVERIFY(detail->submitted);
        QVERIFY(!detail->favorite);
        // Exactly one of the three lines has a NULL amount: row 6, which was typed with no amount.
        QCOMPARE(m_store->scalar("SELECT COUNT(*) FROM DrinkInfo WHERE DrinkID = 1 AND Amount IS NULL"), 1);
        // The drink is not counted as in stock, because Blue Curacao is new and therefore not in
        // stock.
        QCOMPARE(m_store->scalar("SELECT CurrentStock FROM Drinks WHERE ID = 1"), 0); // curacao is not in stock
    }

    void flagsAreWorkedOutForTheNewDrink()
    {
        // Both ingredients are typed in lower case and already exist in the fixture, so they match
        // without creating anything new.
        const auto saved = RecipeEditing::addDrink(
            *m_store->db, draft(u"SCREWDRIVER"_s, { { u"2 oz"_s, u"vodka"_s }, { u"4 oz"_s, u"orange juice"_s } }));
        // The drink is marked in stock, which shows the stock flag is computed from its
        // ingredients at save time. NonAlcoholic stays 0 because vodka is among them.
        QCOMPARE(m_store->scalar("SELECT CurrentStock FROM Drinks WHERE ID = 1"), 1);
        QCOMPARE(m_store->scalar("SELECT NonAlcoholic FROM Drinks WHERE ID = 1"), 0);
        QCOMPARE(saved.newIngredients, QStringList());
    }

    // A database error in the middle of a save leaves nothing behind: no lines, no new ingredient.
    void failedSaveLeavesNothing_data()
    {
        // The test runs once per row: once through addDrink and once through replaceDrink.
        QTest::addColumn<bool>("replace");
        QTest::newRow("add") << false;
        QTest::newRow("replace") << true;
    }

    void failedSaveLeavesNothing()
    {
        QFETCH(bool, replace);
        // An existing drink gives the replace case something to replace, and gives both cases a
        // baseline that must survive the failure.
        const auto old = RecipeEditing::addDrink(*m_store->db, draft(u"MUDSLIDE"_s, { { u"1 oz"_s, u"Vodka"_s } }));
        const qint64 lines = m_store->scalar("SELECT COUNT(*) FROM DrinkInfo");
        // Once failDrinkWrites has run, the save below throws DatabaseError partway through.
        failDrinkWrites(*m_store);
        // The ingredient is not in the fixture, so a half-done save would show up as a fifth
        // ingredient.
        const Draft failing = draft(u"GRASSHOPPER"_s, { { u"1 oz"_s, u"Green Crème De Menthe"_s } });
        QVERIFY_THROWS_EXCEPTION(DatabaseError,
            replace ? RecipeEditing::replaceDrink(*m_store->db, old.id, failing)
                    : RecipeEditing::addDrink(*m_store->db, failing));
        // The line count equals the baseline, so no line from the failed save was kept.
        QCOMPARE(m_store->scalar("SELECT COUNT(*) FROM DrinkInfo"), lines);
        // There are still four ingredients: the fixture's own, since MUDSLIDE used the existing
        // Vodka. No new ingredient was kept.
        QCOMPARE(m_store->scalar("SELECT COUNT(*) FROM Ingredients"), 4);
        // In the replace case, the old drink still sits under its old id.
        QCOMPARE(m_store->db->FindDrinkId(u"MUDSLIDE"_s), old.id);
    }

    // Recipe lines left behind by an interrupted older program are never taken over by a new drink.
    void newDrinkNeverInheritsStrayLines()
    {
        // This line names drink 1, which does not exist, as an interrupted save could leave
        // behind.
        m_store->db->ExecuteSql("INSERT INTO DrinkInfo (DrinkID, IngID, Amount) VALUES (1, 1, NULL)");
        const auto saved
            = RecipeEditing::addDrink(*m_store->db, draft(u"GIMLET"_s, { { u"1 oz"_s, u"Lime Juice"_s } }));
        // The new drink gets id 2, not 1: the stray line's DrinkID counts as taken. A new drink
        // therefore never picks up that line.
        QCOMPARE(saved.id, 2);
        QCOMPARE(readDrinkDetail(*m_store->db, saved.id)->lines, QStringList { u"1 oz Lime Juice"_s });
    }

    void idsNeverWrap()
    {
        // On an empty Drinks table the first id is 1.
        QCOMPARE(m_store->db->GetNextDrinkID(), 1);
        // Once a drink holds the largest qint32 id, the next id would not fit. GetNextDrinkID must
        // throw instead of wrapping to a small or negative id.
        m_store->db->ExecuteSql("INSERT INTO Drinks (ID, Name) VALUES (?, 'X')", std::numeric_limits<qint32>::max());
        QVERIFY_THROWS_EXCEPTION(DatabaseError, m_store->db->GetNextDrinkID());
        m_store->db->ExecuteSql(
            "INSERT INTO Ingredients (ID, Ingredient) VALUES (?, 'Last')", std::numeric_limits<qint32>::max());
        // Adding an ingredient follows the same rule once an ingredient holds the largest qint32
        // id.
        QVERIFY_THROWS_EXCEPTION(DatabaseError, m_store->db->AddIngredientRow(u"One More"_s, QString(), QString()));
    }

    // Replacing keeps the largest id, gives any other drink the next one, drops the favourite and submitted
    // marks, and leaves another drink of the same name alone.
    void replaceWritesTheDrinkAnew()
    {
        // first gets id 1 and second gets id 2.
        const auto first = RecipeEditing::addDrink(*m_store->db, draft(u"MOJITO"_s, { { u"2 oz"_s, u"Vodka"_s } }));
        const auto second = RecipeEditing::addDrink(*m_store->db, draft(u"DAIQUIRI"_s, { { u"1 oz"_s, u"Vodka"_s } }));
        // A third MOJITO is inserted by hand at id 10. The name goes through EncodeText, just as
        // the store writes names.
        m_store->db->ExecuteSql("INSERT INTO Drinks (ID, Name) VALUES (10, ?)", EncodeText(u"MOJITO"_s));
        // The favourite mark is set so that the replace below can be checked to drop it.
        m_store->db->ExecuteSql("UPDATE Drinks SET Favorite = 1 WHERE ID = ?", first.id);

        // Drink 1 is not the largest id (10 is), so the replacement is written as a new drink with
        // id max + 1 = 11, and drink 1 is removed.
        const auto replaced = RecipeEditing::replaceDrink(
            *m_store->db, first.id, draft(u"MOJITO"_s, { { QString(), u"Lime Juice"_s }, { u"2 oz"_s, u"Vodka"_s } }));
        QCOMPARE(replaced.id, 11);
        // The other MOJITO, which was not replaced, is still there.
        QCOMPARE(m_store->scalar("SELECT COUNT(*) FROM Drinks WHERE ID = 10"), 1);
        QCOMPARE(m_store->scalar("SELECT Favorite + Submitted FROM Drinks WHERE ID = 11"), 0);
        QCOMPARE(readDrinkDetail(*m_store->db, 11)->lines, (QStringList { u"Lime Juice"_s, u"2 oz Vodka"_s }));
        // None of the old drink's lines remain under id 1.
        QCOMPARE(m_store->scalar("SELECT COUNT(*) FROM DrinkInfo WHERE DrinkID = 1"), 0);

        // A garnish saved as optional shows so, reads back so, and the next edit keeps it.
        const auto garnished = RecipeEditing::replaceDrink(*m_store->db, 11,
            draft(u"MOJITO"_s,
                { { u"2 oz"_s, u"Vodka"_s }, { u"1 sprig"_s, u"Mint"_s, true }, { u"For rim"_s, u"Sugar"_s, true } }));
        // An optional row gets " (optional)" at the end. When the amount is a phrase such as "For
        // rim", it follows the name after a comma in lower case.
        QCOMPARE(readDrinkDetail(*m_store->db, garnished.id)->lines,
            (QStringList { u"2 oz Vodka"_s, u"1 sprig Mint (optional)"_s, u"Sugar, for rim (optional)"_s }));
        // loadDrink reads each row's optional flag back, so the next edit keeps it.
        const auto loaded = RecipeEditing::loadDrink(*m_store->db, garnished.id);
        QVERIFY(loaded && !loaded->rows[0].optional && loaded->rows[1].optional);

        // Drink 11 is now the largest id, so replacing it keeps id 11.
        const auto again = RecipeEditing::replaceDrink(
            *m_store->db, garnished.id, draft(u"MOJITO"_s, { { u"2 oz"_s, u"Vodka"_s } }));
        QCOMPARE(again.id, 11); // the largest id comes back
        QVERIFY(second.id != again.id);
    }

    void loadShowsTheFirstTwelveLines()
    {
        // Fourteen rows: odd numbers use Vodka and even numbers use Lime Juice, so row 12 is Lime
        // Juice.
        QList<Row> rows;
        for (int i = 1; i <= 14; ++i)
            rows.append({ QString::number(i) + u" dash"_s, i % 2 ? u"Vodka"_s : u"Lime Juice"_s });
        // The directions contain a non-ASCII mark, to check that the text comes back unchanged.
        const auto saved = RecipeEditing::addDrink(*m_store->db, draft(u"LONG"_s, rows, u"Stir ✓"_s));
        const auto loaded = RecipeEditing::loadDrink(*m_store->db, saved.id);
        QVERIFY(loaded);
        // Only the first twelve of the fourteen lines are loaded, one for each editor row.
        QCOMPARE(loaded->rows.size(), 12);
        QCOMPARE(loaded->rows.front().amount, u"1 dash"_s);
        QCOMPARE(loaded->rows.back().ingredient, u"Lime Juice"_s);
        QCOMPARE(loaded->glass, u"Highball Glass"_s);
        QCOMPARE(loaded->directions, u"Stir ✓"_s);
        // An id with no drink gives an empty optional.
        QVERIFY(!RecipeEditing::loadDrink(*m_store->db, 999));
    }

    // Ingredient names match whatever their letter case (every alphabet), accents composed or not, and blanks
    // around them; names with no key yet (written by hand) are found too.
    void ingredientsMatchWithoutRegardToCase_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("found");
        QTest::newRow("upper case") << u"CRÈME DE CACAO"_s << u"Crème De Cacao"_s;
        QTest::newRow("lower case") << u"crème de cacao"_s << u"Crème De Cacao"_s;
        // This is an unaccented e followed by a combining grave accent. It must match the stored
        // precomposed è.
        QTest::newRow("combining accent") << u"Cre\u0300me de cacao"_s << u"Crème De Cacao"_s;
        QTest::newRow("blanks around") << u"  crème de cacao "_s << u"Crème De Cacao"_s;
        // The stored name is the lower-case "ούζο" added below, shown title-cased. Upper-case
        // typing still finds it.
        QTest::newRow("greek") << u"ΟΎΖΟ"_s << u"Ούζο"_s;
        // This name is inserted by raw SQL below, with no lookup key.
        QTest::newRow("cyrillic, written by hand") << u"ВОДКА"_s << u"Водка"_s;
        // A different name finds nothing: FindIngredientId returns -1, and the test turns that
        // into an empty string.
        QTest::newRow("a different name") << u"Crème De Menthe"_s << QString();
    }

    void ingredientsMatchWithoutRegardToCase()
    {
        QFETCH(QString, typed);
        QFETCH(QString, found);
        // The name is added in lower case; GetIngredientName returns it title-cased.
        m_store->db->AddIngredientRow(u"ούζο"_s, QString(), QString());
        // A raw insert skips whatever AddIngredientRow writes beside the name. Lookup must still
        // find this row.
        m_store->db->ExecuteSql("INSERT INTO Ingredients (ID, Ingredient) VALUES (50, 'Водка')");
        const qint32 id = m_store->db->FindIngredientId(typed);
        QCOMPARE(id == -1 ? QString() : m_store->db->GetIngredientName(id), found);
    }

    // What the user typed is stored in normal form C and comes back exactly; the drink is found by either form.
    void textsKeepTheirCharacters()
    {
        // The name is spelled with N followed by a combining tilde, not the precomposed ñ.
        const QString decomposed = u"CAIPIRIN\u0303A ✓"_s;
        const auto saved = RecipeEditing::addDrink(
            *m_store->db, draft(decomposed, { { u"2 oz"_s, u"Cacha\u00e7a"_s } }, u"Muddle the lime – add ice ✓"_s));
        const auto detail = readDrinkDetail(*m_store->db, saved.id);
        // The name is stored in composed form and reads back with a single ñ.
        QCOMPARE(detail->name, u"CAIPIRIÑA ✓"_s);
        QCOMPARE(detail->directions, u"Muddle the lime – add ice ✓"_s);
        QCOMPARE(detail->lines, QStringList { u"2 oz Cachaça"_s });
        // Searching with the decomposed form as typed finds the same drink.
        QCOMPARE(m_store->db->FindDrinkId(decomposed), saved.id);
        // Searching with a lower-case composed spelling finds the same drink too.
        QCOMPARE(m_store->db->FindDrinkId(u"caipiriña ✓"_s), saved.id);
    }

    // A file from before the lookup key gets its keys when it is opened.
    void olderFileGetsItsKeysOnOpen()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(u"old.dat"_s);
        {
            // The file is created at the schema version before NameKey existed: the Ingredients
            // table has no NameKey column, and user_version is 1.
            auto db = SqlDatabase::open(file, StoreFixture::key(), SqlDatabase::OpenMode::CreateIfMissing);
            db->executeScript("CREATE TABLE Drinks (ID INTEGER PRIMARY KEY, Name TEXT, GlassType INTEGER, "
                              "Description TEXT, Favorite INTEGER NOT NULL DEFAULT 0, Submitted INTEGER NOT NULL "
                              "DEFAULT 0, NonAlcoholic INTEGER NOT NULL DEFAULT 0, CurrentStock INTEGER NOT NULL "
                              "DEFAULT 0, CurrentStockNonAlcoholic INTEGER NOT NULL DEFAULT 0);"
                              "CREATE TABLE DrinkInfo (DrinkID INTEGER NOT NULL, IngID INTEGER NOT NULL, Amount TEXT);"
                              "CREATE TABLE Ingredients (ID INTEGER NOT NULL PRIMARY KEY, Ingredient TEXT COLLATE "
                              "NOCASE, Substitute TEXT, NonAlcohol INTEGER NOT NULL DEFAULT 0, CurrentStock INTEGER "
                              "NOT NULL DEFAULT 0, ShoppingList INTEGER NOT NULL DEFAULT 0);"
                              "INSERT INTO Ingredients (ID, Ingredient) VALUES (7, 'Crème De Cacao');"
                              "PRAGMA user_version = 1;");
        }
        // Opening through OpenDrinkDatabase brings the file up to date, which includes filling
        // NameKey for rows already there.
        auto db = DBLib::OpenDrinkDatabase(file, StoreFixture::key());
        SqlQuery key = db->OpenReadRecordset("SELECT NameKey FROM Ingredients WHERE ID = 7");
        QVERIFY(key.next());
        // The key is the name folded to lower case.
        QCOMPARE(key.text(0), u"crème de cacao"_s);
        QCOMPARE(db->FindIngredientId(u"CRÈME DE CACAO"_s), 7);
    }

private:
    // This fixture is owned by the test object and rebuilt around every test function by init and
    // cleanup.
    std::unique_ptr<StoreFixture> m_store;
};

// The test runs without a GUI; only a core application is needed.
QTEST_GUILESS_MAIN(TestRecipeEditing)
#include "tst_recipeediting.moc"
