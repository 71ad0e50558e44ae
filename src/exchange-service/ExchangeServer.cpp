// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange-service/ExchangeServer.h"

#include "exchange-service/CacheableAnswer.h"
#include "exchange-service/ClientAddress.h"
#include "exchange-service/DownloadPage.h"
#include "exchange-service/ExchangeData.h"
#include "exchange-service/RateLimiter.h"
#include "exchange-service/ReadCache.h"
#include "exchange-service/RequestLog.h"
#include "exchange-service/SubmissionBody.h"
#include "exchange-service/UpdateList.h"
#include "exchange/DrinkPicture.h"
#include "exchange/ExchangeDates.h"
#include "exchange/ExchangeProtocol.h"

#include <QDateTime>
#include <QString>
#include <QTimeZone>
#include <QUuid>

#include <algorithm>
#include <cctype>
#include <cstring>

namespace {

constexpr char kText[] = "text/plain; charset=utf-8";
constexpr char kXml[] = "application/xml; charset=utf-8";
constexpr char kHtml[] = "text/html; charset=utf-8";

// A token longer than this is no installation's token.
constexpr qsizetype kLongestHashCode = 128;

// Builds a plain-text reply and appends a line end to the message, so answer(404, "Not found.")
// sends the body "Not found.\n" labelled kText.
ServiceResponse answer(int status, const std::string &text)
{
    ServiceResponse res;
    res.status = status;
    res.setContent(text + '\n', kText);
    return res;
}

// Leaves the status at ServiceResponse's default and adds no line end, so the reachability check's
// body is exactly "0".
ServiceResponse content(const std::string &body, const char *contentType)
{
    ServiceResponse res;
    res.setContent(body, contentType);
    return res;
}

// The size test comes first so that a prefix longer than the text is simply false.
bool startsWith(const std::string &text, std::string_view start)
{
    return text.size() >= start.size() && std::string_view(text).substr(0, start.size()) == start;
}

// Without the size test, text.size() - end.size() would wrap around for a suffix longer than the
// text.
bool endsWith(const std::string &text, std::string_view end)
{
    return text.size() >= end.size() && std::string_view(text).substr(text.size() - end.size()) == end;
}

} // namespace

// Two separate limiters: every request spends one of its address's requestsPerMinute in screen(),
// and a submission also spends one of submissionsPerMinute.
ExchangeServer::ExchangeServer(ExchangeData &data, Limits limits)
    : m_data(data)
    , m_limits(std::move(limits))
    , m_requests(std::make_unique<RateLimiter>(m_limits.requestsPerMinute))
    , m_submissions(std::make_unique<RateLimiter>(m_limits.submissionsPerMinute))
    , m_cache(std::make_unique<ReadCache>())
{
    // maxBody from ExchangeServerLimits overrides whatever body cap the connection limits carried,
    // so there is one place to set it.
    HttpTransportLimits connections = m_limits.connections;
    connections.maxBody = m_limits.maxBody;
    // A trusted proxy carries everyone's requests: its connections are not held to one address's share.
    connections.uncappedAddresses.insert(m_limits.trustedProxies.cbegin(), m_limits.trustedProxies.cend());
    // The callbacks capture this. m_transport is declared last, so it is destroyed first, before
    // the cache, limiters and limits its callbacks use.
    m_transport = std::make_unique<HttpTransport>(
        connections, [this](const ServiceRequest &head) { return screen(head); },
        [this](const ServiceRequest &req) { return respond(req); },
        [this](const ServiceRequest &req, const ServiceResponse &res) { log(req, res); });
}

ExchangeServer::~ExchangeServer() = default;

