// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

class DBLib;

// The ingredient editor's reads and writes.
namespace IngredientCatalog {

struct Entry {
    qint32 id = 0;
    QString name;
    bool nonAlcoholic = false;
};

// Every ingredient, alphabetical.
QList<Entry> readAll(DBLib &db);
// Whether any recipe line uses the ingredient (found at the first, however many there are).
bool usedByARecipe(DBLib &db, qint32 ingredientId);
// Stores the non-alcoholic mark and marks the non-alcoholic views stale, together.
void setNonAlcoholic(DBLib &db, qint32 ingredientId, bool nonAlcoholic);
// Deletes the ingredient when no recipe uses it; false (and nothing deleted) when one does.
bool deleteUnused(DBLib &db, qint32 ingredientId);

} // namespace IngredientCatalog
