// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange-service/PostgresExchangeStore.h"

#include "exchange-service/ExchangeData.h"

#include <libpq-fe.h>

#include <array>

namespace {

// Keys of the server's advisory locks: one for creating the schema, one for publishing.
constexpr const char *kSchemaLock = "SELECT pg_advisory_xact_lock(7239001)";
// Both keys take transaction-level locks: the server releases each at COMMIT or ROLLBACK, so a
// lock holds only for the transaction that took it.
constexpr const char *kPublishingLock = "SELECT pg_advisory_xact_lock(7239002)";

// Each step brings the schema from the version before it to its own; a step is never changed once released.
constexpr std::array<const char *, PostgresExchangeStore::kSchemaVersion> kMigrations = { R"sql(
CREATE TABLE PublishedFiles (
    Name TEXT PRIMARY KEY,
    ReleaseDate TEXT NOT NULL,
    DrinkCount INTEGER NOT NULL,
    Content TEXT NOT NULL
);
CREATE UNIQUE INDEX PublishedFilesByFoldedName ON PublishedFiles (lower(Name));
CREATE INDEX PublishedFilesByDate ON PublishedFiles (ReleaseDate, Name);
CREATE TABLE Submissions (
    ID BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
    Received TEXT NOT NULL,
    Address TEXT NOT NULL,
    Document TEXT NOT NULL,
    PublishedAs TEXT REFERENCES PublishedFiles (Name)
);
CREATE INDEX PendingSubmissions ON Submissions (ID) WHERE PublishedAs IS NULL;
)sql",
    R"sql(
CREATE TABLE Pictures (
    Name TEXT PRIMARY KEY,
    Content BYTEA NOT NULL
);
)sql",
    R"sql(
ALTER TABLE Submissions ADD COLUMN SubmissionID TEXT;
CREATE UNIQUE INDEX SubmissionsBySenderId ON Submissions (SubmissionID);
)sql" };

// Lets Result free its PGresult with PQclear on every path, including when run throws after the
// result was made.
struct ResultDeleter {
    void operator()(PGresult *result) const { PQclear(result); }
};
using Result = std::unique_ptr<PGresult, ResultDeleter>;

// With no result, for example when PQexecParams itself failed, the connection's last error is used
// instead; trimmed() drops the trailing newline that libpq messages carry.
QString serverMessage(const PGresult *result, pg_conn *connection)
{
    const char *message = result ? PQresultErrorMessage(result) : PQerrorMessage(connection);
    return QString::fromUtf8(message).trimmed();
}

// Runs one statement with its values bound as text parameters ($1, $2, ...). Throws ExchangeDataError.
Result run(pg_conn *connection, const char *sql, const QList<QByteArray> &values = {})
{
    // Each pointer refers into a QByteArray in `values`, which outlives the call; constData() is
    // null-terminated, as libpq text parameters need.
    std::vector<const char *> parameters;
    for (const QByteArray &value : values)
        parameters.push_back(value.constData());
    // Null types let the server infer each parameter's type, null lengths and formats mean every
    // parameter is text, and the final 0 asks for text results.
    Result result(
        PQexecParams(connection, sql, int(parameters.size()), nullptr, parameters.data(), nullptr, nullptr, 0));
    // A null result is treated as a fatal error, so it throws like any refused statement.
    const ExecStatusType status = result ? PQresultStatus(result.get()) : PGRES_FATAL_ERROR;
    // COMMAND_OK covers statements that return no rows, and TUPLES_OK covers SELECT and RETURNING.
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        throw ExchangeDataError(
            QStringLiteral("The database server refused a request: %1").arg(serverMessage(result.get(), connection)));
    return result;
}

// PQgetvalue gives an empty string for SQL NULL, so a NULL column reads as an empty QString;
// submissionForPublishing relies on this for an unpublished PublishedAs.
QString text(const Result &result, int row, int column)
{
    return QString::fromUtf8(PQgetvalue(result.get(), row, column));
}

QByteArray utf8(const QString &value)
{
    return value.toUtf8();
}

// Borrows one pooled connection for its whole life and gives it back to the store when destroyed.
class PostgresSession : public ExchangeSession
{
public:
    PostgresSession(PostgresExchangeStore &store, pg_conn *connection)
        : m_store(store)
        , m_connection(connection)
    { }

    // Rolls back a transaction left open, for example when an exception skipped commit(), so the
    // connection goes back to the pool with nothing pending and its advisory locks released.
    ~PostgresSession() override
    {
        if (m_inTransaction)
            PQclear(PQexec(m_connection, "ROLLBACK"));
        m_store.give(m_connection);
    }

