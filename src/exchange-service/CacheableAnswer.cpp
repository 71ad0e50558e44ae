// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange-service/CacheableAnswer.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QLocale>
#include <QTimeZone>

namespace {

// Hashes the exact bytes with SHA-256 and keeps the first 32 hex digits (128 bits), wrapped in
// double quotes. Equal bodies always give equal tags, which is what makes the tag strong.
std::string etagOf(const std::string &body)
{
    const QByteArray digest
        = QCryptographicHash::hash(QByteArrayView(body.data(), qsizetype(body.size())), QCryptographicHash::Sha256);
    return '"' + digest.toHex().left(32).toStdString() + '"';
}

// Whether an If-None-Match list ("a", "b" or *) names this ETag; weak forms compare by their opaque part.
bool matchesAny(const std::string &header, const std::string &etag)
{
    const QByteArray list = QByteArray::fromStdString(header);
    // Each comma-separated entry is trimmed and loses any W/ prefix, then compared with the quotes
    // included, since the stored tag carries them. A lone * matches any body.
    for (QByteArray candidate : list.split(',')) {
        candidate = candidate.trimmed();
        if (candidate.startsWith("W/"))
            candidate = candidate.mid(2);
        if (candidate == "*" || candidate.toStdString() == etag)
            return true;
    }
    return false;
}

std::optional<QDateTime> parseHttpDate(const std::string &text)
{
    // The C locale keeps the day and month names in English whatever the system's locale is. Only
    // the fixed "Sun, 13 Dec 2026 10:15:30 GMT" form parses; any other form gives nullopt.
    QDateTime moment = QLocale::c().toDateTime(
        QString::fromStdString(text).trimmed(), QStringLiteral("ddd, dd MMM yyyy HH:mm:ss 'GMT'"));
    if (!moment.isValid())
        return std::nullopt;
    // The 'GMT' in the format is only matched as a literal, so the parsed date and time are
    // attached to UTC explicitly.
    return QDateTime(moment.date(), moment.time(), QTimeZone::utc());
}

} // namespace

std::string httpDate(const QDateTime &moment)
{
    // The moment is converted to UTC first so that the literal GMT suffix is true.
    return QLocale::c().toString(moment.toUTC(), QStringLiteral("ddd, dd MMM yyyy HH:mm:ss 'GMT'")).toStdString();
}

CacheableBody::CacheableBody(
    std::string content, const char *type, Freshness keep, const std::optional<QDateTime> &modified)
    : body(std::move(content))
    , contentType(type)
    , freshness(keep)
    , etag(etagOf(body))
    , lastModified(modified)
{ }

ServiceResponse cacheableAnswer(const ServiceRequest &req, const CacheableBody &cacheable)
{
    ServiceResponse res;
    res.setHeader("ETag", cacheable.etag);
    res.setHeader("Cache-Control",
        cacheable.freshness == Freshness::Immutable ? "public, max-age=31536000, immutable"
                                                    : "public, max-age=60, must-revalidate");
    // Never later than now: a release date ahead is not a modification in the future.
    const std::optional<QDateTime> modified = cacheable.lastModified
        ? std::optional(std::min(*cacheable.lastModified, QDateTime::currentDateTimeUtc()))
        : std::nullopt;
    if (modified)
        res.setHeader("Last-Modified", httpDate(*modified));

    bool unchanged = false;
    // When the peer sends If-None-Match, If-Modified-Since is ignored, as HTTP lays down.
    if (req.hasHeader("If-None-Match")) {
        unchanged = matchesAny(req.header("If-None-Match"), cacheable.etag);
    } else if (modified && req.hasHeader("If-Modified-Since")) {
        const std::optional<QDateTime> since = parseHttpDate(req.header("If-Modified-Since"));
        // The comparison is in whole seconds because HTTP dates drop fractions. A change at
        // 10:15:30.700 against a header of 10:15:30 gives 30 ≤ 30, so the answer is 304.
        unchanged = since && modified->toSecsSinceEpoch() <= since->toSecsSinceEpoch();
    }
    if (unchanged) {
        // The 304 keeps the ETag, Cache-Control and Last-Modified headers set above but carries no
        // content.
        res.status = 304;
        return res;
    }
    res.setContent(cacheable.body, cacheable.contentType);
    return res;
}
