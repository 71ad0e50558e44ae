// SPDX-License-Identifier: GPL-3.0-or-later
// The selected drink: the position counter, the recipe pane and the Edit entries that follow the selection.
#include "mainwindow/DrinkListModel.h"
#include "mainwindow/DrinkListView.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/RecipePane.h"
#include "platform/Settings.h"
#include "platform/widgets/ErrorBoundary.h"
#include "recipes/DrinkStrength.h"
#include "store/DrinkDetail.h"
#include "store/DrinkPersonal.h"

#include <QAction>
#include <QLabel>
#include <QLocale>

std::optional<DrinkListEntry> MainWindow::selectedDrink() const
{
    const QModelIndexList rows = m_lstDrinks->selectionModel()->selectedRows();
    if (rows.isEmpty() || rows.front().row() >= m_model->rowCount())
        return std::nullopt;
    return m_model->drinkAt(rows.front().row());
}

QString MainWindow::selectedDrinkName() const
{
    const auto drink = selectedDrink();
    return drink ? drink->name : QString();
}

qint32 MainWindow::selectedDrinkId() const
{
    const auto drink = selectedDrink();
    return drink ? drink->id : 0;
}

bool MainWindow::selectDrinkById(qint32 drinkId)
{
    const int row = m_model->rowOf(drinkId);
    if (row >= 0)
        selectRow(row);
    return row >= 0;
}

void MainWindow::selectRow(int row)
{
    if (row < 0 || row >= m_model->rowCount()) {
        m_lstDrinks->selectionModel()->clear();
        return;
    }
    const QModelIndex index = m_model->index(row);
    m_lstDrinks->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    m_lstDrinks->scrollTo(index, QAbstractItemView::PositionAtCenter);
}

void MainWindow::showSelectedDrink()
{
    const QModelIndexList rows = m_lstDrinks->selectionModel()->selectedRows();
    const int row = rows.isEmpty() ? -1 : rows.front().row();
    const QLocale locale;
    // With no drink chosen, the count alone ("0 Drink of 210" read as nonsense).
    const int count = m_model->rowCount();
    m_statusPanels[2]->setText(row >= 0 ? locale.toString(row + 1) + tr(" Drink of ") + locale.toString(count)
            : count == 1                ? tr("1 drink")
                                        : tr("%Ln drinks", nullptr, count));

    std::optional<DrinkDetail> detail;
    QString strength;
    DrinkPersonal::Marks personal;
    if (row >= 0)
        ErrorBoundary::run(this, [&] {
            detail = readDrinkDetail(m_db, m_model->drinkAt(row).id, Settings::CountSubstitutes.get());
            // Volumes in the units of the user's locale; standard drinks of the standard chosen, or the country's.
            if (const auto worked = DrinkStrength::strengthOfDrink(m_db, m_model->drinkAt(row).id))
                strength = DrinkStrength::describe(*worked, QLocale().measurementSystem() == QLocale::MetricSystem,
                    DrinkStrength::chosenStandardDrink());
            personal = DrinkPersonal::read(m_db, m_model->drinkAt(row).id);
        });

    // No drink (none selected, or it is gone meanwhile): an empty pane, and no command acts on a drink.
    if (!detail) {
        m_recipe->clear();
        m_menu->mnuMarkAsFavorite->setVisible(true);
        m_menu->mnuRemoveFromFavorites->setVisible(false);
        m_menu->mnuSubmitDrink->setVisible(true);
        m_menu->mnuRemoveDrinkPicture->setVisible(false);
        updateCommandStates();
        return;
    }
    m_menu->mnuRemoveDrinkPicture->setVisible(!detail->picture.isEmpty());
    m_menu->mnuSubmitDrink->setVisible(!detail->submitted);
    if (!detail->submitted)
        SubmitDrinkID = detail->id;
    m_menu->mnuMarkAsFavorite->setVisible(!detail->favorite);
    m_menu->mnuRemoveFromFavorites->setVisible(detail->favorite);
    m_recipe->show(*detail, strength);
    m_recipe->showPersonal(personal);
    updateCommandStates();
}
