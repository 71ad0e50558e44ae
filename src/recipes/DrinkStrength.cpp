// SPDX-License-Identifier: GPL-3.0-or-later
#include "recipes/DrinkStrength.h"

#include "platform/Settings.h"
#include "recipes/RecipeAmount.h"
#include "store/DBLib.h"
#include "store/DrinkStrengthTable.h"
#include "store/GlassNames.h"
#include "store/TextEncoding.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>

namespace {

// The context of these texts for translators.
struct Texts {
    // Gives tr() the DrinkStrength context, so the texts below are translated under that name.
    Q_DECLARE_TR_FUNCTIONS(DrinkStrength)
};

} // namespace

namespace DrinkStrength {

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
    // Directions that name no way of making add no water.
    return 0.0;
}

namespace {

bool isWordCharacter(QChar c)
{
    // Only ASCII letters, digits and underscore join a word; any other character, accented letters
    // included, starts a new one.
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_';
}

// Whether a word of the text starts with this lower-case beginning, any letter case.
bool hasWordStarting(QStringView text, QLatin1StringView start)
{
    // Every match is tried, not just the first. In "restir, then stir", the first "stir" lies
    // inside a word and is passed over, and the second starts one and counts.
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
    // The table's order decides: "Shake, then blend" gives Blended, as "blend" is searched first.
    // The beginnings match whole words too, so "top" also matches "topping" and "shak" matches
    // "shaker".
    for (const auto &[word, preparation] : words) {
        if (hasWordStarting(directions, word))
            return preparation;
    }
    return Preparation::Unknown;
}

LineShare shareOf(const RecipeAmount &amount, bool topWith, std::optional<double> abv, bool nonAlcoholic)
{
    // A stated strength of exactly 0% counts as alcohol-free, just as the flag does.
    const bool noAlcohol = nonAlcoholic || (abv && *abv == 0.0);
    // "Top with" fills what the glass leaves: its volume is worked out with the glass, its alcohol per ml here.
    if (topWith && (noAlcohol || abv))
        return { LineShare::TopUp, 0, noAlcohol ? 0.0 : *abv / 100.0 };
    // A "top with" line of unknown strength, or an amount that is no volume: excluded if it may
    // hold alcohol or tops up, skipped if it holds none.
    if (topWith || !amount.isVolume()) {
        // A wedge or a rim of salt changes nothing worth naming; a spirit "to taste" does.
        return { (topWith || !noAlcohol) ? LineShare::Excluded : LineShare::Skipped, 0, 0 };
    }
    // A measured volume of unknown strength is left out and named, not counted as 0%.
    if (!noAlcohol && !abv)
        return { LineShare::Excluded, 0, 0 };
    // Counted: 60 ml at 40% adds 60 ml and 24 ml of alcohol; an alcohol-free line adds only its
    // volume.
    return { LineShare::Counted, amount.milliliters, noAlcohol ? 0.0 : amount.milliliters * *abv / 100.0 };
}

bool isTopWith(QStringView amount)
{
    // Leading spaces are ignored; any amount beginning with "top" counts, whatever its case.
    return amount.trimmed().startsWith(QLatin1StringView("top"), Qt::CaseInsensitive);
}

double toppedGlassMl(QStringView glassName)
{
    // Liquid in a topped glass with its ice, rules of thumb.
    static const std::pair<QLatin1StringView, double> fills[] {
        { QLatin1StringView("highball"), 200 },
        { QLatin1StringView("collins"), 240 },
        { QLatin1StringView("old fashioned"), 150 },
        { QLatin1StringView("rocks"), 150 },
        { QLatin1StringView("mug"), 400 },
        { QLatin1StringView("pilsner"), 330 },
        { QLatin1StringView("pint"), 450 },
        { QLatin1StringView("champagne"), 150 },
        { QLatin1StringView("flute"), 150 },
        { QLatin1StringView("wine"), 200 },
        { QLatin1StringView("hurricane"), 300 },
        { QLatin1StringView("mason"), 300 },
        { QLatin1StringView("fish bowl"), 1000 },
        { QLatin1StringView("pitcher"), 1000 },
        { QLatin1StringView("punch bowl"), 3000 },
        { QLatin1StringView("coffee"), 200 },
        { QLatin1StringView("cocktail"), 120 },
        { QLatin1StringView("coupe"), 150 },
        { QLatin1StringView("margarita"), 200 },
        { QLatin1StringView("parfait"), 250 },
        { QLatin1StringView("sour"), 150 },
        { QLatin1StringView("sherry"), 90 },
        { QLatin1StringView("shot"), 45 },
        { QLatin1StringView("cordial"), 60 },
        { QLatin1StringView("snifter"), 120 },
        { QLatin1StringView("pousse"), 60 },
    };
    // The first name found anywhere in the glass name wins, so order matters: "Coffee Mug" gives
    // 400, as "mug" comes before "coffee".
    for (const auto &[word, fill] : fills) {
        if (glassName.contains(word, Qt::CaseInsensitive))
            return fill;
    }
    // A glass the table does not know counts as a highball.
    return 200;
}

double toppedUpMl(double restMl, QStringView glassName)
{
    // Never negative: with 250 ml already in a 200 ml highball, the top-ups add nothing.
    return std::max(0.0, toppedGlassMl(glassName) - restMl);
}

Strength strengthOf(const QList<Line> &lines, Preparation preparation, const QString &glassName)
{
    Strength strength;
    strength.preparation = preparation;
    double volume = 0;
    double topAlcoholPerMl = 0;
    for (const Line &line : lines) {
        // Optional lines add no volume or alcohol and are never named.
        if (line.optional)
            continue;
        const LineShare share
            = shareOf(readRecipeAmount(line.amount), isTopWith(line.amount), line.abv, line.nonAlcoholic);
        // A line can be named both here and in excluded; each ingredient appears once in
        // unknownStrength, however many lines use it.
        if (leavesStrengthUnknown(share, line.abv, line.nonAlcoholic)) {
            strength.strengthMissing = true;
            if (!strength.unknownStrength.contains(line.ingredient.simplified()))
                strength.unknownStrength.append(line.ingredient.simplified());
        }
        if (share.kind == LineShare::Excluded)
            strength.excluded.append(QString(line.amount.simplified() + u' ' + line.ingredient.simplified()).trimmed());
        if (share.kind == LineShare::TopUp) {
            strength.toppedUp.append(line.ingredient.simplified());
            // The per-ml fractions of all top-ups are summed here and divided by their count
            // below, which gives their mean.
            topAlcoholPerMl += share.alcoholMl;
        }
        volume += share.volumeMl;
        // A TopUp share's alcoholMl is a fraction, not millilitres, so it is kept out of the sum;
        // its volumeMl is 0 as well.
        strength.alcoholMl += share.alcoholMl * (share.kind == LineShare::TopUp ? 0.0 : 1.0);
    }
    // Dilution applies to the counted lines only, before any top-up: 100 ml shaken becomes 130 ml.
    strength.volumeMl = volume * (1.0 + dilutionOf(preparation));
    if (!strength.toppedUp.isEmpty()) {
        // The top-ups share what the glass leaves; nothing when the rest fills it already.
        const double topped = toppedUpMl(strength.volumeMl, glassName);
        strength.volumeMl += topped;
        // The top-ups fill what is left in equal parts: with one at 0.4 and one at 0, the top-up
        // volume holds 0.2 ml of alcohol per ml.
        strength.alcoholMl += topped * topAlcoholPerMl / double(strength.toppedUp.size());
        // An unnamed glass is shown as a Highball Glass, the kind toppedGlassMl took it for.
        strength.glassName = shownGlassName(glassName.isEmpty() ? QStringLiteral("Highball Glass") : glassName);
    }
    return strength;
}

StandardDrink standardDrinkOf(const QLocale &locale)
{
    // The bare "C" locale names no country: the program's own default, as its texts are.
    if (locale.language() == QLocale::C)
        return StandardDrink::Us;
    switch (locale.territory()) {
    case QLocale::UnitedKingdom:
    case QLocale::Ireland:
        return StandardDrink::Uk;
    case QLocale::UnitedStates:
        return StandardDrink::Us;
    default:
        // Other countries count 10 g if they measure in metric, 14 g otherwise.
        return locale.measurementSystem() == QLocale::MetricSystem ? StandardDrink::Au : StandardDrink::Us;
    }
}

double gramsOf(StandardDrink standard)
{
    switch (standard) {
    case StandardDrink::Uk:
        return kUkStandardDrinkGrams;
    case StandardDrink::Au:
        return kMetricStandardDrinkGrams;
    case StandardDrink::Us:
        break;
    }
    // Us leaves the switch and gets 14 g here.
    return kUsStandardDrinkGrams;
}

QString nameOf(StandardDrink standard)
{
    switch (standard) {
    case StandardDrink::Uk:
        return Texts::tr("UK 8 g");
    case StandardDrink::Au:
        return Texts::tr("AU 10 g");
    case StandardDrink::Us:
        break;
    }
    return Texts::tr("US 14 g");
}

StandardDrink chosenStandardDrink()
{
    // Trimmed and upper-cased, so " uk" counts as UK; any other text, empty included, falls back
    // to the system locale.
    const QString chosen = Settings::StandardDrinkUnit.get().trimmed().toUpper();
    if (chosen == u"US")
        return StandardDrink::Us;
    if (chosen == u"UK")
        return StandardDrink::Uk;
    if (chosen == u"AU")
        return StandardDrink::Au;
    return standardDrinkOf(QLocale::system());
}

std::optional<double> rankingAbv(const Strength &strength)
{
    // A drink with nothing counted, or with an unknown-strength line left out, gets no rank rather
    // than a figure that is too low.
    if (!strength.known() || strength.strengthMissing)
        return std::nullopt;
    return strength.abvPercent();
}

QString describe(const Strength &strength, bool metric, StandardDrink standard)
{
    // An ingredient of no known strength leaves the whole figure unknown: never "0% ABV".
    if (strength.strengthMissing && !strength.unknownStrength.isEmpty())
        return (strength.unknownStrength.size() == 1 ? Texts::tr("Strength unknown (%1 has none)")
                                                     : Texts::tr("Strength unknown (%1 have none)"))
            .arg(strength.unknownStrength.join(QStringLiteral(", ")));
    // Nothing counted: empty text, unless lines were left out, and then those are named.
    if (!strength.known())
        return strength.excluded.isEmpty()
            ? QString()
            : Texts::tr("Strength unknown (excludes: %1)").arg(strength.excluded.join(QStringLiteral(", ")));
    const QLocale locale;
    // 60 ml at 40% is 24 ml of alcohol, or 18.9 g, which is 1.35 US drinks and shows as 1.4.
    const double standardDrinks = strength.alcoholGrams() / gramsOf(standard);
    // Tenths below two drinks, where they matter; whole ones above.
    const double rounded = standardDrinks < 2.0 ? qRound(standardDrinks * 10.0) / 10.0 : double(qRound(standardDrinks));
    // Only a rounded value of exactly 1.0 takes the singular; 'g' with 3 digits prints 1.4, not
    // 1.400000.
    const QString drinks = rounded == 1.0 ? Texts::tr("1 standard drink")
                                          : Texts::tr("%1 standard drinks").arg(locale.toString(rounded, 'g', 3));
    // Metric volumes show whole millilitres; others show ounces to a tenth.
    const QString volume = metric ? QStringLiteral("%1 ml").arg(locale.toString(qRound(strength.volumeMl)))
                                  : QStringLiteral("%1 oz").arg(locale.toString(
                                      qRound(strength.volumeMl / Measures::kOunce * 10.0) / 10.0, 'g', 3));
    // The markers are filled by number, not position: %1 drinks, %2 ABV, %3 volume and %4 the
    // standard's name, which the text shows second.
    QString text = Texts::tr("\u2248 %1 (%4) \u00B7 %2% ABV \u00B7 %3")
                       .arg(drinks, locale.toString(qRound(strength.abvPercent())), volume, nameOf(standard));
    if (!strength.toppedUp.isEmpty())
        text += u' '
            + Texts::tr("(estimated: %1 tops up a %2's usual fill)")
                  .arg(strength.toppedUp.join(QStringLiteral(", ")), strength.glassName);
    if (!strength.excluded.isEmpty())
        text += Texts::tr(" (excludes: %1)").arg(strength.excluded.join(QStringLiteral(", ")));
    return text;
}

std::optional<Strength> strengthOfDrink(DBLib &db, qint32 drinkId)
{
    const std::optional<DrinkStrengthTable::Inputs> inputs = DrinkStrengthTable::inputsOf(db.database(), drinkId);
    // A drink that is gone has no inputs, and so no strength.
    if (!inputs)
        return std::nullopt;
    QList<Line> lines;
    for (const DrinkStrengthTable::Inputs::Line &line : inputs->lines)
        lines.append({ DecodeText(line.amount), line.ingredient, line.abv, line.nonAlcoholic, line.optional });
    return strengthOf(lines, preparationOf(DecodeText(inputs->directions)), inputs->glassName);
}

} // namespace DrinkStrength
