// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/DrinkStrengthTable.h"

#include "platform/SqlDatabase.h"

#include <string>

#include <algorithm>
#include <cstdint>

namespace DrinkStrengthTable {

// Names the Settings flag DrinkStrengthsUpdate, the pending table and its key column; schema
// builds the drink triggers from this.
const KeptTable kept("DrinkStrengthsUpdate", "DrinkStrengthsPending", "DrinkID");

const char *schema()
{
    // Built once into a static string, so the returned pointer stays valid for the rest of the
    // program. The ingredient trigger fires only while the table is kept and the ABV or mark
    // really changed; IS NOT treats NULL to NULL as no change. It queues each drink using the
    // ingredient once, skipping drinks already pending.
    static const std::string text = std::string(R"sql(
CREATE TABLE IF NOT EXISTS DrinkStrengths (DrinkID INTEGER PRIMARY KEY, ABV REAL NOT NULL);
CREATE INDEX IF NOT EXISTS DrinkStrengthsABV ON DrinkStrengths (ABV);
CREATE TABLE IF NOT EXISTS DrinkStrengthsPending (DrinkID INTEGER PRIMARY KEY);
)sql") + kept.drinkTriggers("DrinkStrengths", "ID, Description")
        + R"sql(CREATE TRIGGER IF NOT EXISTS DrinkStrengthsAfterIngredient AFTER UPDATE OF ABV, NonAlcohol ON Ingredients
    WHEN (SELECT DrinkStrengthsUpdate FROM Settings) = 1
        AND (OLD.ABV IS NOT NEW.ABV OR OLD.NonAlcohol IS NOT NEW.NonAlcohol)
BEGIN
    INSERT INTO DrinkStrengthsPending (DrinkID) SELECT DISTINCT DrinkID FROM DrinkInfo
        WHERE IngID = NEW.ID AND DrinkID NOT IN (SELECT DrinkID FROM DrinkStrengthsPending);
END;
)sql";
    return text.c_str();
}

void write(SqlDatabase &db, qint32 drinkId, std::optional<double> abv)
{
    // With no strength the row goes, so drinksBetween never returns the drink.
    if (!abv) {
        db.execute("DELETE FROM DrinkStrengths WHERE DrinkID = ?", drinkId);
        return;
    }
    db.execute("INSERT OR REPLACE INTO DrinkStrengths (DrinkID, ABV) VALUES (?, ?)", drinkId, *abv);
}

// Must be paired with endFill. Between the two the ABV index does not exist, and drinksBetween
// reads the whole table.
void beginFill(SqlDatabase &db)
{
    // An index built once from sorted rows costs a fraction of one kept up through a million inserts.
    db.executeScript("DROP INDEX IF EXISTS DrinkStrengthsABV;\nDELETE FROM DrinkStrengths;");
}

void endFill(SqlDatabase &db)
{
    // Recreates the index beginFill dropped, with the same definition as in schema.
    db.executeScript("CREATE INDEX IF NOT EXISTS DrinkStrengthsABV ON DrinkStrengths (ABV);");
}

QList<qint32> drinksBetween(SqlDatabase &db, double least, std::optional<double> most)
{
    QList<qint32> ids;
    // Two cached statements, one per shape, since a missing upper end cannot be bound as a value.
    SqlQuery query = most ? db.cached("SELECT DrinkID FROM DrinkStrengths WHERE ABV >= ? AND ABV < ?")
                          : db.cached("SELECT DrinkID FROM DrinkStrengths WHERE ABV >= ?");
    query.bind(1, least);
    if (most)
        query.bind(2, *most);
    while (query.next())
        ids.append(qint32(query.int64(0)));
    // Resetting after the last row leaves the cached statement ready for the next call with no
    // read held open.
    query.reset();
    // Rows come in the engine's order (by strength when it uses the ABV index), so sorting here
    // gives the promised id order.
    std::sort(ids.begin(), ids.end());
    return ids;
}

