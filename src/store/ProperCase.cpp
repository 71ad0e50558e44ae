#include "store/ProperCase.h"

namespace {

bool startsWord(QChar previous)
{
    switch (previous.unicode()) {
    case u' ':
    case u'\t':
    case u'\r':
    case u'\n':
    case u'\v':
    case u'\f':
    case u'\0':
        return true;
    default:
        return false;
    }
}

} // namespace

QString ProperCase(const QString &text)
{
    QString result = text;
    QChar previous = u' ';
    for (QChar &ch : result) {
        // Single-character case mapping keeps the length (no "ß" → "SS").
        const QChar mapped = startsWord(previous) ? ch.toUpper() : ch.toLower();
        previous = ch;
        ch = mapped;
    }
    return result;
}
