// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/DrinkPersonal.h"
#include "store/ExchangeRecipes.h"

#include <QByteArray>
#include <QJsonArray>
#include <QList>
#include <QString>

// A recipe as schema.org describes it (what recipe web pages embed and other bar programs export), in the terms of
// the recipes here. The glass travels by name: the drink's glass number means nothing to another program.
struct WebRecipe {
    ExchangedDrink drink;
    QString glass;
    bool nonAlcoholic = false;
    // The user's rating and tags travel as schema.org's aggregateRating (of one rating) and keywords; notes only in
    // a bar's archive, as pourwell:notes.
    DrinkPersonal::Marks personal = {};
};

// Reads every Recipe of a JSON-LD document: one Recipe, an array of them, an ItemList, a @graph, or a page whose
// mainEntity is one. Ingredient lines are split into amount and name ("1 1/2 oz Gin"); a line that cannot be split
// is kept whole as the name. Lines this program wrote carry their parts as they were, and come back unchanged.
// Throws DrinkFileError naming the source and the place: malformed JSON, no Recipe, a recipe without a name or
// ingredients, a text no drink may hold, more recipes or bytes than a drink file may hold. A web page's block may
// describe something else (the site, the breadcrumbs): there no Recipe is no fault (noRecipeIsAFault false). A whole
// bar's archive holds every drink, also one whose recipe has no lines yet (ingredientsRequired false).
struct JsonLdReading {
    bool noRecipeIsAFault = true;
    bool ingredientsRequired = true;
};
QList<WebRecipe> readJsonLdRecipes(const QByteArray &json, const QString &sourceName, JsonLdReading reading = {});
QList<WebRecipe> readJsonLdRecipes(const QString &path);

// A recipe line as other programs write it: the amount, then the ingredient ("1 1/2 oz Gin"); the ingredient alone
// when there is no amount.
QString ingredientLineText(const ExchangedDrink::Line &line);

// A JSON-LD document (see jsonLdOf) built a recipe at a time, so a long export never holds its recipes and their
// document at once.
class JsonLdWriter
{
public:
    // Notes are the user's own: a bar's archive keeps them, recipes for others leave them out.
    enum class Notes { Left, Written };
    explicit JsonLdWriter(Notes notes = Notes::Left)
        : m_notes(notes)
    { }

    void add(const WebRecipe &recipe);
    QByteArray document() const;

private:
    Notes m_notes;
    // Each item is written out as it is added, indented as the whole document indents it, so a long list never
    // holds its items as JSON values (several times their text) at once.
    QByteArray m_itemsText;
    qsizetype m_count = 0;
};

// One JSON-LD document: an ItemList of Recipes with name, recipeIngredient ("1 1/2 oz Gin"), recipeInstructions,
// recipeCategory ("Cocktail" or "Non-alcoholic"), tool (the glass), image (the picture as a data URL), keywords (the
// tags) and aggregateRating (the user's own, as one rating of up to five).
QByteArray jsonLdOf(const QList<WebRecipe> &recipes, JsonLdWriter::Notes notes = JsonLdWriter::Notes::Left);
