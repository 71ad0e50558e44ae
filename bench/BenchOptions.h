// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

struct BenchOptions {
    int drinks = 100000;
    int runs = 5;
    // Where generated databases are kept, one per size.
    QString cacheFolder;
    // Where to leave a copy of the generated database; empty to keep none.
    QString keepDatabase;
    // The lines of an earlier run at a smaller size, to check that every operation grows no faster than the drinks.
    QString baseline;
    // Set in the separate process that generates a database: the file to generate, and nothing else to do.
    QString generateInto;
    // Set in the separate process that tours the program to measure its memory: the folder of its recipe file.
    QString sessionIn;
    // The operations to run, in the program's order; all of them unless a subset was asked for.
    QStringList ops;
};

// Reads the command line of the running application. Prints help or an error and exits on bad input.
BenchOptions parseBenchOptions(const QStringList &knownOps);
