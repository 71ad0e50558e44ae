#include "platform/DataFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

void writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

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
    void buildTreeKeepsDataBesideTheProgram()
    {
        QTemporaryDir exe;
        QTemporaryDir user;
        writeFile(exe.filePath(QStringLiteral("starter/Pourwell.dat")), "starter");
        const DataFolder folder = DataFolder::locate(exe.path(), user.path());
        QCOMPARE(folder.path(), QDir::cleanPath(exe.path()));
        QCOMPARE(folder.databaseFile(), QDir(exe.path()).filePath(QStringLiteral("Pourwell.dat")));
    }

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

    // The user's recipes are never replaced by a newer starter copy.
    void existingFilesAreNeverOverwritten()
    {
        QTemporaryDir exe;
        QTemporaryDir user;
        writeFile(exe.filePath(QStringLiteral("starter/Pourwell.dat")), "new starter");
        writeFile(exe.filePath(QStringLiteral("starter/Images/1.gif")), "picture");
        writeFile(exe.filePath(QStringLiteral("Pourwell.dat")), "my recipes");
        const DataFolder folder = DataFolder::locate(exe.path(), user.path());
        QString error;
        QVERIFY2(folder.fillFromStarter(&error), qPrintable(error));
        QCOMPARE(readFile(folder.databaseFile()), QByteArray("my recipes"));
        QCOMPARE(readFile(exe.filePath(QStringLiteral("Images/1.gif"))), QByteArray("picture"));
        QVERIFY(!QFile::exists(exe.filePath(QStringLiteral("Pourwell.dat.part"))));
    }

    void unwritableDataFolderIsReported()
    {
        QTemporaryDir user;
        writeFile(user.filePath(QStringLiteral("blocker")), "a file where the folder should be");
        const DataFolder folder = DataFolder::locate(
            user.filePath(QStringLiteral("nowhere")), user.filePath(QStringLiteral("blocker/sub")));
        QString error;
        QVERIFY(!folder.fillFromStarter(&error));
        QVERIFY(error.contains(QStringLiteral("blocker")));
    }
};

QTEST_APPLESS_MAIN(TestDataFolder)
#include "tst_datafolder.moc"
