// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>

// windows-1252, the code page older drink files and the desktop program's submissions were written in:
// Latin-1 except for 0x80-0x9F, where it places quotes, dashes, the euro sign and a few letters.

// The character a windows-1252 byte stands for; U+FFFD for the five bytes the code page leaves undefined.
QChar fromWindows1252(unsigned char byte);
QString fromWindows1252(const QByteArray &bytes);
