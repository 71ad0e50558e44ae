#pragma once

#include <QElapsedTimer>
#include <QString>

#include <functional>
#include <optional>

// One measured operation of the store, with the bare engine answering the same question beside it.
struct BenchOp {
    QString name;
    // Once, untimed, before the first run: checks and whatever state the runs expect.
    std::function<void()> setUp;
    // Untimed, before every run of the operation.
    std::function<void()> prepare;
    // The operation itself; returns the nanoseconds of the part that counts.
    std::function<qint64()> run;
    // The bare-engine equivalent; empty when there is none worth comparing with.
    std::function<qint64()> floor;
    // Whether one untimed run of both comes first, so the first timed run does not pay for a cold
    // page cache and fresh heap pages.
    bool warmUp = true;
    // Also report the median in microseconds (field "us"), for operations far below a millisecond.
    bool microseconds = false;
};

struct BenchResult {
    QString name;
    double ms = 0.0;
    std::optional<double> floorMs;
    bool microseconds = false;
};

// Runs the operation and its floor alternately, so both see the same cache state, and reports medians.
BenchResult measure(const BenchOp &op, int runs);

template <typename Work> qint64 elapsedNs(Work &&work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed();
}

// Folds a result into a value the compiler cannot prove unused, so no measured work is dropped.
void keepResult(qint64 value);
