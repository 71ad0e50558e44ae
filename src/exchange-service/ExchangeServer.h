// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <set>
#include <string>

namespace httplib {
class Server;
}
class ExchangeData;
class RateLimiter;

// What one peer may ask of the service. Tests use small limits.
struct ExchangeServerLimits {
    std::size_t maxBody = 1 << 20; // bytes of a request body; larger ones get 413
    int submissionsPerMinute = 20; // per address; more get 429
    int requestsPerMinute = 600; // per address, of any kind; more get 429
    // Reverse proxies whose X-Forwarded-For / Forwarded name the client (exact IP addresses as the peer shows).
    std::set<std::string> trustedProxies;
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
    // Serves until stop(); requests under way are finished first.
    void listen();
    // May be called from any thread, before, during or after listen().
    void stop();

private:
    void addRoutes();
    void addSafeguards();

    ExchangeData &m_data;
    Limits m_limits;
    std::unique_ptr<RateLimiter> m_requests;
    std::unique_ptr<RateLimiter> m_submissions;
    std::unique_ptr<httplib::Server> m_server;
    std::atomic<bool> m_listening = false;
    std::atomic<bool> m_stopRequested = false;
};
