// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>

class DBLib;

// One recipe as the detail pane shows it.
struct DrinkDetail {
    qint32 id = 0;
    QString name;
    int glassId = 0;
    QString glassName; // in the program's language
    QString directions;
    bool favorite = false;
    bool submitted = false;
    QStringList lines; // "1 1/2 oz Vodka", "1 Lime Wedge (optional)", in stored order
    QByteArray picture; // the drink's own picture file, when it has one
};

// A recipe as it is printed: the amounts decoded, the ingredient names exactly as stored (an optional line's
// marked "(optional)", as the pane shows it).
struct RecipeText {
    QString name;
    QList<QPair<QString, QString>> lines; // amount, ingredient
    QString directions;
    QString glassName;
};

// A recipe line for display: the amount as stored, a blank when it holds more than blanks, then
// the ingredient trimmed; "|" never shows. An amount that says what the ingredient is for ("For rim")
// follows it: "Salt, for rim".
QString composeIngredientLine(const QString &amount, const QString &ingredient);

// Reads a drink with its lines. A drink that is gone gives nothing; a line whose ingredient is gone
// is left out. With markSubstitutes, a line whose ingredient is not in stock but stood in for by one of its
// substitute group says so: "1 oz Lime Juice — using Lemon Juice".
std::optional<DrinkDetail> readDrinkDetail(DBLib &db, qint32 drinkId, bool markSubstitutes = false);

// What follows an optional line's ingredient, in the program's language: "(optional)".
QString optionalMark();

// Reads a drink for printing; a drink that is gone gives nothing.
std::optional<RecipeText> readRecipeText(DBLib &db, qint32 drinkId);
