// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QtGlobal>

class SqlDatabase;

// What each drink still lacks from the stock, kept current as the stock and the recipes change, so that planning
// (what to buy next, what is one step away) and the views with substitutes counted read a few index entries
// instead of working every recipe out again.
//
// Table DrinkNeeds, one row per drink that has recipe lines:
//   Missing, FirstMissing, LastMissing: how many distinct ingredients of its required lines are not in stock, and
//     the smallest and largest of their ids (so for one or two missing, exactly which);
//   Needs, FirstNeed, LastNeed: the same with substitutes counted: an ingredient not in stock is no need when an
//     ingredient of its substitute group is; otherwise the need is the group, named by the smallest ingredient id
//     in it (or the ingredient itself when it has no group).
// Optional lines (garnishes) are never needs. Settings.DrinkNeedsUpdate says whether the table is current; while it
// is not, the changes below leave it alone and the next reader works it out afresh.
namespace DrinkNeeds {

// The indexes the questions read the table by.
extern const char *const kNeedsIndexes;

bool isCurrent(SqlDatabase &db);
// Something changed that the table does not follow line by line (a substitute group, a wholesale stock change).
void markStale(SqlDatabase &db);
// Works every drink out afresh when the table is stale; cheap when it is current.
void makeCurrent(SqlDatabase &db);

// The drinks of an id range after their recipes were written (a range with no lines loses its rows).
void drinksChanged(SqlDatabase &db, qint32 firstId, qint32 lastId);
// A deleted drink.
void forgetDrink(SqlDatabase &db, qint32 drinkId);
// After the stock marks of the ingredients in temp.ChangedIngredients changed: the drinks that use them, or
// another ingredient of their substitute groups, are worked out again.
void stockChanged(SqlDatabase &db);

// Drinks whose stored row differs from one worked out afresh (none while the table is stale).
QList<qint32> mismatches(SqlDatabase &db);

} // namespace DrinkNeeds
