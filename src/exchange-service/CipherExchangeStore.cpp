// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange-service/CipherExchangeStore.h"

#include "exchange-service/ExchangeData.h"
#include "platform/DatabaseError.h"
#include "platform/SqlDatabase.h"
#include "platform/SqlTransaction.h"

#include <QDir>

#include <cstdint>

namespace {

// With NOCASE, names that differ only in case count as the same file. The index on (ReleaseDate,
// Name) serves the ordered reads in filesAfter. A submission whose PublishedAs is NULL is still
// pending. The script only creates what is missing, so running it on every open is harmless.
constexpr const char *kSchema = R"sql(
CREATE TABLE IF NOT EXISTS PublishedFiles (
    Name TEXT PRIMARY KEY COLLATE NOCASE,
    ReleaseDate TEXT NOT NULL,
    DrinkCount INTEGER NOT NULL,
    Content TEXT NOT NULL
);
CREATE INDEX IF NOT EXISTS PublishedFilesByDate ON PublishedFiles (ReleaseDate, Name);
CREATE TABLE IF NOT EXISTS Submissions (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    Received TEXT NOT NULL,
    Address TEXT NOT NULL,
    Document TEXT NOT NULL,
    PublishedAs TEXT REFERENCES PublishedFiles (Name)
);
CREATE TABLE IF NOT EXISTS Pictures (
    Name TEXT PRIMARY KEY,
    Content BLOB NOT NULL
);
)sql";

// Layout 3: the id a sender gives its submission, so a retry is kept once.
constexpr const char *kSubmissionIds = R"sql(
ALTER TABLE Submissions ADD COLUMN SubmissionID TEXT;
CREATE UNIQUE INDEX SubmissionsBySenderId ON Submissions (SubmissionID);
PRAGMA user_version = 3;
)sql";

// Both types are 64-bit signed, so the value passes unchanged to the binding.
std::int64_t sqlId(qint64 id)
{
    return static_cast<std::int64_t>(id);
}

// The constructor takes the store's mutex and holds it until the session is destroyed. Sessions
// from other threads therefore wait, and one session runs at a time. Statements issued without
// begin() run without an explicit transaction.
class CipherSession : public ExchangeSession
{
public:
    CipherSession(std::mutex &mutex, SqlDatabase &db)
        : m_lock(mutex)
        , m_db(db)
    { }

    // commit() needs an earlier begin(). After it the optional is empty again, so the session can
    // begin again.
    void begin() override { m_transaction.emplace(m_db); }
    void commit() override
    {
        m_transaction->commit();
        m_transaction.reset();
    }
    // The file's write lock, taken by the transaction's first write, already keeps publishers apart.
    void lockPublishing() override { }

    // The unique index on SubmissionID does not make NULLs collide. Rows inserted here, which have
    // no sender id, never conflict with each other.
    qint64 insertSubmission(const QString &received, const QString &address, const QString &document) override
    {
        m_db.execute(
            "INSERT INTO Submissions (Received, Address, Document) VALUES (?, ?, ?)", received, address, document);
        return m_db.lastInsertRowId();
    }

    // When a row with the same SubmissionID already exists, OR IGNORE leaves it and reports 0
    // changed rows. This method then gives nullopt, and the caller looks up the earlier row.
    std::optional<qint64> insertSubmissionOnce(
        const QString &submissionId, const QString &received, const QString &address, const QString &document) override
    {
        // OR IGNORE rather than an upsert: Debian 12's engine predates them.
        if (m_db.execute("INSERT OR IGNORE INTO Submissions (Received, Address, Document, SubmissionID) "
                         "VALUES (?, ?, ?, ?)",
                received, address, document, submissionId)
            == 0)
            return std::nullopt;
        return m_db.lastInsertRowId();
    }

    std::optional<StoredSubmission> submissionWithId(const QString &submissionId) override
    {
        // The unique index keeps this to at most one row.
        SqlQuery query = m_db.prepare("SELECT ID, Received, Address, Document FROM Submissions WHERE SubmissionID = ?");
        query.bindAll(submissionId);
        if (!query.next())
            return std::nullopt;
        return StoredSubmission { query.int64(0), query.text(1), query.text(2), query.text(3) };
    }

    QList<StoredSubmission> pendingSubmissions() override
    {
        QList<StoredSubmission> pending;
        // Ordering by ID gives arrival order, since IDs are AUTOINCREMENT.
        SqlQuery query = m_db.prepare(
            "SELECT ID, Received, Address, Document FROM Submissions WHERE PublishedAs IS NULL ORDER BY ID");
        while (query.next())
            pending.append({ query.int64(0), query.text(1), query.text(2), query.text(3) });
        return pending;
    }

    std::optional<SubmissionState> submissionForPublishing(qint64 id) override
    {
        SqlQuery query = m_db.prepare("SELECT Document, PublishedAs FROM Submissions WHERE ID = ?");
        query.bindAll(sqlId(id));
        if (!query.next())
            return std::nullopt;
        // A NULL PublishedAs becomes an empty string, which callers read as not yet published.
        return SubmissionState { query.text(0), query.isNull(1) ? QString() : query.text(1) };
    }

    void markPublished(qint64 id, const QString &fileName) override
    {
        m_db.execute("UPDATE Submissions SET PublishedAs = ? WHERE ID = ?", fileName, sqlId(id));
    }

