// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/ErrorBoundary.h"

#include "platform/widgets/MessageBox.h"

#include <new>

#include <QCoreApplication>

namespace {

// The context of these texts for translators.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ErrorBoundary)
};

} // namespace

namespace ErrorBoundary {

QString describe(const std::exception &error)
{
    // A DatabaseError's text already names the file it concerns, a drink file's error the file and the drink.
    if (dynamic_cast<const std::bad_alloc *>(&error))
        return Texts::tr("There is not enough memory to finish this command.");
    const QString what = QString::fromUtf8(error.what()).trimmed();
    return what.isEmpty() ? Texts::tr("An unexpected error occurred.") : what;
}

bool run(QWidget *parent, const std::function<void()> &command, const QString &lead)
{
    QString message;
    try {
        command();
        return true;
    } catch (const std::exception &error) {
        message = describe(error);
    } catch (...) {
        message = Texts::tr("An unexpected error occurred.");
    }
    report(parent, lead.isEmpty() ? message : lead + QStringLiteral("\n\n") + message);
    return false;
}

void report(QWidget *parent, const QString &message)
{
    MessageBox::show(parent, message, QString(), QMessageBox::Ok, QMessageBox::Critical);
}

} // namespace ErrorBoundary
