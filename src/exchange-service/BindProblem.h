// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Why the service cannot listen on an address and port, in words an operator can act on: a port below 1024 without
// the right to it, a port another program holds, an address that is not this machine's. Found by trying the same
// bind on a socket of its own.
QString bindProblem(const QString &address, int port);
