// Measures the recipe store on a generated database of many drinks.
#include "bench/BenchOptions.h"
#include "bench/BenchReport.h"
#include "bench/BenchRunner.h"
#include "bench/StoreOps.h"
#include "bench/SyntheticDatabase.h"
#include "bench/WindowOps.h"
#include "mainwindow/MainWindow.h"
#include "platform/DatabaseError.h"
#include "platform/DatabaseKey.h"
#include "store/DBLib.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <exception>

namespace {

QString generateDatabase(const QTemporaryDir &folder, const QByteArray &key, const BenchOptions &options)
{
    const QString path = folder.filePath(QStringLiteral("bench.dat"));
    SyntheticDatabase::Shape shape;
    shape.drinks = options.drinks;
    SyntheticDatabase::Summary summary;
    const qint64 ns = elapsedNs([&] { summary = SyntheticDatabase::create(path, key, shape); });
    std::fprintf(stderr, "Generated %d drinks, %d recipe lines, %d ingredients in %.0f ms (%.1f MB)\n", summary.drinks,
        summary.recipeLines, summary.ingredients, double(ns) / 1e6, double(QFileInfo(path).size()) / (1024.0 * 1024.0));

    if (!options.keepDatabase.isEmpty()) {
        if (!QFile::copy(path, options.keepDatabase))
            throw std::runtime_error(QStringLiteral("Cannot save the database to %1 (does it exist already?)")
                                         .arg(options.keepDatabase)
                                         .toStdString());
        std::fprintf(stderr, "Saved a copy to %s\n", qPrintable(options.keepDatabase));
    }
    return path;
}

int runBenchmark(const BenchOptions &options)
{
    QTemporaryDir folder;
    if (!folder.isValid())
        throw std::runtime_error("Cannot create a temporary folder");
    // The key a new installation uses, so opening pays the same key derivation as the program does.
    const QByteArray key = defaultDatabaseKey();
    const QString path = generateDatabase(folder, key, options);

    const std::unique_ptr<DBLib> store = DBLib::OpenDrinkDatabase(path, key);
    StoreBenchContext context { path, key, store.get(), options.drinks };
    QList<BenchResult> results;
    WindowBenchContext window { &context, folder.path(), {} };
    QList<BenchOp> ops = makeStoreOps(context, options.ops);
    ops.append(makeWindowOps(window, options.ops));
    for (const BenchOp &op : std::as_const(ops)) {
        results.append(measure(op, options.runs));
        printResultLine(results.constLast(), options.drinks);
    }
    printTargetsCheck(results);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // The window operations run the real main window, off screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("pourwell-bench"));
    // The main window remembers its view in the settings: keep the user's own settings out of it.
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    const BenchOptions options = parseBenchOptions(storeOpNames() + windowOpNames());
    try {
        return runBenchmark(options);
    } catch (const DatabaseError &error) {
        std::fprintf(stderr, "pourwell-bench: %s\n", qPrintable(error.describe()));
    } catch (const std::exception &error) {
        std::fprintf(stderr, "pourwell-bench: %s\n", error.what());
    }
    return 1;
}
