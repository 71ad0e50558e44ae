// SPDX-License-Identifier: GPL-3.0-or-later
#include "recipes/DrinkFilter.h"

#include "platform/SqlTransaction.h"
#include "recipes/DrinkStrengthCache.h"
#include "store/DBLib.h"
#include "store/DrinkPersonal.h"

#include <algorithm>
#include <iterator>

namespace {

// Intersects the ids gathered so far with more; std::set_intersection needs both lists ascending
// and keeps that order. With nothing gathered yet, the new list passes whole: after nothing,
// {5,7,9} stays {5,7,9}; after {2,5,9}, it gives {5,9}.
QList<qint32> common(const std::optional<QList<qint32>> &soFar, const QList<qint32> &more)
{
    if (!soFar)
        return more;
    QList<qint32> both;
    std::set_intersection(soFar->cbegin(), soFar->cend(), more.cbegin(), more.cend(), std::back_inserter(both));
    return both;
}

} // namespace

namespace DrinkFilters {

QList<qint32> passing(DBLib &db, const DrinkFilter &filter)
{
    // The lookups below, and any strengths written while they run, share this one transaction.
    SqlTransaction reading(db.database());
    // Empty while no criterion has narrowed the list yet, which is not the same as an empty list,
    // where nothing passed.
    std::optional<QList<qint32>> ids;
    if (!filter.tag.isEmpty())
        ids = DrinkPersonal::drinksTagged(db, filter.tag);
    // Once a criterion leaves no ids, the later lookups are skipped, as the intersection could
    // only stay empty.
    if (filter.leastStars > 0 && (!ids || !ids->isEmpty()))
        ids = common(ids, DrinkPersonal::drinksRatedAtLeast(db, filter.leastStars));
    if (filter.strength != DrinkFilter::Strength::Any && (!ids || !ids->isEmpty())) {
        // Light runs from 0 up to kLightBelow, and Medium from there up to kStrongFrom. Strong has
        // no upper end. Any cannot get here, but it shares Strong's case so that the switch names
        // every value.
        const auto [least, most] = [&]() -> std::pair<double, std::optional<double>> {
            switch (filter.strength) {
            case DrinkFilter::Strength::Light:
                return { 0.0, kLightBelow };
            case DrinkFilter::Strength::Medium:
                return { kLightBelow, kStrongFrom };
            case DrinkFilter::Strength::Strong:
            case DrinkFilter::Strength::Any:
                break;
            }
            return { kStrongFrom, std::nullopt };
        }();
        ids = common(ids, DrinkStrengthCache::drinksBetween(db, least, most));
    }
    // Committed, not rolled back: working out the strengths may have written them.
    reading.commit();
    // With no criterion active, ids stays empty and the result is an empty list, not every drink.
    return ids.value_or(QList<qint32> {});
}

CompactDrinkList readDrinks(DBLib &db, const QList<qint32> &sortedIds)
{
    return db.readDrinksWithIds(sortedIds);
}

} // namespace DrinkFilters
