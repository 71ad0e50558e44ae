// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The user's settings: text values filed under the company and product names
// (Software\Zentu Software\Pourwell). A value that is missing reads as an empty text.
namespace ModuleRegistry {

QString ReadRegistry(const QString &valueName);
void WriteRegistry(const QString &valueName, const QString &value);

} // namespace ModuleRegistry
