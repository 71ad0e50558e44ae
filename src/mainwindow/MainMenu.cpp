// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/MainMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

namespace {

QMenu *addMenu(QMenuBar *bar, const char *objectName, const QString &caption)
{
    QMenu *menu = bar->addMenu(caption);
    menu->setObjectName(QLatin1StringView(objectName));
    return menu;
}

QAction *addEntry(QMenu *menu, const char *objectName, const QString &caption, const QKeySequence &shortcut = {})
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(QLatin1StringView(objectName));
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    return action;
}

QKeySequence ctrl(Qt::Key key)
{
    return QKeySequence(Qt::CTRL | key);
}

} // namespace

MainMenu::MainMenu(QMenuBar *bar)
{
    bar->setObjectName(QStringLiteral("menuBar"));

    fileMenu = addMenu(bar, "mnuFile", QStringLiteral("&File"));
    mnuPrint = addEntry(fileMenu, "mnuPrint", QStringLiteral("&Print"), ctrl(Qt::Key_P));
    // The print window, where each kind of printout also has its preview.
    mnuPrintPreview = addEntry(fileMenu, "mnuPrintPreview", QStringLiteral("Print Pre&view"));
    fileMenu->addSeparator();
    mnuRestoreBackup = addEntry(fileMenu, "mnuRestoreBackup", QStringLiteral("&Restore from Backup..."));
    fileMenu->addSeparator();
    mnuImportRecipes = addEntry(fileMenu, "mnuImportRecipes", QStringLiteral("&Import Recipes..."));
    // The drinks the list shows: the view, or every drink.
    mnuExportRecipes = addEntry(fileMenu, "mnuExportRecipes", QStringLiteral("&Export Recipes..."));
    mnuImportWebPage = addEntry(fileMenu, "mnuImportWebPage", QStringLiteral("Import from &Web Page..."));
    fileMenu->addSeparator();
    // The whole bar in one archive: every drink, ingredient, flag, scheme and picture.
    mnuExportBar = addEntry(fileMenu, "mnuExportBar", QStringLiteral("Export &Bar..."));
    mnuImportBar = addEntry(fileMenu, "mnuImportBar", QStringLiteral("Import B&ar..."));
    fileMenu->addSeparator();
    mnuExit = addEntry(fileMenu, "mnuExit", QStringLiteral("E&xit"));

    editMenu = addMenu(bar, "mnuTools", QStringLiteral("&Edit"));
    mnuUndo = addEntry(editMenu, "mnuUndo", QStringLiteral("&Undo"), QKeySequence::Undo);
    mnuRedo = addEntry(editMenu, "mnuRedo", QStringLiteral("&Redo"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    editMenu->addSeparator();
    mnuAdd = addEntry(editMenu, "mnuAdd", QStringLiteral("&Add Drink"), ctrl(Qt::Key_A));
    mnuDelete = addEntry(editMenu, "mnuDelete", QStringLiteral("&Delete Drink"), ctrl(Qt::Key_D));
    mnuModifyDrink = addEntry(editMenu, "mnuModifyDrink", QStringLiteral("&Modify Drink"), ctrl(Qt::Key_M));
    mnuAddShoppingList = addEntry(
        editMenu, "mnuAddShoppingList", QStringLiteral("Add &Ingredients To Shopping List"), ctrl(Qt::Key_I));
    mnuMarkAsFavorite = addEntry(editMenu, "mnuMarkAsFavorite", QStringLiteral("Add to Favorites"));
    mnuRemoveFromFavorites = addEntry(editMenu, "mnuRemoveFromFavorites", QStringLiteral("Remove From Favorites"));
    mnuSubmitDrink = addEntry(editMenu, "mnuSubmitDrink", QStringLiteral("&Submit Drink"), ctrl(Qt::Key_S));
    mnuSetDrinkPicture = addEntry(editMenu, "mnuSetDrinkPicture", QStringLiteral("Set Drink &Picture..."));
    mnuRemoveDrinkPicture = addEntry(editMenu, "mnuRemoveDrinkPicture", QStringLiteral("Remove Drink Picture"));
    mnuFind = addEntry(editMenu, "mnuFind", QStringLiteral("&Find Drink"), ctrl(Qt::Key_F));
    editMenu->addSeparator();
    mnuEditStock = addEntry(editMenu, "mnuEditStock", QStringLiteral("&Edit Current Stock"));
    mnuShoppingList = addEntry(editMenu, "mnuShoppingList", QStringLiteral("Edit Shopping &List"));
    mnuEdit_EditIngredients = addEntry(editMenu, "mnuEdit_EditIngredients", QStringLiteral("Edit Ingredients"));
    editMenu->addSeparator();
    mnuColor = addEntry(editMenu, "mnuColor", QStringLiteral("&Change Colors"));
    mnuAddCustom = addEntry(editMenu, "mnuAddCustom", QStringLiteral("Add/Remove Picture"));

    viewMenu = addMenu(bar, "mnuView", QStringLiteral("&View"));
    mnuView_ShowAllDrinks
        = addEntry(viewMenu, "mnuView_ShowAllDrinks", QStringLiteral("Show All Drinks"), ctrl(Qt::Key_1));
    mnuView_ShowFavorites
        = addEntry(viewMenu, "mnuView_ShowFavorites", QStringLiteral("Show &Favorites"), ctrl(Qt::Key_2));
    mnuView_SearchDrinksAvailableWithCurrentStock = addEntry(viewMenu, "mnuView_SearchDrinksAvailableWithCurrentStock",
        QStringLiteral("Search Drinks Available With Current Stock"), ctrl(Qt::Key_3));
    mnuView_SearchAllNonAlcoholicDrinks = addEntry(viewMenu, "mnuView_SearchAllNonAlcoholicDrinks",
        QStringLiteral("Search All Non-Alcoholic Drinks"), ctrl(Qt::Key_4));
    mnuView_SearchNonAlcoholicDrinksAvailableWithCurrentStock
        = addEntry(viewMenu, "mnuView_SearchNonAlcoholicDrinksAvailableWithCurrentStock",
            QStringLiteral("Search Non-Alcoholic Drinks Available With Current Stock"), ctrl(Qt::Key_5));
    viewMenu->addSeparator();
    mnuView_SaveDrinkListOnExit
        = addEntry(viewMenu, "mnuView_SaveDrinkListOnExit", QStringLiteral("Save Drink List On Exit"));
    mnuView_SaveDrinkListOnExit->setCheckable(true);
    mnuView_CountSubstitutes
        = addEntry(viewMenu, "mnuView_CountSubstitutes", QStringLiteral("Count Substitutes As In Stock"));
    mnuView_CountSubstitutes->setCheckable(true);
    mnuView_SortByStrength = addEntry(viewMenu, "mnuView_SortByStrength", QStringLiteral("Sort By Strength"));
    mnuView_SortByStrength->setCheckable(true);

    // One view at a time, shown with a radio mark. A saved view number that names no view leaves all five
    // unmarked, so the group allows none.
    views = new QActionGroup(bar);
    views->setObjectName(QStringLiteral("viewGroup"));
    views->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (QAction *view : { mnuView_ShowAllDrinks, mnuView_ShowFavorites, mnuView_SearchDrinksAvailableWithCurrentStock,
             mnuView_SearchAllNonAlcoholicDrinks, mnuView_SearchNonAlcoholicDrinksAvailableWithCurrentStock }) {
        view->setCheckable(true);
        views->addAction(view);
    }
    mnuView_ShowAllDrinks->setChecked(true);

    toolsMenu = addMenu(bar, "mnuTool", QStringLiteral("&Tools"));
    mnuUpdateDatabase
        = addEntry(toolsMenu, "mnuUpdateDatabase", QStringLiteral("&Check For Program and Drink Updates"));
    mnuBAL = addEntry(toolsMenu, "mnuBAL", QStringLiteral("Calculate Blood Alcohol Level"));
    toolsMenu->addSeparator();
    mnuMeasurement = addEntry(toolsMenu, "mnuMeasurement", QStringLiteral("Measurement Sizes"));
    mnuConversion = addEntry(toolsMenu, "mnuConversion", QStringLiteral("Conversion Calculator"));
    toolsMenu->addSeparator();
    mnusubs = addEntry(toolsMenu, "mnusubs", QStringLiteral("Ingredient Substitutes"));
    mnuTips = addEntry(toolsMenu, "mnuTips", QStringLiteral("Bartender Tips"));
    toolsMenu->addSeparator();
    mnuBuyNext = addEntry(toolsMenu, "mnuBuyNext", QStringLiteral("What To Buy Next"));
    mnuPartyPlanner = addEntry(toolsMenu, "mnuPartyPlanner", QStringLiteral("Plan A Party"));
    toolsMenu->addSeparator();
    mnuProtectRecipes
        = addEntry(toolsMenu, "mnuProtectRecipes", QStringLiteral("Protect Recipes with a &Passphrase..."));

    helpMenu = addMenu(bar, "mnuHelp", QStringLiteral("&Help"));
    mnuContent = addEntry(helpMenu, "mnuContent", QStringLiteral("Content"), QKeySequence(Qt::Key_F1));
    // F1 opens the manual from every window of the program, not only while the main window is active.
    mnuContent->setShortcutContext(Qt::ApplicationShortcut);
    helpMenu->addSeparator();
    mnuAbout = addEntry(helpMenu, "mnuAbout", QStringLiteral("&About"));
}

QList<QAction *> MainMenu::drinkCommands() const
{
    return { mnuDelete, mnuModifyDrink, mnuAddShoppingList, mnuMarkAsFavorite, mnuRemoveFromFavorites, mnuSubmitDrink,
        mnuSetDrinkPicture, mnuRemoveDrinkPicture };
}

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

QList<QAction *> MainMenu::commands() const
{
    return { mnuRestoreBackup, mnuImportRecipes, mnuExportRecipes, mnuImportWebPage, mnuExportBar, mnuImportBar,
        mnuUndo, mnuRedo, mnuProtectRecipes, mnuPrint, mnuPrintPreview, mnuExit, mnuAdd, mnuDelete, mnuModifyDrink,
        mnuAddShoppingList, mnuMarkAsFavorite, mnuRemoveFromFavorites, mnuSubmitDrink, mnuSetDrinkPicture,
        mnuRemoveDrinkPicture, mnuFind, mnuEditStock, mnuShoppingList, mnuEdit_EditIngredients, mnuColor, mnuAddCustom,
        mnuView_ShowAllDrinks, mnuView_ShowFavorites, mnuView_SearchDrinksAvailableWithCurrentStock,
        mnuView_SearchAllNonAlcoholicDrinks, mnuView_SearchNonAlcoholicDrinksAvailableWithCurrentStock,
        mnuView_SaveDrinkListOnExit, mnuUpdateDatabase, mnuBAL, mnuMeasurement, mnuConversion, mnusubs, mnuTips,
        mnuView_CountSubstitutes, mnuView_SortByStrength, mnuBuyNext, mnuPartyPlanner, mnuContent, mnuAbout };
}
