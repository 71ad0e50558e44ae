// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/StoreFixture.h"
#include "platform/DatabaseError.h"
#include "store/DrinkCommands.h"
#include "store/ExchangeRecipes.h"
#include "store/Schema.h"

#include <QTest>

#include <algorithm>
#include <stdexcept>

using namespace Qt::StringLiterals;

// Exercises the drink store's database layer through a StoreFixture that each test builds for
// itself, so no test sees another's rows or file. Early tests pass awkward names through lookups
// that take values and check the empty results of lookups that miss. GetCount is shown to take
// only known table and column names. Later tests close the fixture's database, damage or rewind
// its file with raw SQL, and reopen it through OpenDrinkDatabase to check the key, the refusal of
// wrong files, and the upgrades from older layouts. The last test covers when a read drink list is
// in list order.
class TestDBLib : public QObject
{
    Q_OBJECT

private slots:
    // Each row is a name that would break a statement built by pasting text: embedded quotes,
    // apostrophes, a real column name, a statement end followed by a comment, and letters outside
    // Latin-1.
    void hostileNamesRoundTrip_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("double quotes") << QStringLiteral("Rob Roy \"Perfect\"");
        QTest::newRow("apostrophes") << QStringLiteral("O'Brien's");
        QTest::newRow("column name") << QStringLiteral("Ingredient");
        QTest::newRow("injection") << QStringLiteral("\"; DROP TABLE Drinks; --");
        QTest::newRow("beyond latin-1") << QStringLiteral("Żubrówka");
    }

    // Names are values, never SQL: each one is stored, found and compared exactly.
    void hostileNamesRoundTrip()
    {
        QFETCH(QString, name);
        StoreFixture store;
        DBLib &db = *store.db;

        // The name is bound to a placeholder here, so the glass row is checked by lookups both
        // ways, from name to id and from id to name.
        db.ExecuteSql("INSERT INTO GlassTypes (GlassID, GlassType) VALUES (?, ?)", 7, name);
        QCOMPARE(db.GetGlassId(name), 7);
        QCOMPARE(db.GetGlassTypeName(7), name);

        // The lookup is given the name as read back from the store, not the test's own copy, so
        // any change made on storing would show as a miss.
        const qint32 ingredientId = db.AddIngredientRow(name, {}, {});
        QCOMPARE(db.FindIngredientId(db.GetIngredientName(ingredientId)), ingredientId);
        QCOMPARE(db.GetIngredientId(name), ingredientId); // letter case does not make a new ingredient

        // The drink is stored under the upper-cased name and found by the original spelling. For
        // the Latin-1 row that means finding "ŻUBRÓWKA" by "Żubrówka".
        db.AddDrinkRow(3, name.toUpper(), 7, name, {}, {}, {}, {}, {});
        QCOMPARE(db.FindDrinkId(name), 3);
        QCOMPARE(db.readAllDrinks().toList(), DrinkList({ { 3, name.toUpper() } }));
        // Exactly one row shows that the injection row was stored as text and that the Drinks
        // table is still there.
        QCOMPARE(store.scalar("SELECT COUNT(*) FROM Drinks"), 1);
    }

    // Misses are plain values: lookups by name give -1, lookups by id give a null QString, and an
    // empty store hands out drink id 1 first.
    void absentValuesAreReportedNotThrown()
    {
        StoreFixture store;
        DBLib &db = *store.db;
        QCOMPARE(db.FindIngredientId(QStringLiteral("Nothing")), -1);
        QCOMPARE(db.GetIngredientId(QStringLiteral("Nothing")), -1);
        QCOMPARE(db.FindDrinkId(QStringLiteral("NOTHING")), -1);
        QCOMPARE(db.GetGlassId(QStringLiteral("Nothing")), -1);
        QCOMPARE(db.GetGlassTypeName(99), QString());
        QCOMPARE(db.GetIngredientName(99), QString());
        QCOMPARE(db.GetNextDrinkID(), 1);
    }

    void findDrinkIdIgnoresLetterCase()
    {
        StoreFixture store;
        store.addDrink(12, QStringLiteral("MOJITO"), {});
        QCOMPARE(store.db->FindDrinkId(QStringLiteral("Mojito")), 12);
        // With a single drink at id 12, the next id offered is 13.
        QCOMPARE(store.db->GetNextDrinkID(), 13);
    }

    // An empty key counts the table's rows, and a key counts by that name. Expected values are
    // doubles because GetCount's result is compared as one.
    void getCount_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("key");
        QTest::addColumn<double>("expected");
        QTest::newRow("all drinks") << QStringLiteral("Drinks") << QString() << 4.0;
        QTest::newRow("favorites") << QStringLiteral("Drinks") << QStringLiteral("Favorite") << 1.0;
        QTest::newRow("non-alcoholic flags") << QStringLiteral("Drinks") << QStringLiteral("NonAlcoholicKnown") << 2.0;
        // Zero, because the fixture never sets these flags on any drink.
        QTest::newRow("stock flags") << QStringLiteral("Drinks") << QStringLiteral("CurrentStockKnown") << 0.0;
        // Recipe lines whose ingredient is in stock, not drinks.
        QTest::newRow("stock lines") << QStringLiteral("Drinks") << QStringLiteral("CurrentStock") << 3.0;
        // The table argument differs but the count is the same 3, so for this key the table is not
        // used.
        QTest::newRow("stock lines, table ignored")
            << QStringLiteral("Whatever") << QStringLiteral("CurrentStockNoAlcohol") << 3.0;
        QTest::newRow("ingredients") << QStringLiteral("Ingredients") << QString() << 2.0;
    }

    // Three drinks (A, B, C) use ingredient 1, only A also uses 2, and D has no lines. So lines
    // with ingredient 1 number 3, drink 2 is the one favorite, and drinks 1 and 4 make 2
    // non-alcoholic.
    void getCount()
    {
        QFETCH(QString, table);
        QFETCH(QString, key);
        QFETCH(double, expected);
        StoreFixture store;
        store.addIngredient(1, QStringLiteral("Vodka"), false, true);
        store.addIngredient(2, QStringLiteral("Water"), true, false);
        store.addDrink(1, QStringLiteral("A"), { 1, 2 });
        store.addDrink(2, QStringLiteral("B"), { 1 });
        store.addDrink(3, QStringLiteral("C"), { 1 });
        store.addDrink(4, QStringLiteral("D"), {});
        store.db->ExecuteSql("UPDATE Drinks SET Favorite = 1 WHERE ID = 2");
        store.db->ExecuteSql("UPDATE Drinks SET NonAlcoholic = 1 WHERE ID IN (1, 4)");
        QCOMPARE(store.db->GetCount(table, key), expected);
    }

    // Names outside the known tables and keys throw std::invalid_argument, whether they carry a
    // statement end with a comment or a boolean expression.
    void getCountRefusesUnknownNames()
    {
        StoreFixture store;
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, store.db->GetCount(QStringLiteral("Drinks; --"), {}));
        QVERIFY_THROWS_EXCEPTION(
            std::invalid_argument, store.db->GetCount(QStringLiteral("Drinks"), QStringLiteral("1=1 OR Known")));
    }

    // Resetting the fixture's handle closes the file so it can be opened again. The bytes are
    // taken first to show that a failed open with a wrong key leaves the file as it was.
    void reopensWithTheKeyAndRefusesOthers()
    {
        StoreFixture store;
        store.addDrink(1, QStringLiteral("MOJITO"), {});
        const QString file = store.file();
        store.db.reset();
        const QByteArray before = fileBytes(file);

        QVERIFY_THROWS_EXCEPTION(DatabaseError, DBLib::OpenDrinkDatabase(file, "wrong"));
        QCOMPARE(fileBytes(file), before);

        auto db = DBLib::OpenDrinkDatabase(file, StoreFixture::key());
        // The right key opens the same file, and the lower-case lookup still finds the drink
        // stored as MOJITO.
        QCOMPARE(db->FindDrinkId(QStringLiteral("mojito")), 1);
    }

    void refusesToCreateOverAnExistingFile()
    {
        StoreFixture store;
        // The fixture has already created this file, so creating it again throws rather than
        // starting a new store over it.
        QVERIFY_THROWS_EXCEPTION(DatabaseError, DBLib::createDrinkDatabase(store.file(), StoreFixture::key()));
    }

    void refusesAnEncryptedFileThatIsNotARecipeDatabase()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("other.dat"));
        // The file is encrypted with the right key but holds only an unrelated table, so the key
        // is accepted and the layout check is what refuses it.
        SqlDatabase::open(file, StoreFixture::key(), SqlDatabase::OpenMode::CreateIfMissing)
            ->executeScript("CREATE TABLE Other (X)");
        QVERIFY_THROWS_EXCEPTION(DatabaseError, DBLib::OpenDrinkDatabase(file, StoreFixture::key()));
    }

    // A file of the layout before the availability views' indexes gets them when it is opened; the indexes they
    // replace are gone. Its recipe lines, from before optional lines, are all required.
    void olderFilesGetTheViewIndexesOnOpen()
    {
        // Rewinds a fresh store to layout 2. DrinkInfo is rebuilt without its Optional column, the
        // view indexes are dropped, the older single-column indexes are created, and user_version
        // is set to 2.
        StoreFixture store;
        store.addDrink(1, QStringLiteral("MOJITO"), { 1 });
        store.dropLayout9Triggers();
        store.db->database().executeScript(
            "CREATE TABLE OldLines (DrinkID INTEGER NOT NULL, IngID INTEGER NOT NULL, Amount TEXT);"
            "INSERT INTO OldLines SELECT DrinkID, IngID, Amount FROM DrinkInfo; DROP TABLE DrinkInfo;"
            "ALTER TABLE OldLines RENAME TO DrinkInfo; CREATE INDEX DrinkInfoIngID ON DrinkInfo (IngID); DROP INDEX "
            "DrinksInStockByName; DROP INDEX DrinksNonAlcoholicByName;"
            "DROP INDEX DrinksInStockNonAlcoholicByName; CREATE INDEX DrinkInfoDrinkID ON DrinkInfo (DrinkID);"
            "CREATE INDEX DrinksCurrentStock ON Drinks (CurrentStock); PRAGMA user_version = 2;");
        store.db.reset();

        auto db = DBLib::OpenDrinkDatabase(store.file(), StoreFixture::key());
        // Lists the index names on Drinks and DrinkInfo in name order, as the reopened file holds
        // them.
        const auto indexes = [&] {
            QStringList names;
            SqlQuery query = db->OpenReadRecordset("SELECT name FROM sqlite_master WHERE type = 'index' AND "
                                                   "tbl_name IN ('Drinks', 'DrinkInfo') ORDER BY name");
            while (query.next())
                names.append(query.text(0));
            return names;
        };
        // DrinkInfoIngID, DrinkInfoDrinkID and DrinksCurrentStock are absent, and the three
        // dropped view indexes are present again.
        QCOMPARE(indexes(),
            (QStringList { u"DrinkInfoDrinkLines"_s, u"DrinkInfoIngredientLines"_s, u"DrinksFavorite"_s,
                u"DrinksInStockByName"_s, u"DrinksInStockNonAlcoholicByName"_s, u"DrinksName"_s,
                u"DrinksNonAlcoholicByName"_s, u"DrinksRated"_s }));
        SqlQuery version = db->OpenReadRecordset("PRAGMA user_version");
        QVERIFY(version.next());
        QCOMPARE(version.int32(0), Schema::kCurrentVersion);
        SqlQuery line = db->OpenReadRecordset("SELECT Optional FROM DrinkInfo WHERE DrinkID = 1");
        QVERIFY(line.next());
        // The line copied from the old DrinkInfo reads 0 in the new Optional column.
        QCOMPARE(line.int32(0), 0);
    }

    // A file of layout 12 (before submissions kept their ids) gains the table, and a drink's id goes with it.
    void aFileFromBeforeSubmissionIdsGainsThem()
    {
        StoreFixture store;
        store.addIngredient(1, u"Gin"_s);
        store.addDrink(1, u"GIMLET"_s, { 1 });
        // Removing the trigger and the table and setting user_version to 12 makes the file look
        // like layout 12.
        store.db->database().executeScript("DROP TRIGGER PendingSubmissionsAfterDrinkDelete;"
                                           "DROP TABLE PendingSubmissions; PRAGMA user_version = 12;");
        store.db.reset();

        auto db = DBLib::OpenDrinkDatabase(store.file(), StoreFixture::key());
        QCOMPARE(Schema::version(db->database()), Schema::kCurrentVersion);
        // Asking twice for the same drink and text gives the same id, so the id is kept in the
        // file rather than made anew on each call.
        const QString id = submissionIdFor(*db, 1, "<drinks/>");
        QCOMPARE(submissionIdFor(*db, 1, "<drinks/>"), id);
        DrinkCommands::deleteDrink(*db, 1);
        SqlQuery kept = db->OpenReadRecordset("SELECT COUNT(*) FROM PendingSubmissions");
        QVERIFY(kept.next());
        // Deleting the drink leaves PendingSubmissions empty, so the row made for it goes with the
        // drink in the upgraded file.
        QCOMPARE(kept.int32(0), 0);
    }

    // A file from before strengths keeps its ingredients and gains the column, every strength unknown.
    void olderFilesGainTheStrengthOfIngredients()
    {
        StoreFixture store;
        store.addIngredient(7, QStringLiteral("Gin"), false, true);
        // Rebuilds Ingredients with every column except ABV and sets user_version to 7. Gin's row
        // is copied across unchanged.
        store.db->database().executeScript(
            "CREATE TABLE Old (ID INTEGER NOT NULL PRIMARY KEY, Ingredient TEXT COLLATE NOCASE, Substitute TEXT, "
            "NonAlcohol INTEGER NOT NULL DEFAULT 0, CurrentStock INTEGER NOT NULL DEFAULT 0, ShoppingList INTEGER NOT "
            "NULL DEFAULT 0, NameKey TEXT); INSERT INTO Old SELECT ID, Ingredient, Substitute, NonAlcohol, "
            "CurrentStock, ShoppingList, NameKey FROM Ingredients; DROP TABLE Ingredients; ALTER TABLE Old RENAME TO "
            "Ingredients; PRAGMA user_version = 7;");
        store.db.reset();

        auto db = DBLib::OpenDrinkDatabase(store.file(), StoreFixture::key());
        SqlQuery version = db->OpenReadRecordset("PRAGMA user_version");
        QVERIFY(version.next());
        QCOMPARE(version.int32(0), Schema::kCurrentVersion);
        SqlQuery gin
            = db->OpenReadRecordset("SELECT Ingredient, CurrentStock, ABV IS NULL FROM Ingredients WHERE ID = 7");
        QVERIFY(gin.next());
        QCOMPARE(gin.text(0), u"Gin"_s);
        QVERIFY(gin.boolean(1));
        QVERIFY(gin.boolean(2));
    }

    // A file from before ratings, notes and tags keeps its drinks, unrated and untagged, and can take them.
    void olderFilesGainRatingsNotesAndTags()
    {
        StoreFixture store;
        store.addDrink(1, u"MOJITO"_s, {});
        store.db->ExecuteSql("UPDATE Drinks SET Favorite = 1 WHERE ID = 1");
        store.dropLayout9Triggers();
        // Rewinds to layout 8. Drinks is rebuilt without ratings or notes, the tag and strength
        // tables are dropped, and Settings is cut to its older update columns.
        store.db->database().executeScript(
            "CREATE TABLE Old (ID INTEGER NOT NULL PRIMARY KEY, Name TEXT, GlassType INTEGER, Description TEXT, "
            "Favorite INTEGER NOT NULL DEFAULT 0, Submitted INTEGER NOT NULL DEFAULT 0, NonAlcoholic INTEGER NOT NULL "
            "DEFAULT 0, CurrentStock INTEGER NOT NULL DEFAULT 0, CurrentStockNonAlcoholic INTEGER NOT NULL DEFAULT 0);"
            "INSERT INTO Old SELECT ID, Name, GlassType, Description, Favorite, Submitted, NonAlcoholic, "
            "CurrentStock, CurrentStockNonAlcoholic FROM Drinks; DROP TABLE Drinks; ALTER TABLE Old RENAME TO Drinks;"
            "CREATE INDEX DrinksName ON Drinks (Name); DROP TABLE DrinkTags; DROP TABLE DrinkStrengths;"
            "DROP TABLE DrinkStrengthsPending;"
            "CREATE TABLE OldSettings (CurrentStockUpdate INTEGER NOT NULL DEFAULT 0, NonAlcoholicUpdate INTEGER NOT "
            "NULL DEFAULT 0, CurrentStockNonAlcoholicUpdate INTEGER NOT NULL DEFAULT 0, DrinkNeedsUpdate INTEGER NOT "
            "NULL DEFAULT 0, DrinkWordsUpdate INTEGER NOT NULL DEFAULT 0); INSERT INTO OldSettings DEFAULT VALUES;"
            "DROP TABLE Settings; ALTER TABLE OldSettings RENAME TO Settings; PRAGMA user_version = 8;");
        store.db.reset();

        auto db = DBLib::OpenDrinkDatabase(store.file(), StoreFixture::key());
        QCOMPARE(Schema::version(db->database()), Schema::kCurrentVersion);
        SqlQuery mojito = db->OpenReadRecordset("SELECT Favorite, Rating, Notes IS NULL FROM Drinks WHERE ID = 1");
        QVERIFY(mojito.next());
        // The favorite set before the rewind survives, the new rating reads 0, and the notes read
        // null.
        QVERIFY(mojito.boolean(0));
        QCOMPARE(mojito.int32(1), 0);
        QVERIFY(mojito.boolean(2));
        // A tag is added and then its drink deleted. A zero count afterwards shows that the
        // upgraded file removes a drink's tags with it.
        db->ExecuteSql("INSERT INTO DrinkTags (DrinkID, Tag) VALUES (1, 'summer')");
        db->ExecuteSql("DELETE FROM Drinks WHERE ID = 1");
        SqlQuery tags = db->OpenReadRecordset("SELECT COUNT(*) FROM DrinkTags");
        QVERIFY(tags.next());
        QCOMPARE(tags.int32(0), 0);
    }

    // A file whose view flags are indexed over every drink keeps its flags and lists the same views once its
    // indexes hold the flagged drinks only.
    void olderFilesGainFlaggedOnlyIndexes()
    {
        StoreFixture store;
        store.addIngredient(1, u"Gin"_s, false, true);
        store.addIngredient(2, u"Tonic"_s, true, true);
        store.addIngredient(3, u"Absinthe"_s);
        store.addDrink(1, u"GIN AND TONIC"_s, { 1, 2 });
        store.addDrink(2, u"TONIC"_s, { 2 });
        store.addDrink(3, u"GREEN FAIRY"_s, { 3 });
        // The three view flags are computed before the indexes are swapped, so the stored flags
        // are current when the file is rewound.
        for (const ViewFlag view :
            { ViewFlag::CurrentStock, ViewFlag::NonAlcoholic, ViewFlag::CurrentStockNonAlcoholic })
            store.db->computeView(view);
        // Replaces the indexes that hold only flagged drinks with (flag, Name) indexes over every
        // drink, and sets user_version to 9.
        store.db->database().executeScript(
            "DROP INDEX DrinksInStockByName; DROP INDEX DrinksNonAlcoholicByName; "
            "DROP INDEX DrinksInStockNonAlcoholicByName; "
            "CREATE INDEX DrinksCurrentStockName ON Drinks (CurrentStock, Name); "
            "CREATE INDEX DrinksNonAlcoholicName ON Drinks (NonAlcoholic, Name); "
            "CREATE INDEX DrinksCurrentStockNonAlcoholicName ON Drinks (CurrentStockNonAlcoholic, Name); "
            "PRAGMA user_version = 9;");
        store.db.reset();

        auto db = DBLib::OpenDrinkDatabase(store.file(), StoreFixture::key());
        QCOMPARE(Schema::version(db->database()), Schema::kCurrentVersion);
        QStringList indexes;
        // In LIKE, '_' needs one character, so 'Drinks_%Name' matches DrinksCurrentStockName but
        // not DrinksName. Only the flag indexes are listed.
        SqlQuery query = db->OpenReadRecordset(
            "SELECT name FROM sqlite_master WHERE type = 'index' AND name LIKE 'Drinks_%Name' ORDER BY name");
        while (query.next())
            indexes.append(query.text(0));
        QCOMPARE(indexes,
            QStringList(
                { u"DrinksInStockByName"_s, u"DrinksInStockNonAlcoholicByName"_s, u"DrinksNonAlcoholicByName"_s }));
        // Collects the names of a cached view in the order the view holds them.
        const auto names = [&db](ViewFlag view) {
            QStringList found;
            const CompactDrinkList drinks = db->readCachedView(view);
            for (qsizetype i = 0; i < drinks.size(); ++i)
                found.append(drinks.nameAt(i));
            return found;
        };
        QVERIFY(db->IsViewCacheCurrent(ViewFlag::CurrentStock));
        // Gin and Tonic are in stock, so both drinks made only from them show. Absinthe was added
        // without flags, which keeps GREEN FAIRY out.
        QCOMPARE(names(ViewFlag::CurrentStock), QStringList({ u"GIN AND TONIC"_s, u"TONIC"_s }));
        QCOMPARE(names(ViewFlag::CurrentStockNonAlcoholic), QStringList({ u"TONIC"_s }));
        // An empty result means the flags kept from the old file agree with what the upgraded file
        // expects.
        QVERIFY(db->checkViewFlags().isEmpty());
    }

    // Each row lists drink names and whether a list read in stored order should report itself in
    // list order.
    void readsKnowWhenTheirOrderIsTheListsOrder_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<bool>("inListOrder");
        QTest::newRow("capitals, digits, punctuation")
            << QStringList { u"7 AND 7"_s, u"A.B.C."_s, u"ZOMBIE #2"_s } << true;
        QTest::newRow("an accent") << QStringList { u"PIÑA COLADA"_s, u"PINK GIN"_s } << false;
        QTest::newRow("a bracket") << QStringList { u"[SECRET]"_s, u"ALEXANDER"_s } << false;
        QTest::newRow("small letters") << QStringList { u"mojito"_s } << false;
        QTest::newRow("wrapping codes") << QStringList { u"CAFÉ ÿ"_s } << false;
    }

    // Names read in stored order are in the drink list's order only when they hold none of the characters that
    // compare differently stored; the list says so, and is read exactly either way.
    void readsKnowWhenTheirOrderIsTheListsOrder()
    {
        QFETCH(QStringList, names);
        QFETCH(bool, inListOrder);
        StoreFixture store;
        // Drinks take ids 1 to n in the row's order.
        for (qsizetype i = 0; i < names.size(); ++i)
            store.addDrink(qint32(i + 1), names[i], {});
        const CompactDrinkList drinks = store.db->readAllDrinks();
        QCOMPARE(drinks.inListOrder(), inListOrder);
        QStringList sorted = drinks.names();
        QStringList expected = names;
        // Both lists are sorted so the check is on which names were read, whatever the order the
        // read used.
        std::sort(sorted.begin(), sorted.end());
        std::sort(expected.begin(), expected.end());
        QCOMPARE(sorted, expected);
    }
};

// Runs the slots without a GUI application object.
QTEST_GUILESS_MAIN(TestDBLib)
#include "tst_dblib.moc"
