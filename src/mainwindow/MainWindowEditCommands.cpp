// The Edit-menu commands that act on the selected drink.
#include "mainwindow/MainWindow.h"

#include "platform/DatabaseError.h"
#include "store/DrinkCommands.h"
#include "mainwindow/DrinkListModel.h"
#include "platform/widgets/MessageBox.h"

#include <QAction>
#include <QListView>

namespace {

// Runs one database command at the event boundary: an engine error becomes a message.
template<typename Command>
bool guarded(MainWindow *window, Command command)
{
    try {
        command();
        return true;
    } catch (const DatabaseError &error) {
        MessageBox::show(window, error.describe(), QString(), QMessageBox::Ok, QMessageBox::Critical);
        return false;
    }
}

} // namespace

int MainWindow::selectedRow() const
{
    const QModelIndex current = m_lstDrinks->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void MainWindow::deleteSelectedDrink()
{
    const int row = selectedRow();
    if (row < 0 || m_model->drinkAt(row).name.trimmed().isEmpty())
        return;
    const DrinkListEntry drink = m_model->drinkAt(row);
    m_selectedName = drink.name;
    if (MessageBox::show(this, QStringLiteral("Are you sure you want to permanately delete this drink?"),
                         QStringLiteral("Delete Confirmation"), QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    if (guarded(this, [&] { DrinkCommands::deleteDrink(m_db, drink.id); }))
        m_model->removeDrinkAt(row);
}

void MainWindow::addSelectedToShoppingList()
{
    const int row = selectedRow();
    m_selectedName = row < 0 ? QString() : m_model->drinkAt(row).name;
    guarded(this, [&] { DrinkCommands::addMissingIngredientsToShoppingList(m_db, m_selectedName); });
}

void MainWindow::setSelectedFavorite(bool favorite)
{
    const int row = selectedRow();
    if (row < 0)
        return;
    const DrinkListEntry drink = m_model->drinkAt(row);
    if (!guarded(this, [&] { DrinkCommands::setFavorite(m_db, drink.id, favorite); }))
        return;
    if (!favorite && findChild<QAction *>(QStringLiteral("mnuView_ShowFavorites"))->isChecked())
        m_model->removeDrinkAt(row);
    findChild<QAction *>(QStringLiteral("mnuMarkAsFavorite"))->setVisible(!favorite);
    findChild<QAction *>(QStringLiteral("mnuRemoveFromFavorites"))->setVisible(favorite);
}
