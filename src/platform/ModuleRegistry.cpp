#include "ModuleRegistry.h"

#include "SettingsLocation.h"

#include <QSettings>

namespace ModuleRegistry {

QString keyPath()
{
    return QStringLiteral("Software\\") + SettingsLocation::organization() + u'\\' + SettingsLocation::application();
}

QString ReadRegistry(const QString &valueName)
{
    const QSettings settings(SettingsLocation::organization(), SettingsLocation::application());
    return settings.value(valueName).toString();
}

void WriteRegistry(const QString &valueName, const QString &value)
{
    QSettings settings(SettingsLocation::organization(), SettingsLocation::application());
    settings.setValue(valueName, value);
}

} // namespace ModuleRegistry
