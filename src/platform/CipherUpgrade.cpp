// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/CipherUpgrade.h"

#include "platform/DatabaseError.h"
#include "platform/DurableFiles.h"
#include "platform/PrivateFiles.h"
#include "platform/SqlDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <sqlite3.h>

namespace {

// The context of these texts for translators.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(CipherUpgrade)
};

} // namespace

QString sqlcipher3CopyOf(const QString &path)
{
    const QFileInfo file(path);
    return file.dir().filePath(QStringLiteral("Backups/") + file.fileName() + QStringLiteral(".sqlcipher3"));
}

void upgradeFromSqlcipher3(std::unique_ptr<SqlDatabase> legacy, const QByteArray &key)
{
    const QString path = legacy->path();
    const auto fail = [&](const QString &why) { throw DatabaseError(SQLITE_CANTOPEN, why, path); };

    // The old file as it was: what an older installation can still read, and the way back if all else fails.
    const QString kept = sqlcipher3CopyOf(path);
    if (!PrivateFiles::makeFolder(QFileInfo(kept).path()))
        fail(Texts::tr("The folder %1 could not be created.").arg(QDir::toNativeSeparators(QFileInfo(kept).path())));
    if (!QFileInfo::exists(kept) && !DurableFiles::copy(path, kept))
        fail(QStringLiteral("The file could not be copied to %1.").arg(QDir::toNativeSeparators(kept)));

    // A key given with ATTACH takes the library's current settings, whatever the main file was opened with.
    const QString upgraded = path + QStringLiteral(".upgrading");
    QFile::remove(upgraded);
    if (!PrivateFiles::createFile(upgraded))
        fail(Texts::tr("The file %1 could not be created.").arg(QDir::toNativeSeparators(upgraded)));
    {
        SqlQuery attach = legacy->prepare("ATTACH DATABASE ? AS upgraded KEY ?");
        attach.bindAll(upgraded, QString::fromUtf8(key));
        attach.run();
    }
    legacy->executeScript("SELECT sqlcipher_export('upgraded')");
    // The export copies tables and indexes, not the header's own counter of the layout version.
    // (Unqualified, the pragma names the main file, not the attached one.)
    const int version = legacy->userVersion();
    const QByteArray setVersion = QByteArrayLiteral("PRAGMA upgraded.user_version = ") + QByteArray::number(version);
    legacy->executeScript(setVersion.constData());
    legacy->executeScript("DETACH DATABASE upgraded");
    legacy.reset();

    {
        auto check = SqlDatabase::openConnection(upgraded, key, SQLITE_OPEN_READWRITE, SqlDatabase::Format::Current);
        SqlQuery integrity = check->prepare("PRAGMA quick_check");
        if (!integrity.next() || integrity.text(0) != QLatin1StringView("ok") || check->userVersion() != version)
            fail(Texts::tr("The file rewritten in the new format did not read back whole."));
    }
    if (!DurableFiles::replace(upgraded, path))
        fail(Texts::tr("The file rewritten in the new format could not take the old one's place."));
}
