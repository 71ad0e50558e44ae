// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/StockPlanning.h"

#include <QDialog>

class DBLib;
class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

// "What To Buy Next": the ingredients the bar lacks that would each complete a drink, with those drinks, best
// first; a drink one ingredient away is listed under that ingredient. Below, the ingredients that bring most drinks
// one step closer (drinks two ingredients away), so staples show up too. Selected ingredients go to the shopping
// list. Follows the View menu's choice of counting substitutes as in stock.
class BuyNextWindow : public QDialog
{
    Q_OBJECT

public:
    BuyNextWindow(DBLib &db, QWidget *parent = nullptr);

    // Works out what to buy; the window toolkit calls it before the window shows.
    void load();
    // Puts the selected ingredients on the shopping list.
    void addSelectedToShoppingList();

private:
    void fillDrinks(QTreeWidgetItem *item);

    DBLib &m_db;
    QList<StockPlanning::BuyNextEntry> m_entries;
    bool m_substitutes = false; // as when the entries were read
    QList<StockPlanning::StepCloserEntry> m_closer;
    QLabel *m_summary;
    QTreeWidget *m_tree;
    QLabel *m_closerCaption;
    QTreeWidget *m_closerTree;
    QLabel *m_status;
};
