// SPDX-License-Identifier: GPL-3.0-or-later
// Which drinks can be made from the current stock, from non-alcoholic ingredients, or both,
// and the cached answers in the Drinks flag columns.
#include "store/DBLib.h"

#include "platform/SqlTransaction.h"
#include "store/AvailabilityIndex.h"
#include "store/DrinkNeeds.h"
#include "store/IngredientFamilies.h"
#include "store/KeptTable.h"

#include <QSet>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The rule, as SQL on the drink whose id is `drinkId`: at least one recipe line, and no line that is bad for the
// view (`badLine` tests line i with its ingredient g). What a line may count on (OnHand) takes in the families and
// what is always on hand; optional lines (garnishes) never keep a drink from being made, but a drink is
// non-alcoholic only when they are too. The test for a bad line comes first: most drinks fail on their first line,
// and then the engine looks no further.
std::string qualifies(const char *drinkId, const std::string &badLine)
{
    return std::string("(NOT EXISTS (SELECT 1 FROM DrinkInfo i LEFT JOIN Ingredients g ON g.ID = i.IngID "
                       "WHERE i.DrinkID = ")
        + drinkId + " AND " + badLine + ") AND EXISTS (SELECT 1 FROM DrinkInfo i WHERE i.DrinkID = " + drinkId + "))";
}

// A view's test of a bad line, written for the line whose alias is given.
using BadLine = std::string (*)(const char *line);

std::string notInStock(const char *line)
{
    return std::string("(") + line + ".Optional = 0 AND g.OnHand IS NOT 1)";
}

std::string notNonAlcoholic(const char *)
{
    return "g.NonAlcohol IS NOT 1";
}

std::string notBoth(const char *line)
{
    return "(" + notInStock(line) + " OR g.NonAlcohol IS NOT 1)";
}

// What an ingredient that changed must now be for a drink using it to gain the view's flag: on hand, or
// non-alcoholic. Looser than the rule (a candidate is then tested whole), never tighter.
constexpr const char *kGoodForStock = "g.OnHand IS 1";
constexpr const char *kGoodForNonAlcoholic = "g.NonAlcohol IS 1";
constexpr const char *kGoodForBoth = "(g.OnHand IS 1 OR g.NonAlcohol IS 1)";

// The fixed SQL of one view. Column names cannot be bound, so each view has its own texts.
struct ViewSql {
    const char *ingredientSet;
    const char *ingredientCount;
    const char *cached;
    KeptFlag kept; // whether the view's column is current
    const char *writeFlag;
    const char *flagged;
    // Every drink that qualifies: id and stored name, the rule worked out once per drink over the name index (no
    // drink's row is read). The flags as stored are read apart, from the flag's own index of flagged drinks.
    std::string compute;
};

ViewSql makeViewSql(BadLine badLine, const char *ingredientSet, const char *ingredientCount, const char *cached,
    const char *keptFlag, const char *writeFlag, const char *flagged)
{
    return { ingredientSet, ingredientCount, cached, KeptFlag(keptFlag), writeFlag, flagged,
        "SELECT d.ID, d.Name FROM Drinks d WHERE " + qualifies("d.ID", badLine("i")) };
}

