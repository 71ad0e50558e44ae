// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/client/ExchangeClient.h"

#include "exchange/DrinkPicture.h"
#include "exchange/ExchangeProtocol.h"
#include "platform/Settings.h"

#include <QUrlQuery>
#include <QUuid>

namespace {

// Small answers (reachability, version, list, submission receipt) and drink files have their own caps.
constexpr qint64 kSmallAnswer = 64 * 1024;
// The update list may name thousands of files, so it gets 2 MiB against the 64 KiB of the small
// answers.
constexpr qint64 kUpdateListSize = 2 * 1024 * 1024;
// A drink file may hold many drinks, so it gets the largest cap, 64 MiB.
constexpr qint64 kDrinkFileSize = 64 * 1024 * 1024;

} // namespace

// Each request gets a 15-second idle limit, its own total time, and the whole-work deadline and
// cancel object set by limitWork; for example totalSeconds 60 gives totalTimeoutMs 60000.
HttpClient::Limits ExchangeClient::limitsFor(qint64 maxBytes, int totalSeconds) const
{
    HttpClient::Limits limits;
    limits.maxBytes = maxBytes;
    limits.idleTimeoutMs = 15000;
    limits.totalTimeoutMs = totalSeconds * 1000;
    limits.deadline = m_deadline;
    limits.cancel = m_cancel;
    return limits;
}

std::optional<ExchangeClient> ExchangeClient::fromSettings(QString *error)
{
    const QString text = Settings::ExchangeAddress.get().trimmed();
    const QUrl url(text, QUrl::StrictMode);
    // Only an absolute http or https address with a host passes, and it must have no query,
    // fragment or user name, since each request builds its own path and query on it.
    const bool usable = url.isValid() && (url.scheme() == u"http" || url.scheme() == u"https") && !url.host().isEmpty()
        && url.query().isEmpty() && url.fragment().isEmpty() && url.userInfo().isEmpty();
    // The address is cut to 80 characters in the message, so a long setting cannot swamp it.
    if (!usable) {
        *error = QStringLiteral("The drink exchange address \"%1\" is not an http:// or https:// address.")
                     .arg(text.left(80));
        return std::nullopt;
    }
    return ExchangeClient(url);
}

ExchangeClient::ExchangeClient(QUrl base)
    : m_base(std::move(base))
{
    // The service's paths are absolute; an address with a folder keeps it in front of them.
    QString path = m_base.path();
    // Trailing slashes go so that joining a service path does not double them: a path "/exchange/"
    // becomes "/exchange", and "/" becomes empty.
    while (path.endsWith(u'/'))
        path.chop(1);
    m_base.setPath(path);
}

QUrl ExchangeClient::at(const char *path) const
{
    QUrl url = m_base;
    url.setPath(m_base.path() + QString::fromLatin1(path));
    return url;
}

bool ExchangeClient::isReachable() const
{
    const HttpResponse answer = HttpClient::get(at(ExchangeProtocol::kCheckInternetPath), limitsFor(kSmallAnswer, 20));
    // The body must be exactly "0"; a successful answer with any other text, even a trailing
    // newline, counts as unreachable.
    return answer.succeeded() && answer.body == "0";
}

HttpResponse ExchangeClient::updateList(const QString &hashCode, const QString &lastUpdate) const
{
    QUrl url = at(ExchangeProtocol::kUpdateListPath);
    QUrlQuery query;
    query.addQueryItem(QString::fromLatin1(ExchangeProtocol::kHashCodeKey), hashCode);
    query.addQueryItem(QString::fromLatin1(ExchangeProtocol::kLastUpdateKey), lastUpdate);
    url.setQuery(query);
    return HttpClient::get(url, limitsFor(kUpdateListSize, 60));
}

HttpResponse ExchangeClient::versionText() const
{
    return HttpClient::get(at(ExchangeProtocol::kVersionPath), limitsFor(kSmallAnswer, 20));
}

HttpResponse ExchangeClient::drinkFile(const QString &name) const
{
    QUrl url = m_base;
    // The name is joined into the path unchecked, which is why callers must pass only a plain file
    // name.
    url.setPath(
        m_base.path() + QString::fromLatin1(ExchangeProtocol::kDrinkFilePrefix) + name + QStringLiteral(".xml"));
    return HttpClient::get(url, limitsFor(kDrinkFileSize, 600));
}

HttpResponse ExchangeClient::picture(const QString &name) const
{
    QUrl url = m_base;
    url.setPath(m_base.path() + QString::fromLatin1(ExchangeProtocol::kPicturePrefix) + name);
    return HttpClient::get(url, limitsFor(DrinkPicture::kMostBytes, 60));
}

HttpResponse ExchangeClient::submit(const QByteArray &drinkDocument, const QString &submissionId) const
{
    QUrl url = at(ExchangeProtocol::kSubmitPath);
    url.setQuery(QStringLiteral(""), QUrl::StrictMode); // an empty query: the address ends in "?"
    // The submission ID goes as a Latin-1 header next to the form body, and only the small-answer
    // cap applies to the receipt.
    return HttpClient::post(url, "application/x-www-form-urlencoded", submissionBody(drinkDocument),
        limitsFor(kSmallAnswer, 60), { { ExchangeProtocol::kSubmissionIdHeader, submissionId.toLatin1() } });
}

QUrl ExchangeClient::downloadPage() const
{
    return at(ExchangeProtocol::kDownloadPagePath);
}

QByteArray ExchangeClient::submissionBody(const QByteArray &drinkDocument)
{
    // Percent-encoding leaves only letters, digits and -._~ as they are, so a document "<d/>" is
    // sent as the field name, "=" and "%3Cd%2F%3E".
    return QByteArray(ExchangeProtocol::kSubmitField) + '=' + drinkDocument.toPercentEncoding();
}

QString ExchangeClient::GenerateHashCode()
{
    QString token = Settings::InstallationToken.get().trimmed();
    // An empty or blank stored token makes a new UUID (36 characters, no braces) and stores it, so
    // every later call returns that same token.
    if (token.isEmpty()) {
        token = QUuid::createUuid().toString(QUuid::WithoutBraces);
        Settings::InstallationToken.set(token);
    }
    return token;
}
