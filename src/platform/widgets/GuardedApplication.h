// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>

// The application object with a last safety net: an exception that some handler let through is shown to the
// user instead of unwinding through Qt's event loop, which would end the program. Commands still catch their
// own errors at the error boundary; this only catches what slipped past it.
class GuardedApplication : public QApplication
{
public:
    GuardedApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;
};
