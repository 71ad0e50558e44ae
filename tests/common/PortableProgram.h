// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

// A copy of the program beside a copy of its starter files, in a folder of its own. Started from there it keeps its
// recipes, pictures and backups in that folder, as a portable copy does: a test never writes into the build folder.
class PortableProgram
{
public:
    PortableProgram()
    {
        const QString built = qEnvironmentVariable("POURWELL_BINARY_DIR");
        QVERIFY(m_folder.isValid());
        QVERIFY(QFile::copy(built + QStringLiteral("/pourwell"), program()));
        const QDir starter(built + QStringLiteral("/starter"));
        QDirIterator files(starter.path(), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString from = files.next();
            const QString to = folder() + QStringLiteral("/starter/") + starter.relativeFilePath(from);
            QVERIFY(QDir().mkpath(QFileInfo(to).path()));
            QVERIFY(QFile::copy(from, to));
        }
    }

    QString folder() const { return m_folder.path(); }
    QString program() const { return m_folder.filePath(QStringLiteral("pourwell")); }

private:
    QTemporaryDir m_folder;
};