    void insertFile(const StoredFile &file, const QString &content) override
    {
        // The date is stored as ISO text (yyyy-MM-dd), so text order equals date order. The >
        // comparison and the ORDER BY in filesAfter rely on this. A name already present, in any
        // case, breaks the primary key.
        m_db.execute("INSERT INTO PublishedFiles (Name, ReleaseDate, DrinkCount, Content) VALUES (?, ?, ?, ?)",
            file.name, file.date.toString(Qt::ISODate), file.count, content);
    }

    bool fileExists(const QString &name) override
    {
        // Through the NOCASE collation, "Drinks-1" also finds a file stored as "drinks-1".
        SqlQuery query = m_db.prepare("SELECT 1 FROM PublishedFiles WHERE Name = ?");
        query.bindAll(name);
        return query.next();
    }

    QList<StoredFile> filesAfter(const std::optional<QDate> &date) override
    {
        // With a date, only files released strictly after it are returned; a file released on that
        // very day is left out. Without a date, every file is returned. Ordering by name within
        // one date keeps the order stable.
        SqlQuery query = date ? m_db.prepare("SELECT Name, ReleaseDate, DrinkCount FROM PublishedFiles "
                                             "WHERE ReleaseDate > ? ORDER BY ReleaseDate, Name")
                              : m_db.prepare("SELECT Name, ReleaseDate, DrinkCount FROM PublishedFiles "
                                             "ORDER BY ReleaseDate, Name");
        if (date)
            query.bindAll(date->toString(Qt::ISODate));
        QList<StoredFile> files;
        while (query.next())
            files.append({ query.text(0), QDate::fromString(query.text(1), Qt::ISODate), query.int32(2) });
        return files;
    }

    std::optional<StoredFileContent> fileContent(const QString &name) override
    {
        SqlQuery query = m_db.prepare("SELECT Content, ReleaseDate FROM PublishedFiles WHERE Name = ?");
        query.bindAll(name);
        if (!query.next())
            return std::nullopt;
        // Content is kept as TEXT and handed back as its UTF-8 bytes.
        return StoredFileContent { query.text(0).toUtf8(), QDate::fromString(query.text(1), Qt::ISODate) };
    }

    void insertPicture(const QString &name, const QByteArray &content) override
    {
        // OR IGNORE means the first content stored under a name stays.
        SqlQuery query = m_db.prepare("INSERT OR IGNORE INTO Pictures (Name, Content) VALUES (?, ?)");
        query.bind(1, name);
        query.bind(2, QVariant(content));
        query.run();
    }

    std::optional<QByteArray> picture(const QString &name) override
    {
        SqlQuery query = m_db.prepare("SELECT Content FROM Pictures WHERE Name = ?");
        query.bindAll(name);
        if (!query.next())
            return std::nullopt;
        return query.value(0).toByteArray();
    }

    QStringList pictureNames() override
    {
        SqlQuery query = m_db.prepare("SELECT Name FROM Pictures ORDER BY Name");
        QStringList names;
        while (query.next())
            names.append(query.text(0));
        return names;
    }

private:
    // m_lock is declared first, so it is destroyed last. Any open transaction ends before the
    // mutex is released.
    std::unique_lock<std::mutex> m_lock;
    SqlDatabase &m_db;
    std::optional<SqlTransaction> m_transaction;
};

} // namespace

CipherExchangeStore::CipherExchangeStore(const QString &folder, const QByteArray &key)
{
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder))
        throw ExchangeDataError(QStringLiteral("The data folder %1 cannot be created.").arg(folder));
    m_path = QDir(folder).filePath(QString::fromLatin1(ExchangeData::kDatabaseFileName));
    try {
        // A wrong key surfaces here as a DatabaseError. It is rethrown with a hint naming the
        // variable that carries the key.
        m_db = SqlDatabase::open(m_path, key, SqlDatabase::OpenMode::CreateIfMissing);
    } catch (const DatabaseError &error) {
        throw ExchangeDataError(QStringLiteral("%1 (it opens only with the key it was made with, given in %2)")
                                    .arg(error.describe(), QLatin1StringView(ExchangeData::kKeyVariable)));
    }
    // Stores from before layout 3 (or new ones) gain the sender's ids; the tables above are made only when missing.
    const int layout = m_db->userVersion();
    m_db->executeScript(kSchema);
    if (layout < 3) {
        // The column, the index and the version bump commit together. A failure leaves the file at
        // its old layout rather than half changed.
        SqlTransaction transaction(*m_db);
        m_db->executeScript(kSubmissionIds);
        transaction.commit();
    }
}

CipherExchangeStore::~CipherExchangeStore() = default;

std::unique_ptr<ExchangeSession> CipherExchangeStore::session()
{
    // The session borrows the store's mutex and connection, so it must not outlive the store.
    return std::make_unique<CipherSession>(m_mutex, *m_db);
}

void CipherExchangeStore::changeKey(const QByteArray &newKey)
{
    // Takes the same mutex as a session, so the key never changes while a session is running.
    const std::lock_guard lock(m_mutex);
    m_db->changeKey(newKey);
}

QString CipherExchangeStore::description() const
{
    // The description is the database file's path.
    return m_path;
}
