// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bench/BenchRunner.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class DBLib;
struct sqlite3;

// What the store operations work on: the generated file, and the store opened on it.
struct StoreBenchContext {
    QString path;
    QByteArray key;
    DBLib *store = nullptr;
    int drinks = 0;

    // The store's own engine handle: the floors run on the same connection, so both share one page cache.
    sqlite3 *handle() const;
};

// Names of every operation, in the order they run; the writing ones come last.
QStringList storeOpNames();

// The operations of the names given. The context must outlive them.
QList<BenchOp> makeStoreOps(StoreBenchContext &context, const QStringList &names);
