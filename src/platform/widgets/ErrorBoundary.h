// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <exception>
#include <functional>

class QWidget;

// The one place where a failed command meets the user. Every window runs its commands through run():
// a DatabaseError, a drink file's error or any other exception becomes one clear message box, and
// nothing escapes into the event loop. Transactions have undone the command's partial writes by then.
namespace ErrorBoundary {

// What the user reads for an error: a database error names its file, others say what went wrong.
QString describe(const std::exception &error);

// Runs the command; on an exception shows the message (after the lead text, when given) and returns false.
bool run(QWidget *parent, const std::function<void()> &command, const QString &lead = {});

// Shows the message for an error that was caught elsewhere (the application's last safety net).
void report(QWidget *parent, const QString &message);

} // namespace ErrorBoundary
