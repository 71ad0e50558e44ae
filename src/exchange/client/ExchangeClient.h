// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/network/HttpClient.h"

#include <QString>
#include <QUrl>

#include <optional>

// The program's side of the drink exchange service: each request the update and submission windows
// make, with the limits that keep a slow or hostile service from stalling or flooding the program.
class ExchangeClient
{
public:
    // The service at the address the settings hold; nothing (with the reason) when that is no
    // http:// or https:// address.
    static std::optional<ExchangeClient> fromSettings(QString *error);
    explicit ExchangeClient(QUrl base);

    // True when the service answers its reachability check with "0".
    bool isReachable() const;
    // The address the service is asked at, for messages.
    QString address() const { return m_base.toDisplayString(); }
    HttpResponse updateList(const QString &hashCode, const QString &lastUpdate) const;
    HttpResponse versionText() const;
    // The drink file of that name; the name must already be known to be a plain file name.
    HttpResponse drinkFile(const QString &name) const;
    // A published picture (DrinkPicture::nameOf), at most as large as the exchange takes.
    HttpResponse picture(const QString &name) const;
    // Posts the drink document as the form field xml_doc, URL-encoded UTF-8.
    HttpResponse submit(const QByteArray &drinkDocument, const QString &submissionId) const;
    // The page for people that offers the newest program.
    QUrl downloadPage() const;

    // Every later request ends at this deadline, or when `cancel` is cancelled (the window's Cancel).
    void limitWork(const QDeadlineTimer &deadline, const HttpCancel *cancel)
    {
        m_deadline = deadline;
        m_cancel = cancel;
    }

    // The form body a submission sends.
    static QByteArray submissionBody(const QByteArray &drinkDocument);

    // The token that identifies this installation to the service, made once.
    static QString GenerateHashCode();

private:
    QUrl at(const char *path) const;
    HttpClient::Limits limitsFor(qint64 maxBytes, int totalSeconds) const;

    QUrl m_base;
    QDeadlineTimer m_deadline = QDeadlineTimer(QDeadlineTimer::Forever);
    const HttpCancel *m_cancel = nullptr;
};
