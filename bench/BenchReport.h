#pragma once

#include "bench/BenchRunner.h"

#include <QList>

// One line of JSON on standard output: {"op": NAME, "n": N, "ms": median, "floor_ms": median or null}.
void printResultLine(const BenchResult &result, int drinks);

// The speed goals, measured against the bare engine, as PASS/FAIL lines on standard error.
void printTargetsCheck(const QList<BenchResult> &results);
