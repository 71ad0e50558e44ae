// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange-service/ExchangeData.h"

#include "exchange-service/CipherExchangeStore.h"
#include "exchange/DrinkFileExport.h"
#include "exchange/DrinkFileReader.h"
#include "exchange/DrinkPicture.h"
#include "exchange/ExchangeProtocol.h"

#include <QDateTime>
#include <QFileInfo>

namespace {

// The engine refuses an empty key, so a service started without POURWELL_EXCHANGE_KEY uses this well-known one:
// such a file is readable by anyone who has this program, as an unencrypted file would be.
constexpr char kWellKnownKey[] = "pourwell-exchange";

// An unset variable and an empty one both fall back to the well-known key.
QByteArray keyFromEnvironment()
{
    const QByteArray key = qgetenv(ExchangeData::kKeyVariable);
    return key.isEmpty() ? QByteArray(kWellKnownKey) : key;
}

// The largest file the program accepts.
constexpr int kMostDrinksPerFile = 32767;

// A submission as it is kept: its drinks as one drink file, and when it came (UTC).
struct KeptForm {
    // The whole submission as drink file text, written by drinkFileOf.
    QString document;
    // An ISO 8601 timestamp in UTC.
    QString received;
};

// An empty list is refused before anything is stored. Because the drinks are written with
// drinkFileOf, two sends of the same drinks give the same text, which the retry check compares.
KeptForm keptFormOf(const QList<ExchangedDrink> &drinks)
{
    if (drinks.isEmpty())
        throw ExchangeDataError(QStringLiteral("A submission holds at least one drink."));
    return { QString::fromUtf8(drinkFileOf(drinks)), QDateTime::currentDateTimeUtc().toString(Qt::ISODate) };
}

} // namespace

// The message is converted to std::string so that what() returns it.
ExchangeDataError::ExchangeDataError(const QString &message)
    : std::runtime_error(message.toStdString())
{ }

ExchangeData::ExchangeData(const QString &folder)
    : ExchangeData(folder, keyFromEnvironment())
{ }

// An explicit empty key gets the same fallback as an unset variable.
ExchangeData::ExchangeData(const QString &folder, const QByteArray &key)
    : ExchangeData(std::make_unique<CipherExchangeStore>(folder, key.isEmpty() ? QByteArray(kWellKnownKey) : key))
{ }

ExchangeData::ExchangeData(std::unique_ptr<ExchangeStore> store)
    : m_store(std::move(store))
{ }

ExchangeData::~ExchangeData() = default;

bool ExchangeData::hasOwnKey()
{
    const QByteArray key = qgetenv(kKeyVariable);
    // True only when the variable is set to something other than the well-known key.
    return !key.isEmpty() && key != kWellKnownKey;
}

void ExchangeData::changeKey(const QByteArray &newKey)
{
    m_store->changeKey(newKey);
}

QString ExchangeData::description() const
{
    return m_store->description();
}

qint64 ExchangeData::addSubmission(const QList<ExchangedDrink> &drinks, const QString &address)
{
    const KeptForm kept = keptFormOf(drinks);
    // The session is a temporary. It holds the store's lock only for this one insert, which runs
    // without an explicit transaction.
    return m_store->session()->insertSubmission(kept.received, address, kept.document);
}

ExchangeData::KeptSubmission ExchangeData::addSubmission(
    const QList<ExchangedDrink> &drinks, const QString &address, const QString &submissionId)
{
    const KeptForm kept = keptFormOf(drinks);
    const std::unique_ptr<ExchangeSession> session = m_store->session();
    // The insert and the lookup below share one session, so the lock stops another session from
    // inserting between them.
    if (const std::optional<qint64> id
        = session->insertSubmissionOnce(submissionId, kept.received, address, kept.document))
        return { *id, KeptSubmission::Kept };
    const std::optional<StoredSubmission> first = session->submissionWithId(submissionId);
    // Reached only when the insert was ignored yet no row carries the id.
    if (!first)
        throw ExchangeDataError(QStringLiteral("The submission %1 was neither kept nor found.").arg(submissionId));
    // Only the documents are compared; the received times of two tries differ anyway. The same
    // drinks under the same id is a retry (KeptBefore), and other drinks under that id give
    // IdTaken.
    return { first->id, first->document == kept.document ? KeptSubmission::KeptBefore : KeptSubmission::IdTaken };
}

