// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

// The key the recipe database is encrypted with. It lives in the user's settings (value
// "databaseKey") so an installation can change it; the default opens the shipped database.
// Never log or show it.
QByteArray databaseKey();

// The key of a new installation, which the shipped starter database is made with.
QByteArray defaultDatabaseKey();
