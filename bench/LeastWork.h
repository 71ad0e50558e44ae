// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QStringList>
#include <QtGlobal>

#include <vector>

struct sqlite3;

// The least work that answers "which drinks can I make" after a change of stock: plain arrays read once by bare
// statements (each ingredient's drinks by its required lines, each drink's count of lines not in stock, the drinks
// in name order) and a bare loop over them. Nothing of the program's runs here; it is the limit its index is held
// to, beside the engine's floor.
class LeastWork
{
public:
    explicit LeastWork(sqlite3 *db);

    // Bottles come in and run out: walks their drinks and moves the counts.
    void change(const QList<qint32> &in, const QList<qint32> &out);
    // The drinks with nothing missing, in name order.
    QList<qint32> canMake() const;
    // Their names, decoded (read once with the rest), for a bare list to show.
    QStringList canMakeNames() const;
    // What to buy next: for each ingredient, the drinks it alone would complete (by ingredient id; none for most).
    std::vector<qint32> completedBy() const;
    // Those ingredients ranked as the list shows them: most drinks first, equal counts by name (ids).
    std::vector<qint32> buyNext() const;

private:
    void move(qint32 ingredient, int sign);

    std::vector<std::vector<qint32>> m_drinksOf; // by ingredient id
    std::vector<quint8> m_onHand; // by ingredient id
    std::vector<quint16> m_missing; // by drink id
    std::vector<qint64> m_missingSum; // by drink id: the ids of the ingredients missing, added up
    std::vector<quint8> m_hasLines; // by drink id
    std::vector<qint32> m_byName;
    std::vector<qint32> m_ingredientRank; // by ingredient id: its place in name order
    QStringList m_names; // decoded, in name order
};
