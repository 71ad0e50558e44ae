// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <atomic>
#include <memory>

class AvailabilityIndex;
class DBLib;
class QThread;

// Builds the availability index on a thread of its own, from a connection of its own, and hands it to the store
// on the thread the store lives on; again whenever the store drops it. Recipes written while it is built make it
// build again (the stock needs no second build: the store brings it up to date as it takes the index).
class AvailabilityIndexLoader : public QObject
{
    Q_OBJECT

public:
    explicit AvailabilityIndexLoader(DBLib &db, QObject *parent = nullptr);
    // Stops a build under way and waits for its thread.
    ~AvailabilityIndexLoader() override;

    // Starts a build unless the store has an index or one is under way.
    void start();
    bool isBuilding() const { return m_thread != nullptr; }

signals:
    // A build started; the index is in the store.
    void building();
    void ready();

private:
    void finished(const std::shared_ptr<AvailabilityIndex> &built, quint64 startedAt);

    DBLib &m_db;
    std::unique_ptr<QThread> m_thread;
    std::atomic<bool> m_stop { false };
};
