// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/StockPlanning.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// A party's drinks and how many of each will be poured.
struct PartyDrink {
    qint32 id = 0;
    QString name;
    int servings = 0;
    QList<StockPlanning::PlanningLine> lines;
};

// What one ingredient comes to for the whole party.
struct PartyNeed {
    qint32 ingredientId = 0;
    QString ingredient;
    bool nonAlcoholic = false;
    bool inStock = false;
    bool optional = false; // every drink that uses it can go without it (a garnish)
    double milliliters = 0;
    QMap<QString, double> pieces; // by unit ("" for plain pieces): "slice" → 28
    int bottles = 0; // for spirits and liqueurs: bottles of the chosen size that hold the milliliters
    QStringList toTaste; // drinks whose amount for it can't be counted ("For rim")
};

// Spreads guests × drinks per guest over the drinks, as evenly as whole servings allow (the first drinks take
// the remainder), so the servings add up to exactly that total.
QList<int> spreadServings(int guests, int drinksPerGuest, int drinkCount);

// Sums every line of every drink × its servings, per ingredient, alphabetical; alcoholic volumes are rounded up
// to bottles of bottleMilliliters.
QList<PartyNeed> planParty(const QList<PartyDrink> &drinks, int bottleMilliliters);

// "1.2 l", "350 ml"; "4 × 700 ml (2.1 l)" for bottles; "28 slices"; what the shopping list says for one need.
QString describeNeed(const PartyNeed &need, int bottleMilliliters);
