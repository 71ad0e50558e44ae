// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/IngredientCatalog.h"

#include "platform/SqlTransaction.h"
#include "store/DBLib.h"
#include "store/DrinkNeeds.h"
#include "store/TextNormalization.h"

#include <algorithm>
#include <stdexcept>

namespace IngredientCatalog {

// SQL sorts first, but the list is then reordered by sortByName on the name, so the final order is
// that function's.
QList<Entry> readAll(DBLib &db)
{
    QList<Entry> entries;
    SqlQuery query
        = db.OpenReadRecordset("SELECT ID, Ingredient, NonAlcohol, ABV FROM Ingredients ORDER BY Ingredient");
    while (query.next())
        entries.append({ qint32(query.int64(0)), query.text(1), query.boolean(2),
            query.isNull(3) ? std::nullopt : std::optional<double>(query.real(3)) });
    sortByName(entries, [](const Entry &entry) { return entry.name; });
    return entries;
}

QList<Whole> readWhole(DBLib &db)
{
    QList<Whole> ingredients;
    // IFNULL turns a missing Substitute into an empty string. The SQL order, by stored name then
    // ID, is kept as returned.
    SqlQuery query = db.OpenReadRecordset(
        "SELECT ID, Ingredient, IFNULL(Substitute, ''), NonAlcohol, CurrentStock, ShoppingList, ABV FROM Ingredients "
        "ORDER BY Ingredient, ID");
    while (query.next())
        ingredients.append({ query.int32(0), query.text(1), query.text(2), query.boolean(3), query.boolean(4),
            query.boolean(5), query.isNull(6) ? std::nullopt : std::optional<double>(query.real(6)) });
    return ingredients;
}

bool setStrengthOfNamed(DBLib &db, const QString &name, double abv)
{
    // The name must equal the stored Ingredient text under SQL equality. The result is true when
    // ExecuteSql reports more than 0 rows.
    return db.ExecuteSql("UPDATE Ingredients SET ABV = ? WHERE Ingredient = ?", abv, name) > 0;
}

void giveNonAlcoholicNoStrength(DBLib &db)
{
    // Only non-alcoholic rows with a NULL strength change; a stored strength, even a nonzero one,
    // is left alone.
    db.ExecuteSql("UPDATE Ingredients SET ABV = 0 WHERE NonAlcohol = 1 AND ABV IS NULL");
}

bool usedByARecipe(DBLib &db, qint32 ingredientId)
{
    SqlQuery query = db.OpenReadRecordset("SELECT EXISTS (SELECT 1 FROM DrinkInfo WHERE IngID = ?)", ingredientId);
    // EXISTS yields a single 0 or 1; a read that returns no row also counts as false.
    return query.next() && query.boolean(0);
}

void setNonAlcoholic(DBLib &db, qint32 ingredientId, bool nonAlcoholic)
{
    // The mark and the notice to dependent views share one transaction, and commit is reached only
    // after both calls return.
    SqlTransaction transaction(db.database());
    db.ExecuteSql("UPDATE Ingredients SET NonAlcohol = ? WHERE ID = ?", nonAlcoholic, ingredientId);
    db.ingredientMarksChanged({ ingredientId }, DBLib::IngredientMark::NonAlcoholic);
    transaction.commit();
}

bool isStrength(double abv)
{
    // Both ends are included: 0 and 100 pass, while 100.5 and −1 fail.
    return abv >= 0.0 && abv <= 100.0; // false for NaN too
}

void setStrength(DBLib &db, qint32 ingredientId, std::optional<double> abv)
{
    // The range check comes before any write, so a refused value changes nothing; nullopt stores
    // NULL.
    if (abv && !isStrength(*abv))
        throw std::invalid_argument("a strength runs from 0 to 100 percent");
    if (abv)
        db.ExecuteSql("UPDATE Ingredients SET ABV = ? WHERE ID = ?", *abv, ingredientId);
    else
        db.ExecuteSql("UPDATE Ingredients SET ABV = NULL WHERE ID = ?", ingredientId);
}

void setStrengthIfUnknown(DBLib &db, qint32 ingredientId, double abv)
{
    // Does nothing when the row already has a strength or the id does not exist.
    db.ExecuteSql("UPDATE Ingredients SET ABV = ? WHERE ID = ? AND ABV IS NULL", abv, ingredientId);
}

QStringList allNames(DBLib &db)
{
    QStringList names;
    // There is no ORDER BY, so the order is whatever SQLite returns.
    SqlQuery query = db.OpenReadRecordset("SELECT Ingredient FROM Ingredients");
    while (query.next())
        names.append(query.text(0));
    return names;
}

bool deleteUnused(DBLib &db, qint32 ingredientId)
{
    SqlTransaction transaction(db.database());
    // The group is read before the delete because the row is gone afterward; an absent row reads
    // as not grouped.
    bool grouped = false;
    {
        SqlQuery group
            = db.OpenReadRecordset("SELECT trim(Substitute) <> '' FROM Ingredients WHERE ID = ?", ingredientId);
        grouped = group.next() && group.boolean(0);
    }
    // One statement checks and deletes, so a recipe saved meanwhile can't lose its ingredient.
    const bool deleted = db.ExecuteSql("DELETE FROM Ingredients WHERE ID = ? AND NOT EXISTS "
                                       "(SELECT 1 FROM DrinkInfo WHERE IngID = ?)",
                             ingredientId, ingredientId)
        > 0;
    // A substitute group is named by its first ingredient: with that one gone, what drinks lack is named anew.
    if (deleted && grouped)
        DrinkNeeds::markStale(db.database());
    // A family gone leaves its kinds on their own: what they stood in for, the views follow.
    if (deleted)
        db.ingredientMarksChanged({}, DBLib::IngredientMark::Stock);
    transaction.commit();
    return deleted;
}

} // namespace IngredientCatalog