// Looked at before a body is read, so refusals cost little.
std::optional<ServiceResponse> ExchangeServer::screen(const ServiceRequest &head)
{
    // Counted before the method check, so even a refused method spends the address's share. Behind
    // a trusted proxy, the address is the forwarded client's.
    if (!m_requests->allow(clientAddress(head, m_limits.trustedProxies)))
        return answer(429, "Too many requests; try again in a minute.");
    if (head.method != "GET" && head.method != "HEAD" && head.method != "POST") {
        ServiceResponse res = answer(405, "Method not allowed.");
        res.setHeader("Allow", "GET, HEAD, POST");
        return res;
    }
    // A body said to be compressed is not decoded here: taken as it is, a plain body labelled gzip would be
    // stored as if it were what it says.
    if (head.method == "POST" && head.hasHeader("Content-Encoding")) {
        // Lowercased so "Identity" passes like "identity". A blank value also passes, while "gzip"
        // gets 415.
        std::string coding = head.header("Content-Encoding");
        std::transform(
            coding.begin(), coding.end(), coding.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        if (coding.find_first_not_of(" \t") != std::string::npos && coding != "identity")
            return answer(415, "The exchange takes request bodies without a Content-Encoding.");
    }
    // A body without a length would be read until the peer closes or the read times out.
    if (head.method == "POST" && !head.hasHeader("Content-Length")
        && head.header("Transfer-Encoding").find("chunked") == std::string::npos)
        return answer(411, "A request body needs a Content-Length.");
    // Checked last, so a POST already refused with 411 or 415 spends no submission allowance,
    // though it did spend a request.
    if (head.method == "POST" && head.path == ExchangeProtocol::kSubmitPath
        && !m_submissions->allow(clientAddress(head, m_limits.trustedProxies)))
        return answer(429, "Too many submissions; try again in a minute.");
    // No refusal; the transport goes on to read the body and then calls respond().
    return std::nullopt;
}

ServiceResponse ExchangeServer::respond(const ServiceRequest &req)
{
    // Any exception, store errors included, becomes a logged 500 rather than a dropped connection.
    try {
        const std::string &path = req.path;
        // POST is taken only at the submit path. HEAD falls through to the GET routes below, and
        // the transport leaves out the body.
        if (req.method == "POST")
            return path == ExchangeProtocol::kSubmitPath ? submit(req) : answer(404, "Not found.");

        if (path == ExchangeProtocol::kCheckInternetPath)
            return content("0", kText);
        if (path == ExchangeProtocol::kVersionPath)
            return content(ExchangeProtocol::currentVersionText().toStdString(), kText);
        if (path == ExchangeProtocol::kDownloadPagePath)
            return content(downloadPage().toStdString(), kHtml);
        if (path == ExchangeProtocol::kUpdateListPath) {
            // The token is only length-checked here. Over 128 characters gives 400, before any
            // store read.
            if (QString::fromStdString(req.param(ExchangeProtocol::kHashCodeKey)).size() > kLongestHashCode)
                return answer(400, "The hash_code is longer than an installation token can be.");
            const auto after
                = ExchangeDates::parse(QString::fromStdString(req.param(ExchangeProtocol::kLastUpdateKey)));
            // publications() grows with each file this object publishes, so a list cached before a
            // publish is never looked up after it. With 3 publications and no date (or one parse
            // rejects), the key is "3 all" and the whole list is served.
            const std::string key = std::to_string(m_data.publications()) + ' '
                + (after ? after->toString(Qt::ISODate).toStdString() : std::string("all"));
            return cacheableAnswer(req, *m_cache->updateList(key, [&] {
                return CacheableBody(
                    updateListDocument(m_data.filesAfter(after)).toStdString(), kXml, Freshness::ShortLived);
            }));
        }
        if (startsWith(path, ExchangeProtocol::kPicturePrefix)) {
            // The name is the rest of the path after the picture prefix. The "picture " key prefix
            // keeps picture entries apart from drink-file entries, which are keyed by bare name.
            const QString name = QString::fromStdString(path.substr(std::strlen(ExchangeProtocol::kPicturePrefix)));
            const ReadCache::Body picture = m_cache->published("picture " + name.toStdString(), [&] {
                std::optional<CacheableBody> body;
                if (const std::optional<QByteArray> bytes = m_data.picture(name))
                    body.emplace(bytes->toStdString(), DrinkPicture::contentTypeOf(name), Freshness::Immutable);
                return body;
            });
            // A lookup that found no picture returns no body, which becomes 404.
            return picture ? cacheableAnswer(req, *picture) : answer(404, "No such picture.");
        }
        const std::string_view prefix = ExchangeProtocol::kDrinkFilePrefix;
        // The length test demands at least one character between the prefix and ".xml": prefix +
        // "a.xml" gives name "a", while prefix + ".xml" alone gets 404.
        if (startsWith(path, prefix) && endsWith(path, ".xml") && path.size() > prefix.size() + 4) {
            // Takes what follows the prefix, minus the four characters of ".xml".
            const QString name = QString::fromStdString(path.substr(prefix.size(), path.size() - prefix.size() - 4));
            // Names are told apart without regard to case, as the store does.
            const ReadCache::Body file = m_cache->published(name.toLower().toStdString(), [&] {
                std::optional<CacheableBody> body;
                // The release date goes along as midnight UTC; an invalid date passes none.
                if (const std::optional<ExchangeData::Released> released = m_data.releasedFile(name))
                    body.emplace(released->content.toStdString(), kXml, Freshness::Immutable,
                        released->date.isValid()
                            ? std::optional(QDateTime(released->date, QTime(0, 0), QTimeZone::utc()))
                            : std::nullopt);
                return body;
            });
            return file ? cacheableAnswer(req, *file) : answer(404, "No such drink file.");
        }
        return answer(404, "Not found.");
    } catch (const std::exception &error) {
        // The method, path and error text come from outside, so each goes through loggable before
        // being written.
        writeLogLine("Failed to answer " + loggable(req.method, 16) + ' ' + loggable(req.path) + ": "
            + loggable(error.what(), 1000));
        return answer(500, "The exchange failed to answer; try again later.");
    }
}

ServiceResponse ExchangeServer::submit(const ServiceRequest &req)
{
    // A body readSubmission does not accept is answered 400 with its reason, and nothing is
    // stored.
    const SubmittedDrinks submitted = readSubmission(QByteArray::fromStdString(req.body));
    if (!submitted.accepted())
        return answer(400, submitted.reason.toStdString());
    const QString address = QString::fromStdString(clientAddress(req, m_limits.trustedProxies));
    constexpr char kThanks[] = "Thank you for your submission; it will be reviewed for a future drink update.";
    // Without the sender's id, every retry is stored again as a new submission.
    if (!req.hasHeader(ExchangeProtocol::kSubmissionIdHeader)) {
        m_data.addSubmission(submitted.drinks, address);
        return answer(200, kThanks);
    }
    const QString submissionId = QString::fromStdString(req.header(ExchangeProtocol::kSubmissionIdHeader));
    // QUuid::fromString also takes the braced form; requiring 36 characters admits only the bare
    // one.
    if (submissionId.size() != 36 || QUuid::fromString(submissionId).isNull())
        return answer(400, "The submission id is not a UUID.");
    // Lowercased so one UUID sent in either case is a single id. KeptBefore is answered like Kept,
    // so a retry sees the first answer.
    const ExchangeData::KeptSubmission kept = m_data.addSubmission(submitted.drinks, address, submissionId.toLower());
    if (kept.outcome == ExchangeData::KeptSubmission::IdTaken)
        return answer(409, "That submission id was already used for other drinks.");
    return answer(200, kThanks);
}

void ExchangeServer::log(const ServiceRequest &req, const ServiceResponse &res) const
{
    // The transport logs before dropping a HEAD body, so the size logged is the body as built.
    writeLogLine(requestLogLine(QDateTime::currentDateTimeUtc(), clientAddress(req, m_limits.trustedProxies),
        req.method, req.path, res.status, res.body.size()));
}

int ExchangeServer::bind(const std::string &address, int port)
{
    // Returns the bound port, or -1 when the address can't be bound.
    return m_transport->bind(address, port);
}

void ExchangeServer::listen()
{
    // Blocks the calling thread until stop() takes effect.
    m_transport->serve();
}

void ExchangeServer::stop()
{
    // Returns at once; the transport closes connections on its own strand.
    m_transport->stop();
}
