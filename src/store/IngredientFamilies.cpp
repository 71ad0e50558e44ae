// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/IngredientFamilies.h"

#include "platform/SqlDatabase.h"
#include "platform/SqlTransaction.h"
#include "store/DBLib.h"
#include "store/ProperCase.h"
#include "store/Schema.h"
#include "store/TextNormalization.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QList>
#include <QXmlStreamReader>

#include <stdexcept>

namespace {

// Gives tr() under the IngredientFamilies context for the user messages that problemWith returns.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(IngredientFamilies)
};

// One ingredient as read for the family rules; onHand is the stored value, which refreshOnHand
// compares before writing.
struct Row {
    std::optional<qint32> kindOf;
    bool anyKind = false;
    bool inStock = false;
    bool own = false; // in stock or always on hand
    bool onHand = false;
};

// Every ingredient's place in its family, and the kinds of each family.
struct FamilyTree {
    QHash<qint32, Row> rows;
    // Maps a family id to the ids naming it in KindOf. A family id may appear here without a row
    // in rows.
    QHash<qint32, QList<qint32>> kinds;
};

FamilyTree readFamilyTree(SqlDatabase &db)
{
    FamilyTree tree;
    // "IS 1" makes NULL and any value other than 1 read as false, so only a mark of exactly 1
    // counts.
    SqlQuery query = db.cached("SELECT ID, KindOf, AnyKind, CurrentStock IS 1, AlwaysOnHand IS 1, OnHand IS 1 "
                               "FROM Ingredients");
    while (query.next()) {
        const auto id = qint32(query.int64(0));
        Row row;
        if (!query.isNull(1))
            row.kindOf = qint32(query.int64(1));
        row.anyKind = query.boolean(2);
        row.inStock = query.boolean(3);
        row.own = row.inStock || query.boolean(4);
        row.onHand = query.boolean(5);
        tree.rows.insert(id, row);
        if (row.kindOf)
            tree.kinds[*row.kindOf].append(id);
    }
    return tree;
}

// Whether the ingredient or any kind of it, at any depth, is in stock or always on hand. `seen` guards against a
// loop of families written by hand into the file.
bool familyHasAny(qint32 id, const QHash<qint32, QList<qint32>> &kinds, const QHash<qint32, Row> &rows,
    QHash<qint32, bool> &memo, QSet<qint32> &seen)
{
    // refreshOnHand shares one memo across all ingredients, so each family is walked at most once
    // per refresh.
    if (const auto known = memo.constFind(id); known != memo.cend())
        return *known;
    // An id already on the current walk closes a loop and counts as having nothing.
    if (seen.contains(id))
        return false;
    seen.insert(id);
    // An id with no row gives a default Row, whose own is false.
    bool any = rows.value(id).own;
    for (const qint32 kind : kinds.value(id)) {
        // The walk stops at the first owned kind.
        if (any)
            break;
        any = familyHasAny(kind, kinds, rows, memo, seen);
    }
    memo.insert(id, any);
    return any;
}

// The ingredient's families, nearest first, stopping at a loop.
QList<qint32> familiesOf(qint32 id, const QHash<qint32, Row> &rows)
{
    QList<qint32> families;
    // Seeding seen with the ingredient stops a chain that leads back to it. For example, Bourbon
    // under American Whiskey under Whiskey gives [American Whiskey, Whiskey].
    QSet<qint32> seen { id };
    // The walk also stops at a parent id that has no row.
    for (auto parent = rows.value(id).kindOf; parent && rows.contains(*parent) && !seen.contains(*parent);
         parent = rows.value(*parent).kindOf) {
        seen.insert(*parent);
        families.append(*parent);
    }
    return families;
}

qint32 idByName(SqlDatabase &db, const QString &name)
{
    SqlQuery query = db.cached("SELECT ID FROM Ingredients WHERE NameKey = ?");
    // Matches on the NameKey made by ingredientKey rather than on the raw text; −1 when no
    // ingredient matches.
    query.bind(1, ingredientKey(name));
    return query.next() ? qint32(query.int64(0)) : -1;
}

