// SPDX-License-Identifier: GPL-3.0-or-later
#include "planning/DrinkStrength.h"

#include "planning/RecipeAmount.h"
#include "store/DBLib.h"
#include "store/TextEncoding.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>

namespace {

// The context of these texts for translators.
struct Texts {
    // The macro gives Texts a static tr() whose translation context is "DrinkStrength".
    Q_DECLARE_TR_FUNCTIONS(DrinkStrength)
};

} // namespace

namespace DrinkStrength {

// The fraction of extra water that preparation adds. strengthOf scales the total volume by it, so
// 100 ml stirred becomes 125 ml; Unknown adds nothing.
double dilutionOf(Preparation preparation)
{
    switch (preparation) {
    case Preparation::Built:
        return 0.10;
    case Preparation::Stirred:
        return 0.25;
    case Preparation::Shaken:
        return 0.30;
    case Preparation::Blended:
        return 0.50;
    case Preparation::Unknown:
        break;
    }
    return 0.0;
}

namespace {

// Only ASCII letters, digits and underscore count as parts of a word; any other character,
// accented letters included, ends a word.
bool isWordCharacter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_';
}

// Whether a word of the text starts with this lower-case beginning, any letter case.
bool hasWordStarting(QStringView text, QLatin1StringView start)
{
    // Every case-insensitive match is tried, and the next search starts one past the last. In
    // "overstir, then stir", the match at 4 follows "r" and is rejected; the later one follows a
    // space and counts.
    for (qsizetype at = text.indexOf(start, 0, Qt::CaseInsensitive); at >= 0;
         at = text.indexOf(start, at + 1, Qt::CaseInsensitive)) {
        if (at == 0 || !isWordCharacter(text[at - 1]))
            return true;
    }
    return false;
}

} // namespace

Preparation preparationOf(QStringView directions)
{
    // Words, any case: "shaken", "shake", "stirring", "blender" ...; searched as plain text, since a million
    // directions are read when every drink's strength is worked out.
    static const std::pair<QLatin1StringView, Preparation> words[] {
        { QLatin1StringView("blend"), Preparation::Blended },
        { QLatin1StringView("shak"), Preparation::Shaken },
        { QLatin1StringView("stir"), Preparation::Stirred },
        { QLatin1StringView("build"), Preparation::Built },
        { QLatin1StringView("built"), Preparation::Built },
        { QLatin1StringView("pour"), Preparation::Built },
        { QLatin1StringView("fill"), Preparation::Built },
        { QLatin1StringView("top"), Preparation::Built },
    };
    // The table's order decides, not the order in the text: "Stir, then blend" gives Blended,
    // because "blend" is checked first.
    for (const auto &[word, preparation] : words) {
        if (hasWordStarting(directions, word))
            return preparation;
    }
    return Preparation::Unknown;
}

LineShare shareOf(const RecipeAmount &amount, bool topWith, std::optional<double> abv, bool nonAlcoholic)
{
    // A line has no alcohol when it is marked non-alcoholic or its ABV is exactly 0; an unknown
    // ABV alone does not make it so.
    const bool noAlcohol = nonAlcoholic || (abv && *abv == 0.0);
    // "Top with" fills the glass to whatever it holds: a guess the party planner may make, an estimate of strength
    // may not.
    if (topWith || !amount.isVolume()) {
        // A wedge or a rim of salt changes nothing worth naming; a topping of soda, or a spirit "to taste", does.
        return { (topWith || !noAlcohol) ? LineShare::Excluded : LineShare::Skipped, 0, 0 };
    }
    // A volume with an unknown ABV that is not marked non-alcoholic is also Excluded, adding
    // neither volume nor alcohol.
    if (!noAlcohol && !abv)
        return { LineShare::Excluded, 0, 0 };
    // For example, 45 ml at 40% adds 45 ml of volume and 18 ml of alcohol; a non-alcoholic 45 ml
    // adds the volume only.
    return { LineShare::Counted, amount.milliliters, noAlcohol ? 0.0 : amount.milliliters * *abv / 100.0 };
}

bool isTopWith(QStringView amount)
{
    // Leading spaces are ignored, so " Top up" counts while "to taste" does not.
    return amount.trimmed().startsWith(QLatin1StringView("top"), Qt::CaseInsensitive);
}

