// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/ConversionTable.h"

#include <QLocale>

#include <cmath>

namespace {

struct Unit {
    const char16_t *name;
    double perOunce;
};

// Units per fluid ounce. The metric ones follow from 29.5857988165 ml to the ounce; a fifth is the 750 ml bottle
// (25.4 oz) and a tenth, like the measurement chart says, the 375 ml one (12.7 oz).
constexpr Unit kUnits[ConversionTable::kUnitCount] = {
    { u"Dash", 32 },
    { u"Splash", 16 },
    { u"Teaspoon", 6 },
    { u"Tablespoon", 2 },
    { u"Ounce", 1 },
    { u"Pony", 1 },
    { u"Jigger", 2.0 / 3.0 },
    { u"Miniature", 0.5 },
    { u"Cup", 0.125 },
    { u"Half Pint", 0.125 },
    { u"Split", 0.166666 },
    { u"Wineglass", 0.25 },
    { u"Pint", 0.0625 },
    { u"English Fifth", 0.0390625 },
    { u"Fifth", 0.03937 },
    { u"Quart", 0.03125 },
    { u"Tenth", 0.07874 },
    { u"Gallon", 0.0078125 },
    { u"Liter", 0.0295857988165 },
    { u"Deciliter", 0.295857988165 },
    { u"Centiliter", 2.95857988165 },
    { u"Milliliter", 29.5857988165 },
};

} // namespace

namespace ConversionTable {

QStringList unitNames()
{
    QStringList names;
    for (const Unit &unit : kUnits)
        names.append(QString::fromUtf16(unit.name));
    return names;
}

double convert(float quantity, int from, int to)
{
    const double result = kUnits[to].perOunce * (double(quantity) / kUnits[from].perOunce);
    // The default rounding mode sends halves to the even neighbour.
    return std::nearbyint(result * 1000.0) / 1000.0;
}

QString formatResult(double value)
{
    QString text = QString::number(value, 'f', 3);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text == u"-0" ? QStringLiteral("0") : text;
}

Quantity readQuantity(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {};
    // Digits and one decimal point, written as "." or as the user's language writes it.
    const QString localPoint = QLocale().decimalPoint();
    QString plain;
    bool sawPoint = false;
    for (const QChar ch : trimmed) {
        const bool point = ch == u'.' || QString(ch) == localPoint;
        if ((point && sawPoint) || (!point && !(ch >= u'0' && ch <= u'9')))
            return { Quantity::State::NotNumeric, 0.0f };
        sawPoint = sawPoint || point;
        plain.append(point ? QChar(u'.') : ch);
    }
    bool ok = false;
    const float value = QLocale::c().toFloat(plain, &ok);
    if (!ok || !std::isfinite(value))
        return { Quantity::State::Unreadable, 0.0f };
    return { Quantity::State::Number, value };
}

} // namespace ConversionTable
