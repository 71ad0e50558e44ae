// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/DrinkListModel.h"

#include "store/TextNormalization.h"

#include <algorithm>
#include <utility>

DrinkListModel::DrinkListModel(QObject *parent)
    : QAbstractListModel(parent)
{ }

void DrinkListModel::setDrinks(CompactDrinkList drinks, Order order)
{
    // The store says when its order is the list's already; otherwise one pass proves it or the list is sorted.
    if (order == Order::ByName)
        drinks.putInListOrder();
    m_order = order;
    beginResetModel();
    CompactDrinkList replaced = std::exchange(m_drinks, std::move(drinks));
    // An empty list costs nothing to free; a second list replaced before the first was released goes now.
    if (!replaced.isEmpty())
        m_replaced = std::move(replaced);
    endResetModel();
}

void DrinkListModel::clear()
{
    setDrinks({});
}

void DrinkListModel::releaseReplaced()
{
    m_replaced = {};
}

void DrinkListModel::removeDrinkAt(int row)
{
    if (row < 0 || row >= m_drinks.size())
        return;
    beginRemoveRows({}, row, row);
    m_drinks.removeAt(row);
    endRemoveRows();
}

int DrinkListModel::insertDrink(const DrinkListEntry &drink)
{
    const auto row = !inNameOrder()
        ? int(m_drinks.size())
        : int(m_drinks.lowerBound(0, QStringView(drink.name),
            [](QStringView name, QStringView inserted) { return !drinkListLess(inserted, name); }));
    beginInsertRows({}, row, row);
    m_drinks.insert(row, drink.id, drink.name);
    endInsertRows();
    return row;
}

int DrinkListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_drinks.size());
}

QVariant DrinkListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_drinks.size())
        return {};
    if (role == Qt::DisplayRole)
        return m_drinks.nameAt(index.row());
    if (role == IdRole)
        return m_drinks.idAt(index.row());
    return {};
}

int DrinkListModel::rowOf(qint32 drinkId) const
{
    return int(m_drinks.indexOfId(drinkId));
}

int DrinkListModel::findLoosely(const QString &text) const
{
    const QString wanted = searchKey(text);
    if (wanted.isEmpty())
        return -1;
    int containing = -1;
    CompactDrinkList::NameBuffer buffer;
    for (qsizetype row = 0; row < m_drinks.size(); ++row) {
        const QString key = searchKey(m_drinks.nameAt(row, buffer).toString());
        if (key.startsWith(wanted))
            return int(row);
        if (containing < 0 && key.contains(wanted))
            containing = int(row);
    }
    return containing;
}

int DrinkListModel::findPrefix(const QString &text, int start) const
{
    const qsizetype n = text.size();
    start = std::clamp(start, 0, int(m_drinks.size()));
    if (!inNameOrder()) {
        // In another order the names that begin with the text lie anywhere.
        CompactDrinkList::NameBuffer buffer;
        for (qsizetype row = 0; row < m_drinks.size(); ++row) {
            if (compareCaseFolded(m_drinks.nameAt(row, buffer).left(n), text) == 0)
                return int(row);
        }
        return -1;
    }
    // Names that begin with the text form one run in this order; find its start by bisection.
    const qsizetype first = m_drinks.lowerBound(start, QStringView(text),
        [n](QStringView name, QStringView prefix) { return compareCaseFolded(name.left(n), prefix) < 0; });
    CompactDrinkList::NameBuffer buffer;
    if (first == m_drinks.size() || compareCaseFolded(m_drinks.nameAt(first, buffer).left(n), text) != 0)
        return -1;
    return int(first);
}

DrinkList DrinkListModel::drinksAmong(const QSet<qint32> &ids) const
{
    DrinkList found;
    for (qsizetype row = 0; row < m_drinks.size() && found.size() < ids.size(); ++row) {
        if (ids.contains(m_drinks.idAt(row)))
            found.append(m_drinks.at(row));
    }
    return found;
}
