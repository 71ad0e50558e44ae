#include "bench/WindowOps.h"

#include "mainwindow/MainWindow.h"
#include "store/DBLib.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>

WindowBenchContext::~WindowBenchContext() = default;

namespace {

MainWindow &windowOf(WindowBenchContext &context)
{
    if (!context.window)
        context.window = std::make_unique<MainWindow>(*context.store->store, context.dataFolder);
    return *context.window;
}

// A key press as the user types it, so the search runs exactly as on a keystroke.
void typeKey(QLineEdit *edit, Qt::Key key, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(edit, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(edit, &release);
}

} // namespace

QStringList windowOpNames()
{
    return { QStringLiteral("fill_all_drinks"), QStringLiteral("search_keystroke") };
}

QList<BenchOp> makeWindowOps(WindowBenchContext &context, const QStringList &names)
{
    QList<BenchOp> ops;
    if (names.contains(u"fill_all_drinks")) {
        BenchOp op;
        op.name = QStringLiteral("fill_all_drinks");
        // The event loop runs between two fills in the program: let it free the list replaced last time.
        op.prepare = [] { QCoreApplication::processEvents(); };
        op.run = [&context] { return elapsedNs([&] { windowOf(context).ShowAllDrinks(false); }); };
        // The bare floor of a fill is reading and decoding every name.
        // Freeing the list is left out, as the window frees the list it replaces after the fill.
        op.floor = [&context] {
            DrinkList drinks;
            const qint64 ns = elapsedNs([&] { drinks = context.store->store->readAllDrinks(); });
            keepResult(drinks.size());
            return ns;
        };
        ops.append(op);
    }
    if (names.contains(u"search_keystroke")) {
        BenchOp op;
        op.name = QStringLiteral("search_keystroke");
        op.microseconds = true;
        op.setUp = [&context] { windowOf(context).ShowAllDrinks(false); };
        // The search box holds "DRINK 0"; the measured keystroke makes it "DRINK 05" and selects a drink.
        op.prepare = [&context] {
            windowOf(context).findChild<QListView *>(QStringLiteral("lstDrinks"))->selectionModel()->clear();
            windowOf(context).findChild<QLineEdit *>(QStringLiteral("txtSearch"))->setText(QStringLiteral("DRINK 0"));
        };
        op.run = [&context] {
            auto *search = windowOf(context).findChild<QLineEdit *>(QStringLiteral("txtSearch"));
            return elapsedNs([&] { typeKey(search, Qt::Key_5, QStringLiteral("5")); });
        };
        ops.append(op);
    }
    return ops;
}
