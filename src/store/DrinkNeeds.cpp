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

// Only drinks that lack at most this many things (substitutes counted) are kept: the questions asked of the table
// are about drinks one or two purchases away, and a stock change then rewrites the rows of those drinks alone
// instead of every drink that uses a busy ingredient.
constexpr std::int64_t kMostNeedsKept = 2;

// Each recipe line of the drinks that `where` chooses (on line i), with what it lacks: the ingredient when it is
// required and not in stock, and the need with substitutes counted. A line whose ingredient row is gone lacks it
// either way. The group's stand-ins are looked up only for lines not in stock, through the Substitute index.
std::string needsOfDrinks(const char *where)
{
    // Appended piece by piece: GCC 12 warns wrongly (-Warray-bounds) on a chain of + over temporary strings.
    std::string sql(R"sql(
INSERT OR REPLACE INTO DrinkNeeds (DrinkID, Missing, FirstMissing, LastMissing, Needs, FirstNeed, LastNeed)
SELECT DrinkID, COUNT(DISTINCT Missing), MIN(Missing), MAX(Missing), COUNT(DISTINCT Need), MIN(Need), MAX(Need)
FROM (
    SELECT i.DrinkID AS DrinkID,
        CASE WHEN i.Optional = 0 AND g.OnHand IS NOT 1 THEN i.IngID END AS Missing,
        CASE WHEN i.Optional <> 0 OR g.OnHand IS 1 THEN NULL
             WHEN trim(g.Substitute) = '' OR g.Substitute IS NULL THEN i.IngID
             WHEN EXISTS (SELECT 1 FROM Ingredients s WHERE s.Substitute = g.Substitute AND s.OnHand = 1)
                 THEN NULL
             ELSE (SELECT MIN(s.ID) FROM Ingredients s WHERE s.Substitute = g.Substitute) END AS Need
    FROM DrinkInfo i LEFT JOIN Ingredients g ON g.ID = i.IngID
    WHERE )sql");
    sql.append(where);
    sql.append(R"sql(
)
GROUP BY DrinkID
HAVING COUNT(DISTINCT Need) <= )sql");
    sql.append(std::to_string(kMostNeedsKept));
    sql.append("\n");
    return sql;
}

