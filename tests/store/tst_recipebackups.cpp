// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/RecipeBackups.h"

#include "common/FileMode.h"
#include "common/StoreFixture.h"
#include "platform/DatabaseError.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>
#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace {

const QByteArray kOtherKey = QByteArrayLiteral("another-key");

qint64 drinksIn(const QString &file, const QByteArray &key)
{
    auto db = DBLib::OpenDrinkDatabase(file, key);
    SqlQuery query = db->OpenReadRecordset("SELECT count(*) FROM Drinks");
    return query.next() ? query.int64(0) : -1;
}

// A file the worker left under one of the two keys, opened under that one.
std::unique_ptr<DBLib> openUnderEither(const QString &file)
{
    try {
        return DBLib::OpenDrinkDatabase(file, StoreFixture::key());
    } catch (const DatabaseError &) {
        return DBLib::OpenDrinkDatabase(file, kOtherKey);
    }
}

qint64 drinksIn(DBLib &db)
{
    SqlQuery query = db.OpenReadRecordset("SELECT count(*) FROM Drinks");
    return query.next() ? query.int64(0) : -1;
}

void fillBar(StoreFixture &store)
{
    store.addIngredient(1, u"Gin"_s);
    store.addIngredient(2, u"Tonic"_s, true);
    for (int id = 1; id <= 30; ++id)
        store.addDrink(id, u"Drink %1"_s.arg(id), { 1, 2 });
}

} // namespace

class TestRecipeBackups : public QObject
{
    Q_OBJECT

private slots:
    // A backup holds the recipes as they were, for the user alone; restoring it brings them back after backing up
    // what it replaces.
    void backupAndRestore()
    {
        const OpenUmask openUmask;
        StoreFixture store;
        fillBar(store);
        RecipeBackups backups(store.db->database());
        const QString file = backups.make();
        QCOMPARE(fileMode(file), 0600);
        QCOMPARE(fileMode(backups.folder()), 0700);
        QCOMPARE(QFileInfo(backups.folder()).dir().path(), store.dir());
        QVERIFY(QFileInfo(file).fileName().endsWith(u"-30-drinks.dat"_s));
        QCOMPARE(drinksIn(file, StoreFixture::key()), 30);

        store.db->ExecuteSql("DELETE FROM Drinks WHERE ID > 10");
        backups.restore(file, StoreFixture::key());
        QCOMPARE(store.scalar("SELECT count(*) FROM Drinks"), 30);
        const QList<RecipeBackups::Backup> listed = backups.list();
        QCOMPARE(listed.size(), 2);
        QCOMPARE(listed.first().drinks, 10); // the state the restore replaced, newest first
        QCOMPARE(listed.last().file, file);
        QVERIFY(listed.first().made > listed.last().made);
    }

    // A backup that does not open under the key given changes nothing.
    void failedRestoreChangesNothing()
    {
        StoreFixture store;
        fillBar(store);
        RecipeBackups backups(store.db->database());
        const QString file = backups.make();
        store.db->ExecuteSql("DELETE FROM Drinks WHERE ID > 10");
        QVERIFY_THROWS_EXCEPTION(DatabaseError, backups.restore(file, kOtherKey));
        QCOMPARE(store.scalar("SELECT count(*) FROM Drinks"), 10);
    }

    void dailyBackupIsMadeOncePerDay()
    {
        StoreFixture store;
        RecipeBackups backups(store.db->database());
        QVERIFY(backups.makeDaily());
        QVERIFY(!backups.makeDaily());
        QVERIFY(backups.makeDaily(QDateTime::currentDateTime().addDays(1)));
        QCOMPARE(backups.list().size(), 2);
    }

    // The newest ten are kept, and the newest of each of the last twelve calendar months.
    void keepingRule_data()
    {
        QTest::addColumn<QList<int>>("daysAgo");
        QTest::addColumn<QList<int>>("dropped");
        QTest::newRow("ten or fewer all kept") << QList<int> { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9 } << QList<int> {};
        QTest::newRow("eleventh of the same month goes")
            << QList<int> { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 } << QList<int> { 0 };
        QTest::newRow("older months keep their newest")
            << QList<int> { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 40, 41, 75 } << QList<int> { 41 };
        QTest::newRow("beyond a year goes")
            << QList<int> { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 200, 400 } << QList<int> { 400 };
    }

    void keepingRule()
    {
        QFETCH(QList<int>, daysAgo);
        QFETCH(QList<int>, dropped);
        const QDateTime now(QDate(2026, 12, 31), QTime(12, 0), QTimeZone::utc());
        QList<QDateTime> made;
        for (qsizetype i = 0; i < daysAgo.size(); ++i)
            made.append(now.addDays(-daysAgo[i]).addSecs(-i)); // distinct moments, listed newest first
        QList<int> droppedDays;
        for (const QDateTime &moment : RecipeBackups::beyondKeeping(made, now))
            droppedDays.append(int(moment.daysTo(now)));
        QCOMPARE(droppedDays, dropped);
    }

    // Killed at any moment of a backup or of a change of key, the recipe file opens whole under one of the two keys,
    // and every backup listed opens whole.
    void killsLeaveOneWholeFile_data()
    {
        QTest::addColumn<QString>("work");
        QTest::newRow("backup") << u"backup"_s;
        QTest::newRow("change of key") << u"rekey"_s;
    }

    void killsLeaveOneWholeFile()
    {
        QFETCH(QString, work);
        auto store = std::make_unique<StoreFixture>();
        fillBar(*store);
        const QString file = store->file();
        store->db.reset();

        QRandomGenerator random(20261213);
        for (int run = 0; run < 6; ++run) {
            QProcess worker;
            worker.start(QStringLiteral(KEYSWAP_WORKER),
                { file, work, QString::fromUtf8(StoreFixture::key()), QString::fromUtf8(kOtherKey) });
            // The first round is timed (a sanitizer build or a busy machine is many times slower), then the kill
            // comes at a random moment of the rounds after it.
            QElapsedTimer round;
            QVERIFY2(worker.waitForReadyRead(60000), worker.readAllStandardError().constData());
            round.start();
            QByteArray said = worker.readAllStandardOutput();
            while (!said.contains("round") && worker.waitForReadyRead(60000))
                said += worker.readAllStandardOutput();
            QVERIFY2(said.contains("round"), worker.readAllStandardError().constData());
            QTest::qSleep(int(random.bounded(qMax<qint64>(2, round.elapsed() * 2))));
            worker.kill();
            QVERIFY(worker.waitForFinished(20000));
            QCOMPARE(drinksIn(*openUnderEither(file)), 30);
        }
        const QList<RecipeBackups::Backup> listed = RecipeBackups(openUnderEither(file)->database()).list();
        QVERIFY2(!listed.isEmpty(), "no backup finished: the test proves nothing");
        for (const RecipeBackups::Backup &backup : listed)
            QCOMPARE(drinksIn(*openUnderEither(backup.file)), 30);
    }
};

QTEST_GUILESS_MAIN(TestRecipeBackups)
#include "tst_recipebackups.moc"
