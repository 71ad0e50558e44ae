// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange-service/RateLimiter.h"

#include <algorithm>

namespace {

constexpr auto kWindow = std::chrono::minutes(1);
// Addresses quiet for a minute are forgotten once the table holds this many, so it cannot grow without bound.
constexpr std::size_t kAddressesBeforeSweep = 1024;

} // namespace

RateLimiter::RateLimiter(int perMinute)
    : m_perMinute(perMinute)
{ }

bool RateLimiter::allow(const std::string &address, Clock::time_point now)
{
    if (m_perMinute == kUnlimited)
        return true;
    const std::lock_guard lock(m_mutex);
    if (m_events.size() >= kAddressesBeforeSweep && now - m_lastSweep >= kWindow)
        forgetIdleAddresses(now);
    std::deque<Clock::time_point> &events = m_events[address];
    while (!events.empty() && now - events.front() >= kWindow)
        events.pop_front();
    if (events.size() >= std::size_t(std::max(m_perMinute, 0)))
        return false;
    events.push_back(now);
    return true;
}

void RateLimiter::forgetIdleAddresses(Clock::time_point now)
{
    m_lastSweep = now;
    std::erase_if(
        m_events, [&](const auto &entry) { return entry.second.empty() || now - entry.second.back() >= kWindow; });
}
