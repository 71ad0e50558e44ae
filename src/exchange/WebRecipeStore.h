// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exchange/DrinkFileImport.h"
#include "exchange/JsonLdRecipes.h"

#include <QHash>
#include <QSet>

class DBLib;

// Recipes from elsewhere into the store and out of it.
namespace WebRecipeStore {

// Adds the recipes as a drink file's drinks are added (in one transaction, drinks whose name exists skipped). An
// ingredient name finds the stored ingredient whatever its letter case and accents ("benedictine" finds
// "Bénédictine"); a new one is created once, non-alcoholic when its recipe is. The glass is found by its name, with
// or without the word "glass", else the unknown glass. An added drink takes its recipe's rating, notes and tags.
DrinkFileImport::Result addRecipes(
    DBLib &db, QList<WebRecipe> recipes, DrinkFileImport::OnConflict onConflict = DrinkFileImport::OnConflict::Skip);

// The drink as a recipe for others: its lines, its glass by name, whether it holds no alcohol (every line that is
// not optional has a non-alcoholic ingredient), and the user's rating, notes and tags. Nothing when the drink is
// gone.
std::optional<WebRecipe> recipeOf(DBLib &db, qint32 drinkId);

// The same for many drinks: the glasses' names, which drinks have pictures and the tags are read once, so each
// drink costs three statements.
class RecipeReader
{
public:
    explicit RecipeReader(DBLib &db);
    std::optional<WebRecipe> recipeOf(qint32 drinkId);

private:
    DBLib &m_db;
    QHash<int, QString> m_glassNames;
    QSet<qint32> m_withPictures;
    QHash<qint32, QStringList> m_tags;
};

} // namespace WebRecipeStore
