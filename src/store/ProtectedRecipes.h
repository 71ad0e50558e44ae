// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class DBLib;

// A recipe file is encrypted under the installation's key unless the user protected it with a passphrase of their
// own. The passphrase is the key itself (SQLCipher derives the encryption key from it with its default
// key-derivation settings); it is never stored.
namespace ProtectedRecipes {

inline constexpr int kTries = 3;

// The key a passphrase stands for.
QByteArray keyOf(const QString &passphrase);

// Asks for the passphrase, the attempt counting from 1; nullopt when the user gives up.
using AskPassphrase = std::function<std::optional<QString>(int attempt)>;

// Opens the recipe file under the installation's key or, when that does not read it, under the passphrase `ask`
// gives, up to three times (not at all when a newer build is known to have converted the file and no passphrase
// was set: that is said instead). Throws DatabaseError as opening does, with the message kNotOpened when no passphrase
// was accepted. Nothing is written before the file opens.
std::unique_ptr<DBLib> open(const QString &file, const QByteArray &installationKey, const AskPassphrase &ask);

// Why the recipes were not opened after the tries were used up or the user gave up.
QString notOpenedMessage();

// Records in the settings how the recipe file opened: the file format of this build's encryption library, and
// whether a passphrase protects it (open() records it; so does setting or removing a passphrase). A build that
// cannot read the format asks for no passphrase unless one was set, and says why the file does not open.
void recordOpened(bool byPassphrase);

// What to tell the user once when opening the recipes converted them from the previous file format; nothing when
// it did not.
std::optional<QString> conversionNotice(DBLib &db);

} // namespace ProtectedRecipes
