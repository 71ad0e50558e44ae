// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange-service/ExchangeData.h"

#include "exchange/DrinkFileExport.h"
#include "exchange/DrinkFileReader.h"
#include "exchange/ExchangeProtocol.h"
#include "platform/DatabaseError.h"
#include "platform/SqlDatabase.h"
#include "platform/SqlTransaction.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <cstdint>

namespace {

// The engine refuses an empty key, so a service started without POURWELL_EXCHANGE_KEY uses this well-known one:
// such a file is readable by anyone who has this program, as an unencrypted file would be.
constexpr char kWellKnownKey[] = "pourwell-exchange";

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
PRAGMA user_version = 1;
)sql";

QByteArray keyFromEnvironment()
{
    const QByteArray key = qgetenv(ExchangeData::kKeyVariable);
    return key.isEmpty() ? QByteArray(kWellKnownKey) : key;
}

QString isoDate(const QDate &date)
{
    return date.toString(Qt::ISODate);
}

std::int64_t sqlId(qint64 id)
{
    return static_cast<std::int64_t>(id);
}

// The largest file the program accepts.
constexpr int kMostDrinksPerFile = 32767;

} // namespace

ExchangeDataError::ExchangeDataError(const QString &message)
    : std::runtime_error(message.toStdString())
{ }

ExchangeData::ExchangeData(const QString &folder)
    : ExchangeData(folder, keyFromEnvironment())
{ }

ExchangeData::ExchangeData(const QString &folder, const QByteArray &key)
{
    if (!QDir().mkpath(folder))
        throw ExchangeDataError(QStringLiteral("The data folder %1 cannot be created.").arg(folder));
    const QString path = QDir(folder).filePath(QString::fromLatin1(kDatabaseFileName));
    try {
        m_db = SqlDatabase::open(
            path, key.isEmpty() ? QByteArray(kWellKnownKey) : key, SqlDatabase::OpenMode::CreateIfMissing);
    } catch (const DatabaseError &error) {
        throw ExchangeDataError(QStringLiteral("%1 (it opens only with the key it was made with, given in %2)")
                                    .arg(error.describe(), QLatin1StringView(kKeyVariable)));
    }
    m_db->executeScript(kSchema);
}

ExchangeData::~ExchangeData() = default;

bool ExchangeData::hasOwnKey()
{
    const QByteArray key = qgetenv(kKeyVariable);
    return !key.isEmpty() && key != kWellKnownKey;
}

void ExchangeData::changeKey(const QByteArray &newKey)
{
    const std::lock_guard lock(m_mutex);
    m_db->changeKey(newKey);
}

qint64 ExchangeData::addSubmission(const QList<ExchangedDrink> &drinks, const QString &address)
{
    if (drinks.isEmpty())
        throw ExchangeDataError(QStringLiteral("A submission holds at least one drink."));
    const QString document = QString::fromUtf8(drinkFileOf(drinks));
    const QString received = QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
    const std::lock_guard lock(m_mutex);
    m_db->execute(
        "INSERT INTO Submissions (Received, Address, Document) VALUES (?, ?, ?)", received, address, document);
    return m_db->lastInsertRowId();
}

QList<ExchangeData::Submission> ExchangeData::pendingSubmissions()
{
    const std::lock_guard lock(m_mutex);
    QList<Submission> pending;
    SqlQuery query = m_db->prepare(
        "SELECT ID, Received, Address, Document FROM Submissions WHERE PublishedAs IS NULL ORDER BY ID");
    while (query.next()) {
        Submission submission { query.int64(0), query.text(1), query.text(2), {} };
        const QList<ExchangedDrink> drinks
            = readDrinkFile(query.text(3).toUtf8(), QStringLiteral("Submission %1").arg(submission.id));
        for (const ExchangedDrink &drink : drinks)
            submission.drinkNames.append(drink.name);
        pending.append(std::move(submission));
    }
    return pending;
}

