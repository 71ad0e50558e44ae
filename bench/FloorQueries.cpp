// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/FloorQueries.h"

#include "store/TextEncoding.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <stdexcept>

// Prepares the SQL once. On failure it throws with SQLite's message and the statement text.
BareStatement::BareStatement(sqlite3 *db, const char *sql)
    : m_db(db)
{
    if (sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr) != SQLITE_OK)
        throw std::runtime_error(std::string("bare statement: ") + sqlite3_errmsg(db) + " in: " + sql);
}

BareStatement::~BareStatement()
{
    sqlite3_finalize(m_stmt);
}

// A null QByteArray binds SQL NULL. SQLITE_STATIC means SQLite does not copy the bytes, so utf8
// must stay alive and unchanged until the statement is reset or rebound.
void BareStatement::bindText(int index, const QByteArray &utf8)
{
    if (utf8.isNull())
        sqlite3_bind_null(m_stmt, index);
    else
        sqlite3_bind_text(m_stmt, index, utf8.constData(), int(utf8.size()), SQLITE_STATIC);
}

void BareStatement::bindInt(int index, qint64 value)
{
    sqlite3_bind_int64(m_stmt, index, value);
}

// Steps through and discards every row. The reset comes before the error check, so the statement
// can be reused even after a failure.
void BareStatement::run()
{
    int rc = SQLITE_ROW;
    while (rc == SQLITE_ROW)
        rc = sqlite3_step(m_stmt);
    sqlite3_reset(m_stmt);
    if (rc != SQLITE_DONE)
        throw std::runtime_error(std::string("bare statement: ") + sqlite3_errmsg(m_db));
}

namespace {

DrinkRows rowsOf(const CompactDrinkList &drinks)
{
    DrinkRows rows;
    for (qsizetype row = 0; row < drinks.size(); ++row) {
        rows.ids.append(drinks.idAt(row));
        rows.names.append(drinks.nameAt(row));
    }
    return rows;
}

} // namespace

namespace FloorQueries {

void disagree(const QString &opName, const QString &what)
{
    throw std::runtime_error(
        QStringLiteral("%1: the program and the bare engine disagree: %2").arg(opName, what).toStdString());
}

// Compares the drinks the program listed with those the bare query returns, ids and names
// together. With sameOrder false both sides are sorted by id first, so only the set of drinks must
// match. Any difference throws through disagree.
void checkSameDrinks(const QString &opName, const CompactDrinkList &listed, BareStatement &statement, bool sameOrder)
{
    DrinkRows bare;
    FloorQueries::stepIdsAndNames(statement, &bare);
    DrinkRows program = rowsOf(listed);
    if (!sameOrder) {
        // Takes the rows by value, sorts a list of indices by id and rebuilds both lists in that
        // order, so ids and names stay paired.
        const auto byId = [](DrinkRows rows) {
            QList<qsizetype> order(rows.ids.size());
            std::iota(order.begin(), order.end(), 0);
            std::sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) { return rows.ids[a] < rows.ids[b]; });
            DrinkRows sorted;
            for (const qsizetype i : order) {
                sorted.ids.append(rows.ids[i]);
                sorted.names.append(rows.names[i]);
            }
            return sorted;
        };
        bare = byId(bare);
        program = byId(program);
    }
    if (program.ids != bare.ids || program.names != bare.names)
        disagree(opName,
            QStringLiteral("the program lists %1 drinks, the bare query %2")
                .arg(program.ids.size())
                .arg(bare.ids.size()));
    std::fprintf(stderr, "%s: %lld drinks listed, the bare query agrees\n", qPrintable(opName),
        static_cast<long long>(bare.ids.size()));
}

const char *const kAllDrinks = "SELECT ID, Name FROM Drinks ORDER BY Name";

// Reads the stored flag columns. The combined flag falls through to the final return, so every
// enum value gets a query.
const char *cachedView(ViewFlag flag)
{
    switch (flag) {
    case ViewFlag::CurrentStock:
        return "SELECT ID, Name FROM Drinks WHERE CurrentStock = 1 ORDER BY Name";
    case ViewFlag::NonAlcoholic:
        return "SELECT ID, Name FROM Drinks WHERE NonAlcoholic = 1 ORDER BY Name";
    case ViewFlag::CurrentStockNonAlcoholic:
        break;
    }
    return "SELECT ID, Name FROM Drinks WHERE CurrentStockNonAlcoholic = 1 ORDER BY Name";
}

