// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

class DBLib;
class SqlDatabase;

// Families of bottles and what a recipe line may count on. An ingredient can be a kind of another (Bourbon of
// American Whiskey, that of Whiskey); a line that asks for a family is made with any kind of it in stock, and where
// a family lets its kinds stand in for each other, a line asking for one kind is made with another. Water and ice
// are always on hand. What follows from all that and the stock is kept per ingredient in Ingredients.OnHand, which
// every availability rule reads in place of the stock mark.
namespace IngredientFamilies {

// The table of other names and the indexes and trigger the families need (idempotent).
extern const char *const kSchema;

// Works out OnHand for every ingredient from the stock, the families and the always-on-hand marks, writes the ones
// that differ, and returns their ids. Ingredients are few next to drinks: this reads them all.
QSet<qint32> refreshOnHand(SqlDatabase &db);

// Adds the families, other names and always-on-hand marks the program knows of (data/families.xml) to a bar, for
// the ingredients it has: a family is created only for a bar holding one of its kinds, an ingredient already of a
// family keeps it, and an other name is added only where no ingredient goes by it. The views follow.
void addKnownFamilies(DBLib &store);

// What the ingredient editor shows and edits of one ingredient.
struct Marks {
    std::optional<qint32> kindOf; // the family it is a kind of
    bool anyKind = false; // as a family: its kinds stand in for each other
    bool alwaysOnHand = false;
    QStringList otherNames;

    bool operator==(const Marks &) const = default;
};

Marks read(DBLib &db, qint32 ingredientId);
// The ingredients that name `ingredientId` as their family, alphabetical.
QStringList kindsOf(DBLib &db, qint32 ingredientId);
// Stores the marks and brings the views that depend on them up to date, in one transaction. Throws
// std::invalid_argument with a message for the user when the family would be the ingredient itself or one of its
// own kinds, or an other name belongs to another ingredient already.
void write(DBLib &db, qint32 ingredientId, const Marks &marks);

// For each ingredient given, the bottle in stock that makes it on hand when it is not in stock itself: a kind of
// it, or a kind of a family whose kinds stand in for each other; the first by name, none when there is none. The
// families are read once for them all.
QHash<qint32, QString> bottlesStandingIn(DBLib &db, const QList<qint32> &ingredientIds);

// Why write() would refuse the marks: a message for the user, or nothing when they can be stored.
QString problemWith(DBLib &db, qint32 ingredientId, const Marks &marks);

} // namespace IngredientFamilies