    void begin() override
    {
        run(m_connection, "BEGIN");
        // Set only after BEGIN succeeded, so a failed BEGIN leaves no rollback for the destructor.
        m_inTransaction = true;
    }

    void commit() override
    {
        // If COMMIT throws, m_inTransaction stays true and the destructor rolls back.
        run(m_connection, "COMMIT");
        m_inTransaction = false;
    }

    // Blocks until no other transaction on the server holds this lock, including one from another
    // service. It needs begin() first: outside a transaction, the lock would end with this single
    // statement.
    void lockPublishing() override { run(m_connection, kPublishingLock); }

    qint64 insertSubmission(const QString &received, const QString &address, const QString &document) override
    {
        const Result result = run(m_connection,
            "INSERT INTO Submissions (Received, Address, Document) VALUES ($1, $2, $3) RETURNING ID",
            { utf8(received), utf8(address), utf8(document) });
        // RETURNING gives the generated identity, read back as text and parsed.
        return text(result, 0, 0).toLongLong();
    }

    // A repeated submissionId hits the unique index, so nothing is inserted and no row is
    // returned, which gives nullopt. Rows from insertSubmission have a NULL SubmissionID, and
    // NULLs never conflict with each other.
    std::optional<qint64> insertSubmissionOnce(
        const QString &submissionId, const QString &received, const QString &address, const QString &document) override
    {
        const Result result = run(m_connection,
            "INSERT INTO Submissions (Received, Address, Document, SubmissionID) VALUES ($1, $2, $3, $4) "
            "ON CONFLICT (SubmissionID) DO NOTHING RETURNING ID",
            { utf8(received), utf8(address), utf8(document), utf8(submissionId) });
        if (PQntuples(result.get()) == 0)
            return std::nullopt;
        return text(result, 0, 0).toLongLong();
    }

    std::optional<StoredSubmission> submissionWithId(const QString &submissionId) override
    {
        // The unique index on SubmissionID allows at most one row.
        const Result result = run(m_connection,
            "SELECT ID, Received, Address, Document FROM Submissions WHERE SubmissionID = $1", { utf8(submissionId) });
        if (PQntuples(result.get()) == 0)
            return std::nullopt;
        return StoredSubmission { text(result, 0, 0).toLongLong(), text(result, 0, 1), text(result, 0, 2),
            text(result, 0, 3) };
    }

    QList<StoredSubmission> pendingSubmissions() override
    {
        // The partial index PendingSubmissions covers this filter, and ID order lists the oldest
        // first.
        const Result result = run(m_connection,
            "SELECT ID, Received, Address, Document FROM Submissions WHERE PublishedAs IS NULL ORDER BY ID");
        QList<StoredSubmission> pending;
        for (int row = 0; row < PQntuples(result.get()); ++row)
            pending.append({ text(result, row, 0).toLongLong(), text(result, row, 1), text(result, row, 2),
                text(result, row, 3) });
        return pending;
    }

    std::optional<SubmissionState> submissionForPublishing(qint64 id) override
    {
        // FOR UPDATE holds the row until this transaction ends, so another transaction updating or
        // locking it waits. A NULL PublishedAs comes back as an empty string.
        const Result result = run(m_connection,
            "SELECT Document, PublishedAs FROM Submissions WHERE ID = $1 FOR UPDATE", { QByteArray::number(id) });
        if (PQntuples(result.get()) == 0)
            return std::nullopt;
        return SubmissionState { text(result, 0, 0), text(result, 0, 1) };
    }

    void markPublished(qint64 id, const QString &fileName) override
    {
        // PublishedAs references PublishedFiles(Name), so the file must already be inserted in
        // this transaction, or the foreign key refuses the update and run throws.
        run(m_connection, "UPDATE Submissions SET PublishedAs = $1 WHERE ID = $2",
            { utf8(fileName), QByteArray::number(id) });
    }

    void insertFile(const StoredFile &file, const QString &content) override
    {
        // The primary key and the unique index on lower(Name) refuse a name that differs only in
        // case from a published one. The ISO date text compares in date order, which filesAfter's
        // > and ORDER BY depend on.
        run(m_connection, "INSERT INTO PublishedFiles (Name, ReleaseDate, DrinkCount, Content) VALUES ($1, $2, $3, $4)",
            { utf8(file.name), utf8(file.date.toString(Qt::ISODate)), QByteArray::number(file.count), utf8(content) });
    }

    bool fileExists(const QString &name) override
    {
        // Matches case-insensitively, the same way as the PublishedFilesByFoldedName index.
        return PQntuples(run(m_connection, "SELECT 1 FROM PublishedFiles WHERE lower(Name) = lower($1)", { utf8(name) })
                             .get())
            > 0;
    }

