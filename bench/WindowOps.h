// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bench/BenchRunner.h"
#include "bench/StoreOps.h"

#include <QList>
#include <QStringList>

#include <memory>

class MainWindow;

// The main window on the generated database, shown off screen: a fill of the drink list and one search keystroke.
struct WindowBenchContext {
    StoreBenchContext *store = nullptr;
    QString dataFolder;
    std::unique_ptr<MainWindow> window;
    ~WindowBenchContext();
};

QStringList windowOpNames();
QList<BenchOp> makeWindowOps(WindowBenchContext &context, const QStringList &names);
