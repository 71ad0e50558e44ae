// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/WebRecipeStore.h"

#include "platform/SqlTransaction.h"
#include "store/DBLib.h"
#include "store/DrinkPersonal.h"
#include "store/DrinkPictures.h"
#include "store/IngredientCatalog.h"
#include "store/ReferenceTables.h"
#include "store/TextNormalization.h"

#include <QHash>
#include <QSet>

#include <algorithm>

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

DrinkFileImport::Result addRecipes(DBLib &db, QList<WebRecipe> recipes, DrinkFileImport::OnConflict onConflict)
{
    QHash<QString, qint32> glasses;
    const QStringList glassNames = ReferenceTables::glassNames(db);
    for (const QString &name : glassNames)
        glasses.insert(glassKey(name), db.GetGlassId(name));
    const qint32 unknownGlass = glasses.value(
        glassKey(QStringLiteral("Unknown Glass")), glassNames.isEmpty() ? 0 : db.GetGlassId(glassNames.first()));
    // Stored ingredients by their name without case or accents, for names written another way.
    QHash<QString, QString> stored;
    for (const QString &name : IngredientCatalog::allNames(db))
        stored.insert(searchKey(name), name);
    QList<ExchangedDrink> drinks;
    drinks.reserve(recipes.size());
    // The ratings, notes and tags of the recipes that carry them, for the drinks that are added: a drink of a name
    // the bar has already keeps its own, and of two recipes of one name the first is the one added.
    QList<std::pair<QString, DrinkPersonal::Marks>> marked;
    QSet<QString> named;
    for (const WebRecipe &recipe : std::as_const(recipes)) {
        const QString name = storedDrinkName(recipe.drink.name);
        if (!named.contains(name) && !recipe.personal.isEmpty() && db.FindDrinkId(name) == -1)
            marked.append({ name, recipe.personal });
        named.insert(name);
    }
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
    SqlTransaction transaction(db.database());
    const DrinkFileImport::Result result = DrinkFileImport(db, onConflict).addDrinks(drinks);
    for (const auto &[name, marks] : std::as_const(marked)) {
        const qint32 id = db.FindDrinkId(name);
        if (id != -1)
            DrinkPersonal::write(db, id, marks);
    }
    transaction.commit();
    return result;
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
    WebRecipe recipe = webRecipeOf(std::move(*drink), glass);
    recipe.personal = DrinkPersonal::read(db, drinkId);
    return recipe;
}

RecipeReader::RecipeReader(DBLib &db)
    : m_db(db)
{
    m_glassNames = ReferenceTables::glassNamesByNumber(db);
    m_withPictures = DrinkPictures::drinksWithPictures(db);
    // Few drinks are tagged: their tags are read at once, not asked for drink by drink. Ratings and notes are read
    // with each drink, from the row just read: finding the noted drinks up front would read every drink's row.
    m_tags = DrinkPersonal::tagsOfTaggedDrinks(db);
}

std::optional<WebRecipe> RecipeReader::recipeOf(qint32 drinkId)
{
    std::optional<ExchangedDrink> drink = readExchangedDrink(
        m_db, drinkId, m_withPictures.contains(drinkId) ? PictureRead::WithPicture : PictureRead::WithoutPicture);
    if (!drink)
        return std::nullopt;
    const QString glass = m_glassNames.value(drink->glassType);
    WebRecipe recipe = webRecipeOf(std::move(*drink), glass);
    recipe.personal = DrinkPersonal::ratingAndNotes(m_db, drinkId);
    recipe.personal.tags = m_tags.value(drinkId);
    return recipe;
}

} // namespace WebRecipeStore