QList<ExchangeData::Submission> ExchangeData::pendingSubmissions()
{
    QList<Submission> pending;
    for (const StoredSubmission &stored : m_store->session()->pendingSubmissions()) {
        // The drink names are filled in below. The label "Submission N" names the stored document
        // in any reading error.
        Submission submission { stored.id, stored.received, stored.address, {} };
        const QList<ExchangedDrink> drinks
            = readDrinkFile(stored.document.toUtf8(), QStringLiteral("Submission %1").arg(stored.id));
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
    const std::unique_ptr<ExchangeSession> session = m_store->session();
    // The transaction is opened before the submissions are read. The published check, the stored
    // file and the marks are then all in one transaction, so two publishes cannot both take a
    // submission.
    session->begin();
    session->lockPublishing();
    QList<qint64> taken;
    QList<ExchangedDrink> drinks;
    for (const qint64 id : ids) {
        // A repeated id is taken once: ids {4, 4, 7} publish the drinks of 4 and 7, and both are
        // marked.
        if (taken.contains(id))
            continue;
        const std::optional<ExchangeSession::SubmissionState> submission = session->submissionForPublishing(id);
        // A missing or already published id throws before commit, so the transaction is never
        // committed.
        if (!submission)
            throw ExchangeDataError(QStringLiteral("There is no submission %1.").arg(id));
        if (!submission->publishedAs.isEmpty())
            throw ExchangeDataError(
                QStringLiteral("Submission %1 is published already, in %2.").arg(id).arg(submission->publishedAs));
        drinks += readDrinkFile(submission->document.toUtf8(), QStringLiteral("Submission %1").arg(id));
        taken.append(id);
    }
    // The name is generated inside the same transaction, so the free-name check and the insert see
    // the same files.
    const PublishedFile file = storeFile(*session, generatedName(*session, date), date, drinks);
    for (const qint64 id : taken)
        session->markPublished(id, file.name);
    session->commit();
    // Counted only after the commit has succeeded.
    ++m_publications;
    return file;
}

ExchangeData::PublishedFile ExchangeData::addFile(const QString &path, const QDate &date)
{
    const QList<ExchangedDrink> drinks = readDrinkFile(path);
    if (drinks.isEmpty())
        throw ExchangeDataError(QStringLiteral("%1 holds no drink.").arg(path));
    // completeBaseName drops only the last suffix: "/x/summer.v2.txt" gives "summer.v2".
    const QString wanted = QFileInfo(path).completeBaseName();
    const std::unique_ptr<ExchangeSession> session = m_store->session();
    session->begin();
    session->lockPublishing();
    // The file's own name is kept only when the protocol accepts it and no file has it, compared
    // without case. Otherwise a generated name for the date is used.
    const bool usable = ExchangeProtocol::isSafeFileName(wanted) && !session->fileExists(wanted);
    const PublishedFile file = storeFile(*session, usable ? wanted : generatedName(*session, date), date, drinks);
    session->commit();
    ++m_publications;
    return file;
}

QList<ExchangeData::PublishedFile> ExchangeData::filesAfter(const std::optional<QDate> &date)
{
    return m_store->session()->filesAfter(date);
}

std::optional<QByteArray> ExchangeData::fileContent(const QString &name)
{
    // The release date is dropped; only the bytes are returned.
    const std::optional<Released> file = releasedFile(name);
    return file ? std::optional(file->content) : std::nullopt;
}

std::optional<ExchangeData::Released> ExchangeData::releasedFile(const QString &name)
{
    // A name the protocol rejects never reaches the database.
    if (!ExchangeProtocol::isSafeFileName(name))
        return std::nullopt;
    return m_store->session()->fileContent(name);
}

std::optional<QByteArray> ExchangeData::picture(const QString &name)
{
    // A name that is not a picture name never reaches the database.
    if (!DrinkPicture::isPictureName(name))
        return std::nullopt;
    return m_store->session()->picture(name);
}

QStringList ExchangeData::pictureNames()
{
    return m_store->session()->pictureNames();
}

ExchangeData::PublishedFile ExchangeData::storeFile(
    ExchangeSession &session, const QString &name, const QDate &date, const QList<ExchangedDrink> &drinks)
{
    // These checks run before any picture is stored, so a refused file leaves no pictures behind
    // in the session.
    if (!date.isValid())
        throw ExchangeDataError(QStringLiteral("A drink file needs a valid release date."));
    // The limit counts drinks: 32768 drinks are refused.
    if (drinks.size() > kMostDrinksPerFile)
        throw ExchangeDataError(QStringLiteral("A drink file holds at most %1 drinks; these are %2.")
                                    .arg(kMostDrinksPerFile)
                                    .arg(drinks.size()));
    // Pictures are published beside the file, each once, and the file names them.
    QList<ExchangedDrink> published = drinks;
    // Works on a copy, so the caller's list is untouched. Each picture is stored under the name
    // nameOf gives it, and its bytes are cleared, so the drink file carries only the name.
    for (ExchangedDrink &drink : published) {
        if (drink.picture.isEmpty())
            continue;
        drink.pictureName = DrinkPicture::nameOf(drink.picture);
        session.insertPicture(drink.pictureName, drink.picture);
        drink.picture.clear();
    }
    // The count comes from drinks, which has the same size as published.
    const PublishedFile file { name, date, int(drinks.size()) };
    session.insertFile(file, QString::fromUtf8(drinkFileOf(published)));
    return file;
}

// drinks-yyyyMMdd-n with the lowest n that is free.
QString ExchangeData::generatedName(ExchangeSession &session, const QDate &date)
{
    const QString stem = QStringLiteral("drinks-") + date.toString(QStringLiteral("yyyyMMdd")) + u'-';
    // Tries -1, -2 and so on. With drinks-yyyyMMdd-1 and -2 taken, it returns -3. The loop ends
    // because only finitely many files exist.
    for (int n = 1;; ++n) {
        const QString name = stem + QString::number(n);
        if (!session.fileExists(name))
            return name;
    }
}
