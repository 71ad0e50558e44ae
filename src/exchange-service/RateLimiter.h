// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <deque>
#include <mutex>
#include <string>
#include <unordered_map>

// At most `perMinute` events per address in any sliding minute. Thread-safe.
class RateLimiter
{
public:
    using Clock = std::chrono::steady_clock;
    // A limit that allows everything and keeps no record.
    static constexpr int kUnlimited = -1;

    explicit RateLimiter(int perMinute);

    // Counts the event and answers true when the address is still within its limit; a refused event is not counted.
    bool allow(const std::string &address, Clock::time_point now = Clock::now());

private:
    void forgetIdleAddresses(Clock::time_point now);

    int m_perMinute;
    std::mutex m_mutex;
    std::unordered_map<std::string, std::deque<Clock::time_point>> m_events;
    Clock::time_point m_lastSweep;
};
