// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

class DBLib;
struct RecipeAmount;

// How strong a drink is, worked out from its recipe's amounts and its ingredients' strengths, with the water that
// ice adds as it is made. An estimate: amounts are read as the party planner reads them (a range counts its upper
// end), and a line whose volume or strength is not known is named, never guessed.
namespace DrinkStrength {

// How the drink is made, read from its directions; it decides the dilution.
enum class Preparation { Unknown, Built, Stirred, Shaken, Blended };

// Water from the ice, as a share of the drink's volume before it is made: built on ice 10%, stirred 25%, shaken
// 30%, blended 50%; nothing when the directions name no way of making it. Rules of thumb; measured dilution varies
// with the drink's strength, the ice and the time.
double dilutionOf(Preparation preparation);

// The way of making a drink its directions name ("Shake with ice...", "Stir...", "Blend...", "Build over ice",
// "Pour...", "Fill..."); the first word found counts, blending before shaking before stirring before building.
Preparation preparationOf(QStringView directions);

struct Line {
    QString amount;
    QString ingredient;
    std::optional<double> abv; // percent; nothing while unknown
    bool nonAlcoholic = false;
    bool optional = false;
};

struct Strength {
    double volumeMl = 0; // after dilution
    double alcoholMl = 0;
    Preparation preparation = Preparation::Unknown;
    QStringList excluded; // lines left out of the sums, as the recipe names them ("1 slice Ginger")
    // A line left out holds alcohol of a strength nobody gave: the sums say too little to rank the drink by.
    bool strengthMissing = false;
    QStringList unknownStrength; // the ingredients of no known strength that may hold alcohol, by name
    // "Top with" lines counted as filling the glass to its usual fill: the figure is an estimate.
    QStringList toppedUp;
    QString glassName; // the glass the top-up was worked out from

    bool known() const { return volumeMl > 0; }
    double abvPercent() const { return volumeMl > 0 ? 100.0 * alcoholMl / volumeMl : 0.0; }
    double alcoholGrams() const { return alcoholMl * 0.789; } // ethanol's density
};

// Standard drinks: 14 g of alcohol in the US, 8 g in the UK, 10 g in Australia (and the WHO's measure).
inline constexpr double kUsStandardDrinkGrams = 14.0;
inline constexpr double kUkStandardDrinkGrams = 8.0;
inline constexpr double kMetricStandardDrinkGrams = 10.0;

enum class StandardDrink { Us, Uk, Au };
// The standard a country counts in: the UK and Ireland 8 g, the US (and the bare "C" locale) 14 g, Australia, New
// Zealand and every other metric country 10 g.
StandardDrink standardDrinkOf(const QLocale &locale);
double gramsOf(StandardDrink standard);
// "US 14 g", "UK 8 g", "AU 10 g".
QString nameOf(StandardDrink standard);
// The standard chosen in the settings ("US", "UK", "AU"), else the country's.
StandardDrink chosenStandardDrink();

// The liquid a glass of this kind usually holds when a drink in it is topped up (ice in the glass taken into
// account): a highball about 200 ml. A glass the table does not know counts as a highball.
double toppedGlassMl(QStringView glassName);

// What one line adds to the sums: counted, left out and named, or passed by as holding nothing worth naming.
struct LineShare {
    // TopUp: a "Top with" line of known strength, which fills what the glass leaves.
    enum Kind { Counted, Excluded, Skipped, TopUp } kind = Skipped;
    double volumeMl = 0;
    double alcoholMl = 0;
};
LineShare shareOf(const RecipeAmount &amount, bool topWith, std::optional<double> abv, bool nonAlcoholic);
// Whether a line left out leaves the drink's strength unknown: its ingredient may hold alcohol, of no known strength.
inline bool leavesStrengthUnknown(const LineShare &share, std::optional<double> abv, bool nonAlcoholic)
{
    return share.kind == LineShare::Excluded && !abv && !nonAlcoholic;
}
// The strength to rank a drink by: nothing when none could be counted or a line of unknown strength was left out.
std::optional<double> rankingAbv(const Strength &strength);
// Whether the amount tops the glass up ("Top with", "top up").
bool isTopWith(QStringView amount);

// Optional lines (garnishes) count for nothing. A line whose amount is no volume ("1 slice", "to taste") is named
// in excluded unless its ingredient holds no alcohol (a lime wedge, a rim of salt). "Top with" fills the glass to
// its usual fill (toppedGlassMl of the glass named) after the rest, shared among such lines, and marks the figure an
// estimate. A line with a volume whose ingredient's strength is unknown is named too.
Strength strengthOf(const QList<Line> &lines, Preparation preparation, const QString &glassName = QString());
// The volume the top-up lines fill, given the rest of the drink after dilution.
double toppedUpMl(double restMl, QStringView glassName);

// "≈ 1 standard drink (US 14 g) · 24% ABV · 120 ml", in US units "≈ 1.2 standard drinks (US 14 g) · 24% ABV · 4.1 oz",
// "estimated, topped up to a Highball Glass's usual fill" when top-ups were counted, "(excludes: 1 slice Ginger)"
// when lines were left out; "Strength unknown (Blanco Tequila has none)" when an ingredient's strength is missing;
// empty when nothing could be counted.
QString describe(const Strength &strength, bool metric, StandardDrink standard = StandardDrink::Us);

// The drink's lines with their ingredients' strengths, and its way of making; nothing when the drink is gone.
std::optional<Strength> strengthOfDrink(DBLib &db, qint32 drinkId);

} // namespace DrinkStrength
