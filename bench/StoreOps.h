// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bench/BenchRunner.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class DBLib;
class SqlDatabase;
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

// The ingredients of the most recipe lines, in stock or not, as many as asked: changing them moves drinks between
// the views.
QList<qint32> busiestIngredients(SqlDatabase &db, bool inStock, int count);

// Names of every operation, in the order they run; the writing ones come last.
QStringList storeOpNames();

// The operations of the names given. The context must outlive them.
QList<BenchOp> makeStoreOps(StoreBenchContext &context, const QStringList &names);
