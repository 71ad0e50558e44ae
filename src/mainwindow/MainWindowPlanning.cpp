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

// The planning windows stay open beside the main window, so a recipe can be read while planning.
void MainWindow::openBuyNextWindow()
{
    WindowKit::showOne<BuyNextWindow>(this, [this] { return new BuyNextWindow(m_db, this); });
}

void MainWindow::openPartyPlanner()
{
    WindowKit::showOne<PartyPlannerWindow>(
        this, [this] { return new PartyPlannerWindow(m_db, m_model->compactDrinks(), this); });
}

void MainWindow::toggleCountSubstitutes()
{
    Settings::CountSubstitutes.set(m_menu->mnuView_CountSubstitutes->isChecked());
    // The stock views and the recipe pane answer differently now.
    if (dependsOnStock(m_view))
        LoadDrinks(false);
    showSelectedDrink();
}
