// SPDX-License-Identifier: GPL-3.0-or-later
// The availability index against the stored rules worked out afresh, after every kind of write the program makes.
#include "common/StoreFixture.h"
#include "platform/SqlDatabase.h"
#include "platform/SqlTransaction.h"
#include "store/AvailabilityIndex.h"
#include "store/DrinkCommands.h"
#include "store/DrinkViews.h"
#include "store/IngredientCatalog.h"
#include "store/IngredientFamilies.h"
#include "store/IngredientLists.h"
#include "store/RecipeBackups.h"
#include "store/RecipeEditing.h"
#include "store/ReferenceTables.h"
#include "store/StockPlanning.h"
#include "store/UndoSnapshots.h"

#include <QRandomGenerator>
#include <QTest>

#include <atomic>
#include <functional>
#include <string>

using Rule = AvailabilityIndex::Rule;

namespace {

constexpr int kIngredients = 24;

QString ingredientName(int id)
{
    return QStringLiteral("Bottle %1").arg(id, 2, 10, QLatin1Char('0'));
}

// Drinks in the list's order, by id, as the stored rules give them.
QList<qint32> idsOf(CompactDrinkList drinks)
{
    drinks.putInListOrder();
    QList<qint32> ids;
    for (qsizetype row = 0; row < drinks.size(); ++row)
        ids.append(drinks.idAt(row));
    return ids;
}

QList<qint32> recomputed(DBLib &db, Rule rule)
{
    switch (rule) {
    case Rule::Stock:
        return idsOf(db.computeView(ViewFlag::CurrentStock));
    case Rule::NonAlcoholic:
        return idsOf(db.computeView(ViewFlag::NonAlcoholic));
    case Rule::Both:
        return idsOf(db.computeView(ViewFlag::CurrentStockNonAlcoholic));
    case Rule::StockWithSubstitutes:
        return idsOf(StockPlanning::makeableWithSubstitutes(db, false));
    case Rule::BothWithSubstitutes:
        break;
    }
    return idsOf(StockPlanning::makeableWithSubstitutes(db, true));
}

// What to buy next as the list shows it: ingredient, drinks it would complete.
QList<std::pair<qint32, int>> buyNextOf(DBLib &db)
{
    QList<std::pair<qint32, int>> entries;
    for (const StockPlanning::BuyNextEntry &entry : StockPlanning::buyNext(db, false))
        entries.append({ entry.ingredientId, entry.completes });
    return entries;
}

QList<qint32> completedBy(DBLib &db, qint32 ingredientId)
{
    QList<qint32> ids;
    for (const StockPlanning::UnlockedDrink &drink : StockPlanning::drinksCompletedBy(db, ingredientId, false))
        ids.append(drink.id);
    return ids;
}

// Gin in stock, tonic (non-alcoholic) not; gin neat and a gin and tonic.
void addGinAndTonic(StoreFixture &store)
{
    store.addIngredient(1, QStringLiteral("Gin"), false, true);
    store.addIngredient(2, QStringLiteral("Tonic"), true, false);
    store.addDrink(1, QStringLiteral("Gin Neat"), { 1 });
    store.addDrink(2, QStringLiteral("Gin And Tonic"), { 1, 2 });
}

// A recipe of one to four bottles, some of them garnishes.
RecipeEditing::Draft randomDraft(QRandomGenerator &random, int number)
{
    RecipeEditing::Draft draft;
    draft.name = QStringLiteral("DRINK %1").arg(number, 4, 10, QLatin1Char('0'));
    draft.glass = QStringLiteral("Cocktail");
    const int lines = 1 + int(random.bounded(4));
    for (int line = 0; line < lines; ++line) {
        draft.rows.append(
            { QStringLiteral("1 oz"), ingredientName(1 + int(random.bounded(kIngredients))), random.bounded(5) == 0 });
    }
    return draft;
}

} // namespace

class TestAvailabilityIndex : public QObject
{
    Q_OBJECT

private slots:
    void followsEveryKindOfWrite();
    void aRollbackDropsWhatItFollowed();
    void anIndexBuiltElsewhereIsTakenOnlyWhenNoRecipeChanged();
    void anEmptyStockSaysSo();
    void storedFlagsArePutRightFromTheIndex();
};