// A drink counts when it has at least one recipe line and no non-optional line whose ingredient
// lacks the flag. With LEFT JOIN and IS NOT 1, a line whose ingredient row is missing, or whose
// flag is NULL, counts as unsuitable.
const char *computedView(ViewFlag flag)
{
    // The test for an unsuitable line comes first: most drinks have one among their first lines.
    switch (flag) {
    case ViewFlag::CurrentStock:
        return "SELECT d.ID, d.Name FROM Drinks d WHERE NOT EXISTS (SELECT 1 FROM DrinkInfo i LEFT JOIN "
               "Ingredients g ON g.ID = i.IngID WHERE i.DrinkID = d.ID AND i.Optional = 0 AND g.CurrentStock IS NOT 1) "
               "AND EXISTS (SELECT 1 FROM DrinkInfo i WHERE i.DrinkID = d.ID)";
    case ViewFlag::NonAlcoholic:
        return "SELECT d.ID, d.Name FROM Drinks d WHERE NOT EXISTS (SELECT 1 FROM DrinkInfo i LEFT JOIN "
               "Ingredients g ON g.ID = i.IngID WHERE i.DrinkID = d.ID AND i.Optional = 0 AND g.NonAlcohol IS NOT 1) "
               "AND EXISTS (SELECT 1 FROM DrinkInfo i WHERE i.DrinkID = d.ID)";
    case ViewFlag::CurrentStockNonAlcoholic:
        break;
    }
    return "SELECT d.ID, d.Name FROM Drinks d WHERE NOT EXISTS (SELECT 1 FROM DrinkInfo i LEFT JOIN "
           "Ingredients g ON g.ID = i.IngID WHERE i.DrinkID = d.ID AND i.Optional = 0 AND (g.CurrentStock IS NOT 1 OR "
           "g.NonAlcohol IS NOT 1)) AND EXISTS (SELECT 1 FROM DrinkInfo i WHERE i.DrinkID = d.ID)";
}

// Counts, per ingredient, the drinks in DrinkNeeds that miss exactly that one ingredient. Ties are
// broken by ingredient name.
const char *const kBuyNextRanking
    = "SELECT g.ID, g.Ingredient, c.Drinks FROM (SELECT FirstMissing AS Need, COUNT(*) AS Drinks FROM DrinkNeeds "
      "WHERE Missing = 1 GROUP BY FirstMissing) c JOIN Ingredients g ON g.ID = c.Need ORDER BY c.Drinks DESC, "
      "g.Ingredient";

// A drink missing exactly two ingredients counts once toward each of them. UNION ALL keeps both
// rows when FirstMissing and LastMissing are two ingredients.
const char *const kStepCloserRanking
    = "SELECT g.ID, g.Ingredient, c.Drinks FROM (SELECT Need, COUNT(*) AS Drinks FROM (SELECT FirstMissing AS Need "
      "FROM DrinkNeeds WHERE Missing = 2 UNION ALL SELECT LastMissing FROM DrinkNeeds WHERE Missing = 2) GROUP BY "
      "Need) "
      "c JOIN Ingredients g ON g.ID = c.Need ORDER BY c.Drinks DESC, g.Ingredient";

// Computes the same kind of ranking from the recipes instead of DrinkNeeds. For each drink it
// counts the distinct non-optional ingredients out of stock, and where that count is 1, MIN picks
// that single ingredient.
const char *const kBuyNextFromRecipes
    = "SELECT g.ID, g.Ingredient, c.Drinks FROM (SELECT Need, COUNT(*) AS Drinks FROM (SELECT MIN(i.IngID) AS Need, "
      "COUNT(DISTINCT i.IngID) AS Lacking FROM DrinkInfo i LEFT JOIN Ingredients g ON g.ID = i.IngID "
      "WHERE i.Optional = 0 AND g.CurrentStock IS NOT 1 GROUP BY i.DrinkID) WHERE Lacking = 1 GROUP BY Need) c "
      "JOIN Ingredients g ON g.ID = c.Need ORDER BY c.Drinks DESC, g.Ingredient";

// Applies the three conditions of computedView as stored flags, only for drinks whose ID lies
// between the two bound values.
const char *const kRecomputeFlags
    = "UPDATE Drinks SET "
      "CurrentStock = NOT EXISTS (SELECT 1 FROM DrinkInfo i LEFT JOIN Ingredients g ON g.ID = i.IngID "
      "WHERE i.DrinkID = Drinks.ID AND i.Optional = 0 AND g.CurrentStock IS NOT 1) "
      "AND EXISTS (SELECT 1 FROM DrinkInfo i WHERE i.DrinkID = Drinks.ID), "
      "NonAlcoholic = NOT EXISTS (SELECT 1 FROM DrinkInfo i LEFT JOIN Ingredients g ON g.ID = i.IngID "
      "WHERE i.DrinkID = Drinks.ID AND i.Optional = 0 AND g.NonAlcohol IS NOT 1) "
      "AND EXISTS (SELECT 1 FROM DrinkInfo i WHERE i.DrinkID = Drinks.ID), "
      "CurrentStockNonAlcoholic = NOT EXISTS (SELECT 1 FROM DrinkInfo i LEFT JOIN Ingredients g ON g.ID = i.IngID "
      "WHERE i.DrinkID = Drinks.ID AND i.Optional = 0 AND (g.CurrentStock IS NOT 1 OR g.NonAlcohol IS NOT 1)) "
      "AND EXISTS (SELECT 1 FROM DrinkInfo i WHERE i.DrinkID = Drinks.ID) "
      "WHERE ID BETWEEN ? AND ?";

