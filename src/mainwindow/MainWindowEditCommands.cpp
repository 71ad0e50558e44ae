// The Edit-menu commands that act on the selected drink. They run inside the window's error boundary.
#include "mainwindow/DrinkListModel.h"
#include "mainwindow/MainWindow.h"
#include "platform/widgets/MessageBox.h"
#include "store/DrinkCommands.h"

#include <QAction>

void MainWindow::deleteSelectedDrink()
{
    const auto drink = selectedDrink();
    if (!drink || drink->name.trimmed().isEmpty())
        return;
    const int row = m_model->rowOf(drink->id);
    if (MessageBox::show(this, QStringLiteral("Are you sure you want to permanately delete this drink?"),
            QStringLiteral("Delete Confirmation"), QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    DrinkCommands::deleteDrink(m_db, drink->id);
    removeRowKeepingPlace(row);
}

void MainWindow::addSelectedToShoppingList()
{
    if (const auto drink = selectedDrink())
        DrinkCommands::addMissingIngredientsToShoppingList(m_db, drink->name);
}

void MainWindow::setSelectedFavorite(bool favorite)
{
    const auto drink = selectedDrink();
    if (!drink)
        return;
    DrinkCommands::setFavorite(m_db, drink->id, favorite);
    if (!favorite && m_menu->mnuView_ShowFavorites->isChecked()) {
        // It no longer belongs to the favorites view.
        removeRowKeepingPlace(m_model->rowOf(drink->id));
        return;
    }
    m_menu->mnuMarkAsFavorite->setVisible(!favorite);
    m_menu->mnuRemoveFromFavorites->setVisible(favorite);
}

// Takes a drink out of the list and selects the one that moves into its place (the new last one when it was
// last), so the counter, the pane and the Edit entries show a drink that is really there.
void MainWindow::removeRowKeepingPlace(int row)
{
    if (row < 0)
        return;
    m_model->removeDrinkAt(row);
    BuildLetterIndex();
    const int next = qMin(row, m_model->rowCount() - 1);
    selectRow(next);
    showSelectedDrink();
}
