// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/ProperCase.h"

#include <QStringList>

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

// A hyphen or slash starts a word of its own ("Honey-Ginger", "Lemon/Lime"), except the small linking words inside a
// compound ("Half-and-Half", "Crème-de-Menthe").
bool startsJoinedWord(const QString &text, qsizetype at)
{
    static const QStringList linking = { QStringLiteral("and"), QStringLiteral("or"), QStringLiteral("of"),
        QStringLiteral("de"), QStringLiteral("du"), QStringLiteral("la"), QStringLiteral("le"), QStringLiteral("in"),
        QStringLiteral("the"), QStringLiteral("a"), QStringLiteral("en") };
    qsizetype end = at;
    while (end < text.size() && text.at(end).isLetter())
        ++end;
    const bool inside = end < text.size() && (text.at(end) == u'-' || text.at(end) == u'/');
    return !(inside && linking.contains(text.mid(at, end - at).toLower()));
}

} // namespace

QString ProperCase(const QString &text)
{
    QString result = text;
    QChar previous = u' ';
    for (qsizetype i = 0; i < result.size(); ++i) {
        QChar &ch = result[i];
        const bool joined = (previous == u'-' || previous == u'/') && startsJoinedWord(text, i);
        // Single-character case mapping keeps the length (no "ß" → "SS").
        const QChar mapped = startsWord(previous) || joined ? ch.toUpper() : ch.toLower();
        previous = ch;
        ch = mapped;
    }
    return result;
}
