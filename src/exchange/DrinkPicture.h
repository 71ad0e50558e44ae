// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// A drink's picture as the exchange carries it: a JPEG, PNG, GIF or WebP file of at most 512 KiB, told by its first
// bytes, not by a name anyone could give it. A published picture is named after a hash of its bytes, so a name
// never comes to mean other bytes, and the same picture sent twice is kept once.
namespace DrinkPicture {

inline constexpr qsizetype kMostBytes = 512 * 1024;

// "jpg", "png", "gif" or "webp"; nothing for other bytes.
std::optional<QString> kindOf(const QByteArray &bytes);
// Whether these bytes are a picture the exchange carries: a known kind, not empty, within the size.
bool isAcceptable(const QByteArray &bytes);
// The published name: 64 hex digits of its SHA-256, a dot and its kind. For acceptable bytes only.
QString nameOf(const QByteArray &bytes);
// Whether a text is such a name, so it is safe as a path and a key.
bool isPictureName(const QString &name);
// The media type for a name's kind.
const char *contentTypeOf(const QString &name);

} // namespace DrinkPicture
