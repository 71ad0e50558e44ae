// Pourwell: a bartender's companion.
#include "mainwindow/MainWindow.h"
#include "mainwindow/Startup.h"
#include "platform/DataFolder.h"
#include "platform/SettingsLocation.h"
#include "platform/widgets/GuardedApplication.h"

#include <QApplication>
#include <QCommandLineParser>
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
    parser.addOption(help);
    parser.addOption(version);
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
        out << "Usage: pourwell [options]\n\n"
            << parser.applicationDescription() << "\n\n"
            << "  -h, --help     Show this help.\n"
            << "  -v, --version  Show the version.\n";
        *exitCode = 0;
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
