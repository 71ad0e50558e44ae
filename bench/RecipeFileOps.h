// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bench/BenchRunner.h"
#include "bench/StoreOps.h"

// Writing the first hundred thousand drinks (or all, when fewer) as schema.org JSON-LD or as CSV, against the bare
// engine reading the same rows in one statement and bare Qt (its JSON writer) or libcsv writing the same bytes.
BenchOp exportOp(StoreBenchContext &context, bool csv);
