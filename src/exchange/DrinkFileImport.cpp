// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/DrinkFileImport.h"

#include "exchange/DrinkPicture.h"
#include "store/DBLib.h"
#include "store/TextNormalization.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(DrinkFileImport)
};

} // namespace

DrinkFileImport::DrinkFileImport(DBLib &db, OnConflict onConflict)
    : m_db(db)
    , m_onConflict(onConflict)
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
    // A picture goes with its drink only when it is one the exchange would carry (the readers see to that; the
    // list is copied only for one that slipped through).
    const auto unacceptable = [](const ExchangedDrink &drink) {
        return !drink.picture.isEmpty() && !DrinkPicture::isAcceptable(drink.picture);
    };
    if (std::none_of(drinks.begin(), drinks.end(), unacceptable))
        return ExchangedDrinks::add(m_db, drinks, m_onConflict);
    QList<ExchangedDrink> checked = drinks;
    for (ExchangedDrink &drink : checked) {
        if (unacceptable(drink))
            drink.picture.clear();
    }
    return ExchangedDrinks::add(m_db, checked, m_onConflict);
}

QStringList DrinkFileImport::namesTaken(const QList<ExchangedDrink> &drinks)
{
    return ExchangedDrinks::namesTaken(m_db, drinks);
}

QString DrinkFileImport::summary(const Result &result)
{
    QStringList parts { result.added == 1 ? Texts::tr("1 drink added")
                                          : Texts::tr("%Ln drinks added", nullptr, result.added) };
    if (result.skipped > 0)
        parts << Texts::tr("%Ln skipped because a drink of the same name exists", nullptr, result.skipped);
    if (result.renamed > 0)
        parts << Texts::tr("%Ln of them under a new name", nullptr, result.renamed);
    if (result.replaced > 0)
        parts << Texts::tr("%Ln of them in place of a drink of the same name", nullptr, result.replaced);
    QString text = parts.join(QStringLiteral(", ")) + u'.';
    if (!result.mapped.isEmpty()) {
        QStringList mapped;
        for (const auto &[written, bottle] : result.mapped)
            mapped << Texts::tr("%1 as %2").arg(shownText(written), shownText(bottle));
        text += u' ' + Texts::tr("Taken as bottles the bar has: %1.").arg(mapped.join(QStringLiteral(", ")));
    }
    return text;
}

bool DrinkFileImport::CheckForDuplicateDrink(const QString &drinkName)
{
    return m_db.FindDrinkId(drinkName) != -1;
}

qint32 DrinkFileImport::GetNextDrinkID()
{
    return m_db.GetNextDrinkID();
}