bool nameTaken(SqlDatabase &db, const QString &name)
{
    if (idByName(db, name) != -1)
        return true;
    // A name is also taken when it is already another ingredient's other name; that table is keyed
    // by searchKey of the simplified text.
    SqlQuery query = db.cached("SELECT 1 FROM IngredientNames WHERE NameKey = ?");
    query.bind(1, searchKey(name.simplified()));
    return query.next();
}

struct KnownFamily {
    QString name;
    std::optional<double> abv;
    bool anyKind = false;
    QStringList kinds;
};

struct KnownVocabulary {
    QList<KnownFamily> families;
    QList<std::pair<QString, QString>> otherNames; // bottle, other name
    QStringList alwaysOnHand;
};

KnownVocabulary readKnownVocabulary()
{
    KnownVocabulary known;
    QFile file(QStringLiteral(":/pourwell/families.xml"));
    // A missing resource gives an empty vocabulary, so addKnownFamilies then only fills keys and
    // sends an empty change notice.
    if (!file.open(QIODevice::ReadOnly))
        return known;
    QXmlStreamReader xml(&file);
    while (xml.readNextStartElement()) {
        if (xml.name() == u"families")
            continue;
        if (xml.name() == u"family") {
            KnownFamily family;
            family.name = xml.attributes().value(QStringLiteral("name")).toString();
            // anyKind is set only when the attribute is exactly "Y".
            family.anyKind = xml.attributes().value(QStringLiteral("anyKind")) == u"Y";
            bool isNumber = false;
            const double abv = xml.attributes().value(QStringLiteral("abv")).toDouble(&isNumber);
            // A missing or non-numeric abv attribute leaves the strength unknown.
            if (isNumber)
                family.abv = abv;
            // Every child element of a family is read as a kind name, whatever its tag.
            while (xml.readNextStartElement())
                family.kinds.append(xml.readElementText());
            known.families.append(family);
        } else if (xml.name() == u"otherName") {
            const QString of = xml.attributes().value(QStringLiteral("of")).toString();
            known.otherNames.append({ of, xml.readElementText() });
        } else if (xml.name() == u"alwaysOnHand") {
            known.alwaysOnHand.append(xml.readElementText());
        } else {
            // Unknown elements are skipped with all their content.
            xml.skipCurrentElement();
        }
    }
    return known;
}

// Adds the families whose kinds the bar has; a family made of another family (American Whiskey of Whiskey) is
// found on a later pass, once its kind exists.
void addFamilies(DBLib &store, const QList<KnownFamily> &families)
{
    // Passes repeat until one creates no family; marking an existing family's kinds alone does not
    // trigger another pass.
    for (bool added = true; added;) {
        added = false;
        for (const KnownFamily &family : families) {
            SqlDatabase &db = store.database();
            QList<qint32> kinds;
            for (const QString &kind : family.kinds) {
                const qint32 id = idByName(db, kind);
                if (id != -1)
                    kinds.append(id);
            }
            if (kinds.isEmpty())
                continue;
            qint32 familyId = idByName(db, family.name);
            if (familyId == -1) {
                familyId = store.AddIngredientRow(family.name, QString(), QStringLiteral("False"));
                // Strength and AnyKind are set only on a family created here; an existing family
                // keeps its own.
                if (family.abv)
                    db.execute("UPDATE Ingredients SET ABV = ? WHERE ID = ?", *family.abv, familyId);
                if (family.anyKind)
                    db.execute("UPDATE Ingredients SET AnyKind = 1 WHERE ID = ?", familyId);
                added = true;
            }
            for (const qint32 kind : std::as_const(kinds)) {
                // kind != familyId keeps a row from becoming its own family. KindOf IS NULL in the
                // update lets an ingredient already in a family keep it.
                if (kind != familyId)
                    db.execute("UPDATE Ingredients SET KindOf = ? WHERE ID = ? AND KindOf IS NULL", familyId, kind);
            }
        }
    }
}

} // namespace

