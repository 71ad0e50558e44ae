// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/WindowOps.h"

#include "bench/FloorQueries.h"
#include "bench/LeastWork.h"
#include "bench/OpenWindowOps.h"
#include "bench/StoreOps.h"
#include "mainwindow/DrinkListModel.h"
#include "mainwindow/MainWindow.h"
#include "store/DBLib.h"
#include "store/IngredientLists.h"
#include "store/TextEncoding.h"
#include "store/ViewFlag.h"
#include "tools/FindWindow.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>

#include <sqlite3.h>

#include <cstdio>

WindowBenchContext::~WindowBenchContext() = default;

namespace {

// The window as the user sees it: shown, at a common size, so fills are followed by paints as in the program.
MainWindow &windowOf(WindowBenchContext &context)
{
    if (!context.window) {
        context.window = std::make_unique<MainWindow>(*context.store->store, context.dataFolder);
        context.window->resize(1000, 700);
        context.window->show();
        QCoreApplication::processEvents();
    }
    return *context.window;
}

// Lets the window paint what the last fill changed, and everything that waits for that paint run.
void settle(MainWindow &window)
{
    for (int round = 0; round < 10; ++round) {
        QCoreApplication::processEvents();
        if (!window.drinkListModel()->holdsReplaced())
            break;
    }
}

// A key press as the user types it, so the search runs exactly as on a keystroke.
void typeKey(QLineEdit *edit, const QString &text)
{
    const auto key = Qt::Key(text.front().unicode());
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(edit, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(edit, &release);
}

BenchOp fillOp(WindowBenchContext &context)
{
    BenchOp op;
    op.name = QStringLiteral("fill_all_drinks");
    auto statement = std::make_shared<std::unique_ptr<BareStatement>>();
    op.setUp = [&context, statement, name = op.name] {
        *statement = std::make_unique<BareStatement>(context.store->handle(), FloorQueries::kAllDrinks);
        MainWindow &window = windowOf(context);
        window.ShowAllDrinks(false);
        FloorQueries::checkSameDrinks(name, window.drinkListModel()->compactDrinks(), **statement, false);
    };
    // Between two fills the program paints, and frees the list it replaced after that paint.
    op.prepare = [&context] { settle(windowOf(context)); };
    op.run = [&context] { return elapsedNs([&] { windowOf(context).ShowAllDrinks(false); }); };
    // The bare floor of a fill is stepping the same ordered read of every drink's id and name.
    op.floor = [statement] { return elapsedNs([&] { keepResult(FloorQueries::stepIdsAndNames(**statement)); }); };
    op.finish = [statement](BenchResult &) { statement->reset(); };
    return op;
}

// The user changes the stock (five busy bottles in and five out, then back, by turns), goes back to all drinks, and
// switches the window to the can-make view, whose stored flags are stale: the view is listed (from the availability
// index, built before) and painted. The floor is the bare engine working the same view out; the limit, the least
// work: the drinks with nothing missing listed from plain arrays that follow the same changes, their names shown in
// a bare list and painted.
BenchOp staleViewSwitchOp(WindowBenchContext &context)
{
    BenchOp op;
    op.name = QStringLiteral("view_switch_stale");
    struct State {
        std::unique_ptr<BareStatement> statement;
        std::unique_ptr<LeastWork> least;
        std::unique_ptr<QListWidget> bareList;
        QSet<qint32> stock[2];
        QList<qint32> in;
        QList<qint32> out;
        int turn = 0;
    };
    auto state = std::make_shared<State>();
    op.prepare = [&context, state] {
        MainWindow &window = windowOf(context);
        window.ShowAllDrinks(false);
        state->turn = 1 - state->turn;
        IngredientLists::save(*context.store->store, IngredientLists::List::CurrentStock, state->stock[state->turn]);
        if (state->turn == 1)
            state->least->change(state->in, state->out);
        else
            state->least->change(state->out, state->in);
        settle(window);
    };
    op.setUp = [&context, state, name = op.name, prepare = op.prepare] {
        DBLib &store = *context.store->store;
        if (!store.availabilityIndex())
            store.buildAvailabilityIndex();
        state->statement = std::make_unique<BareStatement>(
            context.store->handle(), FloorQueries::computedView(ViewFlag::CurrentStock));
        state->in = busiestIngredients(store.database(), false, 5);
        state->out = busiestIngredients(store.database(), true, 5);
        for (const IngredientLists::Item &item :
            IngredientLists::read(store, IngredientLists::List::CurrentStock).listed)
            state->stock[0].insert(item.id);
        state->stock[1] = state->stock[0];
        for (const qint32 id : std::as_const(state->in))
            state->stock[1].insert(id);
        for (const qint32 id : std::as_const(state->out))
            state->stock[1].remove(id);
        state->least = std::make_unique<LeastWork>(context.store->handle());
        state->bareList = std::make_unique<QListWidget>();
        state->bareList->setUniformItemSizes(true);
        state->bareList->show();
        prepare();
        MainWindow &window = windowOf(context);
        window.ShowCurrentStock(false);
        const CompactDrinkList listed = window.drinkListModel()->compactDrinks();
        FloorQueries::checkSameDrinks(name, listed, *state->statement, false);
        QList<qint32> listedIds;
        for (qsizetype row = 0; row < listed.size(); ++row)
            listedIds.append(listed.idAt(row));
        if (state->least->canMake() != listedIds)
            FloorQueries::disagree(name, QStringLiteral("the least work lists other drinks"));
    };
    op.run = [&context] {
        return elapsedNs([&] {
            MainWindow &window = windowOf(context);
            window.ShowCurrentStock(false);
            settle(window);
        });
    };
    op.floor = [state] { return elapsedNs([&] { keepResult(FloorQueries::stepIdsAndNames(*state->statement)); }); };
    op.limit = [state] {
        return elapsedNs([&] {
            state->bareList->clear();
            state->bareList->addItems(state->least->canMakeNames());
            QCoreApplication::processEvents();
        });
    };
    op.finish = [&context, state](BenchResult &) {
        IngredientLists::save(*context.store->store, IngredientLists::List::CurrentStock, state->stock[0]);
        state->statement.reset();
        state->least.reset();
        state->bareList.reset();
        windowOf(context).ShowAllDrinks(false);
    };
    return op;
}

// The find window searches the directions of every listed drink for a word and lists the drinks found, in the
// list's order. The floor is the bare engine finding the same drinks by the same word, in name order, and a bare
// list showing their decoded names.
struct FindInWindow {
    std::unique_ptr<FindWindow> window;
    std::unique_ptr<BareStatement> statement;
    std::unique_ptr<QListWidget> bareList;
    QByteArray pattern;
};

BenchOp findWindowOp(WindowBenchContext &context)
{
    BenchOp op;
    op.name = QStringLiteral("find_window");
    auto find = std::make_shared<FindInWindow>();
    const auto bareFind = [find] {
        find->bareList->clear();
        sqlite3_stmt *stmt = find->statement->get();
        QStringList names;
        while (sqlite3_step(stmt) == SQLITE_ROW)
            names.append(DecodeText(QString::fromUtf8(
                reinterpret_cast<const char *>(sqlite3_column_text(stmt, 1)), sqlite3_column_bytes(stmt, 1))));
        sqlite3_reset(stmt);
        find->bareList->addItems(names);
        QCoreApplication::processEvents();
        return find->bareList->count();
    };
    op.setUp = [&context, find, bareFind, name = op.name] {
        MainWindow &window = windowOf(context);
        window.ShowAllDrinks(false);
        settle(window);
        DrinkListModel *model = window.drinkListModel();
        find->window = std::make_unique<FindWindow>(*context.store->store,
            FindTarget { [model](const QSet<qint32> &among) { return model->drinksAmong(among); },
                [](qint32) { return true; } });
        find->window->findChild<QComboBox *>(QStringLiteral("cmbFind"))->setCurrentIndex(FindWindow::Description);
        find->window->findChild<QLineEdit *>(QStringLiteral("TextSearch"))->setText(QStringLiteral("blend"));
        find->window->show();
        find->pattern = FloorQueries::storedLikePattern(QStringLiteral("blend"));
        find->statement
            = std::make_unique<BareStatement>(context.store->handle(), FloorQueries::kFindInDirectionsNames);
        find->statement->bindText(1, find->pattern);
        find->bareList = std::make_unique<QListWidget>();
        find->bareList->setUniformItemSizes(true);
        find->bareList->show();
        find->window->find();
        const int found = find->window->findChild<QListWidget *>(QStringLiteral("lstFind"))->count();
        const int bare = bareFind();
        if (found != bare || found == 0)
            FloorQueries::disagree(
                name, QStringLiteral("the window lists %1 drinks, the bare query %2").arg(found).arg(bare));
        std::fprintf(stderr, "find_window: %d drinks found, the bare query agrees\n", found);
    };
    op.run = [find] {
        return elapsedNs([&] {
            find->window->find();
            QCoreApplication::processEvents();
        });
    };
    op.floor = [bareFind] { return elapsedNs([&] { keepResult(bareFind()); }); };
    op.finish = [find](BenchResult &) {
        find->window.reset();
        find->bareList.reset();
        find->statement.reset();
    };
    return op;
}

// The search box holds all but the last letter of the name of the drink in the middle of the list; the measured
// keystroke adds that letter and selects the drink, which shows its recipe. The bare engine reads what the recipe
// pane shows of that drink.
struct Keystroke {
    QString before;
    QString key;
    qint32 drinkId = 0;
    std::unique_ptr<BareStatement> drink, glass, lines;
};

BenchOp keystrokeOp(WindowBenchContext &context)
{
    BenchOp op;
    op.name = QStringLiteral("search_keystroke");
    op.microseconds = true;
    auto keystroke = std::make_shared<Keystroke>();
    op.setUp = [&context, keystroke] {
        MainWindow &window = windowOf(context);
        window.ShowAllDrinks(false);
        settle(window);
        const DrinkListModel &model = *window.drinkListModel();
        const int middle = model.rowCount() / 2;
        // Generated names run "DRINK 000123 SOUR": the number alone picks one drink.
        const QString name = model.nameAt(middle).left(12);
        keystroke->before = name.chopped(1);
        keystroke->key = name.right(1);
        keystroke->drinkId = model.drinkAt(middle).id;
        sqlite3 *handle = context.store->handle();
        keystroke->drink = std::make_unique<BareStatement>(handle, FloorQueries::kDrinkRow);
        keystroke->glass = std::make_unique<BareStatement>(handle, FloorQueries::kGlassName);
        keystroke->lines = std::make_unique<BareStatement>(handle, FloorQueries::kDrinkLines);
        keystroke->drink->bindInt(1, keystroke->drinkId);
        keystroke->lines->bindInt(1, keystroke->drinkId);
    };
    op.prepare = [&context, keystroke] {
        MainWindow &window = windowOf(context);
        window.findChild<QListView *>(QStringLiteral("lstDrinks"))->selectionModel()->clear();
        window.findChild<QLineEdit *>(QStringLiteral("txtSearch"))->setText(keystroke->before);
        settle(window);
    };
    op.run = [&context, keystroke] {
        MainWindow &window = windowOf(context);
        auto *search = window.findChild<QLineEdit *>(QStringLiteral("txtSearch"));
        const qint64 ns = elapsedNs([&] { typeKey(search, keystroke->key); });
        const QModelIndexList selected
            = window.findChild<QListView *>(QStringLiteral("lstDrinks"))->selectionModel()->selectedRows();
        if (selected.isEmpty() || window.drinkListModel()->drinkAt(selected.front().row()).id != keystroke->drinkId)
            FloorQueries::disagree(QStringLiteral("search_keystroke"), QStringLiteral("another drink got selected"));
        return ns;
    };
    op.floor = [keystroke] {
        return elapsedNs([&] {
            sqlite3_stmt *drink = keystroke->drink->get();
            qint64 sum = 0;
            if (sqlite3_step(drink) == SQLITE_ROW) {
                for (int column = 0; column < sqlite3_column_count(drink); ++column) {
                    sqlite3_column_text(drink, column);
                    sum += sqlite3_column_bytes(drink, column);
                }
                keystroke->glass->bindInt(1, sqlite3_column_int64(drink, 2));
                sum += FloorQueries::stepRows(*keystroke->glass);
            }
            sqlite3_reset(drink);
            sum += FloorQueries::stepRows(*keystroke->lines);
            keepResult(sum);
        });
    };
    op.finish = [keystroke](BenchResult &) {
        keystroke->drink.reset();
        keystroke->glass.reset();
        keystroke->lines.reset();
    };
    return op;
}

} // namespace

QStringList windowOpNames()
{
    return QStringList { QStringLiteral("fill_all_drinks"), QStringLiteral("search_keystroke"),
        QStringLiteral("view_switch_stale") }
    + openWindowOpNames();
}

QList<BenchOp> makeWindowOps(WindowBenchContext &context, const QStringList &names)
{
    QList<BenchOp> ops;
    if (names.contains(u"fill_all_drinks"))
        ops.append(fillOp(context));
    if (names.contains(u"search_keystroke"))
        ops.append(keystrokeOp(context));
    if (names.contains(u"view_switch_stale"))
        ops.append(staleViewSwitchOp(context));
    if (names.contains(u"find_window"))
        ops.append(findWindowOp(context));
    ops.append(makeOpenWindowOps(context, names));
    return ops;
}
