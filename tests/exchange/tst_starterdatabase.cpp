// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/StoreFixture.h"
#include "platform/DatabaseError.h"
#include "platform/DatabaseKey.h"
#include "starterdb/StarterDatabase.h"

#include <QDir>
#include <QTest>

// The database a new installation starts with, built from the project's own data folder.
class TestStarterDatabase : public QObject
{
    Q_OBJECT

private slots:
    void buildsFromTheDataFolderAndOpensWithTheDefaultKey()
    {
        // POURWELL_SOURCE_DIR must point at the project's source tree; the message shows which
        // folder was tried.
        const QString dataDir = qEnvironmentVariable("POURWELL_SOURCE_DIR") + QStringLiteral("/data");
        QVERIFY2(QFileInfo::exists(dataDir + QStringLiteral("/drinks.xml")), qPrintable(dataDir));
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Pourwell.dat"));
        const auto summary = StarterDatabase::build(dataDir, file, defaultDatabaseKey());
        QCOMPARE(summary.glassTypes, 25);
        QVERIFY(summary.drinks >= 12);
        // Building leaves no ".part" file beside the finished database.
        QVERIFY(!QFile::exists(file + QStringLiteral(".part")));

        // A wrong key makes opening throw instead of returning a database.
        QVERIFY_THROWS_EXCEPTION(DatabaseError, DBLib::OpenDrinkDatabase(file, "wrong"));
        auto db = DBLib::OpenDrinkDatabase(file, defaultDatabaseKey());
        // GetCount returns a double, so the summary's count is converted before comparing.
        QCOMPARE(db->GetCount(QStringLiteral("Drinks"), {}), double(summary.drinks));
        // The data folder must put Cocktail Glass at id 5.
        QCOMPARE(db->GetGlassTypeName(5), QStringLiteral("Cocktail Glass"));
        QVERIFY(db->FindDrinkId(QStringLiteral("Martini")) > 0);
    }

    void brokenSourcesLeaveNoFile()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("out/Pourwell.dat"));
        // A source folder that does not exist makes build throw StarterDatabase::Error.
        QVERIFY_THROWS_EXCEPTION(
            StarterDatabase::Error, StarterDatabase::build(dir.filePath(QStringLiteral("nothing")), file, "key"));
        // The output folder holds no files; a folder that was never created also lists as empty.
        QVERIFY(QDir(dir.filePath(QStringLiteral("out"))).entryList(QDir::Files).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestStarterDatabase)
#include "tst_starterdatabase.moc"
