#include "bench/BenchRunner.h"

#include <QList>

#include <algorithm>

namespace {

volatile qint64 resultSink = 0;

double medianMs(QList<qint64> samples)
{
    std::sort(samples.begin(), samples.end());
    const qsizetype middle = samples.size() / 2;
    const double ns = samples.size() % 2 != 0 ? double(samples[middle])
                                              : (double(samples[middle - 1]) + double(samples[middle])) / 2.0;
    return ns / 1e6;
}

} // namespace

void keepResult(qint64 value)
{
    resultSink = resultSink + value;
}

BenchResult measure(const BenchOp &op, int runs)
{
    if (op.setUp)
        op.setUp();
    if (op.warmUp) {
        if (op.prepare)
            op.prepare();
        op.run();
        if (op.floor)
            op.floor();
    }
    QList<qint64> opSamples;
    QList<qint64> floorSamples;
    for (int run = 0; run < runs; ++run) {
        if (op.prepare)
            op.prepare();
        opSamples.append(op.run());
        if (op.floor)
            floorSamples.append(op.floor());
    }
    BenchResult result { op.name, medianMs(opSamples), std::nullopt, op.microseconds };
    if (!floorSamples.isEmpty())
        result.floorMs = medianMs(floorSamples);
    return result;
}
