#include "DrinkListModel.h"

#include <algorithm>

namespace {

bool nameLess(const DrinkListEntry &a, const DrinkListEntry &b)
{
    const int order = a.name.compare(b.name, Qt::CaseInsensitive);
    return order != 0 ? order < 0 : a.name < b.name;
}

} // namespace

DrinkListModel::DrinkListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

void DrinkListModel::setDrinks(DrinkList drinks)
{
    std::sort(drinks.begin(), drinks.end(), nameLess);
    beginResetModel();
    m_drinks = std::move(drinks);
    endResetModel();
}

void DrinkListModel::clear()
{
    setDrinks({});
}

void DrinkListModel::removeDrinkAt(int row)
{
    if (row < 0 || row >= m_drinks.size())
        return;
    beginRemoveRows({}, row, row);
    m_drinks.removeAt(row);
    endRemoveRows();
}

int DrinkListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_drinks.size());
}

QVariant DrinkListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_drinks.size())
        return {};
    const DrinkListEntry &drink = m_drinks.at(index.row());
    if (role == Qt::DisplayRole)
        return drink.name;
    if (role == IdRole)
        return drink.id;
    return {};
}

QList<QString> DrinkListModel::names() const
{
    QList<QString> result;
    result.reserve(m_drinks.size());
    for (const DrinkListEntry &drink : m_drinks)
        result.append(drink.name);
    return result;
}

int DrinkListModel::findPrefix(const QString &text, int start) const
{
    const qsizetype n = text.size();
    start = std::clamp(start, 0, int(m_drinks.size()));
    // Names that begin with the text form one run in this order; find its start by bisection.
    const auto first = std::lower_bound(m_drinks.cbegin() + start, m_drinks.cend(), text,
                                        [n](const DrinkListEntry &drink, const QString &prefix) {
                                            return QStringView(drink.name).left(n).compare(prefix, Qt::CaseInsensitive) < 0;
                                        });
    if (first == m_drinks.cend() || QStringView(first->name).left(n).compare(text, Qt::CaseInsensitive) != 0)
        return -1;
    return int(first - m_drinks.cbegin());
}
