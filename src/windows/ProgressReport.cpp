// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/ProgressReport.h"

#include <QLabel>
#include <QProgressBar>

void ProgressReport::start(const QString &status, int minimum, int maximum)
{
    emit started(status, minimum, maximum);
}

void ProgressReport::advance(int value)
{
    emit advanced(value);
}

void ProgressReport::finish()
{
    emit finished();
}

void ProgressReport::showOn(QProgressBar *bar, QLabel *status)
{
    // Each lambda has this report as its context object, so the connections end with the report.
    // They do not end with the bar or label, whose raw pointers are only checked for null on each
    // signal.
    connect(this, &ProgressReport::started, this, [bar, status](const QString &text, int minimum, int maximum) {
        if (bar) {
            bar->setRange(minimum, maximum);
            // Start from the minimum so that a bar reused after earlier work does not show its old
            // position.
            bar->setValue(minimum);
            bar->setVisible(true);
        }
        if (status)
            status->setText(text);
    });
    connect(this, &ProgressReport::advanced, this, [bar](int value) {
        if (bar)
            bar->setValue(value);
    });
    connect(this, &ProgressReport::finished, this, [bar, status] {
        if (bar)
            bar->hide();
        if (status)
            status->clear();
    });
}