const ViewSql &viewSql(ViewFlag flag)
{
    static const ViewSql stock = makeViewSql(notInStock, "SELECT ID FROM Ingredients WHERE OnHand=1",
        "SELECT COUNT(ID) FROM Ingredients WHERE OnHand = 1",
        "SELECT ID, Name FROM Drinks WHERE CurrentStock=1 ORDER BY Name", "CurrentStockUpdate",
        "UPDATE Drinks SET CurrentStock=? WHERE ID=?", "SELECT ID FROM Drinks WHERE CurrentStock=1");
    static const ViewSql nonAlcoholic = makeViewSql(notNonAlcoholic, "SELECT ID FROM Ingredients WHERE NonAlcohol=1",
        "SELECT COUNT(ID) FROM Ingredients WHERE NonAlcohol = 1",
        "SELECT ID, Name FROM Drinks WHERE NonAlcoholic=1 ORDER BY Name", "NonAlcoholicUpdate",
        "UPDATE Drinks SET NonAlcoholic=? WHERE ID=?", "SELECT ID FROM Drinks WHERE NonAlcoholic=1");
    static const ViewSql both = makeViewSql(notBoth, "SELECT ID FROM Ingredients WHERE OnHand=1 AND NonAlcohol=1",
        "SELECT COUNT(ID) FROM Ingredients WHERE OnHand = 1 AND NonAlcohol = 1",
        "SELECT ID, Name FROM Drinks WHERE CurrentStockNonAlcoholic=1 ORDER BY Name", "CurrentStockNonAlcoholicUpdate",
        "UPDATE Drinks SET CurrentStockNonAlcoholic=? WHERE ID=?",
        "SELECT ID FROM Drinks WHERE CurrentStockNonAlcoholic=1");
    switch (flag) {
    case ViewFlag::CurrentStock:
        return stock;
    case ViewFlag::NonAlcoholic:
        return nonAlcoholic;
    case ViewFlag::CurrentStockNonAlcoholic:
        break;
    }
    return both;
}

// All three flags of the drinks of an id range.
const std::string &recomputeRangeSql()
{
    static const std::string sql = "UPDATE Drinks SET CurrentStock = " + qualifies("Drinks.ID", notInStock("i"))
        + ", NonAlcoholic = " + qualifies("Drinks.ID", notNonAlcoholic("i"))
        + ", CurrentStockNonAlcoholic = " + qualifies("Drinks.ID", notBoth("i")) + " WHERE ID BETWEEN ? AND ?";
    return sql;
}

// A changed ingredient that is now bad for the view takes its flag from every flagged drink needing it; only the
// flagged drinks (few beside all that use a busy ingredient) are looked at.
std::string dropLostFlagsSql(const char *column, BadLine badLine)
{
    return std::string("UPDATE Drinks SET ") + column + " = 0 WHERE " + column + " = 1 AND EXISTS (SELECT 1 FROM "
        + "DrinkInfo i JOIN temp.ChangedIngredients c ON c.ID = i.IngID LEFT JOIN Ingredients g ON g.ID = i.IngID "
        + "WHERE i.DrinkID = Drinks.ID AND " + badLine("i") + ")";
}

// A changed ingredient that is now good for the view can complete the drinks that use it: those whose every
// required line is good now are found from the recipe lines alone, and only their rows are written.
std::string raiseGainedFlagsSql(const char *column, BadLine badLine, const char *good)
{
    return std::string("UPDATE Drinks SET ") + column + " = 1 WHERE ID IN (SELECT i.DrinkID FROM DrinkInfo i "
        + "WHERE i.IngID IN (SELECT c.ID FROM temp.ChangedIngredients c JOIN Ingredients g ON g.ID = c.ID " + "WHERE "
        + good + ") AND NOT EXISTS (SELECT 1 FROM DrinkInfo l LEFT JOIN Ingredients g "
        + "ON g.ID = l.IngID WHERE l.DrinkID = i.DrinkID AND " + badLine("l") + ")) AND " + column + " IS NOT 1";
}

// Turns one flag of the drinks that use a changed ingredient wherever it no longer says what the rule says; a
// drink whose flag is still right is not written at all. A drink can only lose its flag through a changed
// ingredient that went bad for the view and gain it through one that went good, so each side looks only at the
// drinks that can move.
struct FlipSql {
    std::string drop;
    std::string raise;
};

FlipSql flipWrongFlagsSql(const char *column, BadLine badLine, const char *good)
{
    return { dropLostFlagsSql(column, badLine), raiseGainedFlagsSql(column, badLine, good) };
}

// The drinks whose stored flag is not what the rule says now.
std::string mismatchSql(const char *column, BadLine badLine)
{
    return std::string("SELECT d.ID, d.Name FROM Drinks d WHERE (d.") + column + " = 1) IS NOT "
        + qualifies("d.ID", badLine("i")) + " ORDER BY d.ID";
}

} // namespace

