// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/StoreFixture.h"
#include "platform/SqlDatabase.h"
#include "platform/SqlTransaction.h"
#include "store/DrinkCommands.h"
#include "store/DrinkNeeds.h"
#include "store/DrinkViews.h"
#include "store/IngredientCatalog.h"
#include "store/IngredientLists.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

QList<qint32> ids(const CompactDrinkList &drinks)
{
    QList<qint32> result;
    for (const DrinkListEntry &drink : drinks)
        result.append(drink.id);
    std::sort(result.begin(), result.end());
    return result;
}

// Ingredients:            alcohol  in stock
//   1 Vodka                 yes      yes
//   2 Orange Juice          no       yes
//   3 Tonic Water           no       no
//   4 Gin                   yes      no
//   5 Lime Juice            no       yes
void fillBar(StoreFixture &store)
{
    store.addIngredient(1, QStringLiteral("Vodka"), false, true);
    store.addIngredient(2, QStringLiteral("Orange Juice"), true, true);
    store.addIngredient(3, QStringLiteral("Tonic Water"), true, false);
    store.addIngredient(4, QStringLiteral("Gin"), false, false);
    store.addIngredient(5, QStringLiteral("Lime Juice"), true, true);
    store.addDrink(1, QStringLiteral("SCREWDRIVER"), { 1, 2 });
    store.addDrink(2, QStringLiteral("GIN AND TONIC"), { 4, 3 });
    store.addDrink(3, QStringLiteral("TONIC AND LIME"), { 3, 5 });
    store.addDrink(4, QStringLiteral("LIME AND ORANGE"), { 5, 2 });
    store.addDrink(5, QStringLiteral("NOTHING YET"), {});
    store.addDrink(6, QStringLiteral("GIMLET"), { 4, 5 });
}

} // namespace

class TestAvailability : public QObject
{
    Q_OBJECT

private slots:
    void viewsListExactlyTheMakeableDrinks_data()
    {
        QTest::addColumn<int>("flag");
        QTest::addColumn<QList<qint32>>("expected");
        QTest::newRow("current stock") << int(ViewFlag::CurrentStock) << QList<qint32> { 1, 4 };
        QTest::newRow("non-alcoholic") << int(ViewFlag::NonAlcoholic) << QList<qint32> { 3, 4 };
        QTest::newRow("both") << int(ViewFlag::CurrentStockNonAlcoholic) << QList<qint32> { 4 };
    }

    // Computed once, stored, then read back from the cache with the same result.
    void viewsListExactlyTheMakeableDrinks()
    {
        QFETCH(int, flag);
        QFETCH(QList<qint32>, expected);
        const auto view = ViewFlag(flag);
        StoreFixture store;
        fillBar(store);
        QVERIFY(!store.db->IsViewCacheCurrent(view));

        const CompactDrinkList computed = store.db->computeView(view);
        QCOMPARE(ids(computed), expected);
        QVERIFY(store.db->IsViewCacheCurrent(view));
        QCOMPARE(ids(store.db->readCachedView(view)), expected);
        QCOMPARE(store.db->GetCount(QStringLiteral("Drinks"), flagKey(view) + QStringLiteral("Known")),
            double(expected.size()));
        // Names come back decoded.
        for (const DrinkListEntry &drink : computed)
            QCOMPARE(drink.id, store.db->FindDrinkId(drink.name));
    }

    void combinedViewUsesCurrentNonAlcoholicCache()
    {
        StoreFixture store;
        fillBar(store);
        store.db->computeView(ViewFlag::NonAlcoholic);
        QCOMPARE(ids(store.db->computeView(ViewFlag::CurrentStockNonAlcoholic)), QList<qint32> { 4 });
    }

