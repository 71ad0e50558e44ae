// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/DrinkPersonal.h"

#include "platform/SqlTransaction.h"
#include "store/DBLib.h"
#include "store/TextNormalization.h"

#include <algorithm>

namespace DrinkPersonal {

// The statement comes from the database's cache of prepared statements, so reading many drinks in
// a row does not prepare it each time. A stored rating outside the stars is clamped on the way
// out, so 7 reads as 5 and -1 as 0. A drink with no row gives default Marks.
Marks ratingAndNotes(DBLib &db, qint32 drinkId)
{
    Marks marks;
    SqlQuery drink = db.database().cached("SELECT Rating, Notes FROM Drinks WHERE ID = ?");
    drink.bindAll(drinkId);
    if (drink.next()) {
        marks.rating = std::clamp(drink.int32(0), 0, kMostStars);
        marks.notes = drink.text(1);
    }
    return marks;
}

Marks read(DBLib &db, qint32 drinkId)
{
    // A drink that is gone has no tags either: they go with it.
    Marks marks = ratingAndNotes(db, drinkId);
    // The tags arrive in the engine's Tag order and are not cleaned again: write stores only
    // cleaned ones.
    SqlQuery tags = db.OpenReadRecordset("SELECT Tag FROM DrinkTags WHERE DrinkID = ? ORDER BY Tag", drinkId);
    while (tags.next())
        marks.tags.append(tags.text(0));
    return marks;
}

void write(DBLib &db, qint32 drinkId, const Marks &marks)
{
    // The rating, the notes and the whole tag set are replaced under one transaction. The old tags
    // are deleted before the new ones go in, so the stored set equals the given one rather than
    // adding to it.
    SqlTransaction transaction(db.database());
    // Empty notes are stored as NULL, not as an empty string.
    db.ExecuteSql("UPDATE Drinks SET Rating = ?, Notes = ? WHERE ID = ?", std::clamp(marks.rating, 0, kMostStars),
        marks.notes.isEmpty() ? QVariant() : QVariant(marks.notes), drinkId);
    db.ExecuteSql("DELETE FROM DrinkTags WHERE DrinkID = ?", drinkId);
    // The tags go through the same cleaning as typed ones, so no path can store a blank tag or a twin.
    for (const QString &tag : tagsFromText(marks.tags.join(u',')))
        db.ExecuteSql("INSERT INTO DrinkTags (DrinkID, Tag) VALUES (?, ?)", drinkId, tag);
    transaction.commit();
}

void setRating(DBLib &db, qint32 drinkId, int stars)
{
    // Unlike write, notes and tags stay as they are; the stars are clamped the same way.
    db.ExecuteSql("UPDATE Drinks SET Rating = ? WHERE ID = ?", std::clamp(stars, 0, kMostStars), drinkId);
}

QStringList tagsFromText(const QString &typed)
{
    QStringList tags;
    // For example, " Summer , ,summer,house  special" splits into "Summer", "", "summer" and
    // "house  special". Simplifying drops the blank piece and makes "house special". "summer"
    // equals the kept "Summer" apart from case, which gives ["Summer", "house special"].
    for (const QString &piece : typed.split(u',')) {
        const QString tag = piece.simplified();
        if (tag.isEmpty())
            continue;
        const bool known = std::any_of(tags.cbegin(), tags.cend(),
            [&tag](const QString &kept) { return kept.compare(tag, Qt::CaseInsensitive) == 0; });
        if (!known)
            tags.append(tag);
    }
    return tags;
}

QString textOfTags(const QStringList &tags)
{
    return tags.join(QStringLiteral(", "));
}

QString starsText(int stars)
{
    stars = std::clamp(stars, 0, kMostStars);
    // Clamping first keeps both repeat counts at zero or more: starsText(3) gives three filled
    // stars and two hollow, and starsText(9) gives five filled.
    return QString(stars, QChar(0x2605)) + QString(kMostStars - stars, QChar(0x2606));
}

QStringList allTags(DBLib &db)
{
    QStringList tags;
    SqlQuery query = db.OpenReadRecordset("SELECT DISTINCT Tag FROM DrinkTags ORDER BY Tag");
    while (query.next())
        tags.append(query.text(0));
    // The final order is nameLessThan's. The engine's ORDER BY only settles the order among tags
    // it ranks equal, which the stable sort keeps.
    std::stable_sort(tags.begin(), tags.end(), nameLessThan);
    return tags;
}

QHash<qint32, QStringList> tagsOfTaggedDrinks(DBLib &db)
{
    QHash<qint32, QStringList> tags;
    SqlQuery query = db.OpenReadRecordset("SELECT DrinkID, Tag FROM DrinkTags ORDER BY DrinkID, Tag");
    // Drinks without tags get no key. Each list follows the Tag order of the query, since rows
    // come grouped by drink.
    while (query.next())
        tags[query.int32(0)].append(query.text(1));
    return tags;
}

QList<qint32> drinksTagged(DBLib &db, const QString &tag)
{
    QList<qint32> ids;
    SqlQuery query
        = db.OpenReadRecordset("SELECT DrinkID FROM DrinkTags WHERE Tag = ? ORDER BY DrinkID", tag.simplified());
    while (query.next())
        ids.append(qint32(query.int64(0)));
    return ids;
}

QList<qint32> drinksRatedAtLeast(DBLib &db, int stars)
{
    QList<qint32> ids;
    // "Rating > 0" lets the engine read the index of rated drinks alone; sorted here, since asked to sort, the engine
    // would rather walk every drink in id order.
    SqlQuery query = db.OpenReadRecordset(
        "SELECT ID FROM Drinks WHERE Rating >= ? AND Rating > 0", std::clamp(stars, 1, kMostStars));
    while (query.next())
        ids.append(qint32(query.int64(0)));
    std::sort(ids.begin(), ids.end());
    return ids;
}

} // namespace DrinkPersonal
