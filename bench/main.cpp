// SPDX-License-Identifier: GPL-3.0-or-later
// Measures the program on a generated database of many drinks, every operation against the bare engine.
#include "bench/BenchDatabase.h"
#include "bench/BenchOptions.h"
#include "bench/BenchReport.h"
#include "bench/BenchRunner.h"
#include "bench/PersonalOps.h"
#include "bench/SessionTour.h"
#include "bench/StartupOps.h"
#include "bench/StoreOps.h"
#include "bench/WindowOps.h"
#include "mainwindow/MainWindow.h"
#include "platform/DatabaseError.h"
#include "platform/DatabaseKey.h"
#include "store/DBLib.h"

#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <exception>

namespace {

// The order the operations run in: the reads first, then the program's start, the writing ones last so they
// cannot skew the reads.
QStringList opOrder()
{
    return { QStringLiteral("open"), QStringLiteral("all_names"), QStringLiteral("fill_all_drinks"),
        QStringLiteral("search_keystroke"), QStringLiteral("view_stock_fresh"), QStringLiteral("view_nonalc_fresh"),
        QStringLiteral("view_stock_nonalc_fresh"), QStringLiteral("view_stock_cached"),
        QStringLiteral("availability_index_build"), QStringLiteral("view_switch_stale"),
        QStringLiteral("stock_change_view"), QStringLiteral("find_ingredient"), QStringLiteral("find_word"),
        QStringLiteral("find_window"), QStringLiteral("buy_next"), QStringLiteral("buy_next_after_stock_change"),
        QStringLiteral("filter_tag"), QStringLiteral("filter_rating"), QStringLiteral("strength_all"),
        QStringLiteral("strength_catch_up"), QStringLiteral("open_stock_window"),
        QStringLiteral("open_ingredient_editor"), QStringLiteral("open_party_planner"),
        QStringLiteral("open_buy_next_window"), QStringLiteral("startup"), QStringLiteral("session_memory"),
        QStringLiteral("recompute_one"), QStringLiteral("write_recipe"), QStringLiteral("export_jsonld_100k"),
        QStringLiteral("export_csv_100k"), QStringLiteral("import_10k"), QStringLiteral("import_jsonld_10k") };
}

int runBenchmark(const BenchOptions &options)
{
    QTemporaryDir folder;
    if (!folder.isValid())
        throw std::runtime_error("Cannot create a temporary folder");
    // The key a new installation uses, so opening pays the same key derivation as the program does.
    const QByteArray key = defaultDatabaseKey();
    const QString pristine = BenchDatabase::cached(options.cacheFolder, options.drinks);
    if (!options.keepDatabase.isEmpty()) {
        if (!QFile::copy(pristine, options.keepDatabase))
            throw std::runtime_error(QStringLiteral("Cannot save the database to %1 (does it exist already?)")
                                         .arg(options.keepDatabase)
                                         .toStdString());
        std::fprintf(stderr, "Saved a copy to %s\n", qPrintable(options.keepDatabase));
    }
    // The operations change the file, so they work on a copy, opened from the file as the program opens it.
    const QString path = folder.filePath(QStringLiteral("bench.dat"));
    if (!QFile::copy(pristine, path))
        throw std::runtime_error("Cannot copy the generated database");
    const std::unique_ptr<DBLib> store = DBLib::OpenDrinkDatabase(path, key);

    StoreBenchContext storeContext { path, key, store.get(), options.drinks };
    WindowBenchContext windowContext { &storeContext, folder.path(), {} };
    StartupBenchContext startupContext { folder.filePath(QStringLiteral("startup")), pristine, key };
    std::unique_ptr<Baseline> baseline;
    if (!options.baseline.isEmpty())
        baseline = std::make_unique<Baseline>(readBaseline(options.baseline));

    QList<BenchResult> results;
    for (const QString &name : opOrder()) {
        if (!options.ops.contains(name))
            continue;
        QList<BenchOp> ops = makeStoreOps(storeContext, { name });
        ops.append(makePersonalOps(storeContext, { name }));
        ops.append(makeWindowOps(windowContext, { name }));
        ops.append(makeStartupOps(startupContext, { name }));
        for (const BenchOp &op : std::as_const(ops)) {
            results.append(measure(op, options.runs));
            printResultLine(results.constLast(), options.drinks);
        }
    }
    printTargetsCheck(results, options.drinks, baseline.get());
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // The window operations run the real main window, off screen; so do the programs the start-up starts.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("pourwell-bench"));
    // The main window remembers its view in the settings: keep the user's own settings out of it.
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    const BenchOptions options = parseBenchOptions(opOrder());
    try {
        if (!options.generateInto.isEmpty()) {
            BenchDatabase::generate(options.generateInto, options.drinks, defaultDatabaseKey());
            return 0;
        }
        if (!options.sessionIn.isEmpty())
            return runSessionTour(options.sessionIn);
        return runBenchmark(options);
    } catch (const DatabaseError &error) {
        std::fprintf(stderr, "pourwell-bench: %s\n", qPrintable(error.describe()));
    } catch (const std::exception &error) {
        std::fprintf(stderr, "pourwell-bench: %s\n", error.what());
    }
    return 1;
}
