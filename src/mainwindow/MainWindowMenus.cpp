// SPDX-License-Identifier: GPL-3.0-or-later
// What the menu entries do, and when they can be used.
#include "appearance/AboutWindow.h"
#include "appearance/ColorWindow.h"
#include "appearance/HelpWindow.h"
#include "mainwindow/DrinkListModel.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/ModifySlideshowWindow.h"
#include "mainwindow/Slideshow.h"
#include "platform/DatabaseKey.h"
#include "platform/Settings.h"
#include "platform/widgets/ErrorBoundary.h"
#include "recipes/DrinkStrength.h"
#include "safekeeping/ProtectRecipesWindow.h"
#include "safekeeping/RestoreBackupWindow.h"
#include "store/DBLib.h"
#include "tools/BloodAlcoholWindow.h"
#include "tools/ConversionWindow.h"
#include "tools/FindWindow.h"
#include "tools/MeasurementWindow.h"
#include "tools/SubstitutesWindow.h"
#include "tools/TipsWindow.h"
#include "windows/WindowKit.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QUndoStack>

// Wires each menu entry to the window's handlers and decides which entries can be used at any
// moment. setCommand routes an action's trigger through ErrorBoundary, records the action in
// m_available and recomputes the states. updateCommandStates then combines, for every command,
// whether it was registered, whether it is locked while a view fills, whether it needs a selected
// drink, and whether the undo stack can go that way. DisableMenus and EnableMenus flip
// m_viewRunning around long fills, and RefreshViewChecks keeps the view entries' marks on m_view.
// The remaining methods open windows through WindowKit and reload or reapply what those windows
// changed.
void MainWindow::setCommand(QAction *action, const std::function<void()> &command)
{
    // One boundary for every command: whatever fails becomes one message, nothing reaches the event loop.
    connect(action, &QAction::triggered, this, [this, command] { ErrorBoundary::run(this, command); });
    // Only actions in m_available can be enabled by updateCommandStates, so a menu entry that
    // never passes through setCommand stays disabled.
    m_available.insert(action);
    // Recomputed at each registration so the new entry gets its state at once, not at the next
    // selection or view change.
    updateCommandStates();
}

