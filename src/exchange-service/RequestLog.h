// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>

#include <cstddef>
#include <string>

// One line per request for the operator: time (UTC), peer, method, path without its query, status and bytes
// sent, e.g. "2026-12-13T10:20:30Z 127.0.0.1 GET /CP/PLversion.txt 200 12". The query (which carries the
// installation's token) and bodies are never written; control characters in the path are shown as '?'.
std::string requestLogLine(const QDateTime &time, const std::string &peer, const std::string &method,
    const std::string &path, int status, std::size_t bytes);

// Text from a peer as the log shows it: printable ASCII and blanks only (others become '?'), cut after `longest`
// bytes, so nobody can forge log lines.
std::string loggable(const std::string &text, std::size_t longest = 200);

// Writes a line to standard error in one piece, so lines from several threads never mix.
void writeLogLine(const std::string &line);
