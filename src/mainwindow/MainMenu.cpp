// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/MainMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

namespace {

// Appends a menu to the bar with its caption, naming it from a C string read as Latin-1; returns
// it so entries can be added.
QMenu *addMenu(QMenuBar *bar, const char *objectName, const QString &caption)
{
    QMenu *menu = bar->addMenu(caption);
    menu->setObjectName(QLatin1StringView(objectName));
    return menu;
}

// Appends the entry at the end of the menu, so entries show in the order of the calls; the empty
// default shortcut leaves the entry without one instead of setting an empty one.
QAction *addEntry(QMenu *menu, const char *objectName, const QString &caption, const QKeySequence &shortcut = {})
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(QLatin1StringView(objectName));
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    return action;
}

// Ctrl plus the key; Qt shows and matches Ctrl as Command on macOS.
QKeySequence ctrl(Qt::Key key)
{
    return QKeySequence(Qt::CTRL | key);
}

} // namespace

// Builds the five menus in bar order, File, Edit, View, Tools and Help. Every menu, action and
// group is created as a child of the bar or of one of its menus, so they go with the bar and the
// struct's pointers own none of them.
MainMenu::MainMenu(QMenuBar *bar)
{
    bar->setObjectName(QStringLiteral("menuBar"));

    // The "&" in each caption marks its mnemonic letter, so Alt+F opens this menu; tr() makes
    // every caption translatable under the MainMenu context.
    fileMenu = addMenu(bar, "mnuFile", tr("&File"));
    mnuPrint = addEntry(fileMenu, "mnuPrint", tr("&Print"), ctrl(Qt::Key_P));
    // The print window, where each kind of printout also has its preview.
    mnuPrintPreview = addEntry(fileMenu, "mnuPrintPreview", tr("Print Pre&view"));
    fileMenu->addSeparator();
    mnuRestoreBackup = addEntry(fileMenu, "mnuRestoreBackup", tr("&Restore from Backup..."));
    fileMenu->addSeparator();
    mnuImportRecipes = addEntry(fileMenu, "mnuImportRecipes", tr("&Import Recipes..."));
    // The drinks the list shows: the view, or every drink.
    mnuExportRecipes = addEntry(fileMenu, "mnuExportRecipes", tr("&Export Recipes..."));
    mnuImportWebPage = addEntry(fileMenu, "mnuImportWebPage", tr("Import from &Web Page..."));
    fileMenu->addSeparator();
    // The whole bar in one archive: every drink, ingredient, flag, scheme and picture.
    mnuExportBar = addEntry(fileMenu, "mnuExportBar", tr("Export &Bar..."));
    mnuImportBar = addEntry(fileMenu, "mnuImportBar", tr("Import B&ar..."));
    fileMenu->addSeparator();
    mnuExit = addEntry(fileMenu, "mnuExit", tr("E&xit"));

    editMenu = addMenu(bar, "mnuTools", tr("&Edit"));
    // Undo takes the platform's standard keys, while Redo is Ctrl+Shift+Z on every platform.
    mnuUndo = addEntry(editMenu, "mnuUndo", tr("&Undo"), QKeySequence::Undo);
    mnuRedo = addEntry(editMenu, "mnuRedo", tr("&Redo"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    editMenu->addSeparator();
    // The Ctrl+A given here is replaced by the list set just below, where Ctrl+N comes first.
    mnuAdd = addEntry(editMenu, "mnuAdd", tr("&Add Drink"), ctrl(Qt::Key_A));
    // Ctrl+N is the standard key for a new item; the menu shows it, Ctrl+A still works where no text has the keys.
    mnuAdd->setShortcuts({ ctrl(Qt::Key_N), ctrl(Qt::Key_A) });
    mnuDelete = addEntry(editMenu, "mnuDelete", tr("&Delete Drink"), ctrl(Qt::Key_D));
    mnuModifyDrink = addEntry(editMenu, "mnuModifyDrink", tr("&Modify Drink"), ctrl(Qt::Key_M));
    mnuAddShoppingList
        = addEntry(editMenu, "mnuAddShoppingList", tr("Add &Ingredients To Shopping List"), ctrl(Qt::Key_I));
    mnuMarkAsFavorite = addEntry(editMenu, "mnuMarkAsFavorite", tr("Add to Fa&vorites"));
    mnuRemoveFromFavorites = addEntry(editMenu, "mnuRemoveFromFavorites", tr("Remove From Fav&orites"));
    // Ctrl+S here submits the selected drink; no menu in this bar has a save entry.
    mnuSubmitDrink = addEntry(editMenu, "mnuSubmitDrink", tr("&Submit Drink"), ctrl(Qt::Key_S));
    mnuSetDrinkPicture = addEntry(editMenu, "mnuSetDrinkPicture", tr("Set Drink &Picture..."));
    mnuRemoveDrinkPicture = addEntry(editMenu, "mnuRemoveDrinkPicture", tr("Remove Drin&k Picture"));
    mnuFind = addEntry(editMenu, "mnuFind", tr("&Find Drink"), ctrl(Qt::Key_F));
    editMenu->addSeparator();
    mnuEditStock = addEntry(editMenu, "mnuEditStock", tr("&Edit Current Stock"));
    mnuShoppingList = addEntry(editMenu, "mnuShoppingList", tr("Edit Shopping &List"));
    // Edit Ingredients and Add/Remove Picture, below, are among commands() but not among the
    // entries locked during views.
    mnuEdit_EditIngredients = addEntry(editMenu, "mnuEdit_EditIngredients", tr("Edit Ingredie&nts"));
    editMenu->addSeparator();
    mnuColor = addEntry(editMenu, "mnuColor", tr("&Change Colors"));
    mnuAddCustom = addEntry(editMenu, "mnuAddCustom", tr("Add/Remove Pic&ture"));

    viewMenu = addMenu(bar, "mnuView", tr("&View"));
    // Ctrl+1 to Ctrl+5 choose the five views in their menu order.
    mnuView_ShowAllDrinks = addEntry(viewMenu, "mnuView_ShowAllDrinks", tr("Show All Drinks"), ctrl(Qt::Key_1));
    mnuView_ShowFavorites = addEntry(viewMenu, "mnuView_ShowFavorites", tr("Show &Favorites"), ctrl(Qt::Key_2));
    mnuView_SearchDrinksAvailableWithCurrentStock = addEntry(viewMenu, "mnuView_SearchDrinksAvailableWithCurrentStock",
        tr("Search Drinks Available With Current Stock"), ctrl(Qt::Key_3));
    mnuView_SearchAllNonAlcoholicDrinks = addEntry(
        viewMenu, "mnuView_SearchAllNonAlcoholicDrinks", tr("Search All Non-Alcoholic Drinks"), ctrl(Qt::Key_4));
    mnuView_SearchNonAlcoholicDrinksAvailableWithCurrentStock
        = addEntry(viewMenu, "mnuView_SearchNonAlcoholicDrinksAvailableWithCurrentStock",
            tr("Search Non-Alcoholic Drinks Available With Current Stock"), ctrl(Qt::Key_5));
    viewMenu->addSeparator();
    // These three toggles start unchecked; they are not in either action group, so each is set on
    // its own.
    mnuView_SaveDrinkListOnExit = addEntry(viewMenu, "mnuView_SaveDrinkListOnExit", tr("Save Drink List On E&xit"));
    mnuView_SaveDrinkListOnExit->setCheckable(true);
    mnuView_CountSubstitutes = addEntry(viewMenu, "mnuView_CountSubstitutes", tr("Count &Substitutes As In Stock"));
    mnuView_CountSubstitutes->setCheckable(true);
    mnuView_SortByStrength = addEntry(viewMenu, "mnuView_SortByStrength", tr("Sort By S&trength"));
    mnuView_SortByStrength->setCheckable(true);
    // What a standard drink weighs differs by country; the recipe pane says which one it counts in.
    QMenu *standardDrink = viewMenu->addMenu(tr("Standard &Drink"));
    standardDrink->setObjectName(QStringLiteral("mnuStandardDrink"));
    // Each caption carries the grams of alcohol that country's standard drink counts.
    mnuStandardDrink_US = addEntry(standardDrink, "mnuStandardDrink_US", tr("&US (14 g of alcohol)"));
    mnuStandardDrink_UK = addEntry(standardDrink, "mnuStandardDrink_UK", tr("U&K (8 g of alcohol)"));
    mnuStandardDrink_AU = addEntry(standardDrink, "mnuStandardDrink_AU", tr("&Australia (10 g of alcohol)"));
    // This group keeps the default exclusive policy: at most one standard is checked, choosing the
    // checked one again leaves it checked, and none is checked here.
    auto *standards = new QActionGroup(standardDrink);
    for (QAction *standard : { mnuStandardDrink_US, mnuStandardDrink_UK, mnuStandardDrink_AU }) {
        standard->setCheckable(true);
        standards->addAction(standard);
    }

    // One view at a time, shown with a radio mark. A saved view number that names no view leaves all five
    // unmarked, so the group allows none.
    views = new QActionGroup(bar);
    // Unlike the standards' group, this one is parented to the bar and kept as a member, so other
    // code can reach it.
    views->setObjectName(QStringLiteral("viewGroup"));
    // With this policy, choosing the checked view again also clears its mark.
    views->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (QAction *view : { mnuView_ShowAllDrinks, mnuView_ShowFavorites, mnuView_SearchDrinksAvailableWithCurrentStock,
             mnuView_SearchAllNonAlcoholicDrinks, mnuView_SearchNonAlcoholicDrinksAvailableWithCurrentStock }) {
        view->setCheckable(true);
        views->addAction(view);
    }
    // All Drinks starts marked, before any saved view is applied.
    mnuView_ShowAllDrinks->setChecked(true);

    toolsMenu = addMenu(bar, "mnuTool", tr("&Tools"));
    // No Tools entry has a shortcut.
    mnuUpdateDatabase = addEntry(toolsMenu, "mnuUpdateDatabase", tr("&Check For Program and Drink Updates"));
    mnuBAL = addEntry(toolsMenu, "mnuBAL", tr("Calculate &Blood Alcohol Level"));
    toolsMenu->addSeparator();
    mnuMeasurement = addEntry(toolsMenu, "mnuMeasurement", tr("&Measurement Sizes"));
    mnuConversion = addEntry(toolsMenu, "mnuConversion", tr("Con&version Calculator"));
    toolsMenu->addSeparator();
    mnusubs = addEntry(toolsMenu, "mnusubs", tr("&Ingredient Substitutes"));
    mnuTips = addEntry(toolsMenu, "mnuTips", tr("Bartender &Tips"));
    toolsMenu->addSeparator();
    mnuBuyNext = addEntry(toolsMenu, "mnuBuyNext", tr("&What To Buy Next"));
    mnuPartyPlanner = addEntry(toolsMenu, "mnuPartyPlanner", tr("Plan A P&arty"));
    toolsMenu->addSeparator();
    mnuProtectRecipes = addEntry(toolsMenu, "mnuProtectRecipes", tr("Protect Recipes with a &Passphrase..."));
    mnuOfferSubmission = addEntry(toolsMenu, "mnuOfferSubmission", tr("&Offer to Submit New Drinks"));
    // A checkable toggle outside any group; it starts unchecked.
    mnuOfferSubmission->setCheckable(true);

    helpMenu = addMenu(bar, "mnuHelp", tr("&Help"));
    // F1 alone, with no modifier.
    mnuContent = addEntry(helpMenu, "mnuContent", tr("Content"), QKeySequence(Qt::Key_F1));
    // F1 opens the manual from every window of the program, not only while the main window is active.
    mnuContent->setShortcutContext(Qt::ApplicationShortcut);
    helpMenu->addSeparator();
    mnuAbout = addEntry(helpMenu, "mnuAbout", tr("&About"));
}

// The eight Edit entries from Delete Drink to Remove Drink Picture, in their menu order; Add Drink
// and Find Drink are not among them. A new list is made on each call.
QList<QAction *> MainMenu::drinkCommands() const
{
    return { mnuDelete, mnuModifyDrink, mnuAddShoppingList, mnuMarkAsFavorite, mnuRemoveFromFavorites, mnuSubmitDrink,
        mnuSetDrinkPicture, mnuRemoveDrinkPicture };
}

// 37 entries, spread over all five menus. Left out are Edit Ingredients, Add/Remove Picture, Save
// Drink List On Exit, the blood alcohol, measurement and conversion tools, the three standard
// drinks, Offer to Submit, Content and About. A new entry is not locked until it is added here by
// hand.
QList<QAction *> MainMenu::lockedDuringViews() const
{
    return { mnuRestoreBackup, mnuImportRecipes, mnuExportRecipes, mnuImportWebPage, mnuExportBar, mnuImportBar,
        mnuUndo, mnuRedo, mnuProtectRecipes, mnuPrint, mnuPrintPreview, mnuExit, mnuAdd, mnuDelete, mnuModifyDrink,
        mnuAddShoppingList, mnuMarkAsFavorite, mnuRemoveFromFavorites, mnuSubmitDrink, mnuSetDrinkPicture,
        mnuRemoveDrinkPicture, mnuFind, mnuEditStock, mnuShoppingList, mnuColor, mnuView_ShowAllDrinks,
        mnuView_ShowFavorites, mnuView_SearchDrinksAvailableWithCurrentStock, mnuView_SearchAllNonAlcoholicDrinks,
        mnuView_SearchNonAlcoholicDrinksAvailableWithCurrentStock, mnuUpdateDatabase, mnusubs, mnuTips,
        mnuView_CountSubstitutes, mnuView_SortByStrength, mnuBuyNext, mnuPartyPlanner };
}

// All 49 QAction members of the struct, toggles and the three standard drinks included; the order
// follows the menus loosely, with Undo, Redo and the passphrase entry listed beside the File
// entries. A new entry is not listed until it is added here by hand.
QList<QAction *> MainMenu::commands() const
{
    return { mnuRestoreBackup, mnuImportRecipes, mnuExportRecipes, mnuImportWebPage, mnuExportBar, mnuImportBar,
        mnuUndo, mnuRedo, mnuProtectRecipes, mnuPrint, mnuPrintPreview, mnuExit, mnuAdd, mnuDelete, mnuModifyDrink,
        mnuAddShoppingList, mnuMarkAsFavorite, mnuRemoveFromFavorites, mnuSubmitDrink, mnuSetDrinkPicture,
        mnuRemoveDrinkPicture, mnuFind, mnuEditStock, mnuShoppingList, mnuEdit_EditIngredients, mnuColor, mnuAddCustom,
        mnuView_ShowAllDrinks, mnuView_ShowFavorites, mnuView_SearchDrinksAvailableWithCurrentStock,
        mnuView_SearchAllNonAlcoholicDrinks, mnuView_SearchNonAlcoholicDrinksAvailableWithCurrentStock,
        mnuView_SaveDrinkListOnExit, mnuUpdateDatabase, mnuBAL, mnuMeasurement, mnuConversion, mnusubs, mnuTips,
        mnuView_CountSubstitutes, mnuView_SortByStrength, mnuStandardDrink_US, mnuStandardDrink_UK, mnuStandardDrink_AU,
        mnuBuyNext, mnuPartyPlanner, mnuOfferSubmission, mnuContent, mnuAbout };
}
