// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/DrinkPicture.h"

#include <QCryptographicHash>
#include <QRegularExpression>

namespace DrinkPicture {

std::optional<QString> kindOf(const QByteArray &bytes)
{
    if (bytes.startsWith("\xFF\xD8\xFF"))
        return QStringLiteral("jpg");
    if (bytes.startsWith("\x89PNG\r\n\x1A\n"))
        return QStringLiteral("png");
    if (bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a"))
        return QStringLiteral("gif");
    // The kind tag sits at bytes 8 to 11, after the RIFF tag and four bytes between, so shorter
    // input is refused before those offsets are compared.
    if (bytes.size() >= 12 && bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WEBP")
        return QStringLiteral("webp");
    return std::nullopt;
}

bool isAcceptable(const QByteArray &bytes)
{
    // Empty bytes fail here because no signature matches zero bytes; the size bound admits exactly
    // 512 KiB.
    return bytes.size() <= kMostBytes && kindOf(bytes).has_value();
}

QString nameOf(const QByteArray &bytes)
{
    // Bytes of no known kind take the extension "bin", which isPictureName refuses, so such a name
    // never passes as a published one.
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex()) + u'.'
        + kindOf(bytes).value_or(QStringLiteral("bin"));
}

bool isPictureName(const QString &name)
{
    // \A and \z anchor the whole text, with no trailing newline; only lowercase hex is allowed, as
    // toHex writes it.
    static const QRegularExpression pattern(QStringLiteral("\\A[0-9a-f]{64}\\.(jpg|png|gif|webp)\\z"));
    return pattern.match(name).hasMatch();
}

const char *contentTypeOf(const QString &name)
{
    if (name.endsWith(u".png"))
        return "image/png";
    if (name.endsWith(u".gif"))
        return "image/gif";
    if (name.endsWith(u".webp"))
        return "image/webp";
    // Any other name, including one of no known kind, is given the JPEG type.
    return "image/jpeg";
}

} // namespace DrinkPicture
