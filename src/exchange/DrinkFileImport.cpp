// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/DrinkFileImport.h"

#include "exchange/DrinkPicture.h"
#include "platform/SqlTransaction.h"
#include "store/DBLib.h"
#include "store/DrinkPictures.h"

DrinkFileImport::DrinkFileImport(DBLib &db)
    : m_db(db)
{ }

DrinkFileImport::Result DrinkFileImport::AddNewRecordsToDatabase(const QString &strLocalFileName)
{
    return addDrinks(readDrinkFile(strLocalFileName));
}

DrinkFileImport::Result DrinkFileImport::AddNewRecordsToDatabase(
    const QString &strLocalFileName, const QHash<QString, QByteArray> &pictures)
{
    QList<ExchangedDrink> drinks = readDrinkFile(strLocalFileName);
    for (ExchangedDrink &drink : drinks) {
        if (drink.picture.isEmpty() && !drink.pictureName.isEmpty())
            drink.picture = pictures.value(drink.pictureName);
    }
    return addDrinks(drinks);
}

DrinkFileImport::Result DrinkFileImport::addNewRecordsFromText(const QByteArray &xml, const QString &sourceName)
{
    return addDrinks(readDrinkFile(xml, sourceName));
}

DrinkFileImport::Result DrinkFileImport::addDrinks(const QList<ExchangedDrink> &drinks)
{
    Result result;
    qint32 firstId = 0;
    qint32 lastId = 0;
    SqlTransaction transaction(m_db.database());
    for (const ExchangedDrink &drink : drinks) {
        if (CheckForDuplicateDrink(drink.name)) {
            ++result.skipped;
            continue;
        }
        const qint32 id = GetNextDrinkID();
        m_db.AddDrinkRow(id, drink.name.toUpper(), qint16(drink.glassType), drink.directions, {}, {}, {}, {}, {});
        for (const ExchangedDrink::Line &line : drink.lines)
            m_db.AddDrinkInfoRow(id, GetIngredientID(line), line.amount, line.optional);
        if (DrinkPicture::isAcceptable(drink.picture))
            DrinkPictures::write(m_db, id, drink.picture);
        firstId = firstId == 0 ? id : firstId;
        lastId = id;
        ++result.added;
    }
    // The new drinks have consecutive ids: their flags are worked out together, once per file.
    if (result.added > 0)
        m_db.recomputeFlagsOfDrinks(firstId, lastId);
    transaction.commit();
    return result;
}

bool DrinkFileImport::CheckForDuplicateDrink(const QString &drinkName)
{
    return m_db.FindDrinkId(drinkName) != -1;
}

qint32 DrinkFileImport::GetNextDrinkID()
{
    return m_db.GetNextDrinkID();
}

qint32 DrinkFileImport::GetIngredientID(const ExchangedDrink::Line &line)
{
    const qint32 existing = m_db.FindIngredientId(line.type);
    if (existing != -1) {
        // A strength the bar does not know yet is taken from the file; one it knows stays.
        if (line.abv)
            m_db.ExecuteSql("UPDATE Ingredients SET ABV = ? WHERE ID = ? AND ABV IS NULL", *line.abv, existing);
        return existing;
    }
    const qint32 id = m_db.AddIngredientRow(
        line.type, line.substitute, line.noAlcohol ? QStringLiteral("True") : QStringLiteral("False"));
    if (line.abv)
        m_db.ExecuteSql("UPDATE Ingredients SET ABV = ? WHERE ID = ?", *line.abv, id);
    return id;
}