// The drinks that use an ingredient whose stock mark changed since the table was last brought up to date, or
// another ingredient of its substitute group (whose stand-in it may be).
constexpr const char *kUsersOfPending = R"sql(
INSERT OR IGNORE INTO temp.NeedsAffected (ID)
SELECT DrinkID FROM DrinkInfo WHERE IngID IN (
    SELECT IngID FROM DrinkNeedsPending
    UNION
    SELECT member.ID FROM DrinkNeedsPending p JOIN Ingredients changed ON changed.ID = p.IngID
        JOIN Ingredients member ON member.Substitute = changed.Substitute
    WHERE trim(changed.Substitute) <> '')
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
    SqlQuery query = db.prepare("SELECT ID, OnHand IS 1, "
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

// A drink's row of the table: what it lacks, as counts and the smallest and largest ids.
struct NeedsRow {
    std::int64_t drinkId = 0;
    std::int64_t missing = 0;
    std::optional<std::int64_t> firstMissing;
    std::optional<std::int64_t> lastMissing;
    std::int64_t needs = 0;
    std::optional<std::int64_t> firstNeed;
    std::optional<std::int64_t> lastNeed;

    bool operator==(const NeedsRow &) const = default;
};

// Adds up one drink's recipe lines, read one by one, into its row.
class DrinkTally
{
public:
    explicit DrinkTally(const QHash<std::int64_t, LineLacks> &lacks)
        : m_lacks(lacks)
    { }

    void start(std::int64_t drinkId)
    {
        m_drinkId = drinkId;
        m_missing.clear();
        m_needs.clear();
    }

    void addLine(std::int64_t ingredientId, bool required)
    {
        if (!required)
            return; // optional: never lacking
        const auto found = m_lacks.constFind(ingredientId);
        // A line whose ingredient row is gone lacks it either way.
        if (found == m_lacks.constEnd()) {
            m_missing.push_back(ingredientId);
            m_needs.push_back(ingredientId);
            return;
        }
        if (!found->inStock)
            m_missing.push_back(ingredientId);
        if (found->need)
            m_needs.push_back(*found->need);
    }

    NeedsRow row()
    {
        NeedsRow row;
        row.drinkId = m_drinkId;
        count(m_missing, row.missing, row.firstMissing, row.lastMissing);
        count(m_needs, row.needs, row.firstNeed, row.lastNeed);
        return row;
    }

private:
    static void count(std::vector<std::int64_t> &values, std::int64_t &total, std::optional<std::int64_t> &first,
        std::optional<std::int64_t> &last)
    {
        std::sort(values.begin(), values.end());
        values.erase(std::unique(values.begin(), values.end()), values.end());
        total = std::int64_t(values.size());
        if (!values.empty()) {
            first = values.front();
            last = values.back();
        }
    }

    const QHash<std::int64_t, LineLacks> &m_lacks;
    std::int64_t m_drinkId = 0;
    std::vector<std::int64_t> m_missing;
    std::vector<std::int64_t> m_needs;
};

// Reads recipe lines (drink id, ingredient id, whether required) in drink order into the tally, and calls `finish`
// after each drink's last line.
template <typename Finish> void tallyByDrink(SqlQuery &lines, DrinkTally &tally, const Finish &finish)
{
    std::optional<std::int64_t> drink;
    while (lines.next()) {
        const std::int64_t drinkId = lines.int64(0);
        if (drink != drinkId) {
            if (drink)
                finish();
            tally.start(drinkId);
            drink = drinkId;
        }
        tally.addLine(lines.int64(1), lines.boolean(2));
    }
    if (drink)
        finish();
}

void bindOptional(SqlQuery &query, int column, const std::optional<std::int64_t> &value)
{
    if (value)
        query.bind(column, *value);
    else
        query.bind(column, nullptr);
}

std::optional<std::int64_t> optionalInt(const SqlQuery &query, int column)
{
    return query.isNull(column) ? std::nullopt : std::optional<std::int64_t>(query.int64(column));
}

// Writes new rows into a table of DrinkNeeds' shape.
class RowWriter
{
public:
    RowWriter(SqlDatabase &db, const char *table)
        : m_insert(db.prepare((std::string("INSERT INTO ") + table
            + " (DrinkID, Missing, FirstMissing, LastMissing, Needs, FirstNeed, LastNeed) VALUES (?, ?, ?, ?, ?, ?, ?)")
                                  .c_str()))
    { }

    void write(const NeedsRow &row)
    {
        m_insert.bind(1, row.drinkId);
        m_insert.bind(2, row.missing);
        bindOptional(m_insert, 3, row.firstMissing);
        bindOptional(m_insert, 4, row.lastMissing);
        m_insert.bind(5, row.needs);
        bindOptional(m_insert, 6, row.firstNeed);
        bindOptional(m_insert, 7, row.lastNeed);
        m_insert.run();
        m_insert.reset();
    }

private:
    SqlQuery m_insert;
};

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
    RowWriter writer(db, table);
    DrinkTally tally(lacks);
    const auto finish = [&] {
        if (const NeedsRow row = tally.row(); row.needs <= kMostNeedsKept)
            writer.write(row);
    };
    SqlQuery lines = db.prepare(
        "SELECT DrinkID, IngID, Optional = 0 FROM DrinkInfo WHERE DrinkID BETWEEN ? AND ? ORDER BY DrinkID");
    lines.bindAll(range.first, range.last);
    tallyByDrink(lines, tally, finish);
}

// The kept rows of the drinks in temp.NeedsAffected, by drink id.
std::vector<NeedsRow> keptRowsOfAffected(SqlDatabase &db)
{
    std::vector<NeedsRow> rows;
    SqlQuery query = db.prepare("SELECT n.DrinkID, n.Missing, n.FirstMissing, n.LastMissing, n.Needs, n.FirstNeed, "
                                "n.LastNeed FROM temp.NeedsAffected a JOIN DrinkNeeds n ON n.DrinkID = a.ID "
                                "ORDER BY a.ID");
    while (query.next()) {
        rows.push_back({ query.int64(0), query.int64(1), optionalInt(query, 2), optionalInt(query, 3), query.int64(4),
            optionalInt(query, 5), optionalInt(query, 6) });
    }
    return rows;
}

