// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/CompactDrinkList.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

class SqlDatabase;

// Which drinks can be made, answered from memory. For every ingredient, the drinks whose recipes use it (sorted ids,
// one entry per drink, marked when a required line uses it); for every drink, how many of its ingredients each view
// finds wanting. A change of stock walks only the drinks that use the changed bottles, and a view is the drinks whose
// count is nought, in the drink list's order.
//
// The rules are the stored views' (store/DBLibAvailability.cpp): a drink needs at least one recipe line; a required
// line needs its ingredient on hand (Ingredients.OnHand: the stock with families and what is always on hand); for the
// non-alcoholic views every line, garnishes too, must be non-alcoholic; with substitutes counted, an ingredient not on
// hand is no lack when an ingredient of its substitute group is on hand. A line whose ingredient row is gone lacks it.
class AvailabilityIndex
{
public:
    enum class Rule { Stock, NonAlcoholic, Both, StockWithSubstitutes, BothWithSubstitutes };
    static constexpr int kRules = 5;

    // Reads the recipe lines once in ingredient order, every ingredient's standing and every drink's name, all in
    // one read transaction. Null when the drinks' ids are too scattered to count by id (a file no program of ours
    // writes; the views then use the stored flags) or when `cancelled` says so on the way.
    static std::unique_ptr<AvailabilityIndex> build(SqlDatabase &db, const std::function<bool()> &cancelled = {});

    // After marks of ingredients changed (stock, non-alcoholic, substitute groups, families, ingredients added or
    // gone): reads every ingredient's standing again and moves the counts of the drinks that use the ones that moved.
    void ingredientsChanged(SqlDatabase &db);
    // After the recipes or names of the drinks of an id range were written: added, changed or deleted.
    void drinksChanged(SqlDatabase &db, qint32 firstId, qint32 lastId);

    // The drinks a rule lists, in the drink list's order (the names shared with allDrinks, not copied).
    CompactDrinkList drinks(Rule rule) const;
    qsizetype count(Rule rule) const;
    bool canMake(qint32 drinkId, Rule rule) const;
    // What to buy next, from the stock alone: for each ingredient, how many drinks lack it and nothing else.
    QHash<qint32, int> drinksCompletedByEach() const;
    // The drinks that lack that ingredient and nothing else, by id.
    QList<qint32> drinksCompletedBy(qint32 ingredientId) const;
    // Every ingredient's name, by id, as read with their standings, and its place among them in name order.
    const QHash<qint32, QString> &ingredientNames() const { return m_ingredientNames; }
    int ingredientNameRank(qint32 ingredientId) const { return m_ingredientNameRank.value(ingredientId); }
    // Every drink, in the drink list's order.
    const CompactDrinkList &allDrinks() const { return m_byName; }
    // What the index holds, in bytes (its arrays, not the allocator's overhead).
    qsizetype memoryBytes() const;

private:
    // An ingredient's standing, as bits; 0 for one whose row is gone.
    enum Standing : quint8 { OnHand = 1, NonAlcoholic = 2, GroupOnHand = 4 };
    // One drink's counts: its ingredients, for every rule how many it lacks, and the ids of those the stock lacks
    // added up (wrapping): while it lacks one, that one's id.
    struct Counts {
        quint16 ingredients = 0;
        std::array<quint16, kRules> lacking {};
        quint32 lackingSum = 0;
    };
    // A drink id in a posting, with this bit set when a required line uses the ingredient.
    static constexpr quint32 kRequired = 0x80000000u;

    static bool lacks(Rule rule, quint8 standing, bool required);
    // Every ingredient's standing, and its name into `names`.
    static std::unordered_map<qint32, quint8> readStandings(SqlDatabase &db, QHash<qint32, QString> &names);
    // The rules a line lacks under a standing, as bits (rule i at bit i): for a garnish, and for a required line.
    using Lacking = std::array<quint8, 2>;
    static Lacking lacking(quint8 standing);
    // Moves the counts of the drinks of an ingredient's postings from what one standing lacks to another's.
    void move(const std::vector<quint32> &postings, qint32 ingredientId, Lacking was, Lacking is);
    // Adds a recipe line of a drink to an ingredient's drinks (sorted by drink, the lines of a drink in a row); true
    // when the drink is new there.
    static bool addPosting(std::vector<quint32> &postings, qint32 drinkId, bool required);
    Counts &countsOf(qint32 drinkId);
    void readNames(SqlDatabase &db, qint32 firstId, qint32 lastId);

    std::unordered_map<qint32, std::vector<quint32>> m_postings;
    std::unordered_map<qint32, quint8> m_standings;
    void takeNames(QHash<qint32, QString> names);

    QHash<qint32, QString> m_ingredientNames;
    QHash<qint32, int> m_ingredientNameRank;
    std::vector<Counts> m_counts; // by drink id
    CompactDrinkList m_byName;
    // Each rule's list as last worked out, until the next change: a view counts its drinks before it lists them.
    mutable std::array<std::optional<CompactDrinkList>, kRules> m_listed;
};
