// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/DrinkNeeds.h"

#include "platform/SqlDatabase.h"
#include "platform/SqlTransaction.h"

#include <string>

namespace {

// Each recipe line of the drinks that `where` chooses (on line i), with what it lacks: the ingredient when it is
// required and not in stock, and the need with substitutes counted. A line whose ingredient row is gone lacks it
// either way. The group's stand-ins are looked up only for lines not in stock, through the Substitute index.
std::string needsOfDrinks(const char *where, const char *table = "DrinkNeeds")
{
    return std::string("INSERT OR REPLACE INTO ") + table
        + R"sql( (DrinkID, Missing, FirstMissing, LastMissing, Needs, FirstNeed, LastNeed)
SELECT DrinkID, COUNT(DISTINCT Missing), MIN(Missing), MAX(Missing), COUNT(DISTINCT Need), MIN(Need), MAX(Need)
FROM (
    SELECT i.DrinkID AS DrinkID,
        CASE WHEN i.Optional = 0 AND g.CurrentStock IS NOT 1 THEN i.IngID END AS Missing,
        CASE WHEN i.Optional <> 0 OR g.CurrentStock IS 1 THEN NULL
             WHEN trim(g.Substitute) = '' OR g.Substitute IS NULL THEN i.IngID
             WHEN EXISTS (SELECT 1 FROM Ingredients s WHERE s.Substitute = g.Substitute AND s.CurrentStock = 1)
                 THEN NULL
             ELSE (SELECT MIN(s.ID) FROM Ingredients s WHERE s.Substitute = g.Substitute) END AS Need
    FROM DrinkInfo i LEFT JOIN Ingredients g ON g.ID = i.IngID
    WHERE )sql"
        + where + R"sql(
)
GROUP BY DrinkID
)sql";
}

// The drinks that use a changed ingredient or another one of its substitute group (whose stand-in it may be).
constexpr const char *kUsersOfChanged = R"sql(
i.DrinkID IN (SELECT DrinkID FROM DrinkInfo WHERE IngID IN (
    SELECT ID FROM temp.ChangedIngredients
    UNION
    SELECT member.ID FROM temp.ChangedIngredients c JOIN Ingredients changed ON changed.ID = c.ID
        JOIN Ingredients member ON member.Substitute = changed.Substitute
    WHERE trim(changed.Substitute) <> ''))
)sql";

void fillFresh(SqlDatabase &db, const char *table)
{
    db.execute((std::string("DELETE FROM ") + table).c_str());
    db.execute(needsOfDrinks("1", table).c_str());
}

} // namespace

namespace DrinkNeeds {

bool isCurrent(SqlDatabase &db)
{
    SqlQuery query = db.cached("SELECT DrinkNeedsUpdate FROM Settings");
    return query.next() && query.boolean(0);
}

void markStale(SqlDatabase &db)
{
    db.execute("UPDATE Settings SET DrinkNeedsUpdate = 0");
}

void makeCurrent(SqlDatabase &db)
{
    if (isCurrent(db))
        return;
    SqlTransaction transaction(db);
    fillFresh(db, "DrinkNeeds");
    db.execute("UPDATE Settings SET DrinkNeedsUpdate = 1");
    transaction.commit();
}

void drinksChanged(SqlDatabase &db, qint32 firstId, qint32 lastId)
{
    if (!isCurrent(db))
        return;
    static const std::string sql = needsOfDrinks("i.DrinkID BETWEEN ?1 AND ?2");
    SqlTransaction transaction(db);
    db.execute("DELETE FROM DrinkNeeds WHERE DrinkID BETWEEN ? AND ?", firstId, lastId);
    db.execute(sql.c_str(), firstId, lastId);
    transaction.commit();
}

void forgetDrink(SqlDatabase &db, qint32 drinkId)
{
    db.execute("DELETE FROM DrinkNeeds WHERE DrinkID = ?", drinkId);
}

void stockChanged(SqlDatabase &db)
{
    if (!isCurrent(db))
        return;
    static const std::string sql = needsOfDrinks(kUsersOfChanged);
    db.execute(sql.c_str());
}

QList<qint32> mismatches(SqlDatabase &db)
{
    QList<qint32> found;
    if (!isCurrent(db))
        return found;
    SqlTransaction transaction(db);
    db.execute("CREATE TEMP TABLE IF NOT EXISTS FreshNeeds AS SELECT * FROM DrinkNeeds WHERE 0");
    fillFresh(db, "temp.FreshNeeds");
    {
        SqlQuery query = db.prepare(R"sql(
SELECT DrinkID FROM (SELECT * FROM DrinkNeeds EXCEPT SELECT * FROM temp.FreshNeeds)
UNION
SELECT DrinkID FROM (SELECT * FROM temp.FreshNeeds EXCEPT SELECT * FROM DrinkNeeds)
ORDER BY DrinkID
)sql");
        while (query.next())
            found.append(query.int32(0));
    }
    db.execute("DROP TABLE temp.FreshNeeds");
    transaction.commit();
    return found;
}

} // namespace DrinkNeeds
