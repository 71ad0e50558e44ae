// The menu bar of the main window: every entry with its caption, shortcut and order.
// Entries whose windows come later are present and do nothing yet.
#include "mainwindow/MainWindow.h"

#include "appearance/AboutWindow.h"
#include "appearance/ColorWindow.h"
#include "store/DBLib.h"
#include "appearance/HelpWindow.h"
#include "mainwindow/ModifySlideshowWindow.h"
#include "platform/ModuleRegistry.h"
#include "mainwindow/Slideshow.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

QAction *MainWindow::addEntry(QMenu *menu, const char *objectName, const QString &caption,
                              const QKeySequence &shortcut)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(QLatin1StringView(objectName));
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    return action;
}

void MainWindow::buildMenus()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("menuBar"));

    QMenu *file = bar->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    QAction *print = addEntry(file, "mnuPrint", QStringLiteral("&Print"), QKeySequence(Qt::CTRL | Qt::Key_P));
    file->addSeparator();
    QAction *exit = addEntry(file, "mnuExit", QStringLiteral("E&xit"));
    connect(exit, &QAction::triggered, this, &MainWindow::close);

    m_editMenu = bar->addMenu(QStringLiteral("&Edit"));
    QMenu *edit = m_editMenu;
    edit->setObjectName(QStringLiteral("mnuTools"));
    QAction *add = addEntry(edit, "mnuAdd", QStringLiteral("&Add Drink"), QKeySequence(Qt::CTRL | Qt::Key_A));
    QAction *remove = addEntry(edit, "mnuDelete", QStringLiteral("&Delete Drink"), QKeySequence(Qt::CTRL | Qt::Key_D));
    QAction *modify =
        addEntry(edit, "mnuModifyDrink", QStringLiteral("&Modify Drink"), QKeySequence(Qt::CTRL | Qt::Key_M));
    QAction *shopping = addEntry(edit, "mnuAddShoppingList", QStringLiteral("Add &Ingredients To Shopping List"),
                                 QKeySequence(Qt::CTRL | Qt::Key_I));
    QAction *favorite = addEntry(edit, "mnuMarkAsFavorite", QStringLiteral("Add to Favorites"));
    QAction *unfavorite = addEntry(edit, "mnuRemoveFromFavorites", QStringLiteral("Remove From Favorites"));
    QAction *submit =
        addEntry(edit, "mnuSubmitDrink", QStringLiteral("&Submit Drink"), QKeySequence(Qt::CTRL | Qt::Key_S));
    connect(remove, &QAction::triggered, this, &MainWindow::deleteSelectedDrink);
    connect(shopping, &QAction::triggered, this, &MainWindow::addSelectedToShoppingList);
    connect(favorite, &QAction::triggered, this, [this] { setSelectedFavorite(true); });
    connect(unfavorite, &QAction::triggered, this, [this] { setSelectedFavorite(false); });
    QAction *find = addEntry(edit, "mnuFind", QStringLiteral("&Find Drink"), QKeySequence(Qt::CTRL | Qt::Key_F));
    edit->addSeparator();
    QAction *stock = addEntry(edit, "mnuEditStock", QStringLiteral("&Edit Current Stock"));
    QAction *shoppingList = addEntry(edit, "mnuShoppingList", QStringLiteral("Edit Shopping &List"));
    addEntry(edit, "mnuEdit_EditIngredients", QStringLiteral("Edit Ingredients"));
    edit->addSeparator();
    QAction *colors = addEntry(edit, "mnuColor", QStringLiteral("&Change Colors"));
    QAction *pictures = addEntry(edit, "mnuAddCustom", QStringLiteral("Add/Remove Picture"));
    connect(colors, &QAction::triggered, this, &MainWindow::openColorWindow);
    connect(pictures, &QAction::triggered, this, &MainWindow::openSlideshowWindow);

    QMenu *view = bar->addMenu(QStringLiteral("&View"));
    view->setObjectName(QStringLiteral("mnuView"));
    QAction *all = addEntry(view, "mnuView_ShowAllDrinks", QStringLiteral("Show All Drinks"));
    QAction *favorites = addEntry(view, "mnuView_ShowFavorites", QStringLiteral("Show &Favorites"));
    QAction *inStock = addEntry(view, "mnuView_SearchDrinksAvailableWithCurrentStock",
                                QStringLiteral("Search Drinks Available With Current Stock"));
    QAction *nonAlcoholic =
        addEntry(view, "mnuView_SearchAllNonAlcoholicDrinks", QStringLiteral("Search All Non-Alcoholic Drinks"));
    QAction *both = addEntry(view, "mnuView_SearchNonAlcoholicDrinksAvailableWithCurrentStock",
                             QStringLiteral("Search Non-Alcoholic Drinks Available With Current Stock"));
    view->addSeparator();
    QAction *saveOnExit = addEntry(view, "mnuView_SaveDrinkListOnExit", QStringLiteral("Save Drink List On Exit"));
    for (QAction *action : {all, favorites, inStock, nonAlcoholic, both, saveOnExit})
        action->setCheckable(true);
    all->setChecked(true);
    connect(all, &QAction::triggered, this, [this] { runViewMenu(&MainWindow::ShowAllDrinks); });
    connect(favorites, &QAction::triggered, this, [this] { runViewMenu(&MainWindow::ShowFavorites); });
    connect(inStock, &QAction::triggered, this, [this] { runViewMenu(&MainWindow::ShowCurrentStock); });
    connect(nonAlcoholic, &QAction::triggered, this, [this] { runViewMenu(&MainWindow::ShowNonAlcoholic); });
    connect(both, &QAction::triggered, this, [this] { runViewMenu(&MainWindow::ShowCurrentStockNonAlcoholic); });
    connect(saveOnExit, &QAction::triggered, this, &MainWindow::toggleSaveDrinkListOnExit);

    QMenu *tools = bar->addMenu(QStringLiteral("&Tools"));
    tools->setObjectName(QStringLiteral("mnuTool"));
    QAction *updates =
        addEntry(tools, "mnuUpdateDatabase", QStringLiteral("&Check For Program and Drink Updates"));
    addEntry(tools, "mnuBAL", QStringLiteral("Calculate Blood Alcohol Level"));
    tools->addSeparator();
    addEntry(tools, "mnuMeasurement", QStringLiteral("Measurement Sizes"));
    addEntry(tools, "mnuConversion", QStringLiteral("Conversion Calculator"));
    tools->addSeparator();
    QAction *substitutes = addEntry(tools, "mnusubs", QStringLiteral("Ingredient Substitutes"));
    QAction *tips = addEntry(tools, "mnuTips", QStringLiteral("Bartender Tips"));

    QMenu *help = bar->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    QAction *content = addEntry(help, "mnuContent", QStringLiteral("Content"));
    help->addSeparator();
    QAction *about = addEntry(help, "mnuAbout", QStringLiteral("&About"));
    connect(content, &QAction::triggered, this, [this] { HelpWindow::showHelp(this); });
    connect(about, &QAction::triggered, this, &MainWindow::openAboutBox);

    m_lockedDuringViews = {print,     exit,  add,          remove, modify,    shopping,     favorite,
                           unfavorite, submit, find,         stock,  shoppingList, colors,     all,
                           favorites,  inStock, nonAlcoholic, both,   updates,   substitutes, tips};
}

