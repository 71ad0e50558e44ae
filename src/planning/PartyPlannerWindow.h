// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "recipes/PartyPlan.h"
#include "store/CompactDrinkList.h"
#include "store/DrinkListEntry.h"

#include <QDialog>
#include <QHash>

class DBLib;
class HostDocument;
class QAbstractItemModel;
class QComboBox;
class QLineEdit;
class QListView;
class RankedFilterModel;
class QSpinBox;
class QTableWidget;

// "Plan A Party": drinks picked from the main window's list, how many guests and drinks per guest (or servings
// per drink), and what that comes to: volumes, bottles of the chosen size for spirits and liqueurs, pieces of
// garnish, amounts that can't be counted listed "to taste" with their drink; what the bar has marked as in stock.
// The list goes to the shopping list, the printer or a PDF file.
class PartyPlannerWindow : public QDialog
{
    Q_OBJECT

public:
    PartyPlannerWindow(DBLib &db, CompactDrinkList listed, QWidget *parent = nullptr);

    // Adds a drink of the list to the party (once).
    void addDrink(const DrinkListEntry &drink);
    void setServings(int row, int servings);
    // Guests × drinks per guest spread over the party's drinks.
    void spreadEvenly();
    void setBottleSize(int milliliters);

    QList<PartyNeed> needs() const { return m_needs; }
    int bottleMilliliters() const;

    // Puts every needed ingredient the bar doesn't have on the shopping list; returns how many.
    int addMissingToShoppingList();
    void print();
    void exportPdf();
    void exportCsv();

private:
    void buildControls();
    void filterDrinks(const QString &typed);
    void addChosenDrinks();
    void removeChosenDrinks();
    void recompute();
    HostDocument planDocument() const;

    DBLib &m_db;
    CompactDrinkList m_listed; // shares the main list's buffers: no copy of a million names
    QList<PartyDrink> m_party;
    QList<PartyNeed> m_needs;

    QLineEdit *m_filter = nullptr;
    QListView *m_drinks = nullptr;
    QAbstractItemModel *m_listedModel = nullptr;
    RankedFilterModel *m_filtered = nullptr;
    QTableWidget *m_partyGrid = nullptr;
    QSpinBox *m_guests = nullptr;
    QSpinBox *m_perGuest = nullptr;
    QComboBox *m_bottle = nullptr;
    QTableWidget *m_shopping = nullptr;
};
