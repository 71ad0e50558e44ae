// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/DrinkListEntry.h"

#include <QDialog>
#include <QSet>

#include <functional>

class DBLib;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QProgressBar;

// What the find window needs of the drink list it searches: which drinks it shows, and a way to select one there.
struct FindTarget {
    // Those of these drinks that the list shows now, in its order (the list itself is not copied: it may be long).
    std::function<DrinkList(const QSet<qint32> &among)> listedAmong;
    // Selects a listed drink (and shows its recipe); false when the list does not show it any more.
    std::function<bool(qint32 drinkId)> selectDrink;
};

// frmFind: finds drinks by a piece of their name, by a piece of their directions or by an ingredient, among the
// drinks the main window lists; a click on a result selects that drink there. It does not block the main window.
class FindWindow : public QDialog
{
    Q_OBJECT

public:
    enum Category { Drinks, Description, Ingredients };

    FindWindow(DBLib &db, FindTarget target, QWidget *parent = nullptr);

    // Brings the parent's find window forward, or opens one.
    static FindWindow *open(DBLib &db, FindTarget target, QWidget *parent);

    // Runs the search of the chosen category; what cmdFind does.
    void find();

private:
    void buildControls();
    void fillIngredients();
    void switchInput();
    QList<qint32> search(Category category, bool &stopped);
    void listFound(const QList<qint32> &ids);
    void showResult(QListWidgetItem *item);
    void setStatus(const QString &text);

    DBLib &m_db;
    FindTarget m_target;

    QComboBox *m_cmbFind;
    QLineEdit *m_txtSearch;
    QComboBox *m_cmbIngredients;
    QListWidget *m_lstFind;
    QLabel *m_status;
    QProgressBar *m_progress;
};