HashTable DBLib::BuildIngredientSet(bool stockOnly, bool both)
{
    const ViewFlag flag
        = stockOnly ? ViewFlag::CurrentStock : (both ? ViewFlag::CurrentStockNonAlcoholic : ViewFlag::NonAlcoholic);
    qint64 largestId = 0;
    {
        SqlQuery max = m_db->cached("SELECT MAX(ID) FROM Ingredients");
        if (max.next())
            largestId = max.int64(0);
    }
    m_ingredientSetIsNonAlcoholic = flag != ViewFlag::CurrentStock;
    HashTable set;
    set.SetSize(int(std::clamp<qint64>(largestId, 1, 1 << 20)));
    SqlQuery ids = m_db->cached(viewSql(flag).ingredientSet);
    while (ids.next())
        set.Add(QString::number(ids.int64(0)), QString());
    return set;
}

bool DBLib::AllIngredientsInSet(qint32 drinkId)
{
    // Required lines need their ingredient in the set; for the non-alcoholic views an optional line (a rum float)
    // must be non-alcoholic too.
    SqlQuery lines = m_db->cached("SELECT i.IngID, i.Optional, g.NonAlcohol IS 1 FROM DrinkInfo i "
                                  "LEFT JOIN Ingredients g ON g.ID = i.IngID WHERE i.DrinkID = ?");
    lines.bind(1, drinkId);
    bool anyLine = false;
    while (lines.next()) {
        const bool optional = lines.boolean(1);
        if (!optional && !m_ingredientSet.Exists(QString::number(lines.int64(0))))
            return false;
        if (optional && m_ingredientSetIsNonAlcoholic && !lines.boolean(2))
            return false;
        anyLine = true;
    }
    return anyLine;
}

bool DBLib::IsViewCacheCurrent(ViewFlag flag)
{
    return viewSql(flag).kept.isKept(*m_db);
}

void DBLib::writeViewFlags(ViewFlag flag, const QList<std::pair<qint32, bool>> &changes, bool markCurrent)
{
    if (changes.isEmpty() && !markCurrent)
        return;
    const ViewSql &sql = viewSql(flag);
    SqlTransaction transaction(*m_db);
    SqlQuery write = m_db->cached(sql.writeFlag);
    for (const auto &[id, value] : changes) {
        // By id rather than by name: two drinks may share a name and only one of them qualify.
        write.bindAll(value, id);
        write.run();
        write.reset();
    }
    if (markCurrent)
        sql.kept.markKept(*m_db);
    transaction.commit();
}

void DBLib::StoreViewFlags(ViewFlag flag, const DrinkList &drinks)
{
    QSet<qint32> listed;
    listed.reserve(drinks.size());
    for (const DrinkListEntry &drink : drinks)
        listed.insert(drink.id);
    QList<std::pair<qint32, bool>> changes;
    {
        SqlQuery flagged = m_db->cached(viewSql(flag).flagged);
        while (flagged.next()) {
            const auto id = qint32(flagged.int64(0));
            if (!listed.remove(id))
                changes.append({ id, false });
        }
    }
    for (const qint32 id : std::as_const(listed))
        changes.append({ id, true });
    writeViewFlags(flag, changes, !IsViewCacheCurrent(flag));
}

void DBLib::MarkStockViewsStale()
{
    SqlTransaction transaction(*m_db);
    IngredientFamilies::refreshOnHand(*m_db);
    viewSql(ViewFlag::CurrentStock).kept.markStale(*m_db);
    viewSql(ViewFlag::CurrentStockNonAlcoholic).kept.markStale(*m_db);
    // What each drink lacks follows the stock the same way.
    DrinkNeeds::markStale(*m_db);
    ingredientsWritten();
    transaction.commit();
}

