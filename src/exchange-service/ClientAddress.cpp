// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange-service/ClientAddress.h"

#include <QByteArray>
#include <QList>

#include <arpa/inet.h>

namespace {

// The addresses of a forwarding chain, the client first and the nearest hop last. For Forwarded, the for= of each
// element, without quotes, the brackets of IPv6 and a port.
QList<std::string> chainOf(const ServiceRequest &req)
{
    QList<std::string> chain;
    if (req.hasHeader("X-Forwarded-For")) {
        for (const QByteArray &hop : QByteArray::fromStdString(req.header("X-Forwarded-For")).split(','))
            chain.append(hop.trimmed().toStdString());
        return chain;
    }
    for (const QByteArray &element : QByteArray::fromStdString(req.header("Forwarded")).split(',')) {
        for (const QByteArray &pair : element.split(';')) {
            const QByteArray trimmed = pair.trimmed();
            if (!trimmed.toLower().startsWith("for="))
                continue;
            QByteArray value = trimmed.mid(4);
            if (value.startsWith('"') && value.endsWith('"') && value.size() >= 2)
                value = value.mid(1, value.size() - 2);
            if (value.startsWith('[')) {
                value = value.mid(1, value.indexOf(']') - 1);
            } else if (value.count(':') == 1) {
                value = value.left(value.indexOf(':'));
            }
            chain.append(value.toStdString());
        }
    }
    return chain;
}

} // namespace

bool isIpAddress(const std::string &text)
{
    unsigned char buffer[sizeof(in6_addr)];
    return inet_pton(AF_INET, text.c_str(), buffer) == 1 || inet_pton(AF_INET6, text.c_str(), buffer) == 1;
}

std::string clientAddress(const ServiceRequest &req, const std::set<std::string> &trustedProxies)
{
    if (!trustedProxies.contains(req.remoteAddress))
        return req.remoteAddress;
    const QList<std::string> chain = chainOf(req);
    for (auto hop = chain.crbegin(); hop != chain.crend(); ++hop) {
        if (!isIpAddress(*hop))
            break; // "unknown", an obfuscated name, garbage: nothing further along can be believed
        if (!trustedProxies.contains(*hop))
            return *hop;
    }
    return req.remoteAddress;
}
