// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exchange/DrinkFileReader.h"

#include <QHash>

class DBLib;

// Merges a drink file (the <drinks><drink>… vocabulary that submissions are written in) into the
// recipe store: new drinks are added with their recipe lines, drinks whose name exists are skipped,
// missing ingredients are created. The whole file is checked first and stored in one transaction,
// so a bad file changes nothing.
class DrinkFileImport
{
public:
    struct Result {
        int added = 0;
        int skipped = 0;
    };

    explicit DrinkFileImport(DBLib &db);

    Result AddNewRecordsToDatabase(const QString &strLocalFileName);
    // A published file names its drinks' pictures; those fetched beforehand, by name, are stored with the drinks.
    Result AddNewRecordsToDatabase(const QString &strLocalFileName, const QHash<QString, QByteArray> &pictures);
    Result addNewRecordsFromText(const QByteArray &xml, const QString &sourceName);
    // Drinks read from any file, checked beforehand: added in one transaction as a drink file's are.
    Result addDrinks(const QList<ExchangedDrink> &drinks);

    bool CheckForDuplicateDrink(const QString &drinkName);
    qint32 GetNextDrinkID();
    qint32 GetIngredientID(const ExchangedDrink::Line &line);

private:
    DBLib &m_db;
};
