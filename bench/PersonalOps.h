// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bench/StoreOps.h"

// What knowing the drinks costs: every drink's strength worked out afresh, and the list narrowed to a tag or a
// rating.
QStringList personalOpNames();
QList<BenchOp> makePersonalOps(StoreBenchContext &context, const QStringList &names);
