// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/network/HttpClient.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QTimer>

namespace {

// The context of these texts for translators.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(HttpClient)
};

int g_timeoutOverride = 0;

int effective(int milliseconds)
{
    return g_timeoutOverride > 0 ? qMin(milliseconds, g_timeoutOverride) : milliseconds;
}

QString sizeText(qint64 bytes)
{
    return bytes >= 1024 * 1024 ? QStringLiteral("%1 MiB").arg(bytes / (1024 * 1024))
                                : QStringLiteral("%1 KiB").arg(qMax<qint64>(1, bytes / 1024));
}

HttpResponse run(QNetworkReply *reply, const HttpClient::Limits &limits)
{
    HttpResponse response;
    QEventLoop loop;
    QTimer idle;
    QTimer total;
    idle.setSingleShot(true);
    total.setSingleShot(true);
    QString stopReason;
    const auto stop = [&](const QString &reason) {
        if (stopReason.isEmpty())
            stopReason = reason;
        reply->abort();
    };

    QObject::connect(&idle, &QTimer::timeout, &loop, [&] { stop(Texts::tr("The service did not answer in time.")); });
    QObject::connect(&total, &QTimer::timeout, &loop, [&] { stop(Texts::tr("The service took too long to answer.")); });
    // The length the answer announced, read as its headers come. After a redirect the reply can hold the
    // redirect's header beside the page's ("0, 387"): the last is the page's own. A redirect's length says nothing.
    qint64 announced = -1;
    QObject::connect(reply, &QNetworkReply::metaDataChanged, &loop, [&] {
        bool valid = false;
        const qint64 length = reply->rawHeader("Content-Length").split(',').last().trimmed().toLongLong(&valid);
        if (valid && length > limits.maxBytes)
            stop(Texts::tr("The answer is larger than expected (over %1).").arg(sizeText(limits.maxBytes)));
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        announced = valid && (status < 300 || status >= 400) ? length : -1;
    });
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
        idle.start();
        if (response.body.size() + reply->bytesAvailable() > limits.maxBytes) {
            stop(Texts::tr("The answer is larger than expected (over %1).").arg(sizeText(limits.maxBytes)));
            return;
        }
        response.body += reply->readAll();
    });
    if (limits.redirectsToAnyWebAddress)
        QObject::connect(reply, &QNetworkReply::redirected, &loop, [&](const QUrl &target) {
            if (target.scheme() == u"http" || target.scheme() == u"https")
                emit reply->redirectAllowed();
            else
                stop(Texts::tr("The page redirected to %1, which is not a web address.")
                         .arg(target.toDisplayString(QUrl::RemoveUserInfo)));
        });
    QObject::connect(reply, &QNetworkReply::uploadProgress, &idle, qOverload<>(&QTimer::start));
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (limits.cancel)
        QObject::connect(limits.cancel, &HttpCancel::cancelled, &loop, [&] { stop(QStringLiteral("Cancelled.")); });

    idle.start(effective(limits.idleTimeoutMs));
    // The work's deadline shortens the request's own time when it comes first.
    const qint64 ownTime = effective(limits.totalTimeoutMs);
    total.start(
        int(limits.deadline.isForever() ? ownTime
                                        : qMin<qint64>(ownTime, qMax<qint64>(0, limits.deadline.remainingTime()))));
    if (limits.cancel && limits.cancel->isCancelled())
        stop(QStringLiteral("Cancelled."));
    else if (limits.deadline.hasExpired())
        stop(Texts::tr("The service took too long to answer."));
    if (!reply->isFinished())
        loop.exec();

    response.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (stopReason.isEmpty() && response.body.size() + reply->bytesAvailable() <= limits.maxBytes)
        response.body += reply->readAll();
    // Errors below 100 are the connection's (refused, closed, timed out, TLS …); from 100 on they are the HTTP
    // answer's own status, which is an answer.
    const bool connectionFailed = reply->error() != QNetworkReply::NoError && reply->error() < 100;
    if (!stopReason.isEmpty()) {
        response.error = stopReason;
        response.body.clear();
    } else if (limits.redirectsToAnyWebAddress && response.status >= 300 && response.status < 400) {
        // Only redirects to web addresses are followed; this one led elsewhere (file:, ftp: ...).
        const QUrl target = reply->url().resolved(reply->header(QNetworkRequest::LocationHeader).toUrl());
        response.error = Texts::tr("The page redirected to %1, which is not a web address.")
                             .arg(target.toDisplayString(QUrl::RemoveUserInfo));
        response.body.clear();
    } else if (reply->error() == QNetworkReply::TooManyRedirectsError && limits.redirectsToAnyWebAddress) {
        response.error = Texts::tr("The page redirected more than %1 times.").arg(HttpClient::kMostRedirects);
        response.body.clear();
    } else if (reply->error() == QNetworkReply::InsecureRedirectError
        || reply->error() == QNetworkReply::TooManyRedirectsError) {
        response.error = Texts::tr("The service redirected to another address, which is not followed.");
        response.body.clear();
    } else if (connectionFailed && response.status != 0) {
        response.error = Texts::tr("The answer was cut off (%1).").arg(reply->errorString());
        response.body.clear();
    } else if (reply->error() != QNetworkReply::NoError && response.status >= 200 && response.status < 300) {
        // A success status with an error is an answer that could not be taken whole (its compression broken, say):
        // what arrived is not what was sent.
        response.error = Texts::tr("The answer could not be read whole (%1).")
                             .arg(reply->errorString().remove(QRegularExpression(QStringLiteral(":\\s*$"))));
        response.body.clear();
    } else if (reply->error() != QNetworkReply::NoError && response.status == 0) {
        // No HTTP answer at all (refused, unknown host, TLS failure …). An HTTP error status is an answer.
        response.error = reply->errorString();
    } else if (announced >= 0 && reply->operation() != QNetworkAccessManager::HeadOperation
        && !reply->hasRawHeader("Content-Encoding") && announced != response.body.size()) {
        // (A compressed answer announces the compressed length; the body is the unpacked one.)
        response.error = Texts::tr("The answer was cut off (%1 of %2 bytes).").arg(response.body.size()).arg(announced);
        response.body.clear();
    }
    reply->deleteLater();
    return response;
}

QNetworkRequest requestFor(const QUrl &url, const HttpClient::Limits &limits)
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, QByteArray("Pourwell/" POURWELL_VERSION));
    if (limits.redirectsToAnyWebAddress) {
        // Each redirect is checked as it comes (see run()).
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
        request.setMaximumRedirectsAllowed(HttpClient::kMostRedirects);
        // Pages come unpacked, so the size cap measures what is kept, and a page that unpacks to gigabytes from a
        // few kilobytes is refused at the cap rather than at a guessed ratio.
        request.setRawHeader("Accept-Encoding", "identity");
    } else {
        // A service may move a file within itself; a redirect to another host or scheme is not followed.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    }
    return request;
}

} // namespace

HttpResponse HttpClient::get(const QUrl &url, const Limits &limits)
{
    QNetworkAccessManager manager;
    return run(manager.get(requestFor(url, limits)), limits);
}

HttpResponse HttpClient::post(const QUrl &url, const QByteArray &contentType, const QByteArray &body,
    const Limits &limits, const QList<QPair<QByteArray, QByteArray>> &headers)
{
    QNetworkAccessManager manager;
    QNetworkRequest request = requestFor(url, limits);
    request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    for (const auto &[name, value] : headers)
        request.setRawHeader(name, value);
    return run(manager.post(request, body), limits);
}

void HttpClient::setTimeoutOverrideForTests(int milliseconds)
{
    g_timeoutOverride = milliseconds;
}
