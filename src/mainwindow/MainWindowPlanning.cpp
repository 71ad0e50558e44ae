// SPDX-License-Identifier: GPL-3.0-or-later
// Planning on top of the stock: what to buy next, a party's shopping, and substitutes counted as in stock.
#include "mainwindow/DrinkListModel.h"
#include "mainwindow/MainMenu.h"
#include "mainwindow/MainWindow.h"
#include "planning/BuyNextWindow.h"
#include "planning/PartyPlannerWindow.h"
#include "platform/Settings.h"
#include "windows/WindowKit.h"

#include <QAction>

void MainWindow::openBuyNextWindow()
{
    WindowKit::run(BuyNextWindow(m_db, this));
}

void MainWindow::openPartyPlanner()
{
    WindowKit::run(PartyPlannerWindow(m_db, m_model->compactDrinks(), this));
}

void MainWindow::toggleCountSubstitutes()
{
    Settings::CountSubstitutes.set(m_menu->mnuView_CountSubstitutes->isChecked());
    // The stock views and the recipe pane answer differently now.
    if (m_menu->mnuView_SearchDrinksAvailableWithCurrentStock->isChecked()
        || m_menu->mnuView_SearchNonAlcoholicDrinksAvailableWithCurrentStock->isChecked())
        LoadDrinks(false);
    showSelectedDrink();
}
