// SPDX-License-Identifier: GPL-3.0-or-later
// What to buy next, on a small bar whose answer is known by hand, with and without substitutes.
#include "common/StoreFixture.h"
#include "store/DrinkNeeds.h"
#include "store/IngredientLists.h"
#include "store/ReferenceTables.h"
#include "store/Schema.h"
#include "store/StockPlanning.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestStockPlanning : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> m_store;

    void addIngredient(qint32 id, const QString &name, bool inStock, const char *group = "")
    {
        m_store->addIngredient(id, name, false, inStock);
        m_store->db->ExecuteSql("UPDATE Ingredients SET Substitute = ? WHERE ID = ?", QString::fromLatin1(group), id);
    }

    QStringList ranking(bool countSubstitutes)
    {
        QStringList lines;
        for (const StockPlanning::BuyNextEntry &entry : StockPlanning::buyNext(*m_store->db, countSubstitutes)) {
            QStringList drinks;
            for (const StockPlanning::UnlockedDrink &drink :
                StockPlanning::drinksCompletedBy(*m_store->db, entry.ingredientId, countSubstitutes))
                drinks.append(drink.name);
            if (drinks.size() != entry.completes)
                drinks.append(u"(counted %1)"_s.arg(entry.completes));
            lines.append(entry.ingredient + u": " + drinks.join(u", "));
        }
        return lines;
    }

