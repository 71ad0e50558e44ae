// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/DrinkCommands.h"

#include "platform/SqlTransaction.h"
#include "store/DBLib.h"
#include "store/DrinkNeeds.h"
#include "store/TextEncoding.h"

namespace DrinkCommands {

// All four removals and the DrinkNeeds row change go under one transaction and are committed only
// after every step has run, so a failure part-way never reaches the commit. Ingredients rows are
// not touched.
void deleteDrink(DBLib &db, qint32 drinkId)
{
    SqlTransaction transaction(db.database());
    db.ExecuteSql("DELETE FROM Drinks WHERE ID = ?", drinkId);
    db.ExecuteSql("DELETE FROM DrinkInfo WHERE DrinkID = ?", drinkId);
    db.ExecuteSql("DELETE FROM DrinkPictures WHERE DrinkID = ?", drinkId);
    DrinkNeeds::forgetDrink(db.database(), drinkId);
    db.drinksWritten(drinkId, drinkId);
    transaction.commit();
}

// One UPDATE outside any transaction; an id with no drink changes no row.
void setFavorite(DBLib &db, qint32 drinkId, bool favorite)
{
    db.ExecuteSql("UPDATE Drinks SET Favorite = ? WHERE ID = ?", favorite, drinkId);
}

QSet<qint32> favoriteIds(DBLib &db)
{
    QSet<qint32> ids;
    SqlQuery query = db.OpenReadRecordset("SELECT ID FROM Drinks WHERE Favorite = 1");
    while (query.next())
        ids.insert(query.int32(0));
    return ids;
}

// The name is encoded before comparing because Drinks.Name is stored encoded. OnHand = 0 leaves
// out ingredients whose OnHand is NULL.
int addMissingIngredientsToShoppingList(DBLib &db, const QString &drinkName)
{
    // The joined UPDATE of other engines, as a subquery: the same rows change.
    return db.ExecuteSql("UPDATE Ingredients SET ShoppingList = 1 WHERE OnHand = 0 AND ID IN "
                         "(SELECT DrinkInfo.IngID FROM Drinks INNER JOIN DrinkInfo ON Drinks.ID = DrinkInfo.DrinkID "
                         "WHERE Drinks.Name = ?)",
        EncodeText(drinkName));
}

} // namespace DrinkCommands
