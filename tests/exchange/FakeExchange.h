// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exchange/ExchangeProtocol.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

#include <httplib.h>

#include <mutex>
#include <thread>

// A drink exchange on a free local port whose answers each test sets: by default it is reachable, names the
// current version, lists `list` and serves `files` by name. It records every request it gets.
class FakeExchange
{
public:
    // One recorded request: the query parameters are copied into a sorted std::map, hasHost tells
    // whether a Host header came, and submissionId stays empty except in entries recorded by the
    // submit handler.
    struct Request {
        std::string method;
        std::string path;
        std::string target;
        std::map<std::string, std::string> params;
        std::string body;
        bool hasHost = false;
        std::string submissionId {};
    };

    // Every route is registered before listen_after_bind starts on its own thread, so no request
    // can arrive while routes are still missing.
    FakeExchange()
    {
        // Recorded before it is answered, so a test that has its answer also finds the request.
        m_server.set_pre_routing_handler([this](const httplib::Request &request, httplib::Response &) {
            std::lock_guard lock(m_mutex);
            m_requests.append({ request.method, request.path, request.target,
                { request.params.begin(), request.params.end() }, request.body, request.has_header("Host") });
            // Returning Unhandled lets routing go on to the handlers below; the pre-routing
            // handler only records.
            return httplib::Server::HandlerResponse::Unhandled;
        });
        m_server.Get(ExchangeProtocol::kCheckInternetPath,
            [this](const httplib::Request &, httplib::Response &response) { answer(response, reachability); });
        m_server.Get(ExchangeProtocol::kVersionPath,
            [this](const httplib::Request &, httplib::Response &response) { answer(response, version); });
        m_server.Get(ExchangeProtocol::kUpdateListPath, [this](const httplib::Request &, httplib::Response &response) {
            // The delay runs on the server thread before the status and body are set, so a client
            // sees a slow answer rather than an early status.
            if (listDelayMs > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(listDelayMs));
            response.status = listStatus;
            answer(response, list);
        });
        m_server.Get(R"(/CP/pictures/(.+))", [this](const httplib::Request &request, httplib::Response &response) {
            // The name is the regex capture after /CP/pictures/, so a request for
            // /CP/pictures/a.png looks up "a.png".
            const QString name = QString::fromStdString(request.matches[1]);
            if (!pictures.contains(name)) {
                response.status = 404;
                return;
            }
            response.set_content(pictures.value(name).toStdString(), "image/png");
        });
        // Only the first matching setting applies, in this order: redirect, cut-off, drip, packed,
        // chunked, then the files lookup.
        m_server.Get(R"(/CP/(.+)\.xml)", [this](const httplib::Request &request, httplib::Response &response) {
            const QString name = QString::fromStdString(request.matches[1]);
            if (!redirectFilesTo.isEmpty()) {
                response.set_redirect(redirectFilesTo.toStdString() + request.path);
                return;
            }
            if (cutOffFileBytes > 0) {
                // Announces twice what it sends, then drops the connection.
                response.set_content_provider(size_t(cutOffFileBytes * 2), "application/octet-stream",
                    [this](size_t offset, size_t, httplib::DataSink &sink) {
                        // With cutOffFileBytes 100, the length is 200; the call at offset 0 writes
                        // 100 bytes, and the next call, at offset 100, returns false, ending the
                        // response halfway.
                        if (offset >= size_t(cutOffFileBytes))
                            return false;
                        const std::string block(size_t(cutOffFileBytes), 'x');
                        return sink.write(block.data(), block.size());
                    });
                return;
            }
            if (dripFileMs > 0) {
                // A byte now and then, for ever (until the peer goes).
                response.set_chunked_content_provider(
                    "application/octet-stream", [this](size_t, httplib::DataSink &sink) {
                        std::this_thread::sleep_for(std::chrono::milliseconds(dripFileMs));
                        return sink.write(" ", 1);
                    });
                return;
            }
            if (packedFileBytes > 0) {
                // Text compresses: a few kilobytes on the wire that unpack into packedFileBytes.
                response.set_content(std::string(size_t(packedFileBytes), ' '), "text/plain");
                return;
            }
            // The body is sent in whole 64 KiB blocks until sent reaches the limit, so 100 KiB
            // becomes two blocks, 128 KiB, before done() ends it.
            if (chunkedFileBytes > 0) {
                response.set_chunked_content_provider(
                    "application/octet-stream", [this, sent = qint64(0)](size_t, httplib::DataSink &sink) mutable {
                        const std::string block(64 * 1024, 'x');
                        if (sent >= chunkedFileBytes)
                            sink.done();
                        else if (!sink.write(block.data(), block.size()))
                            return false;
                        sent += qint64(block.size());
                        return true;
                    });
                return;
            }
            // Only names in files are served; any other name gets 404 with no body.
            if (!files.contains(name)) {
                response.status = 404;
                return;
            }
            answer(response, files.value(name));
        });
        // A submission is also recorded in m_requests by the pre-routing handler; here it is kept
        // a second time with its body and submission id header.
        m_server.Post(
            ExchangeProtocol::kSubmitPath, [this](const httplib::Request &request, httplib::Response &response) {
                {
                    std::lock_guard lock(m_mutex);
                    m_submissions.append({ request.method, request.path, request.target, {}, request.body,
                        request.has_header("Host"), request.get_header_value(ExchangeProtocol::kSubmissionIdHeader) });
                }
                // The lock is released before the answer is built, so the answer is set without
                // holding the mutex.
                response.status = submitStatus;
                response.set_content("Thank you", "text/plain");
            });
        // Binding to port 0 on loopback lets the system pick a free port, so parallel tests do not
        // collide.
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
    }

