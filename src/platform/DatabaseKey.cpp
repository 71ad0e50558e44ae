#include "DatabaseKey.h"

#include "SettingsLocation.h"

#include <QSettings>

QByteArray databaseKey()
{
    QSettings settings(SettingsLocation::organization(), SettingsLocation::application());
    const QVariant key = settings.value(QStringLiteral("databaseKey"));
    return key.isValid() ? key.toString().toUtf8() : defaultDatabaseKey();
}

QByteArray defaultDatabaseKey()
{
    return QByteArrayLiteral("rv#p2M83t");
}
