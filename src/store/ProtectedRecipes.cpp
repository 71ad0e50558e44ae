// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/ProtectedRecipes.h"

#include "platform/CipherUpgrade.h"
#include "platform/DatabaseError.h"
#include "platform/Settings.h"
#include "platform/SqlDatabase.h"
#include "store/DBLib.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <sqlite3.h>

namespace {

// The context of these texts for translators.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ProtectedRecipes)
};

// Why a file a newer build wrote does not open here, and where the copy from before it was converted is kept.
QString newerFormatMessage(const QString &file)
{
    QString message = Texts::tr("The recipe file was converted by a newer Pourwell to a newer file format, which this "
                                "version cannot read.");
    const QString kept = sqlcipher3CopyOf(file);
    if (QFileInfo::exists(kept))
        message += u' '
            + Texts::tr("The copy from before the conversion is kept at %1; put it in the recipe file's place to "
                        "go on with this version, or open the recipes with the newer Pourwell.")
                  .arg(QDir::toNativeSeparators(kept));
    return message + u' ' + Texts::tr("Nothing was changed.");
}

} // namespace

namespace ProtectedRecipes {

void recordOpened(bool byPassphrase)
{
    // Each write reaches the settings file at once: a start that finds them as they were writes nothing.
    const int format = SqlDatabase::cipherMajorVersion();
    if (!Settings::RecipeFileFormat.isStored() || Settings::RecipeFileFormat.get() != format)
        Settings::RecipeFileFormat.set(format);
    if (!Settings::RecipesProtected.isStored() || Settings::RecipesProtected.get() != byPassphrase)
        Settings::RecipesProtected.set(byPassphrase);
}

std::optional<QString> conversionNotice(DBLib &db)
{
    const QString kept = db.database().previousFormatCopy();
    if (kept.isEmpty())
        return std::nullopt;
    return Texts::tr("Your recipes were converted to the newer file format of this system's encryption library; "
                     "the file as it was before is kept at %1.")
        .arg(QDir::toNativeSeparators(kept));
}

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
        std::unique_ptr<DBLib> db = DBLib::OpenDrinkDatabase(file, installationKey);
        recordOpened(false);
        return db;
    } catch (const DatabaseError &error) {
        // A key that does not read the file, or a file that is no database: only then is a passphrase worth asking.
        if (error.code() != SQLITE_NOTADB)
            throw;
    }
    // A newer build converted the file to a format this one cannot read: no passphrase would open it, so one is
    // asked for only when the user set one (the file may have been put back as it was meanwhile).
    const bool newerFormat = Settings::RecipeFileFormat.get() > SqlDatabase::cipherMajorVersion();
    if (newerFormat && !Settings::RecipesProtected.get())
        throw DatabaseError(SQLITE_NOTADB, newerFormatMessage(file), file);
    for (int attempt = 1; attempt <= kTries; ++attempt) {
        const std::optional<QString> passphrase = ask(attempt);
        if (!passphrase)
            break;
        try {
            std::unique_ptr<DBLib> db = DBLib::OpenDrinkDatabase(file, keyOf(*passphrase));
            recordOpened(true);
            return db;
        } catch (const DatabaseError &error) {
            if (error.code() != SQLITE_NOTADB)
                throw;
        }
    }
    throw DatabaseError(SQLITE_NOTADB, newerFormat ? newerFormatMessage(file) : notOpenedMessage(), file);
}

} // namespace ProtectedRecipes
