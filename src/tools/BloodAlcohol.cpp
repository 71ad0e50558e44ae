// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/BloodAlcohol.h"

#include <QCoreApplication>
#include <QLocale>

#include <cmath>
#include <limits>

namespace {

// Four decimals: 1.0 is 10000.
constexpr qint64 kOne = 10000;

// numerator / denominator to the nearest whole number, ties to even; the denominator is positive.
qint64 divideRounded(qint64 numerator, qint64 denominator)
{
    // Negative numerators are rounded by their magnitude and then negated, so rounding is the same
    // on both sides of zero.
    if (numerator < 0)
        return -divideRounded(-numerator, denominator);
    const qint64 quotient = numerator / denominator;
    // Twice the remainder against the denominator tests the half without fractions: 25/10 ties at
    // quotient 2, which is even and stays 2; 35/10 ties at 3, which is odd and becomes 4.
    const qint64 twiceRemainder = 2 * (numerator % denominator);
    if (twiceRemainder > denominator || (twiceRemainder == denominator && quotient % 2 != 0))
        return quotient + 1;
    return quotient;
}

// A product of two four-decimal values, rounded back to four decimals.
qint64 times(qint64 a, qint64 b)
{
    // Each factor carries four decimals, so the product carries eight; dividing by kOne brings it
    // back to four, e.g. 5000 x 5000 (0.5 x 0.5) is 25000000, which becomes 2500 (0.25).
    return divideRounded(a * b, kOne);
}

constexpr qint64 kPoundsPerKilogram = 22046; // 2.2046

} // namespace

namespace BloodAlcohol {

Level estimate(const Drinker &drinker)
{
    // 0.58 and 0.49 at four decimals.
    const qint64 r = drinker.sex == Sex::Male ? 5800 : 4900;
    // A weight below 1 is taken as 1, so P is never zero before U divides by it.
    const qint64 weight = std::max<qint64>(drinker.weight, 1);
    // Given ounces are taken no lower than 0 and rounded to four decimals; otherwise 4 drinks give
    // 28000 (2.8 oz).
    const qint64 a = drinker.alcoholOunces ? std::llround(std::max(*drinker.alcoholOunces, 0.0) * double(kOne))
                                           : drinker.drinks * 7000; // x 0.7
    // 2 hours give 240 (0.024).
    const qint64 b = drinker.hours * 120; // x 0.012
    // Pounds are scaled by kOne twice because dividing by the scaled 2.2046 removes one: 180 lb
    // gives 18000000000 / 22046, rounded to 816475 (81.6475 kg).
    const qint64 kilograms = drinker.unit == WeightUnit::Kilograms
        ? weight * kOne
        : divideRounded(weight * kOne * kOne, kPoundsPerKilogram);
    // For that man, 816475 x 5800 rounds from the tie 473555.5 to the even 473556, so P is
    // 473556000.
    const qint64 p = times(kilograms, r) * 1000;
    // 23.36 is scaled twice so that dividing by P leaves four decimals: 2336000000 / 473556000 is
    // 4.93, so U is 5.
    const qint64 u = divideRounded(233600 * kOne, p); // 23.36 / P
    // 5 x 8060 gives 4.03, which rounds to 4, and x 100 makes V 400.
    const qint64 v = times(u, 8060) * 100; // x 0.806, then x 100
    // 400 x 28000 gives 1120, minus 240 leaves 880, which is 0.088.
    return times(v, a) - b;
}

QString formatLevel(Level level)
{
    // The sign is kept apart so that / and % work on the magnitude; % on a negative level would
    // give negative digits.
    const QString sign = level < 0 ? QStringLiteral("-") : QString();
    const qint64 magnitude = level < 0 ? -level : level;
    QString text = sign + QString::number(magnitude / kOne);
    // Padding to four digits keeps leading zeros: 880 gives "0880", which is stripped to "088" for
    // "0.088"; 10000 gives "0000", so no point is written.
    QString decimals = QStringLiteral("%1").arg(magnitude % kOne, 4, 10, QLatin1Char('0'));
    while (decimals.endsWith(u'0'))
        decimals.chop(1);
    if (!decimals.isEmpty())
        text += u'.' + decimals;
    return text;
}

QString describe(Level level)
{
    if (level < 0)
        return soberDescription();
    // Each threshold that holds overrides the ones below it; the first two include their value.
    struct Threshold {
        Level from;
        bool inclusive;
        const char *text;
    };
    // Thresholds are in ten-thousandths (200 is 0.02) and ascending, and the loop keeps the last
    // one that holds: exactly 1500 is not above 1500, so it stays "Legally drunk".
    static constexpr Threshold thresholds[] = {
        { 200, true, QT_TRANSLATE_NOOP("BloodAlcohol", "Slight mood changes") },
        { 800, true, QT_TRANSLATE_NOOP("BloodAlcohol", "Legally drunk, deterioration of reaction time and control.") },
        { 1500, false,
            QT_TRANSLATE_NOOP("BloodAlcohol",
                "Impaired balance, movement, and coordination. Difficulty standing, walking, talking.") },
        { 2000, false, QT_TRANSLATE_NOOP("BloodAlcohol", "Decreased pain and sensation. Erratic emotions.") },
        { 3000, false, QT_TRANSLATE_NOOP("BloodAlcohol", "Diminished reflexes. Semi-consciousness. ") },
        { 4000, false,
            QT_TRANSLATE_NOOP("BloodAlcohol", "Loss of consciousness. Very limited reflexes. Anesthetic effects. ") },
        { 5000, false, QT_TRANSLATE_NOOP("BloodAlcohol", "Death from respiratory arrest") },
    };
    const char *description = nullptr;
    for (const Threshold &threshold : thresholds) {
        if (threshold.inclusive ? level >= threshold.from : level > threshold.from)
            description = threshold.text;
    }
    // Below 200 no threshold holds, so the result is empty; the marked texts are translated only
    // here, in the "BloodAlcohol" context.
    return description ? QCoreApplication::translate("BloodAlcohol", description) : QString();
}

QString soberDescription()
{
    return QCoreApplication::translate("BloodAlcohol", "You are completely sober");
}

QString soberLevelText()
{
    return QStringLiteral("0.0000");
}

std::optional<qint64> wholeNumber(const QString &text)
{
    const QString trimmed = text.trimmed();
    bool ok = false;
    // Tried in the C locale first, so a point decimal reads in any language, then in the user's
    // locale.
    double value = QLocale::c().toDouble(trimmed, &ok);
    if (!ok)
        value = QLocale().toDouble(trimmed, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    // The default rounding mode sends halves to the even neighbour.
    const double rounded = std::nearbyint(value);
    // The range is checked on the double before the cast, so too large a value gives nothing
    // rather than a wrapped number; 2.5 becomes 2 and 3.5 becomes 4.
    if (rounded < std::numeric_limits<qint32>::min() || rounded > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return qint64(rounded);
}

qint64 convertWeight(qint64 weight, WeightUnit from, WeightUnit to)
{
    // The same unit, or a weight that is not positive, comes back unchanged.
    if (from == to || weight <= 0)
        return weight;
    // 180 lb gives 1800000 / 22046, which rounds to 82 kg; 82 kg gives 1807772 / 10000, which
    // rounds to 181 lb.
    return to == WeightUnit::Kilograms ? divideRounded(weight * kOne, kPoundsPerKilogram)
                                       : divideRounded(weight * kPoundsPerKilogram, kOne);
}

} // namespace BloodAlcohol
