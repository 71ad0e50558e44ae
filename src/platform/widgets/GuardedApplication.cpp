// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/GuardedApplication.h"

#include "platform/widgets/ErrorBoundary.h"

GuardedApplication::GuardedApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{ }

// Every event dispatch passes through this override. An exception escaping a handler is shown over
// the active window, which may be null, instead of unwinding through Qt.
bool GuardedApplication::notify(QObject *receiver, QEvent *event)
{
    // Plain try/catch rather than ErrorBoundary::run: this runs for every event.
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        ErrorBoundary::report(activeWindow(), ErrorBoundary::describe(error));
    } catch (...) {
        ErrorBoundary::report(
            activeWindow(), QCoreApplication::translate("GuardedApplication", "An unexpected error occurred."));
    }
    // Reached only after a caught exception; false tells Qt the event was not handled.
    return false;
}
