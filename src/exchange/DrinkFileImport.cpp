// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/DrinkFileImport.h"

#include "exchange/DrinkPicture.h"
#include "platform/SqlTransaction.h"
#include "store/DBLib.h"
#include "store/DrinkCommands.h"
#include "store/DrinkPictures.h"
#include "store/IngredientCatalog.h"
#include "store/IngredientNames.h"
#include "store/TextNormalization.h"

#include <QCoreApplication>

#include <utility>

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
    m_result = {};
    Result &result = m_result;
    qint32 firstId = 0;
    qint32 lastId = 0;
    SqlTransaction transaction(m_db.database());
    for (const ExchangedDrink &drink : drinks) {
        QString name = storedDrinkName(drink.name);
        if (CheckForDuplicateDrink(name)) {
            if (m_onConflict == OnConflict::Skip) {
                ++result.skipped;
                continue;
            }
            if (m_onConflict == OnConflict::Rename) {
                name = freeName(name);
                ++result.renamed;
            } else {
                DrinkCommands::deleteDrink(m_db, m_db.FindDrinkId(name));
                ++result.replaced;
            }
        }
        const qint32 id = GetNextDrinkID();
        m_db.AddDrinkRow(id, name, qint16(drink.glassType), drink.directions, {}, {}, {}, {}, {});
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
    return std::exchange(m_result, {});
}

QString DrinkFileImport::freeName(const QString &name)
{
    for (int number = 2;; ++number) {
        const QString candidate = QStringLiteral("%1 (%2)").arg(name).arg(number);
        if (!CheckForDuplicateDrink(candidate))
            return candidate;
    }
}

QStringList DrinkFileImport::namesTaken(const QList<ExchangedDrink> &drinks)
{
    QStringList taken;
    for (const ExchangedDrink &drink : drinks) {
        const QString name = storedDrinkName(drink.name);
        if (!taken.contains(name) && CheckForDuplicateDrink(name))
            taken.append(name);
    }
    return taken;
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

qint32 DrinkFileImport::GetIngredientID(const ExchangedDrink::Line &line)
{
    // A name the bar knows another way lands on the bar's bottle ("blanco tequila" on Tequila), and says so.
    const IngredientNames::Match match = IngredientNames::resolve(m_db.database(), line.type);
    const qint32 existing = match.id;
    if (existing != -1) {
        if (!match.exact) {
            const std::pair<QString, QString> mapping { line.type.simplified(), match.name };
            if (!m_result.mapped.contains(mapping))
                m_result.mapped.append(mapping);
        }
        // A strength the bar does not know yet is taken from the file; one it knows stays.
        if (line.abv)
            IngredientCatalog::setStrengthIfUnknown(m_db, existing, *line.abv);
        return existing;
    }
    const qint32 id = m_db.AddIngredientRow(
        line.type, line.substitute, line.noAlcohol ? QStringLiteral("True") : QStringLiteral("False"));
    if (line.abv)
        IngredientCatalog::setStrength(m_db, id, *line.abv);
    return id;
}
