// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DataFolder.h"

#include "platform/PrivateFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// The context of these texts for translators.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(DataFolder)
};

bool isStarterFolder(const QString &dir)
{
    return QFileInfo::exists(QDir(dir).filePath(QLatin1StringView(DataFolder::kDatabaseFileName)));
}

bool isWritableFolder(const QString &dir)
{
    const QFileInfo info(dir);
    return info.isDir() && info.isWritable();
}

bool copyWhole(const QString &from, const QString &to, QString *error)
{
    const QString partial = to + QStringLiteral(".part");
    QFile::remove(partial);
    // A copy takes the installed file's permissions; the user's copy is for the user's eyes only.
    if (!QFile::copy(from, partial) || !PrivateFiles::restrictFile(partial) || !QFile::rename(partial, to)) {
        QFile::remove(partial);
        // Another start may have put the file in place meanwhile; that is fine.
        if (QFileInfo::exists(to))
            return true;
        *error = QStringLiteral("Could not copy %1 to %2.")
                     .arg(QDir::toNativeSeparators(from), QDir::toNativeSeparators(to));
        return false;
    }
    return true;
}

} // namespace

DataFolder DataFolder::locate(
    const QString &executableDir, const QString &userDataDir, const QString &installedStarterDir)
{
    DataFolder folder;
    const QString besideExecutable
        = QDir::cleanPath(QDir(executableDir).filePath(QLatin1StringView(kStarterFolderName)));
    if (isStarterFolder(besideExecutable) && isWritableFolder(executableDir)) {
        folder.m_path = QDir::cleanPath(executableDir);
        folder.m_starterPath = besideExecutable;
        return folder;
    }
    folder.m_path = QDir::cleanPath(userDataDir);
    folder.m_ownFolder = true;
    // An installed tree keeps the same shape wherever it sits (a staging folder, another prefix), so the path
    // from the executable to the starter files is tried before the one fixed at build time.
    const QString inPrefix = QDir::cleanPath(
        QDir(executableDir)
            .filePath(QStringLiteral(POURWELL_BIN_TO_DATA_DIR "/pourwell/") + QLatin1StringView(kStarterFolderName)));
    const QString candidates[] = { besideExecutable, inPrefix, QDir::cleanPath(installedStarterDir) };
    folder.m_starterPath = inPrefix;
    for (const QString &candidate : candidates) {
        if (isStarterFolder(candidate)) {
            folder.m_starterPath = candidate;
            break;
        }
    }
    return folder;
}

DataFolder DataFolder::forThisProgram()
{
    return locate(
        QCoreApplication::applicationDirPath(), QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

QString DataFolder::installedStarterPath()
{
    return QStringLiteral(POURWELL_INSTALLED_DATA_DIR "/pourwell/") + QLatin1StringView(kStarterFolderName);
}

QString DataFolder::databaseFile() const
{
    return QDir(m_path).filePath(QLatin1StringView(kDatabaseFileName));
}

bool DataFolder::fillFromStarter(QString *error) const
{
    // The per-user folder is the program's own and closed to others, one made by an earlier version too. A folder
    // beside the executable is the user's choice of place and keeps its permissions; the files in it are closed.
    if (!(m_ownFolder ? PrivateFiles::makeFolder(m_path) : QDir().mkpath(m_path))) {
        *error = Texts::tr("The data folder %1 could not be created.").arg(QDir::toNativeSeparators(m_path));
        return false;
    }
    PrivateFiles::restrictFile(databaseFile());
    if (!QFileInfo(m_starterPath).isDir())
        return true;
    const QDir starter(m_starterPath);
    const QDir target(m_path);
    QDirIterator files(m_starterPath, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString source = files.next();
        const QString relative = starter.relativeFilePath(source);
        const QString destination = target.filePath(relative);
        if (QFileInfo::exists(destination)) {
            // A copy an earlier version left readable by others is closed too.
            if (m_ownFolder)
                PrivateFiles::restrictFile(destination);
            continue;
        }
        const QString folder = QFileInfo(destination).path();
        if (!(m_ownFolder ? PrivateFiles::makeFolder(folder) : QDir().mkpath(folder))) {
            *error = Texts::tr("The folder %1 could not be created.")
                         .arg(QDir::toNativeSeparators(QFileInfo(destination).path()));
            return false;
        }
        if (!copyWhole(source, destination, error))
            return false;
    }
    return true;
}