void DBLib::MarkNonAlcoholicViewsStale()
{
    SqlTransaction transaction(*m_db);
    viewSql(ViewFlag::NonAlcoholic).kept.markStale(*m_db);
    viewSql(ViewFlag::CurrentStockNonAlcoholic).kept.markStale(*m_db);
    ingredientsWritten();
    transaction.commit();
}

void DBLib::RecomputeDrinkFlags(qint32 drinkId)
{
    // One statement: it changes the drink's three flags together or not at all. The caches stay current, because
    // the one drink that changed is now right too.
    recomputeFlagsOfDrinks(drinkId, drinkId);
}

void DBLib::recomputeFlagsOfDrinks(qint32 firstId, qint32 lastId)
{
    SqlTransaction transaction(*m_db);
    m_db->execute(recomputeRangeSql().c_str(), firstId, lastId);
    DrinkNeeds::drinksChanged(*m_db, firstId, lastId);
    drinksWritten(firstId, lastId);
    transaction.commit();
}

void DBLib::buildAvailabilityIndex()
{
    installAvailabilityIndex(AvailabilityIndex::build(*m_db), m_recipeChanges);
}

bool DBLib::installAvailabilityIndex(std::unique_ptr<AvailabilityIndex> index, quint64 startedAt)
{
    if (startedAt != m_recipeChanges)
        return false;
    m_index = std::move(index);
    // Stock and marks changed meanwhile are followed here; recipes have not changed.
    ingredientsWritten();
    return true;
}

void DBLib::dropAvailabilityIndex()
{
    m_index.reset();
    ++m_recipeChanges;
    if (m_whenIndexLost)
        m_whenIndexLost();
}

void DBLib::drinksWritten(qint32 firstId, qint32 lastId)
{
    ++m_recipeChanges;
    ++*m_availabilityChanges;
    if (!m_index)
        return;
    m_index->drinksChanged(*m_db, firstId, lastId);
    noteIndexFollowed();
}

void DBLib::ingredientsWritten()
{
    ++*m_availabilityChanges;
    if (!m_index)
        return;
    m_index->ingredientsChanged(*m_db);
    noteIndexFollowed();
}

void DBLib::noteIndexFollowed()
{
    if (m_whenAvailabilityChanged)
        m_whenAvailabilityChanged();
    if (m_db->inTransaction())
        m_indexFollowedOpenTransaction = true;
}

void DBLib::ingredientMarksChanged(const QSet<qint32> &ingredientIds, IngredientMark mark)
{
    static const FlipSql stock = flipWrongFlagsSql("CurrentStock", notInStock, kGoodForStock);
    static const FlipSql nonAlcoholic = flipWrongFlagsSql("NonAlcoholic", notNonAlcoholic, kGoodForNonAlcoholic);
    static const FlipSql both = flipWrongFlagsSql("CurrentStockNonAlcoholic", notBoth, kGoodForBoth);
    SqlTransaction transaction(*m_db);
    // A stock mark counts through what each line may count on: a bourbon bought can complete a drink asking for
    // American whiskey or whiskey too. (The ingredients' own OnHand the triggers have set already.)
    QSet<qint32> changedIds = ingredientIds;
    if (mark == IngredientMark::Stock)
        changedIds.unite(IngredientFamilies::refreshOnHand(*m_db));
    if (changedIds.isEmpty()) {
        transaction.commit();
        return;
    }
    ingredientsWritten();
    m_db->execute("CREATE TEMP TABLE IF NOT EXISTS ChangedIngredients (ID INTEGER PRIMARY KEY)");
    m_db->execute("DELETE FROM temp.ChangedIngredients");
    {
        SqlQuery insert = m_db->prepare("INSERT INTO temp.ChangedIngredients (ID) VALUES (?)");
        for (const qint32 id : changedIds) {
            insert.bindAll(id);
            insert.run();
            insert.reset();
        }
    }
    // Only the views built on the mark that changed can have changed; each stays as current as it was, and one
    // that is stale is left to be worked out when it is shown. Even when the changed ingredients are in most
    // recipes, working their drinks out here costs less than writing back a view worked out from scratch.
    const bool stockChanged = mark == IngredientMark::Stock;
    const ViewFlag own = stockChanged ? ViewFlag::CurrentStock : ViewFlag::NonAlcoholic;
    if (m_index) {
        // The index answers the views; their stored flags are put right off the interactive path (a stock change
        // at a million drinks would otherwise rewrite tens of thousands of rows before the view could show).
        viewSql(own).kept.markStale(*m_db);
        viewSql(ViewFlag::CurrentStockNonAlcoholic).kept.markStale(*m_db);
    } else if (IsViewCacheCurrent(own)) {
        const FlipSql &sql = stockChanged ? stock : nonAlcoholic;
        m_db->execute(sql.drop.c_str());
        m_db->execute(sql.raise.c_str());
    }
    if (!m_index && IsViewCacheCurrent(ViewFlag::CurrentStockNonAlcoholic)) {
        m_db->execute(both.drop.c_str());
        m_db->execute(both.raise.c_str());
    }
    if (stockChanged)
        DrinkNeeds::stockChanged(*m_db);
    m_db->execute("DELETE FROM temp.ChangedIngredients");
    transaction.commit();
}

