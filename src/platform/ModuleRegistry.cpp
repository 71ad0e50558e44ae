#include "ModuleRegistry.h"

#include "SettingsLocation.h"

#include <QSettings>

namespace {

// One settings object for the run: opening the file for every value would cost milliseconds each
// time a view changes. Written values reach the file at once.
QSettings &store()
{
    static QSettings settings(SettingsLocation::organization(), SettingsLocation::application());
    return settings;
}

} // namespace

namespace ModuleRegistry {

QString ReadRegistry(const QString &valueName)
{
    return store().value(valueName).toString();
}

void WriteRegistry(const QString &valueName, const QString &value)
{
    store().setValue(valueName, value);
    store().sync();
}

} // namespace ModuleRegistry
