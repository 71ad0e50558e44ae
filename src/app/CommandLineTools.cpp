// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLineTools.h"

#include "app/TerminalPassphrase.h"
#include "exchange/DrinkFileImport.h"
#include "exchange/DrinkFileReader.h"
#include "exchange/ListCsv.h"
#include "exchange/RecipeFiles.h"
#include "platform/DataFolder.h"
#include "platform/DatabaseKey.h"
#include "platform/Settings.h"
#include "platform/SqlTransaction.h"
#include "platform/WorkFiles.h"
#include "recipes/DrinkStrengthCache.h"
#include "safekeeping/BarArchive.h"
#include "store/DBLib.h"
#include "store/DrinkNeeds.h"
#include "store/DrinkStrengthTable.h"
#include "store/DrinkViews.h"
#include "store/DrinkWords.h"
#include "store/ExchangeRecipes.h"
#include "store/ProtectedRecipes.h"
#include "store/RecipeBackups.h"
#include "store/TextEncoding.h"
#include "store/TextNormalization.h"

#include <QHash>

#include <QCoreApplication>
#include <QFileInfo>
#include <QIODevice>
#include <QMap>
#include <QSet>

#include <QTextStream>
#include <algorithm>

namespace {

// The context of the command line's messages for translators.
struct CommandLine {
    // This gives CommandLine::tr, so the command line's strings are grouped for translators under
    // the CommandLine context.
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

} // namespace

namespace CommandLineTools {

std::unique_ptr<DBLib> openUserDatabase()
{
    const DataFolder folder = DataFolder::forThisProgram();
    QString error;
    if (!folder.fillFromStarter(&error))
        throw std::runtime_error(error.toStdString());
    // The folder is this command's for as long as the process lives.
    static const std::unique_ptr<WorkFiles::RunLock> run = WorkFiles::startRun(folder.path(), folder.databaseFile());
    std::unique_ptr<DBLib> db = ProtectedRecipes::open(folder.databaseFile(), databaseKey(), terminalPassphrase);
    // The notice goes straight to stderr, since this function has no err stream to write to.
    if (const std::optional<QString> notice = ProtectedRecipes::conversionNotice(*db))
        QTextStream(stderr) << "pourwell: " << *notice << Qt::endl;
    return db;
}

// Every command returns 0 on success, 1 when the work itself fails, and 2 when the arguments are
// unusable. Each catches std::exception and prints it after the "pourwell: " prefix.
int backUp(DBLib &db, const QString &file, QTextStream &out, QTextStream &err)
{
    try {
        db.database().backupTo(file);
        out << CommandLine::tr("Backed up to %1").arg(file) << Qt::endl;
        return 0;
    } catch (const std::exception &error) {
        err << "pourwell: " << QString::fromUtf8(error.what()) << Qt::endl;
        return 1;
    }
}

int restore(DBLib &db, const QString &file, QTextStream &out, QTextStream &err)
{
    try {
        // The file is checked up front so that a missing path is reported in plain words, naming
        // the file.
        if (!QFileInfo(file).isFile())
            throw std::runtime_error(QStringLiteral("%1: there is no such file").arg(file).toStdString());
        RecipeBackups backups(db.database());
        backups.restore(file);
        // folder() is read after the restore, to name where the replaced recipes were put.
        out << CommandLine::tr("Restored %1; the recipes it replaced are backed up in %2").arg(file, backups.folder())
            << Qt::endl;
        return 0;
    } catch (const std::exception &error) {
        err << "pourwell: " << QString::fromUtf8(error.what()) << Qt::endl
            << "pourwell: " << CommandLine::tr("nothing was restored") << Qt::endl;
        return 1;
    }
}

int exportBar(DBLib &db, const QString &file, QTextStream &out, QTextStream &err)
{
    try {
        // Encrypted only when asked for by the variable: an export in a script must not stop to ask.
        const QString passphrase = barArchivePassphrase(false).value_or(QString());
        // The archive is given the folder holding the database file together with the database.
        BarArchive::exportBar(db, QFileInfo(db.database().path()).absolutePath(), file, passphrase);
        out << CommandLine::tr("The bar is in %1").arg(file) << Qt::endl;
        out << (passphrase.isEmpty() ? CommandLine::tr("It is not encrypted: anyone who can read it can read your "
                                                       "recipes and notes (POURWELL_BAR_PASSPHRASE encrypts it).")
                                     : CommandLine::tr("It is encrypted with the passphrase in "
                                                       "POURWELL_BAR_PASSPHRASE."))
            << Qt::endl;
        return 0;
    } catch (const std::exception &error) {
        err << "pourwell: " << QString::fromUtf8(error.what()) << Qt::endl;
        return 1;
    }
}

int importBar(DBLib &db, const QString &file, QTextStream &out, QTextStream &err)
{
    try {
        QString passphrase;
        // A passphrase is sought only for an encrypted file. With true, barArchivePassphrase may
        // also ask on a terminal, as the error text says.
        if (BarArchive::isEncrypted(file)) {
            const std::optional<QString> given = barArchivePassphrase(true);
            if (!given)
                throw std::runtime_error(CommandLine::tr("%1 is encrypted: give its passphrase in "
                                                         "POURWELL_BAR_PASSPHRASE or on a terminal")
                                             .arg(file)
                                             .toStdString());
            passphrase = *given;
        }
        const BarArchive::Bar bar = BarArchive::read(file, passphrase);
        // The summary is printed after reading and before importing, so the user sees what the
        // file holds even if the import then fails.
        out << CommandLine::tr("%1 holds %2").arg(file, BarArchive::summaryOf(bar)) << Qt::endl;
        BarArchive::importBar(db, QFileInfo(db.database().path()).absolutePath(), bar);
        out << CommandLine::tr("The bar is in place; the recipes it replaced are backed up in %1")
                   .arg(RecipeBackups(db.database()).folder())
            << Qt::endl;
        return 0;
    } catch (const std::exception &error) {
        err << "pourwell: " << QString::fromUtf8(error.what()) << Qt::endl
            << "pourwell: " << CommandLine::tr("the bar was not imported") << Qt::endl;
        return 1;
    }
}

namespace {

bool knowsFormat(const QString &named, QTextStream &err)
{
    // The format name is checked on its own, with no file name. The callers later dereference
    // formatOf's result without a check, so this test must come first.
    if (RecipeFiles::formatOf(named, QString()))
        return true;
    err << "pourwell: "
        << CommandLine::tr("there is no format \"%1\"; the formats are jsonld, csv, xml and html (read only)")
               .arg(named)
        << Qt::endl;
    return false;
}

} // namespace

int importFiles(DBLib &db, const QStringList &files, QTextStream &out, QTextStream &err, const QString &format,
    const QString &onConflict)
{
    if (files.isEmpty()) {
        err << "pourwell: " << CommandLine::tr("--import needs at least one drink file") << Qt::endl;
        return 2;
    }
    if (!knowsFormat(format, err))
        return 2;
    // The lookup key is lower-cased, so "Skip" and "SKIP" are accepted. The format name is passed
    // on as given.
    static const QHash<QString, DrinkFileImport::OnConflict> conflicts { { QStringLiteral("skip"),
                                                                             DrinkFileImport::OnConflict::Skip },
        { QStringLiteral("rename"), DrinkFileImport::OnConflict::Rename },
        { QStringLiteral("replace"), DrinkFileImport::OnConflict::Replace } };
    const auto conflict = conflicts.constFind(onConflict.toLower());
    if (conflict == conflicts.cend()) {
        err << "pourwell: "
            << CommandLine::tr("--on-conflict takes skip, rename or replace, not \"%1\"").arg(onConflict) << Qt::endl;
        return 2;
    }
    try {
        // The backup is made before the transaction opens, so it holds the recipes as they were
        // before any file is read.
        RecipeBackups(db.database()).make();
        // All files or none: a bad one leaves the database as it was.
        SqlTransaction transaction(db.database());
        // Lines are collected and printed only after commit, so a run that fails part-way never
        // reports a file as imported.
        QStringList report;
        for (const QString &file : files) {
            const DrinkFileImport::Result result
                = RecipeFiles::import(db, file, *RecipeFiles::formatOf(format, file), *conflict);
            report << file + QStringLiteral(": ") + DrinkFileImport::summary(result);
        }
        transaction.commit();
        for (const QString &line : std::as_const(report))
            out << line << Qt::endl;
        return 0;
    } catch (const std::exception &error) {
        err << "pourwell: " << QString::fromUtf8(error.what()) << Qt::endl
            << "pourwell: " << CommandLine::tr("nothing was imported") << Qt::endl;
        return 1;
    }
}

int check(DBLib &db, QTextStream &out, QTextStream &err)
{
    // value() returns an empty name for a flag not in this map. These names match the view names
    // --list accepts.
    static const QMap<ViewFlag, QString> viewNames = { { ViewFlag::CurrentStock, QStringLiteral("can-make") },
        { ViewFlag::NonAlcoholic, QStringLiteral("non-alcoholic") },
        { ViewFlag::CurrentStockNonAlcoholic, QStringLiteral("non-alcoholic-can-make") } };
    const QList<DBLib::FlagMismatch> wrong = db.checkViewFlags();
    const QList<qint32> wrongNeeds = DrinkNeeds::mismatches(db.database());
    const QList<qint32> wrongWords = DrinkWords::mismatches(db.database());
    const QList<qint32> wrongStrengths = DrinkStrengthCache::mismatches(db);
    // The index the window answers the views from, built from the file, against the rules worked out afresh.
    const QList<ViewFlag> wrongIndex = db.checkAvailabilityIndex();
    for (const ViewFlag flag : wrongIndex)
        err << "pourwell: " << viewNames.value(flag) << ": "
            << CommandLine::tr("the availability index lists other drinks than the recipes and the stock give")
            << Qt::endl;
    // The result is 0 only when all five checks are clean; any mismatch leads to a return of 1.
    if (wrong.isEmpty() && wrongNeeds.isEmpty() && wrongWords.isEmpty() && wrongStrengths.isEmpty()
        && wrongIndex.isEmpty()) {
        out << CommandLine::tr("The views' stored flags agree with the recipes and the stock.") << Qt::endl;
        return 0;
    }
    for (const qint32 drinkId : wrongNeeds)
        err << "pourwell: " << CommandLine::tr("what drink %1 lacks from the stock is stored wrongly").arg(drinkId)
            << Qt::endl;
    if (!wrongNeeds.isEmpty()) {
        DrinkNeeds::markStale(db.database());
        err << "pourwell: "
            << CommandLine::tr("%n drinks' stored needs disagree with the recipes; they will be worked out afresh.",
                   nullptr, int(wrongNeeds.size()))
            << Qt::endl;
    }
    for (const qint32 drinkId : wrongWords)
        err << "pourwell: " << CommandLine::tr("the words of drink %1 are indexed wrongly").arg(drinkId) << Qt::endl;
    if (!wrongWords.isEmpty()) {
        DrinkWords::markStale(db.database());
        err << "pourwell: "
            << CommandLine::tr("%n drinks' indexed words disagree with their names and directions; the index will be "
                               "built afresh.",
                   nullptr, int(wrongWords.size()))
            << Qt::endl;
    }
    for (const qint32 drinkId : wrongStrengths)
        err << "pourwell: " << CommandLine::tr("the strength of drink %1 is stored wrongly").arg(drinkId) << Qt::endl;
    if (!wrongStrengths.isEmpty()) {
        DrinkStrengthTable::kept.markStale(db.database());
        err << "pourwell: "
            << CommandLine::tr("%n drinks' stored strengths disagree with their recipes; they will be worked out "
                               "afresh.",
                   nullptr, int(wrongStrengths.size()))
            << Qt::endl;
    }
    // If only the needs, words, strengths or index were wrong, the command stops here, having
    // marked those stale.
    if (wrong.isEmpty())
        return 1;
    // The set removes duplicate flags, so each view is marked stale once however many drinks
    // disagree. Both stock views share MarkStockViewsStale.
    QSet<ViewFlag> views;
    for (const DBLib::FlagMismatch &mismatch : wrong) {
        err << "pourwell: " << viewNames.value(mismatch.flag) << ": "
            << CommandLine::tr("drink %1 (%2) is flagged wrongly").arg(mismatch.drinkId).arg(DecodeText(mismatch.name))
            << Qt::endl;
        views.insert(mismatch.flag);
    }
    // Marked stale, those views are worked out afresh the next time they are shown.
    if (views.contains(ViewFlag::CurrentStock) || views.contains(ViewFlag::CurrentStockNonAlcoholic))
        db.MarkStockViewsStale();
    if (views.contains(ViewFlag::NonAlcoholic))
        db.MarkNonAlcoholicViewsStale();
    err << "pourwell: "
        << CommandLine::tr("%n stored flags disagree with the recipes; their views will be worked out afresh.", nullptr,
               int(wrong.size()))
        << Qt::endl;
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
        err << "pourwell: " << CommandLine::tr("--list takes one of: %1").arg(names.join(QStringLiteral(", ")))
            << Qt::endl;
        return 2;
    }
    try {
        DrinkViews drinkViews(db);
        drinkViews.setCountSubstitutes(Settings::CountSubstitutes.get());
        const ViewPlan plan = drinkViews.plan(found->second);
        // With an empty stock there is nothing to list: the command prints nothing and succeeds.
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
        err << "pourwell: " << CommandLine::tr("--export needs at least one drink name, or --all") << Qt::endl;
        return 2;
    }
    if (!knowsFormat(choice.format, err))
        return 2;
    try {
        QList<qint32> ids;
        // --all supplies every drink in name order. Any names given are appended after it, and ids
        // are not merged.
        if (choice.everyDrink)
            ids = everyDrinkByName(db);
        for (const QString &name : names) {
            const qint32 id = db.FindDrinkId(name);
            // FindDrinkId answers -1 for an unknown name. The first such name stops the command
            // with 1 before anything is written.
            if (id == -1) {
                err << "pourwell: " << CommandLine::tr("there is no drink named \"%1\"").arg(name) << Qt::endl;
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
            out << CommandLine::tr("in stock: %1").arg(name) << Qt::endl;
        for (const QString &name : result.unknown)
            err << "pourwell: " << file << ": " << CommandLine::tr("no ingredient is named \"%1\"").arg(shownText(name))
                << Qt::endl;
        // Unknown names give 1, but the ingredients that were found stay added, as the lines
        // printed above report.
        return result.unknown.isEmpty() ? 0 : 1;
    } catch (const std::exception &error) {
        err << "pourwell: " << QString::fromUtf8(error.what()) << Qt::endl
            << "pourwell: " << CommandLine::tr("the stock is unchanged") << Qt::endl;
        return 1;
    }
}

int exportList(DBLib &db, const QString &list, QIODevice &out, QTextStream &err)
{
    // Unlike --list, the list name is compared exactly, with no trimming or change of case.
    if (list != u"stock" && list != u"shopping") {
        err << "pourwell: " << CommandLine::tr("there is no list \"%1\"; the lists are stock and shopping").arg(list)
            << Qt::endl;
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