    ~FakeExchange()
    {
        // stop() makes listen_after_bind return, so join does not wait for ever.
        m_server.stop();
        m_thread.join();
    }

    QString address() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_port); }

    // A copy is returned under the lock, because the server thread appends while a test reads.
    QList<Request> requests()
    {
        std::lock_guard lock(m_mutex);
        return m_requests;
    }
    // The submissions with their bodies.
    QList<Request> submissions()
    {
        std::lock_guard lock(m_mutex);
        return m_submissions;
    }
    // Matches request.path, which excludes the query string, so "/x?a=1" counts as a request to
    // "/x".
    QList<Request> requestsTo(const char *path)
    {
        QList<Request> found;
        for (const Request &request : requests()) {
            if (request.path == path)
                found.append(request);
        }
        return found;
    }

    // What the service answers; change before the program asks.
    QByteArray reachability = "0";
    QByteArray version = ExchangeProtocol::currentVersionText().toUtf8();
    QByteArray list = "<updates/>";
    int listStatus = 200;
    int listDelayMs = 0;
    QMap<QString, QByteArray> files;
    QMap<QString, QByteArray> pictures; // by name, as the exchange publishes them
    // Zero turns each of these four behaviours off; byte counts are in bytes, dripFileMs in
    // milliseconds.
    qint64 chunkedFileBytes = 0;
    qint64 cutOffFileBytes = 0;
    qint64 packedFileBytes = 0;
    int dripFileMs = 0;
    QString redirectFilesTo; // e.g. another host's address: every drink file is redirected there
    int submitStatus = 200;

private:
    static void answer(httplib::Response &response, const QByteArray &body)
    {
        // Large answers go uncompressed, so they arrive at once.
        response.set_content(
            body.toStdString(), body.size() > 1024 * 1024 ? "application/octet-stream" : "text/plain; charset=utf-8");
    }

    httplib::Server m_server;
    std::thread m_thread;
    int m_port = -1;
    // Guards only the two lists below; the public settings are read on the server thread without
    // it.
    std::mutex m_mutex;
    QList<Request> m_requests;
    QList<Request> m_submissions;
};

// An update list entry as the service writes it.
inline QByteArray updateEntry(const char *date, const char *file, int count)
{
    // Values are joined without escaping, so a count of 3 becomes "<count>3</count>" and a name
    // holding "<" would break the XML.
    return QByteArray("<update><date>") + date + "</date><file>" + file + "</file><count>" + QByteArray::number(count)
        + "</count></update>";
}
