#pragma once

#include <QString>

// Drink names, directions and amounts are stored shifted by a fixed amount per character.
// Characters 1..255 move within 1..255 (wrapping, never reaching 0); every other character,
// including anything beyond Latin-1, is kept as it is, so every text round-trips with its length.
QString EncodeText(const QString &value);
QString DecodeText(const QString &value);

// The same as DecodeText, reusing the given text's storage: for reading many names at once.
QString DecodeText(QString &&value);
