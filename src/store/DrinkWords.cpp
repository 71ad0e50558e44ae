// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/DrinkWords.h"

#include "platform/SqlDatabase.h"
#include "platform/SqlTransaction.h"
#include "store/TextEncoding.h"
#include "store/TextNormalization.h"

#include <QHash>

#include <QSet>
#include <QStringList>
#include <string>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Shorter pieces are held by so many words that reading the drinks costs no more.
constexpr qsizetype kShortestPiece = 3;
// A piece held by more words than this is looked for in the drinks themselves.
constexpr int kMostWords = 256;
// Past this many drinks written since the last search, building the index afresh costs less than catching up.
constexpr std::int64_t kCatchUpAtMost = 20000;

// What the engine's simple tokenizer keeps in a word: ASCII letters and digits and every character beyond ASCII.
bool isWordCharacter(QChar ch)
{
    const char16_t code = ch.unicode();
    return code >= 0x80 || (code >= u'0' && code <= u'9') || (code >= u'a' && code <= u'z')
        || (code >= u'A' && code <= u'Z');
}

QString indexedText(const QString &stored)
{
    return searchKey(DecodeText(stored));
}

void collectWords(const QString &text, QSet<QString> *words)
{
    qsizetype start = -1;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const bool inWord = i < text.size() && isWordCharacter(text[i]);
        if (inWord && start < 0)
            start = i;
        else if (!inWord && start >= 0) {
            words->insert(text.mid(start, i - start));
            start = -1;
        }
    }
}

// The word itself and each ending of it long enough to be looked for, starting on a whole character.
QList<QString> endingsOf(const QString &word)
{
    QList<QString> endings { word };
    for (qsizetype at = 1; word.size() - at >= kShortestPiece; ++at) {
        if (!word[at].isLowSurrogate())
            endings.append(word.mid(at));
    }
    return endings;
}

// Adds the words the index does not know yet, with their endings: a batch of words at a time, each batch's rows in
// the order of the index they go to, so a million new words never sit in memory with all their endings at once.
void addWords(SqlDatabase &db, const QSet<QString> &words, bool checkKnown)
{
    constexpr qsizetype kWordsPerBatch = 20000;
    SqlQuery known = db.cached("SELECT 1 FROM WordSuffixes WHERE Suffix = ?1 AND Word = ?1");
    SqlQuery insert = db.cached("INSERT OR IGNORE INTO WordSuffixes (Suffix, Word) VALUES (?, ?)");
    std::vector<std::pair<QString, QString>> rows;
    qsizetype batched = 0;
    const auto flush = [&] {
        std::sort(rows.begin(), rows.end());
        for (const auto &[ending, word] : rows) {
            insert.bindAll(ending, word);
            insert.run();
            insert.reset();
        }
        rows.clear();
        batched = 0;
    };
    for (const QString &word : words) {
        if (checkKnown) {
            known.bind(1, word);
            const bool found = known.next();
            known.reset();
            if (found)
                continue;
        }
        for (const QString &ending : endingsOf(word))
            rows.emplace_back(ending, word);
        if (++batched == kWordsPerBatch)
            flush();
    }
    flush();
}

// Indexes the drinks a query gives (ID, Name, Description), collecting their words.
void indexDrinks(SqlDatabase &db, SqlQuery &drinks, QSet<QString> *words)
{
    SqlQuery insert = db.cached("INSERT INTO DrinkWords (docid, Name, Directions) VALUES (?, ?, ?)");
    while (drinks.next()) {
        const QString name = indexedText(drinks.text(1));
        const QString directions = indexedText(drinks.text(2));
        collectWords(name, words);
        collectWords(directions, words);
        insert.bindAll(drinks.int64(0), name, directions);
        insert.run();
        insert.reset();
    }
}

void buildAfresh(SqlDatabase &db)
{
    SqlTransaction transaction(db);
    // A new table costs far less than deleting every row of the old one, word by word.
    db.executeScript("DROP TABLE IF EXISTS DrinkWords;\nDELETE FROM WordSuffixes;\nDELETE FROM DrinkWordsPending;\n");
    db.executeScript(DrinkWords::schema());
    QSet<QString> words;
    SqlQuery drinks = db.prepare("SELECT ID, Name, Description FROM Drinks ORDER BY ID");
    indexDrinks(db, drinks, &words);
    addWords(db, words, false);
    DrinkWords::kept.markKept(db);
    transaction.commit();
}

void catchUp(SqlDatabase &db)
{
    SqlTransaction transaction(db);
    db.execute("DELETE FROM DrinkWords WHERE docid IN (SELECT DrinkID FROM DrinkWordsPending)");
    QSet<QString> words;
    SqlQuery drinks = db.prepare("SELECT ID, Name, Description FROM Drinks "
                                 "WHERE ID IN (SELECT DrinkID FROM DrinkWordsPending) ORDER BY ID");
    indexDrinks(db, drinks, &words);
    addWords(db, words, true);
    DrinkWords::kept.clearPending(db);
    transaction.commit();
}