    QList<StoredFile> filesAfter(const std::optional<QDate> &date) override
    {
        // With a date, only strictly later files are listed; without one, all files are. Ties on a
        // date are ordered by folded name in the C collation, which is byte order, whatever the
        // server's locale.
        const Result result = date ? run(m_connection,
                                  "SELECT Name, ReleaseDate, DrinkCount FROM PublishedFiles WHERE ReleaseDate > $1 "
                                  "ORDER BY ReleaseDate, lower(Name) COLLATE \"C\"",
                                  { utf8(date->toString(Qt::ISODate)) })
                                   : run(m_connection,
                                       "SELECT Name, ReleaseDate, DrinkCount FROM PublishedFiles ORDER BY ReleaseDate, "
                                       "lower(Name) COLLATE \"C\"");
        QList<StoredFile> files;
        for (int row = 0; row < PQntuples(result.get()); ++row)
            files.append({ text(result, row, 0), QDate::fromString(text(result, row, 1), Qt::ISODate),
                text(result, row, 2).toInt() });
        return files;
    }

    std::optional<StoredFileContent> fileContent(const QString &name) override
    {
        const Result result = run(m_connection,
            "SELECT Content, ReleaseDate FROM PublishedFiles WHERE lower(Name) = lower($1)", { utf8(name) });
        if (PQntuples(result.get()) == 0)
            return std::nullopt;
        // The length comes from PQgetlength, so the content is not cut at an embedded null byte.
        return StoredFileContent { QByteArray(PQgetvalue(result.get(), 0, 0), PQgetlength(result.get(), 0, 0)),
            QDate::fromString(text(result, 0, 1), Qt::ISODate) };
    }

    // Bytes travel as bytea's hex text, so every value stays a text parameter.
    void insertPicture(const QString &name, const QByteArray &content) override
    {
        // ON CONFLICT keeps the first content stored under a name; a second insert with the same
        // name changes nothing and does not throw.
        run(m_connection, "INSERT INTO Pictures (Name, Content) VALUES ($1, $2) ON CONFLICT (Name) DO NOTHING",
            { utf8(name), "\\x" + content.toHex() });
    }

    std::optional<QByteArray> picture(const QString &name) override
    {
        const Result result = run(m_connection, "SELECT Content FROM Pictures WHERE Name = $1", { utf8(name) });
        if (PQntuples(result.get()) == 0)
            return std::nullopt;
        // Content comes back in bytea's hex text form, for example \x4142 for the bytes "AB", and
        // is decoded after its two-character prefix.
        const QByteArray hex(PQgetvalue(result.get(), 0, 0), PQgetlength(result.get(), 0, 0));
        return QByteArray::fromHex(hex.mid(2)); // after "\x"
    }

    QStringList pictureNames() override
    {
        const Result result = run(m_connection, "SELECT Name FROM Pictures ORDER BY Name");
        QStringList names;
        for (int row = 0; row < PQntuples(result.get()); ++row)
            names.append(text(result, row, 0));
        return names;
    }

private:
    PostgresExchangeStore &m_store;
    pg_conn *m_connection;
    // Tells the destructor whether a ROLLBACK is needed before the connection goes back to the
    // pool.
    bool m_inTransaction = false;
};

} // namespace

bool isPostgresAddress(const QString &address)
{
    // Only these two URI prefixes count, and they are matched case-sensitively.
    return address.startsWith(u"postgresql://") || address.startsWith(u"postgres://");
}

PostgresExchangeStore::PostgresExchangeStore(const QByteArray &address, int mostConnections)
    : m_address(address)
    , m_mostConnections(std::max(1, mostConnections))
{
    pg_conn *first = connect();
    try {
        createOrMigrateSchema(first);
    } catch (...) {
        // A throwing constructor runs no destructor, so the first connection must be closed here.
        PQfinish(first);
        throw;
    }
    m_description = QStringLiteral("PostgreSQL database %1 on %2")
                        .arg(QString::fromUtf8(PQdb(first)), QString::fromUtf8(PQhost(first)));
    // The first connection counts toward the limit and becomes the pool's first idle connection.
    m_open = 1;
    m_idle.push_back(first);
}

PostgresExchangeStore::~PostgresExchangeStore()
{
    for (pg_conn *connection : m_idle)
        PQfinish(connection);
}

