// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/ReferenceTables.h"

#include "platform/SqlTransaction.h"
#include "store/DBLib.h"
#include "store/DrinkNeeds.h"

namespace ReferenceTables {

void addGlassType(DBLib &db, int glassId, const QString &name)
{
    db.ExecuteSql("INSERT INTO GlassTypes (GlassID, GlassType) VALUES (?, ?)", glassId, name);
}

QStringList glassNames(DBLib &db)
{
    QStringList names;
    SqlQuery query = db.OpenReadRecordset("SELECT GlassType FROM GlassTypes ORDER BY GlassID");
    while (query.next())
        names.append(query.text(0));
    return names;
}

QHash<int, QString> glassNamesByNumber(DBLib &db)
{
    QHash<int, QString> names;
    SqlQuery query = db.OpenReadRecordset("SELECT GlassID, GlassType FROM GlassTypes");
    while (query.next())
        names.insert(query.int32(0), query.text(1));
    return names;
}

void addTip(DBLib &db, const QString &title, const QString &text)
{
    db.ExecuteSql("INSERT INTO Tips (Title, Description) VALUES (?, ?)", title, text);
}

// The inserts into `to` become permanent together at commit, while `from` is only read. Glass
// numbers and tip texts keep their stored values, so a drink's GlassType number names the same
// glass in both files.
void copyGlassesAndTips(DBLib &from, DBLib &to)
{
    SqlTransaction copying(to.database());
    SqlQuery glasses = from.OpenReadRecordset("SELECT GlassID, GlassType FROM GlassTypes");
    while (glasses.next())
        to.ExecuteSql("INSERT INTO GlassTypes (GlassID, GlassType) VALUES (?, ?)", glasses.value(0), glasses.value(1));
    SqlQuery tips = from.OpenReadRecordset("SELECT Title, Description FROM Tips");
    while (tips.next())
        to.ExecuteSql("INSERT INTO Tips (Title, Description) VALUES (?, ?)", tips.value(0), tips.value(1));
    copying.commit();
}

bool setSubstituteGroup(DBLib &db, const QString &ingredient, const QString &group)
{
    SqlTransaction transaction(db.database());
    // ExecuteSql gives the count of rows changed. Ingredient compares without letter case, so
    // "vodka" updates the stored "Vodka", and every row that matches gets the group.
    const bool found
        = db.ExecuteSql("UPDATE Ingredients SET Substitute = ? WHERE Ingredient = ?", group, ingredient) > 0;
    // A drink may now lack a group where it lacked an ingredient, or the other way round.
    if (found) {
        // Only reached when a row changed, so an unknown ingredient leaves the cached results as
        // they were.
        DrinkNeeds::markStale(db.database());
        db.ingredientsWritten();
    }
    // Committed even when nothing matched; the transaction is then empty.
    transaction.commit();
    return found;
}

} // namespace ReferenceTables