    void stockChangeMakesOnlyStockViewsStale()
    {
        StoreFixture store;
        fillBar(store);
        for (const ViewFlag view :
            { ViewFlag::CurrentStock, ViewFlag::NonAlcoholic, ViewFlag::CurrentStockNonAlcoholic })
            store.db->computeView(view);

        // Tonic water goes into stock: TONIC AND LIME becomes makeable.
        store.setInStock(3, true);
        store.db->MarkStockViewsStale();
        QVERIFY(!store.db->IsViewCacheCurrent(ViewFlag::CurrentStock));
        QVERIFY(!store.db->IsViewCacheCurrent(ViewFlag::CurrentStockNonAlcoholic));
        QVERIFY(store.db->IsViewCacheCurrent(ViewFlag::NonAlcoholic));
        QCOMPARE(ids(store.db->computeView(ViewFlag::CurrentStock)), (QList<qint32> { 1, 3, 4 }));
        QCOMPARE(ids(store.db->computeView(ViewFlag::CurrentStockNonAlcoholic)), (QList<qint32> { 3, 4 }));

        store.db->MarkNonAlcoholicViewsStale();
        QVERIFY(store.db->IsViewCacheCurrent(ViewFlag::CurrentStock));
        QVERIFY(!store.db->IsViewCacheCurrent(ViewFlag::NonAlcoholic));
        QVERIFY(!store.db->IsViewCacheCurrent(ViewFlag::CurrentStockNonAlcoholic));
    }

    // Stock and non-alcoholic marks change again and again on a bar of random recipes, drinks come and go: after
    // each change the views are still current, every flag is what the rule says, each cached view lists what
    // computing it afresh lists, and what each drink lacks (with substitutes too), once the noted stock changes are
    // followed, is what working it out afresh gives. Only the drinks of the changed ingredients are worked out again.
    void marksKeepTheViewsCurrentAndRight()
    {
        StoreFixture store;
        QRandomGenerator random(20261213);
        // The bar is written in one transaction, as an import writes it (each statement alone would be a commit).
        std::optional<SqlTransaction> writing(std::in_place, store.db->database());
        for (qint32 id = 1; id <= 40; ++id) {
            store.addIngredient(id, u"Ingredient %1"_s.arg(id), random.bounded(3) == 0, random.bounded(2) == 0);
            const char *groups[] = { "", "", "juice", "bitters", " " };
            store.db->ExecuteSql("UPDATE Ingredients SET Substitute = ? WHERE ID = ?",
                QString::fromLatin1(groups[random.bounded(5)]), id);
        }
        for (qint32 id = 1; id <= 300; ++id) {
            store.db->ExecuteSql(
                "INSERT INTO Drinks (ID, Name, GlassType) VALUES (?, ?, 1)", id, u"DRINK %1"_s.arg(id));
            for (int line = random.bounded(5); line > 0; --line)
                store.db->ExecuteSql("INSERT INTO DrinkInfo (DrinkID, IngID, Amount, Optional) VALUES (?, ?, '1', ?)",
                    id, 1 + random.bounded(40), random.bounded(4) == 0);
        }
        writing->commit();
        writing.reset();
        const QList<ViewFlag> views { ViewFlag::CurrentStock, ViewFlag::NonAlcoholic,
            ViewFlag::CurrentStockNonAlcoholic };
        for (const ViewFlag view : views)
            store.db->computeView(view);
        QVERIFY(store.db->checkViewFlags().isEmpty());
        SqlDatabase &database = store.db->database();
        DrinkNeeds::makeCurrent(database);

        for (int round = 0; round < 30; ++round) {
            QSet<qint32> stock;
            for (qint32 id = 1; id <= 40; ++id)
                if (random.bounded(2) == 0)
                    stock.insert(id);
            IngredientLists::save(*store.db, IngredientLists::List::CurrentStock, stock);
            IngredientCatalog::setNonAlcoholic(*store.db, 1 + random.bounded(40), random.bounded(2) == 0);
            const qint32 added = 301 + round;
            // Up to four lines: a saved recipe may lack three things, and then keeps no row of what it lacks.
            store.addDrink(added, u"NEW %1"_s.arg(round),
                { 1 + random.bounded(40), 1 + random.bounded(40), 1 + random.bounded(40), 1 + random.bounded(40) });
            store.db->RecomputeDrinkFlags(added);
            DrinkCommands::deleteDrink(*store.db, 1 + random.bounded(added));
            // An import: many drinks of an id range at once, worked out in one pass.
            const qint32 first = 1000 + 100 * round;
            SqlTransaction importing(store.db->database());
            for (qint32 id = first; id < first + 60; ++id)
                store.addDrink(id, u"IMPORTED %1"_s.arg(id), { 1 + random.bounded(40), 1 + random.bounded(40) });
            store.db->recomputeFlagsOfDrinks(first, first + 59);
            importing.commit();
            QVERIFY(store.db->checkViewFlags().isEmpty());
            // The stock change was noted, not yet followed; following it gives what working out afresh gives.
            QVERIFY(DrinkNeeds::isKept(database));
            QCOMPARE(DrinkNeeds::mismatches(database), QList<qint32>());
            QVERIFY(DrinkNeeds::isCurrent(database));
            // Each cached view against the same view worked out afresh (which leaves all three current again).
            QList<QList<qint32>> cached;
            for (const ViewFlag view : views) {
                QVERIFY(store.db->IsViewCacheCurrent(view));
                cached.append(ids(store.db->readCachedView(view)));
            }
            store.db->MarkStockViewsStale();
            store.db->MarkNonAlcoholicViewsStale();
            for (qsizetype i = 0; i < views.size(); ++i)
                QCOMPARE(ids(store.db->computeView(views[i])), cached[i]);
            // Marking the stock views stale above marked what drinks lack stale too.
            DrinkNeeds::makeCurrent(database);
        }
    }

