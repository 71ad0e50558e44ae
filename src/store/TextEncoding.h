// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Drink names, directions and amounts are stored shifted by a fixed amount per character.
// Characters 1..255 move within 1..255 (wrapping, never reaching 0); every other character,
// including anything beyond Latin-1, is kept as it is, so every text round-trips with its length.
QString EncodeText(const QString &value);
QString DecodeText(const QString &value);

// The same as DecodeText, reusing the given text's storage: for reading many names at once.
QString DecodeText(QString &&value);

// How many UTF-16 units DecodeStoredText may write for a stored text of this many bytes.
qsizetype decodedRoom(qsizetype bytes);
// Decodes a text as the database hands it over (the UTF-8 of the encoded text) straight into `out`, which has
// decodedRoom(bytes) units of room; returns how many it wrote. For reading many texts without a string each.
qsizetype DecodeStoredText(const char *utf8, qsizetype bytes, char16_t *out);
