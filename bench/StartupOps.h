// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bench/BenchRunner.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// What the start-up operation works on: a scratch folder, and the generated database as the program finds it.
struct StartupBenchContext {
    QString workFolder;
    QString databaseFile;
    QByteArray key;
};

QStringList startupOpNames();
// The real program started as a child process on a copy of the database, timed up to the first paint of its
// filled window, against a minimal Qt program that opens, reads and shows the same; both with their peak memory.
QList<BenchOp> makeStartupOps(StartupBenchContext &context, const QStringList &names);
