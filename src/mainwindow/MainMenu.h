// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QList>

class QAction;
class QActionGroup;
class QMenu;
class QMenuBar;
class QObject;

// The main window's menu bar: every menu and entry with its caption, shortcut and order, created once.
// Members carry the entries' object names, which tests and later windows find them by. The Edit menu's
// object name is "mnuTools" and the Tools menu's "mnuTool", as the rest of the program has always
// called them; in code they are editMenu and toolsMenu.
struct MainMenu {
    Q_DECLARE_TR_FUNCTIONS(MainMenu)

public:
    explicit MainMenu(QMenuBar *bar);

    QMenu *fileMenu;
    QAction *mnuPrint;
    QAction *mnuPrintPreview;
    QAction *mnuRestoreBackup;
    QAction *mnuImportRecipes;
    QAction *mnuExportRecipes;
    QAction *mnuImportWebPage;
    QAction *mnuExportBar;
    QAction *mnuImportBar;
    QAction *mnuUndo;
    QAction *mnuRedo;
    QAction *mnuProtectRecipes;
    QAction *mnuExit;

    QMenu *editMenu;
    QAction *mnuAdd;
    QAction *mnuDelete;
    QAction *mnuModifyDrink;
    QAction *mnuAddShoppingList;
    QAction *mnuMarkAsFavorite;
    QAction *mnuSetDrinkPicture;
    QAction *mnuRemoveDrinkPicture;
    QAction *mnuRemoveFromFavorites;
    QAction *mnuSubmitDrink;
    QAction *mnuFind;
    QAction *mnuEditStock;
    QAction *mnuShoppingList;
    QAction *mnuEdit_EditIngredients;
    QAction *mnuColor;
    QAction *mnuAddCustom;

    QMenu *viewMenu;
    QActionGroup *views;
    QAction *mnuView_ShowAllDrinks;
    QAction *mnuView_ShowFavorites;
    QAction *mnuView_SearchDrinksAvailableWithCurrentStock;
    QAction *mnuView_SearchAllNonAlcoholicDrinks;
    QAction *mnuView_SearchNonAlcoholicDrinksAvailableWithCurrentStock;
    QAction *mnuView_SaveDrinkListOnExit;
    QAction *mnuOfferSubmission;
    QAction *mnuStandardDrink_US;
    QAction *mnuStandardDrink_UK;
    QAction *mnuStandardDrink_AU;
    QAction *mnuView_CountSubstitutes;
    QAction *mnuView_SortByStrength;

    QMenu *toolsMenu;
    QAction *mnuUpdateDatabase;
    QAction *mnuBAL;
    QAction *mnuMeasurement;
    QAction *mnuConversion;
    QAction *mnusubs;
    QAction *mnuTips;
    QAction *mnuBuyNext;
    QAction *mnuPartyPlanner;

    QMenu *helpMenu;
    QAction *mnuContent;
    QAction *mnuAbout;

    // The entries that act on the drink selected in the list.
    QList<QAction *> drinkCommands() const;
    // The entries locked while a long view is being built, so no other fill, edit or exit starts meanwhile.
    QList<QAction *> lockedDuringViews() const;
    // Every entry that runs a command (separators and menus left out).
    QList<QAction *> commands() const;
};
