// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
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

// Requests that look synchronous to the caller but keep the event loop running, so windows repaint
// and stay movable while the network works. Every request ends: after `idleTimeoutMs` without a byte,
// after `totalTimeoutMs` in all, or as soon as the answer grows past `maxBytes`.
class HttpClient
{
public:
    struct Limits {
        int idleTimeoutMs = 15000;
        int totalTimeoutMs = 120000;
        qint64 maxBytes = 1 << 20;
    };

    static HttpResponse get(const QUrl &url, const Limits &limits);
    static HttpResponse post(
        const QUrl &url, const QByteArray &contentType, const QByteArray &body, const Limits &limits);

    // Tests shorten every time-out to this many milliseconds (0: the callers' own values).
    static void setTimeoutOverrideForTests(int milliseconds);
};
