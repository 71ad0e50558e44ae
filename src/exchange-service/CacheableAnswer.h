// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exchange-service/ServiceHttp.h"

#include <QDateTime>

#include <optional>
#include <string>

// How a read may be kept by browsers, proxies and CDNs. A published drink file never changes (its name is never
// given to another file), so it is kept a year without asking again; the update list changes when a file is
// published, so it is kept a minute and then revalidated with its ETag.
enum class Freshness { Immutable, ShortLived };

// A read's bytes with what validates them, worked out once: a strong ETag (a hash of the bytes) and the time it
// last changed, when known.
struct CacheableBody {
    CacheableBody(std::string body, const char *contentType, Freshness freshness,
        const std::optional<QDateTime> &lastModified = std::nullopt);

    std::string body;
    const char *contentType;
    Freshness freshness;
    std::string etag;
    std::optional<QDateTime> lastModified;
};

// Answers a GET or HEAD with the body and its validators: ETag, Last-Modified when known (never later than now),
// Cache-Control by freshness. A request whose If-None-Match (or, without one, If-Modified-Since) shows the peer
// holds these bytes already gets 304 and no body.
ServiceResponse cacheableAnswer(const ServiceRequest &req, const CacheableBody &cacheable);

// The date and time as HTTP writes it: "Sun, 13 Dec 2026 10:15:30 GMT".
std::string httpDate(const QDateTime &moment);
