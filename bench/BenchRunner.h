// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QString>

#include <functional>
#include <optional>

struct BenchResult;

// One measured operation of the program, with the bare engine answering the same question beside it.
struct BenchOp {
    QString name;
    // Once, untimed, before the first run: checks that the operation and its floor give the same answer, and
    // whatever state the runs expect.
    std::function<void()> setUp;
    // Untimed, before every run of the operation and before every run of its floor.
    std::function<void()> prepare;
    // The operation itself; returns the nanoseconds of the part that counts.
    std::function<qint64()> run;
    // The bare engine answering the same question; empty only where nothing but our own work is measured.
    std::function<qint64()> floor;
    // The least work that gives the same answer: a bare loop over plain arrays, where it beats any statement.
    std::function<qint64()> limit;
    // Once, untimed, after the last run: adds what else the runs found out (memory) to the result.
    std::function<void(BenchResult &)> finish;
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
    std::optional<double> limitMs;
    bool microseconds = false;
    // The largest resident memory of the program and of its floor, for operations that start a program.
    std::optional<double> peakMiB;
    std::optional<double> floorPeakMiB;
    // The program's own start on the starter database, which its start on a large file is held to.
    std::optional<double> starterMs;
};

// Runs the operation and its floor alternately, so both see the same cache state, and reports medians. An
// operation with a warm-up that is fast runs more often than asked (up to 100 times, or half a second).
BenchResult measure(const BenchOp &op, int runs);

// The median of some values (the middle one, or the mean of the two middle ones).
double median(QList<double> values);

template <typename Work> qint64 elapsedNs(Work &&work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed();
}

// Folds a result into a value the compiler cannot prove unused, so no measured work is dropped.
void keepResult(qint64 value);
