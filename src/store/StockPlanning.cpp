// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/StockPlanning.h"

#include "store/AvailabilityIndex.h"
#include "store/DBLib.h"
#include "store/DrinkNeeds.h"
#include "store/TextEncoding.h"
#include "store/TextNormalization.h"

#include <QHash>

#include <algorithm>
#include <cstdint>
#include <string>

namespace StockPlanning {

namespace {

// The columns of DrinkNeeds that a question reads, and how an ingredient names what buying it supplies: itself, or
// (substitutes counted) its whole substitute group, named by the group's smallest ingredient id.
struct NeedColumns {
    const char *count;
    const char *first;
    const char *last;
    const char *supplies; // on Ingredients g
};

const NeedColumns &columns(bool countSubstitutes)
{
    static const NeedColumns plain { "Missing", "FirstMissing", "LastMissing", "g.ID" };
    static const NeedColumns substitutes { "Needs", "FirstNeed", "LastNeed",
        "CASE WHEN coalesce(trim(g.Substitute), '') <> '' "
        "THEN (SELECT MIN(s.ID) FROM Ingredients s WHERE s.Substitute = g.Substitute) ELSE g.ID END" };
    return countSubstitutes ? substitutes : plain;
}

// The ingredients that supply each need counted by `needCounts` (rows of Need, Drinks), with that count: the
// ingredient itself, or (substitutes counted) every ingredient of the group that some recipe uses. A need whose
// ingredient row is gone has no supplier.
std::string suppliersSql(bool countSubstitutes, const std::string &needCounts)
{
    const std::string counted = "WITH c(Need, Drinks) AS (" + needCounts + ") ";
    if (!countSubstitutes)
        return counted + "SELECT g.ID, g.Ingredient, c.Drinks FROM c JOIN Ingredients g ON g.ID = c.Need";
    return counted
        + "SELECT g.ID, g.Ingredient, c.Drinks FROM c JOIN Ingredients k ON k.ID = c.Need "
          "JOIN Ingredients g ON g.Substitute = k.Substitute WHERE coalesce(trim(k.Substitute), '') <> '' "
          "AND EXISTS (SELECT 1 FROM DrinkInfo WHERE DrinkInfo.IngID = g.ID) "
          "UNION ALL SELECT k.ID, k.Ingredient, c.Drinks FROM c JOIN Ingredients k ON k.ID = c.Need "
          "WHERE coalesce(trim(k.Substitute), '') = ''";
}

// Each ingredient that would complete drinks, with how many: the drinks that lack one thing, by that thing.
std::string rankingSql(bool countSubstitutes)
{
    const NeedColumns &c = columns(countSubstitutes);
    return suppliersSql(countSubstitutes,
        std::string("SELECT ") + c.first + ", COUNT(*) FROM DrinkNeeds WHERE " + c.count + " = 1 GROUP BY " + c.first);
}

// The two things each drink two purchases away lacks.
std::string twoAwaySql(bool countSubstitutes)
{
    const NeedColumns &c = columns(countSubstitutes);
    return std::string("SELECT ") + c.first + ", " + c.last + " FROM DrinkNeeds WHERE " + c.count + " = 2";
}

// Each ingredient that supplies one of the two things a drink lacks, with how many such drinks (counted into
// temp.StepCounts).
std::string stepCloserSql(bool countSubstitutes)
{
    return suppliersSql(countSubstitutes, "SELECT Need, Drinks FROM temp.StepCounts");
}

// How many drinks two purchases away lack each thing. Counted here: the engine's GROUP BY would sort both things of
// every such drink first, a third of a second at a million drinks, where the counts are a few hundred.
void countStepsCloser(SqlDatabase &db, bool countSubstitutes)
{
    static const std::string plain = twoAwaySql(false);
    static const std::string substitutes = twoAwaySql(true);
    QHash<std::int64_t, std::int64_t> counts;
    {
        SqlQuery twoAway = db.cached(countSubstitutes ? substitutes.c_str() : plain.c_str());
        while (twoAway.next()) {
            ++counts[twoAway.int64(0)];
            ++counts[twoAway.int64(1)];
        }
    }
    db.execute("CREATE TEMP TABLE IF NOT EXISTS StepCounts (Need INTEGER PRIMARY KEY, Drinks INTEGER NOT NULL)");
    db.execute("DELETE FROM temp.StepCounts");
    SqlQuery insert = db.cached("INSERT INTO temp.StepCounts (Need, Drinks) VALUES (?, ?)");
    for (auto count = counts.cbegin(); count != counts.cend(); ++count) {
        insert.bindAll(count.key(), count.value());
        insert.run();
        insert.reset();
    }
}

// The drinks that lack only what the ingredient `?` supplies.
std::string completedSql(const NeedColumns &c)
{
    return "SELECT d.ID, d.Name FROM DrinkNeeds n JOIN Drinks d ON d.ID = n.DrinkID WHERE n." + std::string(c.count)
        + " = 1 AND n." + c.first + " = (SELECT " + c.supplies + " FROM Ingredients g WHERE g.ID = ?)";
}

// Most drinks first, equal counts alphabetical.
template <typename Entry, typename Count> void rank(QList<Entry> &entries, Count count)
{
    sortByName(entries, [](const Entry &entry) { return entry.ingredient; });
    std::stable_sort(
        entries.begin(), entries.end(), [&count](const Entry &a, const Entry &b) { return count(a) > count(b); });
}

} // namespace

QList<BuyNextEntry> buyNext(DBLib &db, bool countSubstitutes)
{
    // From the stock alone, the index knows: a drink that lacks one ingredient holds that ingredient's id.
    if (const AvailabilityIndex *index = db.availabilityIndex(); index && !countSubstitutes) {
        const QHash<qint32, int> completes = index->drinksCompletedByEach();
        const QHash<qint32, QString> &names = index->ingredientNames();
        QList<BuyNextEntry> entries;
        for (auto each = completes.cbegin(); each != completes.cend(); ++each) {
            // An ingredient whose row is gone cannot be bought.
            if (const auto name = names.constFind(each.key()); name != names.cend())
                entries.append({ each.key(), name->trimmed(), each.value() });
        }
        // Most drinks first, equal counts alphabetical: the index keeps the names' order.
        std::sort(entries.begin(), entries.end(), [index](const BuyNextEntry &a, const BuyNextEntry &b) {
            return a.completes != b.completes
                ? a.completes > b.completes
                : index->ingredientNameRank(a.ingredientId) < index->ingredientNameRank(b.ingredientId);
        });
        return entries;
    }
    DrinkNeeds::makeCurrent(db.database());
    static const std::string plain = rankingSql(false);
    static const std::string substitutes = rankingSql(true);
    QList<BuyNextEntry> entries;
    SqlQuery query = db.database().cached(countSubstitutes ? substitutes.c_str() : plain.c_str());
    while (query.next())
        entries.append({ query.int32(0), query.text(1).trimmed(), query.int32(2) });
    rank(entries, [](const BuyNextEntry &entry) { return entry.completes; });
    return entries;
}

QList<UnlockedDrink> drinksCompletedBy(DBLib &db, qint32 ingredientId, bool countSubstitutes)
{
    if (const AvailabilityIndex *index = db.availabilityIndex(); index && !countSubstitutes) {
        const CompactDrinkList completed = db.readDrinksWithIds(index->drinksCompletedBy(ingredientId));
        QList<UnlockedDrink> drinks;
        for (qsizetype row = 0; row < completed.size(); ++row)
            drinks.append({ completed.idAt(row), completed.nameAt(row) });
        sortByName(drinks, [](const UnlockedDrink &drink) { return drink.name; });
        return drinks;
    }
    DrinkNeeds::makeCurrent(db.database());
    static const std::string plain = completedSql(columns(false));
    static const std::string substitutes = completedSql(columns(true));
    QList<UnlockedDrink> drinks;
    SqlQuery query = db.database().cached(countSubstitutes ? substitutes.c_str() : plain.c_str());
    query.bindAll(ingredientId);
    while (query.next())
        drinks.append({ query.int32(0), DecodeText(query.text(1)) });
    sortByName(drinks, [](const UnlockedDrink &drink) { return drink.name; });
    return drinks;
}

QList<StepCloserEntry> stepCloser(DBLib &db, bool countSubstitutes)
{
    DrinkNeeds::makeCurrent(db.database());
    countStepsCloser(db.database(), countSubstitutes);
    static const std::string plain = stepCloserSql(false);
    static const std::string substitutes = stepCloserSql(true);
    QList<StepCloserEntry> entries;
    SqlQuery query = db.database().cached(countSubstitutes ? substitutes.c_str() : plain.c_str());
    while (query.next())
        entries.append({ query.int32(0), query.text(1).trimmed(), query.int32(2) });
    rank(entries, [](const StepCloserEntry &entry) { return entry.drinks; });
    return entries;
}

CompactDrinkList makeableWithSubstitutes(DBLib &db, bool nonAlcoholicOnly)
{
    // Kept, what drinks lack answers at once, after following the stock changes noted since (only the drinks that
    // use their bottles). When it is stale, working the one view out from the recipes costs less than working out
    // what every drink lacks; buy-next does that.
    const bool needsKept = DrinkNeeds::isKept(db.database());
    if (needsKept)
        DrinkNeeds::makeCurrent(db.database());
    SqlQuery query = db.database().cached(needsKept ? R"sql(
SELECT d.ID, d.Name FROM DrinkNeeds n JOIN Drinks d ON d.ID = n.DrinkID
WHERE n.Needs = 0
  AND (? = 0 OR NOT EXISTS (SELECT 1 FROM DrinkInfo i LEFT JOIN Ingredients g ON g.ID = i.IngID
                            WHERE i.DrinkID = d.ID AND g.NonAlcohol IS NOT 1))
ORDER BY d.Name
)sql"
                                                    : R"sql(
WITH groupsInStock(Substitute) AS (
    SELECT DISTINCT Substitute FROM Ingredients WHERE OnHand <> 0 AND trim(Substitute) <> ''),
available(ID) AS (
    SELECT ID FROM Ingredients
    WHERE (OnHand <> 0 OR Substitute IN (SELECT Substitute FROM groupsInStock)) AND (?1 = 0 OR NonAlcohol <> 0))
SELECT Drinks.ID, Drinks.Name FROM Drinks
WHERE EXISTS (SELECT 1 FROM DrinkInfo WHERE DrinkInfo.DrinkID = Drinks.ID)
  AND NOT EXISTS (SELECT 1 FROM DrinkInfo WHERE DrinkInfo.DrinkID = Drinks.ID AND DrinkInfo.Optional = 0
                  AND DrinkInfo.IngID NOT IN (SELECT ID FROM available))
  AND (?1 = 0 OR NOT EXISTS (SELECT 1 FROM DrinkInfo LEFT JOIN Ingredients g ON g.ID = DrinkInfo.IngID
                             WHERE DrinkInfo.DrinkID = Drinks.ID AND g.NonAlcohol IS NOT 1))
ORDER BY Drinks.Name
)sql");
    query.bindAll(nonAlcoholicOnly);
    CompactDrinkList drinks;
    while (query.next())
        drinks.appendStored(query.int32(0), query.utf8(1));
    // Read in stored order, which is the list's order when the names are plain.
    drinks.setInListOrder(drinks.namesArePlain());
    return drinks;
}

