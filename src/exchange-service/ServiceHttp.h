// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// One request as the service's routes see it, whatever reads it off the network.
struct ServiceRequest {
    std::string method;
    std::string path; // percent-decoded; without the scheme and host of an absolute target, without the query
    std::string query; // as sent, after the '?'
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    std::string remoteAddress; // the peer's IP address

    bool hasHeader(std::string_view name) const;
    // The first header of that name (case-insensitive), or "".
    std::string header(std::string_view name) const;
    // A query parameter, decoded as a form field ('+' is a blank), or "".
    std::string param(std::string_view key) const;
};

// The answer to one request. Content-Length is the transport's to set.
struct ServiceResponse {
    int status = 200;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    void setHeader(std::string_view name, std::string_view value);
    void setContent(std::string content, std::string_view contentType);
};

// The path a request target names: the scheme and host of an absolute target ("http://host/CP/x.asp") and the
// query left out, percent escapes decoded.
std::string requestPath(std::string_view target);
// The query of a request target, undecoded, or "".
std::string requestQuery(std::string_view target);
