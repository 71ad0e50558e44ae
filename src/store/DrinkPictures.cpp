// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/DrinkPictures.h"

#include "store/DBLib.h"

#include <QVariant>

namespace DrinkPictures {

QByteArray read(DBLib &db, qint32 drinkId)
{
    // No row gives an empty array, the same answer as a drink without a picture.
    SqlQuery query = db.database().cached("SELECT Picture FROM DrinkPictures WHERE DrinkID = ?");
    query.bindAll(drinkId);
    return query.next() ? query.value(0).toByteArray() : QByteArray();
}

void write(DBLib &db, qint32 drinkId, const QByteArray &picture)
{
    // Zero bytes mean "no picture", so the row is deleted rather than stored empty; read's empty
    // result then always means no row.
    if (picture.isEmpty()) {
        db.ExecuteSql("DELETE FROM DrinkPictures WHERE DrinkID = ?", drinkId);
        return;
    }
    SqlQuery query = db.database().prepare("INSERT OR REPLACE INTO DrinkPictures (DrinkID, Picture) VALUES (?, ?)");
    query.bind(1, std::int64_t { drinkId });
    query.bind(2, QVariant(picture));
    query.run();
}

void move(DBLib &db, qint32 fromId, qint32 toId)
{
    // Moving a drink onto its own id is nothing to do.
    if (fromId != toId)
        db.ExecuteSql("UPDATE DrinkPictures SET DrinkID = ? WHERE DrinkID = ?", toId, fromId);
}

QSet<qint32> drinksWithPictures(DBLib &db)
{
    QSet<qint32> drinks;
    SqlQuery query = db.OpenReadRecordset("SELECT DrinkID FROM DrinkPictures");
    while (query.next())
        drinks.insert(query.int32(0));
    return drinks;
}

} // namespace DrinkPictures