namespace IngredientFamilies {

// The triggers keep OnHand right for an ingredient of no family whoever writes its marks (a tool, a test, a file
// written by hand); what a family's kinds do to each other is worked out by refreshOnHand. A family deleted hands
// its kinds to its own family (Bourbon stays a whiskey when American Whiskey goes).
const char *const kSchema = R"sql(
CREATE TABLE IF NOT EXISTS IngredientNames (
    NameKey TEXT NOT NULL PRIMARY KEY,
    Name TEXT NOT NULL,
    IngID INTEGER NOT NULL
) WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS IngredientNamesIngredient ON IngredientNames (IngID);
CREATE INDEX IF NOT EXISTS IngredientsKindOf ON Ingredients (KindOf) WHERE KindOf IS NOT NULL;
CREATE TRIGGER IF NOT EXISTS IngredientsAfterDeleteFamily AFTER DELETE ON Ingredients
BEGIN
    DELETE FROM IngredientNames WHERE IngID = OLD.ID;
    UPDATE Ingredients SET KindOf = OLD.KindOf WHERE KindOf = OLD.ID;
END;
CREATE TRIGGER IF NOT EXISTS IngredientsOnHandAfterInsert AFTER INSERT ON Ingredients
WHEN NEW.CurrentStock IS 1 OR NEW.AlwaysOnHand IS 1
BEGIN
    UPDATE Ingredients SET OnHand = 1 WHERE ID = NEW.ID;
END;
CREATE TRIGGER IF NOT EXISTS IngredientsOnHandAfterMark AFTER UPDATE OF CurrentStock, AlwaysOnHand ON Ingredients
BEGIN
    UPDATE Ingredients SET OnHand = 1 WHERE ID = NEW.ID AND (NEW.CurrentStock IS 1 OR NEW.AlwaysOnHand IS 1);
    UPDATE Ingredients SET OnHand = 0 WHERE ID = NEW.ID AND NEW.CurrentStock IS NOT 1 AND NEW.AlwaysOnHand IS NOT 1
        AND NEW.KindOf IS NULL AND NOT EXISTS (SELECT 1 FROM Ingredients k WHERE k.KindOf = NEW.ID);
END;
)sql";

// An ingredient is on hand when it or any kind under it is owned, or else when the nearest family
// with anyKind owns anything below it. For example, Rye out of stock under an anyKind Whiskey with
// Bourbon in stock becomes on hand. Only rows whose stored value differs are written and returned.
QSet<qint32> refreshOnHand(SqlDatabase &db)
{
    const FamilyTree tree = readFamilyTree(db);
    const QHash<qint32, Row> &rows = tree.rows;
    const QHash<qint32, QList<qint32>> &kinds = tree.kinds;
    QHash<qint32, bool> memo;
    QSet<qint32> changed;
    SqlQuery write = db.cached("UPDATE Ingredients SET OnHand = ? WHERE ID = ?");
    for (auto row = rows.cbegin(); row != rows.cend(); ++row) {
        // seen is fresh for each ingredient, while memo carries finished answers across all of
        // them.
        QSet<qint32> seen;
        bool onHand = familyHasAny(row.key(), kinds, rows, memo, seen);
        for (const qint32 family : familiesOf(row.key(), rows)) {
            if (onHand)
                break;
            // Only a family whose kinds stand in for each other lends its other kinds; others are
            // passed by.
            if (rows.value(family).anyKind) {
                QSet<qint32> seenInFamily;
                onHand = familyHasAny(family, kinds, rows, memo, seenInFamily);
            }
        }
        if (onHand != row->onHand) {
            // The cached statement is bound, run, then reset so it can be bound again for the next
            // row.
            write.bindAll(onHand, row.key());
            write.run();
            write.reset();
            changed.insert(row.key());
        }
    }
    return changed;
}