QList<PlanningLine> planningLines(DBLib &db, qint32 drinkId)
{
    QList<PlanningLine> lines;
    SqlQuery query = db.OpenReadRecordset(
        "SELECT Ingredients.ID, Ingredients.Ingredient, DrinkInfo.Amount, Ingredients.NonAlcohol, "
        "Ingredients.OnHand, DrinkInfo.Optional FROM DrinkInfo INNER JOIN Ingredients ON DrinkInfo.IngID = "
        "Ingredients.ID "
        "WHERE DrinkInfo.DrinkID = ? ORDER BY DrinkInfo.rowid",
        drinkId);
    while (query.next()) {
        lines.append({ query.int32(0), query.text(1).trimmed(), DecodeText(query.text(2)), query.boolean(3),
            query.boolean(4), query.boolean(5) });
    }
    return lines;
}

QString substituteInStock(DBLib &db, qint32 ingredientId)
{
    SqlQuery query
        = db.OpenReadRecordset("SELECT Other.Ingredient FROM Ingredients AS Wanted JOIN Ingredients AS Other "
                               "ON Other.Substitute = Wanted.Substitute AND Other.ID <> Wanted.ID "
                               "WHERE Wanted.ID = ? AND trim(Wanted.Substitute) <> '' AND Other.OnHand <> 0",
            ingredientId);
    QStringList names;
    while (query.next())
        names.append(query.text(0).trimmed());
    std::sort(names.begin(), names.end(), nameLessThan);
    return names.value(0);
}

} // namespace StockPlanning