// A bar of two dozen bottles (non-alcoholic ones, two substitute groups, a family) and sixty drinks, then a few
// hundred writes of every kind drawn at random (seeded): after each, every rule of the index lists exactly the drinks
// the stored rules list, in the list's order, and what to buy next is what the stored needs say (read on a
// connection without the index).
void TestAvailabilityIndex::followsEveryKindOfWrite()
{
    StoreFixture store;
    DBLib &db = *store.db;
    QRandomGenerator random(20261215);
    ReferenceTables::addGlassType(db, 1, QStringLiteral("Cocktail"));
    for (int id = 1; id <= kIngredients; ++id)
        store.addIngredient(id, ingredientName(id), id % 3 == 0, id % 2 == 0);
    int drinks = 0;
    for (; drinks < 60; ++drinks)
        RecipeEditing::addDrink(db, randomDraft(random, drinks));
    ReferenceTables::setSubstituteGroup(db, ingredientName(1), QStringLiteral("Gin"));
    ReferenceTables::setSubstituteGroup(db, ingredientName(4), QStringLiteral("Gin"));
    ReferenceTables::setSubstituteGroup(db, ingredientName(5), QStringLiteral("Rum"));
    db.buildAvailabilityIndex();
    QVERIFY(db.availabilityIndex());
    const std::unique_ptr<DBLib> withoutIndex = DBLib::OpenDrinkDatabase(store.file(), StoreFixture::key());

    const auto anyDrink = [&]() -> qint32 {
        const CompactDrinkList all = db.availabilityIndex()->allDrinks();
        return all.isEmpty() ? 0 : all.idAt(qsizetype(random.bounded(int(all.size()))));
    };
    const auto anyIngredient = [&] { return qint32(1 + random.bounded(kIngredients)); };
    const QList<std::pair<const char *, std::function<void()>>> writes {
        { "stock saved",
            [&] {
                QSet<qint32> stock;
                for (int id = 1; id <= kIngredients; ++id) {
                    if (random.bounded(2) == 0)
                        stock.insert(id);
                }
                IngredientLists::save(db, IngredientLists::List::CurrentStock, stock);
            } },
        { "one bottle in or out",
            [&] {
                QSet<qint32> stock = UndoSnapshots::takeLists(db).stock;
                const qint32 id = anyIngredient();
                if (!stock.remove(id))
                    stock.insert(id);
                IngredientLists::save(db, IngredientLists::List::CurrentStock, stock);
            } },
        { "non-alcoholic mark",
            [&] {
                const qint32 id = anyIngredient();
                IngredientCatalog::setNonAlcoholic(db, id, random.bounded(2) == 0);
            } },
        { "substitute group",
            [&] {
                const QStringList groups { QString(), QStringLiteral("Gin"), QStringLiteral("Rum") };
                ReferenceTables::setSubstituteGroup(db, ingredientName(anyIngredient()), groups[random.bounded(3)]);
            } },
        { "always on hand",
            [&] {
                const qint32 id = anyIngredient();
                IngredientFamilies::Marks marks = IngredientFamilies::read(db, id);
                marks.alwaysOnHand = !marks.alwaysOnHand;
                IngredientFamilies::write(db, id, marks);
            } },
        { "kind of a family",
            [&] {
                const qint32 id = anyIngredient();
                IngredientFamilies::Marks marks = IngredientFamilies::read(db, id);
                marks.kindOf = id == 7 || marks.kindOf ? std::nullopt : std::optional<qint32>(7);
                IngredientFamilies::write(db, id, marks);
            } },
        { "drink added", [&] { RecipeEditing::addDrink(db, randomDraft(random, ++drinks)); } },
        { "drink with a bottle new to the file",
            [&] {
                // As an import writes one: the bottle's row with its marks first, then the recipe.
                SqlTransaction transaction(db.database());
                const auto id = qint32(store.scalar("SELECT MAX(ID) + 1 FROM Ingredients"));
                store.addIngredient(id, ingredientName(id), random.bounded(2) == 0, random.bounded(2) == 0);
                RecipeEditing::Draft draft = randomDraft(random, ++drinks);
                draft.rows.append({ QStringLiteral("1 oz"), ingredientName(id), false });
                RecipeEditing::addDrink(db, draft);
                transaction.commit();
            } },
        { "drink replaced",
            [&] {
                if (const qint32 id = anyDrink())
                    RecipeEditing::replaceDrink(db, id, randomDraft(random, ++drinks));
            } },
        { "drink deleted",
            [&] {
                if (const qint32 id = anyDrink())
                    DrinkCommands::deleteDrink(db, id);
            } },
        { "deletion undone",
            [&] {
                if (const qint32 id = anyDrink()) {
                    const UndoSnapshots::Drink taken = UndoSnapshots::takeDrink(db, id);
                    DrinkCommands::deleteDrink(db, id);
                    UndoSnapshots::replaceDrinks(db, {}, { taken });
                }
            } },
    };
    for (int step = 0; step < 300; ++step) {
        const auto &[what, write] = writes[random.bounded(int(writes.size()))];
        write();
        QVERIFY2(db.availabilityIndex(), what);
        for (const Rule rule :
            { Rule::Stock, Rule::NonAlcoholic, Rule::Both, Rule::StockWithSubstitutes, Rule::BothWithSubstitutes }) {
            const QList<qint32> expected = recomputed(db, rule);
            if (idsOf(db.availabilityIndex()->drinks(rule)) != expected
                || db.availabilityIndex()->count(rule) != expected.size())
                QFAIL(qPrintable(QStringLiteral("step %1 (%2): rule %3 lists other drinks than the recipes give")
                                     .arg(step)
                                     .arg(QLatin1String(what))
                                     .arg(int(rule))));
        }
        const QList<std::pair<qint32, int>> buyNext = buyNextOf(db);
        QVERIFY2(buyNext == buyNextOf(*withoutIndex), what);
        for (const auto &[ingredient, completes] : buyNext)
            QVERIFY2(completedBy(db, ingredient) == completedBy(*withoutIndex, ingredient), what);
    }
}