private slots:
    void init()
    {
        m_store = std::make_unique<StoreFixture>();
        addIngredient(1, u"Gin"_s, true);
        addIngredient(2, u"Tonic"_s, true);
        addIngredient(3, u"Vermouth"_s, false);
        addIngredient(4, u"Campari"_s, false);
        addIngredient(5, u"Lime Juice"_s, false, "1");
        addIngredient(6, u"Lemon Juice"_s, true, "1");
        addIngredient(7, u"Unused"_s, false);
        addIngredient(8, u"Orange Juice"_s, false, "2");
        addIngredient(9, u"Blood Orange Juice"_s, false, "2");
        m_store->addDrink(10, u"GIN AND TONIC"_s, { 1, 2 });
        m_store->addDrink(11, u"MARTINI"_s, { 1, 3 });
        m_store->addDrink(12, u"NEGRONI"_s, { 1, 3, 4 });
        m_store->addDrink(13, u"GIMLET"_s, { 1, 5 });
        m_store->addDrink(14, u"AMERICANO"_s, { 3, 4 });
        m_store->addDrink(15, u"VERMOUTH TONIC"_s, { 3, 2, 3 });
        m_store->addDrink(16, u"CAMPARI SODA"_s, { 4 });
        m_store->addDrink(17, u"ORANGE GIN"_s, { 1, 8 });
        m_store->addDrink(18, u"BLOOD VERMOUTH"_s, { 3, 9 });
        m_store->addDrink(19, u"PHANTOM"_s, { 1, 99 }); // its second ingredient is gone: never complete
        // A garnish that is not in stock changes nothing: the campari soda stays one ingredient away.
        m_store->db->AddDrinkInfoRow(16, 8, u"1 slice"_s, true);
    }

    void ranksWhatCompletesMostDrinks()
    {
        QCOMPARE(ranking(false),
            (QStringList { u"Vermouth: MARTINI, VERMOUTH TONIC"_s, u"Campari: CAMPARI SODA"_s, u"Lime Juice: GIMLET"_s,
                u"Orange Juice: ORANGE GIN"_s }));
    }

    // Drinks two ingredients away: Vermouth is one of the two for the negroni, the americano and the blood
    // vermouth; Campari for the first two. With substitutes counted, the blood vermouth lacks an orange juice of
    // either kind.
    void ranksWhatBringsDrinksCloser()
    {
        const auto closer = [this](bool countSubstitutes) {
            QStringList lines;
            for (const StockPlanning::StepCloserEntry &entry :
                StockPlanning::stepCloser(*m_store->db, countSubstitutes))
                lines.append(u"%1: %2"_s.arg(entry.ingredient).arg(entry.drinks));
            return lines;
        };
        QCOMPARE(closer(false), (QStringList { u"Vermouth: 3"_s, u"Campari: 2"_s, u"Blood Orange Juice: 1"_s }));
        QCOMPARE(closer(true),
            (QStringList { u"Vermouth: 3"_s, u"Campari: 2"_s, u"Blood Orange Juice: 1"_s, u"Orange Juice: 1"_s }));
    }

    void countsSubstituteGroups()
    {
        // Lemon juice stands in for lime juice; either orange juice completes the orange gin.
        QCOMPARE(ranking(true),
            (QStringList { u"Vermouth: MARTINI, VERMOUTH TONIC"_s, u"Blood Orange Juice: ORANGE GIN"_s,
                u"Campari: CAMPARI SODA"_s, u"Orange Juice: ORANGE GIN"_s }));
        QCOMPARE(StockPlanning::substituteInStock(*m_store->db, 5), u"Lemon Juice"_s);
        QCOMPARE(StockPlanning::substituteInStock(*m_store->db, 8), QString());
        QCOMPARE(StockPlanning::substituteInStock(*m_store->db, 3), QString());
    }

    // What each drink lacks is kept as the stock changes and worked out afresh when a substitute group changes.
    void followsStockAndGroupChanges()
    {
        QCOMPARE(ranking(false).first(), u"Vermouth: MARTINI, VERMOUTH TONIC"_s);
        IngredientLists::save(*m_store->db, IngredientLists::List::CurrentStock, { 1, 2, 3, 6 });
        QCOMPARE(ranking(false),
            (QStringList { u"Campari: AMERICANO, CAMPARI SODA, NEGRONI"_s, u"Blood Orange Juice: BLOOD VERMOUTH"_s,
                u"Lime Juice: GIMLET"_s, u"Orange Juice: ORANGE GIN"_s }));
        QVERIFY(ReferenceTables::setSubstituteGroup(*m_store->db, u"Orange Juice"_s, u"1"_s));
        QCOMPARE(ranking(true),
            (QStringList { u"Campari: AMERICANO, CAMPARI SODA, NEGRONI"_s, u"Blood Orange Juice: BLOOD VERMOUTH"_s }));
        QCOMPARE(DrinkNeeds::mismatches(m_store->db->database()), QList<qint32>());
    }

    // A file from before what drinks lack was kept gains it when opened, and answers as before.
    void olderFileGainsWhatDrinksLack()
    {
        m_store->dropLayout9Triggers();
        m_store->db->database().executeScript(
            "DROP TRIGGER DrinkWordsAfterInsert; DROP TRIGGER DrinkWordsAfterUpdate; DROP TRIGGER "
            "DrinkWordsAfterDelete; DROP TABLE DrinkWords; DROP TABLE WordSuffixes; DROP TABLE DrinkWordsPending;"
            "DROP TABLE DrinkNeeds; CREATE TABLE OldSettings (CurrentStockUpdate INTEGER NOT NULL DEFAULT 0, "
            "NonAlcoholicUpdate INTEGER NOT NULL DEFAULT 0, CurrentStockNonAlcoholicUpdate INTEGER NOT NULL DEFAULT 0);"
            "INSERT INTO OldSettings SELECT CurrentStockUpdate, NonAlcoholicUpdate, CurrentStockNonAlcoholicUpdate "
            "FROM Settings; DROP TABLE Settings; ALTER TABLE OldSettings RENAME TO Settings; PRAGMA user_version = 5;");
        m_store->db.reset();
        m_store->db = DBLib::OpenDrinkDatabase(m_store->file(), StoreFixture::key());
        QCOMPARE(m_store->scalar("PRAGMA user_version"), Schema::kCurrentVersion);
        QVERIFY(!DrinkNeeds::isCurrent(m_store->db->database()));
        QCOMPARE(ranking(false).first(), u"Vermouth: MARTINI, VERMOUTH TONIC"_s);
        QVERIFY(DrinkNeeds::isCurrent(m_store->db->database()));
    }

    // A file that kept what every drink lacks, indexed, has it worked out again once opened: only drinks one or two
    // purchases away keep a row. A stock change is noted and followed by the next question.
    void olderFileKeepsOnlyNearDrinks()
    {
        m_store->addDrink(20, u"TRIPLE"_s, { 3, 4, 7 });
        DrinkNeeds::makeCurrent(m_store->db->database());
        m_store->db->database().executeScript(
            "DROP TABLE DrinkNeedsPending; "
            "CREATE INDEX DrinkNeedsMissing ON DrinkNeeds (Missing, FirstMissing, LastMissing); "
            "CREATE INDEX DrinkNeedsNeeds ON DrinkNeeds (Needs, FirstNeed, LastNeed); "
            "INSERT INTO DrinkNeeds VALUES (20, 3, 3, 7, 3, 3, 7); PRAGMA user_version = 10;");
        m_store->db.reset();
        m_store->db = DBLib::OpenDrinkDatabase(m_store->file(), StoreFixture::key());
        SqlDatabase &db = m_store->db->database();
        QCOMPARE(m_store->scalar("PRAGMA user_version"), Schema::kCurrentVersion);
        QStringList indexes;
        SqlQuery query = m_store->db->OpenReadRecordset(
            "SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = 'DrinkNeeds' ORDER BY name");
        while (query.next())
            indexes.append(query.text(0));
        QCOMPARE(indexes, (QStringList { u"DrinkNeedsOneMissing"_s, u"DrinkNeedsOneNeed"_s }));
        QVERIFY(!DrinkNeeds::isKept(db));
        QCOMPARE(ranking(false),
            (QStringList { u"Vermouth: MARTINI, VERMOUTH TONIC"_s, u"Campari: CAMPARI SODA"_s, u"Lime Juice: GIMLET"_s,
                u"Orange Juice: ORANGE GIN"_s }));
        QCOMPARE(m_store->scalar("SELECT COUNT(*) FROM DrinkNeeds WHERE DrinkID = 20"), 0);

        // Vermouth comes in: the triple is two purchases away now and gains its row.
        IngredientLists::save(*m_store->db, IngredientLists::List::CurrentStock, { 1, 2, 3, 6 });
        QVERIFY(DrinkNeeds::isKept(db));
        QVERIFY(!DrinkNeeds::isCurrent(db));
        QCOMPARE(ranking(false),
            (QStringList { u"Campari: AMERICANO, CAMPARI SODA, NEGRONI"_s, u"Blood Orange Juice: BLOOD VERMOUTH"_s,
                u"Lime Juice: GIMLET"_s, u"Orange Juice: ORANGE GIN"_s }));
        QVERIFY(DrinkNeeds::isCurrent(db));
        QCOMPARE(m_store->scalar("SELECT Missing FROM DrinkNeeds WHERE DrinkID = 20"), 2);
        // Two changes before the next question are followed together: vermouth goes, campari comes.
        IngredientLists::save(*m_store->db, IngredientLists::List::CurrentStock, { 1, 2, 6 });
        IngredientLists::save(*m_store->db, IngredientLists::List::CurrentStock, { 1, 2, 4, 6 });
        QCOMPARE(ranking(false),
            (QStringList { u"Vermouth: AMERICANO, MARTINI, NEGRONI, VERMOUTH TONIC"_s, u"Lime Juice: GIMLET"_s,
                u"Orange Juice: ORANGE GIN"_s }));
        QCOMPARE(m_store->scalar("SELECT Missing FROM DrinkNeeds WHERE DrinkID = 20"), 2);
        QCOMPARE(DrinkNeeds::mismatches(db), QList<qint32>());
    }

    // The stock views with substitutes counted: lemon juice makes the gimlet; the cached flags stay as they were.
    void makeableWithSubstitutes()
    {
        m_store->db->ExecuteSql("UPDATE Ingredients SET NonAlcohol = 1 WHERE ID IN (5, 6)");
        m_store->addDrink(20, u"LIME ADE"_s, { 5 });
        const auto names = [this](bool nonAlcoholicOnly) {
            QStringList result;
            const CompactDrinkList drinks = StockPlanning::makeableWithSubstitutes(*m_store->db, nonAlcoholicOnly);
            for (qsizetype row = 0; row < drinks.size(); ++row)
                result.append(drinks.nameAt(row));
            result.sort();
            return result;
        };
        // Worked out from the recipes while what drinks lack is stale, read from it once it is kept.
        for (const bool kept : { false, true }) {
            if (kept)
                DrinkNeeds::makeCurrent(m_store->db->database());
            QCOMPARE(DrinkNeeds::isCurrent(m_store->db->database()), kept);
            QCOMPARE(names(false), (QStringList { u"GIMLET"_s, u"GIN AND TONIC"_s, u"LIME ADE"_s }));
            QCOMPARE(names(true), QStringList { u"LIME ADE"_s });
        }
        // Lemon juice runs out: the change is followed before the view is read, and the gimlet goes.
        IngredientLists::save(*m_store->db, IngredientLists::List::CurrentStock, { 1, 2 });
        QVERIFY(!DrinkNeeds::isCurrent(m_store->db->database()));
        QCOMPARE(names(false), QStringList { u"GIN AND TONIC"_s });
        QVERIFY(DrinkNeeds::isCurrent(m_store->db->database()));
        QCOMPARE(m_store->scalar("SELECT COUNT(*) FROM Drinks WHERE CurrentStock <> 0"), 0);
    }
};

QTEST_GUILESS_MAIN(TestStockPlanning)
#include "tst_stockplanning.moc"
