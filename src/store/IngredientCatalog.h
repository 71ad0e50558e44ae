// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class DBLib;

// The ingredient editor's reads and writes.
namespace IngredientCatalog {

struct Entry {
    qint32 id = 0;
    QString name;
    bool nonAlcoholic = false;
    std::optional<double> abv; // alcohol by volume, percent; nothing while unknown
};

// Strengths run from 0 to 100 percent.
bool isStrength(double abv);

// Every ingredient, alphabetical.
QList<Entry> readAll(DBLib &db);

// An ingredient with every mark it carries, as a whole bar is written out.
struct Whole {
    qint32 id = 0;
    QString name;
    QString substitute;
    bool nonAlcoholic = false;
    bool inStock = false;
    bool onShoppingList = false;
    std::optional<double> abv;
};
// Every ingredient so, by stored name then id.
QList<Whole> readWhole(DBLib &db);
// Whether any recipe line uses the ingredient (found at the first, however many there are).
bool usedByARecipe(DBLib &db, qint32 ingredientId);
// Stores the non-alcoholic mark and marks the non-alcoholic views stale, together.
void setNonAlcoholic(DBLib &db, qint32 ingredientId, bool nonAlcoholic);
// Stores the ingredient's strength (nothing: unknown). Throws std::invalid_argument outside 0 to 100.
void setStrength(DBLib &db, qint32 ingredientId, std::optional<double> abv);
// Gives the ingredient this strength only while it has none: a file may fill in what the bar does not know, never
// change what it does.
void setStrengthIfUnknown(DBLib &db, qint32 ingredientId, double abv);
// Gives the ingredient of this name (as stored) this strength; false when there is none of that name.
bool setStrengthOfNamed(DBLib &db, const QString &name, double abv);
// Every non-alcoholic ingredient whose strength is unknown has none: 0 percent.
void giveNonAlcoholicNoStrength(DBLib &db);
// Every ingredient's name, in no order.
QStringList allNames(DBLib &db);

// Deletes the ingredient when no recipe uses it; false (and nothing deleted) when one does.
bool deleteUnused(DBLib &db, qint32 ingredientId);

} // namespace IngredientCatalog
