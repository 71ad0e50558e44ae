// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QtGlobal>

#include <optional>

class SqlDatabase;

// Each drink's strength as last worked out, so a filter or a sort by strength reads one table instead of reading
// and working out every recipe.
//
// Table DrinkStrengths, one row per drink whose strength is known: ABV in percent, after dilution.
// Table DrinkStrengthsPending: drinks to work out again. Triggers put a drink there when it is added, its directions
//   change or it is deleted, and every drink that uses an ingredient whose strength or non-alcoholic mark changes.
// Settings.DrinkStrengthsUpdate says whether the table is kept; while it is not, the triggers do nothing and the
// next reader works every drink out afresh. The working out itself belongs to the strength rules (DrinkStrength);
// this keeps the table and says what is owed.
namespace DrinkStrengthTable {

extern const char *const kSchema;

bool isCurrent(SqlDatabase &db);
void markStale(SqlDatabase &db);
void markCurrent(SqlDatabase &db);

// The drinks written since the table last caught up, in id order.
QList<qint32> pending(SqlDatabase &db);
// Whether more than `most` drinks wait, counted no further than that.
bool morePendingThan(SqlDatabase &db, qint64 most);
void clearPending(SqlDatabase &db);

// Stores a drink's strength (replacing the one it had); an unknown one, or a drink that is gone, has no row.
void write(SqlDatabase &db, qint32 drinkId, std::optional<double> abv);
// Empties the table for a fill from scratch, which then writes its rows in id order and builds the index once.
void beginFill(SqlDatabase &db);
void endFill(SqlDatabase &db);

// The drinks whose stored strength lies in [least, most) percent, in id order (most empty: no upper end).
QList<qint32> drinksBetween(SqlDatabase &db, double least, std::optional<double> most);

} // namespace DrinkStrengthTable