void MainWindow::DisableMenus()
{
    for (QAction *action : std::as_const(m_lockedDuringViews))
        action->setEnabled(false);
}

void MainWindow::EnableMenus()
{
    for (QAction *action : std::as_const(m_lockedDuringViews))
        action->setEnabled(true);
}

void MainWindow::RefreshViewChecks()
{
    static const char *const viewEntries[] = {
        "mnuView_ShowAllDrinks",
        "mnuView_SearchDrinksAvailableWithCurrentStock",
        "mnuView_SearchAllNonAlcoholicDrinks",
        "mnuView_SearchNonAlcoholicDrinksAvailableWithCurrentStock",
        "mnuView_ShowFavorites",
    };
    const int selected = ModuleRegistry::ReadRegistry(QStringLiteral("saveDrinkListSelection")).trimmed().toInt();
    for (int number = 1; number <= 5; ++number) {
        if (auto *action = findChild<QAction *>(QLatin1StringView(viewEntries[number - 1])))
            action->setChecked(number == selected);
    }
}

void MainWindow::toggleSaveDrinkListOnExit()
{
    auto *item = findChild<QAction *>(QStringLiteral("mnuView_SaveDrinkListOnExit"));
    // The entry has already flipped its own check mark when this runs.
    ModuleRegistry::WriteRegistry(QStringLiteral("saveDrinkListInExit"),
                                  item->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

void MainWindow::openColorWindow()
{
    ColorWindow window(m_db, this);
    connect(&window, &ColorWindow::schemeApplied, this, &MainWindow::applyColors);
    window.exec();
}

void MainWindow::openSlideshowWindow()
{
    ModifySlideshowWindow window(m_dataFolder, this);
    connect(&window, &ModifySlideshowWindow::pictureListSaved, m_slideshow, &Slideshow::LoadPictureList);
    window.exec();
}

void MainWindow::openAboutBox()
{
    AboutWindow about(m_dataFolder, this);
    about.setCipherVersion(m_db.database().cipherVersion());
    about.exec();
}
