// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ModuleRegistry.h"

#include "platform/Settings.h"

namespace ModuleRegistry {

// Values pass through the Settings store; a read converts the stored variant to text with
// toString().
QString ReadRegistry(const QString &valueName)
{
    return Settings::readStored(valueName).toString();
}

void WriteRegistry(const QString &valueName, const QString &value)
{
    Settings::writeStored(valueName, value);
}

} // namespace ModuleRegistry
