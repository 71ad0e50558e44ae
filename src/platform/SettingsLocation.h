// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Where the user's settings live: the company and product names every setting is filed under.
namespace SettingsLocation {
inline QString organization()
{
    return QStringLiteral("Zentu Software");
}
inline QString application()
{
    return QStringLiteral("Pourwell");
}
} // namespace SettingsLocation
