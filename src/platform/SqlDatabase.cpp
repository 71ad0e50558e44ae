// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SqlDatabase.h"

#include "platform/CipherUpgrade.h"
#include "platform/DatabaseError.h"
#include "platform/DurableFiles.h"
#include "platform/PrivateFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>

#include <sqlite3.h>

namespace {

// The context of these texts for translators.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(SqlDatabase)
};

QString engineMessage(sqlite3 *db)
{
    return QString::fromUtf8(sqlite3_errmsg(db));
}

// Closes a connection that never became an SqlDatabase.
struct ConnectionGuard {
    sqlite3 *db = nullptr;
    ~ConnectionGuard() { sqlite3_close_v2(db); }
    sqlite3 *release() { return std::exchange(db, nullptr); }
};

bool returnsRow(sqlite3 *db, const char *sql, int *rcOut)
{
    sqlite3_stmt *stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    bool row = false;
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(stmt);
        row = rc == SQLITE_ROW;
        if (rc == SQLITE_ROW || rc == SQLITE_DONE)
            rc = SQLITE_OK;
    }
    *rcOut = rc;
    sqlite3_finalize(stmt);
    return row;
}

// Decrypting a page costs far more than reading it, and a view that misses the cache reads all its pages again:
// room for every page of the file and a quarter more for it to grow, and never less than 32 MiB. The engine
// takes the memory only as pages are read.
void setCacheSize(sqlite3 *db, qint64 fileBytes)
{
    sqlite3_stmt *stmt = nullptr;
    qint64 pageSize = 1024;
    if (sqlite3_prepare_v2(db, "PRAGMA page_size", -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
        pageSize = std::max<qint64>(512, sqlite3_column_int64(stmt, 0));
    sqlite3_finalize(stmt);
    const qint64 filePages = fileBytes / pageSize;
    const qint64 pages = std::max(filePages + filePages / 4, (qint64(32) << 20) / pageSize);
    const QByteArray pragma = "PRAGMA cache_size = " + QByteArray::number(std::min<qint64>(pages, 1 << 30));
    sqlite3_exec(db, pragma.constData(), nullptr, nullptr, nullptr);
}

} // namespace

void SqlDatabase::StatementDeleter::operator()(sqlite3_stmt *stmt) const
{
    sqlite3_finalize(stmt);
}

std::unique_ptr<SqlDatabase> SqlDatabase::open(const QString &path, const QByteArray &key, OpenMode mode)
{
    const QString nativePath = QFileInfo(path).absoluteFilePath();
    if (mode == OpenMode::ExistingFile && !QFileInfo(nativePath).isFile())
        throw DatabaseError(SQLITE_CANTOPEN, Texts::tr("The file does not exist."), nativePath);

    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX;
    if (mode == OpenMode::CreateIfMissing) {
        flags |= SQLITE_OPEN_CREATE;
        // The engine makes a new file with the umask's permissions and gives its journals the file's own: an
        // empty file made first, for the user alone, is a new database to it.
        PrivateFiles::createFile(nativePath);
    }

    try {
        return openConnection(nativePath, key, flags, Format::Current);
    } catch (const DatabaseError &error) {
        // A file from the library's previous major version (Debian 12's SQLCipher 3 under Debian 13's 4) reads
        // only with that version's settings. Opened so, it is rewritten in today's format; anything else that does
        // not read (a wrong key, a damaged file) fails as it did.
        if (error.code() != SQLITE_NOTADB || cipherMajorVersion() < 4)
            throw;
        std::unique_ptr<SqlDatabase> legacy;
        try {
            legacy = openConnection(nativePath, key, flags, Format::Sqlcipher3);
        } catch (const DatabaseError &) {
            throw error;
        }
        upgradeFromSqlcipher3(std::move(legacy), key);
        return openConnection(nativePath, key, flags, Format::Current);
    }
}

std::unique_ptr<SqlDatabase> SqlDatabase::openConnection(
    const QString &nativePath, const QByteArray &key, int flags, Format format)
{
    ConnectionGuard guard;
    int rc = sqlite3_open_v2(nativePath.toUtf8().constData(), &guard.db, flags, nullptr);
    if (rc != SQLITE_OK)
        throw DatabaseError(rc, guard.db ? engineMessage(guard.db) : QString::fromUtf8(sqlite3_errstr(rc)), nativePath);
    sqlite3_extended_result_codes(guard.db, 1);
    // Another program reading the file (a command-line import, a shell) waits a while instead of failing at once.
    sqlite3_busy_timeout(guard.db, 5000);

    rc = sqlite3_key(guard.db, key.constData(), int(key.size()));
    if (rc != SQLITE_OK)
        throw DatabaseError(rc, engineMessage(guard.db), nativePath);

    // A plain SQLite library would accept the key call above and silently write an unencrypted file.
    if (!returnsRow(guard.db, "PRAGMA cipher_version", &rc) || rc != SQLITE_OK)
        throw DatabaseError(SQLITE_MISUSE, Texts::tr("The database engine does not support encryption."), nativePath);
    if (format == Format::Sqlcipher3)
        sqlite3_exec(guard.db, "PRAGMA cipher_compatibility = 3", nullptr, nullptr, nullptr);

    // The key is only tried when a page is read: a wrong key or a damaged file fails here, before
    // anything could have been written.
    returnsRow(guard.db, "SELECT count(*) FROM sqlite_master", &rc);
    if (rc != SQLITE_OK)
        throw DatabaseError(rc, engineMessage(guard.db), nativePath);

    setCacheSize(guard.db, QFileInfo(nativePath).size());

    return std::unique_ptr<SqlDatabase>(new SqlDatabase(guard.release(), nativePath, key));
}

int SqlDatabase::cipherMajorVersion()
{
    static const int major = [] {
        ConnectionGuard guard;
        int rc = sqlite3_open_v2(":memory:", &guard.db, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_stmt *stmt = nullptr;
        int version = 0;
        if (rc == SQLITE_OK && sqlite3_prepare_v2(guard.db, "PRAGMA cipher_version", -1, &stmt, nullptr) == SQLITE_OK
            && sqlite3_step(stmt) == SQLITE_ROW) {
            const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0));
            version = text ? std::atoi(text) : 0;
        }
        sqlite3_finalize(stmt);
        return version;
    }();
    return major;
}

