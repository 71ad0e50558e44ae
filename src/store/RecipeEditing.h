// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/DrinkPersonal.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class DBLib;

// What the add-drink and modify-drink windows read and write. A save is one transaction: the drink, its recipe
// lines and any new ingredients are all stored, or (on any error) none of them.
namespace RecipeEditing {

// The most recipe lines an editing window shows and saves.
constexpr int kRows = 12;

// One row of an editing window, as typed.
struct Row {
    QString amount;
    QString ingredient;
    bool optional = false; // a garnish: the drink can be made without it
};

// A recipe as the user typed it. Rows whose ingredient is blank are skipped when saving.
struct Draft {
    QString name; // as it is to be stored (the windows upper-case it)
    QString glass; // one of the glass names of the GlassTypes table
    QString directions; // as typed
    QList<Row> rows;
    DrinkPersonal::Marks personal = {}; // the rating, notes and tags
};

// A drink as the modify window loads it: at most kRows lines, in stored order.
struct Loaded {
    qint32 id = 0;
    QString name;
    QString glass;
    QString directions;
    QList<Row> rows;
    DrinkPersonal::Marks personal = {};
};

struct Saved {
    qint32 id = 0;
    // Ingredients the save created, as typed, in the order of their rows.
    QStringList newIngredients;
};

// Every ingredient name, alphabetical.
QStringList ingredientNames(DBLib &db);

// Stores a new drink (marked as submitted, other flags at their defaults), creates the ingredients it names that
// do not exist yet, and works out its availability flags.
Saved addDrink(DBLib &db, const Draft &draft);

// The drink and its first kRows recipe lines; nothing when the drink is gone. Lines whose ingredient no longer
// exists are left out.
std::optional<Loaded> loadDrink(DBLib &db, qint32 drinkId);

// Replaces a drink: the old row and its lines go, the edited recipe is stored as a new drink (the next id, flags
// at their defaults; its rating, notes and tags as the draft has them). Nothing changes when any step fails.
Saved replaceDrink(DBLib &db, qint32 oldId, const Draft &draft);

} // namespace RecipeEditing