    // The check names a drink whose stored flag is wrong in a view that claims to be current, and only there.
    void checkFindsAWrongFlag()
    {
        StoreFixture store;
        fillBar(store);
        store.db->computeView(ViewFlag::CurrentStock);
        QVERIFY(store.db->checkViewFlags().isEmpty());
        store.db->ExecuteSql("UPDATE Drinks SET CurrentStock = 1 WHERE ID = 6"); // GIMLET: Gin is not in stock
        const QList<DBLib::FlagMismatch> found = store.db->checkViewFlags();
        QCOMPARE(found.size(), 1);
        QCOMPARE(found[0].drinkId, 6);
        QCOMPARE(found[0].flag, ViewFlag::CurrentStock);
        store.db->MarkStockViewsStale();
        QVERIFY(store.db->checkViewFlags().isEmpty());
    }

    void recomputedDrinkJoinsACurrentCache()
    {
        StoreFixture store;
        fillBar(store);
        store.db->computeView(ViewFlag::CurrentStock);
        store.addDrink(7, QStringLiteral("VODKA ORANGE LIME"), { 1, 2, 5 });
        store.db->RecomputeDrinkFlags(7);
        QVERIFY(store.db->IsViewCacheCurrent(ViewFlag::CurrentStock));
        QCOMPARE(ids(store.db->readCachedView(ViewFlag::CurrentStock)), (QList<qint32> { 1, 4, 7 }));
        QCOMPARE(store.scalar("SELECT NonAlcoholic FROM Drinks WHERE ID = 7"), 0);

        // A recomputation also clears flags that no longer hold.
        store.db->ExecuteSql("DELETE FROM DrinkInfo WHERE DrinkID = 7");
        store.db->RecomputeDrinkFlags(7);
        QCOMPARE(store.scalar("SELECT CurrentStock FROM Drinks WHERE ID = 7"), 0);
    }

    void drinkWithoutLinesNeverQualifies()
    {
        StoreFixture store;
        fillBar(store);
        store.db->setIngredientSet(store.db->BuildIngredientSet(false, false));
        QVERIFY(!store.db->AllIngredientsInSet(5));
        QVERIFY(store.db->AllIngredientsInSet(3));
        QVERIFY(!store.db->AllIngredientsInSet(2));
    }