void addKnownFamilies(DBLib &store)
{
    const KnownVocabulary known = readKnownVocabulary();
    SqlDatabase &db = store.database();
    SqlTransaction transaction(db);
    // Rows written without a lookup key (by hand, by an older tool) are found by name too.
    Schema::fillIngredientKeys(db);
    // Families come first so that other names and always-on-hand marks can refer to family rows
    // created here.
    addFamilies(store, known.families);
    for (const auto &[bottle, otherName] : known.otherNames) {
        const qint32 id = idByName(db, bottle);
        // A name is skipped when its bottle is missing or an ingredient or other name already uses
        // it.
        if (id != -1 && !nameTaken(db, otherName))
            db.execute("INSERT INTO IngredientNames (NameKey, Name, IngID) VALUES (?, ?, ?)",
                searchKey(otherName.simplified()), otherName, id);
    }
    // The triggers set OnHand for a bottle marked always on hand at once: it is named as changed, so the views
    // follow it too.
    QSet<qint32> marked;
    for (const QString &name : known.alwaysOnHand) {
        const qint32 id = idByName(db, name);
        // The update counts only when the mark goes from 0 to 1, so marked holds only ingredients
        // that actually changed.
        if (id != -1 && db.execute("UPDATE Ingredients SET AlwaysOnHand = 1 WHERE ID = ? AND AlwaysOnHand = 0", id) > 0)
            marked.insert(id);
    }
    // The notice is sent even for an empty set, inside the same transaction as all the writes
    // above.
    store.ingredientMarksChanged(marked, DBLib::IngredientMark::Stock);
    transaction.commit();
}

Marks read(DBLib &db, qint32 ingredientId)
{
    // An unknown id gives default marks plus any other names stored under it.
    Marks marks;
    {
        SqlQuery query
            = db.OpenReadRecordset("SELECT KindOf, AnyKind, AlwaysOnHand FROM Ingredients WHERE ID = ?", ingredientId);
        if (query.next()) {
            if (!query.isNull(0))
                marks.kindOf = qint32(query.int64(0));
            marks.anyKind = query.boolean(1);
            marks.alwaysOnHand = query.boolean(2);
        }
    }
    SqlQuery names = db.OpenReadRecordset("SELECT Name FROM IngredientNames WHERE IngID = ?", ingredientId);
    while (names.next())
        marks.otherNames.append(names.text(0));
    // Other names are shown in the program's name order, not in storage order.
    std::sort(marks.otherNames.begin(), marks.otherNames.end(), nameLessThan);
    return marks;
}

QStringList kindsOf(DBLib &db, qint32 ingredientId)
{
    QStringList names;
    SqlQuery query = db.OpenReadRecordset("SELECT Ingredient FROM Ingredients WHERE KindOf = ?", ingredientId);
    while (query.next())
        names.append(query.text(0));
    std::sort(names.begin(), names.end(), nameLessThan);
    return names;
}

QHash<qint32, QString> bottlesStandingIn(DBLib &db, const QList<qint32> &ingredientIds)
{
    QHash<qint32, QString> standing;
    if (ingredientIds.isEmpty())
        return standing;
    // Each walk uses the family tree read once here; only CurrentStock counts, not always-on-hand.
    const FamilyTree tree = readFamilyTree(db.database());
    const QHash<qint32, Row> &rows = tree.rows;
    const QHash<qint32, QList<qint32>> &kinds = tree.kinds;
    // The first by name of the kinds in stock under a family, at any depth.
    const auto inStockUnder = [&](qint32 family) {
        QStringList found;
        // open is used as a stack for a depth-first walk, and seen keeps a loop from repeating
        // kinds. With nothing in stock, found.value(0) gives an empty name.
        QList<qint32> open { family };
        QSet<qint32> seen { family };
        while (!open.isEmpty()) {
            for (const qint32 kind : kinds.value(open.takeLast())) {
                if (seen.contains(kind))
                    continue;
                seen.insert(kind);
                if (rows.value(kind).inStock)
                    found.append(db.GetIngredientName(kind));
                open.append(kind);
            }
        }
        std::sort(found.begin(), found.end(), nameLessThan);
        return found.value(0);
    };
    for (const qint32 id : ingredientIds) {
        // The ingredient's own kinds are tried first, then each anyKind family from the nearest
        // up, and the first non-empty answer wins. The ingredient's own stock is not looked at
        // here.
        QString bottle = inStockUnder(id);
        for (const qint32 family : familiesOf(id, rows)) {
            if (!bottle.isEmpty())
                break;
            if (rows.value(family).anyKind)
                bottle = inStockUnder(family);
        }
        if (!bottle.isEmpty())
            standing.insert(id, bottle);
    }
    return standing;
}