// Works out again the drinks that use an ingredient in DrinkNeedsPending (or one of its substitute group), and
// rewrites only the rows that changed.
void catchUp(SqlDatabase &db)
{
    db.execute("CREATE TEMP TABLE IF NOT EXISTS NeedsAffected (ID INTEGER PRIMARY KEY)");
    db.execute("DELETE FROM temp.NeedsAffected");
    db.execute(kUsersOfPending);
    // The rows before, read whole first: the table is written below.
    const std::vector<NeedsRow> before = keptRowsOfAffected(db);
    const QHash<std::int64_t, LineLacks> lacks = lacksByIngredient(db);
    DrinkTally tally(lacks);
    std::vector<std::int64_t> removed; // rows that change or go
    std::vector<NeedsRow> written; // rows that change or come
    auto old = before.cbegin();
    const auto finish = [&] {
        const NeedsRow row = tally.row();
        while (old != before.cend() && old->drinkId < row.drinkId)
            ++old;
        const bool kept = old != before.cend() && old->drinkId == row.drinkId;
        if (kept && *old == row)
            return;
        if (kept)
            removed.push_back(row.drinkId);
        if (row.needs <= kMostNeedsKept)
            written.push_back(row);
    };
    {
        SqlQuery lines = db.prepare("SELECT a.ID, i.IngID, i.Optional = 0 FROM temp.NeedsAffected a "
                                    "JOIN DrinkInfo i ON i.DrinkID = a.ID ORDER BY a.ID");
        tallyByDrink(lines, tally, finish);
    }
    // A changed row is deleted and inserted again, in drink order, rather than updated in place: measured at a
    // million drinks, updating tens of thousands of scattered rows took three times as long.
    SqlQuery drop = db.prepare("DELETE FROM DrinkNeeds WHERE DrinkID = ?");
    for (const std::int64_t drinkId : removed) {
        drop.bind(1, drinkId);
        drop.run();
        drop.reset();
    }
    RowWriter writer(db, "DrinkNeeds");
    for (const NeedsRow &row : written)
        writer.write(row);
    db.execute("DELETE FROM temp.NeedsAffected");
}

} // namespace

namespace DrinkNeeds {

const char *const kNeedsIndexes
    = "CREATE INDEX IF NOT EXISTS DrinkNeedsOneMissing ON DrinkNeeds (FirstMissing, Missing) WHERE Missing = 1;\n"
      "CREATE INDEX IF NOT EXISTS DrinkNeedsOneNeed ON DrinkNeeds (FirstNeed, Needs) WHERE Needs = 1;\n";

const KeptTable kept("DrinkNeedsUpdate", "DrinkNeedsPending", "IngID");

bool isCurrent(SqlDatabase &db)
{
    return kept.isKept(db) && !kept.anyPending(db);
}

bool isKept(SqlDatabase &db)
{
    return kept.isKept(db);
}

void markStale(SqlDatabase &db)
{
    kept.markStale(db);
}

void makeCurrent(SqlDatabase &db)
{
    if (isCurrent(db))
        return;
    SqlTransaction transaction(db);
    if (isKept(db)) {
        catchUp(db);
    } else {
        // The indexes are built again once the rows are in: sorting them once costs less than inserting into them
        // at scattered places.
        db.executeScript("DROP INDEX IF EXISTS DrinkNeedsOneMissing; DROP INDEX IF EXISTS DrinkNeedsOneNeed;");
        fillFresh(db, "DrinkNeeds");
        db.executeScript(kNeedsIndexes);
        kept.markKept(db);
    }
    kept.clearPending(db);
    transaction.commit();
}

void drinksChanged(SqlDatabase &db, qint32 firstId, qint32 lastId)
{
    if (!isKept(db))
        return;
    SqlTransaction transaction(db);
    // A few drinks (a saved recipe) cost the engine less than reading every ingredient's standing; many (an
    // import) cost it more, line by line, than one pass that knows them. Either is worked out from the stock as it
    // is now, which is what catching up would give them.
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
    if (!isKept(db))
        return;
    db.execute("INSERT OR IGNORE INTO DrinkNeedsPending (IngID) SELECT ID FROM temp.ChangedIngredients");
}

QList<qint32> mismatches(SqlDatabase &db)
{
    QList<qint32> found;
    if (!isKept(db))
        return found;
    // Stock changes not yet followed are followed first: the check is of what the table says once up to date.
    makeCurrent(db);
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
