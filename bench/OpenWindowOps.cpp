// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/OpenWindowOps.h"

#include "bench/FloorQueries.h"
#include "editing/IngredientEditorWindow.h"
#include "lists/IngredientListWindow.h"
#include "planning/BuyNextWindow.h"
#include "planning/PartyPlannerWindow.h"
#include "store/DBLib.h"
#include "store/StockPlanning.h"
#include "windows/WindowKit.h"

#include <QAbstractListModel>
#include <QCoreApplication>
#include <QDialog>
#include <QListView>
#include <QListWidget>
#include <QVBoxLayout>

#include <sqlite3.h>

#include <functional>
#include <memory>

namespace {

// Shows a window and lets it paint, as the user first sees it.
void showAndPaint(QWidget &window)
{
    // Both the program's windows and the bare ones open at this size; three rounds of events let
    // the show and the paints it queues run before the caller's clock stops.
    window.resize(640, 480);
    window.show();
    for (int round = 0; round < 3; ++round)
        QCoreApplication::processEvents();
}

// The texts that the statement's second column holds, in a list added to the layout.
qint64 addBareList(QDialog &window, QVBoxLayout &layout, BareStatement &statement)
{
    // The window owns the list and deletes it with itself.
    auto *list = new QListWidget(&window);
    layout.addWidget(list);
    // Only the second column is read; the statement is reset after so the next run starts again
    // from its first row.
    sqlite3_stmt *stmt = statement.get();
    QStringList names;
    while (sqlite3_step(stmt) == SQLITE_ROW)
        names.append(QString::fromUtf8(
            reinterpret_cast<const char *>(sqlite3_column_text(stmt, 1)), sqlite3_column_bytes(stmt, 1)));
    sqlite3_reset(stmt);
    list->addItems(names);
    // The count shown is returned so the floor has a result to keep.
    return list->count();
}

// The bare window: a dialog with one list of the texts that each statement's second column holds.
qint64 bareListWindow(std::initializer_list<BareStatement *> statements)
{
    // The dialog lives on the stack: it is closed and destroyed when this returns, inside the
    // timed span.
    QDialog window;
    auto *layout = new QVBoxLayout(&window);
    qint64 rows = 0;
    // Each statement gets its own list, one below the other, and their rows are summed.
    for (BareStatement *statement : statements)
        rows += addBareList(window, *layout, *statement);
    showAndPaint(window);
    return rows;
}

// The drinks of the main list as a bare model: what the planner's list shows without any of the planner.
class BareDrinkModel : public QAbstractListModel
{
public:
    // Holds a reference, so the list must outlive the model; here it is the shared list that setUp
    // fills.
    explicit BareDrinkModel(const CompactDrinkList &drinks)
        : m_drinks(drinks)
    { }
    // A flat list: a valid parent has no rows under it.
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_drinks.size()); }
    QVariant data(const QModelIndex &index, int role) const override
    {
        // Only the display role is answered, with the name at the row.
        return role == Qt::DisplayRole ? QVariant(m_drinks.nameAt(index.row())) : QVariant();
    }

private:
    const CompactDrinkList &m_drinks;
};

// run times opening a window through its first paint; the window is held outside the timed lambda,
// so its destruction when run returns is not counted. finish is wrapped only when one is given.
BenchOp openOp(const QString &name, std::function<std::unique_ptr<QWidget>()> open, std::function<qint64()> floor,
    std::function<void()> setUp = {}, std::function<void()> finish = {})
{
    BenchOp op;
    op.name = name;
    op.setUp = std::move(setUp);
    op.run = [open] {
        std::unique_ptr<QWidget> window;
        const qint64 ns = elapsedNs([&] { window = open(); });
        return ns;
    };
    // The floor's row count goes to keepResult inside the timed span.
    op.floor = [floor] { return elapsedNs([&] { keepResult(floor()); }); };
    if (finish)
        op.finish = [finish](BenchResult &) { finish(); };
    return op;
}

// The rows a list of ingredients shows: every ingredient, by name.
constexpr const char *kIngredients = "SELECT ID, Ingredient, CurrentStock FROM Ingredients ORDER BY Ingredient";

// Loads the window's data through WindowKit before showing it, so the time covers the reads as
// well as the paint.
template <typename Window> std::unique_ptr<QWidget> opened(std::unique_ptr<Window> window)
{
    WindowKit::loadData(*window);
    showAndPaint(*window);
    return window;
}

} // namespace

