// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QListWidgetItem>
#include <QSortFilterProxyModel>
#include <QTableWidgetItem>

// Filters over names that put the best matches first: exact, then at the start, then at the start of a word, then
// anywhere ("gin": Gin above Sloe Gin above Candied Ginger), accents and letter case aside. Among equal matches,
// and without a filter, a list keeps its own order.
namespace RankedFilter {

// On list and table items: how well the item matches the filter, and its place without one.
constexpr int RankRole = Qt::UserRole + 40;
constexpr int OrderRole = Qt::UserRole + 41;

bool lessThan(const QVariant &rank, const QVariant &order, const QVariant &otherRank, const QVariant &otherOrder);

// Marks each item with its rank for the typed text (searchKey form) and hides those that do not match.
void rankItems(QListWidget *list, const QString &typed);
// The same for the rows of a table, by the text of one column.
void rankRows(QTableWidget *table, int column, const QString &typed);

// Numbers the items in the order they stand, as their order without a filter.
void numberInOrder(QListWidget *list);
void numberInOrder(QTableWidget *table, int column);

} // namespace RankedFilter

class RankedListItem : public QListWidgetItem
{
public:
    using QListWidgetItem::QListWidgetItem;
    bool operator<(const QListWidgetItem &other) const override;
};

class RankedTableItem : public QTableWidgetItem
{
public:
    using QTableWidgetItem::QTableWidgetItem;
    bool operator<(const QTableWidgetItem &other) const override;
};

// The same rule over a model's display texts, for views that show a model.
class RankedFilterModel : public QSortFilterProxyModel
{
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    void setTyped(const QString &typed);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    int rankOf(int sourceRow) const;

    QString m_wanted;
};