// A write the index followed inside a transaction that then rolls back: the index cannot take it back, so it goes
// (and whoever wants it builds it again); a restore replaces every row and drops it too.
void TestAvailabilityIndex::aRollbackDropsWhatItFollowed()
{
    StoreFixture store;
    DBLib &db = *store.db;
    store.addIngredient(1, QStringLiteral("Gin"), false, true);
    store.addDrink(1, QStringLiteral("Gin Neat"), { 1 });
    int lost = 0;
    db.setWhenIndexLost([&] { ++lost; });
    db.buildAvailabilityIndex();
    QCOMPARE(db.availabilityIndex()->count(Rule::Stock), 1);

    {
        SqlTransaction transaction(db.database());
        IngredientLists::save(db, IngredientLists::List::CurrentStock, {});
        QCOMPARE(db.availabilityIndex()->count(Rule::Stock), 0);
        // No commit: the stock stays as it was.
    }
    QVERIFY(!db.availabilityIndex());
    QCOMPARE(lost, 1);

    // A transaction that only read, or that committed, keeps it.
    db.buildAvailabilityIndex();
    {
        SqlTransaction transaction(db.database());
        IngredientLists::save(db, IngredientLists::List::CurrentStock, {});
        transaction.commit();
    }
    {
        SqlTransaction transaction(db.database());
    }
    QVERIFY(db.availabilityIndex());
    QCOMPARE(db.availabilityIndex()->count(Rule::Stock), 0);

    RecipeBackups backups(db.database());
    const QString backup = backups.make();
    IngredientLists::save(db, IngredientLists::List::CurrentStock, { 1 });
    backups.restore(backup);
    QVERIFY(!db.availabilityIndex());
    QCOMPARE(lost, 2);
}

// The window builds the index on a connection of its own while the user goes on: stock changed meanwhile is
// caught up as the store takes it; a recipe written meanwhile makes it build again.
void TestAvailabilityIndex::anIndexBuiltElsewhereIsTakenOnlyWhenNoRecipeChanged()
{
    StoreFixture store;
    DBLib &db = *store.db;
    addGinAndTonic(store);

    const auto buildElsewhere = [&] {
        const std::unique_ptr<SqlDatabase> other = db.database().opener()();
        return AvailabilityIndex::build(*other);
    };
    quint64 startedAt = db.recipeChanges();
    std::unique_ptr<AvailabilityIndex> built = buildElsewhere();
    IngredientLists::save(db, IngredientLists::List::CurrentStock, { 1, 2 });
    QVERIFY(db.installAvailabilityIndex(std::move(built), startedAt));
    QCOMPARE(db.availabilityIndex()->count(Rule::Stock), 2);

    db.dropAvailabilityIndex();
    startedAt = db.recipeChanges();
    built = buildElsewhere();
    DrinkCommands::deleteDrink(db, 1);
    QVERIFY(!db.installAvailabilityIndex(std::move(built), startedAt));
    QVERIFY(!db.availabilityIndex());
}

