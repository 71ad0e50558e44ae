// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DurableFiles.h"

#include "platform/PrivateFiles.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace DurableFiles {

// O_RDONLY is enough for fsync and also opens a folder, so replace can force a rename to disk
// through its parent; O_CLOEXEC keeps the descriptor from child processes.
bool sync(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

// The order matters: the bytes reach the disk before the rename, so the name never points at
// unwritten data, and the folder after it, so the rename itself survives a crash.
bool replace(const QString &from, const QString &to)
{
    // QFile::rename refuses an existing target; the system's rename replaces it atomically.
    return sync(from) && std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0
        && sync(QFileInfo(to).absolutePath());
}

bool copyBytes(const QString &from, const QString &to)
{
    QFile source(from);
    QFile target(to);
    if (!source.open(QIODevice::ReadOnly) || !target.open(QIODevice::NewOnly, PrivateFiles::kFile))
        return false;
    // Permissions are set on the open file before any byte goes in, and a failure there stops the
    // copy.
    bool copied = PrivateFiles::restrict(target);
    while (copied && !source.atEnd()) {
        const QByteArray chunk = source.read(1 << 20);
        copied = !chunk.isEmpty() && target.write(chunk) == chunk.size();
    }
    copied = target.flush() && copied;
    target.close();
    if (!copied)
        target.remove();
    return copied;
}

bool copy(const QString &from, const QString &to)
{
    const QString partial = to + QStringLiteral(".part");
    // A part file left by an interrupted run is removed first, since copyBytes opens its target
    // NewOnly and would fail on it.
    QFile::remove(partial);
    if (copyBytes(from, partial) && replace(partial, to))
        return true;
    QFile::remove(partial);
    return false;
}

} // namespace DurableFiles
