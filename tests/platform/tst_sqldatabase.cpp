// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DatabaseError.h"
#include "platform/SqlDatabase.h"

#include "common/FileMode.h"
#include "platform/CipherUpgrade.h"
#include "platform/SqlTransaction.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace {

const QByteArray kKey = QByteArrayLiteral("rv#p2M83t");

QByteArray digest(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

void makeDatabase(const QString &path)
{
    auto db = SqlDatabase::open(path, kKey, SqlDatabase::OpenMode::CreateIfMissing);
    db->executeScript("CREATE TABLE T (V TEXT); INSERT INTO T VALUES ('x');");
}

// Runs SQL on the file through the engine alone, with the previous major version's settings when asked; true when
// every statement ran (so the key and the settings read the file).
bool runRaw(const QString &path, const char *sql, bool sqlcipher3 = false)
{
    sqlite3 *db = nullptr;
    bool ran = sqlite3_open(QFile::encodeName(path).constData(), &db) == SQLITE_OK
        && sqlite3_key(db, kKey.constData(), int(kKey.size())) == SQLITE_OK
        && (!sqlcipher3 || sqlite3_exec(db, "PRAGMA cipher_compatibility = 3", nullptr, nullptr, nullptr) == SQLITE_OK)
        && sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ran;
}

} // namespace

class TestSqlDatabase : public QObject
{
    Q_OBJECT

private slots:
    // Encrypted, and whatever the umask readable by the user alone (the journal takes the file's permissions).
    void encryptsTheFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Pourwell.dat"));
        {
            const OpenUmask openUmask;
            makeDatabase(path);
        }
        QCOMPARE(fileMode(path), 0600);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        QVERIFY(!content.startsWith("SQLite format 3"));
        QVERIFY(!content.contains("CREATE TABLE"));

