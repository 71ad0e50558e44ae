// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

class DBLib;

// Writes to the tables a recipe database ships with besides its drinks: glass types, bartender tips
// and the substitute groups of ingredients.
namespace ReferenceTables {

void addGlassType(DBLib &db, int glassId, const QString &name);
// Every glass name, in the order of the glass numbers (the order the starter data lists them).
QStringList glassNames(DBLib &db);
// Every glass name by its number.
QHash<int, QString> glassNamesByNumber(DBLib &db);
void addTip(DBLib &db, const QString &title, const QString &text);
// Copies the glass types and the tips of one database into another (a new one, which has none), in one
// transaction.
void copyGlassesAndTips(DBLib &from, DBLib &to);
// Puts an existing ingredient into a substitute group; false when there is no such ingredient.
bool setSubstituteGroup(DBLib &db, const QString &ingredient, const QString &group);

} // namespace ReferenceTables