// With the index answering, a view of the stock with nothing in stock says why it is empty, as it does without.
void TestAvailabilityIndex::anEmptyStockSaysSo()
{
    StoreFixture store;
    DBLib &db = *store.db;
    store.addIngredient(1, QStringLiteral("Gin"), false, false);
    store.addDrink(1, QStringLiteral("Gin Neat"), { 1 });
    db.buildAvailabilityIndex();
    DrinkViews views(db);
    const ViewPlan plan = views.plan(DrinkView::CurrentStock);
    QCOMPARE(plan.source, ViewPlan::Source::StockEmpty);
    QVERIFY(!plan.emptyStockMessage.isEmpty());
    IngredientLists::save(db, IngredientLists::List::CurrentStock, { 1 });
    QCOMPARE(views.plan(DrinkView::CurrentStock).source, ViewPlan::Source::Index);
    QCOMPARE(views.read(views.plan(DrinkView::CurrentStock)).size(), 1);
}

// A stock change marks the stored flags stale at once (the index answers the views); the writer puts them right on a
// connection of its own and marks them current, unless a change came meanwhile or it was stopped halfway: then they
// stay marked stale, and the next start works them out from the recipes.
void TestAvailabilityIndex::storedFlagsArePutRightFromTheIndex()
{
    StoreFixture store;
    DBLib &db = *store.db;
    addGinAndTonic(store);
    store.addDrink(3, QStringLiteral("Tonic Neat"), { 2 });
    db.computeView(ViewFlag::CurrentStock);
    db.computeView(ViewFlag::NonAlcoholic);
    db.computeView(ViewFlag::CurrentStockNonAlcoholic);
    db.buildAvailabilityIndex();
    const std::unique_ptr<SqlDatabase> other = db.database().opener()();
    const auto flagged = [&](const char *column) {
        QList<qint32> ids;
        SqlQuery query
            = db.OpenReadRecordset((std::string("SELECT ID FROM Drinks WHERE ") + column + " = 1 ORDER BY ID").c_str());
        while (query.next())
            ids.append(query.int32(0));
        return ids;
    };

    IngredientLists::save(db, IngredientLists::List::CurrentStock, { 1, 2 });
    QVERIFY(!db.IsViewCacheCurrent(ViewFlag::CurrentStock));
    QVERIFY(!db.IsViewCacheCurrent(ViewFlag::CurrentStockNonAlcoholic));
    QVERIFY(db.IsViewCacheCurrent(ViewFlag::NonAlcoholic));

    std::atomic<bool> stop { true };
    QVERIFY(!DBLib::storeFlags(*other, db.flagsToStore(), stop));
    QVERIFY(!db.IsViewCacheCurrent(ViewFlag::CurrentStock));

    stop = false;
    DBLib::FlagsToStore flags = db.flagsToStore();
    QCOMPARE(flags.views.size(), size_t(2));
    IngredientLists::save(db, IngredientLists::List::CurrentStock, { 2 });
    QVERIFY(!DBLib::storeFlags(*other, flags, stop)); // taken before the last change
    QVERIFY(!db.IsViewCacheCurrent(ViewFlag::CurrentStock));

    QVERIFY(DBLib::storeFlags(*other, db.flagsToStore(), stop));
    QVERIFY(db.IsViewCacheCurrent(ViewFlag::CurrentStock));
    QVERIFY(db.IsViewCacheCurrent(ViewFlag::CurrentStockNonAlcoholic));
    QCOMPARE(flagged("CurrentStock"), QList<qint32>({ 3 }));
    QCOMPARE(flagged("CurrentStockNonAlcoholic"), QList<qint32>({ 3 }));
    QVERIFY(db.checkViewFlags().isEmpty());
    QVERIFY(db.checkAvailabilityIndex().isEmpty());
}

QTEST_GUILESS_MAIN(TestAvailabilityIndex)
#include "tst_availabilityindex.moc"