    void ingredientSets()
    {
        StoreFixture store;
        fillBar(store);
        const auto keys = [](const HashTable &set) {
            QStringList k = set.Keys();
            k.sort();
            return k;
        };
        QCOMPARE(keys(store.db->BuildIngredientSet(true, false)), (QStringList { u"1"_s, u"2"_s, u"5"_s }));
        QCOMPARE(keys(store.db->BuildIngredientSet(false, true)), (QStringList { u"2"_s, u"5"_s }));
        QCOMPARE(keys(store.db->BuildIngredientSet(false, false)), (QStringList { u"2"_s, u"3"_s, u"5"_s }));
        QCOMPARE(store.db->countViewIngredients(ViewFlag::CurrentStock), 3);
        QCOMPARE(store.db->countViewIngredients(ViewFlag::CurrentStockNonAlcoholic), 2);
    }

    // Two drinks may share a name; only the one that qualifies is flagged.
    void sameNameDrinksAreFlaggedApart()
    {
        StoreFixture store;
        fillBar(store);
        store.addDrink(8, QStringLiteral("SCREWDRIVER"), { 1, 4 });
        store.db->computeView(ViewFlag::CurrentStock);
        QCOMPARE(ids(store.db->readCachedView(ViewFlag::CurrentStock)), (QList<qint32> { 1, 4 }));
    }

    void storeReplacesTheWholeColumn()
    {
        StoreFixture store;
        fillBar(store);
        store.db->ExecuteSql("UPDATE Drinks SET CurrentStock = 1");
        store.db->StoreViewFlags(ViewFlag::CurrentStock, { { 4, QStringLiteral("LIME AND ORANGE") } });
        QCOMPARE(ids(store.db->readCachedView(ViewFlag::CurrentStock)), QList<qint32> { 4 });
        QCOMPARE(store.scalar("SELECT NonAlcoholic + CurrentStockNonAlcoholic FROM Drinks WHERE ID = 1"), 0);
    }

    void progressIsReportedForLongLists()
    {
        StoreFixture store;
        store.addIngredient(1, QStringLiteral("Water"), true, true);
        {
            SqlTransaction transaction(store.db->database());
            for (int id = 1; id <= 1200; ++id)
                store.addDrink(id, QStringLiteral("WATER %1").arg(id), { 1 });
            transaction.commit();
        }
        QList<int> reports;
        const CompactDrinkList drinks = store.db->readAllDrinks([&](int done) { reports.append(done); });
        QCOMPARE(drinks.size(), 1200);
        QCOMPARE(reports, (QList<int> { 500, 1000 }));
    }

    // How a view is filled: from its cache while current, computed (and cached) otherwise, and not at all when
    // the stock has nothing for it, which leaves the caches as they were.
    void viewPlans_data()
    {
        QTest::addColumn<int>("view");
        QTest::addColumn<QString>("stock");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        using S = ViewPlan::Source;
        QTest::newRow("all") << int(DrinkView::AllDrinks) << u"as filled"_s << int(S::AllDrinks) << int(S::AllDrinks);
        QTest::newRow("favorites") << int(DrinkView::Favorites) << u"as filled"_s << int(S::Favorites)
                                   << int(S::Favorites);
        QTest::newRow("stock") << int(DrinkView::CurrentStock) << u"as filled"_s << int(S::Compute) << int(S::Cache);
        QTest::newRow("non-alcoholic, no stock")
            << int(DrinkView::NonAlcoholic) << u"empty"_s << int(S::Compute) << int(S::Cache);
        QTest::newRow("stock, none in stock")
            << int(DrinkView::CurrentStock) << u"empty"_s << int(S::StockEmpty) << int(S::StockEmpty);
        QTest::newRow("both, only alcohol in stock")
            << int(DrinkView::CurrentStockNonAlcoholic) << u"alcohol"_s << int(S::StockEmpty) << int(S::StockEmpty);
    }

