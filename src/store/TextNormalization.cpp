// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/TextNormalization.h"

#include <algorithm>

QString normalizedText(const QString &text)
{
    return text.normalized(QString::NormalizationForm_C);
}

QString ingredientKey(const QString &name)
{
    // Folding can leave a letter and its accent apart again; composing once more makes equal names equal keys.
    return normalizedText(normalizedText(name.trimmed()).toCaseFolded());
}

QString searchKey(const QString &name)
{
    // Decomposing splits each accented letter into a base letter and a combining mark, so dropping
    // the non-spacing marks turns "Brûlot" into "Brulot" before folding makes it "brulot".
    const QString decomposed = name.normalized(QString::NormalizationForm_D);
    QString key;
    key.reserve(decomposed.size());
    for (const QChar ch : decomposed) {
        if (ch.category() != QChar::Mark_NonSpacing)
            key.append(ch);
    }
    return key.toCaseFolded();
}

namespace {

// Whether the match at this place begins a word ("gin" in "Sloe Gin", not in "Ginger" seen from "Candied").
bool startsWord(const QString &key, qsizetype at)
{
    return at == 0 || !key.at(at - 1).isLetterOrNumber();
}

} // namespace

MatchRank rankMatch(const QString &candidate, const QString &wanted)
{
    // Only the candidate is trimmed and folded here; wanted must already be a searchKey, or
    // accented or upper-case input never matches.
    const QString key = searchKey(candidate.trimmed());
    // An empty search matches every name, and ranks it Anywhere rather than Exact.
    if (wanted.isEmpty())
        return MatchRank::Anywhere;
    if (key == wanted)
        return MatchRank::Exact;
    if (key.startsWith(wanted))
        return MatchRank::Prefix;
    MatchRank best = MatchRank::None;
    // Every occurrence is tried, overlapping ones included, because a later one may be a whole
    // word: "gin" in "candied ginger" starts at 8 but is followed by "g", so it counts as
    // WordStart.
    for (qsizetype at = key.indexOf(wanted); at >= 0; at = key.indexOf(wanted, at + 1)) {
        const qsizetype end = at + wanted.size();
        const bool endsWord = end == key.size() || !key.at(end).isLetterOrNumber();
        if (startsWord(key, at) && endsWord)
            return MatchRank::Word;
        // std::min picks the better rank because the enum lists better ranks first, with None
        // last.
        best = std::min(best, startsWord(key, at) ? MatchRank::WordStart : MatchRank::Anywhere);
    }
    return best;
}

int compareNames(const QString &a, const QString &b)
{
    return NameOrder(a).compare(NameOrder(b));
}

NameOrder::NameOrder(const QString &name)
    : key(searchKey(name))
    , name(name)
{ }

int NameOrder::compare(const NameOrder &other) const
{
    // Folded keys decide first, and the case-insensitive and then exact comparisons only break
    // ties, so only identical texts compare equal.
    if (const int order = key.compare(other.key))
        return order;
    if (const int order = name.compare(other.name, Qt::CaseInsensitive))
        return order;
    return name.compare(other.name);
}

QString storedDrinkName(const QString &name)
{
    return normalizedText(name).trimmed().toUpper();
}

QString shownText(const QString &text)
{
    QString shown;
    shown.reserve(text.size());
    for (const QChar ch : text) {
        const char16_t code = ch.unicode();
        // Carriage return is escaped as well; C1 codes 0x7F..0x9F are also written out, so 0x9B
        // becomes "\x9b".
        const bool control = (code < 0x20 && code != u'\n' && code != u'\t') || (code >= 0x7F && code <= 0x9F);
        if (control)
            shown += QStringLiteral("\\x%1").arg(int(code), 2, 16, QLatin1Char('0'));
        else
            shown += ch;
    }
    return shown;
}
