// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/DrinkListEntry.h"

#include <QHash>
#include <QList>

#include <optional>

class DBLib;

// Keeps every drink's stored strength (DrinkStrengthTable) worked out by the strength rules (DrinkStrength): afresh
// for all drinks when the table is stale, otherwise only for the drinks changed since.
namespace DrinkStrengthCache {

// True when the next use works every drink out afresh (after an upgrade, or a change to many drinks at once): at a
// large bar a wait worth telling the user about.
bool fillIsDue(DBLib &db);

// Brings the stored strengths up to date; `progress` hears of a fill afresh in thousandths of the work done.
void makeCurrent(DBLib &db, const ProgressCallback &progress = {});

// Drinks whose strength, in percent, is at least `least` and under `most` (no upper end when empty), in id order.
QList<qint32> drinksBetween(DBLib &db, double least, std::optional<double> most);

// Every known strength by drink id.
QHash<qint32, double> allStrengths(DBLib &db);

// Drinks whose stored strength differs from one worked out afresh, or rows of drinks that are gone (none while
// the table is stale).
QList<qint32> mismatches(DBLib &db);

} // namespace DrinkStrengthCache
