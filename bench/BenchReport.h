// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bench/BenchRunner.h"

#include <QList>
#include <QString>

// One line of JSON on standard output: {"op": NAME, "n": N, "ms": median, "floor_ms": median or null}, with "us"
// for the fastest operations and "peak_mib"/"floor_peak_mib" for those that start a program.
void printResultLine(const BenchResult &result, int drinks);

// The medians of an earlier run, read from its lines; operations missing from it are left out.
struct Baseline {
    int drinks = 0;
    QList<BenchResult> results;
};
// Throws std::runtime_error when the file cannot be read.
Baseline readBaseline(const QString &path);

// The speed goals as PASS/FAIL lines on standard error: each operation against the bare engine, the absolute
// limits, the peak memory, and, given a baseline, the growth with the number of drinks. Returns how many failed.
int printTargetsCheck(const QList<BenchResult> &results, int drinks, const Baseline *baseline);
