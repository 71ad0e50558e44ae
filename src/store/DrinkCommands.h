// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSet>
#include <QString>

class DBLib;

// Changes to one drink that the Edit menu makes.
namespace DrinkCommands {

// Removes the drink and its recipe lines together. Ingredients stay, and so do the cached
// availability flags of other drinks.
void deleteDrink(DBLib &db, qint32 drinkId);

void setFavorite(DBLib &db, qint32 drinkId, bool favorite);
// Every favorite's id (the favorites are few and indexed: one statement for them all).
QSet<qint32> favoriteIds(DBLib &db);

// Puts every ingredient of the drinks of this name that is not in the current stock on the
// shopping list. Returns the number of ingredients changed.
int addMissingIngredientsToShoppingList(DBLib &db, const QString &drinkName);

} // namespace DrinkCommands
