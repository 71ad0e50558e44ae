// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange-service/BindProblem.h"

#include <cerrno>
#include <cstring>

#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

// Resolves the address for binding and tries a bind on a throwaway socket, closed at once, to
// learn the errno. Only the first result of the lookup is tried. Whatever fails is turned into one
// sentence; a successful probe still yields a sentence.
QString bindProblem(const QString &address, int port)
{
    addrinfo hints {};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    // AI_PASSIVE asks for addresses fit for bind. AI_NUMERICSERV makes the port plain decimal
    // text, so 8080 is passed as "8080" and never looked up as a service name.
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    addrinfo *found = nullptr;
    const QByteArray service = QByteArray::number(port);
    if (::getaddrinfo(address.toUtf8().constData(), service.constData(), &hints, &found) != 0 || !found)
        return QStringLiteral("the address is not one this machine can listen on");
    int error = 0;
    const int fd = ::socket(found->ai_family, found->ai_socktype | SOCK_CLOEXEC, found->ai_protocol);
    if (fd < 0) {
        error = errno;
    } else {
        const int yes = 1;
        ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        if (::bind(fd, found->ai_addr, found->ai_addrlen) != 0)
            error = errno;
        ::close(fd);
    }
    ::freeaddrinfo(found);
    switch (error) {
    case EACCES:
    case EPERM:
        return QStringLiteral("permission denied (a port below 1024 needs root or the CAP_NET_BIND_SERVICE "
                              "capability; use a higher port behind a reverse proxy)");
    case EADDRINUSE:
        return QStringLiteral("the port is taken by another program");
    case EADDRNOTAVAIL:
        return QStringLiteral("the address is not this machine's");
    // Zero means the probe's own socket and bind succeeded, so no specific cause is known.
    case 0:
        return QStringLiteral("the address could not be bound");
    default:
        // Any other errno is given in the system's own words, read in the local 8-bit encoding.
        return QString::fromLocal8Bit(std::strerror(error));
    }
}
