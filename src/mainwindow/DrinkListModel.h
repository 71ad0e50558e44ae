#pragma once

#include "store/DrinkListEntry.h"

#include <QAbstractListModel>

// The drink list's rows: drink names kept in alphabetical order (letter case ignored), each with its id.
// Filled in one step, so a 100,000-drink view costs one sort and one reset.
class DrinkListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    static constexpr int IdRole = Qt::UserRole + 1;

    explicit DrinkListModel(QObject *parent = nullptr);

    void setDrinks(DrinkList drinks);
    void clear();
    void removeDrinkAt(int row);
    // Puts one drink in its place in the order; returns its row.
    int insertDrink(const DrinkListEntry &drink);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    const DrinkListEntry &drinkAt(int row) const { return m_drinks.at(row); }
    // The row of the drink with this id; -1 when it is not listed.
    int rowOf(qint32 drinkId) const;
    const DrinkList &drinks() const { return m_drinks; }
    QList<QString> names() const;

    // The first row at or after start whose name begins with the text, letter case ignored; -1 if none.
    int findPrefix(const QString &text, int start) const;

private:
    DrinkList m_drinks;
};
