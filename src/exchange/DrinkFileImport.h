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
        int renamed = 0; // added as "PALOMA (2)" beside the bar's own
        int replaced = 0;
        // Names of the file that were taken as a bottle the bar has under another name: (as written, the bar's).
        QList<std::pair<QString, QString>> mapped;
    };

    // What becomes of a drink whose name the bar has already: left out (as the exchange always does), added under
    // the first free name ("PALOMA (2)"), or put in place of the bar's.
    enum class OnConflict { Skip, Rename, Replace };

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
    qint32 GetIngredientID(const ExchangedDrink::Line &line);

private:
    QString freeName(const QString &name);

    DBLib &m_db;
    OnConflict m_onConflict;
    Result m_result;
};
