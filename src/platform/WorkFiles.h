// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QLockFile;

// The files this program writes on its way to a result, beside the recipes: a checked copy ("Pourwell.dat.part",
// "Backups/….dat.part"), a bar being brought in ("bar-import-…/"), a backup being upgraded (".upgrade-…/"), pictures
// being staged ("Images/.incoming-…/"). A run killed midway leaves them; the next run clears them, but only while no
// other run of the program uses the folder, which a lock in the data folder tells.
namespace WorkFiles {

// Held for as long as this object lives (a run's whole length); another run's lock is seen as such while that run
// lives, and taken over once it has ended, however it ended.
class RunLock
{
public:
    explicit RunLock(const QString &dataFolder);
    ~RunLock();
    RunLock(const RunLock &) = delete;
    RunLock &operator=(const RunLock &) = delete;

    // Whether this run has the folder to itself.
    bool held() const;

private:
    std::unique_ptr<QLockFile> m_lock;
};

// Removes what an interrupted run left in the data folder (only files and folders of the names above) and returns
// their paths. Call only while holding the run lock.
QStringList removeLeftovers(const QString &dataFolder, const QString &databaseFile);

// A run's start: takes the run lock and, when this run has the folder to itself, clears what an interrupted run
// left, saying so on standard error. The lock is kept as long as the returned object lives.
std::unique_ptr<RunLock> startRun(const QString &dataFolder, const QString &databaseFile);

} // namespace WorkFiles
