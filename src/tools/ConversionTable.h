// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The conversion calculator's 22 bar and kitchen measures and how many of each make one US fluid ounce.
namespace ConversionTable {

constexpr int kUnitCount = 22;

// The units in the order the calculator lists them; positions below count from 0.
QStringList unitNames();

// quantity (already in single precision, as the box reads it) from the unit at position `from` to the unit at
// position `to`: factor(to) x (quantity / factor(from)), rounded to three decimals with ties to even.
double convert(float quantity, int from, int to);

// A result as shown: no trailing zeros ("25.35", "4").
QString formatResult(double value);

// What the quantity box holds.
struct Quantity {
    enum class State {
        Empty, // nothing to convert
        Number, // value holds it
        NotNumeric, // a character other than digits and one decimal point
        Unreadable, // only acceptable characters, yet no number (a lone point, too large)
    };
    State state = State::Empty;
    float value = 0.0f;
};
Quantity readQuantity(const QString &text);

} // namespace ConversionTable
