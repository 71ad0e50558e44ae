// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class DBLib;

// The reference texts a recipe database ships with: which ingredients can stand in for one another, and the
// bartending tips. Read only.
namespace BartenderReference {

struct Ingredient {
    qint32 id = 0;
    QString name;
};

// The ingredients that belong to a substitute group (their Substitute column holds a group), alphabetical.
QList<Ingredient> ingredientsInGroups(DBLib &db);
// The other members of the ingredient's group, alphabetical; empty when it is alone in its group or in none.
QStringList substitutesFor(DBLib &db, qint32 ingredientId);

struct Tip {
    qint64 row = 0;
    QString title;
};

// Every tip's title, in the order the tips were stored; tips of the same title are listed apart.
QList<Tip> tips(DBLib &db);
// The text of one tip; empty when it has none.
QString tipText(DBLib &db, qint64 row);

} // namespace BartenderReference
