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
#include <QList>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>
#include <functional>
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

// Decrypting a page costs far more than reading it, so the engine keeps the pages it read: 32 MiB of them, which
// hold a small file whole and keep the program small on a large one (a million drinks fill half a gigabyte; the
// drink list and the toolkit take most of the 150 MiB the program may use then). Given as memory, not pages, so
// the engine counts each page's own bookkeeping too; it takes the memory only as pages are read.
void setCacheSize(sqlite3 *db)
{
    sqlite3_exec(db, "PRAGMA cache_size = -32768", nullptr, nullptr, nullptr);
}

// A connection that reads or writes a file once from end to end (a copy, its check) gains nothing from a cache:
// the engine's small default, so a backup of a large file does not double the program's memory.
void useStreamingCache(sqlite3 *db)
{
    sqlite3_exec(db, "PRAGMA cache_size = -2048", nullptr, nullptr, nullptr);
}

// The engine writes its own lines to the terminal when a key does not read a file ("hmac check failed for
// pgno=1"), which is how a file of the previous format, a wrong key or a passphrase-protected file first shows: this
// program says in its own words what happened. Libraries without the setting (before 4.5) take the pragma as a
// no-op. The level is the library's, for every connection; it is put back as it was.
class QuietEngineLog
{
public:
    explicit QuietEngineLog(sqlite3 *db)
        : m_db(db)
    {
        sqlite3_stmt *stmt = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA cipher_log_level", -1, &stmt, nullptr) == SQLITE_OK
            && sqlite3_step(stmt) == SQLITE_ROW) {
            const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0));
            m_level = text ? QByteArray(text) : QByteArray();
        }
        sqlite3_finalize(stmt);
        if (isLevelName(m_level))
            sqlite3_exec(db, "PRAGMA cipher_log_level = NONE", nullptr, nullptr, nullptr);
    }
    ~QuietEngineLog()
    {
        if (isLevelName(m_level))
            sqlite3_exec(
                m_db, QByteArray("PRAGMA cipher_log_level = " + m_level).constData(), nullptr, nullptr, nullptr);
    }
    QuietEngineLog(const QuietEngineLog &) = delete;
    QuietEngineLog &operator=(const QuietEngineLog &) = delete;

private:
    // Only the library's own level names go back into the pragma.
    static bool isLevelName(const QByteArray &level)
    {
        static const QList<QByteArray> names { "NONE", "ERROR", "WARN", "INFO", "DEBUG", "TRACE" };
        return names.contains(level.toUpper());
    }

    sqlite3 *m_db;
    QByteArray m_level;
};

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
        std::unique_ptr<SqlDatabase> upgraded = openConnection(nativePath, key, flags, Format::Current);
        upgraded->m_previousFormatCopy = sqlcipher3CopyOf(nativePath);
        return upgraded;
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
    {
        const QuietEngineLog quiet(guard.db);
        returnsRow(guard.db, "SELECT count(*) FROM sqlite_master", &rc);
    }
    if (rc != SQLITE_OK)
        throw DatabaseError(rc, engineMessage(guard.db), nativePath);

    setCacheSize(guard.db);

    return std::unique_ptr<SqlDatabase>(new SqlDatabase(guard.release(), nativePath, key));
}

int SqlDatabase::userVersion()
{
    SqlQuery query = prepare("PRAGMA user_version");
    return query.next() ? query.int32(0) : 0;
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
    // Under its own key the file's bytes are the copy, with no page decrypted and encrypted again (a tenth of the
    // time for a large file). Read while a read transaction of this connection keeps every writer out: with a
    // rollback journal the file then holds exactly the last commit. Inside a transaction of its own, or with a
    // write-ahead log holding commits beside the file, the engine copies the pages instead.
    const bool rollbackJournal = [&] {
        SqlQuery mode = prepare("PRAGMA journal_mode");
        return mode.next() && mode.text(0).compare(QLatin1StringView("wal"), Qt::CaseInsensitive) != 0;
    }();
    if (inTransaction() || !rollbackJournal) {
        backupTo(file, m_key);
        return;
    }
    writeCheckedCopy(file, m_key, [this](const QString &partial) {
        executeScript("BEGIN");
        const auto endRead = qScopeGuard([this] { sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr); });
        int rc = SQLITE_OK;
        returnsRow(m_db, "SELECT count(*) FROM sqlite_master", &rc);
        if (rc != SQLITE_OK)
            fail(rc);
        // The check that follows opens the copy: a new, empty file takes the bytes.
        QFile::remove(partial);
        if (!DurableFiles::copyBytes(m_path, partial))
            throw DatabaseError(SQLITE_IOERR, Texts::tr("The recipes could not be copied into the file."), partial);
    });
}