        auto db = SqlDatabase::open(path, kKey);
        QVERIFY(!db->cipherVersion().isEmpty());
        SqlQuery query = db->prepare("SELECT V FROM T");
        QVERIFY(query.next());
        QCOMPARE(query.text(0), QStringLiteral("x"));
    }

    // A file that can't be opened is reported with its name and left exactly as it was.
    void refusesBadFilesWithoutTouchingThem_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("wrong key") << QStringLiteral("key");
        QTest::newRow("damaged file") << QStringLiteral("garbage");
        QTest::newRow("plain sqlite file") << QStringLiteral("plain");
        QTest::newRow("empty file") << QStringLiteral("empty");
    }

    void refusesBadFilesWithoutTouchingThem()
    {
        QFETCH(QString, damage);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Pourwell.dat"));
        QByteArray key = kKey;
        if (damage == u"key") {
            makeDatabase(path);
            key = QByteArrayLiteral("not the key");
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            if (damage == u"garbage")
                file.write(QByteArray(8192, '\x5a'));
            else if (damage == u"plain")
                file.write(QByteArray("SQLite format 3") + QByteArray(1, '\0') + QByteArray(4080, '\0'));
        }
        const QByteArray before = digest(path);
        const QStringList filesBefore = QDir(dir.path()).entryList(QDir::Files);

        if (damage == u"empty") {
            // An empty file is a new, empty database to the engine: it opens, and stays empty.
            auto db = SqlDatabase::open(path, key);
        } else {
            try {
                auto db = SqlDatabase::open(path, key);
                QFAIL("opened a file it should refuse");
            } catch (const DatabaseError &error) {
                QVERIFY(error.file().endsWith(QStringLiteral("Pourwell.dat")));
                QVERIFY(!error.message().isEmpty());
                QVERIFY(error.describe().contains(QStringLiteral("Pourwell.dat")));
                QVERIFY(!error.describe().contains(QString::fromUtf8(key)));
            }
        }
        QCOMPARE(digest(path), before);
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), filesBefore);
    }

    // A file the previous major version of the library wrote (Debian 12's, read under Debian 13's) opens with
    // its contents and layout version, is rewritten in today's format, and the old file stays in Backups.
    void fileFromThePreviousCipherVersionIsUpgraded()
    {
        if (SqlDatabase::cipherMajorVersion() < 4)
            QSKIP("The library in use is the previous major version itself.");
        const OpenUmask openUmask;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Pourwell.dat"));
        // With a full-text table and a trigger, as the drinks' index of words has: they must come across too.
        QVERIFY(runRaw(path,
            "CREATE TABLE T (V TEXT); INSERT INTO T VALUES ('x'); CREATE VIRTUAL TABLE W USING fts4(N); "
            "INSERT INTO W (docid, N) VALUES (5, 'gin fizz'); "
            "CREATE TRIGGER TW AFTER INSERT ON T BEGIN INSERT INTO W (N) VALUES (NEW.V); END; "
            "PRAGMA user_version = 7;",
            true));
        QVERIFY(!runRaw(path, "SELECT count(*) FROM sqlite_master"));
        const QByteArray before = digest(path);

        QVERIFY_THROWS_EXCEPTION(DatabaseError, SqlDatabase::open(path, "not the key"));
        QCOMPARE(digest(path), before);

        {
            auto db = SqlDatabase::open(path, kKey);
            QCOMPARE(db->previousFormatCopy(), sqlcipher3CopyOf(path));
            SqlQuery query = db->prepare("SELECT V, (SELECT user_version FROM pragma_user_version) FROM T");
            QVERIFY(query.next());
            QCOMPARE(query.text(0), u"x"_s);
            QCOMPARE(query.int64(1), 7);
            db->execute("INSERT INTO T VALUES ('sour fizz')");
            SqlQuery words = db->prepare("SELECT docid FROM W WHERE W MATCH 'fizz' ORDER BY docid");
            QVERIFY(words.next());
            QCOMPARE(words.int64(0), 5);
            QVERIFY(words.next());
            QVERIFY(!words.next());
        }
        QVERIFY(runRaw(path, "SELECT V FROM T"));
        QCOMPARE(fileMode(path), 0600);
        const QString kept = sqlcipher3CopyOf(path);
        QCOMPARE(digest(kept), before);
        QCOMPARE(fileMode(kept), 0600);
        QCOMPARE(fileMode(QFileInfo(kept).path()), 0700);
        QVERIFY(!QFile::exists(path + u".upgrading"_s));
    }

    // A backup the previous major version wrote (made before the system's upgrade) restores into today's file;
    // the backup itself is left as it was.
    void backupFromThePreviousCipherVersionRestores()
    {
        if (SqlDatabase::cipherMajorVersion() < 4)
            QSKIP("The library in use is the previous major version itself.");
        QTemporaryDir dir;
        const QString backup = dir.filePath(u"old-backup.dat"_s);
        QVERIFY(runRaw(backup, "CREATE TABLE T (V TEXT); INSERT INTO T VALUES ('from before');", true));
        const QByteArray before = digest(backup);
        const QString path = dir.filePath(u"Pourwell.dat"_s);
        makeDatabase(path);
        auto db = SqlDatabase::open(path, kKey);
        db->restoreFrom(backup, kKey);
        SqlQuery query = db->prepare("SELECT V FROM T");
        QVERIFY(query.next());
        QCOMPARE(query.text(0), u"from before"_s);
        QCOMPARE(digest(backup), before);
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            (QStringList { u"old-backup.dat"_s, u"Pourwell.dat"_s }));
    }

    void missingFileIsReportedAndNotCreated()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Pourwell.dat"));
        QVERIFY_THROWS_EXCEPTION(DatabaseError, SqlDatabase::open(path, kKey));
        QVERIFY(!QFile::exists(path));
    }

    void transactionRollsBackUnlessCommitted()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Pourwell.dat"));
        makeDatabase(path);
        auto db = SqlDatabase::open(path, kKey);
        try {
            SqlTransaction transaction(*db);
            db->execute("INSERT INTO T VALUES (?)", QStringLiteral("lost"));
            {
                SqlTransaction inner(*db); // joins the outer one
                db->execute("INSERT INTO T VALUES (?)", QStringLiteral("lost too"));
                inner.commit();
            }
            db->execute("INSERT INTO Missing VALUES (1)");
            transaction.commit();
        } catch (const DatabaseError &) { }
        QVERIFY(!db->inTransaction());
        SqlQuery count = db->prepare("SELECT COUNT(*) FROM T");
        QVERIFY(count.next());
        QCOMPARE(count.int64(0), 1);
    }

    void boundValuesAreNeverSql()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Pourwell.dat"));
        makeDatabase(path);
        auto db = SqlDatabase::open(path, kKey);
        const QString hostile = QStringLiteral("\"; DROP TABLE T; --");
        QCOMPARE(db->execute("INSERT INTO T VALUES (?)", hostile), 1);
        SqlQuery query = db->prepare("SELECT COUNT(*) FROM T WHERE V = ?");
        query.bind(1, hostile);
        QVERIFY(query.next());
        QCOMPARE(query.int64(0), 1);
    }

    void engineErrorsCarryTheMessage()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Pourwell.dat"));
        makeDatabase(path);
        auto db = SqlDatabase::open(path, kKey);
        try {
            db->executeScript("SELECT * FROM NoSuchTable");
            QFAIL("no error");
        } catch (const DatabaseError &error) {
            QVERIFY(error.message().contains(QStringLiteral("NoSuchTable")));
        }
    }

    // The page cache is bounded by memory, not by the file: a large recipe file does not make the program large.
    // Connections that only stream a file (a backup's copy and its check) keep the engine's small default.
    void pageCacheIsBoundedWhateverTheFileSize()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Pourwell.dat"));
        const auto cacheSize = [](SqlDatabase &db) {
            SqlQuery query = db.prepare("PRAGMA cache_size");
            return query.next() ? query.int64(0) : 0;
        };
        {
            auto db = SqlDatabase::open(path, kKey, SqlDatabase::OpenMode::CreateIfMissing);
            QCOMPARE(cacheSize(*db), -32 * 1024);
            db->executeScript("CREATE TABLE T (V BLOB); INSERT INTO T VALUES (zeroblob(40 * 1024 * 1024));");
        }
        auto db = SqlDatabase::open(path, kKey);
        QVERIFY(QFileInfo(path).size() > (40 << 20));
        QCOMPARE(cacheSize(*db), -32 * 1024);
        QCOMPARE(cacheSize(*db->opener()()), -2048);
    }

    // A backup under the same key holds the last commit: a write another connection has under way (begun, not
    // committed) is not in it, and commits once the backup is done.
    void backupHoldsTheLastCommit()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Pourwell.dat"));
        makeDatabase(path);
        auto db = SqlDatabase::open(path, kKey);
        auto writer = db->opener()();
        writer->executeScript("BEGIN IMMEDIATE; INSERT INTO T VALUES ('y');");

        const QString backup = dir.filePath(QStringLiteral("backup.dat"));
        db->backupTo(backup);
        writer->executeScript("COMMIT");

        const auto rows = [](SqlDatabase &connection) {
            SqlQuery count = connection.prepare("SELECT count(*) FROM T");
            return count.next() ? count.int64(0) : -1;
        };
        QCOMPARE(rows(*SqlDatabase::open(backup, kKey)), 1);
        QCOMPARE(rows(*db), 2);
        QVERIFY(!QFile::exists(backup + QStringLiteral(".part")));
        QCOMPARE(fileMode(backup), 0600);
    }
};

QTEST_APPLESS_MAIN(TestSqlDatabase)
#include "tst_sqldatabase.moc"
