// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class DBLib;

// What the user thinks of a drink: a rating of none to five stars, notes of their own, and tags ("summer",
// "house special") to find drinks by. Recipes are shared; these are the user's, so the exchange's drink files never
// carry them, while a JSON-LD export and a bar's archive do.
namespace DrinkPersonal {

inline constexpr int kMostStars = 5;

struct Marks {
    int rating = 0; // 0 (not rated) to kMostStars
    QString notes;
    QStringList tags; // as first spelled, no two the same apart from letter case

    bool isEmpty() const { return rating == 0 && notes.isEmpty() && tags.isEmpty(); }
    friend bool operator==(const Marks &, const Marks &) = default;
};

// Nothing marked for a drink that is gone.
Marks read(DBLib &db, qint32 drinkId);
// The rating and notes alone, from a statement kept prepared: for reading many drinks whose tags come otherwise.
Marks ratingAndNotes(DBLib &db, qint32 drinkId);
// Replaces the drink's marks, in one transaction (or the caller's); a rating outside the stars is brought inside.
void write(DBLib &db, qint32 drinkId, const Marks &marks);
void setRating(DBLib &db, qint32 drinkId, int stars);

// The tags of a field typed as "summer, house special": split at commas, blanks trimmed and runs of them made one,
// empty ones dropped, and a tag given twice (letter case aside) kept once, as first spelled.
QStringList tagsFromText(const QString &typed);
// The other way: "summer, house special".
QString textOfTags(const QStringList &tags);

// "★★★☆☆": a rating as the windows show it.
QString starsText(int stars);

// Every tag some drink has, alphabetical, each once.
QStringList allTags(DBLib &db);
// Drinks with this tag (letter case aside) and drinks rated at least this many stars, in id order.
QList<qint32> drinksTagged(DBLib &db, const QString &tag);
// The tags of every tagged drink (few are), each drink's alphabetical: read at once rather than drink by drink.
QHash<qint32, QStringList> tagsOfTaggedDrinks(DBLib &db);
QList<qint32> drinksRatedAtLeast(DBLib &db, int stars);

} // namespace DrinkPersonal
