#include "store/TextEncoding.h"

#include <utility>

namespace {

constexpr int kShift = 5;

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
    for (QChar &ch : value) {
        const int code = ch.unicode();
        if (code >= 1 && code <= 255)
            ch = QChar(code - kShift < 1 ? code - kShift + 255 : code - kShift);
    }
    return std::move(value);
}
