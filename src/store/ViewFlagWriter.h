// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <atomic>
#include <memory>

class DBLib;
class QThread;
class QTimer;

// Keeps the views' stored flags true for any other reader of the file while the availability index answers the
// views: a moment after the last change (a stock change marks them stale at once), it writes the flags the index
// gives on a thread and connection of its own, in small batches, and marks them current only if no change came
// meanwhile; otherwise it tries again. Stopped halfway (the program quits), the flags stay marked stale and the next
// start puts them right: nothing is lost.
class ViewFlagWriter : public QObject
{
    Q_OBJECT

public:
    explicit ViewFlagWriter(DBLib &db, QObject *parent = nullptr);
    // Stops a write under way between two batches and waits for it.
    ~ViewFlagWriter() override;

    // Writes a moment from now (the moment starts again with every call).
    void schedule();
    bool isWriting() const { return m_thread != nullptr; }

signals:
    // A write ended; `stored` when every stale view's flags are now current.
    void written(bool stored);

private:
    void write();
    void finished(bool stored);

    DBLib &m_db;
    QTimer *m_pause;
    std::unique_ptr<QThread> m_thread;
    std::atomic<bool> m_stop { false };
    bool m_again = false;
};
