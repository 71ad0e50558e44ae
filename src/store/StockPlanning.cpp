// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/StockPlanning.h"

#include "store/DBLib.h"
#include "store/TextEncoding.h"
#include "store/TextNormalization.h"

#include <algorithm>
#include <string>

namespace StockPlanning {

namespace {

// Each drink that lacks exactly one thing, with that thing: an ingredient, or (substitutes counted) a whole
// substitute group, named by its key. Drinks whose lines name a missing Ingredients row are never complete.
constexpr const char *kOneAwayPlain = R"sql(
WITH available(ID) AS (SELECT ID FROM Ingredients WHERE CurrentStock <> 0),
lacking AS (
    SELECT DISTINCT DrinkInfo.DrinkID AS DrinkID, 'i' || DrinkInfo.IngID AS Need
    FROM DrinkInfo WHERE DrinkInfo.Optional = 0 AND DrinkInfo.IngID NOT IN (SELECT ID FROM available)),
oneAway AS (SELECT DrinkID, MIN(Need) AS Need FROM lacking GROUP BY DrinkID HAVING COUNT(*) = 1)
)sql";

constexpr const char *kOneAwaySubstitutes = R"sql(
WITH groupsInStock(Substitute) AS (
    SELECT DISTINCT Substitute FROM Ingredients WHERE CurrentStock <> 0 AND trim(Substitute) <> ''),
available(ID) AS (
    SELECT ID FROM Ingredients WHERE CurrentStock <> 0
    UNION SELECT ID FROM Ingredients WHERE Substitute IN (SELECT Substitute FROM groupsInStock)),
lacking AS (
    SELECT DISTINCT DrinkInfo.DrinkID AS DrinkID,
        CASE WHEN trim(Ingredients.Substitute) <> '' THEN 'g' || Ingredients.Substitute
             ELSE 'i' || DrinkInfo.IngID END AS Need
    FROM DrinkInfo LEFT JOIN Ingredients ON Ingredients.ID = DrinkInfo.IngID
    WHERE DrinkInfo.Optional = 0 AND DrinkInfo.IngID NOT IN (SELECT ID FROM available)),
oneAway AS (SELECT DrinkID, MIN(Need) AS Need FROM lacking GROUP BY DrinkID HAVING COUNT(*) = 1)
)sql";

// Every ingredient that is not available and that some recipe uses, with what buying it supplies: itself, or (with
// substitutes counted) its whole substitute group. The one `?` says whether substitutes count.
constexpr const char *kBuyable = R"sql(
, buyable AS (
    SELECT Ingredients.ID AS ID, Ingredients.Ingredient AS Name,
        CASE WHEN ? <> 0 AND trim(Ingredients.Substitute) <> '' THEN 'g' || Ingredients.Substitute
             ELSE 'i' || Ingredients.ID END AS Need
    FROM Ingredients
    WHERE Ingredients.ID NOT IN (SELECT ID FROM available)
      AND EXISTS (SELECT 1 FROM DrinkInfo WHERE DrinkInfo.IngID = Ingredients.ID))
)sql";

// Every unavailable ingredient with the drinks it completes; the ones that complete none come last.
constexpr const char *kRankingTail = R"sql(
SELECT buyable.ID, COUNT(oneAway.DrinkID) AS Completes
FROM buyable LEFT JOIN oneAway ON oneAway.Need = buyable.Need
GROUP BY buyable.ID
ORDER BY Completes DESC, buyable.ID
)sql";

// Each buyable ingredient with each drink it completes (or none).
constexpr const char *kBuyNextTail = R"sql(
SELECT buyable.ID, buyable.Name, Drinks.ID, Drinks.Name
FROM buyable LEFT JOIN oneAway ON oneAway.Need = buyable.Need LEFT JOIN Drinks ON Drinks.ID = oneAway.DrinkID
ORDER BY buyable.ID
)sql";

