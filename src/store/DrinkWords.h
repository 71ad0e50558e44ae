// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

#include "store/KeptTable.h"

#include <optional>

class SqlDatabase;

// An index of the words in every drink's name and directions, so that finding drinks by a piece of a word reads a
// few index entries instead of decoding every recipe.
//
// Table DrinkWords (full-text, docid = drink id): the name and directions decoded and folded as searches compare
//   them (DrinkSearch::foldedText); the engine's tokenizer splits them into words at every ASCII character that is
//   not a letter or digit.
// Table WordSuffixes (Suffix, Word): every word of the index with each of its endings of three characters or more,
//   so the words holding a piece are found by the start of their endings, in one index range.
// Table DrinkWordsPending: drinks written since the index last caught up. Triggers on Drinks put them there, so every
//   way a drink is added, changed, restored or deleted is followed; the next search indexes them again.
// Settings.DrinkWordsUpdate says whether the index is kept; while it is not, the triggers do nothing and the next
// search builds it afresh.
namespace DrinkWords {

// Whether the index is kept, what is owed: see KeptTable.
extern const KeptTable kept;
// The tables and triggers, as a fresh file and an upgraded one create them.
const char *schema();

enum class Column { Name, Directions };

bool isCurrent(SqlDatabase &db);
void markStale(SqlDatabase &db);
// Builds the index when it is stale, or indexes the drinks written since it last caught up.
void makeCurrent(SqlDatabase &db);

// Ids of the drinks, in id order, whose column holds the folded text, when the index can tell: the text is one
// piece of a word (three characters or more, no separator inside) held by not too many different words. Otherwise
// nothing, and the caller reads the drinks themselves.
std::optional<QList<qint32>> find(SqlDatabase &db, Column column, const QString &folded);

// Drinks whose indexed text differs from their stored one, or indexed drinks that are gone (none while stale).
QList<qint32> mismatches(SqlDatabase &db);

} // namespace DrinkWords