// The smallest text greater than every text that starts with the piece: its last character, one up.
std::optional<QString> pastEveryEnding(const QString &piece)
{
    const bool pair = piece.size() >= 2 && piece.back().isLowSurrogate() && piece[piece.size() - 2].isHighSurrogate();
    const qsizetype lastAt = pair ? piece.size() - 2 : piece.size() - 1;
    char32_t last = pair ? QChar::surrogateToUcs4(piece[lastAt], piece.back()) : piece.back().unicode();
    if (last >= 0x10FFFF)
        return std::nullopt;
    ++last;
    if (last >= 0xD800 && last <= 0xDFFF)
        last = 0xE000;
    return piece.left(lastAt) + QString::fromUcs4(&last, 1);
}

std::optional<QStringList> wordsHolding(SqlDatabase &db, const QString &piece)
{
    const std::optional<QString> past = pastEveryEnding(piece);
    if (!past)
        return std::nullopt;
    SqlQuery query = db.cached("SELECT DISTINCT Word FROM WordSuffixes WHERE Suffix >= ? AND Suffix < ? LIMIT ?");
    query.bindAll(piece, *past, kMostWords + 1);
    QStringList words;
    while (query.next())
        words.append(query.text(0));
    if (words.size() > kMostWords)
        return std::nullopt;
    return words;
}

// Any of the words, each quoted as one term (words hold no quote, so none can end the quoting).
QString anyOf(const QStringList &words)
{
    QString expression;
    for (const QString &word : words) {
        if (!expression.isEmpty())
            expression += QStringLiteral(" OR ");
        expression += u'"' + word + u'"';
    }
    return expression;
}

} // namespace

namespace DrinkWords {

const KeptTable kept("DrinkWordsUpdate", "DrinkWordsPending", "DrinkID");

const char *schema()
{
    static const std::string text = std::string(R"sql(
CREATE VIRTUAL TABLE IF NOT EXISTS DrinkWords USING fts4(Name, Directions, tokenize=simple);
CREATE TABLE IF NOT EXISTS WordSuffixes (Suffix TEXT NOT NULL, Word TEXT NOT NULL, PRIMARY KEY (Suffix, Word))
    WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS DrinkWordsPending (DrinkID INTEGER PRIMARY KEY);
)sql") + kept.drinkTriggers("DrinkWords", "ID, Name, Description");
    return text.c_str();
}

bool isCurrent(SqlDatabase &db)
{
    return kept.isKept(db);
}

void markStale(SqlDatabase &db)
{
    kept.markStale(db);
}

void makeCurrent(SqlDatabase &db)
{
    if (!kept.isKept(db) || kept.morePendingThan(db, kCatchUpAtMost))
        buildAfresh(db);
    else if (kept.anyPending(db))
        catchUp(db);
}

std::optional<QList<qint32>> find(SqlDatabase &db, Column column, const QString &folded)
{
    if (folded.size() < kShortestPiece || !std::all_of(folded.begin(), folded.end(), isWordCharacter))
        return std::nullopt;
    makeCurrent(db);
    const std::optional<QStringList> words = wordsHolding(db, folded);
    if (!words)
        return std::nullopt;
    QList<qint32> ids;
    if (words->isEmpty())
        return ids;
    SqlQuery query
        = db.cached(column == Column::Name ? "SELECT docid FROM DrinkWords WHERE Name MATCH ? ORDER BY docid"
                                           : "SELECT docid FROM DrinkWords WHERE Directions MATCH ? ORDER BY docid");
    query.bind(1, anyOf(*words));
    while (query.next())
        ids.append(qint32(query.int64(0)));
    return ids;
}

QList<qint32> mismatches(SqlDatabase &db)
{
    QList<qint32> found;
    if (!isCurrent(db))
        return found;
    makeCurrent(db);
    // A word without its endings would be missed by every search for a piece of it.
    QHash<QString, bool> wordComplete;
    SqlQuery ending = db.prepare("SELECT 1 FROM WordSuffixes WHERE Suffix = ? AND Word = ?");
    const auto complete = [&](const QString &word) {
        auto known = wordComplete.constFind(word);
        if (known != wordComplete.constEnd())
            return *known;
        const QList<QString> endings = endingsOf(word);
        const bool all = std::all_of(endings.begin(), endings.end(), [&](const QString &suffix) {
            ending.bindAll(suffix, word);
            const bool there = ending.next();
            ending.reset();
            return there;
        });
        wordComplete.insert(word, all);
        return all;
    };
    {
        SqlQuery query = db.prepare("SELECT d.ID, d.Name, d.Description, w.docid IS NULL, w.Name, w.Directions "
                                    "FROM Drinks d LEFT JOIN DrinkWords w ON w.docid = d.ID ORDER BY d.ID");
        while (query.next()) {
            const QString name = indexedText(query.text(1));
            const QString directions = indexedText(query.text(2));
            QSet<QString> words;
            collectWords(name, &words);
            collectWords(directions, &words);
            if (query.boolean(3) || query.text(4) != name || query.text(5) != directions
                || !std::all_of(words.begin(), words.end(), complete))
                found.append(qint32(query.int64(0)));
        }
    }
    SqlQuery gone
        = db.prepare("SELECT docid FROM DrinkWords WHERE docid NOT IN (SELECT ID FROM Drinks) ORDER BY docid");
    while (gone.next())
        found.append(qint32(gone.int64(0)));
    std::sort(found.begin(), found.end());
    return found;
}

} // namespace DrinkWords
