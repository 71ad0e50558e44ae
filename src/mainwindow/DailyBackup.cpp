// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/DailyBackup.h"

#include "platform/SqlDatabase.h"
#include "platform/widgets/ErrorBoundary.h"
#include "store/RecipeBackups.h"

#include <QDeadlineTimer>
#include <QThread>

#include <stdexcept>
#include <string>

DailyBackup::DailyBackup(const SqlDatabase &db, QObject *parent)
    : QObject(parent)
{
    // The object outlives the thread (its destructor waits), and a queued call to it is dropped once it is gone.
    m_thread.reset(QThread::create([this, open = db.opener()] {
        QString reason;
        try {
            const std::unique_ptr<SqlDatabase> connection = open();
            RecipeBackups(*connection).makeDaily();
            return;
        } catch (const std::exception &error) {
            reason = ErrorBoundary::describe(error);
        } catch (...) {
            reason = ErrorBoundary::describe(std::runtime_error(std::string())); // the message for the unknown
        }
        QMetaObject::invokeMethod(
            this, [this, reason] { emit failed(reason); }, Qt::QueuedConnection);
    }));
    m_thread->start(QThread::LowPriority);
}

DailyBackup::~DailyBackup()
{
    m_thread->wait();
}

bool DailyBackup::wait(int ms)
{
    return m_thread->wait(QDeadlineTimer(ms));
}
