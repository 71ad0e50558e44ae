// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

// What a recipe's free-text amount means for buying: a volume, a number of pieces, or nothing a planner can
// count ("to taste"). People write "1 1/2 oz", "3/4 oz", "45 ml", "2 cl", "1 tsp", "2 dashes", "a splash",
// "Top with", "½ cup", "3 slices", "8 leaves + 1 sprig", "2, halved".
struct RecipeAmount {
    struct Pieces {
        double count = 0;
        QString unit; // singular and lower case: "slice", "leaf"; empty for plain pieces ("2, halved")

        friend bool operator==(const Pieces &, const Pieces &) = default;
    };

    double milliliters = 0; // the liquid part
    QList<Pieces> pieces; // the counted part
    bool readable = false; // false: "to taste", listed with its drink, never dropped

    bool isVolume() const { return readable && milliliters > 0; }
};

// Reads one amount. A range ("1-2 oz") counts its upper end, so the party never runs short.
RecipeAmount readRecipeAmount(const QString &text);

// An ingredient line as recipes elsewhere write it ("1 1/2 oz Gin", "2 dashes Angostura bitters", "Top with soda
// water", "½ oz lime juice", "1 Bar Spoon Bénédictine"), split into its amount, as written, and the ingredient's
// name. A line that does not begin with an amount, or holds nothing after it, is all name and has no amount. A
// garnish said as such ("1 lime wedge, to garnish", "mint sprig (optional)") is an optional line of its name alone.
struct IngredientLineParts {
    QString amount;
    QString name;
    bool optional = false;

    friend bool operator==(const IngredientLineParts &, const IngredientLineParts &) = default;
};
IngredientLineParts splitIngredientLine(const QString &line);

// Volumes of the measures the reader knows, in milliliters.
namespace Measures {
inline constexpr double kOunce = 29.5735;
inline constexpr double kTeaspoon = 4.92892;
inline constexpr double kTablespoon = 14.7868;
inline constexpr double kCup = 236.588;
inline constexpr double kDash = 0.92; // 1/32 oz
inline constexpr double kDrop = 0.05;
inline constexpr double kSplash = 7.39; // 1/4 oz
inline constexpr double kBarspoon = 5.0;
inline constexpr double kTopWith = 88.72; // 3 oz: the soda or wine that fills a highball
inline constexpr double kRinse = 2.46; // 1/2 tsp swirled in the glass
} // namespace Measures
