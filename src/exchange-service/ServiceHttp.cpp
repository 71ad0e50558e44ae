// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange-service/ServiceHttp.h"

#include <QByteArray>
#include <QUrl>
#include <QUrlQuery>

namespace {

// Compares the two names byte by byte, ignoring case, which is how header names are matched.
bool sameName(std::string_view a, std::string_view b)
{
    return QByteArrayView(a.data(), qsizetype(a.size()))
               .compare(QByteArrayView(b.data(), qsizetype(b.size())), Qt::CaseInsensitive)
        == 0;
}

} // namespace

bool ServiceRequest::hasHeader(std::string_view name) const
{
    // A linear scan that stops at the first match, so of repeated headers only the first counts.
    for (const auto &[key, value] : headers)
        if (sameName(key, name))
            return true;
    return false;
}

std::string ServiceRequest::header(std::string_view name) const
{
    for (const auto &[key, value] : headers)
        if (sameName(key, name))
            return value;
    return {};
}

std::string ServiceRequest::param(std::string_view key) const
{
    // A form writes a blank as '+'; an escaped plus (%2B) stays a plus.
    const QUrlQuery items(QString::fromStdString(query).replace(u'+', u' '));
    // For example, the query "hash_code=a+b%2Bc" gives "a b+c" for hash_code; a missing key gives
    // "".
    return items.queryItemValue(QString::fromUtf8(key.data(), qsizetype(key.size())), QUrl::FullyDecoded).toStdString();
}

void ServiceResponse::setHeader(std::string_view name, std::string_view value)
{
    // An existing header keeps its place and its spelling and only takes the new value; otherwise
    // the header is appended.
    for (auto &[key, existing] : headers) {
        if (sameName(key, name)) {
            existing = value;
            return;
        }
    }
    headers.emplace_back(name, value);
}

void ServiceResponse::setContent(std::string content, std::string_view contentType)
{
    body = std::move(content);
    setHeader("Content-Type", contentType);
}

std::string requestPath(std::string_view target)
{
    // The query is cut off before decoding, so an escaped '?' (%3F) stays part of the path.
    std::string_view path = target.substr(0, target.find('?'));
    if (path.size() >= 7 && QByteArrayView(path.data(), 7).compare("http://", Qt::CaseInsensitive) == 0) {
        const std::size_t slash = path.find('/', 7);
        path = slash == std::string_view::npos ? std::string_view("/") : path.substr(slash);
    }
    return QByteArray::fromPercentEncoding(QByteArray(path.data(), qsizetype(path.size()))).toStdString();
}

std::string requestQuery(std::string_view target)
{
    const std::size_t mark = target.find('?');
    return mark == std::string_view::npos ? std::string() : std::string(target.substr(mark + 1));
}
