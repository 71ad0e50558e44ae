// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/SessionTour.h"

#include "bench/StoreOps.h"
#include "exchange/RecipeFiles.h"
#include "mainwindow/DailyBackup.h"
#include "mainwindow/DrinkListModel.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Startup.h"
#include "planning/BuyNextWindow.h"
#include "platform/DataFolder.h"
#include "platform/SqlDatabase.h"
#include "store/DBLib.h"
#include "store/IngredientLists.h"
#include "tools/FindWindow.h"
#include "windows/WindowKit.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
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

// The five busiest bottles in stock run out and the five busiest others come in, so drinks really change sides.
QSet<qint32> changedStock(DBLib &db)
{
    QSet<qint32> changed;
    for (const IngredientLists::Item &item : IngredientLists::read(db, IngredientLists::List::CurrentStock).listed)
        changed.insert(item.id);
    for (const qint32 id : busiestIngredients(db.database(), true, 5))
        changed.remove(id);
    for (const qint32 id : busiestIngredients(db.database(), false, 5))
        changed.insert(id);
    return changed;
}

// As a user at a large file waits a few seconds after the start: until the index answers the views.
void waitForIndex(DBLib &db)
{
    QElapsedTimer waited;
    waited.start();
    while (!db.availabilityIndex() && waited.elapsed() < 300'000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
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
    waitForIndex(db);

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
    {
        // A word found in every drink's directions.
        DrinkListModel *model = window.drinkListModel();
        FindWindow find(db,
            FindTarget { [model](const QSet<qint32> &among) { return model->drinksAmong(among); },
                [](qint32) { return true; } });
        find.findChild<QComboBox *>(QStringLiteral("cmbFind"))->setCurrentIndex(FindWindow::Description);
        find.findChild<QLineEdit *>(QStringLiteral("TextSearch"))->setText(QStringLiteral("blend"));
        find.show();
        find.find();
        QCoreApplication::processEvents();
    }
    {
        // The can-make view exported as a recipe file.
        window.ShowCurrentStock(false);
        settle(window);
        QList<qint32> ids;
        for (qsizetype row = 0; row < window.drinkListModel()->compactDrinks().size(); ++row)
            ids.append(window.drinkListModel()->compactDrinks().idAt(row));
        std::fprintf(stderr, "session: exported %lld bytes\n",
            static_cast<long long>(RecipeFiles::exportDrinks(db, ids, RecipeFiles::Format::JsonLd).size()));
    }
    // Every drink sorted by strength, and back.
    if (QAction *byStrength = window.findChild<QAction *>(QStringLiteral("mnuView_SortByStrength"))) {
        window.ShowAllDrinks(false);
        byStrength->trigger();
        settle(window);
        byStrength->trigger();
        settle(window);
    }
    if (program->dailyBackup)
        program->dailyBackup->wait(-1);

    // The benchmark reads the peak from outside as this line arrives.
    std::printf("session: %d drinks listed\n", drinks);
    std::fflush(stdout);
    return 0;
}
