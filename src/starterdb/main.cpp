// SPDX-License-Identifier: GPL-3.0-or-later
// pourwell-makedb: builds the starter recipe database from the text files in data/.
#include "exchange/DrinkFileImport.h"
#include "platform/DatabaseError.h"
#include "platform/DatabaseKey.h"
#include "starterdb/StarterDatabase.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

// Both options are required. The exit code is 2 for missing options, 1 for a failed build and 0
// for success.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Builds the Pourwell starter database from its text sources."));
    parser.addHelpOption();
    const QCommandLineOption dataOption(
        QStringLiteral("data"), QStringLiteral("Folder of the text sources."), QStringLiteral("folder"));
    const QCommandLineOption outputOption(
        QStringLiteral("output"), QStringLiteral("Database file to write."), QStringLiteral("file"));
    parser.addOption(dataOption);
    parser.addOption(outputOption);
    // process() handles --help and unknown options itself, ending the program.
    parser.process(app);

    QTextStream err(stderr);
    if (!parser.isSet(dataOption) || !parser.isSet(outputOption)) {
        err << "pourwell-makedb: --data and --output are required" << Qt::endl;
        return 2;
    }
    try {
        const auto summary
            = StarterDatabase::build(parser.value(dataOption), parser.value(outputOption), defaultDatabaseKey());
        QTextStream(stdout) << "pourwell-makedb: " << summary.drinks << " drinks, " << summary.glassTypes
                            << " glass types, " << summary.tips << " tips, " << summary.substituteGroups
                            << " substitute groups" << Qt::endl;
    } catch (const DatabaseError &e) {
        // DatabaseError is caught first and reported through describe(). StarterDatabase::Error, a
        // std::runtime_error, reaches the second handler and is reported through what().
        err << "pourwell-makedb: " << e.describe() << Qt::endl;
        return 1;
    } catch (const std::runtime_error &e) {
        err << "pourwell-makedb: " << e.what() << Qt::endl;
        return 1;
    }
    return 0;
}
