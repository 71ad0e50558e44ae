#include "mainwindow/DrinkListModel.h"

#include <QTimer>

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

bool nameLess(const DrinkListEntry &a, const DrinkListEntry &b)
{
    const int order = compareFolded(a.name, b.name);
    return order != 0 ? order < 0 : a.name < b.name;
}

} // namespace

void DrinkListModel::setDrinks(DrinkList drinks)
{
    // The store hands over names in order where it can; then one pass proves it and no sort is needed.
    if (!std::is_sorted(drinks.cbegin(), drinks.cend(), nameLess))
        std::sort(drinks.begin(), drinks.end(), nameLess);
    beginResetModel();
    // The old list is freed after this event: with 100,000 names that takes longer than showing the new one.
    QTimer::singleShot(0, this, [old = std::exchange(m_drinks, std::move(drinks))] {});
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

int DrinkListModel::insertDrink(const DrinkListEntry &drink)
{
    const int row = int(std::upper_bound(m_drinks.cbegin(), m_drinks.cend(), drink, nameLess) - m_drinks.cbegin());
    beginInsertRows({}, row, row);
    m_drinks.insert(row, drink);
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
    const DrinkListEntry &drink = m_drinks.at(index.row());
    if (role == Qt::DisplayRole)
        return drink.name;
    if (role == IdRole)
        return drink.id;
    return {};
}

int DrinkListModel::rowOf(qint32 drinkId) const
{
    const auto found = std::find_if(
        m_drinks.cbegin(), m_drinks.cend(), [drinkId](const DrinkListEntry &drink) { return drink.id == drinkId; });
    return found == m_drinks.cend() ? -1 : int(found - m_drinks.cbegin());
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
    const auto first = std::lower_bound(
        m_drinks.cbegin() + start, m_drinks.cend(), text, [n](const DrinkListEntry &drink, const QString &prefix) {
            return compareFolded(QStringView(drink.name).left(n), prefix) < 0;
        });
    if (first == m_drinks.cend() || compareFolded(QStringView(first->name).left(n), text) != 0)
        return -1;
    return int(first - m_drinks.cbegin());
}
