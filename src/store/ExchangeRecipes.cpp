// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/ExchangeRecipes.h"

#include "store/DBLib.h"
#include "store/DrinkCommands.h"
#include "store/DrinkPictures.h"
#include "store/IngredientCatalog.h"
#include "store/IngredientNames.h"
#include "store/TextEncoding.h"
#include "store/TextNormalization.h"

#include "platform/SqlTransaction.h"

#include <QCryptographicHash>
#include <QUuid>

// The Drinks row is read first and its statement closed before the lines are read. A missing row
// ends the read with nothing, so no line query runs for a deleted drink.
std::optional<ExchangedDrink> readExchangedDrink(DBLib &db, qint32 drinkId, PictureRead picture)
{
    ExchangedDrink drink;
    {
        // Kept prepared: an export reads every drink of a view this way.
        SqlQuery row = db.database().cached("SELECT Name, Description, GlassType FROM Drinks WHERE ID = ?");
        row.bindAll(drinkId);
        if (!row.next())
            return std::nullopt;
        drink.name = DecodeText(row.text(0));
        drink.directions = DecodeText(row.text(1));
        drink.glassType = row.int32(2);
    }
    // Lines are ordered by DrinkInfo.rowid. The amount is decoded, while the ingredient's name and
    // substitute pass as stored. A NULL ABV becomes no strength, so an unknown strength is not
    // mistaken for zero.
    SqlQuery lines = db.database().cached(
        "SELECT DrinkInfo.Amount, Ingredients.Ingredient, Ingredients.NonAlcohol, Ingredients.Substitute, "
        "DrinkInfo.Optional, Ingredients.ABV "
        "FROM DrinkInfo INNER JOIN Ingredients ON DrinkInfo.IngID = Ingredients.ID "
        "WHERE DrinkInfo.DrinkID = ? ORDER BY DrinkInfo.rowid");
    lines.bindAll(drinkId);
    while (lines.next())
        drink.lines.append({ DecodeText(lines.text(0)), lines.text(1), lines.boolean(2), lines.text(3),
            lines.boolean(4), lines.isNull(5) ? std::nullopt : std::optional<double>(lines.real(5)) });
    if (picture == PictureRead::WithPicture)
        drink.picture = DrinkPictures::read(db, drinkId);
    return drink;
}

// The digest is the hex SHA-256 of the exact document bytes. Sending the same bytes again for the
// same drink finds the stored row and reuses its id. Any change to the document gives a new digest
// and so a new id.
QString submissionIdFor(DBLib &db, qint32 drinkId, const QByteArray &document)
{
    const QString digest = QString::fromLatin1(QCryptographicHash::hash(document, QCryptographicHash::Sha256).toHex());
    {
        SqlQuery query
            = db.database().prepare("SELECT SubmissionID FROM PendingSubmissions WHERE DrinkID = ? AND Digest = ?");
        query.bindAll(drinkId, digest);
        if (query.next())
            return query.text(0);
    }
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // The new id is stored before it is returned, so it exists before the send. INSERT OR REPLACE
    // overwrites whatever row the table's keys say it conflicts with.
    db.database().execute("INSERT OR REPLACE INTO PendingSubmissions (DrinkID, SubmissionID, Digest) VALUES (?, ?, ?)",
        drinkId, id, digest);
    return id;
}

void markDrinkSubmitted(DBLib &db, qint32 drinkId)
{
    // Both writes share one transaction, so a drink is never marked submitted while its pending id
    // survives, nor the other way round.
    SqlTransaction transaction(db.database());
    db.database().execute("UPDATE Drinks SET Submitted = 1 WHERE ID = ?", drinkId);
    db.database().execute("DELETE FROM PendingSubmissions WHERE DrinkID = ?", drinkId);
    transaction.commit();
}

QList<qint32> everyDrinkByName(DBLib &db)
{
    QList<qint32> ids;
    // ID breaks ties between equal stored names, so an export's order is fixed.
    SqlQuery query = db.OpenReadRecordset("SELECT ID FROM Drinks ORDER BY Name, ID");
    while (query.next())
        ids.append(query.int32(0));
    return ids;
}