ExchangeData::PublishedFile ExchangeData::publish(const QList<qint64> &ids, const QDate &date)
{
    if (ids.isEmpty())
        throw ExchangeDataError(QStringLiteral("Name at least one submission to publish."));
    const std::lock_guard lock(m_mutex);
    SqlTransaction transaction(*m_db);
    QList<qint64> taken;
    QList<ExchangedDrink> drinks;
    for (const qint64 id : ids) {
        if (taken.contains(id))
            continue;
        SqlQuery query = m_db->prepare("SELECT Document, PublishedAs FROM Submissions WHERE ID = ?");
        query.bindAll(sqlId(id));
        if (!query.next())
            throw ExchangeDataError(QStringLiteral("There is no submission %1.").arg(id));
        if (!query.isNull(1))
            throw ExchangeDataError(
                QStringLiteral("Submission %1 is published already, in %2.").arg(id).arg(query.text(1)));
        drinks += readDrinkFile(query.text(0).toUtf8(), QStringLiteral("Submission %1").arg(id));
        taken.append(id);
    }
    const PublishedFile file = storeFile(generatedName(date), date, drinks);
    for (const qint64 id : taken)
        m_db->execute("UPDATE Submissions SET PublishedAs = ? WHERE ID = ?", file.name, sqlId(id));
    transaction.commit();
    return file;
}

ExchangeData::PublishedFile ExchangeData::addFile(const QString &path, const QDate &date)
{
    const QList<ExchangedDrink> drinks = readDrinkFile(path);
    if (drinks.isEmpty())
        throw ExchangeDataError(QStringLiteral("%1 holds no drink.").arg(path));
    const QString wanted = QFileInfo(path).completeBaseName();
    const std::lock_guard lock(m_mutex);
    SqlTransaction transaction(*m_db);
    const bool usable = ExchangeProtocol::isSafeFileName(wanted) && !fileExists(wanted);
    const PublishedFile file = storeFile(usable ? wanted : generatedName(date), date, drinks);
    transaction.commit();
    return file;
}

QList<ExchangeData::PublishedFile> ExchangeData::filesAfter(const std::optional<QDate> &date)
{
    const std::lock_guard lock(m_mutex);
    SqlQuery query = date ? m_db->prepare("SELECT Name, ReleaseDate, DrinkCount FROM PublishedFiles "
                                          "WHERE ReleaseDate > ? ORDER BY ReleaseDate, Name")
                          : m_db->prepare("SELECT Name, ReleaseDate, DrinkCount FROM PublishedFiles "
                                          "ORDER BY ReleaseDate, Name");
    if (date)
        query.bindAll(isoDate(*date));
    QList<PublishedFile> files;
    while (query.next())
        files.append({ query.text(0), QDate::fromString(query.text(1), Qt::ISODate), query.int32(2) });
    return files;
}

std::optional<QByteArray> ExchangeData::fileContent(const QString &name)
{
    const std::optional<Released> file = releasedFile(name);
    return file ? std::optional(file->content) : std::nullopt;
}

std::optional<ExchangeData::Released> ExchangeData::releasedFile(const QString &name)
{
    if (!ExchangeProtocol::isSafeFileName(name))
        return std::nullopt;
    const std::lock_guard lock(m_mutex);
    SqlQuery query = m_db->prepare("SELECT Content, ReleaseDate FROM PublishedFiles WHERE Name = ?");
    query.bindAll(name);
    if (!query.next())
        return std::nullopt;
    return Released { query.text(0).toUtf8(), QDate::fromString(query.text(1), Qt::ISODate) };
}

ExchangeData::PublishedFile ExchangeData::storeFile(
    const QString &name, const QDate &date, const QList<ExchangedDrink> &drinks)
{
    if (!date.isValid())
        throw ExchangeDataError(QStringLiteral("A drink file needs a valid release date."));
    if (drinks.size() > kMostDrinksPerFile)
        throw ExchangeDataError(QStringLiteral("A drink file holds at most %1 drinks; these are %2.")
                                    .arg(kMostDrinksPerFile)
                                    .arg(drinks.size()));
    const PublishedFile file { name, date, int(drinks.size()) };
    m_db->execute("INSERT INTO PublishedFiles (Name, ReleaseDate, DrinkCount, Content) VALUES (?, ?, ?, ?)", file.name,
        isoDate(date), file.count, QString::fromUtf8(drinkFileOf(drinks)));
    return file;
}

bool ExchangeData::fileExists(const QString &name)
{
    SqlQuery query = m_db->prepare("SELECT 1 FROM PublishedFiles WHERE Name = ?");
    query.bindAll(name);
    return query.next();
}

// drinks-yyyyMMdd-n with the lowest n that is free.
QString ExchangeData::generatedName(const QDate &date)
{
    const QString stem = QStringLiteral("drinks-") + date.toString(QStringLiteral("yyyyMMdd")) + u'-';
    for (int n = 1;; ++n) {
        const QString name = stem + QString::number(n);
        if (!fileExists(name))
            return name;
    }
}
