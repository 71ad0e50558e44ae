// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/IngredientLists.h"

#include <QDialog>

class DBLib;
class HostDocument;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

// frmCurrentStock and frmShoppingList: ingredients moved between two lists, the ones on the list (lstStock) and
// the rest (lstList). "&Save" writes the list; "Move Shopping List to Current Stock" writes at once.
class IngredientListWindow : public QDialog
{
    Q_OBJECT

public:
    using List = IngredientLists::List;

    IngredientListWindow(DBLib &db, List list, QWidget *parent = nullptr);

    // Whether the window wrote a change of the stock, so the views built on it need building again.
    bool stockWritten() const { return m_stockWritten; }

    QListWidget *others() const { return m_lstList; }
    QListWidget *listed() const { return m_lstStock; }

private:
    void buildControls();
    void fill();
    void addToList();
    void removeFromList();
    void clearList();
    void moveToCurrentStock();
    void saveAndClose();
    void printList();
    void exportPdf();
    void exportCsv();
    void importCsv();
    QString listTitle() const;
    // The list as a document to print or save.
    HostDocument listDocument() const;
    void updateCounts();
    void applyFilter(QListWidget *list, const QString &filter);
    // Puts an item at its alphabetical place (letter case ignored).
    void insertSorted(QListWidget *list, QListWidgetItem *item);
    // After a change, the list's order is its own again, unless a filter shows it ranked.
    void numberInOrderUnlessFiltered(QListWidget *list) const;
    static QListWidgetItem *makeItem(const IngredientLists::Item &ingredient);

    DBLib &m_db;
    List m_list;
    // Set by every move, a clear and a take-over that moved something; decides whether Save marks stock views stale.
    bool m_changed = false;
    bool m_stockWritten = false;

    QListWidget *m_lstList;
    QListWidget *m_lstStock;
    QLineEdit *m_filterList;
    QLineEdit *m_filterStock;
    QLabel *m_countList;
    QLabel *m_countStock;
};
