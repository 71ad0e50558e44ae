// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/ExchangeRecipes.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>

class SqlDatabase;

// A request the store refuses (an unknown submission, a bad file); its message is meant for the operator.
class ExchangeDataError : public std::runtime_error
{
public:
    explicit ExchangeDataError(const QString &message);
    QString message() const { return QString::fromStdString(what()); }
};

// The service's store in DIR/exchange.db: drinks submitted and waiting for review, and the drink files published
// from them. Encrypted with POURWELL_EXCHANGE_KEY when that is set. Safe to use from several threads: one
// connection, one caller at a time.
class ExchangeData
{
public:
    static constexpr const char *kDatabaseFileName = "exchange.db";
    static constexpr const char *kKeyVariable = "POURWELL_EXCHANGE_KEY";
    static constexpr const char *kNewKeyVariable = "POURWELL_EXCHANGE_NEW_KEY";

    // Whether POURWELL_EXCHANGE_KEY holds a key of the operator's own rather than none or the well-known default.
    static bool hasOwnKey();

    // Creates the folder and the database when missing. Throws DatabaseError or ExchangeDataError.
    explicit ExchangeData(const QString &folder);

    // Encrypts the database under another key, by a checked copy renamed into place (a kill leaves the old file or
    // the new one). Throws DatabaseError, leaving the old key in force.
    void changeKey(const QByteArray &newKey);
    ExchangeData(const QString &folder, const QByteArray &key);
    ~ExchangeData();

    ExchangeData(const ExchangeData &) = delete;
    ExchangeData &operator=(const ExchangeData &) = delete;

    struct Submission {
        qint64 id;
        QString received; // UTC, yyyy-MM-ddTHH:mm:ssZ
        QString address;
        QStringList drinkNames;
    };
    struct PublishedFile {
        QString name;
        QDate date;
        int count = 0;
    };

    // Stores drinks as one pending submission, committed before this returns; gives its id.
    qint64 addSubmission(const QList<ExchangedDrink> &drinks, const QString &address);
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
    struct Released {
        QByteArray content;
        QDate date;
    };
    std::optional<Released> releasedFile(const QString &name);

private:
    PublishedFile storeFile(const QString &wantedName, const QDate &date, const QList<ExchangedDrink> &drinks);
    bool fileExists(const QString &name);
    QString generatedName(const QDate &date);

    std::mutex m_mutex;
    std::unique_ptr<SqlDatabase> m_db;
};