    void viewPlans()
    {
        QFETCH(int, view);
        QFETCH(QString, stock);
        QFETCH(int, first);
        QFETCH(int, second);
        StoreFixture store;
        fillBar(store);
        if (stock == u"empty")
            store.db->ExecuteSql("UPDATE Ingredients SET CurrentStock = 0");
        else if (stock == u"alcohol")
            store.db->ExecuteSql("UPDATE Ingredients SET CurrentStock = 1 - NonAlcohol");
        DrinkViews views(*store.db);
        const ViewPlan plan = views.plan(DrinkView(view));
        QCOMPARE(int(plan.source), first);
        QCOMPARE(plan.emptyStockMessage.isEmpty(), plan.source != ViewPlan::Source::StockEmpty);
        // A view worked out from the recipes sizes its progress by the number of drinks: the most it can list.
        if (plan.source == ViewPlan::Source::Compute)
            QCOMPARE(plan.count, 6.0);
        const CompactDrinkList drinks = views.read(plan);
        if (plan.source == ViewPlan::Source::StockEmpty)
            QVERIFY(drinks.isEmpty());
        const ViewPlan again = views.plan(DrinkView(view));
        QCOMPARE(int(again.source), second);
        QCOMPARE(ids(views.read(again)), ids(drinks));
    }

    // The set-based recomputation of an id range gives each drink the flags the per-drink rule gives it.
    void rangeRecomputationMatchesTheRule()
    {
        StoreFixture store;
        fillBar(store);
        store.addDrink(7, QStringLiteral("LOST LINE"), { 1, 99 }); // one ingredient no longer exists
        const char *flags
            = "SELECT group_concat(ID || ':' || CurrentStock || NonAlcoholic || CurrentStockNonAlcoholic) "
              "FROM (SELECT * FROM Drinks ORDER BY ID)";
        const auto snapshot = [&] {
            SqlQuery query = store.db->OpenReadRecordset(flags);
            return query.next() ? query.text(0) : QString();
        };
        for (qint32 id = 1; id <= 7; ++id)
            store.db->RecomputeDrinkFlags(id);
        const QString perDrink = snapshot();
        store.db->ExecuteSql("UPDATE Drinks SET CurrentStock = 1 - CurrentStock, NonAlcoholic = 1, "
                             "CurrentStockNonAlcoholic = 0");
        store.db->recomputeFlagsOfDrinks(1, 7);
        QCOMPARE(snapshot(), perDrink);
        QVERIFY(perDrink.contains(QStringLiteral("1:100"))); // screwdriver: in stock, not non-alcoholic
    }

    void computedViewsFollowThePerDrinkRule_data()
    {
        QTest::addColumn<int>("flag");
        QTest::newRow("current stock") << int(ViewFlag::CurrentStock);
        QTest::newRow("non-alcoholic") << int(ViewFlag::NonAlcoholic);
        QTest::newRow("both") << int(ViewFlag::CurrentStockNonAlcoholic);
    }

