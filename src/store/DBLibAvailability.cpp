// Which drinks can be made from the current stock, from non-alcoholic ingredients, or both,
// and the cached answers in the Drinks flag columns.
#include "store/DBLib.h"

#include "platform/SqlTransaction.h"
#include "store/TextEncoding.h"

#include <algorithm>

namespace {

// The fixed SQL of one view. Column names cannot be bound, so each view has its own texts.
// Candidates are the drinks with at least one suitable ingredient, asked per drink (EXISTS) so the
// engine walks each drink's few lines instead of grouping a join of every line.
struct ViewSql {
    const char *ingredientSet;
    const char *ingredientCount;
    const char *candidates;
    const char *cached;
    const char *isCurrent;
    const char *clearAll;
    const char *setOne;
    const char *unsetOne;
    const char *markCurrent;
};

const ViewSql &viewSql(ViewFlag flag)
{
    static const ViewSql stock {
        "SELECT ID FROM Ingredients WHERE CurrentStock=1",
        "SELECT COUNT(ID) FROM Ingredients WHERE CurrentStock = 1",
        "SELECT Drinks.Name, Drinks.ID FROM Drinks WHERE EXISTS (SELECT 1 FROM DrinkInfo INNER JOIN Ingredients "
        "ON DrinkInfo.IngID = Ingredients.ID WHERE DrinkInfo.DrinkID = Drinks.ID AND Ingredients.CurrentStock = 1)",
        "SELECT ID, Name FROM Drinks WHERE CurrentStock=1",
        "SELECT CurrentStockUpdate FROM Settings",
        "UPDATE Drinks SET CurrentStock=0 WHERE CurrentStock=1",
        "UPDATE Drinks SET CurrentStock=1 WHERE ID=?",
        "UPDATE Drinks SET CurrentStock=0 WHERE ID=?",
        "UPDATE Settings SET CurrentStockUpdate=1",
    };
    static const ViewSql nonAlcoholic {
        "SELECT ID FROM Ingredients WHERE NonAlcohol=1",
        "SELECT COUNT(ID) FROM Ingredients WHERE NonAlcohol = 1",
        "SELECT Drinks.Name, Drinks.ID FROM Drinks WHERE EXISTS (SELECT 1 FROM DrinkInfo INNER JOIN Ingredients "
        "ON DrinkInfo.IngID = Ingredients.ID WHERE DrinkInfo.DrinkID = Drinks.ID AND Ingredients.NonAlcohol = 1)",
        "SELECT ID, Name FROM Drinks WHERE NonAlcoholic=1",
        "SELECT NonAlcoholicUpdate FROM Settings",
        "UPDATE Drinks SET NonAlcoholic=0 WHERE NonAlcoholic=1",
        "UPDATE Drinks SET NonAlcoholic=1 WHERE ID=?",
        "UPDATE Drinks SET NonAlcoholic=0 WHERE ID=?",
        "UPDATE Settings SET NonAlcoholicUpdate=1",
    };
    static const ViewSql both {
        "SELECT ID FROM Ingredients WHERE CurrentStock=1 AND NonAlcohol=1",
        "SELECT COUNT(ID) FROM Ingredients WHERE CurrentStock = 1 AND NonAlcohol = 1",
        "SELECT Drinks.Name, Drinks.ID FROM Drinks WHERE EXISTS (SELECT 1 FROM DrinkInfo INNER JOIN Ingredients "
        "ON DrinkInfo.IngID = Ingredients.ID WHERE DrinkInfo.DrinkID = Drinks.ID AND Ingredients.NonAlcohol = 1 "
        "AND Ingredients.CurrentStock = 1)",
        "SELECT ID, Name FROM Drinks WHERE CurrentStockNonAlcoholic=1",
        "SELECT CurrentStockNonAlcoholicUpdate FROM Settings",
        "UPDATE Drinks SET CurrentStockNonAlcoholic=0 WHERE CurrentStockNonAlcoholic=1",
        "UPDATE Drinks SET CurrentStockNonAlcoholic=1 WHERE ID=?",
        "UPDATE Drinks SET CurrentStockNonAlcoholic=0 WHERE ID=?",
        "UPDATE Settings SET CurrentStockNonAlcoholicUpdate=1",
    };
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

// With the non-alcoholic cache current, only its drinks need testing for the combined view.
constexpr const char *kCachedNonAlcoholicCandidates
    = "SELECT Drinks.Name, Drinks.ID FROM Drinks WHERE NonAlcoholic = 1";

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
    HashTable set;
    set.SetSize(int(std::clamp<qint64>(largestId, 1, 1 << 20)));
    SqlQuery ids = m_db->cached(viewSql(flag).ingredientSet);
    while (ids.next())
        set.Add(QString::number(ids.int64(0)), QString());
    return set;
}

bool DBLib::drinkQualifies(SqlQuery &lines, qint32 drinkId)
{
    lines.bind(1, drinkId);
    bool anyLine = false;
    while (lines.next()) {
        if (!m_ingredientSet.Exists(QString::number(lines.int64(0))))
            return false;
        anyLine = true;
    }
    return anyLine;
}

bool DBLib::AllIngredientsInSet(qint32 drinkId)
{
    SqlQuery lines = m_db->cached("SELECT IngID FROM DrinkInfo WHERE DrinkID = ?");
    return drinkQualifies(lines, drinkId);
}

bool DBLib::IsViewCacheCurrent(ViewFlag flag)
{
    SqlQuery query = m_db->cached(viewSql(flag).isCurrent);
    return query.next() && query.boolean(0);
}

void DBLib::StoreViewFlags(ViewFlag flag, const DrinkList &drinks, const ProgressCallback &progress)
{
    const ViewSql &sql = viewSql(flag);
    SqlTransaction transaction(*m_db);
    m_db->execute(sql.clearAll);
    SqlQuery setOne = m_db->cached(sql.setOne);
    int done = 0;
    for (const DrinkListEntry &drink : drinks) {
        // By id rather than by name: two drinks may share a name and only one of them qualify.
        setOne.bind(1, drink.id);
        setOne.run();
        setOne.reset();
        if (++done % 500 == 0 && progress)
            progress(done);
    }
    m_db->execute(sql.markCurrent);
    transaction.commit();
}

void DBLib::MarkStockViewsStale()
{
    SqlTransaction transaction(*m_db);
    m_db->execute("UPDATE Settings SET CurrentStockUpdate = 0");
    m_db->execute("UPDATE Settings SET CurrentStockNonAlcoholicUpdate = 0");
    transaction.commit();
}

void DBLib::MarkNonAlcoholicViewsStale()
{
    SqlTransaction transaction(*m_db);
    m_db->execute("UPDATE Settings SET NonAlcoholicUpdate = 0");
    m_db->execute("UPDATE Settings SET CurrentStockNonAlcoholicUpdate = 0");
    transaction.commit();
}

void DBLib::RecomputeDrinkFlags(qint32 drinkId)
{
    SqlTransaction transaction(*m_db);
    const struct {
        ViewFlag flag;
        bool stockOnly;
        bool both;
    } rounds[] = {
        { ViewFlag::CurrentStock, true, false },
        { ViewFlag::CurrentStockNonAlcoholic, false, true },
        { ViewFlag::NonAlcoholic, false, false },
    };
    for (const auto &round : rounds) {
        m_ingredientSet = BuildIngredientSet(round.stockOnly, round.both);
        const ViewSql &sql = viewSql(round.flag);
        m_db->execute(AllIngredientsInSet(drinkId) ? sql.setOne : sql.unsetOne, drinkId);
    }
    transaction.commit();
}

int DBLib::countViewIngredients(ViewFlag flag)
{
    SqlQuery query = m_db->cached(viewSql(flag).ingredientCount);
    return query.next() ? query.int32(0) : 0;
}

DrinkList DBLib::readCachedView(ViewFlag flag, const ProgressCallback &progress)
{
    SqlQuery query = m_db->cached(viewSql(flag).cached);
    return readNames(query, progress);
}

DrinkList DBLib::computeView(ViewFlag flag, const ProgressCallback &progress)
{
    const char *candidateSql = viewSql(flag).candidates;
    if (flag == ViewFlag::CurrentStockNonAlcoholic && IsViewCacheCurrent(ViewFlag::NonAlcoholic))
        candidateSql = kCachedNonAlcoholicCandidates;

    m_ingredientSet = BuildIngredientSet(flag == ViewFlag::CurrentStock, flag == ViewFlag::CurrentStockNonAlcoholic);

    DrinkList drinks;
    {
        SqlQuery candidates = m_db->cached(candidateSql);
        SqlQuery lines = m_db->cached("SELECT IngID FROM DrinkInfo WHERE DrinkID = ?");
        int rows = 0;
        while (candidates.next()) {
            const auto id = qint32(candidates.int64(1));
            if (drinkQualifies(lines, id))
                drinks.append({ id, DecodeText(candidates.text(0)) });
            lines.reset();
            if (++rows % 500 == 0 && progress)
                progress(rows);
        }
    }
    StoreViewFlags(flag, drinks, progress);
    return drinks;
}

void DBLib::recomputeDrinkFlags(qint32 firstId, qint32 lastId)
{
    // At least one recipe line, and no line whose ingredient (if it exists at all) is outside the view's set.
    m_db->execute(
        "UPDATE Drinks SET "
        "CurrentStock = EXISTS (SELECT 1 FROM DrinkInfo WHERE DrinkID = Drinks.ID) AND NOT EXISTS (SELECT 1 FROM "
        "DrinkInfo i LEFT JOIN Ingredients g ON g.ID = i.IngID WHERE i.DrinkID = Drinks.ID AND "
        "COALESCE(g.CurrentStock, 0) = 0), "
        "NonAlcoholic = EXISTS (SELECT 1 FROM DrinkInfo WHERE DrinkID = Drinks.ID) AND NOT EXISTS (SELECT 1 FROM "
        "DrinkInfo i LEFT JOIN Ingredients g ON g.ID = i.IngID WHERE i.DrinkID = Drinks.ID AND "
        "COALESCE(g.NonAlcohol, 0) = 0), "
        "CurrentStockNonAlcoholic = EXISTS (SELECT 1 FROM DrinkInfo WHERE DrinkID = Drinks.ID) AND NOT EXISTS "
        "(SELECT 1 FROM DrinkInfo i LEFT JOIN Ingredients g ON g.ID = i.IngID WHERE i.DrinkID = Drinks.ID AND "
        "(COALESCE(g.CurrentStock, 0) = 0 OR COALESCE(g.NonAlcohol, 0) = 0)) "
        "WHERE ID BETWEEN ? AND ?",
        firstId, lastId);
}
