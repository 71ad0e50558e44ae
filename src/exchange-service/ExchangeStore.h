// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// What the exchange keeps, as rows: the engine behind it (the embedded file or a shared server) is the store's
// business, the rules about them are ExchangeData's.
struct StoredSubmission {
    qint64 id = 0;
    QString received; // UTC, yyyy-MM-ddTHH:mm:ssZ
    QString address;
    QString document;
};

struct StoredFile {
    QString name;
    QDate date;
    int count = 0;
};

struct StoredFileContent {
    QByteArray content;
    QDate date;
};

// One connection held by one caller. Reads and single writes stand alone; begin() makes what follows one
// transaction, committed by commit() and rolled back when the session ends without it.
class ExchangeSession
{
public:
    virtual ~ExchangeSession() = default;

    virtual void begin() = 0;
    virtual void commit() = 0;
    // Within a transaction: waits until no other process is publishing, so generated names cannot collide.
    virtual void lockPublishing() = 0;

    virtual qint64 insertSubmission(const QString &received, const QString &address, const QString &document) = 0;
    // Keeps a submission that came with the sender's id once: nullopt, and nothing written, when that id is kept
    // already (a sender retrying after an answer that never reached it).
    virtual std::optional<qint64> insertSubmissionOnce(
        const QString &submissionId, const QString &received, const QString &address, const QString &document)
        = 0;
    // The submission kept under a sender's id.
    virtual std::optional<StoredSubmission> submissionWithId(const QString &submissionId) = 0;
    virtual QList<StoredSubmission> pendingSubmissions() = 0;
    // A submission's document and the file it was published in (empty when pending); locked until the end of the
    // transaction.
    struct SubmissionState {
        QString document;
        QString publishedAs;
    };
    virtual std::optional<SubmissionState> submissionForPublishing(qint64 id) = 0;
    virtual void markPublished(qint64 id, const QString &fileName) = 0;

    virtual void insertFile(const StoredFile &file, const QString &content) = 0;
    // Names compare without regard to case.
    virtual bool fileExists(const QString &name) = 0;
    // By release date, then name.
    virtual QList<StoredFile> filesAfter(const std::optional<QDate> &date) = 0;
    virtual std::optional<StoredFileContent> fileContent(const QString &name) = 0;

    // Published pictures, by the name their bytes give them; a picture already kept is not kept twice.
    virtual void insertPicture(const QString &name, const QByteArray &content) = 0;
    virtual std::optional<QByteArray> picture(const QString &name) = 0;
    virtual QStringList pictureNames() = 0;
};

// Where the exchange's data lives. Safe to use from several threads: each takes a session of its own.
class ExchangeStore
{
public:
    virtual ~ExchangeStore() = default;

    // Waits while all connections are in use.
    virtual std::unique_ptr<ExchangeSession> session() = 0;
    // Re-encrypts the store under another key; a store the server protects refuses with ExchangeDataError.
    virtual void changeKey(const QByteArray &newKey) = 0;
    // For the log: what store this is, without any password.
    virtual QString description() const = 0;
};
