// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// A large, reproducible recipe database for measuring the store. The same drink count always gives
// the same file content: one fixed random seed, no clock, no locale.
namespace SyntheticDatabase {

// Changes whenever a database of the same size would come out different, so cached files of an older generator are
// never used.
constexpr int kGeneratorVersion = 2;

struct Shape {
    int drinks = 100000;
    int ingredients = 1500;
    int nonAlcoholicIngredients = 150;
    int stockIngredients = 60;
    // How many of the stock ingredients are also non-alcoholic.
    int stockNonAlcoholicIngredients = 6;
    // Ingredients that recipes draw more often: the whole stock and some non-alcoholic ones among them.
    int popularIngredients = 150;
    int glassTypes = 25;
};

struct Summary {
    int drinks = 0;
    int recipeLines = 0;
    int ingredients = 0;
};

// Creates the file (which must not exist yet) and fills it in one transaction with rows exactly as
// the record writer stores them: drink names upper case and encoded, descriptions and amounts
// encoded, ingredient names plain in proper case. Every cached view is left stale.
Summary create(const QString &path, const QByteArray &key, const Shape &shape = {});

} // namespace SyntheticDatabase
