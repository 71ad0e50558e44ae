// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WorkFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

namespace WorkFiles {

RunLock::RunLock(const QString &dataFolder)
    : m_lock(std::make_unique<QLockFile>(QDir(dataFolder).filePath(QStringLiteral(".pourwell-run.lock"))))
{
    // Never stale by age: a run may last days. A lock whose process is gone is taken over at once.
    m_lock->setStaleLockTime(0);
    // A wait of 0 tries once without blocking; whether it worked is read later through held().
    m_lock->tryLock(0);
}

RunLock::~RunLock() = default;

bool RunLock::held() const
{
    return m_lock->isLocked();
}

QStringList removeLeftovers(const QString &dataFolder, const QString &databaseFile)
{
    QStringList removed;
    // A path is listed only when it was a file and its removal worked, so a leftover that is
    // absent is skipped without a word.
    const auto removeFile = [&removed](const QString &path) {
        if (QFileInfo(path).isFile() && QFile::remove(path))
            removed.append(path);
    };
    const auto removeFolders = [&removed](const QDir &in, const QString &pattern) {
        // Hidden is needed for dot-named patterns such as ".upgrade-*"; NoDotAndDotDot keeps the
        // folder itself and its parent out of the list.
        for (const QString &name : in.entryList({ pattern }, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
            QDir folder(in.filePath(name));
            // A folder removed only in part is not listed.
            if (folder.removeRecursively())
                removed.append(folder.path());
        }
    };
    const QDir data(dataFolder);
    // The checked copy sits beside the database file itself: a database file "x.dat" gives
    // "x.dat.part".
    removeFile(databaseFile + QStringLiteral(".part"));
    const QDir backups(data.filePath(QStringLiteral("Backups")));
    for (const QString &name : backups.entryList({ QStringLiteral("*.dat.part") }, QDir::Files | QDir::Hidden))
        removeFile(backups.filePath(name));
    removeFolders(data, QStringLiteral("bar-import-*"));
    removeFolders(data, QStringLiteral(".upgrade-*"));
    removeFolders(QDir(data.filePath(QStringLiteral("Images"))), QStringLiteral(".incoming-*"));
    return removed;
}

std::unique_ptr<RunLock> startRun(const QString &dataFolder, const QString &databaseFile)
{
    auto lock = std::make_unique<RunLock>(dataFolder);
    // Leftovers are cleared only when this run holds the lock, since another live run may still be
    // writing them; the lock is returned either way, so the caller can check held().
    if (lock->held()) {
        const QStringList removed = removeLeftovers(dataFolder, databaseFile);
        if (!removed.isEmpty())
            qInfo("pourwell: removed what an interrupted run left: %s",
                qUtf8Printable(QDir::toNativeSeparators(removed.join(QStringLiteral(", ")))));
    }
    return lock;
}

} // namespace WorkFiles