void MainWindow::connectCommands()
{
    const MainMenu &m = *m_menu;
    setCommand(m.mnuPrint, [this] { openPrintWindow(false); });
    setCommand(m.mnuPrintPreview, [this] { openPrintWindow(true); });
    setCommand(m.mnuExit, [this] { close(); });
    setCommand(m.mnuAdd, [this] { addDrink(); });
    setCommand(m.mnuDelete, [this] { deleteSelectedDrink(); });
    setCommand(m.mnuModifyDrink, [this] { modifyDrink(); });
    setCommand(m.mnuEdit_EditIngredients, [this] { editIngredients(); });
    setCommand(m.mnuEditStock, [this] { editIngredientList(true); });
    setCommand(m.mnuShoppingList, [this] { editIngredientList(false); });
    setCommand(m.mnuAddShoppingList, [this] { addSelectedToShoppingList(); });
    setCommand(m.mnuMarkAsFavorite, [this] { setSelectedFavorite(true); });
    setCommand(m.mnuSetDrinkPicture, [this] { setSelectedDrinkPicture(); });
    setCommand(m.mnuRemoveDrinkPicture, [this] { removeSelectedDrinkPicture(); });
    setCommand(m.mnuRemoveFromFavorites, [this] { setSelectedFavorite(false); });
    setCommand(m.mnuColor, [this] { openColorWindow(); });
    setCommand(m.mnuAddCustom, [this] { openSlideshowWindow(); });
    setCommand(m.mnuUpdateDatabase, [this] { checkForUpdates(); });
    setCommand(m.mnuSubmitDrink, [this] { submitSelectedDrink(); });
    setCommand(m.mnuBuyNext, [this] { openBuyNextWindow(); });
    setCommand(m.mnuPartyPlanner, [this] { openPartyPlanner(); });
    setCommand(m.mnuRestoreBackup, [this] { restoreFromBackup(); });
    setCommand(m.mnuImportRecipes, [this] { importRecipes(); });
    setCommand(m.mnuExportRecipes, [this] { exportRecipes(); });
    setCommand(m.mnuImportWebPage, [this] { importWebPage(); });
    setCommand(m.mnuExportBar, [this] { exportBar(); });
    setCommand(m.mnuImportBar, [this] { importBar(); });
    setCommand(m.mnuProtectRecipes, [this] { WindowKit::run(ProtectRecipesWindow(m_db, databaseKey(), this)); });
    // Check marks start from the stored settings; setChecked does not emit triggered, so restoring
    // a mark writes nothing back.
    m.mnuView_CountSubstitutes->setChecked(Settings::CountSubstitutes.get());
    setCommand(m.mnuView_CountSubstitutes, [this] { toggleCountSubstitutes(); });
    m.mnuView_SortByStrength->setChecked(Settings::SortByStrength.get());
    setCommand(m.mnuView_SortByStrength, [this] {
        // When triggered fires, the checkable entry has already flipped its mark, so isChecked is
        // the new choice; the current view is then reread so the new order takes effect.
        Settings::SortByStrength.set(m_menu->mnuView_SortByStrength->isChecked());
        runViewMenu(m_view);
    });

    // The three standard-drink entries act as one choice: each starts checked only when it matches
    // the chosen standard, and each handler stores its own key.
    const std::pair<QAction *, DrinkStrength::StandardDrink> standards[] { { m.mnuStandardDrink_US,
                                                                               DrinkStrength::StandardDrink::Us },
        { m.mnuStandardDrink_UK, DrinkStrength::StandardDrink::Uk },
        { m.mnuStandardDrink_AU, DrinkStrength::StandardDrink::Au } };
    for (const auto &[entry, standard] : standards) {
        entry->setChecked(DrinkStrength::chosenStandardDrink() == standard);
        setCommand(entry, [this, standard] {
            // The stored setting is a text key picked from this table by the enum's integer value;
            // the selected drink is then shown again so the recipe pane reflects the new unit.
            static const char *const keys[] = { "US", "UK", "AU" };
            Settings::StandardDrinkUnit.set(QString::fromLatin1(keys[int(standard)]));
            showSelectedDrink();
        });
    }

    // Every view entry goes through runViewMenu, which hides the list while it is refilled.
    setCommand(m.mnuView_ShowAllDrinks, [this] { runViewMenu(DrinkView::AllDrinks); });
    setCommand(m.mnuView_ShowFavorites, [this] { runViewMenu(DrinkView::Favorites); });
    setCommand(m.mnuView_SearchDrinksAvailableWithCurrentStock, [this] { runViewMenu(DrinkView::CurrentStock); });
    setCommand(m.mnuView_SearchAllNonAlcoholicDrinks, [this] { runViewMenu(DrinkView::NonAlcoholic); });
    setCommand(m.mnuView_SearchNonAlcoholicDrinksAvailableWithCurrentStock,
        [this] { runViewMenu(DrinkView::CurrentStockNonAlcoholic); });
    setCommand(m.mnuView_SaveDrinkListOnExit, [this] { toggleSaveDrinkListOnExit(); });
    // The mark is the inverse of NeverAsk: checking the entry stores NeverAsk as false.
    setCommand(m.mnuOfferSubmission, [this] { Settings::NeverAsk.set(!m_menu->mnuOfferSubmission->isChecked()); });
    // The mark follows the submission window's "Never Ask Again", whenever the menu is opened.
    connect(m.toolsMenu, &QMenu::aboutToShow, this,
        [this] { m_menu->mnuOfferSubmission->setChecked(!Settings::NeverAsk.get()); });
    // Set once here as well, because aboutToShow only corrects the mark when the Tools menu opens.
    m.mnuOfferSubmission->setChecked(!Settings::NeverAsk.get());

    // The find window searches the drinks the list shows, and selects its results there.
    const FindTarget findTarget { [this](const QSet<qint32> &among) { return m_model->drinksAmong(among); },
        [this](qint32 drinkId) { return selectDrinkById(drinkId); } };
    // findTarget is copied into the handler, so each Find window searches and selects through the
    // live model of this window.
    setCommand(m.mnuFind, [this, findTarget] { FindWindow::open(m_db, findTarget, this); });
    setCommand(m.mnuBAL, [this] { WindowKit::run(BloodAlcoholWindow(m_db, selectedDrinkName(), this)); });
    setCommand(m.mnuMeasurement, [this] { MeasurementWindow::open(this); });
    setCommand(m.mnuConversion, [this] { WindowKit::run(ConversionWindow(this)); });
    setCommand(m.mnusubs, [this] { WindowKit::run(SubstitutesWindow(m_db, this)); });
    setCommand(m.mnuTips, [this] { WindowKit::run(TipsWindow(m_db, this)); });

    setCommand(m.mnuContent, [this] { HelpWindow::showHelp(this); });
    setCommand(m.mnuAbout, [this] { openAboutBox(); });
}

