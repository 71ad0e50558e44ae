// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

class DBLib;

// Finds drinks by a piece of text in their names or directions, or by an ingredient of their recipes.
//
// Text is matched as typed, wherever it stands: every character is itself (a "%", "_", "[" or quote included, no
// wildcards), and letter case and accents count for nothing in any alphabet. A piece of one word is looked up in the
// index of words (DrinkWords). Anything else (a short piece, several words) reads the drinks: names and directions
// are stored encoded, so the engine first narrows them down with a pattern on the stored text that lets through every
// drink that can match, and those are then checked on their decoded, case-folded text.
namespace DrinkSearch {

enum class Field { Name, Directions };

// Ids of the drinks whose name (or directions) contain the text, in id order. An empty text finds every drink with
// a name (or with directions); a drink without directions is never found by them.
QList<qint32> findText(DBLib &db, Field field, const QString &text);

// Ids of the drinks that use the ingredient, each once, in id order.
QList<qint32> findIngredient(DBLib &db, qint32 ingredientId);

// The form in which texts are compared: accents removed, letter case folded for every alphabet (see searchKey).
QString foldedText(const QString &text);

} // namespace DrinkSearch
