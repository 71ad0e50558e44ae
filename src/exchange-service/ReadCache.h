// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exchange-service/CacheableAnswer.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

// The answers to reads, kept in memory with their validators: every installation asks for the same few. A
// published drink file or picture never changes, so it is kept until the cache is full (then it starts again); an
// update list is kept for a moment only, so a file that another process publishes shows soon. Thread-safe; an
// answer is made outside the lock, by the caller's function, when it is missing.
class ReadCache
{
public:
    using Body = std::shared_ptr<const CacheableBody>;

    explicit ReadCache(std::size_t mostFileBytes = std::size_t(64) << 20,
        std::chrono::milliseconds listLife = std::chrono::seconds(1));

    // A published drink file or picture. `make` gives nothing for one that is not published; that is not kept.
    Body published(const std::string &key, const std::function<std::optional<CacheableBody>()> &make);
    Body updateList(const std::string &key, const std::function<CacheableBody()> &make);

private:
    struct Timed {
        Body body;
        std::chrono::steady_clock::time_point until;
    };

    const std::size_t m_mostFileBytes;
    const std::chrono::milliseconds m_listLife;
    std::mutex m_mutex;
    std::unordered_map<std::string, Body> m_files;
    std::size_t m_fileBytes = 0;
    std::unordered_map<std::string, Timed> m_lists;
};
