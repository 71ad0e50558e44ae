// SPDX-License-Identifier: GPL-3.0-or-later
#include "appearance/RankedFilter.h"

#include "store/TextNormalization.h"

#include <QListWidget>
#include <QTableWidget>

namespace RankedFilter {

bool lessThan(const QVariant &rank, const QVariant &order, const QVariant &otherRank, const QVariant &otherOrder)
{
    // Rank decides first, and the lower int comes first. Only equal ranks fall back to the order
    // number, so rank 1 with order 5.0 sorts before rank 2 with order 0.0. A role that was never
    // set reads as 0.
    if (rank.toInt() != otherRank.toInt())
        return rank.toInt() < otherRank.toInt();
    return order.toDouble() < otherOrder.toDouble();
}

void rankItems(QListWidget *list, const QString &typed)
{
    // With nothing typed, or only blanks, every item ranks Exact and shows, so the sort that
    // follows keeps the order from numberInOrder.
    const QString wanted = searchKey(typed.trimmed());
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem *item = list->item(row);
        const MatchRank rank = wanted.isEmpty() ? MatchRank::Exact : rankMatch(item->text(), wanted);
        item->setData(RankRole, int(rank));
        item->setHidden(rank == MatchRank::None);
    }
    // The sort uses each item's operator<, so only RankedListItem entries sort by rank and order.
    // Call numberInOrder beforehand, or every order reads as 0 and ties are left to the sort.
    list->sortItems();
}

void rankRows(QTableWidget *table, int column, const QString &typed)
{
    const QString wanted = searchKey(typed.trimmed());
    for (int row = 0; row < table->rowCount(); ++row) {
        QTableWidgetItem *item = table->item(row, column);
        // A row with no item in the column keeps whatever hidden state it had here; the pass after
        // sorting shows it.
        if (!item)
            continue;
        const MatchRank rank = wanted.isEmpty() ? MatchRank::Exact : rankMatch(item->text(), wanted);
        item->setData(RankRole, int(rank));
        table->setRowHidden(row, rank == MatchRank::None);
    }
    table->sortItems(column);
    // Hidden rows move with their items, so hide again by the new order.
    for (int row = 0; row < table->rowCount(); ++row) {
        const QTableWidgetItem *item = table->item(row, column);
        table->setRowHidden(row, item && item->data(RankRole).toInt() == int(MatchRank::None));
    }
}

void numberInOrder(QListWidget *list)
{
    // The order number is the row as it stands now, so call this before any ranking has re-sorted
    // the list.
    for (int row = 0; row < list->count(); ++row)
        list->item(row)->setData(OrderRole, double(row));
}

void numberInOrder(QTableWidget *table, int column)
{
    for (int row = 0; row < table->rowCount(); ++row) {
        if (QTableWidgetItem *item = table->item(row, column))
            item->setData(OrderRole, double(row));
    }
}

} // namespace RankedFilter

bool RankedListItem::operator<(const QListWidgetItem &other) const
{
    using namespace RankedFilter;
    return lessThan(data(RankRole), data(OrderRole), other.data(RankRole), other.data(OrderRole));
}

bool RankedTableItem::operator<(const QTableWidgetItem &other) const
{
    using namespace RankedFilter;
    return lessThan(data(RankRole), data(OrderRole), other.data(RankRole), other.data(OrderRole));
}

void RankedFilterModel::setTyped(const QString &typed)
{
    m_wanted = searchKey(typed.trimmed());
    invalidateFilter();
    // Column -1 puts the proxy back in the source model's order, while column 0 sorts through
    // lessThan below.
    sort(m_wanted.isEmpty() ? -1 : 0);
}

int RankedFilterModel::rankOf(int sourceRow) const
{
    if (m_wanted.isEmpty())
        return int(MatchRank::Exact);
    const QString text = sourceModel()->index(sourceRow, 0).data(Qt::DisplayRole).toString();
    return int(rankMatch(text, m_wanted));
}

bool RankedFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex &) const
{
    return rankOf(sourceRow) != int(MatchRank::None);
}

bool RankedFilterModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const int leftRank = rankOf(left.row());
    const int rightRank = rankOf(right.row());
    return leftRank != rightRank ? leftRank < rightRank : left.row() < right.row();
}
