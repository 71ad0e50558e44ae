// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/IngredientNames.h"

#include "platform/SqlDatabase.h"
#include "store/Schema.h"
#include "store/TextNormalization.h"

#include <QStringList>

namespace {

// Words a recipe adds that say how a bottle is bought or kept, or which kind of a family it is, not which bottle it
// is: "fresh lime juice" is the lime juice, "blanco tequila" the tequila. Compared as search keys (no accents or
// letter case), a phrase at a time. "dry" and "sweet" are not among them: dry vermouth is another bottle.
const QStringList &qualifiers()
{
    static const QStringList words = {
        QStringLiteral("freshly squeezed"),
        QStringLiteral("fresh squeezed"),
        QStringLiteral("freshly"),
        QStringLiteral("fresh"),
        QStringLiteral("squeezed"),
        QStringLiteral("chilled"),
        QStringLiteral("cold"),
        QStringLiteral("good quality"),
        QStringLiteral("good-quality"),
        QStringLiteral("quality"),
        QStringLiteral("premium"),
        QStringLiteral("homemade"),
        QStringLiteral("store-bought"),
        QStringLiteral("bottled"),
        QStringLiteral("london dry"),
        QStringLiteral("blanco"),
        QStringLiteral("plata"),
        QStringLiteral("silver"),
        QStringLiteral("reposado"),
        QStringLiteral("anejo"),
        QStringLiteral("joven"),
        QStringLiteral("100% agave"),
        QStringLiteral("aged"),
        // German and Spanish recipes
        QStringLiteral("frisch gepresster"),
        QStringLiteral("frisch gepresst"),
        QStringLiteral("frischer"),
        QStringLiteral("frisch"),
        QStringLiteral("recien exprimido"),
        QStringLiteral("fresco"),
        QStringLiteral("fresca"),
    };
    return words;
}

qint32 ownName(SqlDatabase &db, const QString &name)
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        {
            SqlQuery query = db.cached("SELECT ID FROM Ingredients WHERE NameKey = ?");
            query.bind(1, ingredientKey(name));
            if (query.next())
                return qint32(query.int64(0));
        }
        // Rows written without a key (by hand, or by a tool that knows nothing of it) get theirs, then look again.
        if (attempt == 0 && Schema::fillIngredientKeys(db) == 0)
            break;
    }
    return -1;
}

// An ingredient by an other name, or by its own with accents aside (its own name as typed is looked up first).
qint32 otherName(SqlDatabase &db, const QString &name)
{
    const qint32 other = IngredientNames::findOtherName(db, name);
    if (other != -1)
        return other;
    // Accents aside too: "Cachaça" finds a bar's "Cachaca" (whose key is its name without accents already).
    const QString plain = searchKey(name.simplified());
    if (plain.isEmpty() || plain == ingredientKey(name))
        return -1;
    SqlQuery query = db.cached("SELECT ID FROM Ingredients WHERE NameKey = ?");
    query.bind(1, plain);
    return query.next() ? qint32(query.int64(0)) : -1;
}

QString nameOf(SqlDatabase &db, qint32 id)
{
    SqlQuery query = db.cached("SELECT Ingredient FROM Ingredients WHERE ID = ?");
    query.bind(1, id);
    return query.next() ? query.text(0) : QString();
}

} // namespace

namespace IngredientNames {

qint32 findOtherName(SqlDatabase &db, const QString &name)
{
    const QString key = searchKey(name.simplified());
    if (key.isEmpty())
        return -1;
    SqlQuery query = db.cached("SELECT IngID FROM IngredientNames WHERE NameKey = ?");
    query.bind(1, key);
    return query.next() ? qint32(query.int64(0)) : -1;
}

QString withoutQualifiers(const QString &name)
{
    QString key = u' ' + searchKey(name.simplified()) + u' ';
    bool changed = false;
    for (const QString &qualifier : qualifiers()) {
        const QString word = u' ' + qualifier + u' ';
        while (key.contains(word)) {
            key.replace(word, QStringLiteral(" "));
            changed = true;
        }
    }
    key = key.simplified();
    return changed ? key : QString();
}

Match resolve(SqlDatabase &db, const QString &name)
{
    Match match;
    match.id = ownName(db, name);
    match.exact = match.id != -1;
    if (match.id == -1)
        match.id = otherName(db, name);
    if (match.id == -1) {
        const QString plain = withoutQualifiers(name);
        if (!plain.isEmpty())
            match.id = ownName(db, plain);
        if (!plain.isEmpty() && match.id == -1)
            match.id = otherName(db, plain);
    }
    // Found under its own name, the name is the one given; else the bar's is read (an import names what it mapped).
    if (match.id != -1)
        match.name = match.exact ? name : nameOf(db, match.id);
    return match;
}

} // namespace IngredientNames
