// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/StockPlanning.h"

#include "store/DBLib.h"
#include "store/DrinkNeeds.h"
#include "store/TextEncoding.h"
#include "store/TextNormalization.h"

#include <algorithm>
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
    const char *unavailable; // on Ingredients g
};

const NeedColumns &columns(bool countSubstitutes)
{
    static const NeedColumns plain { "Missing", "FirstMissing", "LastMissing", "g.ID", "g.CurrentStock IS NOT 1" };
    static const NeedColumns substitutes { "Needs", "FirstNeed", "LastNeed",
        "CASE WHEN coalesce(trim(g.Substitute), '') <> '' "
        "THEN (SELECT MIN(s.ID) FROM Ingredients s WHERE s.Substitute = g.Substitute) ELSE g.ID END",
        "g.CurrentStock IS NOT 1 AND NOT (coalesce(trim(g.Substitute), '') <> '' AND EXISTS "
        "(SELECT 1 FROM Ingredients s WHERE s.Substitute = g.Substitute AND s.CurrentStock = 1))" };
    return countSubstitutes ? substitutes : plain;
}

// Every ingredient that is not available and that some recipe uses, with what buying it supplies.
std::string buyableSql(const NeedColumns &c)
{
    return std::string("SELECT g.ID AS ID, g.Ingredient AS Name, ") + c.supplies + " AS Supplies FROM Ingredients g "
        + "WHERE " + c.unavailable + " AND EXISTS (SELECT 1 FROM DrinkInfo WHERE DrinkInfo.IngID = g.ID)";
}

// Each buyable ingredient with the number of drinks that lack only what it supplies.
std::string rankingSql(const NeedColumns &c)
{
    return "SELECT b.ID, b.Name, (SELECT COUNT(*) FROM DrinkNeeds n WHERE n." + std::string(c.count) + " = 1 AND n."
        + c.first + " = b.Supplies) FROM (" + buyableSql(c) + ") b";
}

// Each buyable ingredient that supplies one of the two things a drink lacks, with how many such drinks.
std::string stepCloserSql(const NeedColumns &c)
{
    const std::string twoAway = std::string(" FROM DrinkNeeds WHERE ") + c.count + " = 2";
    return "WITH closer(Need, Drinks) AS (SELECT Need, COUNT(*) FROM (SELECT " + std::string(c.first) + " AS Need"
        + twoAway + " UNION ALL SELECT " + c.last + twoAway + ") GROUP BY Need) "
        + "SELECT b.ID, b.Name, closer.Drinks FROM (" + buyableSql(c) + ") b JOIN closer ON closer.Need = b.Supplies";
}

// The drinks that lack only what the ingredient `?` supplies.
std::string completedSql(const NeedColumns &c)
{
    return "SELECT d.ID, d.Name FROM DrinkNeeds n JOIN Drinks d ON d.ID = n.DrinkID WHERE n." + std::string(c.count)
        + " = 1 AND n." + c.first + " = (SELECT " + c.supplies + " FROM Ingredients g WHERE g.ID = ?)";
}

bool byCountThenName(int countA, const QString &nameA, int countB, const QString &nameB)
{
    if (countA != countB)
        return countA > countB;
    return nameLessThan(nameA, nameB);
}

} // namespace

QList<BuyNextEntry> buyNext(DBLib &db, bool countSubstitutes)
{
    DrinkNeeds::makeCurrent(db.database());
    static const std::string plain = rankingSql(columns(false));
    static const std::string substitutes = rankingSql(columns(true));
    QList<BuyNextEntry> entries;
    SqlQuery query = db.database().cached(countSubstitutes ? substitutes.c_str() : plain.c_str());
    while (query.next())
        entries.append({ query.int32(0), query.text(1).trimmed(), query.int32(2) });
    std::sort(entries.begin(), entries.end(), [](const BuyNextEntry &a, const BuyNextEntry &b) {
        return byCountThenName(a.completes, a.ingredient, b.completes, b.ingredient);
    });
    return entries;
}

QList<UnlockedDrink> drinksCompletedBy(DBLib &db, qint32 ingredientId, bool countSubstitutes)
{
    DrinkNeeds::makeCurrent(db.database());
    static const std::string plain = completedSql(columns(false));
    static const std::string substitutes = completedSql(columns(true));
    QList<UnlockedDrink> drinks;
    SqlQuery query = db.database().cached(countSubstitutes ? substitutes.c_str() : plain.c_str());
    query.bindAll(ingredientId);
    while (query.next())
        drinks.append({ query.int32(0), DecodeText(query.text(1)) });
    std::sort(drinks.begin(), drinks.end(),
        [](const UnlockedDrink &a, const UnlockedDrink &b) { return nameLessThan(a.name, b.name); });
    return drinks;
}

QList<StepCloserEntry> stepCloser(DBLib &db, bool countSubstitutes)
{
    DrinkNeeds::makeCurrent(db.database());
    static const std::string plain = stepCloserSql(columns(false));
    static const std::string substitutes = stepCloserSql(columns(true));
    QList<StepCloserEntry> entries;
    SqlQuery query = db.database().cached(countSubstitutes ? substitutes.c_str() : plain.c_str());
    while (query.next())
        entries.append({ query.int32(0), query.text(1).trimmed(), query.int32(2) });
    std::sort(entries.begin(), entries.end(), [](const StepCloserEntry &a, const StepCloserEntry &b) {
        return byCountThenName(a.drinks, a.ingredient, b.drinks, b.ingredient);
    });
    return entries;
}

CompactDrinkList makeableWithSubstitutes(DBLib &db, bool nonAlcoholicOnly)
{
    DrinkNeeds::makeCurrent(db.database());
    SqlQuery query = db.database().cached(R"sql(
SELECT d.ID, d.Name FROM DrinkNeeds n JOIN Drinks d ON d.ID = n.DrinkID
WHERE n.Needs = 0
  AND (? = 0 OR NOT EXISTS (SELECT 1 FROM DrinkInfo i LEFT JOIN Ingredients g ON g.ID = i.IngID
                            WHERE i.DrinkID = d.ID AND i.Optional = 0 AND g.NonAlcohol IS NOT 1))
ORDER BY d.Name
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
        "Ingredients.CurrentStock, DrinkInfo.Optional FROM DrinkInfo INNER JOIN Ingredients ON DrinkInfo.IngID = "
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
                               "WHERE Wanted.ID = ? AND trim(Wanted.Substitute) <> '' AND Other.CurrentStock <> 0",
            ingredientId);
    QStringList names;
    while (query.next())
        names.append(query.text(0).trimmed());
    std::sort(names.begin(), names.end(), nameLessThan);
    return names.value(0);
}

} // namespace StockPlanning
