// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/ExchangeRecipes.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <stdexcept>

// A drink file that can't be read, or lacks what a drink or ingredient must carry.
class DrinkFileError : public std::runtime_error
{
public:
    explicit DrinkFileError(const QString &message);
    QString message() const { return QString::fromStdString(what()); }
};

// Reads and checks a whole drink file (the <drinks><drink>… vocabulary) without touching any store:
// UTF-8, windows-1252 and Latin-1 files are read, anything else is refused; every drink must have a
// name, a glass number, directions and ingredients, every line an ingredient name. Files over 64 MiB
// or with more than 32,767 drinks are refused. Throws DrinkFileError naming the source and the fault.
QList<ExchangedDrink> readDrinkFile(const QByteArray &xml, const QString &sourceName);
QList<ExchangedDrink> readDrinkFile(const QString &path);

// The bytes of a file that may hold at most `largest` bytes (64 MiB unless given); throws DrinkFileError when it
// cannot be read or holds more (saying it is larger than `kind`, such as "a drink file", can be). A pipe or a device
// is read no further than the limit.
QByteArray readWholeFile(const QString &path, const QString &kind, qint64 largest = 64 * 1024 * 1024);

// Refuses a text no drink may hold: a control character (line breaks and tabs pass where lineBreaksAllowed), or a
// character that is no character. Throws DrinkFileError saying what holds it.
void requireCleanText(const QString &text, bool lineBreaksAllowed, const QString &what);

// The first character of the text that requireCleanText refuses, or -1.
int forbiddenCharacter(const QString &text, bool lineBreaksAllowed);
// Throws DrinkFileError saying that what holds this character.
[[noreturn]] void refuseUncleanText(int code, const QString &what);
// The same check; `what()` says what holds the text only when it is refused, so a clean file composes no message.
template <typename Describe> void requireCleanText(const QString &text, bool lineBreaksAllowed, Describe &&what)
{
    if (const int code = forbiddenCharacter(text, lineBreaksAllowed); code >= 0)
        refuseUncleanText(code, what());
}
