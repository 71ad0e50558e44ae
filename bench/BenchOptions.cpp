// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/BenchOptions.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// Writes the message to standard error and ends the process with status 2, so no caller ever
// receives a BenchOptions built from bad input.
[[noreturn]] void failUsage(const QString &message)
{
    std::fprintf(stderr, "pourwell-bench: %s\n", qPrintable(message));
    std::exit(2);
}

// Parses the option as an int. Text that does not parse, zero and negative values all end the
// process; for example "--drinks 1e5" fails because toInt accepts only whole numbers.
int positiveNumber(const QCommandLineParser &parser, const QString &option)
{
    bool ok = false;
    const int value = parser.value(option).toInt(&ok);
    if (!ok || value < 1)
        failUsage(QStringLiteral("--%1 needs a whole number above 0, not \"%2\"").arg(option, parser.value(option)));
    return value;
}

} // namespace

// knownOps supplies the list in the help text and also the order of options.ops.
BenchOptions parseBenchOptions(const QStringList &knownOps)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Times the recipe store on a generated database and prints one JSON object per operation."));
    parser.addHelpOption();
    const QString drinks = QStringLiteral("drinks");
    const QString runs = QStringLiteral("runs");
    const QString cache = QStringLiteral("cache-dir");
    const QString keepDb = QStringLiteral("keep-db");
    const QString baseline = QStringLiteral("baseline");
    const QString ops = QStringLiteral("ops");
    const QString generate = QStringLiteral("generate-into");
    const QString session = QStringLiteral("session-in");
    parser.addOptions({
        { drinks, QStringLiteral("Number of drinks to generate (default 100000)."), QStringLiteral("N"),
            QStringLiteral("100000") },
        { runs,
            QStringLiteral("Timed runs per operation, at least; the median is reported (default 5). Fast "
                           "operations run more often, up to 100 times."),
            QStringLiteral("R"), QStringLiteral("5") },
        { cache,
            QStringLiteral("Where generated databases are kept, one per size (default: bench-data beside this "
                           "program)."),
            QStringLiteral("DIR") },
        { keepDb, QStringLiteral("Also save the generated database, before any operation changes it, to PATH."),
            QStringLiteral("PATH") },
        { baseline,
            QStringLiteral("The output of a run at fewer drinks: each operation may take at most 1.2 times as much "
                           "longer as there are more drinks."),
            QStringLiteral("FILE") },
        { ops, QStringLiteral("Comma-separated operations to run: %1.").arg(knownOps.join(QStringLiteral(", "))),
            QStringLiteral("LIST") },
        { generate,
            QStringLiteral("Only generate a database of --drinks drinks into the new file PATH (the benchmark "
                           "does this in a separate process)."),
            QStringLiteral("PATH") },
        { session,
            QStringLiteral("Only start the program on the recipe file in DIR, tour it and report its peak memory "
                           "(the benchmark does this in a separate process)."),
            QStringLiteral("DIR") },
    });
    // process() handles --help and unknown options by printing and exiting, so the code below runs
    // only on a command line that parsed.
    parser.process(*QCoreApplication::instance());
    if (!parser.positionalArguments().isEmpty())
        failUsage(QStringLiteral("unexpected argument \"%1\"").arg(parser.positionalArguments().constFirst()));

    // The defaults that take effect are the ones given to the parser above. positiveNumber always
    // reads the parser's value, so the struct's own initializers are overwritten.
    BenchOptions options;
    options.drinks = positiveNumber(parser, drinks);
    options.runs = positiveNumber(parser, runs);
    options.keepDatabase = parser.value(keepDb);
    options.baseline = parser.value(baseline);
    options.generateInto = parser.value(generate);
    options.sessionIn = parser.value(session);
    // Without --cache-dir, databases are kept in bench-data beside the executable, so every run of
    // the same build shares them.
    options.cacheFolder = parser.isSet(cache) ? parser.value(cache)
                                              : QCoreApplication::applicationDirPath() + QStringLiteral("/bench-data");
    options.ops = knownOps;
    // Names are trimmed and empty pieces are dropped. The filter runs over knownOps, so a repeated
    // name is picked once and the asked order is ignored: with knownOps [a, b, c], "--ops c, a"
    // gives [a, c].
    if (parser.isSet(ops)) {
        const QStringList asked = parser.value(ops).split(QLatin1Char(','), Qt::SkipEmptyParts);
        for (const QString &name : asked) {
            if (!knownOps.contains(name.trimmed()))
                failUsage(QStringLiteral("unknown operation \"%1\"").arg(name));
        }
        // Keep the program's order: the writing operations come last so they cannot skew the reads.
        options.ops.removeIf([&](const QString &name) {
            return !std::any_of(asked.begin(), asked.end(), [&](const QString &a) { return a.trimmed() == name; });
        });
    }
    return options;
}
