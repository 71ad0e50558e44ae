// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DatabaseKey.h"

#include "platform/Settings.h"

QByteArray databaseKey()
{
    // The key is the setting's text as UTF-8 bytes, the form the database is opened with.
    return Settings::DatabaseKey.get().toUtf8();
}

QByteArray defaultDatabaseKey()
{
    return Settings::DatabaseKey.whenMissing().toUtf8();
}