// The names makeOpenWindowOps recognises.
QStringList openWindowOpNames()
{
    return { QStringLiteral("open_stock_window"), QStringLiteral("open_ingredient_editor"),
        QStringLiteral("open_party_planner"), QStringLiteral("open_buy_next_window") };
}

QList<BenchOp> makeOpenWindowOps(WindowBenchContext &context, const QStringList &names)
{
    QList<BenchOp> ops;
    DBLib &db = *context.store->store;
    // One slot for the bare ingredient statement, shared by the stock and editor ops: each
    // prepares it on setUp and empties it on finish.
    auto statement = std::make_shared<std::unique_ptr<BareStatement>>();
    // Captures context by reference, as do the ops built from it, so the context must outlive
    // them.
    const auto prepareIngredients = [&context, statement] {
        *statement = std::make_unique<BareStatement>(context.store->handle(), kIngredients);
    };
    const auto release = [statement] { statement->reset(); };
    // The stock window and the ingredient editor are both held against the same bare list of
    // ingredients.
    if (names.contains(u"open_stock_window")) {
        ops.append(openOp(
            QStringLiteral("open_stock_window"),
            [&db] { return opened(std::make_unique<IngredientListWindow>(db, IngredientLists::List::CurrentStock)); },
            [statement] { return bareListWindow({ statement->get() }); }, prepareIngredients, release));
    }
    if (names.contains(u"open_ingredient_editor")) {
        ops.append(openOp(
            QStringLiteral("open_ingredient_editor"),
            [&db] { return opened(std::make_unique<IngredientEditorWindow>(db, nullptr)); },
            [statement] { return bareListWindow({ statement->get() }); }, prepareIngredients, release));
    }
    // listed is shared by all four steps: setUp reads every drink once, so neither the planner nor
    // the bare list times that read, and finish empties it.
    if (names.contains(u"open_party_planner")) {
        // The planner offers the drinks of the main list, which it is given already read.
        auto listed = std::make_shared<CompactDrinkList>();
        ops.append(openOp(
            QStringLiteral("open_party_planner"),
            [&db, listed] { return opened(std::make_unique<PartyPlannerWindow>(db, *listed)); },
            [listed] {
                QDialog window;
                auto *list = new QListView(&window);
                // Uniform sizes let the view skip measuring each row.
                list->setUniformItemSizes(true);
                BareDrinkModel model(*listed);
                list->setModel(&model);
                auto *layout = new QVBoxLayout(&window);
                layout->addWidget(list);
                showAndPaint(window);
                return qint64(model.rowCount());
            },
            [&db, listed] { *listed = db.readAllDrinks(); }, [listed] { *listed = {}; }));
    }
    if (names.contains(u"open_buy_next_window")) {
        // What the drinks lack is kept from the first planning question on; the floor lists the same two rankings
        // from it, bare.
        auto rankings = std::make_shared<std::pair<std::unique_ptr<BareStatement>, std::unique_ptr<BareStatement>>>();
        ops.append(openOp(
            QStringLiteral("open_buy_next_window"), [&db] { return opened(std::make_unique<BuyNextWindow>(db)); },
            [rankings] {
                return bareListWindow({ rankings->first.get(), rankings->second.get() });
            },
            [&context, &db, rankings] {
                // Only ingredients that complete at least one drink are kept to compare with the
                // bare ranking.
                QHash<qint32, qint64> completes;
                for (const StockPlanning::BuyNextEntry &entry : StockPlanning::buyNext(db, false)) {
                    if (entry.completes > 0)
                        completes.insert(entry.ingredientId, entry.completes);
                }
                QHash<qint32, qint64> closer;
                for (const StockPlanning::StepCloserEntry &entry : StockPlanning::stepCloser(db, false))
                    closer.insert(entry.ingredientId, entry.drinks);
                // Prepared once the program has answered both planning questions, and compared
                // with its answers here, before any timing.
                rankings->first
                    = std::make_unique<BareStatement>(context.store->handle(), FloorQueries::kBuyNextRanking);
                rankings->second
                    = std::make_unique<BareStatement>(context.store->handle(), FloorQueries::kStepCloserRanking);
                FloorQueries::checkSameRanking(QStringLiteral("open_buy_next_window"), completes, *rankings->first);
                FloorQueries::checkSameRanking(QStringLiteral("open_buy_next_window"), closer, *rankings->second);
            },
            [rankings] {
                // Both statements are freed so none stays prepared on the handle after the op.
                rankings->first.reset();
                rankings->second.reset();
            }));
    }
    return ops;
}
