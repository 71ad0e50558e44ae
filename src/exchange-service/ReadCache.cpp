// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange-service/ReadCache.h"

namespace {

// Lists asked for with this many different dates at once are forgotten together.
constexpr std::size_t kMostLists = 1024;

} // namespace

ReadCache::ReadCache(std::size_t mostFileBytes, std::chrono::milliseconds listLife)
    : m_mostFileBytes(mostFileBytes)
    , m_listLife(listLife)
{ }

// Concurrent misses may each call make; emplace keeps the first body and counts its bytes only
// once. A body larger than the whole budget is returned without being kept. When adding a body
// would exceed the budget, all files are dropped first: with a 64 MiB budget, 60 MiB held and 5
// MiB new, the cache is cleared and then keeps only the new one.
ReadCache::Body ReadCache::published(const std::string &key, const std::function<std::optional<CacheableBody>()> &make)
{
    {
        const std::lock_guard lock(m_mutex);
        if (const auto found = m_files.find(key); found != m_files.end())
            return found->second;
    }
    std::optional<CacheableBody> made = make();
    if (!made)
        return nullptr;
    auto body = std::make_shared<const CacheableBody>(std::move(*made));
    const std::lock_guard lock(m_mutex);
    if (body->body.size() > m_mostFileBytes)
        return body;
    if (m_fileBytes + body->body.size() > m_mostFileBytes) {
        m_files.clear();
        m_fileBytes = 0;
    }
    if (m_files.emplace(key, body).second)
        m_fileBytes += body->body.size();
    return body;
}

// An expired list is rebuilt by make; when 1024 keys are held, all lists are dropped before the
// new one is stored.
ReadCache::Body ReadCache::updateList(const std::string &key, const std::function<CacheableBody()> &make)
{
    const auto now = std::chrono::steady_clock::now();
    {
        const std::lock_guard lock(m_mutex);
        if (const auto found = m_lists.find(key); found != m_lists.end() && found->second.until > now)
            return found->second.body;
    }
    auto body = std::make_shared<const CacheableBody>(make());
    const std::lock_guard lock(m_mutex);
    if (m_lists.size() >= kMostLists)
        m_lists.clear();
    m_lists[key] = { body, now + m_listLife };
    return body;
}
