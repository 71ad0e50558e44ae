// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/IngredientLists.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class DBLib;

// The drink list, the stock and the shopping list as spreadsheets read them, and a stock list back from one.
namespace ListCsv {

// The drinks, in the given order: name, glass, ingredients (one cell, a line each), directions, favorite and
// non-alcoholic ("Yes" or "No"), under a heading row. Drinks that are gone are left out.
QByteArray drinks(DBLib &db, const QList<qint32> &drinkIds);

// The ingredients of the stock, or of the shopping list, alphabetical, under the heading "Ingredient".
QByteArray stock(DBLib &db);
QByteArray shoppingList(DBLib &db);

// Names of ingredients as a one-column table under the heading "Ingredient".
QByteArray ingredientNames(const QStringList &names);

struct NamesFound {
    QList<IngredientLists::Item> found; // in the file's order, each once
    QStringList unknown; // names no ingredient has
};

// The ingredients a CSV file names (one a row, in its first column; a heading "Ingredient" is skipped), found
// whatever their case and accents. Throws DrinkFileError when the file cannot be read.
NamesFound findIngredients(DBLib &db, const QByteArray &csv, const QString &sourceName);

struct StockImport {
    QStringList added; // put into the stock by this import, as stored
    QStringList unknown; // names of the file that no ingredient has; nothing is created for them
};

// Puts the ingredients a CSV file names (one a row, in its first column; a heading "Ingredient" is skipped) into
// the stock, found whatever their case and accents, keeping the stock views current. Ingredients already in stock
// stay. Throws DrinkFileError when the file cannot be read.
StockImport importStock(DBLib &db, const QByteArray &csv, const QString &sourceName);

} // namespace ListCsv
