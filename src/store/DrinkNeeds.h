// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/KeptTable.h"

#include <QList>
#include <QtGlobal>

class SqlDatabase;

// What each drink still lacks from the stock, kept as the stock and the recipes change, so that planning (what to
// buy next, what is one step away) and the views with substitutes counted read a small table instead of working
// every recipe out again.
//
// Table DrinkNeeds, one row per drink that has recipe lines and lacks at most two things with substitutes counted
// (the questions are about drinks one or two purchases away; a drink that lacks more has no row, so the table stays
// a fraction of the bar and following a stock change rewrites few rows):
//   Missing, FirstMissing, LastMissing: how many distinct ingredients of its required lines are not in stock, and
//     the smallest and largest of their ids (so for one or two missing, exactly which);
//   Needs, FirstNeed, LastNeed: the same with substitutes counted: an ingredient not in stock is no need when an
//     ingredient of its substitute group is; otherwise the need is the group, named by the smallest ingredient id
//     in it (or the ingredient itself when it has no group).
// Optional lines (garnishes) are never needs. Settings.DrinkNeedsUpdate says whether the table is kept; while it is
// not, the changes below leave it alone and the next reader works it out afresh. Table DrinkNeedsPending holds the
// ingredients whose stock mark changed since the kept table was last brought up to date.
namespace DrinkNeeds {

// The indexes of the drinks one purchase away, by what they lack: what to buy next reads them alone. Drinks two away
// are read from the table, which is small; indexing them would cost every stock change more than it saves.
extern const char *const kNeedsIndexes;

// Whether the table is kept, what is owed (ingredients, by id): see KeptTable.
extern const KeptTable kept;

// Kept and up to date: the table answers as it stands.
bool isCurrent(SqlDatabase &db);
// Kept: up to date but for the stock changes noted in DrinkNeedsPending.
bool isKept(SqlDatabase &db);
// Something changed that the table does not follow line by line (a substitute group, a wholesale stock change).
void markStale(SqlDatabase &db);
// Works every drink out afresh when the table is stale, and follows the noted stock changes when it is kept; cheap
// when it is current.
void makeCurrent(SqlDatabase &db);

// The drinks of an id range after their recipes were written (a range with no lines loses its rows).
void drinksChanged(SqlDatabase &db, qint32 firstId, qint32 lastId);
// A deleted drink.
void forgetDrink(SqlDatabase &db, qint32 drinkId);
// After the stock marks of the ingredients in temp.ChangedIngredients changed: they are noted, and the drinks that
// use them (or another ingredient of their substitute groups) are worked out again when the table is next read.
// A stock change then costs a few rows however many drinks use a busy bottle, and several changes are followed in
// one pass.
void stockChanged(SqlDatabase &db);

// Drinks whose stored row, once brought up to date, differs from one worked out afresh (none while the table is
// stale).
QList<qint32> mismatches(SqlDatabase &db);

} // namespace DrinkNeeds
