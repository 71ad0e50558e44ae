// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QSet>
#include <QStringList>
#include <QVariantList>

#include <optional>

class DBLib;

// What an undoable change replaces and what replaces it, taken from the store as whole rows so that putting them
// back gives exactly what was there: ids, flags, favourite, rating, notes, glass (the drink's picture), tags and
// every recipe line.
namespace UndoSnapshots {

struct Row {
    QStringList columns;
    QVariantList values;
};

// One drink as stored: its Drinks row (none when no drink has the id) and its recipe lines in their order.
struct Drink {
    qint32 id = 0;
    std::optional<Row> drink;
    QList<Row> lines;
    QByteArray picture;
    QStringList tags;
};

Drink takeDrink(DBLib &db, qint32 drinkId);
// Removes the drinks `gone` names and writes `back` as it was taken, in one transaction; the views built on
// availability are marked stale, since stock may have changed since the snapshot.
void replaceDrinks(DBLib &db, const QList<Drink> &gone, const QList<Drink> &back);

// The bar's stock and shopping list.
struct Lists {
    QSet<qint32> stock;
    QSet<qint32> shopping;
};

Lists takeLists(DBLib &db);
// Makes both lists exactly these, in one transaction; the stock views are marked stale.
void putLists(DBLib &db, const Lists &lists);

} // namespace UndoSnapshots