Strength strengthOf(const QList<Line> &lines, Preparation preparation)
{
    Strength strength;
    strength.preparation = preparation;
    double volume = 0;
    for (const Line &line : lines) {
        // An optional line is left out entirely: it is neither counted nor named among the
        // exclusions.
        if (line.optional)
            continue;
        const LineShare share
            = shareOf(readRecipeAmount(line.amount), isTopWith(line.amount), line.abv, line.nonAlcoholic);
        if (leavesStrengthUnknown(share, line.abv, line.nonAlcoholic))
            strength.strengthMissing = true;
        if (share.kind == LineShare::Excluded)
            strength.excluded.append(QString(line.amount.simplified() + u' ' + line.ingredient.simplified()).trimmed());
        volume += share.volumeMl;
        strength.alcoholMl += share.alcoholMl;
    }
    // Dilution is applied once, to the total volume only, so it lowers the ABV. For example, 60 ml
    // holding 24 ml of alcohol, shaken, becomes 78 ml.
    strength.volumeMl = volume * (1.0 + dilutionOf(preparation));
    return strength;
}

std::optional<double> rankingAbv(const Strength &strength)
{
    // A drink gets no ranking value when its strength is unknown or any line left it incomplete.
    if (!strength.known() || strength.strengthMissing)
        return std::nullopt;
    return strength.abvPercent();
}

QString describe(const Strength &strength, bool metric)
{
    // With no known strength, the result is empty when nothing was excluded and otherwise lists
    // the exclusions.
    if (!strength.known())
        return strength.excluded.isEmpty()
            ? QString()
            : Texts::tr("Strength unknown (excludes: %1)").arg(strength.excluded.join(QStringLiteral(", ")));
    const QLocale locale;
    const double standard = strength.alcoholGrams() / (metric ? kMetricStandardDrinkGrams : kUsStandardDrinkGrams);
    // Tenths below two drinks, where they matter; whole ones above.
    const double rounded = standard < 2.0 ? qRound(standard * 10.0) / 10.0 : double(qRound(standard));
    const QString drinks = rounded == 1.0 ? Texts::tr("1 standard drink")
                                          : Texts::tr("%1 standard drinks").arg(locale.toString(rounded, 'g', 3));
    // Milliliters are shown whole, and ounces to tenths with at most three significant digits.
    const QString volume = metric ? QStringLiteral("%1 ml").arg(locale.toString(qRound(strength.volumeMl)))
                                  : QStringLiteral("%1 oz").arg(locale.toString(
                                      qRound(strength.volumeMl / Measures::kOunce * 10.0) / 10.0, 'g', 3));
    QString text = Texts::tr("\u2248 %1 \u00B7 %2% ABV \u00B7 %3")
                       .arg(drinks, locale.toString(qRound(strength.abvPercent())), volume);
    if (!strength.excluded.isEmpty())
        text += Texts::tr(" (excludes: %1)").arg(strength.excluded.join(QStringLiteral(", ")));
    return text;
}

std::optional<Strength> strengthOfDrink(DBLib &db, qint32 drinkId)
{
    // An unknown drink id gives no result rather than an empty strength.
    SqlQuery drink = db.OpenReadRecordset("SELECT Description FROM Drinks WHERE ID = ?", drinkId);
    if (!drink.next())
        return std::nullopt;
    const Preparation preparation = preparationOf(DecodeText(drink.text(0)));
    QList<Line> lines;
    SqlQuery rows = db.OpenReadRecordset(
        "SELECT DrinkInfo.Amount, Ingredients.Ingredient, Ingredients.ABV, Ingredients.NonAlcohol, DrinkInfo.Optional "
        "FROM DrinkInfo JOIN Ingredients ON Ingredients.ID = DrinkInfo.IngID WHERE DrinkInfo.DrinkID = ? "
        "ORDER BY DrinkInfo.rowid",
        drinkId);
    // A NULL ABV becomes an unknown value. Lines come in rowid order, so the excluded list follows
    // the recipe's stored order.
    while (rows.next())
        lines.append({ DecodeText(rows.text(0)), rows.text(1),
            rows.isNull(2) ? std::nullopt : std::optional<double>(rows.real(2)), rows.boolean(3), rows.boolean(4) });
    return strengthOf(lines, preparation);
}

} // namespace DrinkStrength
