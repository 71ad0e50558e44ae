#include "bench/FloorQueries.h"

#include "platform/SqlDatabase.h"

namespace {

// A drink qualifies when it has a recipe line and none of its lines uses an unsuitable ingredient.
const char *availabilitySql(ViewFlag flag)
{
    switch (flag) {
    case ViewFlag::CurrentStock:
        return "SELECT d.ID, d.Name FROM Drinks d WHERE EXISTS (SELECT 1 FROM DrinkInfo i WHERE i.DrinkID = d.ID) "
               "AND NOT EXISTS (SELECT 1 FROM DrinkInfo i JOIN Ingredients g ON g.ID = i.IngID "
               "WHERE i.DrinkID = d.ID AND g.CurrentStock = 0)";
    case ViewFlag::NonAlcoholic:
        return "SELECT d.ID, d.Name FROM Drinks d WHERE EXISTS (SELECT 1 FROM DrinkInfo i WHERE i.DrinkID = d.ID) "
               "AND NOT EXISTS (SELECT 1 FROM DrinkInfo i JOIN Ingredients g ON g.ID = i.IngID "
               "WHERE i.DrinkID = d.ID AND g.NonAlcohol = 0)";
    case ViewFlag::CurrentStockNonAlcoholic:
        break;
    }
    return "SELECT d.ID, d.Name FROM Drinks d WHERE EXISTS (SELECT 1 FROM DrinkInfo i WHERE i.DrinkID = d.ID) "
           "AND NOT EXISTS (SELECT 1 FROM DrinkInfo i JOIN Ingredients g ON g.ID = i.IngID "
           "WHERE i.DrinkID = d.ID AND (g.CurrentStock = 0 OR g.NonAlcohol = 0))";
}

const char *cachedViewSql(ViewFlag flag)
{
    switch (flag) {
    case ViewFlag::CurrentStock:
        return "SELECT ID, Name FROM Drinks WHERE CurrentStock=1";
    case ViewFlag::NonAlcoholic:
        return "SELECT ID, Name FROM Drinks WHERE NonAlcoholic=1";
    case ViewFlag::CurrentStockNonAlcoholic:
        break;
    }
    return "SELECT ID, Name FROM Drinks WHERE CurrentStockNonAlcoholic=1";
}

// Steps to the end reading the id and the name of every row; returns a checksum of what was read.
qint64 readIdsAndNames(SqlQuery &query, QList<qint32> *ids)
{
    qint64 sum = 0;
    while (query.next()) {
        const qint64 id = query.int64(0);
        sum += id + query.text(1).size();
        if (ids)
            ids->append(qint32(id));
    }
    return sum;
}

} // namespace

namespace FloorQueries {

qint64 readAllNames(SqlDatabase &db)
{
    SqlQuery query = db.cached("SELECT Name FROM Drinks");
    qint64 sum = 0;
    while (query.next())
        sum += query.text(0).size();
    return sum;
}

qint64 computeView(SqlDatabase &db, ViewFlag flag, QList<qint32> *ids)
{
    SqlQuery query = db.cached(availabilitySql(flag));
    return readIdsAndNames(query, ids);
}

qint64 readCachedView(SqlDatabase &db, ViewFlag flag)
{
    SqlQuery query = db.cached(cachedViewSql(flag));
    return readIdsAndNames(query, nullptr);
}

qint64 findLike(SqlDatabase &db, bool directions, const QString &pattern, QList<qint32> *ids)
{
    SqlQuery query = db.cached(directions ? "SELECT ID FROM Drinks WHERE Description LIKE ? ESCAPE '\\' ORDER BY ID"
                                          : "SELECT ID FROM Drinks WHERE Name LIKE ? ESCAPE '\\' ORDER BY ID");
    query.bind(1, pattern);
    qint64 sum = 0;
    while (query.next()) {
        const qint64 id = query.int64(0);
        sum += id;
        if (ids)
            ids->append(qint32(id));
    }
    return sum;
}

} // namespace FloorQueries
