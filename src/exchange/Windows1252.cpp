// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/Windows1252.h"

QChar fromWindows1252(unsigned char byte)
{
    static const char16_t high[32] = { 0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030,
        0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178 };
    // Only bytes 0x80 to 0x9F go through the 32-entry table, indexed from 0x80; every other byte
    // keeps its value as the code point, so 0xE9 gives U+00E9.
    return QChar(byte >= 0x80 && byte < 0xA0 ? high[byte - 0x80] : char16_t(byte));
}

QString fromWindows1252(const QByteArray &bytes)
{
    QString text;
    // One character per byte, so the final length is known in advance.
    text.reserve(bytes.size());
    for (const char byte : bytes)
        text += fromWindows1252(static_cast<unsigned char>(byte));
    return text;
}
