// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/ViewFlagWriter.h"

#include "platform/SqlDatabase.h"
#include "store/DBLib.h"

#include <QThread>
#include <QTimer>

namespace {

// Changes come in bursts (a stock window saved, an import): the flags are written once the burst is over.
constexpr int kPauseMs = 1000;

} // namespace

ViewFlagWriter::ViewFlagWriter(DBLib &db, QObject *parent)
    : QObject(parent)
    , m_db(db)
    , m_pause(new QTimer(this))
{
    m_pause->setSingleShot(true);
    m_pause->setInterval(kPauseMs);
    connect(m_pause, &QTimer::timeout, this, &ViewFlagWriter::write);
    m_db.setWhenAvailabilityChanged([this] { schedule(); });
}

ViewFlagWriter::~ViewFlagWriter()
{
    m_db.setWhenAvailabilityChanged({});
    m_stop = true;
    if (m_thread)
        m_thread->wait();
}

void ViewFlagWriter::schedule()
{
    m_pause->start();
}

void ViewFlagWriter::write()
{
    if (m_thread) {
        m_again = true;
        return;
    }
    auto flags = std::make_shared<const DBLib::FlagsToStore>(m_db.flagsToStore());
    if (flags->views.empty())
        return;
    m_thread.reset(QThread::create([this, open = m_db.database().opener(), flags] {
        bool stored = false;
        try {
            const std::unique_ptr<SqlDatabase> connection = open();
            stored = DBLib::storeFlags(*connection, *flags, m_stop);
        } catch (...) {
            // Left stale: the next change, or the next start, tries again.
        }
        QMetaObject::invokeMethod(
            this, [this, stored] { finished(stored); }, Qt::QueuedConnection);
    }));
    m_thread->start(QThread::LowPriority);
}

void ViewFlagWriter::finished(bool stored)
{
    m_thread->wait();
    m_thread.reset();
    if (std::exchange(m_again, false) || !stored)
        schedule();
    emit written(stored);
}
