// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/BenchRunner.h"

#include <QList>

#include <algorithm>

namespace {

// Being volatile, the sink's updates cannot be optimised away, so work folded into it must really
// be done.
volatile qint64 resultSink = 0;

// How long the runs of a fast operation may take together, and how many they may be at most.
constexpr qint64 kFastBudgetNs = 500'000'000;
// The upper end of the clamp in measure, unless more runs were asked for.
constexpr int kMostRuns = 100;

// Converts nanoseconds to milliseconds before taking the median.
double medianMs(const QList<qint64> &samples)
{
    QList<double> ms;
    for (const qint64 ns : samples)
        ms.append(double(ns) / 1e6);
    return median(ms);
}

} // namespace

// Sorts its own copy, so the caller's list is untouched. An empty list gives 0. Example: [4, 1, 3,
// 2] sorts to [1, 2, 3, 4]; middle is 2, so the result is (2 + 3) / 2 = 2.5.
double median(QList<double> values)
{
    if (values.isEmpty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const qsizetype middle = values.size() / 2;
    return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

void keepResult(qint64 value)
{
    resultSink = resultSink + value;
}

// Order: setUp once, then one untimed warm-up of the run, the floor and the limit, then the timed
// rounds. Each round times run, floor and limit in turn, with prepare before each.
BenchResult measure(const BenchOp &op, int runs)
{
    if (op.setUp)
        op.setUp();
    if (op.warmUp) {
        if (op.prepare)
            op.prepare();
        const qint64 warmNs = op.run();
        if (op.floor) {
            if (op.prepare)
                op.prepare();
            op.floor();
        }
        if (op.limit) {
            if (op.prepare)
                op.prepare();
            op.limit();
        }
        // A fast operation runs more often, so a moment's noise cannot move its median.
        runs = int(std::clamp<qint64>(kFastBudgetNs / std::max<qint64>(warmNs, 1), runs, std::max(runs, kMostRuns)));
    }
    QList<qint64> opSamples;
    QList<qint64> floorSamples;
    QList<qint64> limitSamples;
    for (int run = 0; run < runs; ++run) {
        if (op.prepare)
            op.prepare();
        opSamples.append(op.run());
        if (op.floor) {
            if (op.prepare)
                op.prepare();
            floorSamples.append(op.floor());
        }
        if (op.limit) {
            if (op.prepare)
                op.prepare();
            limitSamples.append(op.limit());
        }
    }
    BenchResult result;
    result.name = op.name;
    result.ms = medianMs(opSamples);
    result.microseconds = op.microseconds;
    if (!floorSamples.isEmpty())
        result.floorMs = medianMs(floorSamples);
    if (!limitSamples.isEmpty())
        result.limitMs = medianMs(limitSamples);
    // finish sees the medians already filled in and may add to them.
    if (op.finish)
        op.finish(result);
    return result;
}
