// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/CompactDrinkList.h"
#include "store/DrinkListEntry.h"

#include <QAbstractListModel>
#include <QSet>

// The drink list's rows: drink names kept in alphabetical order (letter case ignored), each with its id.
// Filled in one step, so a 100,000-drink view costs at most one sort and one reset; the names are kept
// compactly (see CompactDrinkList).
class DrinkListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    static constexpr int IdRole = Qt::UserRole + 1;

    explicit DrinkListModel(QObject *parent = nullptr);

    // Shows these drinks, in the list's order, or in the order given (strongest first, say). The list replaced is
    // kept until releaseReplaced(), so that freeing it need not hold up showing the new one.
    enum class Order { ByName, AsGiven };
    void setDrinks(CompactDrinkList drinks, Order order = Order::ByName);
    bool inNameOrder() const { return m_order == Order::ByName; }
    void clear();
    // Frees the list that the last setDrinks() replaced.
    void releaseReplaced();
    bool holdsReplaced() const { return !m_replaced.isEmpty(); }

    void removeDrinkAt(int row);
    // Puts one drink in its place in the name order (at the end of a list in another order); returns its row.
    int insertDrink(const DrinkListEntry &drink);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    DrinkListEntry drinkAt(int row) const { return m_drinks.at(row); }
    QString nameAt(int row) const { return m_drinks.nameAt(row); }
    // The row of the drink with this id; -1 when it is not listed.
    int rowOf(qint32 drinkId) const;
    const CompactDrinkList &compactDrinks() const { return m_drinks; }
    // The listed drinks as a plain list, for the windows that take one.
    DrinkList drinks() const { return m_drinks.toList(); }
    // Those of these drinks that are listed, in the list's order; only their names are made.
    DrinkList drinksAmong(const QSet<qint32> &ids) const;
    QList<QString> names() const { return m_drinks.names(); }

    // The first row at or after start whose name begins with the text, letter case ignored; -1 if none.
    int findPrefix(const QString &text, int start) const;
    // When no name begins with the text so: the first name that begins with it when accents do not count either,
    // else the first that holds it anywhere ("brulot" finds CAFÉ BRÛLOT); -1 if none.
    int findLoosely(const QString &text) const;

private:
    CompactDrinkList m_drinks;
    CompactDrinkList m_replaced;
    Order m_order = Order::ByName;
};
