// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/TextEncoding.h"

#include <QStringDecoder>

#include <utility>

namespace {

// Both directions use this shift, and each wraps within 1..255.
constexpr int kShift = 5;

char16_t decodeCode(char16_t code)
{
    // A value that falls below 1 after the shift wraps back: 3 decodes to 3 - 5 + 255 = 253, and
    // encoding 253 gives 253 + 5 - 255 = 3. Code 0 and codes above 255 pass unchanged.
    return (code >= 1 && code <= 255) ? char16_t(code - kShift < 1 ? code - kShift + 255 : code - kShift) : code;
}

template <typename Map> QString transform(const QString &value, Map map)
{
    QString result(value.size(), Qt::Uninitialized);
    QChar *out = result.data();
    for (const QChar ch : value) {
        const int code = ch.unicode();
        *out++ = (code >= 1 && code <= 255) ? QChar(map(code)) : ch;
    }
    return result;
}

} // namespace

QString EncodeText(const QString &value)
{
    // An empty or null input comes back as an empty, non-null string.
    if (value.isEmpty())
        return QStringLiteral("");
    return transform(value, [](int code) { return code + kShift > 255 ? code + kShift - 255 : code + kShift; });
}

QString DecodeText(const QString &value)
{
    return DecodeText(QString(value));
}

QString DecodeText(QString &&value)
{
    if (value.isEmpty())
        return QStringLiteral("");
    for (QChar &ch : value)
        ch = QChar(decodeCode(ch.unicode()));
    return std::move(value);
}

qsizetype decodedRoom(qsizetype bytes)
{
    // UTF-8 never takes fewer bytes than UTF-16 units; the decoder asks for one unit more.
    return bytes + 1;
}

qsizetype DecodeStoredText(const char *utf8, qsizetype bytes, char16_t *out)
{
    // Names are mostly ASCII: those are widened and shifted in one pass, without the general decoder.
    qsizetype ascii = 0;
    for (; ascii < bytes; ++ascii) {
        const auto byte = static_cast<unsigned char>(utf8[ascii]);
        if (byte >= 0x80)
            break;
        out[ascii] = decodeCode(byte);
    }
    if (ascii == bytes)
        return bytes;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    auto *start = reinterpret_cast<QChar *>(out);
    // Only the bytes from the first non-ASCII one onward go through the decoder, which appends
    // right after the units already written; Stateless means no partial sequence is carried
    // between calls.
    const QChar *end = decoder.appendToBuffer(start + ascii, QByteArrayView(utf8 + ascii, bytes - ascii));
    const qsizetype written = end - start;
    // The decoded units are still shifted, so each is mapped back; the bytes "ab" followed by the
    // two bytes of "é" give 3 units written.
    for (qsizetype i = ascii; i < written; ++i)
        out[i] = decodeCode(out[i]);
    return written;
}
