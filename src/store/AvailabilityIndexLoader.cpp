// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/AvailabilityIndexLoader.h"

#include "platform/SqlDatabase.h"
#include "store/AvailabilityIndex.h"
#include "store/DBLib.h"

#include <QThread>

AvailabilityIndexLoader::AvailabilityIndexLoader(DBLib &db, QObject *parent)
    : QObject(parent)
    , m_db(db)
{
    m_db.setWhenIndexLost([this] {
        QMetaObject::invokeMethod(
            this, [this] { start(); }, Qt::QueuedConnection);
    });
}

AvailabilityIndexLoader::~AvailabilityIndexLoader()
{
    m_db.setWhenIndexLost({});
    m_stop = true;
    if (m_thread)
        m_thread->wait();
}

void AvailabilityIndexLoader::start()
{
    if (m_thread || m_db.availabilityIndex())
        return;
    const quint64 startedAt = m_db.recipeChanges();
    m_thread.reset(QThread::create([this, open = m_db.database().opener(), startedAt] {
        std::shared_ptr<AvailabilityIndex> built;
        try {
            const std::unique_ptr<SqlDatabase> connection = open();
            built = AvailabilityIndex::build(*connection, [this] { return m_stop.load(); });
        } catch (...) {
            // The views go on from the stored flags; the next change that drops the index tries again.
        }
        QMetaObject::invokeMethod(
            this, [this, built, startedAt] { finished(built, startedAt); }, Qt::QueuedConnection);
    }));
    m_thread->start(QThread::LowPriority);
    emit building();
}

void AvailabilityIndexLoader::finished(const std::shared_ptr<AvailabilityIndex> &built, quint64 startedAt)
{
    m_thread->wait();
    m_thread.reset();
    if (!built)
        return;
    // The store takes sole ownership: the thread that built it is gone.
    auto owned = std::make_unique<AvailabilityIndex>(std::move(*built));
    if (!m_db.installAvailabilityIndex(std::move(owned), startedAt)) {
        start(); // recipes changed while it was built
        return;
    }
    emit ready();
}