const char *const kDrinkRow = "SELECT ID, Name, GlassType, Description, Favorite, Submitted FROM Drinks WHERE ID = ?";
const char *const kGlassName = "SELECT GlassType FROM GlassTypes WHERE GlassID = ?";
// Ordering by rowid returns a drink's lines in the order they were inserted.
const char *const kDrinkLines
    = "SELECT i.Amount, g.Ingredient, g.ID, g.CurrentStock FROM DrinkInfo i JOIN Ingredients g ON g.ID = i.IngID "
      "WHERE i.DrinkID = ? ORDER BY i.rowid";

const char *findLike(bool directions)
{
    return directions ? "SELECT ID FROM Drinks WHERE Description LIKE ? ESCAPE '\\' ORDER BY ID"
                      : "SELECT ID FROM Drinks WHERE Name LIKE ? ESCAPE '\\' ORDER BY ID";
}

const char *const kFindInDirectionsNames
    = "SELECT ID, Name FROM Drinks WHERE Description LIKE ? ESCAPE '\\' ORDER BY Name";

QByteArray storedLikePattern(const QString &word)
{
    QString escaped;
    for (const QChar ch : EncodeText(word)) {
        if (ch == u'%' || ch == u'_' || ch == u'\\')
            escaped.append(u'\\');
        escaped.append(ch);
    }
    return (u'%' + escaped + u'%').toUtf8();
}

// Folds each row's id, name length and first byte into a sum, so the columns are really read. Pass
// a null rows to only time the query; otherwise names are decoded to compare with the program's.
// Throws, after the reset, when stepping ends with anything but SQLITE_DONE.
qint64 stepIdsAndNames(BareStatement &statement, DrinkRows *rows)
{
    sqlite3_stmt *stmt = statement.get();
    qint64 sum = 0;
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const qint64 id = sqlite3_column_int64(stmt, 0);
        const auto *name = reinterpret_cast<const char *>(sqlite3_column_text(stmt, 1));
        const int bytes = sqlite3_column_bytes(stmt, 1);
        sum += id + bytes + (name && bytes > 0 ? name[0] : 0);
        if (rows) {
            rows->ids.append(qint32(id));
            rows->names.append(DecodeText(QString::fromUtf8(name, bytes)));
        }
    }
    sqlite3_reset(stmt);
    if (rc != SQLITE_DONE)
        throw std::runtime_error("bare statement: stepping failed");
    return sum;
}

// Like stepIdsAndNames, but reads only the first column.
qint64 stepIds(BareStatement &statement, QList<qint32> *ids)
{
    sqlite3_stmt *stmt = statement.get();
    qint64 sum = 0;
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const qint64 id = sqlite3_column_int64(stmt, 0);
        sum += id;
        if (ids)
            ids->append(qint32(id));
    }
    sqlite3_reset(stmt);
    if (rc != SQLITE_DONE)
        throw std::runtime_error("bare statement: stepping failed");
    return sum;
}

// Requests every column as text, so SQLite converts numeric values as well, and sums the byte
// counts.
qint64 stepRows(BareStatement &statement)
{
    sqlite3_stmt *stmt = statement.get();
    qint64 sum = 0;
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        for (int column = 0; column < sqlite3_column_count(stmt); ++column) {
            sqlite3_column_text(stmt, column);
            sum += sqlite3_column_bytes(stmt, column);
        }
    }
    sqlite3_reset(stmt);
    if (rc != SQLITE_DONE)
        throw std::runtime_error("bare statement: stepping failed");
    return sum;
}

// Collects each ingredient's drink count by id; a repeated id keeps the last count.
qint64 stepRanking(BareStatement &statement, QHash<qint32, qint64> *counts)
{
    sqlite3_stmt *stmt = statement.get();
    qint64 sum = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        const auto id = qint32(sqlite3_column_int64(stmt, 0));
        const qint64 drinks = sqlite3_column_int64(stmt, 2);
        const unsigned char *name = sqlite3_column_text(stmt, 1);
        sum += id + drinks + (name ? name[0] + sqlite3_column_bytes(stmt, 1) : 0);
        if (counts)
            counts->insert(id, drinks);
    }
    sqlite3_reset(stmt);
    return sum;
}

// Compares as hashes, so only the counts per ingredient must match, not the order. An empty
// ranking counts as a disagreement even when the program's is empty too.
void checkSameRanking(const QString &opName, const QHash<qint32, qint64> &program, BareStatement &statement)
{
    QHash<qint32, qint64> counted;
    stepRanking(statement, &counted);
    if (counted != program || counted.isEmpty())
        disagree(opName,
            QStringLiteral("the program ranks %1 ingredients, the bare query %2 (or their counts differ)")
                .arg(program.size())
                .arg(counted.size()));
    std::fprintf(stderr, "%s: %lld ingredients ranked, the bare query agrees\n", qPrintable(opName),
        static_cast<long long>(program.size()));
}

} // namespace FloorQueries
