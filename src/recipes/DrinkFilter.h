// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/CompactDrinkList.h"

#include <QList>
#include <QString>

#include <optional>

class DBLib;

// What the list is narrowed to beside its view: drinks with a tag, rated at least so many stars, of a strength.
struct DrinkFilter {
    enum class Strength { Any, Light, Medium, Strong };

    QString tag; // empty: any tag or none
    int leastStars = 0; // 0: rated or not
    Strength strength = Strength::Any;

    bool isActive() const { return !tag.isEmpty() || leastStars > 0 || strength != Strength::Any; }
    friend bool operator==(const DrinkFilter &, const DrinkFilter &) = default;
};

namespace DrinkFilters {

// Where each strength begins and ends, in percent alcohol by volume: light under 10%, medium to 20%, strong above.
inline constexpr double kLightBelow = 10.0;
inline constexpr double kStrongFrom = 20.0;

// The ids of the drinks that pass, in id order; only while the filter is active. A drink whose strength is not
// known passes no strength.
QList<qint32> passing(DBLib &db, const DrinkFilter &filter);

// The drinks of these ids (ascending) as the list shows them, for a filter over every drink: read by id, which for
// a narrow filter costs a fraction of reading every name.
CompactDrinkList readDrinks(DBLib &db, const QList<qint32> &sortedIds);

} // namespace DrinkFilters
