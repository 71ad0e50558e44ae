// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/ExchangeRecipes.h"

#include "store/DBLib.h"
#include "store/DrinkPictures.h"
#include "store/TextEncoding.h"

#include "platform/SqlTransaction.h"

#include <QCryptographicHash>
#include <QUuid>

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
    db.database().execute("INSERT OR REPLACE INTO PendingSubmissions (DrinkID, SubmissionID, Digest) VALUES (?, ?, ?)",
        drinkId, id, digest);
    return id;
}

void markDrinkSubmitted(DBLib &db, qint32 drinkId)
{
    SqlTransaction transaction(db.database());
    db.database().execute("UPDATE Drinks SET Submitted = 1 WHERE ID = ?", drinkId);
    db.database().execute("DELETE FROM PendingSubmissions WHERE DrinkID = ?", drinkId);
    transaction.commit();
}

QList<qint32> everyDrinkByName(DBLib &db)
{
    QList<qint32> ids;
    SqlQuery query = db.OpenReadRecordset("SELECT ID FROM Drinks ORDER BY Name, ID");
    while (query.next())
        ids.append(query.int32(0));
    return ids;
}
