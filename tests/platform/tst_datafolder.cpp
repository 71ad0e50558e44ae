// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DataFolder.h"
#include "platform/WorkFiles.h"

#include "common/FileMode.h"
#include "platform/PrivateFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Creates the parent folders first; a failed QVERIFY returns only from this helper, so the calling
// test carries on to its own checks.
void writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// A missing or unreadable file gives an empty array, which makes the comparisons fail instead of
// crashing.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestDataFolder : public QObject
{
    Q_OBJECT

private slots:
    // A starter folder beside the executable makes the data folder the executable's own directory.
    void buildTreeKeepsDataBesideTheProgram()
    {
        QTemporaryDir exe;
        QTemporaryDir user;
        writeFile(exe.filePath(QStringLiteral("starter/Pourwell.dat")), "starter");
        const DataFolder folder = DataFolder::locate(exe.path(), user.path());
        // The path comes back cleaned, so it is compared with the cleaned form.
        QCOMPARE(folder.path(), QDir::cleanPath(exe.path()));
        QCOMPARE(folder.databaseFile(), QDir(exe.path()).filePath(QStringLiteral("Pourwell.dat")));
    }

    // With no starter beside bin but one under share/pourwell, the user folder is used and
    // fillFromStarter copies the starter database into it.
    void installedProgramUsesTheUserFolder()
    {
        QTemporaryDir prefix;
        QTemporaryDir user;
        const QString bin = prefix.filePath(QStringLiteral("bin"));
        QDir().mkpath(bin);
        writeFile(prefix.filePath(QStringLiteral("share/pourwell/starter/Pourwell.dat")), "starter");
        const DataFolder folder = DataFolder::locate(bin, user.filePath(QStringLiteral("Pourwell")));
        QCOMPARE(folder.path(), QDir::cleanPath(user.filePath(QStringLiteral("Pourwell"))));
        QString error;
        QVERIFY2(folder.fillFromStarter(&error), qPrintable(error));
        QCOMPARE(readFile(folder.databaseFile()), QByteArray("starter"));
    }

    // An installed program finds the starter files of its own tree first (a staged or moved installation), else
    // those at the path fixed when it was built; either way the user's folder is filled from them.
    void installedStarterFilesAreFound_data()
    {
        QTest::addColumn<bool>("inPrefix");
        QTest::addColumn<bool>("atBuiltPath");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("in the executable's prefix") << true << false << QByteArray("prefix");
        QTest::newRow("at the path fixed at build time") << false << true << QByteArray("built");
        QTest::newRow("in both: the prefix wins") << true << true << QByteArray("prefix");
    }

    void installedStarterFilesAreFound()
    {
        QFETCH(bool, inPrefix);
        QFETCH(bool, atBuiltPath);
        QFETCH(QByteArray, expected);
        QTemporaryDir prefix;
        QTemporaryDir elsewhere;
        QTemporaryDir user;
        const QString bin = prefix.filePath(QStringLiteral("bin"));
        QDir().mkpath(bin);
        if (inPrefix)
            writeFile(prefix.filePath(QStringLiteral("share/pourwell/starter/Pourwell.dat")), "prefix");
        const QString builtPath = elsewhere.filePath(QStringLiteral("pourwell/starter"));
        if (atBuiltPath)
            writeFile(builtPath + QStringLiteral("/Pourwell.dat"), "built");

        const QString userFolder = user.filePath(QStringLiteral("Zentu Software/Pourwell"));
        // The third argument gives the starter path fixed at build time.
        const DataFolder folder = DataFolder::locate(bin, userFolder, builtPath);
        QCOMPARE(folder.path(), QDir::cleanPath(userFolder));
        QString error;
        QVERIFY2(folder.fillFromStarter(&error), qPrintable(error));
        QCOMPARE(readFile(folder.databaseFile()), expected);
        // Nothing is written beside the executable in an installed layout.
        QVERIFY(!QFile::exists(QDir(bin).filePath(QStringLiteral("Pourwell.dat"))));
    }

    // The user's recipes are never replaced by a newer starter copy.
    void existingFilesAreNeverOverwritten()
    {
        QTemporaryDir exe;
        QTemporaryDir user;
        writeFile(exe.filePath(QStringLiteral("starter/Pourwell.dat")), "new starter");
        writeFile(exe.filePath(QStringLiteral("starter/Images/1.gif")), "picture");
        // The user's own recipe file already sits beside the program before the fill.
        writeFile(exe.filePath(QStringLiteral("Pourwell.dat")), "my recipes");
        const DataFolder folder = DataFolder::locate(exe.path(), user.path());
        QString error;
        QVERIFY2(folder.fillFromStarter(&error), qPrintable(error));
        QCOMPARE(readFile(folder.databaseFile()), QByteArray("my recipes"));
        // Starter pictures not yet in the data folder are still copied.
        QCOMPARE(readFile(exe.filePath(QStringLiteral("Images/1.gif"))), QByteArray("picture"));
        // No .part file is left behind next to the recipe file.
        QVERIFY(!QFile::exists(exe.filePath(QStringLiteral("Pourwell.dat.part"))));
    }

    // Whatever the umask, the per-user folder and everything copied into it are the user's alone; a recipe file
    // an earlier version left readable by others is closed too. A folder beside the program keeps its permissions.
    void filesAreTheUsersAlone()
    {
        // openUmask stays alive through the whole test, so every file below is created under its
        // umask.
        const OpenUmask openUmask;
        QTemporaryDir prefix;
        QTemporaryDir user;
        const QString bin = prefix.filePath(QStringLiteral("bin"));
        QDir().mkpath(bin);
        writeFile(prefix.filePath(QStringLiteral("share/pourwell/starter/Pourwell.dat")), "starter");
        writeFile(prefix.filePath(QStringLiteral("share/pourwell/starter/Images/1.gif")), "picture");
        const QString data = user.filePath(QStringLiteral("Pourwell"));
        const DataFolder folder = DataFolder::locate(bin, data);
        QString error;
        QVERIFY2(folder.fillFromStarter(&error), qPrintable(error));
        QCOMPARE(fileMode(data), 0700);
        QCOMPARE(fileMode(folder.databaseFile()), 0600);
        QCOMPARE(fileMode(QDir(data).filePath(QStringLiteral("Images/1.gif"))), 0600);
        // Folders end at 0700 and files at 0600, the picture folder made during the copy included.
        QCOMPARE(fileMode(QDir(data).filePath(QStringLiteral("Images"))), 0700);

        // The modes are widened the way an earlier version might have left them; the next fill
        // must close them again.
        QFile::setPermissions(folder.databaseFile(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
        QFile::setPermissions(QDir(data).filePath(QStringLiteral("Images/1.gif")),
            QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
        QFile::setPermissions(data, PrivateFiles::kFolder | QFile::ReadOther | QFile::ExeOther);
        QVERIFY(folder.fillFromStarter(&error));
        QCOMPARE(fileMode(folder.databaseFile()), 0600);
        QCOMPARE(fileMode(data), 0700);
        QCOMPARE(fileMode(QDir(data).filePath(QStringLiteral("Images/1.gif"))), 0600);

        QTemporaryDir exe;
        writeFile(exe.filePath(QStringLiteral("starter/Pourwell.dat")), "starter");
        // The folder beside the program is given 0705 from kFolder plus other read and execute.
        QFile::setPermissions(exe.path(), PrivateFiles::kFolder | QFile::ReadOther | QFile::ExeOther);
        const DataFolder beside = DataFolder::locate(exe.path(), user.path());
        QVERIFY(beside.fillFromStarter(&error));
        // Even with the recipes inside, that folder keeps 0705; only the database file becomes
        // 0600.
        QCOMPARE(fileMode(exe.path()), 0705);
        QCOMPARE(fileMode(beside.databaseFile()), 0600);
    }

    void unwritableDataFolderIsReported()
    {
        QTemporaryDir user;
        // A plain file named blocker stands where a parent folder must go, so the data folder
        // cannot be made and the error names it.
        writeFile(user.filePath(QStringLiteral("blocker")), "a file where the folder should be");
        const DataFolder folder = DataFolder::locate(
            user.filePath(QStringLiteral("nowhere")), user.filePath(QStringLiteral("blocker/sub")));
        QString error;
        QVERIFY(!folder.fillFromStarter(&error));
        QVERIFY(error.contains(QStringLiteral("blocker")));
    }

    // What a killed run left (a checked copy, a backup's, a bar being brought in, a backup being upgraded, pictures
    // being staged) goes at the next start, and nothing else does; while another run holds the folder, nothing goes.
    void leftoversOfAnInterruptedRunAreCleared()
    {
        QTemporaryDir data;
        const QString recipes = data.filePath(QStringLiteral("Pourwell.dat"));
        const QStringList leftovers { recipes + QStringLiteral(".part"),
            data.filePath(QStringLiteral("Backups/Pourwell-2026-12-01T10-00-00.000Z-5-drinks.dat.part")),
            data.filePath(QStringLiteral("bar-import-a1b2c3/bar.dat")),
            data.filePath(QStringLiteral(".upgrade-x9y8z7/old.dat")),
            data.filePath(QStringLiteral("Images/.incoming-q1w2e3/slide.png")) };
        // bar-notes.part ends in .part yet stays, showing the ending alone does not make a file a
        // leftover.
        const QStringList kept { recipes,
            data.filePath(QStringLiteral("Backups/Pourwell-2026-12-01T10-00-00.000Z-5-drinks.dat")),
            data.filePath(QStringLiteral("Images/Bar/slide.png")), data.filePath(QStringLiteral("bar-notes.part")) };
        for (const QString &file : leftovers + kept)
            writeFile(file, "x");

        {
            // While another RunLock holds the folder, startRun returns a lock that is not held and
            // clears nothing.
            const WorkFiles::RunLock other(data.path());
            QVERIFY(other.held());
            const std::unique_ptr<WorkFiles::RunLock> second = WorkFiles::startRun(data.path(), recipes);
            QVERIFY(!second->held());
            for (const QString &file : leftovers)
                QVERIFY2(QFile::exists(file), qPrintable(file));
        }
        // Once the inner scope has released the other lock, a new start takes the lock and clears
        // the leftovers.
        const std::unique_ptr<WorkFiles::RunLock> run = WorkFiles::startRun(data.path(), recipes);
        QVERIFY(run->held());
        for (const QString &file : leftovers)
            QVERIFY2(!QFile::exists(file), qPrintable(file));
        // The whole bar-import folder goes, not just the file inside it.
        QVERIFY(!QFileInfo::exists(data.filePath(QStringLiteral("bar-import-a1b2c3"))));
        for (const QString &file : kept)
            QVERIFY2(QFile::exists(file), qPrintable(file));
    }
};

// No QApplication is created, since these tests touch only files and folders.
QTEST_APPLESS_MAIN(TestDataFolder)
#include "tst_datafolder.moc"
