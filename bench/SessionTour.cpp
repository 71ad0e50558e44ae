// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/SessionTour.h"

#include "mainwindow/DailyBackup.h"
#include "mainwindow/DrinkListModel.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Startup.h"
#include "planning/BuyNextWindow.h"
#include "platform/DataFolder.h"
#include "platform/SqlDatabase.h"
#include "store/DBLib.h"
#include "store/IngredientLists.h"
#include "windows/WindowKit.h"

#include <QCoreApplication>
#include <QSet>

#include <cstdio>

namespace {

// Lets the window paint and free what the last fill replaced.
void settle(MainWindow &window)
{
    for (int round = 0; round < 10; ++round) {
        QCoreApplication::processEvents();
        if (!window.drinkListModel()->holdsReplaced())
            break;
    }
}

// Five bottles in stock run out and five others come in.
QSet<qint32> changedStock(DBLib &db)
{
    QSet<qint32> stock;
    for (const IngredientLists::Item &item : IngredientLists::read(db, IngredientLists::List::CurrentStock).listed)
        stock.insert(item.id);
    QSet<qint32> changed = stock;
    for (auto it = changed.begin(); it != changed.end() && changed.size() > stock.size() - 5;)
        it = changed.erase(it);
    SqlQuery absent = db.database().prepare("SELECT ID FROM Ingredients WHERE CurrentStock = 0 LIMIT 5");
    while (absent.next())
        changed.insert(qint32(absent.int64(0)));
    return changed;
}

// Marks every kept view stale, so the next switch works it out from the recipes.
void forgetViews(DBLib &db)
{
    db.database().execute(
        "UPDATE Settings SET CurrentStockUpdate = 0, NonAlcoholicUpdate = 0, CurrentStockNonAlcoholicUpdate = 0");
}

} // namespace

int runSessionTour(const QString &folder)
{
    const std::unique_ptr<RunningProgram> program = startPourwell(DataFolder::locate(folder, folder));
    if (!program)
        return 1;
    MainWindow &window = *program->window;
    DBLib &db = *program->db;
    window.resize(1000, 700);
    // The rest of the list after the first screen, then all of it once more: two whole lists held for a moment.
    settle(window);
    window.ShowAllDrinks(false);
    settle(window);
    const int drinks = window.drinkListModel()->rowCount();

    forgetViews(db);
    window.ShowFavorites(false);
    settle(window);
    window.ShowCurrentStock(false);
    settle(window);
    window.ShowNonAlcoholic(false);
    settle(window);
    window.ShowCurrentStockNonAlcoholic(false);
    settle(window);

    IngredientLists::save(db, IngredientLists::List::CurrentStock, changedStock(db));
    window.ShowCurrentStock(false);
    settle(window);
    {
        BuyNextWindow buyNext(db, &window);
        WindowKit::loadData(buyNext);
        buyNext.show();
        QCoreApplication::processEvents();
    }
    window.ShowAllDrinks(false);
    settle(window);
    if (program->dailyBackup)
        program->dailyBackup->wait(-1);

    // The benchmark reads the peak from outside as this line arrives.
    std::printf("session: %d drinks listed\n", drinks);
    std::fflush(stdout);
    return 0;
}
