// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

class QLabel;
class QProgressBar;

// Long work in a window, told to whoever shows it: a window reports here and never touches another window's
// controls; the main window shows the reports on its progress bar and first status panel.
class ProgressReport : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // The work begins: what to say meanwhile and the range of the steps to come.
    void start(const QString &status, int minimum, int maximum);
    void advance(int value);
    // The work is done: the bar goes and the status is cleared.
    void finish();

    // Shows every later report on this bar and status label (either may be null).
    void showOn(QProgressBar *bar, QLabel *status);

signals:
    void started(const QString &status, int minimum, int maximum);
    void advanced(int value);
    void finished();
};

// Reports to a ProgressReport that may be absent (a window opened on its own, in a test).
inline void reportStart(ProgressReport *report, const QString &status, int minimum, int maximum)
{
    if (report)
        report->start(status, minimum, maximum);
}
inline void reportAdvance(ProgressReport *report, int value)
{
    if (report)
        report->advance(value);
}
inline void reportFinish(ProgressReport *report)
{
    if (report)
        report->finish();
}
