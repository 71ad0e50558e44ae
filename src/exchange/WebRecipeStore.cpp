// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/WebRecipeStore.h"

#include "store/DBLib.h"
#include "store/ReferenceTables.h"
#include "store/TextNormalization.h"

#include <QHash>

namespace WebRecipeStore {

namespace {

// A glass name as people shorten it: "highball" for "Highball Glass".
QString glassKey(const QString &name)
{
    QString key = searchKey(name.simplified());
    if (key.endsWith(u" glass"))
        key.chop(6);
    return key;
}

} // namespace

DrinkFileImport::Result addRecipes(DBLib &db, QList<WebRecipe> recipes)
{
    QHash<QString, qint32> glasses;
    const QStringList glassNames = ReferenceTables::glassNames(db);
    for (const QString &name : glassNames)
        glasses.insert(glassKey(name), db.GetGlassId(name));
    const qint32 unknownGlass = glasses.value(
        glassKey(QStringLiteral("Unknown Glass")), glassNames.isEmpty() ? 0 : db.GetGlassId(glassNames.first()));
    // Stored ingredients by their name without case or accents, for names written another way.
    QHash<QString, QString> stored;
    SqlQuery ingredients = db.OpenReadRecordset("SELECT Ingredient FROM Ingredients");
    while (ingredients.next()) {
        const QString name = ingredients.text(0);
        stored.insert(searchKey(name), name);
    }
    QList<ExchangedDrink> drinks;
    drinks.reserve(recipes.size());
    for (WebRecipe &recipe : recipes) {
        recipe.drink.glassType = glasses.value(glassKey(recipe.glass), unknownGlass);
        // The first spelling of a new name stands for every later one, so it is created once.
        for (ExchangedDrink::Line &line : recipe.drink.lines) {
            const QString key = searchKey(line.type.simplified());
            auto spelling = stored.constFind(key);
            if (spelling == stored.cend())
                spelling = stored.insert(key, line.type);
            line.type = *spelling;
        }
        drinks.append(std::move(recipe.drink));
    }
    return DrinkFileImport(db).addDrinks(drinks);
}

namespace {

WebRecipe webRecipeOf(ExchangedDrink drink, const QString &glass)
{
    WebRecipe recipe;
    recipe.glass = glass;
    bool required = false;
    recipe.nonAlcoholic = true;
    for (const ExchangedDrink::Line &line : std::as_const(drink.lines)) {
        if (line.optional)
            continue;
        required = true;
        recipe.nonAlcoholic = recipe.nonAlcoholic && line.noAlcohol;
    }
    recipe.nonAlcoholic = recipe.nonAlcoholic && required;
    recipe.drink = std::move(drink);
    return recipe;
}

} // namespace

std::optional<WebRecipe> recipeOf(DBLib &db, qint32 drinkId)
{
    std::optional<ExchangedDrink> drink = readExchangedDrink(db, drinkId);
    if (!drink)
        return std::nullopt;
    const QString glass = db.GetGlassTypeName(drink->glassType);
    return webRecipeOf(std::move(*drink), glass);
}

RecipeReader::RecipeReader(DBLib &db)
    : m_db(db)
{
    SqlQuery glasses = db.OpenReadRecordset("SELECT GlassID, GlassType FROM GlassTypes");
    while (glasses.next())
        m_glassNames.insert(glasses.int32(0), glasses.text(1));
    SqlQuery pictures = db.OpenReadRecordset("SELECT DrinkID FROM DrinkPictures");
    while (pictures.next())
        m_withPictures.insert(pictures.int32(0));
}

std::optional<WebRecipe> RecipeReader::recipeOf(qint32 drinkId)
{
    std::optional<ExchangedDrink> drink = readExchangedDrink(
        m_db, drinkId, m_withPictures.contains(drinkId) ? PictureRead::WithPicture : PictureRead::WithoutPicture);
    if (!drink)
        return std::nullopt;
    const QString glass = m_glassNames.value(drink->glassType);
    return webRecipeOf(std::move(*drink), glass);
}

} // namespace WebRecipeStore
