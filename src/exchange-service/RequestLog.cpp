// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange-service/RequestLog.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

// Keeps bytes 0x20 to 0x7E and turns every other byte into '?', so each byte of a multibyte UTF-8
// character shows as its own '?'. For example, "a\nb" gives "a?b", and 250 bytes with longest 200
// give 200 characters plus "...". Empty text shows as "-", so the field is never blank.
std::string loggable(const std::string &text, std::size_t longest)
{
    std::string shown;
    for (const char c : text.substr(0, longest)) {
        const auto byte = static_cast<unsigned char>(c);
        shown += byte >= 0x20 && byte < 0x7F ? c : '?';
    }
    if (text.size() > longest)
        shown += "...";
    return shown.empty() ? std::string("-") : shown;
}

namespace {

// A field of the request line: blanks would run it into the next one.
std::string field(const std::string &text, std::size_t longest)
{
    std::string shown = loggable(text, longest);
    std::replace(shown.begin(), shown.end(), ' ', '?');
    return shown;
}

} // namespace

std::string requestLogLine(const QDateTime &time, const std::string &peer, const std::string &method,
    const std::string &path, int status, std::size_t bytes)
{
    // Peer, method and path are cut at 64, 16 and 200 bytes; e.g. the method "GET / x" becomes
    // "GET?/?x".
    return time.toUTC().toString(Qt::ISODate).toStdString() + ' ' + field(peer, 64) + ' ' + field(method, 16) + ' '
        + field(path, 200) + ' ' + std::to_string(status) + ' ' + std::to_string(bytes);
}

void writeLogLine(const std::string &line)
{
    // A function-local static, so every caller shares one lock; the newline goes out in the same
    // fputs and the flush follows at once.
    static std::mutex mutex;
    const std::lock_guard lock(mutex);
    std::fputs((line + '\n').c_str(), stderr);
    std::fflush(stderr);
}