QList<DBLib::FlagMismatch> DBLib::checkViewFlags()
{
    static const std::string stock = mismatchSql("CurrentStock", notInStock);
    static const std::string nonAlcoholic = mismatchSql("NonAlcoholic", notNonAlcoholic);
    static const std::string both = mismatchSql("CurrentStockNonAlcoholic", notBoth);
    QList<FlagMismatch> found;
    for (const auto &[flag, sql] : { std::pair { ViewFlag::CurrentStock, &stock },
             { ViewFlag::NonAlcoholic, &nonAlcoholic }, { ViewFlag::CurrentStockNonAlcoholic, &both } }) {
        if (!IsViewCacheCurrent(flag))
            continue; // a stale view is worked out afresh when it is shown
        SqlQuery query = m_db->prepare(sql->c_str());
        while (query.next())
            found.append({ flag, qint32(query.int64(0)), query.text(1) });
    }
    return found;
}

int DBLib::countViewIngredients(ViewFlag flag)
{
    SqlQuery query = m_db->cached(viewSql(flag).ingredientCount);
    return query.next() ? query.int32(0) : 0;
}

CompactDrinkList DBLib::readCachedView(ViewFlag flag, const ProgressCallback &progress, qsizetype expected)
{
    SqlQuery query = m_db->cached(viewSql(flag).cached);
    return readNames(query, progress, expected, true);
}

CompactDrinkList DBLib::computeView(ViewFlag flag, const ProgressCallback &progress)
{
    const ViewSql &sql = viewSql(flag);
    // The drinks flagged now; those still left once the qualifying ones are crossed off lose their flag.
    QSet<qint32> flagged;
    {
        SqlQuery query = m_db->cached(sql.flagged);
        while (query.next())
            flagged.insert(qint32(query.int64(0)));
    }
    CompactDrinkList drinks;
    QList<std::pair<qint32, bool>> changes;
    {
        SqlQuery query = m_db->cached(sql.compute.c_str());
        int rows = 0;
        while (query.next()) {
            const auto id = qint32(query.int64(0));
            drinks.appendStored(id, query.utf8(1));
            if (!flagged.remove(id))
                changes.append({ id, true });
            if (++rows % 500 == 0 && progress)
                progress(rows);
        }
    }
    for (const qint32 id : std::as_const(flagged))
        changes.append({ id, false });
    writeViewFlags(flag, changes, !IsViewCacheCurrent(flag));
    return drinks;
}

namespace {

AvailabilityIndex::Rule ruleOf(ViewFlag flag)
{
    switch (flag) {
    case ViewFlag::NonAlcoholic:
        return AvailabilityIndex::Rule::NonAlcoholic;
    case ViewFlag::CurrentStockNonAlcoholic:
        return AvailabilityIndex::Rule::Both;
    case ViewFlag::CurrentStock:
        break;
    }
    return AvailabilityIndex::Rule::Stock;
}

constexpr ViewFlag kFlags[] = { ViewFlag::CurrentStock, ViewFlag::NonAlcoholic, ViewFlag::CurrentStockNonAlcoholic };

// How many flags one transaction of the writer writes: the window's own writes wait for at most one such batch.
constexpr size_t kFlagsPerBatch = 2000;

} // namespace

