// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PrivateFiles.h"

#include <QDir>
#include <QFile>

namespace PrivateFiles {

bool makeFolder(const QString &path)
{
    // Only the last folder gets its permissions set outright, and mkpath succeeds on a folder that
    // exists, so an older folder is closed too.
    return QDir().mkpath(path) && QFile::setPermissions(path, kFolder);
}

bool createFile(const QString &path)
{
    QFile file(path);
    // NewOnly makes an existing file fail.
    return file.open(QIODevice::NewOnly, kFile) &&restrict(file);
}

bool restrictFile(const QString &path)
{
    return QFile::exists(path) && QFile::setPermissions(path, kFile);
}

bool restrict(QFileDevice &file)
{
    return file.setPermissions(kFile);
}

} // namespace PrivateFiles
