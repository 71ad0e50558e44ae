// SPDX-License-Identifier: GPL-3.0-or-later
// The Edit-menu commands that act on the selected drink. They run inside the window's error boundary.
#include "editing/AddDrinkWindow.h"
#include "editing/IngredientEditorWindow.h"
#include "editing/ModifyDrinkWindow.h"
#include "lists/IngredientListWindow.h"
#include "mainwindow/DrinkListModel.h"
#include "mainwindow/DrinkListView.h"
#include "mainwindow/DrinkPictureFile.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/ModifySlideshowWindow.h"
#include "mainwindow/RecipePane.h"
#include "platform/widgets/FileDialog.h"
#include "platform/widgets/MessageBox.h"
#include "printing/PrintSelectionWindow.h"
#include "windows/WindowKit.h"

#include "store/DrinkCommands.h"
#include "store/DrinkPictures.h"
#include <QListWidget>

#include <QAction>
#include <QLabel>
#include <QProgressBar>

void MainWindow::deleteSelectedDrink()
{
    const auto drink = selectedDrink();
    if (!drink || drink->name.trimmed().isEmpty())
        return;
    const int row = m_model->rowOf(drink->id);
    if (MessageBox::show(this, tr("Are you sure you want to permanently delete this drink?"), tr("Delete Confirmation"),
            QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    const UndoSnapshots::Drink before = UndoSnapshots::takeDrink(m_db, drink->id);
    DrinkCommands::deleteDrink(m_db, drink->id);
    removeRowKeepingPlace(row);
    recordDrinkChange(tr("Delete Drink"), { before }, {}, -1);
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
    const UndoSnapshots::Drink before = UndoSnapshots::takeDrink(m_db, drink->id);
    DrinkCommands::setFavorite(m_db, drink->id, favorite);
    recordDrinkChange(favorite ? tr("Add to Favorites") : tr("Remove From Favorites"), { before },
        { UndoSnapshots::takeDrink(m_db, drink->id) }, drink->id);
    if (!favorite && m_view == DrinkView::Favorites) {
        // It no longer belongs to the favorites view.
        removeRowKeepingPlace(m_model->rowOf(drink->id));
        return;
    }
    m_menu->mnuMarkAsFavorite->setVisible(!favorite);
    m_menu->mnuRemoveFromFavorites->setVisible(favorite);
}

void MainWindow::setSelectedDrinkPicture()
{
    if (!selectedDrink())
        return;
    const QString file = FileDialog::getOpenFileName(
        this, tr("Drink Picture"), ModifySlideshowWindow::pictureStartFolder(), drinkPictureFilter());
    if (file.isEmpty())
        return;
    QString reason;
    const std::optional<QByteArray> picture = drinkPictureFromFile(file, &reason);
    if (!picture) {
        MessageBox::show(this, reason, tr("Drink Picture"), QMessageBox::Ok);
        return;
    }
    changeSelectedDrinkPicture(tr("Set Drink Picture"), *picture);
}

void MainWindow::removeSelectedDrinkPicture()
{
    changeSelectedDrinkPicture(tr("Remove Drink Picture"), {});
}

void MainWindow::changeSelectedDrinkPicture(const QString &undoText, const QByteArray &picture)
{
    const auto drink = selectedDrink();
    if (!drink)
        return;
    const UndoSnapshots::Drink before = UndoSnapshots::takeDrink(m_db, drink->id);
    DrinkPictures::write(m_db, drink->id, picture);
    recordDrinkChange(undoText, { before }, { UndoSnapshots::takeDrink(m_db, drink->id) }, drink->id);
    showSelectedDrink();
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

void MainWindow::addDrink()
{
    AddDrinkWindow window(m_db, m_progressReport, this);
    const bool saved = WindowKit::run(window) == QDialog::Accepted && window.saved();
    m_lstDrinks->viewport()->update();
    if (!saved)
        return;
    showSavedDrink(*window.saved(), -1);
    // The new drink is offered for submission once the window has closed.
    SubmitDrinkID = window.saved()->id;
    if (m_offerSubmission)
        m_offerSubmission(window.saved()->id);
    else
        offerSubmission(window.saved()->id);
}

void MainWindow::modifyDrink()
{
    const auto drink = selectedDrink();
    if (drink && !drink->name.trimmed().isEmpty()) {
        // Its data is the drink: loaded first, because a drink deleted meanwhile has nothing to show.
        ModifyDrinkWindow window(m_db, m_progressReport, this);
        const UndoSnapshots::Drink before = UndoSnapshots::takeDrink(m_db, drink->id);
        if (!window.loadDrink(*drink)) {
            MessageBox::show(this, tr("This drink is no longer in the recipe database."), QString());
        } else if (window.exec() == QDialog::Accepted && window.saved()) {
            showSavedDrink(*window.saved(), m_model->rowOf(drink->id));
            recordDrinkChange(tr("Modify Drink"), { before }, { UndoSnapshots::takeDrink(m_db, window.saved()->id) },
                window.saved()->id);
        }
    }
    showSelectedDrink();
}

// Puts a saved drink into the list (in place of the replaced row, if any) or rebuilds a view that is not all
// drinks, then selects it. A view that does not list it gives way to all drinks (and a filter to none), so a drink
// just saved never seems lost; the status bar says why the view changed.
void MainWindow::showSavedDrink(const DrinkListEntry &drink, int replacedRow)
{
    refreshTagFilter();
    // By name, the drink goes to its place; by strength, its place is worked out with the list's.
    if (m_view == DrinkView::AllDrinks && m_model->inNameOrder()) {
        if (replacedRow >= 0)
            m_model->removeDrinkAt(replacedRow);
        m_model->insertDrink(drink);
        BuildLetterIndex();
    } else {
        LoadDrinks(false);
        if (m_model->rowOf(drink.id) < 0) {
            clearFilter();
            runViewMenu(DrinkView::AllDrinks);
            m_statusPanels[0]->setText(tr("%1 is not in the view you had chosen; showing all drinks.").arg(drink.name));
        }
    }
    selectRow(m_model->rowOf(drink.id));
}

void MainWindow::editIngredients()
{
    IngredientEditorWindow window(m_db, m_progressReport, this);
    WindowKit::run(window);
    if (window.marksChanged())
        reloadViewsBuiltOn(false, true);
}

void MainWindow::editIngredientList(bool stock)
{
    IngredientListWindow window(
        m_db, stock ? IngredientLists::List::CurrentStock : IngredientLists::List::ShoppingList, this);
    const UndoSnapshots::Lists before = UndoSnapshots::takeLists(m_db);
    WindowKit::run(window);
    recordListsChange(
        stock ? tr("Edit Current Stock") : tr("Edit Shopping List"), before, UndoSnapshots::takeLists(m_db));
    if (window.stockWritten())
        reloadViewsBuiltOn(true, false);
}

// A view on show that is built on what just changed is stale now: it is built again as things stand.
void MainWindow::reloadViewsBuiltOn(bool stock, bool nonAlcoholic)
{
    if ((stock && dependsOnStock(m_view)) || (nonAlcoholic && dependsOnIngredientMarks(m_view)))
        LoadDrinks(false);
}

void MainWindow::openPrintWindow(bool preview)
{
    // The cards are drawn from the recipe pane: each drink is selected in the list so the pane shows it, and the
    // last one printed stays selected.
    const auto showDrink = [this](int row) -> std::optional<PrintSelectionWindow::PaneText> {
        selectRow(row);
        const auto drink = selectedDrink();
        if (!drink || m_recipe->shownDrink() != drink->name)
            return std::nullopt;
        return PrintSelectionWindow::PaneText { m_recipe->shownLines(), m_recipe->shownDirections(),
            m_recipe->shownGlass(), m_recipe->shownStrength(), m_recipe->shownPicture() };
    };
    PrintSelectionWindow window(m_db, m_model->drinks(), m_dataFolder, showDrink, this);
    // The drink being looked at is the one to print, unless the user chooses others.
    const auto drink = selectedDrink();
    const int row = drink ? m_model->rowOf(drink->id) : -1;
    if (row >= 0 && row < window.drinkList()->count()) {
        window.drinkList()->item(row)->setSelected(true);
        window.drinkList()->setCurrentRow(row, QItemSelectionModel::Current);
        window.drinkList()->scrollToItem(window.drinkList()->item(row));
    }
    // Print Preview shows that recipe at once; with nothing selected there is nothing to preview yet, so the
    // window opens for a choice.
    if (preview && row >= 0) {
        window.previewRecipes();
        return;
    }
    WindowKit::run(window);
}