SqlDatabase::SqlDatabase(sqlite3 *db, QString path, QByteArray key)
    : m_db(db)
    , m_path(std::move(path))
    , m_key(std::move(key))
{ }

namespace {

// Copies every page of one connection's main database into another's; the target's own key encrypts them.
int copyPages(sqlite3 *target, sqlite3 *source)
{
    sqlite3_backup *backup = sqlite3_backup_init(target, "main", source, "main");
    if (!backup)
        return sqlite3_errcode(target);
    const int rc = sqlite3_backup_step(backup, -1);
    const int finished = sqlite3_backup_finish(backup);
    return rc == SQLITE_DONE ? finished : rc;
}

} // namespace

void SqlDatabase::backupTo(const QString &file)
{
    backupTo(file, m_key);
}

void SqlDatabase::backupTo(const QString &file, const QByteArray &key)
{
    const QString target = QFileInfo(file).absoluteFilePath();
    const QString partial = target + QStringLiteral(".part");
    const auto fail = [&](int rc, const QString &why) {
        QFile::remove(partial);
        throw DatabaseError(rc, why, target);
    };
    QFile::remove(partial);
    if (!PrivateFiles::createFile(partial))
        fail(SQLITE_CANTOPEN, Texts::tr("The file could not be created."));
    try {
        {
            auto copy = openConnection(partial, key, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, Format::Current);
            if (const int rc = copyPages(copy->m_db, m_db); rc != SQLITE_OK)
                fail(rc, engineMessage(copy->m_db));
        }
        auto check = openConnection(partial, key, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, Format::Current);
        SqlQuery integrity = check->prepare("PRAGMA quick_check");
        if (!integrity.next() || integrity.text(0) != QLatin1StringView("ok"))
            fail(SQLITE_CORRUPT, Texts::tr("The copy did not read back whole."));
    } catch (const DatabaseError &error) {
        fail(error.code(), error.message());
    }
    if (!DurableFiles::replace(partial, target))
        fail(SQLITE_CANTOPEN, Texts::tr("The copy could not be given its name."));
}

