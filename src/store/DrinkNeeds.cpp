// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/DrinkNeeds.h"

#include "platform/SqlDatabase.h"
#include "platform/SqlTransaction.h"

#include <QHash>
#include <QList>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

// Each recipe line of the drinks that `where` chooses (on line i), with what it lacks: the ingredient when it is
// required and not in stock, and the need with substitutes counted. A line whose ingredient row is gone lacks it
// either way. The group's stand-ins are looked up only for lines not in stock, through the Substitute index.
std::string needsOfDrinks(const char *where)
{
    return std::string(R"sql(
INSERT OR REPLACE INTO DrinkNeeds (DrinkID, Missing, FirstMissing, LastMissing, Needs, FirstNeed, LastNeed)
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
    WHERE )sql")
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

// Up to this many drinks are worked out by the engine statement by statement; more, in one pass (fillFresh).
constexpr std::int64_t kFewDrinks = 50;

// What a recipe line of an ingredient lacks: the ingredient when it is not in stock, and the need with substitutes
// counted (none when it or an ingredient of its group is in stock).
struct LineLacks {
    bool inStock = false;
    std::optional<std::int64_t> need;
};

// The same rule as needsOfDrinks, for every ingredient at once: the engine would work each group out again for
// every line.
QHash<std::int64_t, LineLacks> lacksByIngredient(SqlDatabase &db)
{
    struct Group {
        std::int64_t firstId = 0;
        bool inStock = false;
    };
    struct Ingredient {
        std::int64_t id;
        bool inStock;
        QString group; // empty when it has none
    };
    QList<Ingredient> ingredients;
    QHash<QString, Group> groups;
    SqlQuery query = db.prepare("SELECT ID, CurrentStock IS 1, "
                                "CASE WHEN coalesce(trim(Substitute), '') <> '' THEN Substitute END FROM Ingredients");
    while (query.next()) {
        const Ingredient ingredient { query.int64(0), query.boolean(1), query.text(2) };
        if (!ingredient.group.isEmpty()) {
            auto found = groups.find(ingredient.group);
            if (found == groups.end())
                found = groups.insert(ingredient.group, { ingredient.id, false });
            found->firstId = std::min(found->firstId, ingredient.id);
            found->inStock = found->inStock || ingredient.inStock;
        }
        ingredients.append(ingredient);
    }
    QHash<std::int64_t, LineLacks> lacks;
    lacks.reserve(ingredients.size());
    for (const Ingredient &ingredient : std::as_const(ingredients)) {
        LineLacks &line = lacks[ingredient.id];
        line.inStock = ingredient.inStock;
        if (ingredient.inStock)
            continue;
        if (ingredient.group.isEmpty())
            line.need = ingredient.id;
        else if (const Group &group = groups[ingredient.group]; !group.inStock)
            line.need = group.firstId;
    }
    return lacks;
}

// The drinks of an id range, and every drink when no range is given.
struct DrinkRange {
    std::int64_t first = std::numeric_limits<std::int64_t>::min();
    std::int64_t last = std::numeric_limits<std::int64_t>::max();
};

// Works the drinks of a range out afresh into `table`: the recipe lines read once in drink order, each drink's row
// written when its last line has been read.
void fillFresh(SqlDatabase &db, const char *table, DrinkRange range = {})
{
    db.execute(
        (std::string("DELETE FROM ") + table + " WHERE DrinkID BETWEEN ? AND ?").c_str(), range.first, range.last);
    const QHash<std::int64_t, LineLacks> lacks = lacksByIngredient(db);
    SqlQuery insert = db.prepare((std::string("INSERT INTO ") + table
        + " (DrinkID, Missing, FirstMissing, LastMissing, Needs, FirstNeed, LastNeed) VALUES (?, ?, ?, ?, ?, ?, ?)")
                                     .c_str());
    std::vector<std::int64_t> missing;
    std::vector<std::int64_t> needs;
    const auto bindCount = [&insert](int column, std::vector<std::int64_t> &values) {
        std::sort(values.begin(), values.end());
        values.erase(std::unique(values.begin(), values.end()), values.end());
        insert.bind(column, std::int64_t(values.size()));
        if (values.empty()) {
            insert.bind(column + 1, nullptr);
            insert.bind(column + 2, nullptr);
        } else {
            insert.bind(column + 1, values.front());
            insert.bind(column + 2, values.back());
        }
    };
    const auto write = [&](std::int64_t drinkId) {
        insert.bind(1, drinkId);
        bindCount(2, missing);
        bindCount(5, needs);
        insert.run();
        insert.reset();
        missing.clear();
        needs.clear();
    };
    SqlQuery lines = db.prepare(
        "SELECT DrinkID, IngID, Optional = 0 FROM DrinkInfo WHERE DrinkID BETWEEN ? AND ? ORDER BY DrinkID");
    lines.bindAll(range.first, range.last);
    std::optional<std::int64_t> drink;
    while (lines.next()) {
        const std::int64_t drinkId = lines.int64(0);
        if (drink && *drink != drinkId)
            write(*drink);
        drink = drinkId;
        if (!lines.boolean(2))
            continue; // optional: never lacking
        const std::int64_t ingredientId = lines.int64(1);
        const auto found = lacks.constFind(ingredientId);
        // A line whose ingredient row is gone lacks it either way.
        if (found == lacks.constEnd()) {
            missing.push_back(ingredientId);
            needs.push_back(ingredientId);
            continue;
        }
        if (!found->inStock)
            missing.push_back(ingredientId);
        if (found->need)
            needs.push_back(*found->need);
    }
    if (drink)
        write(*drink);
}

} // namespace

namespace DrinkNeeds {

const char *const kNeedsIndexes
    = "CREATE INDEX IF NOT EXISTS DrinkNeedsMissing ON DrinkNeeds (Missing, FirstMissing, LastMissing);\n"
      "CREATE INDEX IF NOT EXISTS DrinkNeedsNeeds ON DrinkNeeds (Needs, FirstNeed, LastNeed);\n";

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
    // The indexes are built again once the rows are in: sorting them once costs far less than a million inserts
    // at scattered places.
    db.executeScript("DROP INDEX IF EXISTS DrinkNeedsMissing; DROP INDEX IF EXISTS DrinkNeedsNeeds;");
    fillFresh(db, "DrinkNeeds");
    db.executeScript(kNeedsIndexes);
    db.execute("UPDATE Settings SET DrinkNeedsUpdate = 1");
    transaction.commit();
}

void drinksChanged(SqlDatabase &db, qint32 firstId, qint32 lastId)
{
    if (!isCurrent(db))
        return;
    SqlTransaction transaction(db);
    // A few drinks (a saved recipe) cost the engine less than reading every ingredient's standing; many (an
    // import) cost it more, line by line, than one pass that knows them.
    if (std::int64_t(lastId) - firstId < kFewDrinks) {
        static const std::string sql = needsOfDrinks("i.DrinkID BETWEEN ?1 AND ?2");
        db.execute("DELETE FROM DrinkNeeds WHERE DrinkID BETWEEN ? AND ?", firstId, lastId);
        db.execute(sql.c_str(), firstId, lastId);
    } else {
        fillFresh(db, "DrinkNeeds", { firstId, lastId });
    }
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
