// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exchange-service/ServiceHttp.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

// What one connection may cost the service. Tests use small limits.
struct HttpTransportLimits {
    std::size_t maxBody = 1 << 20; // bytes; larger gets 413
    std::size_t maxHeaderBytes = 16 * 1024; // the request line and every header line together; more gets 431
    std::size_t maxHeaderLines = 100; // the request line and its headers; more gets 431
    // The whole of a request, from waiting for its first byte to its last: a peer that dribbles is dropped.
    std::chrono::milliseconds requestRead = std::chrono::seconds(10);
    // The same for each further request on a kept-alive connection, which is also its longest idle time.
    std::chrono::milliseconds keepAliveIdle = std::chrono::seconds(5);
    std::chrono::milliseconds write = std::chrono::seconds(10);
    int requestsPerConnection = 100;
    // Open at once: when full, the connection waiting longest for its request is closed to make room for a newcomer
    // (a newcomer is turned away only when every connection is being answered).
    std::size_t maxConnections = 4096;
    // Open at once from one address, so one peer cannot fill the service: its own longest-waiting connection makes
    // room for its next. The addresses given (trusted proxies, which carry everyone's requests) are not held to it.
    std::size_t maxConnectionsPerAddress = 32;
    std::set<std::string> uncappedAddresses;
    int threads = 8;
    // On stop, requests already read are answered for this long; then whatever is left is dropped.
    std::chrono::milliseconds stopGrace = std::chrono::milliseconds(1500);
};

// HTTP/1.1 over TCP for the service, event-driven: a connection ties up no thread while it waits for a peer, so
// slow or silent peers cost a socket each and never hold back the others. Every request is read within its
// deadline and its caps, looked at by the screen once its head is in (before its body is read), then answered by
// the handler on one of the worker threads; HEAD is answered as GET without the body.
class HttpTransport
{
public:
    using Limits = HttpTransportLimits;
    // An answer given here is sent without reading the body, and the connection is closed.
    using Screen = std::function<std::optional<ServiceResponse>(const ServiceRequest &head)>;
    using Handler = std::function<ServiceResponse(const ServiceRequest &request)>;
    // Called once for every answer sent, with the request as far as it was read.
    using Log = std::function<void(const ServiceRequest &request, const ServiceResponse &response)>;

    HttpTransport(Limits limits, Screen screen, Handler handler, Log log);
    ~HttpTransport();

    HttpTransport(const HttpTransport &) = delete;
    HttpTransport &operator=(const HttpTransport &) = delete;

    // Port 0 takes any free port. Returns the port, or -1 when the address can't be bound.
    int bind(const std::string &address, int port);
    // Serves until stop().
    void serve();
    // Stops taking connections, drops the ones still being read and answers the requests already read, within
    // the stop grace. May be called from any thread, before, during or after serve().
    void stop();

    struct Shared;

private:
    std::unique_ptr<Shared> d;
};
