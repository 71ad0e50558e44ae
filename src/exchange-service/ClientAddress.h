// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exchange-service/ServiceHttp.h"

#include <set>
#include <string>

// The address a request comes from, for rate limits, logs and stored submissions. Behind a reverse proxy every
// request comes from the proxy: only when the peer is one of the trusted proxies is the client taken from
// X-Forwarded-For (or, without it, Forwarded): the nearest address in the chain that is not itself a trusted proxy,
// and only when it is a plain IP address. From any other peer those headers are ignored, since anyone can send them.
std::string clientAddress(const ServiceRequest &req, const std::set<std::string> &trustedProxies);

// An IPv4 or IPv6 address written as the system reads it, without brackets or port.
bool isIpAddress(const std::string &text);
