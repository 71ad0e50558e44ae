// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bench/BenchRunner.h"
#include "bench/WindowOps.h"

#include <QList>
#include <QStringList>

// Opening the windows a bartender opens beside the drink list (the stock, the ingredient editor, the party planner),
// from their construction to their first paint, against a bare Qt window that shows the same rows read by the bare
// engine.
QStringList openWindowOpNames();
QList<BenchOp> makeOpenWindowOps(WindowBenchContext &context, const QStringList &names);
