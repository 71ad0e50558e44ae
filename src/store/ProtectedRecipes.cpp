// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/ProtectedRecipes.h"

#include "platform/DatabaseError.h"
#include "store/DBLib.h"

#include <sqlite3.h>

namespace ProtectedRecipes {

QByteArray keyOf(const QString &passphrase)
{
    return passphrase.toUtf8();
}

QString notOpenedMessage()
{
    return QStringLiteral("The recipes are protected with a passphrase, and no passphrase given opened them (or the "
                          "recipe file is damaged). Nothing was changed.");
}

std::unique_ptr<DBLib> open(const QString &file, const QByteArray &installationKey, const AskPassphrase &ask)
{
    try {
        return DBLib::OpenDrinkDatabase(file, installationKey);
    } catch (const DatabaseError &error) {
        // A key that does not read the file, or a file that is no database: only then is a passphrase worth asking.
        if (error.code() != SQLITE_NOTADB)
            throw;
    }
    for (int attempt = 1; attempt <= kTries; ++attempt) {
        const std::optional<QString> passphrase = ask(attempt);
        if (!passphrase)
            break;
        try {
            return DBLib::OpenDrinkDatabase(file, keyOf(*passphrase));
        } catch (const DatabaseError &error) {
            if (error.code() != SQLITE_NOTADB)
                throw;
        }
    }
    throw DatabaseError(SQLITE_NOTADB, notOpenedMessage(), file);
}

} // namespace ProtectedRecipes
