// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/RecipeEditing.h"

#include "platform/DatabaseError.h"
#include "platform/SqlTransaction.h"
#include "store/DBLib.h"
#include "store/DrinkNeeds.h"
#include "store/DrinkPictures.h"
#include "store/TextEncoding.h"
#include "store/TextNormalization.h"

#include <algorithm>

#include <sqlite3.h>

namespace {

qint16 glassIdOf(DBLib &db, const QString &glass)
{
    const int id = db.GetGlassId(glass);
    if (id < 0)
        throw DatabaseError(SQLITE_NOTFOUND,
            QStringLiteral("The glass type \"%1\" is not in the recipe database.").arg(glass), db.database().path());
    return qint16(id);
}

// The recipe lines of a draft, row by row: an ingredient typed in two rows is created once, by the first.
QStringList writeLines(DBLib &db, qint32 drinkId, const QList<RecipeEditing::Row> &rows)
{
    QStringList created;
    for (const RecipeEditing::Row &row : rows) {
        if (row.ingredient.trimmed().isEmpty())
            continue;
        qint32 ingredientId = db.FindIngredientId(row.ingredient);
        if (ingredientId == -1) {
            ingredientId = db.AddIngredientRow(row.ingredient, QString(), QString());
            created.append(row.ingredient);
        }
        db.AddDrinkInfoRow(drinkId, ingredientId, row.amount, row.optional);
    }
    return created;
}

// The drink of a draft under the next id, its lines, and its flags; the caller holds the transaction.
RecipeEditing::Saved writeDrink(DBLib &db, const RecipeEditing::Draft &draft, const QString &submitted)
{
    RecipeEditing::Saved saved;
    saved.id = db.GetNextDrinkID();
    const qint16 glass = glassIdOf(db, draft.glass);
    saved.newIngredients = writeLines(db, saved.id, draft.rows);
    db.AddDrinkRow(
        saved.id, draft.name, glass, draft.directions, QString(), submitted, QString(), QString(), QString());
    if (!draft.personal.isEmpty())
        DrinkPersonal::write(db, saved.id, draft.personal);
    db.RecomputeDrinkFlags(saved.id);
    return saved;
}

} // namespace

namespace RecipeEditing {

QStringList ingredientNames(DBLib &db)
{
    QStringList names;
    SqlQuery query = db.OpenReadRecordset("SELECT Ingredient FROM Ingredients ORDER BY Ingredient");
    while (query.next())
        names.append(query.text(0));
    std::stable_sort(names.begin(), names.end(), nameLessThan);
    return names;
}

Saved addDrink(DBLib &db, const Draft &draft)
{
    SqlTransaction transaction(db.database());
    // A drink the user typed in counts as submitted: it came from here, not from the exchange.
    const Saved saved = writeDrink(db, draft, QStringLiteral("True"));
    transaction.commit();
    return saved;
}

std::optional<Loaded> loadDrink(DBLib &db, qint32 drinkId)
{
    Loaded loaded;
    {
        SqlQuery drink
            = db.OpenReadRecordset("SELECT ID, Name, GlassType, Description FROM Drinks WHERE ID = ?", drinkId);
        if (!drink.next())
            return std::nullopt;
        loaded.id = qint32(drink.int64(0));
        loaded.name = DecodeText(drink.text(1));
        loaded.glass = db.GetGlassTypeName(drink.int32(2));
        loaded.directions = DecodeText(drink.text(3));
    }
    SqlQuery lines = db.OpenReadRecordset("SELECT DrinkInfo.Amount, Ingredients.Ingredient, DrinkInfo.Optional "
                                          "FROM DrinkInfo "
                                          "INNER JOIN Ingredients ON DrinkInfo.IngID = Ingredients.ID "
                                          "WHERE DrinkInfo.DrinkID = ? ORDER BY DrinkInfo.rowid",
        drinkId);
    while (loaded.rows.size() < kRows && lines.next())
        loaded.rows.append({ DecodeText(lines.text(0)), lines.text(1), lines.boolean(2) });
    loaded.personal = DrinkPersonal::read(db, drinkId);
    return loaded;
}

Saved replaceDrink(DBLib &db, qint32 oldId, const Draft &draft)
{
    SqlTransaction transaction(db.database());
    // By id, not by name: another drink may carry the same name, and it is not the one being edited.
    db.ExecuteSql("DELETE FROM Drinks WHERE ID = ?", oldId);
    db.ExecuteSql("DELETE FROM DrinkInfo WHERE DrinkID = ?", oldId);
    DrinkNeeds::forgetDrink(db.database(), oldId);
    db.drinksWritten(oldId, oldId);
    // Favourite and submitted marks are not carried over: the replacement takes the defaults.
    const Saved saved = writeDrink(db, draft, QString());
    DrinkPictures::move(db, oldId, saved.id);
    transaction.commit();
    return saved;
}

} // namespace RecipeEditing