namespace ExchangedDrinks {

namespace {

bool isTaken(DBLib &db, const QString &storedName)
{
    return db.FindDrinkId(storedName) != -1;
}

// Numbers are tried from 2 upward until one is free. For example, with PALOMA and PALOMA (2)
// taken, the result is PALOMA (3). The loop ends only on a free name.
QString freeName(DBLib &db, const QString &name)
{
    for (int number = 2;; ++number) {
        const QString candidate = QStringLiteral("%1 (%2)").arg(name).arg(number);
        if (!isTaken(db, candidate))
            return candidate;
    }
}

// A name the bar knows another way lands on the bar's bottle ("blanco tequila" on Tequila), and says so.
qint32 ingredientOf(DBLib &db, const ExchangedDrink::Line &line, Added &added)
{
    const IngredientNames::Match match = IngredientNames::resolve(db.database(), line.type);
    // An id of -1 means no bottle matched. An inexact match is recorded once as (simplified name
    // as written, bar's name).
    if (match.id != -1) {
        if (!match.exact) {
            const std::pair<QString, QString> mapping { line.type.simplified(), match.name };
            if (!added.mapped.contains(mapping))
                added.mapped.append(mapping);
        }
        // A strength the bar does not know yet is taken from the file; one it knows stays.
        if (line.abv)
            IngredientCatalog::setStrengthIfUnknown(db, match.id, *line.abv);
        return match.id;
    }
    // An unknown ingredient is created with its non-alcoholic mark stored as the text "True" or
    // "False". Its strength is set outright, since there is none to keep.
    const qint32 id = db.AddIngredientRow(
        line.type, line.substitute, line.noAlcohol ? QStringLiteral("True") : QStringLiteral("False"));
    if (line.abv)
        IngredientCatalog::setStrength(db, id, *line.abv);
    return id;
}

} // namespace

Added add(DBLib &db, const QList<ExchangedDrink> &drinks, OnConflict onConflict)
{
    Added added;
    qint32 firstId = 0;
    qint32 lastId = 0;
    // Every drink, deletion and new ingredient is committed together at the end of the loop.
    SqlTransaction transaction(db.database());
    for (const ExchangedDrink &drink : drinks) {
        QString name = storedDrinkName(drink.name);
        if (isTaken(db, name)) {
            if (onConflict == OnConflict::Skip) {
                ++added.skipped;
                continue;
            }
            if (onConflict == OnConflict::Rename) {
                name = freeName(db, name);
                ++added.renamed;
            } else {
                // Replace deletes the bar's drink, then adds the new one under the same name with
                // a new id.
                DrinkCommands::deleteDrink(db, db.FindDrinkId(name));
                ++added.replaced;
            }
        }
        const qint32 id = db.GetNextDrinkID();
        db.AddDrinkRow(id, name, qint16(drink.glassType), drink.directions, {}, {}, {}, {}, {});
        for (const ExchangedDrink::Line &line : drink.lines)
            db.AddDrinkInfoRow(id, ingredientOf(db, line, added), line.amount, line.optional);
        if (!drink.picture.isEmpty())
            DrinkPictures::write(db, id, drink.picture);
        // Zero stands for "none yet", so firstId keeps the first added id. lastId follows each
        // added drink.
        firstId = firstId == 0 ? id : firstId;
        lastId = id;
        ++added.added;
    }
    // The new drinks have consecutive ids: their flags are worked out together, once per file.
    if (added.added > 0)
        db.recomputeFlagsOfDrinks(firstId, lastId);
    transaction.commit();
    return added;
}

QStringList namesTaken(DBLib &db, const QList<ExchangedDrink> &drinks)
{
    QStringList taken;
    // Names are checked in stored form, and a name the file repeats is listed once. Nothing is
    // written.
    for (const ExchangedDrink &drink : drinks) {
        const QString name = storedDrinkName(drink.name);
        if (!taken.contains(name) && isTaken(db, name))
            taken.append(name);
    }
    return taken;
}

} // namespace ExchangedDrinks
