// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

#include "store/CompactDrinkList.h"

class DBLib;

// What the bar could make with one more bottle, and what a recipe needs: the store's side of planning.
// An ingredient is available when it is in stock; with substitutes counted, also when any ingredient of its
// substitute group (the same non-blank Substitute) is in stock.
namespace StockPlanning {

struct UnlockedDrink {
    qint32 id = 0;
    QString name;
};

// An ingredient not available now, with the number of drinks that it alone would complete.
struct BuyNextEntry {
    qint32 ingredientId = 0;
    QString ingredient;
    int completes = 0;
};

// Every ingredient that would complete at least one drink, ranked by the number of drinks it would complete (most
// first; equal counts alphabetical). With substitutes counted, buying any ingredient of a group (that some recipe
// uses) completes the drinks that lack only that group. Read from what each drink is kept lacking (DrinkNeeds).
QList<BuyNextEntry> buyNext(DBLib &db, bool countSubstitutes);

// The drinks that the ingredient alone would complete, alphabetical.
QList<UnlockedDrink> drinksCompletedBy(DBLib &db, qint32 ingredientId, bool countSubstitutes);

// An ingredient not available now that would bring drinks one step closer: drinks that lack two things, one of
// them this.
struct StepCloserEntry {
    qint32 ingredientId = 0;
    QString ingredient;
    int drinks = 0;
};

// Every unavailable ingredient that some drink two things away lacks, by how many such drinks (most first; equal
// counts alphabetical). Substitutes count as buyNext counts them.
QList<StepCloserEntry> stepCloser(DBLib &db, bool countSubstitutes);

// The drinks that can be made when substitutes count as in stock: every line's ingredient available (and, for
// nonAlcoholicOnly, non-alcoholic), at least one line; in the order of the other views. The cached view flags are not
// touched.
CompactDrinkList makeableWithSubstitutes(DBLib &db, bool nonAlcoholicOnly);

// A recipe line with what planning needs to know of its ingredient.
struct PlanningLine {
    qint32 ingredientId = 0;
    QString ingredient;
    QString amount; // decoded
    bool nonAlcoholic = false;
    bool inStock = false;
    bool optional = false; // a garnish: bought if wanted, never needed to make the drink
};

// The drink's lines in stored order; lines whose ingredient is gone are left out.
QList<PlanningLine> planningLines(DBLib &db, qint32 drinkId);

// For a line whose ingredient is not in stock: the in-stock ingredient of its substitute group that stands in
// for it (the first alphabetically); empty when there is none.
QString substituteInStock(DBLib &db, qint32 ingredientId);

} // namespace StockPlanning
