// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/DrinkSearch.h"

#include "store/DBLib.h"
#include "store/DrinkWords.h"
#include "store/TextEncoding.h"
#include "store/TextNormalization.h"

namespace {

// The engine's LIKE compares ASCII letters without regard to case and every other character exactly; "_" stands
// for any one character. Stored characters are shifted by the text encoding, so each character of the folded search
// text takes one of three places in the pattern:
enum class Place {
    Exact, // its stored form, which matches exactly the characters that fold to it
    Wider, // its stored form, which also matches the other letter case of that stored letter
    Open, // "_": the characters that fold to it are stored too differently (or it is a wildcard when stored)
};

Place placeOf(char32_t folded, QChar stored)
{
    if (folded == 0 || folded >= 128 || stored == u'%' || stored == u'_')
        return Place::Open;
    // The Kelvin sign and the long s fold to these two as well, and are stored as themselves.
    if (folded == u'k' || folded == u's')
        return Place::Open;
    const auto isAsciiLetter = [](QChar ch) { return (ch >= u'a' && ch <= u'z') || (ch >= u'A' && ch <= u'Z'); };
    if (folded >= u'a' && folded <= u'z') {
        // A small letter and its capital stay one letter in two cases only while the shift keeps them letters.
        return stored >= u'a' && stored <= u'z' ? Place::Exact : Place::Open;
    }
    if (folded >= u'A' && folded <= u'Z')
        return Place::Open;
    // Some engine versions look for U+0080 as a lone byte, which also turns up inside other characters.
    return isAsciiLetter(stored) || stored.unicode() >= 0x80 ? Place::Wider : Place::Exact;
}

struct StoredPattern {
    QString like;
    // Whether the engine's answer is the search's answer, with nothing left to check on the decoded text.
    bool exact = true;
};

// A pattern that every stored text matches whose decoded, folded form contains the folded text: one pattern
// character for each character of it, so lengths agree as the engine counts them.
StoredPattern storedPattern(const QString &folded)
{
    const QString stored = EncodeText(folded);
    StoredPattern pattern;
    pattern.like.reserve(folded.size() + 2);
    pattern.like.append(u'%');
    for (qsizetype i = 0; i < folded.size(); ++i) {
        char32_t codePoint = folded[i].unicode();
        if (folded[i].isHighSurrogate() && i + 1 < folded.size() && folded[i + 1].isLowSurrogate()) {
            codePoint = QChar::surrogateToUcs4(folded[i], folded[i + 1]);
            ++i;
        }
        const Place place = placeOf(codePoint, stored[i]);
        pattern.like.append(place == Place::Open ? QChar(u'_') : stored[i]);
        pattern.exact = pattern.exact && place == Place::Exact;
    }
    pattern.like.append(u'%');
    // An empty text matches empty directions too, which count as none.
    pattern.exact = pattern.exact && !folded.isEmpty();
    return pattern;
}

// One pass over the drinks: those the pattern lets through, and those whose text may hold an accented letter
// (pourwell_may_hold_accents, see DBLib), where one may stand for the plain letter typed, which no pattern can say.
// The last column is the pattern's own answer.
const char *textQuery(DrinkSearch::Field field)
{
    if (field == DrinkSearch::Field::Name)
        return "SELECT ID, Name, Name LIKE ?1 FROM Drinks WHERE Name LIKE ?1 OR pourwell_may_hold_accents(Name) "
               "ORDER BY ID";
    return "SELECT ID, Description, Description LIKE ?1 FROM Drinks "
           "WHERE Description LIKE ?1 OR pourwell_may_hold_accents(Description) ORDER BY ID";
}

} // namespace

namespace DrinkSearch {

QString foldedText(const QString &text)
{
    return searchKey(text);
}

QList<qint32> findText(DBLib &db, Field field, const QString &text)
{
    const QString wanted = foldedText(text);
    const auto column = field == Field::Name ? DrinkWords::Column::Name : DrinkWords::Column::Directions;
    if (std::optional<QList<qint32>> indexed = DrinkWords::find(db.database(), column, wanted))
        return *std::move(indexed);
    const StoredPattern pattern = storedPattern(wanted);
    const auto matches = [&](const QString &stored) {
        const QString decoded = DecodeText(stored);
        if (field == Field::Directions && decoded.isEmpty())
            return false;
        // Most texts match as they stand; taking accents off costs far more.
        return decoded.toCaseFolded().contains(wanted) || foldedText(decoded).contains(wanted);
    };
    QList<qint32> ids;
    SqlQuery query = db.database().cached(textQuery(field));
    query.bind(1, pattern.like);
    while (query.next()) {
        // The engine's answer stands when the pattern is exact; any other drink is checked on its decoded text.
        if ((pattern.exact && query.boolean(2)) || matches(query.text(1)))
            ids.append(qint32(query.int64(0)));
    }
    return ids;
}

QList<qint32> findIngredient(DBLib &db, qint32 ingredientId)
{
    QList<qint32> ids;
    SqlQuery query
        = db.database().cached("SELECT DISTINCT Drinks.ID FROM Drinks INNER JOIN DrinkInfo "
                               "ON Drinks.ID = DrinkInfo.DrinkID WHERE DrinkInfo.IngID = ? ORDER BY Drinks.ID");
    query.bind(1, ingredientId);
    while (query.next())
        ids.append(qint32(query.int64(0)));
    return ids;
}

} // namespace DrinkSearch