DBLib::FlagsToStore DBLib::flagsToStore()
{
    FlagsToStore flags;
    flags.changes = m_availabilityChanges;
    flags.takenAt = *m_availabilityChanges;
    if (!m_index)
        return flags;
    for (const ViewFlag flag : kFlags) {
        if (IsViewCacheCurrent(flag))
            continue;
        FlagsToStore::View view { flag, {} };
        const CompactDrinkList drinks = m_index->drinks(ruleOf(flag));
        view.drinks.reserve(size_t(drinks.size()));
        for (qsizetype row = 0; row < drinks.size(); ++row)
            view.drinks.push_back(drinks.idAt(row));
        std::sort(view.drinks.begin(), view.drinks.end());
        flags.views.push_back(std::move(view));
    }
    return flags;
}

bool DBLib::storeFlags(SqlDatabase &db, const FlagsToStore &flags, const std::atomic<bool> &stop)
{
    for (const FlagsToStore::View &view : flags.views) {
        const ViewSql &sql = viewSql(view.flag);
        // The flags as stored, then the ones that differ from the index's answer.
        std::vector<qint32> flagged;
        {
            SqlQuery query = db.prepare(sql.flagged);
            while (query.next())
                flagged.push_back(query.int32(0));
        }
        std::sort(flagged.begin(), flagged.end());
        std::vector<qint32> gained;
        std::set_difference(
            view.drinks.cbegin(), view.drinks.cend(), flagged.cbegin(), flagged.cend(), std::back_inserter(gained));
        std::vector<qint32> lost;
        std::set_difference(
            flagged.cbegin(), flagged.cend(), view.drinks.cbegin(), view.drinks.cend(), std::back_inserter(lost));
        std::vector<std::pair<qint32, bool>> changes;
        changes.reserve(gained.size() + lost.size());
        for (const qint32 id : gained)
            changes.emplace_back(id, true);
        for (const qint32 id : lost)
            changes.emplace_back(id, false);
        for (size_t from = 0; from < changes.size(); from += kFlagsPerBatch) {
            if (stop)
                return false;
            SqlTransaction batch(db);
            SqlQuery write = db.prepare(sql.writeFlag);
            const size_t to = std::min(changes.size(), from + kFlagsPerBatch);
            for (size_t i = from; i < to; ++i) {
                write.bindAll(changes[i].second, changes[i].first);
                write.run();
                write.reset();
            }
            batch.commit();
        }
    }
    // The marks go last, with the write lock held: a change the window makes after this check waits for the lock
    // and then marks the views stale again, after this commit.
    SqlTransaction last(db);
    if (stop || *flags.changes != flags.takenAt)
        return false;
    for (const FlagsToStore::View &view : flags.views)
        viewSql(view.flag).kept.markKept(db);
    last.commit();
    return true;
}

QList<ViewFlag> DBLib::checkAvailabilityIndex()
{
    if (!m_index)
        buildAvailabilityIndex();
    QList<ViewFlag> wrong;
    if (!m_index)
        return wrong;
    for (const ViewFlag flag : kFlags) {
        std::vector<qint32> expected;
        {
            SqlQuery query = m_db->prepare(viewSql(flag).compute.c_str());
            while (query.next())
                expected.push_back(query.int32(0));
        }
        std::sort(expected.begin(), expected.end());
        const CompactDrinkList listed = m_index->drinks(ruleOf(flag));
        std::vector<qint32> ids;
        for (qsizetype row = 0; row < listed.size(); ++row)
            ids.push_back(listed.idAt(row));
        std::sort(ids.begin(), ids.end());
        if (ids != expected)
            wrong.append(flag);
    }
    return wrong;
}
