// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/DrinkStrengthTable.h"

#include "platform/SqlDatabase.h"

#include <algorithm>
#include <cstdint>

namespace DrinkStrengthTable {

// The triggers' inserts skip drinks already owed instead of naming a conflict rule: a statement that names one
// passes it on to its triggers.
const char *const kSchema = R"sql(
CREATE TABLE IF NOT EXISTS DrinkStrengths (DrinkID INTEGER PRIMARY KEY, ABV REAL NOT NULL);
CREATE INDEX IF NOT EXISTS DrinkStrengthsABV ON DrinkStrengths (ABV);
CREATE TABLE IF NOT EXISTS DrinkStrengthsPending (DrinkID INTEGER PRIMARY KEY);
CREATE TRIGGER IF NOT EXISTS DrinkStrengthsAfterInsert AFTER INSERT ON Drinks
    WHEN (SELECT DrinkStrengthsUpdate FROM Settings) = 1
BEGIN
    INSERT INTO DrinkStrengthsPending (DrinkID) SELECT NEW.ID
        WHERE NOT EXISTS (SELECT 1 FROM DrinkStrengthsPending WHERE DrinkID = NEW.ID);
END;
CREATE TRIGGER IF NOT EXISTS DrinkStrengthsAfterUpdate AFTER UPDATE OF ID, Description ON Drinks
    WHEN (SELECT DrinkStrengthsUpdate FROM Settings) = 1
BEGIN
    INSERT INTO DrinkStrengthsPending (DrinkID) SELECT OLD.ID
        WHERE NOT EXISTS (SELECT 1 FROM DrinkStrengthsPending WHERE DrinkID = OLD.ID);
    INSERT INTO DrinkStrengthsPending (DrinkID) SELECT NEW.ID
        WHERE NOT EXISTS (SELECT 1 FROM DrinkStrengthsPending WHERE DrinkID = NEW.ID);
END;
CREATE TRIGGER IF NOT EXISTS DrinkStrengthsAfterDelete AFTER DELETE ON Drinks
    WHEN (SELECT DrinkStrengthsUpdate FROM Settings) = 1
BEGIN
    INSERT INTO DrinkStrengthsPending (DrinkID) SELECT OLD.ID
        WHERE NOT EXISTS (SELECT 1 FROM DrinkStrengthsPending WHERE DrinkID = OLD.ID);
END;
CREATE TRIGGER IF NOT EXISTS DrinkStrengthsAfterIngredient AFTER UPDATE OF ABV, NonAlcohol ON Ingredients
    WHEN (SELECT DrinkStrengthsUpdate FROM Settings) = 1
        AND (OLD.ABV IS NOT NEW.ABV OR OLD.NonAlcohol IS NOT NEW.NonAlcohol)
BEGIN
    INSERT INTO DrinkStrengthsPending (DrinkID) SELECT DISTINCT DrinkID FROM DrinkInfo
        WHERE IngID = NEW.ID AND DrinkID NOT IN (SELECT DrinkID FROM DrinkStrengthsPending);
END;
)sql";

bool isCurrent(SqlDatabase &db)
{
    SqlQuery query = db.cached("SELECT DrinkStrengthsUpdate FROM Settings");
    const bool current = query.next() && query.boolean(0);
    query.reset();
    return current;
}

void markStale(SqlDatabase &db)
{
    db.execute("UPDATE Settings SET DrinkStrengthsUpdate = 0");
}

void markCurrent(SqlDatabase &db)
{
    db.execute("UPDATE Settings SET DrinkStrengthsUpdate = 1");
}

QList<qint32> pending(SqlDatabase &db)
{
    QList<qint32> ids;
    SqlQuery query = db.cached("SELECT DrinkID FROM DrinkStrengthsPending ORDER BY DrinkID");
    while (query.next())
        ids.append(qint32(query.int64(0)));
    query.reset();
    return ids;
}

bool morePendingThan(SqlDatabase &db, qint64 most)
{
    SqlQuery query = db.cached("SELECT COUNT(*) FROM (SELECT 1 FROM DrinkStrengthsPending LIMIT ?)");
    query.bind(1, std::int64_t { most + 1 });
    const bool more = query.next() && query.int64(0) > most;
    query.reset();
    return more;
}

void clearPending(SqlDatabase &db)
{
    db.execute("DELETE FROM DrinkStrengthsPending");
}

void write(SqlDatabase &db, qint32 drinkId, std::optional<double> abv)
{
    if (!abv) {
        db.execute("DELETE FROM DrinkStrengths WHERE DrinkID = ?", drinkId);
        return;
    }
    db.execute("INSERT OR REPLACE INTO DrinkStrengths (DrinkID, ABV) VALUES (?, ?)", drinkId, *abv);
}

void beginFill(SqlDatabase &db)
{
    // An index built once from sorted rows costs a fraction of one kept up through a million inserts.
    db.executeScript("DROP INDEX IF EXISTS DrinkStrengthsABV;\nDELETE FROM DrinkStrengths;");
}

void endFill(SqlDatabase &db)
{
    db.executeScript("CREATE INDEX IF NOT EXISTS DrinkStrengthsABV ON DrinkStrengths (ABV);");
}

QList<qint32> drinksBetween(SqlDatabase &db, double least, std::optional<double> most)
{
    QList<qint32> ids;
    SqlQuery query = most ? db.cached("SELECT DrinkID FROM DrinkStrengths WHERE ABV >= ? AND ABV < ?")
                          : db.cached("SELECT DrinkID FROM DrinkStrengths WHERE ABV >= ?");
    query.bind(1, least);
    if (most)
        query.bind(2, *most);
    while (query.next())
        ids.append(qint32(query.int64(0)));
    query.reset();
    std::sort(ids.begin(), ids.end());
    return ids;
}

} // namespace DrinkStrengthTable