QString problemWith(DBLib &db, qint32 ingredientId, const Marks &marks)
{
    if (marks.kindOf) {
        // Walks up from the chosen family: meeting the ingredient itself would make a loop.
        QSet<qint32> seen;
        // The walk ends at a family with no KindOf, at a missing row, or at a loop that does not
        // pass through the ingredient.
        for (std::optional<qint32> family = marks.kindOf; family && !seen.contains(*family);) {
            if (*family == ingredientId)
                return Texts::tr("An ingredient cannot be a kind of itself or of one of its own kinds.");
            seen.insert(*family);
            SqlQuery query = db.OpenReadRecordset("SELECT KindOf FROM Ingredients WHERE ID = ?", *family);
            family = query.next() && !query.isNull(0) ? std::optional<qint32>(qint32(query.int64(0))) : std::nullopt;
        }
    }
    QSet<QString> keys;
    for (const QString &name : marks.otherNames) {
        const QString key = searchKey(name.simplified());
        // Names blank after simplifying cannot clash and are passed over.
        if (key.isEmpty())
            continue;
        // Its own name or an other name of another ingredient.
        const qint32 owner = db.FindIngredientId(name);
        // keys catches the same name twice in one list. An owner equal to the ingredient is
        // allowed, so it may keep names it already has.
        if ((owner != -1 && owner != ingredientId) || keys.contains(key))
            return Texts::tr("\"%1\" is the name of another ingredient already.").arg(name.simplified());
        keys.insert(key);
    }
    return QString();
}

void write(DBLib &db, qint32 ingredientId, const Marks &marks)
{
    // The check runs before the transaction opens, so a refused call writes nothing.
    if (const QString problem = problemWith(db, ingredientId, marks); !problem.isEmpty())
        throw std::invalid_argument(problem.toStdString());
    SqlTransaction transaction(db.database());
    if (marks.kindOf)
        db.ExecuteSql("UPDATE Ingredients SET KindOf = ?, AnyKind = ?, AlwaysOnHand = ? WHERE ID = ?", *marks.kindOf,
            marks.anyKind, marks.alwaysOnHand, ingredientId);
    else
        db.ExecuteSql("UPDATE Ingredients SET KindOf = NULL, AnyKind = ?, AlwaysOnHand = ? WHERE ID = ?", marks.anyKind,
            marks.alwaysOnHand, ingredientId);
    // Other names are replaced as a whole: all old rows are deleted, then the list is inserted
    // again.
    db.ExecuteSql("DELETE FROM IngredientNames WHERE IngID = ?", ingredientId);
    for (const QString &name : marks.otherNames) {
        // Names are stored normalized and in proper case, keyed from that stored text. INSERT OR
        // IGNORE drops a second name that gives the same key.
        const QString text = ProperCase(normalizedText(name.simplified()));
        if (!text.isEmpty())
            db.ExecuteSql("INSERT OR IGNORE INTO IngredientNames (NameKey, Name, IngID) VALUES (?, ?, ?)",
                searchKey(text), text, ingredientId);
    }
    // The views follow what each line may now count on.
    db.ingredientMarksChanged({ ingredientId }, DBLib::IngredientMark::Stock);
    transaction.commit();
}

} // namespace IngredientFamilies
