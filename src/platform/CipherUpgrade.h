// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

class SqlDatabase;

// Rewrites a database that SQLCipher 3 wrote (opened with that version's settings) in the format of the library
// in use, under the same key. The old file is first copied into the Backups folder beside it, as
// "<name>.sqlcipher3"; the new one is written beside the old, checked, and then takes its name in one rename, so
// the file under the name is always one or the other, whole. Throws DatabaseError when a step fails, leaving the
// old file in place.
void upgradeFromSqlcipher3(std::unique_ptr<SqlDatabase> legacy, const QByteArray &key);

// Where the upgrade keeps the old file of `path`.
QString sqlcipher3CopyOf(const QString &path);