// Each buyable ingredient that a drink two things away lacks, with how many such drinks.
constexpr const char *kStepCloserTail = R"sql(
, twoAway AS (SELECT DrinkID FROM lacking GROUP BY DrinkID HAVING COUNT(*) = 2)
SELECT buyable.ID, buyable.Name, COUNT(*)
FROM buyable JOIN lacking ON lacking.Need = buyable.Need JOIN twoAway ON twoAway.DrinkID = lacking.DrinkID
GROUP BY buyable.ID
)sql";

// The lacking lines, the buyable ingredients, then the question asked of them.
std::string planningSql(bool countSubstitutes, const char *tail)
{
    return std::string(countSubstitutes ? kOneAwaySubstitutes : kOneAwayPlain) + kBuyable + tail;
}

} // namespace

const char *buyNextRankingSql(bool countSubstitutes)
{
    static const std::string plain = planningSql(false, kRankingTail);
    static const std::string substitutes = planningSql(true, kRankingTail);
    return countSubstitutes ? substitutes.c_str() : plain.c_str();
}

QList<BuyNextEntry> buyNext(DBLib &db, bool countSubstitutes)
{
    QList<BuyNextEntry> entries;
    SqlQuery query = db.database().prepare(planningSql(countSubstitutes, kBuyNextTail).c_str());
    query.bindAll(countSubstitutes);
    while (query.next()) {
        const qint32 ingredientId = query.int32(0);
        if (entries.isEmpty() || entries.last().ingredientId != ingredientId)
            entries.append({ ingredientId, query.text(1).trimmed(), {} });
        if (!query.isNull(2))
            entries.last().drinks.append({ query.int32(2), DecodeText(query.text(3)) });
    }
    for (BuyNextEntry &entry : entries) {
        std::sort(entry.drinks.begin(), entry.drinks.end(),
            [](const UnlockedDrink &a, const UnlockedDrink &b) { return nameLessThan(a.name, b.name); });
    }
    std::stable_sort(entries.begin(), entries.end(), [](const BuyNextEntry &a, const BuyNextEntry &b) {
        if (a.drinks.size() != b.drinks.size())
            return a.drinks.size() > b.drinks.size();
        return nameLessThan(a.ingredient, b.ingredient);
    });
    return entries;
}

QList<StepCloserEntry> stepCloser(DBLib &db, bool countSubstitutes)
{
    QList<StepCloserEntry> entries;
    SqlQuery query = db.database().prepare(planningSql(countSubstitutes, kStepCloserTail).c_str());
    query.bindAll(countSubstitutes);
    while (query.next())
        entries.append({ query.int32(0), query.text(1).trimmed(), query.int32(2) });
    std::sort(entries.begin(), entries.end(), [](const StepCloserEntry &a, const StepCloserEntry &b) {
        if (a.drinks != b.drinks)
            return a.drinks > b.drinks;
        return nameLessThan(a.ingredient, b.ingredient);
    });
    return entries;
}

CompactDrinkList makeableWithSubstitutes(DBLib &db, bool nonAlcoholicOnly)
{
    SqlQuery query = db.database().prepare(R"sql(
WITH groupsInStock(Substitute) AS (
    SELECT DISTINCT Substitute FROM Ingredients WHERE CurrentStock <> 0 AND trim(Substitute) <> ''),
available(ID) AS (
    SELECT ID FROM Ingredients
    WHERE (CurrentStock <> 0 OR Substitute IN (SELECT Substitute FROM groupsInStock)) AND (? = 0 OR NonAlcohol <> 0))
SELECT Drinks.ID, Drinks.Name FROM Drinks
WHERE EXISTS (SELECT 1 FROM DrinkInfo WHERE DrinkInfo.DrinkID = Drinks.ID)
  AND NOT EXISTS (SELECT 1 FROM DrinkInfo WHERE DrinkInfo.DrinkID = Drinks.ID AND DrinkInfo.Optional = 0
                  AND DrinkInfo.IngID NOT IN (SELECT ID FROM available))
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
