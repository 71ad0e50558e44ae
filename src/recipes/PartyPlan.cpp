// SPDX-License-Identifier: GPL-3.0-or-later
#include "recipes/PartyPlan.h"

#include "recipes/RecipeAmount.h"
#include "store/TextNormalization.h"

#include <QHash>

#include <algorithm>
#include <cmath>

QList<int> spreadServings(int guests, int drinksPerGuest, int drinkCount)
{
    QList<int> servings;
    if (drinkCount <= 0)
        return servings;
    // Negative guests or drink counts become zero. The first total % drinkCount drinks each take
    // one serving more: 10 servings over 3 drinks give 4, 3, 3.
    const int total = qMax(0, guests) * qMax(0, drinksPerGuest);
    for (int i = 0; i < drinkCount; ++i)
        servings.append(total / drinkCount + (i < total % drinkCount ? 1 : 0));
    return servings;
}

QList<PartyNeed> planParty(const QList<PartyDrink> &drinks, int bottleMilliliters)
{
    QHash<qint32, PartyNeed> needs;
    for (const PartyDrink &drink : drinks) {
        if (drink.servings <= 0)
            continue;
        for (const StockPlanning::PlanningLine &line : drink.lines) {
            const bool firstUse = !needs.contains(line.ingredientId);
            PartyNeed &need = needs[line.ingredientId];
            // Optional only while every drink that uses it can go without it.
            need.optional = (firstUse || need.optional) && line.optional;
            // The name, the flags and the stock come from the last line seen for the ingredient.
            need.ingredientId = line.ingredientId;
            need.ingredient = line.ingredient;
            need.nonAlcoholic = line.nonAlcoholic;
            need.inStock = line.inStock;
            const RecipeAmount amount = readRecipeAmount(line.amount);
            // An unreadable amount adds nothing, and each drink is named once under "to taste".
            if (!amount.readable) {
                if (!need.toTaste.contains(drink.name))
                    need.toTaste.append(drink.name);
                continue;
            }
            // Amounts scale by servings, so 45 ml over 8 servings needs 360 ml.
            need.milliliters += amount.milliliters * drink.servings;
            for (const RecipeAmount::Pieces &pieces : amount.pieces)
                need.pieces[pieces.unit] += pieces.count * drink.servings;
        }
    }
    QList<PartyNeed> list = needs.values();
    for (PartyNeed &need : list) {
        // Only alcoholic needs with a volume get bottles. The 1e-9 keeps rounding error from
        // adding one: 1500 ml in 750 ml bottles is 2, not 3.
        if (!need.nonAlcoholic && need.milliliters > 0 && bottleMilliliters > 0)
            need.bottles = int(std::ceil(need.milliliters / bottleMilliliters - 1e-9));
    }
    // Sorted by ingredient name, as the hash gives no useful order.
    std::sort(list.begin(), list.end(),
        [](const PartyNeed &a, const PartyNeed &b) { return nameLessThan(a.ingredient, b.ingredient); });
    return list;
}

namespace {

QString volumeText(double milliliters)
{
    // From 1000 ml up, the volume shows in litres to one decimal (1500 gives "1.5 l"); below that,
    // in whole millilitres rounded up.
    if (milliliters >= 1000)
        return QStringLiteral("%1 l").arg(QString::number(milliliters / 1000, 'f', 1));
    return QStringLiteral("%1 ml").arg(std::ceil(milliliters - 1e-9));
}

QString piecesText(double count, const QString &unit)
{
    // Counts round up, so 2.5 limes shows as 3.
    const qint64 whole = qint64(std::ceil(count - 1e-9));
    if (unit.isEmpty())
        return QString::number(whole);
    QString plural = unit;
    // The plural is irregular for leaf and cherry; a unit ending in h or s adds "es" (dash gives
    // dashes), and any other adds "s".
    if (whole != 1) {
        if (unit == u"leaf")
            plural = QStringLiteral("leaves");
        else if (unit == u"cherry")
            plural = QStringLiteral("cherries");
        else if (unit.endsWith(u'h') || unit.endsWith(u's'))
            plural = unit + QStringLiteral("es");
        else
            plural = unit + u's';
    }
    return QStringLiteral("%1 %2").arg(whole).arg(plural);
}

} // namespace

QString describeNeed(const PartyNeed &need, int bottleMilliliters)
{
    QStringList parts;
    if (need.bottles > 0) {
        parts.append(
            QStringLiteral("%1 × %2 (%3)")
                .arg(need.bottles)
                .arg(bottleMilliliters >= 1000 ? QStringLiteral("1 l") : QStringLiteral("%1 ml").arg(bottleMilliliters),
                    volumeText(need.milliliters)));
    } else if (need.milliliters > 0) {
        parts.append(volumeText(need.milliliters));
    }
    for (auto it = need.pieces.cbegin(); it != need.pieces.cend(); ++it)
        parts.append(piecesText(it.value(), it.key()));
    if (!need.toTaste.isEmpty())
        parts.append(QStringLiteral("to taste (%1)").arg(need.toTaste.join(QStringLiteral(", "))));
    return parts.join(QStringLiteral(", "));
}
