// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLineTools.h"

#include "app/TerminalPassphrase.h"
#include "exchange/DrinkFileImport.h"
#include "exchange/DrinkFileReader.h"
#include "exchange/ListCsv.h"
#include "exchange/RecipeFiles.h"
#include "planning/DrinkStrengthCache.h"
#include "platform/DataFolder.h"
#include "platform/DatabaseKey.h"
#include "platform/Settings.h"
#include "platform/SqlTransaction.h"
#include "safekeeping/BarArchive.h"
#include "store/DBLib.h"
#include "store/DrinkNeeds.h"
#include "store/DrinkStrengthTable.h"
#include "store/DrinkViews.h"
#include "store/DrinkWords.h"
#include "store/ProtectedRecipes.h"
#include "store/RecipeBackups.h"
#include "store/TextEncoding.h"

#include <QFileInfo>
#include <QIODevice>
#include <QMap>
#include <QSet>

#include <QTextStream>
#include <algorithm>

namespace CommandLineTools {

std::unique_ptr<DBLib> openUserDatabase()
{
    const DataFolder folder = DataFolder::forThisProgram();
    QString error;
    if (!folder.fillFromStarter(&error))
        throw std::runtime_error(error.toStdString());
    return ProtectedRecipes::open(folder.databaseFile(), databaseKey(), terminalPassphrase);
}

int backUp(DBLib &db, const QString &file, QTextStream &out, QTextStream &err)
{
    try {
        db.database().backupTo(file);
        out << "Backed up to " << file << Qt::endl;
        return 0;
    } catch (const std::exception &error) {
        err << "pourwell: " << QString::fromUtf8(error.what()) << Qt::endl;
        return 1;
    }
}

int restore(DBLib &db, const QString &file, QTextStream &out, QTextStream &err)
{
    try {
        if (!QFileInfo(file).isFile())
            throw std::runtime_error(QStringLiteral("%1: there is no such file").arg(file).toStdString());
        RecipeBackups backups(db.database());
        backups.restore(file);
        out << "Restored " << file << "; the recipes it replaced are backed up in " << backups.folder() << Qt::endl;
        return 0;
    } catch (const std::exception &error) {
        err << "pourwell: " << QString::fromUtf8(error.what()) << Qt::endl
            << "pourwell: nothing was restored" << Qt::endl;
        return 1;
    }
}

int exportBar(DBLib &db, const QString &file, QTextStream &out, QTextStream &err)
{
    try {
        BarArchive::exportBar(db, QFileInfo(db.database().path()).absolutePath(), file);
        out << "The bar is in " << file << Qt::endl;
        return 0;
    } catch (const std::exception &error) {
        err << "pourwell: " << QString::fromUtf8(error.what()) << Qt::endl;
        return 1;
    }
}

int importBar(DBLib &db, const QString &file, QTextStream &out, QTextStream &err)
{
    try {
        const BarArchive::Bar bar = BarArchive::read(file);
        out << file << " holds " << BarArchive::summaryOf(bar) << Qt::endl;
        BarArchive::importBar(db, QFileInfo(db.database().path()).absolutePath(), bar);
        out << "The bar is in place; the recipes it replaced are backed up in " << RecipeBackups(db.database()).folder()
            << Qt::endl;
        return 0;
    } catch (const std::exception &error) {
        err << "pourwell: " << QString::fromUtf8(error.what()) << Qt::endl
            << "pourwell: the bar was not imported" << Qt::endl;
        return 1;
    }
}

namespace {

bool knowsFormat(const QString &named, QTextStream &err)
{
    if (RecipeFiles::formatOf(named, QString()))
        return true;
    err << "pourwell: there is no format \"" << named << "\"; the formats are jsonld, csv, xml and html (read only)"
        << Qt::endl;
    return false;
}

} // namespace

int importFiles(DBLib &db, const QStringList &files, QTextStream &out, QTextStream &err, const QString &format)
{
    if (files.isEmpty()) {
        err << "pourwell: --import needs at least one drink file" << Qt::endl;
        return 2;
    }
    if (!knowsFormat(format, err))
        return 2;
    try {
        RecipeBackups(db.database()).make();
        // All files or none: a bad one leaves the database as it was.
        SqlTransaction transaction(db.database());
        QStringList report;
        for (const QString &file : files) {
            const DrinkFileImport::Result result = RecipeFiles::import(db, file, *RecipeFiles::formatOf(format, file));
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

int check(DBLib &db, QTextStream &out, QTextStream &err)
{
    static const QMap<ViewFlag, QString> viewNames = { { ViewFlag::CurrentStock, QStringLiteral("can-make") },
        { ViewFlag::NonAlcoholic, QStringLiteral("non-alcoholic") },
        { ViewFlag::CurrentStockNonAlcoholic, QStringLiteral("non-alcoholic-can-make") } };
    const QList<DBLib::FlagMismatch> wrong = db.checkViewFlags();
    const QList<qint32> wrongNeeds = DrinkNeeds::mismatches(db.database());
    const QList<qint32> wrongWords = DrinkWords::mismatches(db.database());
    const QList<qint32> wrongStrengths = DrinkStrengthCache::mismatches(db);
    if (wrong.isEmpty() && wrongNeeds.isEmpty() && wrongWords.isEmpty() && wrongStrengths.isEmpty()) {
        out << "The views' stored flags agree with the recipes and the stock." << Qt::endl;
        return 0;
    }
    for (const qint32 drinkId : wrongNeeds)
        err << "pourwell: what drink " << drinkId << " lacks from the stock is stored wrongly" << Qt::endl;
    if (!wrongNeeds.isEmpty()) {
        DrinkNeeds::markStale(db.database());
        err << "pourwell: " << wrongNeeds.size() << " drinks' stored needs disagree with the recipes; they will be "
            << "worked out afresh." << Qt::endl;
    }
    for (const qint32 drinkId : wrongWords)
        err << "pourwell: the words of drink " << drinkId << " are indexed wrongly" << Qt::endl;
    if (!wrongWords.isEmpty()) {
        DrinkWords::markStale(db.database());
        err << "pourwell: " << wrongWords.size() << " drinks' indexed words disagree with their names and directions; "
            << "the index will be built afresh." << Qt::endl;
    }
    for (const qint32 drinkId : wrongStrengths)
        err << "pourwell: the strength of drink " << drinkId << " is stored wrongly" << Qt::endl;
    if (!wrongStrengths.isEmpty()) {
        DrinkStrengthTable::markStale(db.database());
        err << "pourwell: " << wrongStrengths.size() << " drinks' stored strengths disagree with their recipes; they "
            << "will be worked out afresh." << Qt::endl;
    }
    if (wrong.isEmpty())
        return 1;
    QSet<ViewFlag> views;
    for (const DBLib::FlagMismatch &mismatch : wrong) {
        err << "pourwell: " << viewNames.value(mismatch.flag) << ": drink " << mismatch.drinkId << " ("
            << DecodeText(mismatch.name) << ") is flagged wrongly" << Qt::endl;
        views.insert(mismatch.flag);
    }
    // Marked stale, those views are worked out afresh the next time they are shown.
    if (views.contains(ViewFlag::CurrentStock) || views.contains(ViewFlag::CurrentStockNonAlcoholic))
        db.MarkStockViewsStale();
    if (views.contains(ViewFlag::NonAlcoholic))
        db.MarkNonAlcoholicViewsStale();
    err << "pourwell: " << wrong.size() << " stored flags disagree with the recipes; their views will be worked "
        << "out afresh." << Qt::endl;
    return 1;
}

int listView(DBLib &db, const QString &view, QTextStream &out, QTextStream &err)
{
    static const QList<std::pair<QString, DrinkView>> views = { { QStringLiteral("all"), DrinkView::AllDrinks },
        { QStringLiteral("favorites"), DrinkView::Favorites }, { QStringLiteral("can-make"), DrinkView::CurrentStock },
        { QStringLiteral("non-alcoholic"), DrinkView::NonAlcoholic },
        { QStringLiteral("non-alcoholic-can-make"), DrinkView::CurrentStockNonAlcoholic } };
    const auto found = std::find_if(
        views.cbegin(), views.cend(), [&view](const auto &known) { return known.first == view.trimmed().toLower(); });
    if (found == views.cend()) {
        QStringList names;
        for (const auto &known : views)
            names.append(known.first);
        err << "pourwell: --list takes one of: " << names.join(QStringLiteral(", ")) << Qt::endl;
        return 2;
    }
    try {
        DrinkViews drinkViews(db);
        drinkViews.setCountSubstitutes(Settings::CountSubstitutes.get());
        const ViewPlan plan = drinkViews.plan(found->second);
        if (plan.source == ViewPlan::Source::StockEmpty)
            return 0;
        CompactDrinkList drinks = drinkViews.read(plan);
        drinks.putInListOrder();
        for (qsizetype row = 0; row < drinks.size(); ++row)
            out << drinks.nameAt(row) << '\n';
        out.flush();
        return 0;
    } catch (const std::exception &error) {
        err << "pourwell: " << QString::fromUtf8(error.what()) << Qt::endl;
        return 1;
    }
}

int exportDrinks(DBLib &db, const QStringList &names, QIODevice &out, QTextStream &err, const ExportChoice &choice)
{
    if (names.isEmpty() && !choice.everyDrink) {
        err << "pourwell: --export needs at least one drink name, or --all" << Qt::endl;
        return 2;
    }
    if (!knowsFormat(choice.format, err))
        return 2;
    try {
        QList<qint32> ids;
        if (choice.everyDrink) {
            SqlQuery every = db.OpenReadRecordset("SELECT ID FROM Drinks ORDER BY Name, ID");
            while (every.next())
                ids.append(every.int32(0));
        }
        for (const QString &name : names) {
            const qint32 id = db.FindDrinkId(name);
            if (id == -1) {
                err << "pourwell: there is no drink named \"" << name << "\"" << Qt::endl;
                return 1;
            }
            ids.append(id);
        }
        out.write(RecipeFiles::exportDrinks(db, ids, *RecipeFiles::formatOf(choice.format, choice.path)));
        return 0;
    } catch (const std::exception &error) {
        err << "pourwell: " << QString::fromUtf8(error.what()) << Qt::endl;
        return 1;
    }
}

int importStock(DBLib &db, const QString &file, QTextStream &out, QTextStream &err)
{
    try {
        const ListCsv::StockImport result
            = ListCsv::importStock(db, readWholeFile(file, QStringLiteral("a CSV file")), file);
        for (const QString &name : result.added)
            out << "in stock: " << name << Qt::endl;
        for (const QString &name : result.unknown)
            err << "pourwell: " << file << ": no ingredient is named \"" << name << "\"" << Qt::endl;
        return result.unknown.isEmpty() ? 0 : 1;
    } catch (const std::exception &error) {
        err << "pourwell: " << QString::fromUtf8(error.what()) << Qt::endl
            << "pourwell: the stock is unchanged" << Qt::endl;
        return 1;
    }
}

int exportList(DBLib &db, const QString &list, QIODevice &out, QTextStream &err)
{
    if (list != u"stock" && list != u"shopping") {
        err << "pourwell: there is no list \"" << list << "\"; the lists are stock and shopping" << Qt::endl;
        return 2;
    }
    try {
        out.write(list == u"stock" ? ListCsv::stock(db) : ListCsv::shoppingList(db));
        return 0;
    } catch (const std::exception &error) {
        err << "pourwell: " << QString::fromUtf8(error.what()) << Qt::endl;
        return 1;
    }
}

} // namespace CommandLineTools
