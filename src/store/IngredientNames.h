// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class SqlDatabase;

// The names a bottle goes by. Besides its own, an ingredient can have other names ("Soda Water" for Club Soda,
// "Aromatic Bitters" for Angostura Bitters), matched with letter case and accents folded. An import also looks past
// the words that do not change which bottle is meant ("fresh lime juice", "blanco tequila", "London dry gin"), so
// a recipe from elsewhere lands on the bottles the bar has.
namespace IngredientNames {

// The ingredient whose other name this is, or -1.
qint32 findOtherName(SqlDatabase &db, const QString &name);

struct Match {
    qint32 id = -1; // -1: the bar has no such bottle
    QString name; // the ingredient's own name (as given, when found under it)
    bool exact = false; // found under the name as given
};

// The bottle a name from a recipe elsewhere means: its own name, an other name, or either of those once the words
// that do not change the bottle are left out.
Match resolve(SqlDatabase &db, const QString &name);

// The name without the words that do not change the bottle; empty when nothing is left out or nothing is left.
QString withoutQualifiers(const QString &name);

} // namespace IngredientNames
