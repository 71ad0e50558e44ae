// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/PersonalOps.h"

#include "bench/FloorQueries.h"
#include "platform/SqlDatabase.h"
#include "platform/SqlTransaction.h"
#include "recipes/DrinkFilter.h"
#include "recipes/DrinkStrength.h"
#include "recipes/DrinkStrengthCache.h"
#include "store/DBLib.h"
#include "store/DrinkStrengthTable.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

namespace {

// The engine's share of working every strength out: the recipe lines and the directions read, and one row per
// drink written and indexed, as the program does, with the program's answers as the values.
struct StrengthFloor {
    // The bare statements that read the recipe lines and the directions, and write one strength
    // row.
    std::unique_ptr<BareStatement> lines;
    std::unique_ptr<BareStatement> drinks;
    std::unique_ptr<BareStatement> insert;
    // The program's (drink id, ABV) answers, sorted by id in setUp, written as the floor's rows.
    QList<std::pair<qint32, double>> rows;
};

// The whole refill runs in one transaction: the index dropped and the table emptied first, the
// index rebuilt after the inserts. The checksum comes from the reads alone.
qint64 runStrengthFloor(sqlite3 *db, StrengthFloor &floor)
{
    sqlite3_exec(
        db, "BEGIN; DROP INDEX IF EXISTS DrinkStrengthsABV; DELETE FROM DrinkStrengths;", nullptr, nullptr, nullptr);
    qint64 sum = FloorQueries::stepRows(*floor.lines) + FloorQueries::stepRows(*floor.drinks);
    sqlite3_stmt *insert = floor.insert->get();
    for (const auto &[id, abv] : std::as_const(floor.rows)) {
        sqlite3_bind_int64(insert, 1, id);
        sqlite3_bind_double(insert, 2, abv);
        // Each insert is stepped once and reset so its parameters can be bound again for the next
        // row.
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_exec(db, "CREATE INDEX DrinkStrengthsABV ON DrinkStrengths (ABV); COMMIT;", nullptr, nullptr, nullptr);
    return sum;
}

BenchOp strengthAllOp(StoreBenchContext &context)
{
    BenchOp op;
    op.name = QStringLiteral("strength_all");
    auto floor = std::make_shared<StrengthFloor>();
    // Marked stale first, so reading all strengths makes the program fill the table and gives the
    // answers the floor writes.
    op.setUp = [&context, floor] {
        DrinkStrengthTable::kept.markStale(context.store->database());
        const QHash<qint32, double> program = DrinkStrengthCache::allStrengths(*context.store);
        floor->lines = std::make_unique<BareStatement>(
            context.handle(), "SELECT DrinkID, IngID, Amount FROM DrinkInfo WHERE Optional = 0");
        floor->drinks = std::make_unique<BareStatement>(context.handle(), "SELECT ID, Description FROM Drinks");
        floor->insert = std::make_unique<BareStatement>(
            context.handle(), "INSERT INTO DrinkStrengths (DrinkID, ABV) VALUES (?, ?)");
        // A QHash has no set order; sorting makes the floor insert in ascending id order.
        for (auto it = program.cbegin(); it != program.cend(); ++it)
            floor->rows.append({ it.key(), it.value() });
        std::sort(floor->rows.begin(), floor->rows.end());
        // The one-pass fill agrees with the rule worked out drink by drink (the path an edit takes, a statement per
        // drink), on the first drinks: comparing the fill with itself could not fail.
        for (qint32 id = 1; id <= std::min(context.drinks, 2000); ++id) {
            const std::optional<DrinkStrength::Strength> one = DrinkStrength::strengthOfDrink(*context.store, id);
            const std::optional<double> expected = one ? DrinkStrength::rankingAbv(*one) : std::nullopt;
            const auto stored = program.constFind(id);
            const bool same = expected ? stored != program.constEnd() && std::abs(*stored - *expected) < 1e-9
                                       : stored == program.constEnd();
            if (!same)
                FloorQueries::disagree(QStringLiteral("strength_all"),
                    QStringLiteral("drink %1: the fill and the drink-by-drink rule differ").arg(id));
        }
        std::fprintf(stderr, "strength_all: %lld of %d drinks have a known strength\n",
            static_cast<long long>(program.size()), context.drinks);
    };
    // Marked stale before each timed run, so every run starts from a stale table.
    op.prepare = [&context] { DrinkStrengthTable::kept.markStale(context.store->database()); };
    op.run = [&context] { return elapsedNs([&] { DrinkStrengthCache::makeCurrent(*context.store); }); };
    op.floor = [&context, floor] { return elapsedNs([&] { keepResult(runStrengthFloor(context.handle(), *floor)); }); };
    // Besides freeing the statements, the program's own fill is run once more, so the table is
    // left as the program makes it after the floor's writes.
    op.finish = [&context, floor](BenchResult &) {
        floor->lines.reset();
        floor->drinks.reset();
        floor->insert.reset();
        DrinkStrengthCache::makeCurrent(*context.store);
    };
    return op;
}

// Ten thousand drinks changed at once (an import, an ingredient's new strength): their strengths caught up on next
// use, against the engine reading the same drinks' lines and directions and writing their rows.
constexpr qint32 kChangedDrinks = 10000;

struct CatchUpFloor {
    std::unique_ptr<BareStatement> lines;
    std::unique_ptr<BareStatement> drinks;
    std::unique_ptr<BareStatement> write;
    QList<std::pair<qint32, double>> rows;
};

BenchOp strengthCatchUpOp(StoreBenchContext &context)
{
    BenchOp op;
    op.name = QStringLiteral("strength_catch_up");
    auto floor = std::make_shared<CatchUpFloor>();
    // Every step-th id is changed: 50000 drinks give step 5 and ids 5, 10, up to 50000, ten
    // thousand in all; with fewer than ten thousand drinks, step is 1 and every drink changes.
    const qint32 step = std::max(1, context.drinks / kChangedDrinks);
    // Queues the changed drinks as pending in one transaction; OR IGNORE lets a drink already
    // queued stay queued once.
    const auto owe = [&context, step] {
        SqlTransaction transaction(context.store->database());
        for (qint32 id = step; id <= context.drinks; id += step)
            context.store->database().execute("INSERT OR IGNORE INTO DrinkStrengthsPending (DrinkID) VALUES (?)", id);
        transaction.commit();
    };
    op.setUp = [&context, floor, step, owe] {
        DrinkStrengthCache::makeCurrent(*context.store);
        const QHash<qint32, double> all = DrinkStrengthCache::allStrengths(*context.store);
        // The floor writes rows only for changed drinks that have a strength.
        for (qint32 id = step; id <= context.drinks; id += step) {
            if (all.contains(id))
                floor->rows.append({ id, all.value(id) });
        }
        // Caught up, the changed drinks hold what a fill afresh gives them.
        owe();
        // The changed drinks' stored strengths are spoiled to -1, so the check below fails unless
        // catching up rewrites every one of them.
        context.store->database().execute("UPDATE DrinkStrengths SET ABV = -1 WHERE DrinkID % ? = 0", step);
        DrinkStrengthCache::makeCurrent(*context.store);
        // Equal to rounding: a drink's lines may be summed in another order.
        const QHash<qint32, double> after = DrinkStrengthCache::allStrengths(*context.store);
        const bool same = after.size() == all.size()
            && std::all_of(all.keyValueBegin(), all.keyValueEnd(),
                [&after](const auto &entry) { return std::abs(after.value(entry.first, -1.0) - entry.second) < 1e-9; });
        if (!same)
            FloorQueries::disagree(QStringLiteral("strength_catch_up"),
                QStringLiteral("the caught-up strengths differ from those worked out afresh"));
        // CROSS JOIN keeps the pending table as SQLite's outer loop, so only queued drinks are
        // read.
        floor->lines = std::make_unique<BareStatement>(context.handle(),
            "SELECT i.DrinkID, i.IngID, i.Amount FROM DrinkStrengthsPending p CROSS JOIN DrinkInfo i "
            "ON i.DrinkID = p.DrinkID WHERE i.Optional = 0");
        floor->drinks = std::make_unique<BareStatement>(context.handle(),
            "SELECT d.ID, d.Description FROM DrinkStrengthsPending p CROSS JOIN Drinks d ON d.ID = p.DrinkID");
        // OR REPLACE, because the changed drinks already hold a row.
        floor->write = std::make_unique<BareStatement>(
            context.handle(), "INSERT OR REPLACE INTO DrinkStrengths (DrinkID, ABV) VALUES (?, ?)");
        std::fprintf(stderr, "strength_catch_up: %lld changed drinks, caught up as a fill afresh works them out\n",
            static_cast<long long>(floor->rows.size()));
    };
    // Queues the same drinks again before each timed run, so every run has the same work pending.
    op.prepare = owe;
    op.run = [&context] { return elapsedNs([&] { DrinkStrengthCache::makeCurrent(*context.store); }); };
    op.floor = [&context, floor] {
        return elapsedNs([&] {
            sqlite3 *db = context.handle();
            // One transaction for the reads and the writes, ending by clearing the pending queue.
            sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
            qint64 sum = FloorQueries::stepRows(*floor->lines) + FloorQueries::stepRows(*floor->drinks);
            sqlite3_stmt *write = floor->write->get();
            for (const auto &[id, abv] : std::as_const(floor->rows)) {
                sqlite3_bind_int64(write, 1, id);
                sqlite3_bind_double(write, 2, abv);
                sqlite3_step(write);
                sqlite3_reset(write);
            }
            sqlite3_exec(db, "DELETE FROM DrinkStrengthsPending; COMMIT;", nullptr, nullptr, nullptr);
            keepResult(sum);
        });
    };
    // Only frees the statements; the strengths table is left as the last run left it.
    op.finish = [floor](BenchResult &) {
        floor->lines.reset();
        floor->drinks.reset();
        floor->write.reset();
    };
    return op;
}

// The list narrowed over every drink: the passing drinks found and their names read, against one statement.
BenchOp filterOp(StoreBenchContext &context, const QString &name, DrinkFilter filter, const char *bareSql)
{
    BenchOp op;
    op.name = name;
    auto statement = std::make_shared<std::unique_ptr<BareStatement>>();
    // Finds the passing drinks and reads them; the same call is checked once in setUp and timed in
    // run.
    const auto list = [&context, filter] {
        return DrinkFilters::readDrinks(*context.store, DrinkFilters::passing(*context.store, filter));
    };
    op.setUp = [&context, statement, list, name, bareSql] {
        *statement = std::make_unique<BareStatement>(context.handle(), bareSql);
        // Order is not compared: the rating statement has no ORDER BY, and the tag statement sorts
        // by id.
        FloorQueries::checkSameDrinks(name, list(), **statement, false);
    };
    op.run = [list] { return elapsedNs([&] { keepResult(list().size()); }); };
    // Steps the statement prepared in setUp, reading both columns of every row.
    op.floor = [statement] { return elapsedNs([&] { keepResult(FloorQueries::stepIdsAndNames(**statement)); }); };
    op.finish = [statement](BenchResult &) { statement->reset(); };
    return op;
}

} // namespace

QStringList personalOpNames()
{
    return { QStringLiteral("filter_tag"), QStringLiteral("filter_rating"), QStringLiteral("strength_all"),
        QStringLiteral("strength_catch_up") };
}

// Ops come in the order of names; a name not known here adds nothing.
QList<BenchOp> makePersonalOps(StoreBenchContext &context, const QStringList &names)
{
    QList<BenchOp> ops;
    for (const QString &name : names) {
        if (name == u"filter_tag") {
            DrinkFilter filter;
            // The bare statement matches the same tag written into its text.
            filter.tag = QStringLiteral("summer");
            ops.append(filterOp(context, name, filter,
                "SELECT d.ID, d.Name FROM DrinkTags t JOIN Drinks d ON d.ID = t.DrinkID WHERE t.Tag = 'summer' "
                "ORDER BY t.DrinkID"));
        } else if (name == u"filter_rating") {
            DrinkFilter filter;
            filter.leastStars = 4;
            // At least four stars on the program's side, a rating of four or more on the engine's.
            ops.append(filterOp(context, name, filter, "SELECT ID, Name FROM Drinks WHERE Rating >= 4 AND Rating > 0"));
        } else if (name == u"strength_all") {
            ops.append(strengthAllOp(context));
        } else if (name == u"strength_catch_up") {
            ops.append(strengthCatchUpOp(context));
        }
    }
    return ops;
}
