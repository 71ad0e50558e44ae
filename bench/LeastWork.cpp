// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/LeastWork.h"

#include "bench/FloorQueries.h"
#include "store/TextEncoding.h"

#include <sqlite3.h>

#include <algorithm>

namespace {

// Prepares sql once on db and hands each row to row for as long as stepping yields one; the
// statement is released when this returns, so it needs no reset.
template <typename Row> void eachRow(sqlite3 *db, const char *sql, Row row)
{
    BareStatement statement(db, sql);
    while (sqlite3_step(statement.get()) == SQLITE_ROW)
        row(statement.get());
}

// Grows values until index is in range, new slots starting at zero, and returns that slot: index 7
// on a vector of three grows it to eight. Every array here is filled through this, so its size
// follows the largest id seen.
template <typename T> T &at(std::vector<T> &values, qint64 index)
{
    if (size_t(index) >= values.size())
        values.resize(size_t(index) + 1);
    return values[size_t(index)];
}

} // namespace

LeastWork::LeastWork(sqlite3 *db)
{
    // rank counts rows in ingredient name order, so each ingredient id gets its place in that
    // order, from 0.
    qint32 rank = 0;
    eachRow(db, "SELECT ID FROM Ingredients ORDER BY Ingredient",
        [&](sqlite3_stmt *row) { at(m_ingredientRank, sqlite3_column_int(row, 0)) = rank++; });
    // OnHand IS 1 gives 1 only for a stored 1; anything else, NULL included, reads as not on hand.
    eachRow(db, "SELECT ID, OnHand IS 1 FROM Ingredients",
        [&](sqlite3_stmt *row) { at(m_onHand, sqlite3_column_int(row, 0)) = quint8(sqlite3_column_int(row, 1)); });
    // Sorted by ingredient then drink, one ingredient's drinks arrive together and in order, so
    // comparing with the last drink kept holds each drink at most once per ingredient.
    eachRow(db, "SELECT DISTINCT IngID, DrinkID, Optional = 0 FROM DrinkInfo ORDER BY IngID, DrinkID",
        [&](sqlite3_stmt *row) {
            const qint32 ingredient = sqlite3_column_int(row, 0);
            const qint32 drink = sqlite3_column_int(row, 1);
            // Any line, optional or not, marks the drink as having lines; a drink with none is
            // never listed as makeable.
            at(m_hasLines, drink) = 1;
            // Optional lines leave the counts alone: they never make a drink lack anything.
            if (sqlite3_column_int(row, 2) == 0)
                return;
            std::vector<qint32> &drinks = at(m_drinksOf, ingredient);
            if (!drinks.empty() && drinks.back() == drink)
                return;
            drinks.push_back(drink);
            // An id beyond the stock marks counts as not on hand. The ids missing are summed, so a
            // drink lacking only ingredient 5 holds a sum of 5.
            if (size_t(ingredient) >= m_onHand.size() || !m_onHand[size_t(ingredient)]) {
                ++at(m_missing, drink);
                at(m_missingSum, drink) += ingredient;
            }
        });
    // The counts grew only as far as the last drink lacking something; sized like m_hasLines, any
    // drink with lines can be indexed in them.
    m_missing.resize(m_hasLines.size());
    m_missingSum.resize(m_hasLines.size());
    // Names and ids are appended together, so row i of m_names names the drink in row i of
    // m_byName.
    eachRow(db, "SELECT ID, Name FROM Drinks ORDER BY Name", [&](sqlite3_stmt *row) {
        m_byName.push_back(sqlite3_column_int(row, 0));
        m_names.append(DecodeText(QString::fromUtf8(
            reinterpret_cast<const char *>(sqlite3_column_text(row, 1)), sqlite3_column_bytes(row, 1))));
    });
}

// An ingredient no drink requires has no entry and moves nothing. With sign -1 it arrives: a drink
// lacking ids 3 and 8 (count 2, sum 11) becomes count 1, sum 8 when 3 comes in.
void LeastWork::move(qint32 ingredient, int sign)
{
    if (size_t(ingredient) >= m_drinksOf.size())
        return;
    for (const qint32 drink : m_drinksOf[size_t(ingredient)]) {
        m_missing[size_t(drink)] = quint16(m_missing[size_t(drink)] + sign);
        m_missingSum[size_t(drink)] += sign * qint64(ingredient);
    }
}

// exchange returns the old mark, so only a real change moves the counts: an ingredient already on
// hand, or named twice, moves nothing. Arrivals go first, so one named in both ends up not on
// hand.
void LeastWork::change(const QList<qint32> &in, const QList<qint32> &out)
{
    for (const qint32 ingredient : in) {
        if (!std::exchange(at(m_onHand, ingredient), quint8(1)))
            move(ingredient, -1);
    }
    for (const qint32 ingredient : out) {
        if (std::exchange(at(m_onHand, ingredient), quint8(0)))
            move(ingredient, +1);
    }
}

// Walking m_byName keeps name order; drinks beyond m_hasLines count as having no lines.
QList<qint32> LeastWork::canMake() const
{
    QList<qint32> drinks;
    for (const qint32 drink : m_byName) {
        if (size_t(drink) < m_hasLines.size() && m_hasLines[size_t(drink)] && m_missing[size_t(drink)] == 0)
            drinks.append(drink);
    }
    return drinks;
}

// Walks by row so the name taken from m_names is the one read with that drink.
QStringList LeastWork::canMakeNames() const
{
    QStringList names;
    for (size_t row = 0; row < m_byName.size(); ++row) {
        const qint32 drink = m_byName[row];
        if (size_t(drink) < m_hasLines.size() && m_hasLines[size_t(drink)] && m_missing[size_t(drink)] == 0)
            names.append(m_names[qsizetype(row)]);
    }
    return names;
}

// A drink lacking exactly one ingredient has that ingredient's id as its sum; that ingredient has
// required lines, so the id lies inside m_drinksOf. A drink lacking only 12 adds one to slot 12.
std::vector<qint32> LeastWork::completedBy() const
{
    std::vector<qint32> completed(m_drinksOf.size());
    for (size_t drink = 0; drink < m_missing.size(); ++drink) {
        if (m_missing[drink] == 1)
            ++completed[size_t(m_missingSum[drink])];
    }
    return completed;
}

// The count is negated so an ascending sort puts most drinks first, equal counts then falling to
// name rank. It returns ranks, not ids; an ingredient with no rank takes 0.
std::vector<qint32> LeastWork::buyNext() const
{
    const std::vector<qint32> completes = completedBy();
    std::vector<std::pair<qint32, qint32>> ranked; // (-drinks, rank)
    for (size_t id = 0; id < completes.size(); ++id) {
        if (completes[id] > 0)
            ranked.emplace_back(-completes[id], id < m_ingredientRank.size() ? m_ingredientRank[id] : 0);
    }
    std::sort(ranked.begin(), ranked.end());
    std::vector<qint32> ranks;
    ranks.reserve(ranked.size());
    for (const auto &entry : ranked)
        ranks.push_back(entry.second);
    return ranks;
}