    // The engine works a view out in one statement; each drink comes out as the per-drink rule over the view's
    // ingredient set has it, odd cases included: no lines, a line whose ingredient is gone, a mark that is neither
    // 0 nor 1, a flag left set on a drink that does not qualify, and optional lines (a garnish), which never
    // keep a drink from being made but do keep an alcoholic one out of the non-alcoholic views.
    void computedViewsFollowThePerDrinkRule()
    {
        QFETCH(int, flag);
        const auto view = ViewFlag(flag);
        StoreFixture store;
        fillBar(store);
        store.addIngredient(6, QStringLiteral("Odd Syrup"));
        store.db->ExecuteSql("UPDATE Ingredients SET CurrentStock = 2, NonAlcohol = 2 WHERE ID = 6");
        store.addDrink(7, QStringLiteral("LOST LINE"), { 2, 99 });
        store.addDrink(8, QStringLiteral("ODD MARK"), { 6, 5 });
        store.addDrink(9, QStringLiteral("JUICE ONLY"), { 2 });
        store.addDrink(10, QStringLiteral("JUICE WITH A GIN FLOAT"), { 2 });
        store.db->AddDrinkInfoRow(10, 4, QStringLiteral("1 float"), true);
        store.addDrink(11, QStringLiteral("GIN, FOR THE RIM ONLY"), { 4 });
        store.db->ExecuteSql("UPDATE DrinkInfo SET Optional = 1 WHERE DrinkID = 11");
        store.db->ExecuteSql(
            "UPDATE Drinks SET CurrentStock = 1, NonAlcoholic = 1, CurrentStockNonAlcoholic = 1 WHERE ID IN (2, 5)");

        store.db->setIngredientSet(
            store.db->BuildIngredientSet(view == ViewFlag::CurrentStock, view == ViewFlag::CurrentStockNonAlcoholic));
        QList<qint32> byRule;
        for (qint32 id = 1; id <= 11; ++id) {
            if (store.db->AllIngredientsInSet(id))
                byRule.append(id);
        }
        QVERIFY(byRule.contains(9));
        // A gin float on juice, or gin on the rim alone: made from the stock, but not non-alcoholic.
        QCOMPARE(byRule.contains(10), view == ViewFlag::CurrentStock);
        QCOMPARE(byRule.contains(11), view == ViewFlag::CurrentStock);
        for (const qint32 never : { 2, 5, 7, 8 })
            QVERIFY(!byRule.contains(never));

        QCOMPARE(ids(store.db->computeView(view)), byRule);
        QCOMPARE(ids(store.db->readCachedView(view)), byRule);
        // Drink by drink, the engine's recomputation agrees.
        store.db->ExecuteSql("UPDATE Drinks SET CurrentStock = 1 - CurrentStock, NonAlcoholic = 1 - NonAlcoholic, "
                             "CurrentStockNonAlcoholic = 1 - CurrentStockNonAlcoholic");
        for (qint32 id = 1; id <= 11; ++id)
            store.db->RecomputeDrinkFlags(id);
        QCOMPARE(ids(store.db->readCachedView(view)), byRule);
    }

    // Only the flags that differ are written, in one commit; with nothing to change and the view current, nothing
    // is written at all.
    void computingWritesOnlyWhatChanged()
    {
        StoreFixture store;
        fillBar(store);
        store.db->computeView(ViewFlag::CurrentStock);
        store.db->ExecuteSql("CREATE TEMP TABLE Written (ID INTEGER)");
        store.db->ExecuteSql("CREATE TEMP TRIGGER LogFlag AFTER UPDATE OF CurrentStock ON Drinks "
                             "BEGIN INSERT INTO Written VALUES (NEW.ID); END");
        // Another connection sees each commit as a new data version.
        const std::unique_ptr<SqlDatabase> other = SqlDatabase::open(store.file(), StoreFixture::key());
        const auto dataVersion = [&] {
            SqlQuery query = other->prepare("PRAGMA data_version");
            return query.next() ? query.int64(0) : -1;
        };

        const qint64 unchanged = dataVersion();
        QCOMPARE(ids(store.db->computeView(ViewFlag::CurrentStock)), (QList<qint32> { 1, 4 }));
        QCOMPARE(dataVersion(), unchanged);
        QCOMPARE(store.scalar("SELECT COUNT(*) FROM Written"), 0);

        // Lime juice leaves the stock: only LIME AND ORANGE changes.
        store.setInStock(5, false);
        store.db->MarkStockViewsStale();
        const qint64 stale = dataVersion();
        QCOMPARE(ids(store.db->computeView(ViewFlag::CurrentStock)), QList<qint32> { 1 });
        QCOMPARE(store.scalar("SELECT group_concat(ID) FROM Written"), 4);
        QVERIFY(dataVersion() != stale);
        QVERIFY(store.db->IsViewCacheCurrent(ViewFlag::CurrentStock));
    }
};

QTEST_GUILESS_MAIN(TestAvailability)
#include "tst_availability.moc"
