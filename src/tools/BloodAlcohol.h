// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

// The blood alcohol estimate. It works in fixed point with four decimals, as a currency type does: every step
// below that says "rounded" keeps the nearest ten-thousandth (ties to even), which is what makes the result move in
// coarse steps (a man of 180 lb after 4 drinks in 2 hours: 0.088).
namespace BloodAlcohol {

enum class Sex { Male, Female };
enum class WeightUnit { Pounds, Kilograms };

struct Drinker {
    Sex sex = Sex::Female;
    // Whole numbers; the weight is at least 1, the others at least 0.
    qint64 weight = 90;
    WeightUnit unit = WeightUnit::Pounds;
    qint64 drinks = 1;
    qint64 hours = 1;
    // The alcohol of the drinks actually had, in US fluid ounces, in place of the drinks' count times 0.7.
    std::optional<double> alcoholOunces = std::nullopt;
};

// A level in ten-thousandths of a percent (880 is 0.088); negative once the body has burnt more than was drunk.
using Level = qint64;

// The steps, with r = 0.58 for a man and 0.49 for a woman:
//   A = drinks x 0.7 (ounces of alcohol), rounded, or the ounces of alcohol the drinks had held; B = hours x 0.012,
//   rounded; K = pounds / 2.2046, rounded (or the kilograms as given); P = (K x r, rounded) x 1000; U = 23.36 / P,
//   rounded; V = (U x 0.806, rounded) x 100; level = (V x A, rounded) - B.
Level estimate(const Drinker &drinker);

// The level as shown: up to four decimals, no trailing zeros ("0.088", "0.1", "0").
QString formatLevel(Level level);

// What to expect at a level that is not negative; empty below 0.02.
QString describe(Level level);
QString soberDescription();
// How a negative level is shown.
QString soberLevelText();

// A whole number from the text of a box: a decimal number rounded to the nearest whole number, ties to even;
// nothing when the text is not a number or does not fit in 32 bits.
std::optional<qint64> wholeNumber(const QString &text);

// The weight in the other unit, rounded to the nearest whole number.
qint64 convertWeight(qint64 weight, WeightUnit from, WeightUnit to);

} // namespace BloodAlcohol
