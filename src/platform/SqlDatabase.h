// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/SqlQuery.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

// One open, encrypted database file. Not copyable; closes the file when destroyed.
class SqlDatabase
{
public:
    enum class OpenMode {
        ExistingFile, // the file must exist and open with the key
        CreateIfMissing, // an absent file is created empty
    };

    // Opens the file with the key and proves both: the engine must be the encrypting one, and the
    // key must read the file. On failure throws DatabaseError naming the file; nothing is written.
    // A file the library's previous major version wrote is first rewritten in today's format (the old file kept
    // in the Backups folder beside it).
    static std::unique_ptr<SqlDatabase> open(
        const QString &path, const QByteArray &key, OpenMode mode = OpenMode::ExistingFile);
    ~SqlDatabase();

    SqlDatabase(const SqlDatabase &) = delete;
    SqlDatabase &operator=(const SqlDatabase &) = delete;

    QString path() const { return m_path; }
    // Where the file as the previous major version wrote it is kept, when this open rewrote it in today's format;
    // empty otherwise.
    QString previousFormatCopy() const { return m_previousFormatCopy; }
    // The engine's own handle, for code that measures the engine alone (the benchmark's floors).
    sqlite3 *handle() const { return m_db; }

    // A statement prepared for this call only.
    SqlQuery prepare(const char *sql);
    // A statement prepared on first use and kept for the life of the connection. The query that
    // borrows it must be done with it before the same SQL is asked for again.
    SqlQuery cached(const char *sql);
    // Runs one or more statements that take no values (schema, pragmas).
    void executeScript(const char *sql);

    // Runs a single statement with bound values and returns the number of rows it changed.
    template <typename... Values> int execute(const char *sql, const Values &...values)
    {
        SqlQuery query = cached(sql);
        query.bindAll(values...);
        query.run();
        return changes();
    }

    // Copies the whole database, as the last commit left it, into `file` under the same key: the file's bytes, read
    // under a read transaction, written under a temporary name, checked, then renamed over `file`. Throws
    // DatabaseError; the database itself is only read.
    void backupTo(const QString &file);
    // The same under another key (a passphrase set, changed or removed), page by page with the engine's online
    // backup.
    void backupTo(const QString &file, const QByteArray &key);
    // Replaces the whole contents of this database with those of `file` (which opens with `key`), in one
    // transaction: a failure or a kill on the way leaves the contents as they were.
    void restoreFrom(const QString &file, const QByteArray &key);
    // The same for a file under this database's own key.
    void restoreFrom(const QString &file) { restoreFrom(file, m_key); }
    // Encrypts the file under another key: a copy under the new key is written beside it, checked, and renamed over
    // it, and this object goes on with the new file. A kill at any moment leaves the old file or the new one under
    // the name, whole. Throws DatabaseError, leaving the old file and this object as they were.
    void changeKey(const QByteArray &newKey);
    // The same for a file nobody has open (a backup): it must open with `oldKey` in today's format. Throws
    // DatabaseError, leaving the file as it was.
    static void changeKeyOfFile(const QString &path, const QByteArray &oldKey, const QByteArray &newKey);
    // Opens another connection to the same file under the same key, with a small cache: for work on a thread of its
    // own (the day's backup). The function keeps its own copy of what it needs and may run on any thread.
    std::function<std::unique_ptr<SqlDatabase>()> opener() const;
    // Whether the database was opened with this key (compared in constant time).
    bool isKey(const QByteArray &key) const;

    // The layout version a program keeps in the file's header (PRAGMA user_version).
    int userVersion();

    // For state kept beside the file that must follow it: called as a transaction commits, after one rolled back
    // (taking back writes the state may have followed), and after restoreFrom replaced the whole contents. Any may
    // be empty.
    struct ChangeHooks {
        std::function<void()> committing;
        std::function<void()> rolledBack;
        std::function<void()> replaced;
    };
    void setChangeHooks(ChangeHooks hooks);

    int changes() const;
    std::int64_t lastInsertRowId() const;
    bool inTransaction() const;

    // Versions of the engine, for the about box and checks.
    static QString engineVersion();
    QString cipherVersion();
    // The encryption library's major version (3 on Debian 12, 4 on Debian 13).
    static int cipherMajorVersion();

private:
    enum class Format { Current, Sqlcipher3 };
    static std::unique_ptr<SqlDatabase> openConnection(
        const QString &nativePath, const QByteArray &key, int flags, Format format);
    friend void upgradeFromSqlcipher3(std::unique_ptr<SqlDatabase> legacy, const QByteArray &key);

    SqlDatabase(sqlite3 *db, QString path, QByteArray key);
    // Writes a copy under a temporary name beside `file` with `write`, checks that it opens with `key` and reads
    // back whole, then renames it over `file`. Throws DatabaseError naming `file`, leaving no partial copy.
    static void writeCheckedCopy(
        const QString &file, const QByteArray &key, const std::function<void(const QString &partial)> &write);
    [[noreturn]] void fail(int rc) const;

    struct StatementDeleter {
        void operator()(sqlite3_stmt *stmt) const;
    };
    sqlite3 *m_db;
    QString m_path;
    QString m_previousFormatCopy;
    QByteArray m_key; // kept for backups under the same key; never shown or written out
    std::unordered_map<std::string, std::unique_ptr<sqlite3_stmt, StatementDeleter>> m_cache;
    ChangeHooks m_hooks;
};
