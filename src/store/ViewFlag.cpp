// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/ViewFlag.h"

// The switch names all three enumerators, and each case returns the column name spelled out.
QString flagKey(ViewFlag flag)
{
    switch (flag) {
    case ViewFlag::CurrentStock:
        return QStringLiteral("CurrentStock");
    case ViewFlag::NonAlcoholic:
        return QStringLiteral("NonAlcoholic");
    case ViewFlag::CurrentStockNonAlcoholic:
        return QStringLiteral("CurrentStockNonAlcoholic");
    }
    // Reached only for a value outside the three enumerators, such as one cast from an integer.
    return {};
}

std::optional<ViewFlag> viewFlagFromKey(const QString &key)
{
    // Goes through flagKey, so the two mappings cannot disagree; any other key gives nullopt.
    for (const ViewFlag flag : { ViewFlag::CurrentStock, ViewFlag::NonAlcoholic, ViewFlag::CurrentStockNonAlcoholic }) {
        if (flagKey(flag) == key)
            return flag;
    }
    return std::nullopt;
}
