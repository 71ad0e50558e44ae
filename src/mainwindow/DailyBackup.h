// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QThread;
class SqlDatabase;

// The day's first start keeps a copy of the recipes as they were. It is made on a thread of its own, from a
// connection of its own, so a large recipe file does not hold the window up: the window's own writes wait for the
// moment the file's bytes are read (the engine's busy wait), and nothing else waits at all.
class DailyBackup : public QObject
{
    Q_OBJECT

public:
    // Starts the backup unless one was made today.
    explicit DailyBackup(const SqlDatabase &db, QObject *parent = nullptr);
    // Waits for a backup under way to end: the program does not quit halfway through one.
    ~DailyBackup() override;

    // Waits up to `ms` milliseconds for the backup to end; true once it has.
    bool wait(int ms);

signals:
    // The backup could not be written; `reason` says why and names the file.
    void failed(const QString &reason);

private:
    std::unique_ptr<QThread> m_thread;
};