void MainWindow::restoreFromBackup()
{
    // The window works on m_db directly; only its restored() answer tells this method whether the
    // recipes changed.
    RestoreBackupWindow window(m_db, this);
    WindowKit::run(window);
    if (window.restored()) {
        // Undo and redo are cleared and the list is reloaded only after a restore. A cancelled
        // window leaves both untouched.
        m_undoStack->clear(); // the steps were taken on recipes that are no longer there
        LoadDrinks(false);
    }
}

void MainWindow::updateCommandStates()
{
    const bool hasDrink = selectedDrink().has_value();
    const QList<QAction *> locked = m_menu->lockedDuringViews();
    const QList<QAction *> drinkCommands = m_menu->drinkCommands();
    for (QAction *action : m_menu->commands()) {
        // Every term must hold. For example, an entry in drinkCommands is off while no drink is
        // selected; an entry in lockedDuringViews is off during any fill; Undo also needs canUndo.
        const bool enabled = m_available.contains(action) && !(m_viewRunning && locked.contains(action))
            && (hasDrink || !drinkCommands.contains(action)) && (action != m_menu->mnuUndo || m_undoStack->canUndo())
            && (action != m_menu->mnuRedo || m_undoStack->canRedo());
        action->setEnabled(enabled);
    }
}

void MainWindow::DisableMenus()
{
    // The flag set here stays true until EnableMenus runs, so every recomputation in between keeps
    // the locked entries off.
    m_viewRunning = true;
    updateCommandStates();
}

void MainWindow::EnableMenus()
{
    m_viewRunning = false;
    updateCommandStates();
}

void MainWindow::RefreshViewChecks()
{
    // Each entry is checked only when its view equals m_view, so the marks behave like a single
    // choice.
    const std::pair<QAction *, DrinkView> entries[] = {
        { m_menu->mnuView_ShowAllDrinks, DrinkView::AllDrinks },
        { m_menu->mnuView_SearchDrinksAvailableWithCurrentStock, DrinkView::CurrentStock },
        { m_menu->mnuView_SearchAllNonAlcoholicDrinks, DrinkView::NonAlcoholic },
        { m_menu->mnuView_SearchNonAlcoholicDrinksAvailableWithCurrentStock, DrinkView::CurrentStockNonAlcoholic },
        { m_menu->mnuView_ShowFavorites, DrinkView::Favorites },
    };
    for (const auto &[action, view] : entries)
        action->setChecked(m_view == view);
}

void MainWindow::toggleSaveDrinkListOnExit()
{
    // The entry has already flipped its own check mark when this runs.
    Settings::SaveDrinkListOnExit.set(m_menu->mnuView_SaveDrinkListOnExit->isChecked());
}

void MainWindow::openColorWindow()
{
    ColorWindow window(m_db, this);
    // Colours are applied live while the window is open; the connection ends with the window at
    // the end of this scope.
    connect(&window, &ColorWindow::schemeApplied, this, &MainWindow::applyColors);
    WindowKit::run(window);
}

void MainWindow::openSlideshowWindow()
{
    ModifySlideshowWindow window(m_dataFolder, this);
    // A saved picture list is loaded into the slideshow straight away, without waiting for the
    // window to close.
    connect(&window, &ModifySlideshowWindow::pictureListSaved, m_slideshow, &Slideshow::LoadPictureList);
    WindowKit::run(window);
}

void MainWindow::openAboutBox()
{
    AboutWindow about(m_dataFolder, this);
    // The About window is told which cipher version the open database reports.
    about.setCipherVersion(m_db.database().cipherVersion());
    WindowKit::run(about);
}
