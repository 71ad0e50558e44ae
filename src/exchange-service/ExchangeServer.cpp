// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange-service/ExchangeServer.h"

#include "exchange-service/CacheableAnswer.h"
#include "exchange-service/ClientAddress.h"
#include "exchange-service/DownloadPage.h"
#include "exchange-service/ExchangeData.h"
#include "exchange-service/RateLimiter.h"
#include "exchange-service/RequestLog.h"
#include "exchange-service/SubmissionBody.h"
#include "exchange-service/UpdateList.h"
#include "exchange/ExchangeDates.h"
#include "exchange/ExchangeProtocol.h"

#include <QDateTime>
#include <QString>
#include <QTimeZone>

#include <httplib.h>

#include <thread>

namespace {

using httplib::Request;
using httplib::Response;

constexpr char kText[] = "text/plain; charset=utf-8";
constexpr char kXml[] = "application/xml; charset=utf-8";
constexpr char kHtml[] = "text/html; charset=utf-8";

// A token longer than this is no installation's token.
constexpr qsizetype kLongestHashCode = 128;
// A peer that sends nothing for this long is dropped.
constexpr time_t kTimeoutSeconds = 10;

// The desktop program posts to the absolute form "http://host[:port]/CP/SubmitDrink.asp?"; any request may.
const std::string kAbsolutePrefix = "(?:[Hh][Tt][Tt][Pp]://[^/]*)?";

std::string route(const std::string &path)
{
    std::string pattern = kAbsolutePrefix;
    for (const char c : path) {
        if (c == '.')
            pattern += '\\';
        pattern += c;
    }
    return pattern;
}

// The path without the scheme and host of an absolute request target.
std::string localPath(const std::string &path)
{
    if (path.size() < 7 || QByteArray::fromStdString(path.substr(0, 7)).toLower() != "http://")
        return path;
    const std::size_t slash = path.find('/', 7);
    return slash == std::string::npos ? std::string("/") : path.substr(slash);
}

void answer(Response &res, int status, const std::string &text)
{
    res.status = status;
    res.set_content(text + '\n', kText);
}

} // namespace

ExchangeServer::ExchangeServer(ExchangeData &data, Limits limits)
    : m_data(data)
    , m_limits(limits)
    , m_requests(std::make_unique<RateLimiter>(limits.requestsPerMinute))
    , m_submissions(std::make_unique<RateLimiter>(limits.submissionsPerMinute))
    , m_server(std::make_unique<httplib::Server>())
{
    addSafeguards();
    addRoutes();
}

ExchangeServer::~ExchangeServer() = default;

void ExchangeServer::addSafeguards()
{
    m_server->set_payload_max_length(m_limits.maxBody);
    m_server->set_read_timeout(kTimeoutSeconds);
    m_server->set_write_timeout(kTimeoutSeconds);
    // One request per connection: the desktop program sends two stray line ends after its submission and keeps
    // the socket open, and a connection kept alive would hold one of the few worker threads.
    m_server->set_keep_alive_max_count(1);

    m_server->set_pre_routing_handler([this](const Request &req, Response &res) {
        if (!m_requests->allow(clientAddress(req, m_limits.trustedProxies))) {
            answer(res, 429, "Too many requests; try again in a minute.");
            return httplib::Server::HandlerResponse::Handled;
        }
        if (req.method != "GET" && req.method != "HEAD" && req.method != "POST") {
            answer(res, 405, "Method not allowed.");
            res.set_header("Allow", "GET, HEAD, POST");
            return httplib::Server::HandlerResponse::Handled;
        }
        // A body without a length would be read until the peer closes or the read times out.
        if (req.method == "POST" && !req.has_header("Content-Length")
            && req.get_header_value("Transfer-Encoding").find("chunked") == std::string::npos) {
            answer(res, 411, "A request body needs a Content-Length.");
            return httplib::Server::HandlerResponse::Handled;
        }
        // Checked before the body is read, so a flood of submissions costs little.
        if (req.method == "POST" && localPath(req.path) == ExchangeProtocol::kSubmitPath
            && !m_submissions->allow(clientAddress(req, m_limits.trustedProxies))) {
            answer(res, 429, "Too many submissions; try again in a minute.");
            return httplib::Server::HandlerResponse::Handled;
        }
        return httplib::Server::HandlerResponse::Unhandled;
    });
    m_server->set_error_handler(httplib::Server::HandlerWithResponse([](const Request &, Response &res) {
        if (res.body.empty())
            answer(res, res.status,
                res.status == 404 ? std::string("Not found.")
                                  : "The request was refused (HTTP status " + std::to_string(res.status) + ").");
        return httplib::Server::HandlerResponse::Handled;
    }));
    m_server->set_exception_handler([](const Request &req, Response &res, std::exception_ptr failure) {
        std::string what = "unknown error";
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception &error) {
            what = error.what();
        } catch (...) { }
        writeLogLine("Failed to answer " + loggable(req.method, 16) + ' ' + loggable(localPath(req.path)) + ": "
            + loggable(what, 1000));
        answer(res, 500, "The exchange failed to answer; try again later.");
    });
    m_server->set_logger([this](const Request &req, const Response &res) {
        writeLogLine(requestLogLine(QDateTime::currentDateTimeUtc(), clientAddress(req, m_limits.trustedProxies),
            req.method, localPath(req.path), res.status, res.body.size()));
    });
}

