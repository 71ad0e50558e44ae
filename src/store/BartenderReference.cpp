// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/BartenderReference.h"

#include "store/DBLib.h"
#include "store/TextNormalization.h"

#include <algorithm>

namespace BartenderReference {

QList<Ingredient> ingredientsInGroups(DBLib &db)
{
    // A group is any text besides blanks; NULL and blanks mean the ingredient has no stand-ins.
    QList<Ingredient> ingredients;
    // The filter drops NULL and all-blank groups, so a Substitute of only spaces counts as no
    // group; the 64-bit id is narrowed to 32 bits.
    SqlQuery query = db.OpenReadRecordset(
        "SELECT ID, Ingredient FROM Ingredients WHERE Substitute IS NOT NULL AND trim(Substitute) <> ''");
    while (query.next())
        ingredients.append({ qint32(query.int64(0)), query.text(1) });
    // A stable sort keeps drinks that nameLessThan finds equal in the order the query returned
    // them.
    std::stable_sort(ingredients.begin(), ingredients.end(),
        [](const Ingredient &a, const Ingredient &b) { return nameLessThan(a.name, b.name); });
    return ingredients;
}

QStringList substitutesFor(DBLib &db, qint32 ingredientId)
{
    QStringList names;
    // Groups match by exact text, so "Rum" and " Rum" are different groups; SQL NULL never equals
    // NULL, and the trim test keeps blank groups from matching one another.
    SqlQuery query
        = db.OpenReadRecordset("SELECT Other.Ingredient FROM Ingredients AS Chosen "
                               "INNER JOIN Ingredients AS Other ON Other.Substitute = Chosen.Substitute "
                               "WHERE Chosen.ID = ? AND Other.ID <> Chosen.ID AND trim(Chosen.Substitute) <> ''",
            ingredientId);
    while (query.next())
        names.append(query.text(0));
    std::stable_sort(names.begin(), names.end(), nameLessThan);
    return names;
}

QList<Tip> tips(DBLib &db)
{
    QList<Tip> found;
    // The rowid, not the title, names a tip, so tips with the same title stay apart.
    SqlQuery query = db.OpenReadRecordset("SELECT rowid, Title FROM Tips ORDER BY rowid");
    while (query.next())
        found.append({ query.int64(0), query.text(1) });
    return found;
}

QString tipText(DBLib &db, qint64 row)
{
    SqlQuery query = db.OpenReadRecordset("SELECT Description FROM Tips WHERE rowid = ?", std::int64_t { row });
    // An unknown row gives an empty string.
    return query.next() ? query.text(0) : QString();
}

} // namespace BartenderReference
