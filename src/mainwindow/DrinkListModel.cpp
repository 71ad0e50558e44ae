#include "mainwindow/DrinkListModel.h"

#include <algorithm>
#include <utility>

DrinkListModel::DrinkListModel(QObject *parent)
    : QAbstractListModel(parent)
{ }

namespace {

// Letter case ignored, the same order as comparing case-folded texts. Neighbouring names share
// long prefixes, so equal characters are skipped before anything is folded.
int compareFolded(QStringView a, QStringView b)
{
    const qsizetype common = qMin(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        const char16_t x = a[i].unicode();
        const char16_t y = b[i].unicode();
        if (x == y)
            continue;
        const char16_t fx = x < 128 ? (x >= u'A' && x <= u'Z' ? char16_t(x + 32) : x) : QChar::toCaseFolded(x);
        const char16_t fy = y < 128 ? (y >= u'A' && y <= u'Z' ? char16_t(y + 32) : y) : QChar::toCaseFolded(y);
        if (fx != fy)
            return fx < fy ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool nameLess(QStringView a, QStringView b)
{
    const int order = compareFolded(a, b);
    return order != 0 ? order < 0 : a < b;
}

} // namespace

void DrinkListModel::setDrinks(CompactDrinkList drinks)
{
    // The store says when its order is the list's already; otherwise one pass proves it or the list is sorted.
    if (!drinks.inListOrder() && !drinks.isSortedBy(nameLess))
        drinks.sortBy(nameLess);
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
    const auto row = int(m_drinks.lowerBound(
        0, QStringView(drink.name), [](QStringView name, QStringView inserted) { return !nameLess(inserted, name); }));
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

int DrinkListModel::findPrefix(const QString &text, int start) const
{
    const qsizetype n = text.size();
    start = std::clamp(start, 0, int(m_drinks.size()));
    // Names that begin with the text form one run in this order; find its start by bisection.
    const qsizetype first = m_drinks.lowerBound(start, QStringView(text),
        [n](QStringView name, QStringView prefix) { return compareFolded(name.left(n), prefix) < 0; });
    CompactDrinkList::NameBuffer buffer;
    if (first == m_drinks.size() || compareFolded(m_drinks.nameAt(first, buffer).left(n), text) != 0)
        return -1;
    return int(first);
}