void ExchangeServer::addRoutes()
{
    m_server->Get(route(ExchangeProtocol::kCheckInternetPath),
        [](const Request &, Response &res) { res.set_content("0", kText); });

    m_server->Get(route(ExchangeProtocol::kVersionPath), [](const Request &, Response &res) {
        res.set_content(ExchangeProtocol::currentVersionText().toStdString(), kText);
    });

    m_server->Get(route(ExchangeProtocol::kUpdateListPath), [this](const Request &req, Response &res) {
        if (QString::fromStdString(req.get_param_value(ExchangeProtocol::kHashCodeKey)).size() > kLongestHashCode)
            return answer(res, 400, "The hash_code is longer than an installation token can be.");
        const auto after
            = ExchangeDates::parse(QString::fromStdString(req.get_param_value(ExchangeProtocol::kLastUpdateKey)));
        answerCacheable(
            req, res, updateListDocument(m_data.filesAfter(after)).toStdString(), kXml, Freshness::ShortLived);
    });

    m_server->Get(route(ExchangeProtocol::kDrinkFilePrefix) + "(.+)\\.xml", [this](const Request &req, Response &res) {
        const QString name = QString::fromStdString(req.matches[1]);
        const std::optional<ExchangeData::Released> file = m_data.releasedFile(name);
        if (!file)
            return answer(res, 404, "No such drink file.");
        answerCacheable(req, res, file->content.toStdString(), kXml, Freshness::Immutable,
            file->date.isValid() ? std::optional(QDateTime(file->date, QTime(0, 0), QTimeZone::utc())) : std::nullopt);
    });

    m_server->Get(route(ExchangeProtocol::kDownloadPagePath),
        [](const Request &, Response &res) { res.set_content(downloadPage().toStdString(), kHtml); });

    m_server->Post(route(ExchangeProtocol::kSubmitPath),
        [this](const Request &req, Response &res, const httplib::ContentReader &reader) {
            // The body is read here rather than by the library, whose form parser refuses bodies over 8 KiB and
            // would misread the desktop program's encoding.
            std::string body;
            bool tooLarge = false;
            const bool complete = reader([&](const char *data, std::size_t length) {
                tooLarge = body.size() + length > m_limits.maxBody;
                if (!tooLarge)
                    body.append(data, length);
                return !tooLarge;
            });
            if (tooLarge || res.status == 413)
                return answer(res, 413, "The submission is larger than the exchange accepts.");
            if (!complete)
                return answer(res, 400, "The submission arrived incomplete.");
            const SubmittedDrinks submitted = readSubmission(QByteArray::fromStdString(body));
            if (!submitted.accepted())
                return answer(res, 400, submitted.reason.toStdString());
            m_data.addSubmission(submitted.drinks, QString::fromStdString(clientAddress(req, m_limits.trustedProxies)));
            answer(res, 200, "Thank you for your submission; it will be reviewed for a future drink update.");
        });
}

int ExchangeServer::bind(const std::string &address, int port)
{
    if (port == 0)
        return m_server->bind_to_any_port(address);
    return m_server->bind_to_port(address, port) ? port : -1;
}

void ExchangeServer::listen()
{
    m_listening = true;
    if (!m_stopRequested)
        m_server->listen_after_bind();
    m_listening = false;
}

void ExchangeServer::stop()
{
    if (m_stopRequested.exchange(true))
        return;
    // A listen() that has begun but not yet started serving would miss the stop: wait until it serves or ends.
    while (m_listening && !m_server->is_running())
        std::this_thread::yield();
    m_server->stop();
}