pg_conn *PostgresExchangeStore::connect() const
{
    // The address may hold a password: it is handed to libpq and never written anywhere.
    // Notices ("already exists, skipping") are no news for the log.
    const char *const keywords[] = { "dbname", "application_name", "client_encoding", "options", nullptr };
    const char *const values[]
        = { m_address.constData(), "pourwell-exchange", "UTF8", "-c client_min_messages=warning", nullptr };
    // The final 1 tells libpq to expand the URI given as dbname into its own settings.
    pg_conn *connection = PQconnectdbParams(keywords, values, 1);
    if (PQstatus(connection) != CONNECTION_OK) {
        const QString reason = QString::fromUtf8(PQerrorMessage(connection)).trimmed();
        // Even a failed attempt returns a connection object, which must be freed.
        PQfinish(connection);
        throw ExchangeDataError(QStringLiteral("Cannot connect to the database server: %1").arg(reason));
    }
    return connection;
}

void PostgresExchangeStore::createOrMigrateSchema(pg_conn *connection)
{
    // The lock, the migration steps and the version update share one transaction: either all of
    // them land or none do.
    run(connection, "BEGIN");
    try {
        // Services starting together would otherwise race to create the same tables.
        run(connection, kSchemaLock);
        run(connection, "CREATE TABLE IF NOT EXISTS SchemaVersion (Version INTEGER NOT NULL)");
        const Result found = run(connection, "SELECT max(Version) FROM SchemaVersion");
        // max() over an empty table is NULL, which means a new database at version 0.
        const int version = PQgetisnull(found.get(), 0, 0) ? 0 : text(found, 0, 0).toInt();
        if (version > kSchemaVersion)
            throw ExchangeDataError(
                QStringLiteral("The database was made by a newer version of the exchange (schema %1; this one "
                               "knows up to %2).")
                    .arg(version)
                    .arg(kSchemaVersion));
        // For example, a stored version of 1 runs kMigrations[1] and kMigrations[2], then records
        // 3.
        for (int step = version; step < kSchemaVersion; ++step) {
            // Several statements without parameters: the simple protocol runs them in order.
            Result result(PQexec(connection, kMigrations[std::size_t(step)]));
            // PQexec reports the status of the last statement; when an earlier one fails, the run
            // stops and an error status comes back. A null result also reads as an error status.
            if (PQresultStatus(result.get()) != PGRES_COMMAND_OK)
                throw ExchangeDataError(QStringLiteral("The database schema cannot be brought up to date: %1")
                                            .arg(serverMessage(result.get(), connection)));
        }
        if (version < kSchemaVersion) {
            // The table keeps a single row holding the current version.
            run(connection, "DELETE FROM SchemaVersion");
            run(connection, "INSERT INTO SchemaVersion (Version) VALUES ($1)", { QByteArray::number(kSchemaVersion) });
        }
        run(connection, "COMMIT");
    } catch (...) {
        // The rollback also releases the schema lock for the next service.
        PQclear(PQexec(connection, "ROLLBACK"));
        throw;
    }
}

pg_conn *PostgresExchangeStore::take()
{
    std::unique_lock lock(m_mutex);
    // Waits while no connection is idle and the limit is reached; each give() or failed open wakes
    // one waiter.
    m_returned.wait(lock, [this] { return !m_idle.empty() || m_open < m_mostConnections; });
    if (!m_idle.empty()) {
        pg_conn *connection = m_idle.back();
        // Idle connections are reused last-in, first-out.
        m_idle.pop_back();
        lock.unlock();
        // The server may have dropped it (a restart, an idle timeout): one reconnect.
        if (PQstatus(connection) != CONNECTION_OK)
            PQreset(connection);
        return connection;
    }
    // The slot is reserved under the lock, so the limit holds, but the slow connect runs outside
    // it, so other threads are not held up.
    ++m_open;
    lock.unlock();
    try {
        return connect();
    } catch (...) {
        const std::lock_guard undo(m_mutex);
        // Frees the reserved slot and wakes one waiter so it can try to open a connection itself.
        --m_open;
        m_returned.notify_one();
        throw;
    }
}

void PostgresExchangeStore::give(pg_conn *connection)
{
    const std::lock_guard lock(m_mutex);
    // A connection stays counted in m_open while it sits idle; only a failed open lowers the
    // count.
    m_idle.push_back(connection);
    m_returned.notify_one();
}

std::unique_ptr<ExchangeSession> PostgresExchangeStore::session()
{
    // May block in take() until another session gives its connection back.
    return std::make_unique<PostgresSession>(*this, take());
}

void PostgresExchangeStore::changeKey(const QByteArray &)
{
    throw ExchangeDataError(QStringLiteral("A PostgreSQL store has no key of the exchange's: its server's access "
                                           "rules and its disk encryption protect it."));
}

QString PostgresExchangeStore::description() const
{
    return m_description;
}
