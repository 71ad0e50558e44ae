// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QUrl>

// One HTTP exchange with its outcome. `error` is empty when the answer arrived whole; the status is
// the service's (0 when none came back).
struct HttpResponse {
    int status = 0;
    QByteArray body;
    QString error;

    bool arrived() const { return error.isEmpty(); }
    bool succeeded() const { return arrived() && status >= 200 && status < 300; }
};

// Lets a window stop the requests it waits on (its Cancel button, its close box): the request under way ends at
// once, and later ones end before they begin.
class HttpCancel : public QObject
{
    Q_OBJECT

public:
    void cancel()
    {
        m_cancelled = true;
        emit cancelled();
    }
    bool isCancelled() const { return m_cancelled; }

signals:
    void cancelled();

private:
    bool m_cancelled = false;
};

// Requests that look synchronous to the caller but keep the event loop running, so windows repaint
// and stay movable while the network works. Every request ends: after `idleTimeoutMs` without a byte,
// after `totalTimeoutMs` in all, at the `deadline` of the work it belongs to, when it is cancelled, or as soon
// as the answer grows past `maxBytes`. Redirects are followed only to the same scheme, host and port (unless the
// limits allow any web address). An answer
// cut off before its end is an error, not a shorter answer.
class HttpClient
{
public:
    struct Limits {
        int idleTimeoutMs = 15000;
        int totalTimeoutMs = 120000;
        qint64 maxBytes = 1 << 20;
        QDeadlineTimer deadline = QDeadlineTimer(QDeadlineTimer::Forever);
        const HttpCancel *cancel = nullptr;
        // A web page may move to another host, or from http to https: followed to any http or https address, at
        // most kMostRedirects times; a redirect elsewhere (file:, ftp: ...) ends the request.
        bool redirectsToAnyWebAddress = false;
    };
    static constexpr int kMostRedirects = 5;

    static HttpResponse get(const QUrl &url, const Limits &limits);
    static HttpResponse post(const QUrl &url, const QByteArray &contentType, const QByteArray &body,
        const Limits &limits, const QList<QPair<QByteArray, QByteArray>> &headers = {});

    // Tests shorten every time-out to this many milliseconds (0: the callers' own values).
    static void setTimeoutOverrideForTests(int milliseconds);
};
