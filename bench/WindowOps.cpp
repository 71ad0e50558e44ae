// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/WindowOps.h"

#include "bench/FloorQueries.h"
#include "bench/OpenWindowOps.h"
#include "mainwindow/DrinkListModel.h"
#include "mainwindow/MainWindow.h"
#include "store/DBLib.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>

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
    return QStringList { QStringLiteral("fill_all_drinks"), QStringLiteral("search_keystroke") } + openWindowOpNames();
}

QList<BenchOp> makeWindowOps(WindowBenchContext &context, const QStringList &names)
{
    QList<BenchOp> ops;
    if (names.contains(u"fill_all_drinks"))
        ops.append(fillOp(context));
    if (names.contains(u"search_keystroke"))
        ops.append(keystrokeOp(context));
    ops.append(makeOpenWindowOps(context, names));
    return ops;
}
