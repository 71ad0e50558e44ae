// SPDX-License-Identifier: GPL-3.0-or-later
// Pourwell: a bartender's companion.
#include "app/CommandLineTools.h"
#include "appearance/WindowMemory.h"
#include "i18n/Translations.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Startup.h"
#include "platform/DataFolder.h"
#include "platform/Settings.h"
#include "platform/SettingsLocation.h"
#include "platform/TerminationSignals.h"
#include "platform/widgets/GuardedApplication.h"
#include "platform/widgets/TitleRoom.h"
#include "store/DBLib.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>

#include <functional>

namespace {

// The options of Qt's own that the application object takes (-platform, -style …), which pass through.
bool isQtOption(const QString &name)
{
    // Built once. The names have no dashes, as the parser's unknownOptionNames() gives them:
    // "-platform xcb" shows up as "platform".
    static const QStringList names = { QStringLiteral("platform"), QStringLiteral("platformpluginpath"),
        QStringLiteral("platformtheme"), QStringLiteral("plugin"), QStringLiteral("qwindowgeometry"),
        QStringLiteral("qwindowicon"), QStringLiteral("qwindowtitle"), QStringLiteral("display"),
        QStringLiteral("geometry"), QStringLiteral("style"), QStringLiteral("stylesheet"), QStringLiteral("session"),
        QStringLiteral("reverse"), QStringLiteral("widgetcount"), QStringLiteral("nograb"), QStringLiteral("dograb"),
        QStringLiteral("sync"), QStringLiteral("name"), QStringLiteral("title"), QStringLiteral("qmljsdebugger") };
    return names.contains(name);
}

// The context of the command line's messages for translators.
struct CommandLine {
    // Gives the struct a static tr(), so these strings are translated under the CommandLine
    // context without a QObject.
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

QString usage()
{
    // Printed both after a mistyped option and at the head of --help.
    return CommandLine::tr(
        "Usage: pourwell [options]\n"
        "       pourwell --import FILE... [--format jsonld|html|xml] [--on-conflict skip|rename|replace]\n"
        "       pourwell --export NAME... | --all [--format jsonld|csv|xml] [-o FILE]\n"
        "       pourwell --import-stock FILE.csv\n"
        "       pourwell --export-list stock|shopping [-o FILE]\n"
        "       pourwell --export-bar FILE.zip | --import-bar FILE.zip\n"
        "       pourwell --list VIEW\n"
        "       pourwell --check\n"
        "       pourwell --backup FILE\n"
        "       pourwell --restore FILE\n");
}

// What each option does, as --help prints it under the usage.
QString helpText()
{
    return CommandLine::tr(
        "  -h, --help         Show this help.\n"
        "  -v, --version      Show the version.\n"
        "  --import FILE...   Merge drink files, schema.org recipe files (JSON-LD) or saved web pages\n"
        "                     (HTML) into the recipes, without a window. A bad file changes nothing\n"
        "                     (exit status 1).\n"
        "  --on-conflict WHAT With --import, for a drink whose name exists: skip it (the default),\n"
        "                     rename it (\"PALOMA (2)\") or replace the existing drink.\n"
        "  --export NAME...   Write the named drinks as one drink file (UTF-8) to standard output.\n"
        "  --all              With --export: every drink.\n"
        "  --format FORMAT    jsonld (schema.org recipes), html (saved web pages, for import), csv (the\n"
        "                     drink list, for export) or xml (drink files). Without it the files'\n"
        "                     extension decides: .json and .jsonld are JSON-LD, .html and .htm web\n"
        "                     pages, .csv CSV, others drink files.\n"
        "  -o, --output FILE  With --export or --export-list: write to FILE instead of standard output.\n"
        "  --import-stock FILE\n"
        "                     Put the ingredients a CSV file names, one a row, into the stock. Names no\n"
        "                     ingredient has are printed (exit status 1), not created.\n"
        "  --export-list LIST Write the stock or the shopping list (stock, shopping) as CSV.\n"
        "  --export-bar FILE  Write the whole bar to one .zip archive: drinks, ingredients with their\n"
        "                     stock and shopping marks, favorites, color schemes, slideshow pictures.\n"
        "  --import-bar FILE  Print what a bar archive holds, then replace the whole bar with it; the\n"
        "                     recipes it replaces are backed up first into the Backups folder.\n"
        "  --list VIEW        Print the drinks of a view, one a line, as the window lists them: all,\n"
        "                     favorites, can-make, non-alcoholic or non-alcoholic-can-make.\n"
        "  --check            Work the can-make and non-alcoholic views out afresh and compare them with\n"
        "                     what is stored; a disagreement is named (exit status 1) and mended.\n"
        "  --backup FILE      Write a whole copy of the recipes, encrypted as they are, to FILE.\n"
        "  --restore FILE     Replace the recipes with those of a backup; the recipes it replaces are\n"
        "                     backed up first into the Backups folder.\n"
        "  --lang LANGUAGE    Speak this language (de, es, en) instead of the system's.\n\n"
        "Protected recipes open with the passphrase in POURWELL_PASSPHRASE, or one asked on the terminal.\n"
        "Bar archives are encrypted with the passphrase in POURWELL_BAR_PASSPHRASE when it is set; an\n"
        "encrypted one opens with it, or with one asked on the terminal.\n"
        "Without a command Pourwell opens its window, which needs a graphical session.\n");
}

// Standard output, or the file named, which is replaced whole or not at all.
int writeTo(const QString &path, QTextStream &err, const std::function<int(QIODevice &)> &write)
{
    // An empty path means standard output: a QFile is opened on stdout. If that fails, the
    // exception is caught by the command's try block and reported with exit status 1.
    if (path.isEmpty()) {
        QFile standardOutput;
        if (!standardOutput.open(stdout, QIODevice::WriteOnly))
            throw std::runtime_error("standard output cannot be written");
        return write(standardOutput);
    }
    // QSaveFile writes to a temporary file and replaces the file at path only on commit().
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        err << "pourwell: " << path << ": " << file.errorString() << Qt::endl;
        return 1;
    }
    const int exitCode = write(file);
    // Commits only when the writer returned 0. A nonzero code leaves the commit undone, so
    // QSaveFile throws away the temporary file and the existing file stays as it was. A failed
    // commit turns a success into exit status 1.
    if (exitCode == 0 && !file.commit()) {
        err << "pourwell: " << path << ": " << file.errorString() << Qt::endl;
        return 1;
    }
    return exitCode;
}

// --help and --version answer on the terminal, before any window (or display) is needed; so do the drink-file and
// list commands, and a mistyped option.
bool answeredOnTerminal(int argc, char *argv[], int *exitCode, QString *language)
{
    // Converted from the local 8-bit encoding, as the parser needs QStrings; argv[0] stays first,
    // as parse() expects.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    QCommandLineParser parser;
    const QCommandLineOption help({ QStringLiteral("h"), QStringLiteral("help") }, QStringLiteral("Show this help."));
    const QCommandLineOption version(
        { QStringLiteral("v"), QStringLiteral("version") }, QStringLiteral("Show the version."));
    const QCommandLineOption importFiles(
        QStringLiteral("import"), QStringLiteral("Merge drink files into the recipes."));
    const QCommandLineOption exportDrinks(
        QStringLiteral("export"), QStringLiteral("Write the named drinks as a drink file to standard output."));
    const QCommandLineOption format(QStringLiteral("format"),
        QStringLiteral("The format of the files imported or exported."), QStringLiteral("FORMAT"));
    const QCommandLineOption output({ QStringLiteral("o"), QStringLiteral("output") },
        QStringLiteral("Write the export to a file."), QStringLiteral("FILE"));
    // The default value "skip" is what parser.value(onConflict) returns when the option is absent.
    const QCommandLineOption onConflict(QStringLiteral("on-conflict"),
        QStringLiteral("With --import: skip, rename or replace a drink whose name exists."), QStringLiteral("what"),
        QStringLiteral("skip"));
    const QCommandLineOption everyDrink(QStringLiteral("all"), QStringLiteral("Export every drink."));
    const QCommandLineOption importStock(QStringLiteral("import-stock"),
        QStringLiteral("Put the ingredients a CSV file names into the stock."), QStringLiteral("FILE"));
    const QCommandLineOption exportList(QStringLiteral("export-list"),
        QStringLiteral("Write the stock or the shopping list as CSV."), QStringLiteral("LIST"));
    const QCommandLineOption exportBar(
        QStringLiteral("export-bar"), QStringLiteral("Write the whole bar as one archive."), QStringLiteral("FILE"));
    const QCommandLineOption importBar(QStringLiteral("import-bar"),
        QStringLiteral("Replace the whole bar with an archive's."), QStringLiteral("FILE"));
    const QCommandLineOption listView(
        QStringLiteral("list"), QStringLiteral("Print the drinks of a view."), QStringLiteral("VIEW"));
    const QCommandLineOption checkFlags(
        QStringLiteral("check"), QStringLiteral("Check the views' stored flags against the recipes."));
    const QCommandLineOption backUp(
        QStringLiteral("backup"), QStringLiteral("Write a copy of the recipes to a file."), QStringLiteral("FILE"));
    const QCommandLineOption restore(
        QStringLiteral("restore"), QStringLiteral("Replace the recipes with a backup's."), QStringLiteral("FILE"));
    const QCommandLineOption lang(QStringLiteral("lang"),
        QStringLiteral("Speak this language (de, es, en) instead of the system's."), QStringLiteral("LANGUAGE"));
    // Options the parser does not know make parse() fail and end up in unknownOptionNames().
    parser.addOption(help);
    parser.addOption(backUp);
    parser.addOption(restore);
    parser.addOption(version);
    parser.addOption(importFiles);
    parser.addOption(exportDrinks);
    parser.addOption(format);
    parser.addOption(output);
    parser.addOption(everyDrink);
    parser.addOption(onConflict);
    parser.addOption(importStock);
    parser.addOption(exportList);
    parser.addOption(exportBar);
    parser.addOption(importBar);
    parser.addOption(listView);
    parser.addOption(checkFlags);
    parser.addOption(lang);
    // Qt's own options (-platform, -style …) pass through to QApplication; anything else unknown is a mistake.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Options may follow the names ("--export Manhattan -o m.xml"); a name that starts with a dash comes after "--".
    QTextStream out(stdout);
    // parse() fails on an unknown option as well as on a missing option value.
    const bool parsed = parser.parse(arguments);
    *language = parser.value(lang);
    QStringList unknown = parser.unknownOptionNames();
    unknown.removeIf(isQtOption);
    // Mistaken: the parse failed, and an unknown option is not Qt's, or nothing unknown was found
    // at all (for example "--list" with no VIEW). Example: "pourwell -style fusion" fails only on
    // "style", which isQtOption removes, so it is no mistake.
    const bool mistaken = !parsed && (!unknown.isEmpty() || parser.unknownOptionNames().isEmpty());
    // Only these options need a database; --help and --version do not.
    const bool command = parser.isSet(importFiles) || parser.isSet(exportDrinks) || parser.isSet(listView)
        || parser.isSet(backUp) || parser.isSet(restore) || parser.isSet(checkFlags) || parser.isSet(importStock)
        || parser.isSet(exportList) || parser.isSet(exportBar) || parser.isSet(importBar);
    // Returns false, and the window opens, when nothing is mistaken and either the parse failed
    // only on Qt's options or nothing terminal-only was asked for. A failed parse takes this path
    // even when a command is set, so "--check -style fusion" opens the window.
    if (!mistaken && (!parsed || !(parser.isSet(version) || parser.isSet(help) || command)))
        return false;
    // The terminal is answered without a window (or a display), in the user's language.
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(SettingsLocation::organization());
    QCoreApplication::setApplicationName(SettingsLocation::application());
    // The language comes from --lang, the stored language setting and the system locale, as
    // Translations::choose settles it; it is installed before any message is printed.
    Translations::install(app, Translations::choose(*language, Settings::Language.get(), QLocale::system()));
    if (mistaken) {
        QTextStream err(stderr);
        err << "pourwell: " << parser.errorText() << "\n"
            << usage() << CommandLine::tr("Try 'pourwell --help'.") << Qt::endl;
        *exitCode = 2;
        return true;
    }
    if (parser.isSet(version)) {
        // POURWELL_VERSION is a macro the build defines; the version is printed without the help
        // text.
        out << "Pourwell " << POURWELL_VERSION << Qt::endl;
        *exitCode = 0;
        return true;
    }
    if (parser.isSet(help)) {
        out << usage() << "\n"
            << CommandLine::tr("A bartender's companion: recipes, bar stock and shopping list.") << "\n\n"
            << helpText();
        *exitCode = 0;
        return true;
    }
    if (command) {
        QTextStream err(stderr);
        try {
            // The database is opened once for every command; this may ask for the passphrase on
            // the terminal. Any failure here or in the command is caught below.
            auto db = CommandLineTools::openUserDatabase();
            // The commands are tried in a fixed order, and only the first one set runs. Example:
            // "--check --list all" runs the list. --export is the final else, because it is the
            // only command left.
            if (parser.isSet(listView)) {
                *exitCode = CommandLineTools::listView(*db, parser.value(listView), out, err);
            } else if (parser.isSet(checkFlags)) {
                *exitCode = CommandLineTools::check(*db, out, err);
            } else if (parser.isSet(backUp)) {
                *exitCode = CommandLineTools::backUp(*db, parser.value(backUp), out, err);
            } else if (parser.isSet(restore)) {
                *exitCode = CommandLineTools::restore(*db, parser.value(restore), out, err);
            } else if (parser.isSet(exportBar)) {
                *exitCode = CommandLineTools::exportBar(*db, parser.value(exportBar), out, err);
            } else if (parser.isSet(importBar)) {
                *exitCode = CommandLineTools::importBar(*db, parser.value(importBar), out, err);
            } else if (parser.isSet(importStock)) {
                *exitCode = CommandLineTools::importStock(*db, parser.value(importStock), out, err);
            } else if (parser.isSet(exportList)) {
                *exitCode = writeTo(parser.value(output), err, [&](QIODevice &written) {
                    return CommandLineTools::exportList(*db, parser.value(exportList), written, err);
                });
            } else if (parser.isSet(importFiles)) {
                *exitCode = CommandLineTools::importFiles(
                    *db, parser.positionalArguments(), out, err, parser.value(format), parser.value(onConflict));
            } else {
                // --format, -o and --all go to exportDrinks in one ExportChoice. The positional
                // arguments are the drink names; with --all there may be none.
                const CommandLineTools::ExportChoice choice { parser.value(format), parser.value(output),
                    parser.isSet(everyDrink) };
                *exitCode = writeTo(choice.path, err, [&](QIODevice &written) {
                    return CommandLineTools::exportDrinks(*db, parser.positionalArguments(), written, err, choice);
                });
            }
        } catch (const std::exception &error) {
            // error.what() is read as UTF-8.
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
    QString language;
    // The terminal is tried first, before GuardedApplication is built, because that needs a
    // graphical session.
    if (answeredOnTerminal(argc, argv, &exitCode, &language))
        return exitCode;

    // Built with argc and argv, so Qt takes the options isQtOption let through (-platform, -style
    // …).
    GuardedApplication app(argc, argv);
    QCoreApplication::setOrganizationName(SettingsLocation::organization());
    QCoreApplication::setApplicationName(SettingsLocation::application());
    QCoreApplication::setApplicationVersion(QStringLiteral(POURWELL_VERSION));
    QGuiApplication::setApplicationDisplayName(SettingsLocation::application());
    // The same choice of language as on the terminal, so --lang also works for the window.
    Translations::install(app, Translations::choose(language, Settings::Language.get(), QLocale::system()));

    // Every window of its own comes back where the user left it, never too narrow for its title. The filter
    // installed last runs first: the place is restored, then widened for the title if need be.
    app.installEventFilter(new TitleRoom::Filter(&app));
    app.installEventFilter(new WindowMemory::Filter(&app));
    // A termination signal ends the program as File > Exit does: the window's size, place and view are kept.
    TerminationSignals termination;
    // startPourwell returns nothing when the program cannot start; the exit status is then 1.
    auto program = startPourwell(DataFolder::forThisProgram());
    if (!program)
        return 1;
    // The lambda captures program by reference. That is sound because program lives until main
    // returns, which is after exec() ends.
    QObject::connect(&termination, &TerminationSignals::terminationRequested, &app, [&program] {
        MainWindow *window = program->window.get();
        // close() can be refused. A window still visible afterwards means it was refused, so its
        // placement is saved here and the event loop is ended directly with status 0.
        window->close();
        if (window->isVisible()) {
            // A list still filling refuses to close; the settings are kept all the same.
            window->saveWindowPlacement();
            QCoreApplication::exit(0);
        }
    });
    return app.exec();
}
