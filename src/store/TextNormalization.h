// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

#include <algorithm>
#include <utility>
#include <vector>

// Texts that a user or a file supplies are stored in Unicode normal form C, so "é" typed as one character and as
// "e" plus a combining accent are the same text.
QString normalizedText(const QString &text);

// A drink's name as it is stored and looked up, wherever it comes from (a form, a file, a page): normal form C,
// blanks around it removed, upper case ("  Paloma " is PALOMA).
QString storedDrinkName(const QString &name);

// Outside text (a file's, a page's, the exchange's) as a message quotes it: control characters other than line
// breaks and tabs are written out ("\x1b", "\x07", "\x00"), so a file can neither recolour nor clear the user's
// terminal, nor cut a message short.
QString shownText(const QString &text);

// The form in which ingredient names are compared: normal form C, blanks around it removed, letter case folded for
// every alphabet ("CRÈME DE CACAO", "crème de cacao" and "Cre\u0300me de cacao" share one key).
QString ingredientKey(const QString &name);

// The form in which a search compares texts: accents removed, letter case folded for every alphabet, so "brulot",
// "BRÛLOT" and "Brûlot" are one text.
QString searchKey(const QString &text);

// How well a name matches what was typed (given as its searchKey): exact, then at the start, then a whole later
// word ("Sloe Gin"), then the start of one ("Candied Ginger"), then anywhere. Filters list better matches first.
enum class MatchRank { Exact, Prefix, Word, WordStart, Anywhere, None };
MatchRank rankMatch(const QString &candidate, const QString &wanted);

// Alphabetical order for names as people read them: letter case and accents do not count ("Élixir" sorts with the
// E's), then the plain texts decide so the order is total.
int compareNames(const QString &a, const QString &b);
inline bool nameLessThan(const QString &a, const QString &b)
{
    return compareNames(a, b) < 0;
}

// A name with its place in that order worked out once, for sorting many names without folding each again at
// every comparison.
struct NameOrder {
    explicit NameOrder(const QString &name);
    // As compareNames.
    int compare(const NameOrder &other) const;

    QString key;
    QString name;
};

// Sorts items by their names in that order, keeping items of equal names as they were; each name is folded once.
template <typename Item, typename NameOf> void sortByName(QList<Item> &items, NameOf nameOf)
{
    std::vector<std::pair<NameOrder, qsizetype>> order;
    order.reserve(items.size());
    for (qsizetype i = 0; i < items.size(); ++i)
        order.emplace_back(NameOrder(nameOf(items.at(i))), i);
    std::stable_sort(
        order.begin(), order.end(), [](const auto &a, const auto &b) { return a.first.compare(b.first) < 0; });
    QList<Item> sorted;
    sorted.reserve(items.size());
    for (const auto &entry : order)
        sorted.append(std::move(items[entry.second]));
    items = std::move(sorted);
}
