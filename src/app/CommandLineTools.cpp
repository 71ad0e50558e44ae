#include "app/CommandLineTools.h"

#include "exchange/DrinkFileExport.h"
#include "exchange/DrinkFileImport.h"
#include "platform/DataFolder.h"
#include "platform/DatabaseKey.h"
#include "platform/SqlTransaction.h"
#include "store/DBLib.h"

#include <QIODevice>
#include <QTextStream>

namespace CommandLineTools {

std::unique_ptr<DBLib> openUserDatabase()
{
    const DataFolder folder = DataFolder::forThisProgram();
    QString error;
    if (!folder.fillFromStarter(&error))
        throw std::runtime_error(error.toStdString());
    return DBLib::OpenDrinkDatabase(folder.databaseFile(), databaseKey());
}

int importFiles(DBLib &db, const QStringList &files, QTextStream &out, QTextStream &err)
{
    if (files.isEmpty()) {
        err << "pourwell: --import needs at least one drink file" << Qt::endl;
        return 2;
    }
    try {
        // All files or none: a bad one leaves the database as it was.
        SqlTransaction transaction(db.database());
        DrinkFileImport import(db);
        QStringList report;
        for (const QString &file : files) {
            const DrinkFileImport::Result result = import.AddNewRecordsToDatabase(file);
            report << QStringLiteral("%1: %2 added, %3 skipped").arg(file).arg(result.added).arg(result.skipped);
        }
        transaction.commit();
        for (const QString &line : std::as_const(report))
            out << line << Qt::endl;
        return 0;
    } catch (const std::exception &error) {
        err << "pourwell: " << QString::fromUtf8(error.what()) << Qt::endl
            << "pourwell: nothing was imported" << Qt::endl;
        return 1;
    }
}

int exportDrinks(DBLib &db, const QStringList &names, QIODevice &out, QTextStream &err)
{
    if (names.isEmpty()) {
        err << "pourwell: --export needs at least one drink name" << Qt::endl;
        return 2;
    }
    try {
        QList<ExchangedDrink> drinks;
        for (const QString &name : names) {
            const qint32 id = db.FindDrinkId(name);
            const std::optional<ExchangedDrink> drink = id == -1 ? std::nullopt : readExchangedDrink(db, id);
            if (!drink) {
                err << "pourwell: there is no drink named \"" << name << "\"" << Qt::endl;
                return 1;
            }
            drinks.append(*drink);
        }
        out.write(drinkFileOf(drinks));
        return 0;
    } catch (const std::exception &error) {
        err << "pourwell: " << QString::fromUtf8(error.what()) << Qt::endl;
        return 1;
    }
}

} // namespace CommandLineTools