std::optional<Inputs> inputsOf(SqlDatabase &db, qint32 drinkId)
{
    Inputs inputs;
    {
        // Scoped so this statement is finished before the lines are read. The LEFT JOIN keeps a
        // drink whose glass id matches no glass, and IFNULL turns the missing name into an empty
        // one.
        SqlQuery drink = db.prepare("SELECT d.Description, IFNULL(g.GlassType, '') FROM Drinks d "
                                    "LEFT JOIN GlassTypes g ON g.GlassID = d.GlassType WHERE d.ID = ?");
        drink.bindAll(drinkId);
        // A missing drink gives nullopt, so it is never confused with a drink that has no lines.
        if (!drink.next())
            return std::nullopt;
        inputs.directions = drink.text(0);
        inputs.glassName = drink.text(1);
    }
    SqlQuery rows = db.prepare(
        "SELECT DrinkInfo.Amount, Ingredients.Ingredient, Ingredients.ABV, Ingredients.NonAlcohol, DrinkInfo.Optional "
        "FROM DrinkInfo JOIN Ingredients ON Ingredients.ID = DrinkInfo.IngID WHERE DrinkInfo.DrinkID = ? "
        "ORDER BY DrinkInfo.rowid");
    rows.bindAll(drinkId);
    while (rows.next())
        inputs.lines.append({ rows.text(0), rows.text(1),
            rows.isNull(2) ? std::nullopt : std::optional<double>(rows.real(2)), rows.boolean(3), rows.boolean(4) });
    return inputs;
}

SqlQuery requiredLines(SqlDatabase &db, Pass pass)
{
    // The owed drinks drive the lookup (a cross join keeps them the outer loop), so the work follows their number.
    return db.prepare(pass == Pass::EveryDrink
            ? "SELECT DrinkID, IngID, Amount FROM DrinkInfo WHERE Optional = 0"
            : "SELECT i.DrinkID, i.IngID, i.Amount FROM DrinkStrengthsPending p CROSS JOIN DrinkInfo i "
              "ON i.DrinkID = p.DrinkID WHERE i.Optional = 0");
}

SqlQuery drinksWithGlass(SqlDatabase &db, Pass pass)
{
    // Here a missing glass comes back as NULL, unlike inputsOf, which gives an empty name.
    return db.prepare(pass == Pass::EveryDrink
            ? "SELECT d.ID, d.Description, g.GlassType FROM Drinks d LEFT JOIN GlassTypes g ON g.GlassID = d.GlassType "
              "ORDER BY d.ID"
            : "SELECT d.ID, d.Description, g.GlassType FROM DrinkStrengthsPending p CROSS JOIN Drinks d "
              "ON d.ID = p.DrinkID LEFT JOIN GlassTypes g ON g.GlassID = d.GlassType ORDER BY d.ID");
}

QHash<qint64, IngredientStrength> ingredientStrengths(SqlDatabase &db)
{
    QHash<qint64, IngredientStrength> strengths;
    SqlQuery query = db.prepare("SELECT ID, ABV, NonAlcohol FROM Ingredients");
    while (query.next())
        strengths.insert(query.int64(0),
            { query.isNull(1) ? std::nullopt : std::optional<double>(query.real(1)), query.boolean(2) });
    return strengths;
}

qint64 largestDrinkId(SqlDatabase &db)
{
    SqlQuery largest = db.cached("SELECT MAX(ID) FROM Drinks");
    // The 0 covers the case of the query giving no row.
    const qint64 id = largest.next() ? largest.int64(0) : 0;
    largest.reset();
    return id;
}

QHash<qint32, double> stored(SqlDatabase &db)
{
    QHash<qint32, double> strengths;
    SqlQuery query = db.prepare("SELECT DrinkID, ABV FROM DrinkStrengths");
    while (query.next())
        strengths.insert(qint32(query.int64(0)), query.real(1));
    return strengths;
}

} // namespace DrinkStrengthTable
