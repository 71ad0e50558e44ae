// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exchange-service/ExchangeStore.h"
#include "store/ExchangeRecipes.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>
#include <optional>
#include <stdexcept>

// A request the store refuses (an unknown submission, a bad file); its message is meant for the operator.
class ExchangeDataError : public std::runtime_error
{
public:
    explicit ExchangeDataError(const QString &message);
    QString message() const { return QString::fromStdString(what()); }
};

// The service's data: drinks submitted and waiting for review, and the drink files published from them. Kept in
// DIR/exchange.db, encrypted with POURWELL_EXCHANGE_KEY when that is set, or in a store of the caller's choice
// (a PostgreSQL server that several services share). Safe to use from several threads.
class ExchangeData
{
public:
    static constexpr const char *kDatabaseFileName = "exchange.db";
    static constexpr const char *kKeyVariable = "POURWELL_EXCHANGE_KEY";
    static constexpr const char *kNewKeyVariable = "POURWELL_EXCHANGE_NEW_KEY";
    static constexpr const char *kDatabaseVariable = "POURWELL_EXCHANGE_DATABASE";

    // Whether POURWELL_EXCHANGE_KEY holds a key of the operator's own rather than none or the well-known default.
    static bool hasOwnKey();

    // Creates the folder and the database when missing. Throws DatabaseError or ExchangeDataError.
    explicit ExchangeData(const QString &folder);
    ExchangeData(const QString &folder, const QByteArray &key);
    explicit ExchangeData(std::unique_ptr<ExchangeStore> store);
    ~ExchangeData();

    // Encrypts the database under another key, by a checked copy renamed into place (a kill leaves the old file or
    // the new one). Throws DatabaseError, leaving the old key in force; ExchangeDataError for a server's store.
    void changeKey(const QByteArray &newKey);
    // The store, for the log.
    QString description() const;

    ExchangeData(const ExchangeData &) = delete;
    ExchangeData &operator=(const ExchangeData &) = delete;

    struct Submission {
        qint64 id;
        QString received; // UTC, yyyy-MM-ddTHH:mm:ssZ
        QString address;
        QStringList drinkNames;
    };
    using PublishedFile = StoredFile;

    // Stores drinks as one pending submission, committed before this returns; gives its id.
    qint64 addSubmission(const QList<ExchangedDrink> &drinks, const QString &address);
    // The same, for a submission its sender named with an id of its own (a UUID): a retry of one already kept is
    // kept once, and answered as the first was; an id kept with other drinks is refused.
    struct KeptSubmission {
        qint64 id = 0;
        enum Outcome { Kept, KeptBefore, IdTaken } outcome = Kept;
    };
    KeptSubmission addSubmission(
        const QList<ExchangedDrink> &drinks, const QString &address, const QString &submissionId);
    QList<Submission> pendingSubmissions();
    // Publishes the pending submissions as one new drink file dated `date`, all or nothing: an unknown or already
    // published id throws ExchangeDataError and changes nothing.
    PublishedFile publish(const QList<qint64> &ids, const QDate &date);
    // Publishes a drink file after reading it like a submission; named after the file when that name is safe and
    // unused. Throws DrinkFileError or ExchangeDataError.
    PublishedFile addFile(const QString &path, const QDate &date);
    // The files released after `date` (all of them without one), by date and name.
    QList<PublishedFile> filesAfter(const std::optional<QDate> &date);
    std::optional<QByteArray> fileContent(const QString &name);
    // A published file's bytes with the date it was released on, in one read; nullopt for a name not published.
    using Released = StoredFileContent;
    std::optional<Released> releasedFile(const QString &name);
    // A published picture's bytes, by its name (DrinkPicture::nameOf); nullopt for any other name.
    std::optional<QByteArray> picture(const QString &name);
    QStringList pictureNames();
    // Counts the files this object has published, so what was read before one can be told from what was after.
    quint64 publications() const { return m_publications; }

private:
    static PublishedFile storeFile(
        ExchangeSession &session, const QString &name, const QDate &date, const QList<ExchangedDrink> &drinks);
    static QString generatedName(ExchangeSession &session, const QDate &date);

    std::unique_ptr<ExchangeStore> m_store;
    std::atomic<quint64> m_publications = 0;
};
