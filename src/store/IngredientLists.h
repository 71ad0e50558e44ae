// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QSet>
#include <QString>

class DBLib;

// The bar's current stock and the shopping list: each is the set of ingredients whose flag of that name is set.
namespace IngredientLists {

enum class List { CurrentStock, ShoppingList };

struct Item {
    qint32 id = 0;
    QString name;

    friend bool operator==(const Item &, const Item &) = default;
};

struct Contents {
    QList<Item> listed; // on the list, alphabetical (compareNames)
    QList<Item> others; // the rest, alphabetical (compareNames)
};

Contents read(DBLib &db, List list);
// Every ingredient, alphabetical (compareNames).
QList<Item> everyIngredient(DBLib &db);

// Makes the list exactly these ingredients: one transaction, one statement for each flag that changes. For the
// stock, the drinks that use a changed ingredient have their flags worked out again in the same transaction, so
// the views built on the stock stay current. Returns how many flags changed.
int save(DBLib &db, List list, const QSet<qint32> &ids);

// Puts every ingredient of the shopping list into the stock and empties the shopping list, keeping the stock views
// current. Returns what moved, alphabetical.
QList<Item> moveShoppingListToStock(DBLib &db);
// Puts these ingredients into the stock and empties the shopping list, keeping the stock views current.
void moveToStock(DBLib &db, const QSet<qint32> &ids);

} // namespace IngredientLists