void SqlDatabase::changeKey(const QByteArray &newKey)
{
    // A backup over the file itself: written beside it under the new key, checked, then renamed into place.
    backupTo(m_path, newKey);
    // The old handle reads a file that no longer has a name: this object takes the new file's handle.
    std::unique_ptr<SqlDatabase> fresh
        = openConnection(m_path, newKey, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, Format::Current);
    m_cache.clear();
    sqlite3_close_v2(m_db);
    m_db = std::exchange(fresh->m_db, nullptr);
    m_key = newKey;
}

bool SqlDatabase::isKey(const QByteArray &key) const
{
    if (key.size() != m_key.size())
        return false;
    unsigned char difference = 0;
    for (qsizetype i = 0; i < key.size(); ++i)
        difference |= static_cast<unsigned char>(key[i] ^ m_key[i]);
    return difference == 0;
}

void SqlDatabase::restoreFrom(const QString &file, const QByteArray &key)
{
    const QString path = QFileInfo(file).absoluteFilePath();
    // A backup from before the system's upgrade is in the previous library's format, whose pages the engine
    // cannot copy into today's: a copy of it is upgraded first, in a folder of its own that goes afterwards.
    std::optional<QTemporaryDir> upgradeRoom;
    std::unique_ptr<SqlDatabase> source;
    try {
        source = openConnection(path, key, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, Format::Current);
    } catch (const DatabaseError &error) {
        if (error.code() != SQLITE_NOTADB || cipherMajorVersion() < 4)
            throw;
        upgradeRoom.emplace(QFileInfo(m_path).dir().filePath(QStringLiteral(".upgrade-XXXXXX")));
        const QString copy = upgradeRoom->filePath(QFileInfo(path).fileName());
        if (!upgradeRoom->isValid() || !DurableFiles::copy(path, copy))
            throw;
        source = open(copy, key);
    }
    // Kept statements would hold the old layout's plans; they are prepared again on next use.
    m_cache.clear();
    if (const int rc = copyPages(m_db, source->m_db); rc != SQLITE_OK)
        fail(rc);
}

SqlDatabase::~SqlDatabase()
{
    m_cache.clear();
    sqlite3_close_v2(m_db);
}

void SqlDatabase::fail(int rc) const
{
    throw DatabaseError(rc, engineMessage(m_db), m_path);
}

SqlQuery SqlDatabase::prepare(const char *sql)
{
    sqlite3_stmt *stmt = nullptr;
    if (const int rc = sqlite3_prepare_v2(m_db, sql, -1, &stmt, nullptr); rc != SQLITE_OK)
        fail(rc);
    return SqlQuery(m_db, stmt, true);
}

SqlQuery SqlDatabase::cached(const char *sql)
{
    auto it = m_cache.find(sql);
    if (it == m_cache.end()) {
        sqlite3_stmt *stmt = nullptr;
        if (const int rc = sqlite3_prepare_v2(m_db, sql, -1, &stmt, nullptr); rc != SQLITE_OK)
            fail(rc);
        it = m_cache.emplace(sql, std::unique_ptr<sqlite3_stmt, StatementDeleter>(stmt)).first;
    }
    return SqlQuery(m_db, it->second.get(), false);
}

void SqlDatabase::executeScript(const char *sql)
{
    char *error = nullptr;
    if (const int rc = sqlite3_exec(m_db, sql, nullptr, nullptr, &error); rc != SQLITE_OK) {
        const QString message = error ? QString::fromUtf8(error) : engineMessage(m_db);
        sqlite3_free(error);
        throw DatabaseError(rc, message, m_path);
    }
}

int SqlDatabase::changes() const
{
    return sqlite3_changes(m_db);
}

std::int64_t SqlDatabase::lastInsertRowId() const
{
    return sqlite3_last_insert_rowid(m_db);
}

bool SqlDatabase::inTransaction() const
{
    return sqlite3_get_autocommit(m_db) == 0;
}

QString SqlDatabase::engineVersion()
{
    return QString::fromUtf8(sqlite3_libversion());
}

QString SqlDatabase::cipherVersion()
{
    SqlQuery query = prepare("PRAGMA cipher_version");
    return query.next() ? query.text(0) : QString();
}
