// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exchange/DrinkFileReader.h"
#include "store/ExchangeRecipes.h"

#include <QHash>

class DBLib;

// Merges a drink file (the <drinks><drink>… vocabulary that submissions are written in) into the
// recipe store: the file is read and checked whole here, and its drinks handed to the store
// (ExchangedDrinks::add) in one transaction, so a bad file changes nothing.
class DrinkFileImport
{
public:
    using Result = ExchangedDrinks::Added;
    using OnConflict = ExchangedDrinks::OnConflict;

    explicit DrinkFileImport(DBLib &db, OnConflict onConflict = OnConflict::Skip);

    Result AddNewRecordsToDatabase(const QString &strLocalFileName);
    // A published file names its drinks' pictures; those fetched beforehand, by name, are stored with the drinks.
    Result AddNewRecordsToDatabase(const QString &strLocalFileName, const QHash<QString, QByteArray> &pictures);
    Result addNewRecordsFromText(const QByteArray &xml, const QString &sourceName);
    // Drinks read from any file, checked beforehand: added in one transaction as a drink file's are.
    Result addDrinks(const QList<ExchangedDrink> &drinks);

    bool CheckForDuplicateDrink(const QString &drinkName);
    // The names of the drinks the bar has already, upper-cased, each once: what a conflict would be asked about.
    QStringList namesTaken(const QList<ExchangedDrink> &drinks);
    // "2 drinks added, 1 skipped because …", with the names taken as bottles the bar has.
    static QString summary(const Result &result);
    qint32 GetNextDrinkID();

private:
    DBLib &m_db;
    OnConflict m_onConflict;
};