void SqlDatabase::backupTo(const QString &file, const QByteArray &key)
{
    writeCheckedCopy(file, key, [&](const QString &partial) {
        auto copy = openConnection(partial, key, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, Format::Current);
        useStreamingCache(copy->m_db);
        if (const int rc = copyPages(copy->m_db, m_db); rc != SQLITE_OK)
            throw DatabaseError(rc, engineMessage(copy->m_db), partial);
    });
}

void SqlDatabase::writeCheckedCopy(
    const QString &file, const QByteArray &key, const std::function<void(const QString &partial)> &write)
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
        write(partial);
        auto check = openConnection(partial, key, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, Format::Current);
        useStreamingCache(check->m_db);
        SqlQuery integrity = check->prepare("PRAGMA quick_check");
        if (!integrity.next() || integrity.text(0) != QLatin1StringView("ok"))
            fail(SQLITE_CORRUPT, Texts::tr("The copy did not read back whole."));
    } catch (const DatabaseError &error) {
        fail(error.code(), error.message());
    }
    if (!DurableFiles::replace(partial, target))
        fail(SQLITE_CANTOPEN, Texts::tr("The copy could not be given its name."));
}

std::function<std::unique_ptr<SqlDatabase>()> SqlDatabase::opener() const
{
    return [path = m_path, key = m_key] {
        auto connection = openConnection(path, key, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, Format::Current);
        useStreamingCache(connection->m_db);
        return connection;
    };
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
    setChangeHooks(m_hooks);
}

void SqlDatabase::changeKeyOfFile(const QString &path, const QByteArray &oldKey, const QByteArray &newKey)
{
    // Today's format only: a file of the previous library is not rewritten here behind the user's back.
    std::unique_ptr<SqlDatabase> file = openConnection(
        QFileInfo(path).absoluteFilePath(), oldKey, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, Format::Current);
    useStreamingCache(file->m_db);
    file->changeKey(newKey);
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
        useStreamingCache(source->m_db);
    } catch (const DatabaseError &error) {
        if (error.code() != SQLITE_NOTADB || cipherMajorVersion() < 4)
            throw;
        upgradeRoom.emplace(QFileInfo(m_path).dir().filePath(QStringLiteral(".upgrade-XXXXXX")));
        const QString copy = upgradeRoom->filePath(QFileInfo(path).fileName());
        if (!upgradeRoom->isValid() || !DurableFiles::copy(path, copy))
            throw;
        source = open(copy, key);
        useStreamingCache(source->m_db);
    }
    // Kept statements would hold the old layout's plans; they are prepared again on next use.
    m_cache.clear();
    if (const int rc = copyPages(m_db, source->m_db); rc != SQLITE_OK)
        fail(rc);
    if (m_hooks.replaced)
        m_hooks.replaced();
}

void SqlDatabase::setChangeHooks(ChangeHooks hooks)
{
    m_hooks = std::move(hooks);
    sqlite3_commit_hook(
        m_db,
        [](void *self) {
            if (const auto &hook = static_cast<SqlDatabase *>(self)->m_hooks.committing)
                hook();
            return 0; // the commit goes ahead
        },
        this);
    sqlite3_rollback_hook(
        m_db,
        [](void *self) {
            if (const auto &hook = static_cast<SqlDatabase *>(self)->m_hooks.rolledBack)
                hook();
        },
        this);
}

SqlDatabase::~SqlDatabase()
{
    if (m_db) {
        sqlite3_commit_hook(m_db, nullptr, nullptr);
        sqlite3_rollback_hook(m_db, nullptr, nullptr);
    }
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
