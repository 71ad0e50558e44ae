// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exchange-service/HttpTransport.h"
#include "exchange-service/ServiceHttp.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <set>
#include <string>

class ExchangeData;
class RateLimiter;
class ReadCache;

// What one peer may ask of the service. Tests use small limits.
struct ExchangeServerLimits {
    std::size_t maxBody = 1 << 20; // bytes of a request body; larger ones get 413
    int submissionsPerMinute = 20; // per address; more get 429
    int requestsPerMinute = 600; // per address, of any kind; more get 429
    // Reverse proxies whose X-Forwarded-For / Forwarded name the client (exact IP addresses as the peer shows).
    std::set<std::string> trustedProxies;
    // How connections are read and kept; its body limit is maxBody.
    HttpTransportLimits connections = {};
};

// The exchange service over HTTP: the reachability check, the version text, the update list, the drink files,
// the download page, and drink submissions, which are stored as pending before they are answered.
// Logs one line per request to standard error.
class ExchangeServer
{
public:
    using Limits = ExchangeServerLimits;

    explicit ExchangeServer(ExchangeData &data, Limits limits = {});
    ~ExchangeServer();

    ExchangeServer(const ExchangeServer &) = delete;
    ExchangeServer &operator=(const ExchangeServer &) = delete;

    // Port 0 takes any free port. Returns the port, or -1 when the address can't be bound.
    int bind(const std::string &address, int port);
    // Serves until stop().
    void listen();
    // Stops within a moment, answering the requests already read. May be called from any thread, before, during
    // or after listen().
    void stop();

private:
    std::optional<ServiceResponse> screen(const ServiceRequest &head);
    ServiceResponse respond(const ServiceRequest &req);
    ServiceResponse submit(const ServiceRequest &req);
    void log(const ServiceRequest &req, const ServiceResponse &res) const;

    ExchangeData &m_data;
    Limits m_limits;
    std::unique_ptr<RateLimiter> m_requests;
    std::unique_ptr<RateLimiter> m_submissions;
    std::unique_ptr<ReadCache> m_cache;
    std::unique_ptr<HttpTransport> m_transport;
};
