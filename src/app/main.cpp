// Pourwell: a bartender's companion.
#include "app/CommandLineTools.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Startup.h"
#include "platform/DataFolder.h"
#include "platform/SettingsLocation.h"
#include "platform/widgets/GuardedApplication.h"
#include "store/DBLib.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QTextStream>

namespace {

// --help and --version answer on the terminal, before any window (or display) is needed.
bool answeredOnTerminal(int argc, char *argv[], int *exitCode)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A bartender's companion: recipes, bar stock and shopping list."));
    const QCommandLineOption help({ QStringLiteral("h"), QStringLiteral("help") }, QStringLiteral("Show this help."));
    const QCommandLineOption version(
        { QStringLiteral("v"), QStringLiteral("version") }, QStringLiteral("Show the version."));
    const QCommandLineOption importFiles(
        QStringLiteral("import"), QStringLiteral("Merge drink files into the recipes."));
    const QCommandLineOption exportDrinks(
        QStringLiteral("export"), QStringLiteral("Write the named drinks as a drink file to standard output."));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(importFiles);
    parser.addOption(exportDrinks);
    // Qt's own options (-platform, -style …) pass through to QApplication.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    if (!parser.parse(arguments)) {
        *exitCode = 0;
        return false;
    }
    QTextStream out(stdout);
    if (parser.isSet(version)) {
        out << "Pourwell " << POURWELL_VERSION << Qt::endl;
        *exitCode = 0;
        return true;
    }
    if (parser.isSet(help)) {
        out << "Usage: pourwell [options]\n"
            << "       pourwell --import FILE...\n"
            << "       pourwell --export NAME...\n\n"
            << parser.applicationDescription() << "\n\n"
            << "  -h, --help         Show this help.\n"
            << "  -v, --version      Show the version.\n"
            << "  --import FILE...   Merge drink files into the recipes, without a window: drinks whose name\n"
            << "                     exists are skipped. A bad file changes nothing (exit status 1).\n"
            << "  --export NAME...   Write the named drinks as one drink file (UTF-8) to standard output.\n";
        *exitCode = 0;
        return true;
    }
    if (parser.isSet(importFiles) || parser.isSet(exportDrinks)) {
        // Drink files need no window, nor a display.
        QCoreApplication app(argc, argv);
        QCoreApplication::setOrganizationName(SettingsLocation::organization());
        QCoreApplication::setApplicationName(SettingsLocation::application());
        QTextStream err(stderr);
        try {
            auto db = CommandLineTools::openUserDatabase();
            if (parser.isSet(importFiles)) {
                *exitCode = CommandLineTools::importFiles(*db, parser.positionalArguments(), out, err);
            } else {
                QFile standardOutput;
                if (!standardOutput.open(stdout, QIODevice::WriteOnly))
                    throw std::runtime_error("standard output cannot be written");
                *exitCode = CommandLineTools::exportDrinks(*db, parser.positionalArguments(), standardOutput, err);
            }
        } catch (const std::exception &error) {
            err << "pourwell: " << QString::fromUtf8(error.what()) << Qt::endl;
            *exitCode = 1;
        }
        return true;
    }
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    int exitCode = 0;
    if (answeredOnTerminal(argc, argv, &exitCode))
        return exitCode;

    GuardedApplication app(argc, argv);
    QCoreApplication::setOrganizationName(SettingsLocation::organization());
    QCoreApplication::setApplicationName(SettingsLocation::application());
    QCoreApplication::setApplicationVersion(QStringLiteral(POURWELL_VERSION));
    QGuiApplication::setApplicationDisplayName(SettingsLocation::application());

    auto program = startPourwell(DataFolder::forThisProgram());
    if (!program)
        return 1;
    return app.exec();
}
