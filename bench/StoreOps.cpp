// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/StoreOps.h"

#include "bench/FloorQueries.h"
#include "bench/LeastWork.h"
#include "bench/RecipeFileOps.h"
#include "exchange/DrinkFileImport.h"
#include "exchange/JsonLdRecipes.h"
#include "exchange/WebRecipeStore.h"
#include "platform/SqlDatabase.h"
#include "platform/SqlTransaction.h"
#include "store/AvailabilityIndex.h"
#include "store/DBLib.h"
#include "store/DrinkNeeds.h"
#include "store/DrinkSearch.h"
#include "store/DrinkViews.h"
#include "store/DrinkWords.h"
#include "store/IngredientLists.h"
#include "store/ProperCase.h"
#include "store/Schema.h"
#include "store/StockPlanning.h"
#include "store/TextEncoding.h"
#include "store/TextNormalization.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <numeric>
#include <stdexcept>

namespace {

// Times a read of a drink list. The list is released after the clock stops: handing it to a window
// is the caller's business, and freeing it is not part of reading it.
template <typename Read> qint64 timedRead(Read &&read)
{
    CompactDrinkList drinks;
    const qint64 ns = elapsedNs([&] { drinks = read(); });
    keepResult(drinks.size());
    return ns;
}

// A bare statement that lives as long as the operation's runs; prepared by the set-up, on the store's own
// connection so both share one page cache.
using SharedStatement = std::shared_ptr<std::unique_ptr<BareStatement>>;

SharedStatement sharedStatement()
{
    return std::make_shared<std::unique_ptr<BareStatement>>();
}

BenchOp openOp(StoreBenchContext &context)
{
    BenchOp op;
    op.name = QStringLiteral("open");
    // Closing is not part of opening, so the handles are released after the clock stops.
    op.run = [&context] {
        std::unique_ptr<DBLib> opened;
        return elapsedNs([&] { opened = DBLib::OpenDrinkDatabase(context.path, context.key); });
    };
    // The engine opens the file, takes the key and reads the schema, which proves the key.
    op.floor = [&context] {
        sqlite3 *db = nullptr;
        int rc = SQLITE_OK;
        const QByteArray path = context.path.toUtf8();
        const qint64 ns = elapsedNs([&] {
            rc = sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
            if (rc == SQLITE_OK)
                rc = sqlite3_key(db, context.key.constData(), int(context.key.size()));
            if (rc == SQLITE_OK)
                rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
        });
        sqlite3_close_v2(db);
        if (rc != SQLITE_OK)
            throw std::runtime_error("open: the bare engine could not open the database");
        return ns;
    };
    return op;
}

BenchOp allNamesOp(StoreBenchContext &context)
{
    BenchOp op;
    op.name = QStringLiteral("all_names");
    auto statement = sharedStatement();
    op.setUp = [&context, statement, name = op.name] {
        *statement = std::make_unique<BareStatement>(context.handle(), FloorQueries::kAllDrinks);
        FloorQueries::checkSameDrinks(name, context.store->readAllDrinks(), **statement, true);
    };
    op.run = [&context] { return timedRead([&] { return context.store->readAllDrinks(); }); };
    op.floor = [statement] { return elapsedNs([&] { keepResult(FloorQueries::stepIdsAndNames(**statement)); }); };
    op.finish = [statement](BenchResult &) { statement->reset(); };
    return op;
}

BenchOp freshViewOp(StoreBenchContext &context, ViewFlag flag, const QString &name, const char *markStaleSql)
{
    BenchOp op;
    op.name = name;
    auto statement = sharedStatement();
    op.prepare = [&context, markStaleSql] { context.store->database().execute(markStaleSql); };
    op.setUp = [&context, flag, name, statement, prepare = op.prepare] {
        *statement = std::make_unique<BareStatement>(context.handle(), FloorQueries::computedView(flag));
        prepare();
        FloorQueries::checkSameDrinks(name, context.store->computeView(flag), **statement, false);
    };
    op.run = [&context, flag] { return timedRead([&] { return context.store->computeView(flag); }); };
    op.floor = [statement] { return elapsedNs([&] { keepResult(FloorQueries::stepIdsAndNames(**statement)); }); };
    op.finish = [statement](BenchResult &) { statement->reset(); };
    return op;
}

BenchOp cachedStockViewOp(StoreBenchContext &context)
{
    BenchOp op;
    op.name = QStringLiteral("view_stock_cached");
    auto statement = sharedStatement();
    op.setUp = [&context, statement, name = op.name] {
        if (!context.store->IsViewCacheCurrent(ViewFlag::CurrentStock))
            context.store->computeView(ViewFlag::CurrentStock);
        *statement
            = std::make_unique<BareStatement>(context.handle(), FloorQueries::cachedView(ViewFlag::CurrentStock));
        FloorQueries::checkSameDrinks(name, context.store->readCachedView(ViewFlag::CurrentStock), **statement, true);
    };
    op.run = [&context] { return timedRead([&] { return context.store->readCachedView(ViewFlag::CurrentStock); }); };
    op.floor = [statement] { return elapsedNs([&] { keepResult(FloorQueries::stepIdsAndNames(**statement)); }); };
    op.finish = [statement](BenchResult &) { statement->reset(); };
    return op;
}

// A bartender's change of stock, then the can-make view: five bottles come in and five run out (the busiest
// ones, so drinks really change sides), saved as the stock window saves them, and the view listed as the window
// lists it (from the availability index, built before). The floor is the engine answering the same question
// without kept flags: the ten stock marks written, then the view worked out from the recipes. The limit is the
// least work: the ten marks written all the same (a change of stock is kept), then the changed bottles' drinks
// walked in plain arrays and the drinks with nothing missing listed.
BenchOp stockChangeViewOp(StoreBenchContext &context)
{
    BenchOp op;
    op.name = QStringLiteral("stock_change_view");
    struct State {
        QSet<qint32> before;
        QSet<qint32> after;
        QList<qint32> added;
        QList<qint32> removed;
        std::unique_ptr<BareStatement> addStock;
        std::unique_ptr<BareStatement> removeStock;
        std::unique_ptr<BareStatement> view;
        std::unique_ptr<LeastWork> least;
    };
    auto state = std::make_shared<State>();
    const auto listView = [&context] {
        DrinkViews views(*context.store);
        return views.read(views.plan(DrinkView::CurrentStock));
    };
    // Every run starts from the stock before the change, with its flags kept right.
    op.prepare = [&context, state] {
        IngredientLists::save(*context.store, IngredientLists::List::CurrentStock, state->before);
    };
    op.setUp = [&context, state, listView, name = op.name] {
        SqlDatabase &db = context.store->database();
        if (!context.store->IsViewCacheCurrent(ViewFlag::CurrentStock))
            context.store->computeView(ViewFlag::CurrentStock);
        if (!context.store->availabilityIndex())
            context.store->buildAvailabilityIndex();
        // What each drink lacks is kept from the first use of the planning windows on, and a stock change then
        // notes its bottles for it too.
        DrinkNeeds::makeCurrent(db);
        state->added = busiestIngredients(db, false, 5);
        state->removed = busiestIngredients(db, true, 5);
        for (const IngredientLists::Item &item :
            IngredientLists::read(*context.store, IngredientLists::List::CurrentStock).listed)
            state->before.insert(item.id);
        state->after = state->before;
        for (const qint32 id : std::as_const(state->added))
            state->after.insert(id);
        for (const qint32 id : std::as_const(state->removed))
            state->after.remove(id);
        state->addStock = std::make_unique<BareStatement>(
            context.handle(), "UPDATE Ingredients SET CurrentStock = 1 WHERE ID IN (?, ?, ?, ?, ?)");
        state->removeStock = std::make_unique<BareStatement>(
            context.handle(), "UPDATE Ingredients SET CurrentStock = 0 WHERE ID IN (?, ?, ?, ?, ?)");
        for (int i = 0; i < 5; ++i) {
            state->addStock->bindInt(i + 1, state->added.value(i, -1));
            state->removeStock->bindInt(i + 1, state->removed.value(i, -1));
        }
        state->view
            = std::make_unique<BareStatement>(context.handle(), FloorQueries::computedView(ViewFlag::CurrentStock));
        const qsizetype before = listView().size();
        state->least = std::make_unique<LeastWork>(context.handle());
        IngredientLists::save(*context.store, IngredientLists::List::CurrentStock, state->after);
        const CompactDrinkList after = listView();
        FloorQueries::checkSameDrinks(name, after, *state->view, false);
        state->least->change(state->added, state->removed);
        QList<qint32> listedIds;
        for (qsizetype row = 0; row < after.size(); ++row)
            listedIds.append(after.idAt(row));
        if (state->least->canMake() != listedIds)
            FloorQueries::disagree(name, QStringLiteral("the least work lists other drinks"));
        state->least->change(state->removed, state->added);
        std::fprintf(stderr, "stock_change_view: the can-make view goes from %lld to %lld drinks\n",
            static_cast<long long>(before), static_cast<long long>(after.size()));
    };
    op.run = [&context, state, listView] {
        return timedRead([&] {
            IngredientLists::save(*context.store, IngredientLists::List::CurrentStock, state->after);
            return listView();
        });
    };
    // The ten marks are written in one transaction, as the program writes them.
    op.floor = [&context, state] {
        return elapsedNs([&] {
            sqlite3_exec(context.handle(), "BEGIN", nullptr, nullptr, nullptr);
            state->addStock->run();
            state->removeStock->run();
            sqlite3_exec(context.handle(), "COMMIT", nullptr, nullptr, nullptr);
            keepResult(FloorQueries::stepIdsAndNames(*state->view));
        });
    };
    op.limit = [&context, state] {
        const qint64 ns = elapsedNs([&] {
            sqlite3_exec(context.handle(), "BEGIN", nullptr, nullptr, nullptr);
            state->addStock->run();
            state->removeStock->run();
            sqlite3_exec(context.handle(), "COMMIT", nullptr, nullptr, nullptr);
            state->least->change(state->added, state->removed);
            keepResult(state->least->canMake().size());
        });
        state->least->change(state->removed, state->added);
        return ns;
    };
    op.finish = [&context, state](BenchResult &) {
        IngredientLists::save(*context.store, IngredientLists::List::CurrentStock, state->before);
        state->least.reset();
        state->addStock.reset();
        state->removeStock.reset();
        state->view.reset();
    };
    return op;
}

// The three flags of a drink, as stored.
QString flagsOf(SqlDatabase &db, qint32 drinkId)
{
    SqlQuery query = db.prepare("SELECT CurrentStock || NonAlcoholic || CurrentStockNonAlcoholic FROM Drinks "
                                "WHERE ID = ?");
    query.bind(1, drinkId);
    return query.next() ? query.text(0) : QString();
}

// A drink that qualifies for the stock view, so recomputing it has something to find.
qint32 stockDrink(SqlDatabase &db, int drinks)
{
    SqlQuery query = db.prepare("SELECT ID FROM Drinks WHERE CurrentStock = 1 AND ID > ? ORDER BY ID LIMIT 1");
    query.bind(1, drinks / 2);
    return query.next() ? qint32(query.int64(0)) : qint32(drinks / 2 + 1);
}

BenchOp recomputeOneOp(StoreBenchContext &context)
{
    BenchOp op;
    op.name = QStringLiteral("recompute_one");
    auto statement = sharedStatement();
    auto drinkId = std::make_shared<qint32>(0);
    // Both start from wrong flags, so both write the same change.
    op.prepare = [&context, drinkId] {
        context.store->database().execute(
            "UPDATE Drinks SET CurrentStock = 0, NonAlcoholic = 1, CurrentStockNonAlcoholic = 1 WHERE ID = ?",
            *drinkId);
    };
    op.setUp = [&context, statement, drinkId, prepare = op.prepare] {
        SqlDatabase &db = context.store->database();
        if (!context.store->IsViewCacheCurrent(ViewFlag::CurrentStock))
            context.store->computeView(ViewFlag::CurrentStock);
        *drinkId = stockDrink(db, context.drinks);
        *statement = std::make_unique<BareStatement>(context.handle(), FloorQueries::kRecomputeFlags);
        prepare();
        context.store->RecomputeDrinkFlags(*drinkId);
        const QString program = flagsOf(db, *drinkId);
        prepare();
        (*statement)->bindInt(1, *drinkId);
        (*statement)->bindInt(2, *drinkId);
        (*statement)->run();
        if (flagsOf(db, *drinkId) != program)
            FloorQueries::disagree(QStringLiteral("recompute_one"),
                QStringLiteral("flags %1 against %2").arg(program, flagsOf(db, *drinkId)));
        std::fprintf(stderr, "recompute_one: drink %d gets the flags %s, the bare update agrees\n", *drinkId,
            qPrintable(program));
    };
    op.run = [&context, drinkId] { return elapsedNs([&] { context.store->RecomputeDrinkFlags(*drinkId); }); };
    op.floor = [statement] { return elapsedNs([&] { (*statement)->run(); }); };
    op.finish = [statement](BenchResult &) { statement->reset(); };
    return op;
}

// A twelve-line recipe as the add-drink window saves it: eleven known ingredients, some typed in
// another letter case, and one that is new and gets created.
struct RecipeDraft {
    QStringList ingredients;
    QStringList amounts;
    int saved = 0;
};

QStringList knownIngredients(SqlDatabase &db)
{
    QStringList names;
    SqlQuery query = db.prepare("SELECT Ingredient, CurrentStock FROM Ingredients ORDER BY CurrentStock DESC, ID");
    while (names.size() < 11 && query.next()) {
        const QString name = query.text(0);
        names.append(names.size() % 3 == 2 ? name.toLower() : name);
    }
    return names;
}

QString recipeAmount(const RecipeDraft &draft, qsizetype line)
{
    return draft.amounts[line % draft.amounts.size()];
}

void saveRecipe(DBLib &store, RecipeDraft &draft)
{
    ++draft.saved;
    const QString name = QStringLiteral("BENCH RECIPE %1").arg(draft.saved);
    QStringList ingredients = draft.ingredients;
    ingredients.append(QStringLiteral("bench syrup %1").arg(draft.saved));

    SqlTransaction transaction(store.database());
    if (store.FindDrinkId(name) != -1)
        throw std::runtime_error("write_recipe: the drink exists already");
    const int glassId = store.GetGlassId(QStringLiteral("Highball"));
    const qint32 drinkId = store.GetNextDrinkID();
    for (qsizetype line = 0; line < ingredients.size(); ++line) {
        qint32 ingredientId = store.FindIngredientId(ingredients[line]);
        if (ingredientId == -1)
            ingredientId = store.AddIngredientRow(ingredients[line], QString(), QString());
        store.AddDrinkInfoRow(drinkId, ingredientId, recipeAmount(draft, line));
    }
    store.AddDrinkRow(drinkId, name, qint16(glassId), QStringLiteral("Shake with ice and strain."), QString(),
        QStringLiteral("True"), QString(), QString(), QString());
    store.RecomputeDrinkFlags(drinkId);
    transaction.commit();
}

// What the bare engine writes for a saved recipe: the same rows, their values prepared beforehand and the
// ingredient ids known.
struct BareRecipe {
    std::unique_ptr<BareStatement> begin, commit, nextIds, drink, line, ingredient, flags;
    // The name, new ingredient and its folded key of each save, made before any save is timed.
    struct Names {
        QByteArray drink, ingredient, key;
    };
    QList<Names> names;
    QList<qint64> knownIds;
    qint64 glassId = 0;
    QByteArray description;
    QList<QByteArray> amounts;
    int saved = 0;
};

// The names of the saves a run can make (setup, warm-up and at most a hundred timed runs, with room to spare).
QList<BareRecipe::Names> bareRecipeNames()
{
    QList<BareRecipe::Names> names;
    for (int saved = 1; saved <= 256; ++saved) {
        const QString ingredient = ProperCase(QStringLiteral("bench floor syrup %1").arg(saved));
        names.append({ EncodeText(QStringLiteral("BENCH FLOOR %1").arg(saved)).toUtf8(), ingredient.toUtf8(),
            ingredientKey(ingredient).toUtf8() });
    }
    return names;
}

void insertBareRecipe(BareRecipe &bare)
{
    if (bare.saved >= bare.names.size())
        throw std::runtime_error("write_recipe: more floor runs than names made for them");
    const BareRecipe::Names &names = bare.names[bare.saved++];
    sqlite3_stmt *ids = bare.nextIds->get();
    if (sqlite3_step(ids) != SQLITE_ROW)
        throw std::runtime_error("write_recipe: the next ids could not be read");
    const qint64 drinkId = sqlite3_column_int64(ids, 0);
    const qint64 ingredientId = sqlite3_column_int64(ids, 1);
    sqlite3_reset(ids);
    bare.begin->run();
    bare.ingredient->bindInt(1, ingredientId);
    bare.ingredient->bindText(2, names.ingredient);
    bare.ingredient->bindText(3, names.key);
    bare.ingredient->run();
    QList<qint64> lineIds = bare.knownIds;
    lineIds.append(ingredientId);
    for (qsizetype i = 0; i < lineIds.size(); ++i) {
        bare.line->bindInt(1, drinkId);
        bare.line->bindInt(2, lineIds[i]);
        bare.line->bindText(3, bare.amounts[i % bare.amounts.size()]);
        bare.line->run();
    }
    bare.drink->bindInt(1, drinkId);
    bare.drink->bindText(2, names.drink);
    bare.drink->bindInt(3, bare.glassId);
    bare.drink->bindText(4, bare.description);
    bare.drink->run();
    bare.flags->bindInt(1, drinkId);
    bare.flags->bindInt(2, drinkId);
    bare.flags->run();
    bare.commit->run();
}

// Drinks, recipe lines and ingredients in the file.
QList<qint64> rowCounts(SqlDatabase &db)
{
    SqlQuery query = db.prepare(
        "SELECT (SELECT COUNT(*) FROM Drinks), (SELECT COUNT(*) FROM DrinkInfo), (SELECT COUNT(*) FROM Ingredients)");
    query.next();
    return { query.int64(0), query.int64(1), query.int64(2) };
}

QList<qint64> difference(const QList<qint64> &after, const QList<qint64> &before)
{
    QList<qint64> result;
    for (qsizetype i = 0; i < after.size(); ++i)
        result.append(after[i] - before[i]);
    return result;
}

BenchOp writeRecipeOp(StoreBenchContext &context)
{
    BenchOp op;
    op.name = QStringLiteral("write_recipe");
    auto draft = std::make_shared<RecipeDraft>();
    draft->amounts = { QStringLiteral("1 1/2 oz"), QStringLiteral("3/4 oz"), QStringLiteral("2 dashes"),
        QStringLiteral("Fill with"), QStringLiteral(" ") };
    auto bare = std::make_shared<BareRecipe>();
    op.setUp = [&context, draft, bare] {
        SqlDatabase &db = context.store->database();
        draft->ingredients = knownIngredients(db);
        if (draft->ingredients.size() != 11)
            throw std::runtime_error("write_recipe: the database has too few ingredients");
        sqlite3 *handle = context.handle();
        bare->begin = std::make_unique<BareStatement>(handle, "BEGIN IMMEDIATE");
        bare->commit = std::make_unique<BareStatement>(handle, "COMMIT");
        bare->nextIds = std::make_unique<BareStatement>(
            handle, "SELECT (SELECT MAX(ID) FROM Drinks) + 1, (SELECT MAX(ID) FROM Ingredients) + 1");
        bare->names = bareRecipeNames();
        bare->drink = std::make_unique<BareStatement>(
            handle, "INSERT OR FAIL INTO Drinks (ID, Name, GlassType, Description, Submitted) VALUES (?, ?, ?, ?, 1)");
        bare->line = std::make_unique<BareStatement>(
            handle, "INSERT INTO DrinkInfo (DrinkID, IngID, Amount) VALUES (?, ?, ?)");
        bare->ingredient = std::make_unique<BareStatement>(
            handle, "INSERT INTO Ingredients (ID, Ingredient, NameKey) VALUES (?, ?, ?)");
        bare->flags = std::make_unique<BareStatement>(handle, FloorQueries::kRecomputeFlags);
        for (const QString &name : std::as_const(draft->ingredients))
            bare->knownIds.append(context.store->FindIngredientId(name));
        bare->glassId = context.store->GetGlassId(QStringLiteral("Highball"));
        bare->description = EncodeText(QStringLiteral("Shake with ice and strain.")).toUtf8();
        for (qsizetype line = 0; line < 12; ++line) {
            const QString amount = recipeAmount(*draft, line);
            bare->amounts.append(amount.trimmed().isEmpty() ? QByteArray() : EncodeText(amount).toUtf8());
        }
        // Both write one drink, twelve lines and one new ingredient.
        const QList<qint64> before = rowCounts(db);
        saveRecipe(*context.store, *draft);
        const QList<qint64> afterProgram = rowCounts(db);
        insertBareRecipe(*bare);
        const QList<qint64> program = difference(afterProgram, before);
        const QList<qint64> floor = difference(rowCounts(db), afterProgram);
        if (program != floor || program != QList<qint64> { 1, 12, 1 })
            FloorQueries::disagree(QStringLiteral("write_recipe"), QStringLiteral("they wrote different rows"));
        std::fprintf(stderr, "write_recipe: 1 drink, 12 lines, 1 new ingredient; the bare inserts agree\n");
    };
    op.run = [&context, draft] { return elapsedNs([&] { saveRecipe(*context.store, *draft); }); };
    op.floor = [bare] { return elapsedNs([&] { insertBareRecipe(*bare); }); };
    op.finish = [bare](BenchResult &) {
        bare->begin.reset();
        bare->commit.reset();
        bare->nextIds.reset();
        bare->drink.reset();
        bare->line.reset();
        bare->ingredient.reset();
        bare->flags.reset();
    };
    return op;
}

// A thousand ingredient names as people type them (upper case), looked up as the editing windows and the import
// do; the bare engine answers the same question from keys folded beforehand.
BenchOp findIngredientOp(StoreBenchContext &context)
{
    BenchOp op;
    op.name = QStringLiteral("find_ingredient");
    op.microseconds = true;
    auto typed = std::make_shared<QStringList>();
    auto keys = std::make_shared<QList<QByteArray>>();
    auto statement = sharedStatement();
    op.setUp = [&context, typed, keys, statement] {
        SqlDatabase &db = context.store->database();
        Schema::fillIngredientKeys(db);
        *statement = std::make_unique<BareStatement>(context.handle(), "SELECT ID FROM Ingredients WHERE NameKey = ?");
        SqlQuery query = db.prepare("SELECT Ingredient, NameKey, ID FROM Ingredients ORDER BY ID LIMIT 1000");
        while (query.next()) {
            typed->append(query.text(0).toUpper());
            keys->append(query.text(1).toUtf8());
            if (context.store->FindIngredientId(typed->back()) != query.int64(2))
                FloorQueries::disagree(QStringLiteral("find_ingredient"), typed->back());
        }
    };
    op.run = [&context, typed] {
        return elapsedNs([&] {
            qint64 sum = 0;
            for (const QString &name : std::as_const(*typed))
                sum += context.store->FindIngredientId(name);
            keepResult(sum);
        });
    };
    op.floor = [keys, statement] {
        return elapsedNs([&] {
            sqlite3_stmt *stmt = (*statement)->get();
            qint64 sum = 0;
            for (const QByteArray &key : std::as_const(*keys)) {
                (*statement)->bindText(1, key);
                if (sqlite3_step(stmt) == SQLITE_ROW)
                    sum += sqlite3_column_int64(stmt, 0);
                sqlite3_reset(stmt);
            }
            keepResult(sum);
        });
    };
    op.finish = [statement](BenchResult &) { statement->reset(); };
    return op;
}

// What the find window looks for: a piece of a word typed in small letters, in the names ("fizz") and in the
// directions ("blend"). The program's answer is checked once against the engine reading every drink with LIKE on the
// stored text (the word shifted as texts are stored, in their letter case, wildcards escaped). The floor is the bare
// engine answering through the index of words: the words that hold the piece, from their endings, then the drinks
// holding any of those words.
struct FindWordQuestion {
    DrinkSearch::Field field;
    QString typed;
    QByteArray likePattern;
    QByteArray piece;
    QByteArray pastPiece; // the piece with its last letter one up: the end of the range of endings starting with it
    std::shared_ptr<BareStatement> words;
    std::shared_ptr<BareStatement> drinks;
};

constexpr const char *kWordsHolding = "SELECT DISTINCT Word FROM WordSuffixes WHERE Suffix >= ? AND Suffix < ?";

qint64 stepIndexedFind(FindWordQuestion &question, QList<qint32> *ids = nullptr)
{
    sqlite3_stmt *words = question.words->get();
    QByteArray expression;
    while (sqlite3_step(words) == SQLITE_ROW) {
        if (!expression.isEmpty())
            expression += " OR ";
        expression += '"';
        expression.append(
            reinterpret_cast<const char *>(sqlite3_column_text(words, 0)), sqlite3_column_bytes(words, 0));
        expression += '"';
    }
    sqlite3_reset(words);
    question.drinks->bindText(1, expression);
    return FloorQueries::stepIds(*question.drinks, ids);
}

BenchOp findWordOp(StoreBenchContext &context)
{
    BenchOp op;
    op.name = QStringLiteral("find_word");
    const auto ask = [](DrinkSearch::Field field, const char *typed) {
        const QByteArray piece(typed);
        QByteArray past = piece;
        ++past.back();
        return FindWordQuestion { field, QString::fromLatin1(typed),
            FloorQueries::storedLikePattern(
                field == DrinkSearch::Field::Name ? QString::fromLatin1(typed).toUpper() : QString::fromLatin1(typed)),
            piece, past, {}, {} };
    };
    auto questions = std::make_shared<QList<FindWordQuestion>>(QList<FindWordQuestion> {
        ask(DrinkSearch::Field::Name, "fizz"), ask(DrinkSearch::Field::Directions, "blend") });
    op.setUp = [&context, questions] {
        // What the first search after an upgrade costs, once.
        if (!DrinkWords::isCurrent(context.store->database())) {
            const qint64 ns = elapsedNs([&] { DrinkWords::makeCurrent(context.store->database()); });
            std::fprintf(stderr, "find_word: the index of words built in %.0f ms\n", double(ns) / 1e6);
        }
        for (FindWordQuestion &question : *questions) {
            const bool directions = question.field == DrinkSearch::Field::Directions;
            const QList<qint32> found = DrinkSearch::findText(*context.store, question.field, question.typed);
            BareStatement like(context.handle(), FloorQueries::findLike(directions));
            like.bindText(1, question.likePattern);
            QList<qint32> likeIds;
            FloorQueries::stepIds(like, &likeIds);
            question.words = std::make_shared<BareStatement>(context.handle(), kWordsHolding);
            question.words->bindText(1, question.piece);
            question.words->bindText(2, question.pastPiece);
            question.drinks = std::make_shared<BareStatement>(context.handle(),
                directions ? "SELECT docid FROM DrinkWords WHERE Directions MATCH ? ORDER BY docid"
                           : "SELECT docid FROM DrinkWords WHERE Name MATCH ? ORDER BY docid");
            QList<qint32> indexIds;
            stepIndexedFind(question, &indexIds);
            if (found != likeIds || found != indexIds || found.isEmpty())
                FloorQueries::disagree(QStringLiteral("find_word"),
                    QStringLiteral("for \"%1\" the program finds %2 drinks, reading every drink finds %3, the bare "
                                   "index %4")
                        .arg(question.typed)
                        .arg(found.size())
                        .arg(likeIds.size())
                        .arg(indexIds.size()));
            std::fprintf(stderr, "find_word: \"%s\" found in %lld drinks, the bare queries agree\n",
                qPrintable(question.typed), static_cast<long long>(found.size()));
        }
    };
    op.run = [&context, questions] {
        return elapsedNs([&] {
            for (const FindWordQuestion &question : std::as_const(*questions))
                keepResult(DrinkSearch::findText(*context.store, question.field, question.typed).size());
        });
    };
    op.floor = [questions] {
        return elapsedNs([&] {
            for (FindWordQuestion &question : *questions)
                keepResult(stepIndexedFind(question));
        });
    };
    op.finish = [questions](BenchResult &) {
        for (FindWordQuestion &question : *questions) {
            question.words.reset();
            question.drinks.reset();
        }
    };
    return op;
}

// A drink file of 10,000 new drinks, five lines each (existing ingredients, and 50 new ones shared across the
// file), imported into the database; the bare engine inserts the same rows, their values prepared beforehand and
// the ingredient ids known, and works out the new drinks' flags in the same one statement.
struct ImportFile {
    QByteArray xml;
    QStringList existing;
    qint64 drinksBefore = 0;
    qint64 ingredientsBefore = 0;
};

constexpr int kImportedDrinks = 10000;

QString importedIngredient(const ImportFile &file, int drink, int line)
{
    return line == 4 ? QStringLiteral("Import Syrup %1").arg(drink % 50)
                     : file.existing.at((drink * 7 + line * 13) % file.existing.size());
}

// Takes the imported rows out again, so every run imports into the same database.
void removeImported(SqlDatabase &db, const ImportFile &file)
{
    SqlTransaction transaction(db);
    db.execute("DELETE FROM DrinkInfo WHERE DrinkID > ?", std::int64_t { file.drinksBefore });
    db.execute("DELETE FROM Drinks WHERE ID > ?", std::int64_t { file.drinksBefore });
    db.execute("DELETE FROM Ingredients WHERE ID > ?", std::int64_t { file.ingredientsBefore });
    transaction.commit();
}

// The rows of the file as the import stores them, ready to bind.
struct BareImport {
    std::unique_ptr<BareStatement> begin, commit, drink, line, ingredient, flags;
    QList<QByteArray> names;
    QByteArray directions;
    QByteArray amount;
    // Per drink and line: an existing ingredient's id, or the position of a new ingredient (negative, from -1).
    QList<qint64> lineIngredients;
    QList<QByteArray> newNames;
    QList<QByteArray> newKeys;
};

void insertBare(const ImportFile &file, BareImport &bare)
{
    bare.begin->run();
    const qint64 firstNew = file.ingredientsBefore + 1;
    QList<bool> created(bare.newNames.size(), false);
    for (int drink = 0; drink < kImportedDrinks; ++drink) {
        const qint64 id = file.drinksBefore + 1 + drink;
        bare.drink->bindInt(1, id);
        bare.drink->bindText(2, bare.names[drink]);
        bare.drink->bindText(3, bare.directions);
        bare.drink->run();
        for (int line = 0; line < 5; ++line) {
            qint64 ingredient = bare.lineIngredients[drink * 5 + line];
            if (ingredient < 0) {
                const qsizetype position = -ingredient - 1;
                ingredient = firstNew + position;
                if (!created[position]) {
                    bare.ingredient->bindInt(1, ingredient);
                    bare.ingredient->bindText(2, bare.newNames[position]);
                    bare.ingredient->bindText(3, bare.newKeys[position]);
                    bare.ingredient->run();
                    created[position] = true;
                }
            }
            bare.line->bindInt(1, id);
            bare.line->bindInt(2, ingredient);
            bare.line->bindText(3, bare.amount);
            bare.line->run();
        }
    }
    bare.flags->bindInt(1, file.drinksBefore + 1);
    bare.flags->bindInt(2, file.drinksBefore + kImportedDrinks);
    bare.flags->run();
    bare.commit->run();
}

// How many drinks, recipe lines and ingredients lie beyond what the database held before the import, and the
// bytes of their names and amounts.
QList<qint64> importedRows(SqlDatabase &db, const ImportFile &file)
{
    QList<qint64> counts;
    for (const char *sql : { "SELECT COUNT(*), TOTAL(LENGTH(Name)), TOTAL(CurrentStock + NonAlcoholic) FROM Drinks "
                             "WHERE ID > ?",
             "SELECT COUNT(*), TOTAL(LENGTH(Amount)), TOTAL(IngID) FROM DrinkInfo WHERE DrinkID > ?",
             "SELECT COUNT(*), TOTAL(LENGTH(Ingredient)), TOTAL(LENGTH(NameKey)) FROM Ingredients WHERE ID > ?" }) {
        SqlQuery query = db.prepare(sql);
        query.bind(1, std::int64_t { counts.size() < 6 ? file.drinksBefore : file.ingredientsBefore });
        query.next();
        for (int column = 0; column < 3; ++column)
            counts.append(query.int64(column));
    }
    return counts;
}

void prepareBareImport(StoreBenchContext &context, const ImportFile &file, BareImport &bare)
{
    sqlite3 *handle = context.handle();
    bare.begin = std::make_unique<BareStatement>(handle, "BEGIN IMMEDIATE");
    bare.commit = std::make_unique<BareStatement>(handle, "COMMIT");
    bare.drink = std::make_unique<BareStatement>(
        handle, "INSERT OR FAIL INTO Drinks (ID, Name, GlassType, Description) VALUES (?, ?, 1, ?)");
    bare.line
        = std::make_unique<BareStatement>(handle, "INSERT INTO DrinkInfo (DrinkID, IngID, Amount) VALUES (?, ?, ?)");
    bare.ingredient = std::make_unique<BareStatement>(
        handle, "INSERT INTO Ingredients (ID, Ingredient, NonAlcohol, NameKey) VALUES (?, ?, 0, ?)");
    bare.flags = std::make_unique<BareStatement>(handle, FloorQueries::kRecomputeFlags);
    bare.directions = EncodeText(QStringLiteral("Shake with ice and strain.")).toUtf8();
    bare.amount = EncodeText(QStringLiteral("1 oz")).toUtf8();
    QHash<QString, qint64> known;
    QHash<QString, qint64> created;
    for (int drink = 0; drink < kImportedDrinks; ++drink) {
        bare.names.append(EncodeText(QStringLiteral("IMPORTED DRINK %1").arg(drink)).toUtf8());
        for (int line = 0; line < 5; ++line) {
            const QString name = importedIngredient(file, drink, line);
            const QString key = ingredientKey(name);
            if (!known.contains(key) && !created.contains(key)) {
                const qint32 id = context.store->FindIngredientId(name);
                if (id != -1) {
                    known.insert(key, id);
                } else {
                    created.insert(key, -(created.size() + 1));
                    const QString stored = ProperCase(normalizedText(name));
                    bare.newNames.append(stored.toUtf8());
                    bare.newKeys.append(ingredientKey(stored).toUtf8());
                }
            }
            bare.lineIngredients.append(known.value(key, created.value(key)));
        }
    }
}

int importFile(DBLib &store, const ImportFile &file, bool jsonLd)
{
    if (jsonLd)
        return WebRecipeStore::addRecipes(store, readJsonLdRecipes(file.xml, QStringLiteral("bench"))).added;
    return DrinkFileImport(store).addNewRecordsFromText(file.xml, QStringLiteral("bench")).added;
}

// The same ten thousand drinks as a drink file, or as schema.org recipes (whose lines the import splits into amount
// and name, and whose glass it finds by name); the floor parses a JSON-LD document with Qt's reader before its
// inserts, as the import must.
BenchOp importOp(StoreBenchContext &context, bool jsonLd)
{
    BenchOp op;
    op.name = jsonLd ? QStringLiteral("import_jsonld_10k") : QStringLiteral("import_10k");
    auto file = std::make_shared<ImportFile>();
    auto bare = std::make_shared<BareImport>();
    op.setUp = [&context, file, bare, jsonLd, name = op.name] {
        SqlDatabase &db = context.store->database();
        Schema::fillIngredientKeys(db);
        SqlQuery names = db.prepare("SELECT Ingredient FROM Ingredients ORDER BY ID LIMIT 200");
        while (names.next())
            file->existing << names.text(0);
        SqlQuery drinks = db.prepare("SELECT MAX(ID) FROM Drinks");
        file->drinksBefore = drinks.next() ? drinks.int64(0) : 0;
        SqlQuery ingredients = db.prepare("SELECT MAX(ID) FROM Ingredients");
        file->ingredientsBefore = ingredients.next() ? ingredients.int64(0) : 0;
        QByteArray &xml = file->xml;
        if (jsonLd) {
            QJsonArray recipes;
            const QString glass = context.store->GetGlassTypeName(1);
            for (int drink = 0; drink < kImportedDrinks; ++drink) {
                QJsonArray lines;
                for (int line = 0; line < 5; ++line)
                    lines.append(QString(QStringLiteral("1 oz ") + importedIngredient(*file, drink, line)));
                recipes.append(QJsonObject { { QStringLiteral("@type"), QStringLiteral("Recipe") },
                    { QStringLiteral("name"), QStringLiteral("Imported Drink %1").arg(drink) },
                    { QStringLiteral("recipeIngredient"), lines },
                    { QStringLiteral("recipeInstructions"), QStringLiteral("Shake with ice and strain.") },
                    { QStringLiteral("tool"), glass } });
            }
            xml = QJsonDocument(recipes).toJson(QJsonDocument::Compact);
        } else {
            xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?><drinks>";
            for (int drink = 0; drink < kImportedDrinks; ++drink) {
                xml += "<drink><name>Imported Drink " + QByteArray::number(drink)
                    + "</name><directions>Shake with ice and strain.</directions><glassType>1</glassType>"
                      "<ingredients>";
                for (int line = 0; line < 5; ++line)
                    xml += "<ingredient><amount>1 oz</amount><type>" + importedIngredient(*file, drink, line).toUtf8()
                        + "</type><noAlcohol>N</noAlcohol><substitute/></ingredient>";
                xml += "</ingredients></drink>";
            }
            xml += "</drinks>";
        }
        prepareBareImport(context, *file, *bare);
        // The import and the bare inserts must write the same rows, or the comparison means nothing.
        importFile(*context.store, *file, jsonLd);
        const QList<qint64> imported = importedRows(db, *file);
        removeImported(db, *file);
        insertBare(*file, *bare);
        const QList<qint64> bareRows = importedRows(db, *file);
        removeImported(db, *file);
        if (imported != bareRows || imported.value(0) != kImportedDrinks)
            FloorQueries::disagree(name, QStringLiteral("they wrote different rows"));
        std::fprintf(stderr, "%s: %lld drinks, %lld lines, %lld new ingredients; the bare inserts agree\n",
            qPrintable(name), static_cast<long long>(imported[0]), static_cast<long long>(imported[3]),
            static_cast<long long>(imported[6]));
    };
    op.prepare = [&context, file] { removeImported(context.store->database(), *file); };
    op.run = [&context, file, jsonLd] {
        return elapsedNs([&] { keepResult(importFile(*context.store, *file, jsonLd)); });
    };
    op.floor = [file, bare, jsonLd] {
        return elapsedNs([&] {
            if (jsonLd)
                keepResult(QJsonDocument::fromJson(file->xml).array().size());
            insertBare(*file, *bare);
        });
    };
    op.finish = [&context, file, bare](BenchResult &) {
        removeImported(context.store->database(), *file);
        bare->begin.reset();
        bare->commit.reset();
        bare->drink.reset();
        bare->line.reset();
        bare->ingredient.reset();
        bare->flags.reset();
    };
    return op;
}

// Checks the program's buy-next ranking against the bare one's, once.
void checkSameRanking(const QString &name, StoreBenchContext &context, BareStatement &bare)
{
    QHash<qint32, qint64> program;
    for (const StockPlanning::BuyNextEntry &entry : StockPlanning::buyNext(*context.store, false)) {
        if (entry.completes > 0)
            program.insert(entry.ingredientId, entry.completes);
    }
    FloorQueries::checkSameRanking(name, program, bare);
}

// What to buy next: the program's ranking (every buyable ingredient by the drinks it completes, with names), against
// the bare engine grouping the drinks that lack one thing by that thing.
BenchOp buyNextOp(StoreBenchContext &context)
{
    BenchOp op;
    op.name = QStringLiteral("buy_next");
    auto statement = std::make_shared<std::unique_ptr<BareStatement>>();
    op.setUp = [&context, statement, name = op.name] {
        // The first answer works out what every drink lacks, once; the timed ones read it as kept.
        StockPlanning::buyNext(*context.store, false);
        *statement = std::make_unique<BareStatement>(context.handle(), FloorQueries::kBuyNextRanking);
        checkSameRanking(name, context, **statement);
    };
    op.run
        = [&context] { return elapsedNs([&] { keepResult(StockPlanning::buyNext(*context.store, false).size()); }); };
    op.floor = [statement] { return elapsedNs([&] { keepResult(FloorQueries::stepRanking(**statement, nullptr)); }); };
    op.finish = [statement](BenchResult &) { statement->reset(); };
    return op;
}

// What to buy next, asked first after a stock change of five busy bottles in and five out: the program follows the
// change in what the drinks that use them lack, then ranks. The floor is the bare engine ranking from the recipes,
// without anything kept; the limit, the least work: the drinks that lack one thing counted by that thing in plain
// arrays that followed the same change, and ranked.
BenchOp buyNextAfterStockChangeOp(StoreBenchContext &context)
{
    BenchOp op;
    op.name = QStringLiteral("buy_next_after_stock_change");
    struct State {
        QSet<qint32> before;
        QSet<qint32> after;
        std::unique_ptr<BareStatement> ranking;
        std::unique_ptr<LeastWork> least;
    };
    auto state = std::make_shared<State>();
    const auto save = [&context](const QSet<qint32> &stock) {
        IngredientLists::save(*context.store, IngredientLists::List::CurrentStock, stock);
    };
    // Every run starts from the stock before the change with what drinks lack up to date, then the change is saved.
    op.prepare = [&context, state, save] {
        save(state->before);
        DrinkNeeds::makeCurrent(context.store->database());
        save(state->after);
    };
    op.setUp = [&context, state, prepare = op.prepare, name = op.name] {
        SqlDatabase &db = context.store->database();
        DrinkNeeds::makeCurrent(db);
        for (const IngredientLists::Item &item :
            IngredientLists::read(*context.store, IngredientLists::List::CurrentStock).listed)
            state->before.insert(item.id);
        state->after = state->before;
        const QList<qint32> in = busiestIngredients(db, false, 5);
        const QList<qint32> out = busiestIngredients(db, true, 5);
        for (const qint32 id : in)
            state->after.insert(id);
        for (const qint32 id : out)
            state->after.remove(id);
        state->ranking = std::make_unique<BareStatement>(context.handle(), FloorQueries::kBuyNextFromRecipes);
        state->least = std::make_unique<LeastWork>(context.handle());
        state->least->change(in, out);
        prepare();
        checkSameRanking(name, context, *state->ranking);
        const std::vector<qint32> completes = state->least->completedBy();
        for (const StockPlanning::BuyNextEntry &entry : StockPlanning::buyNext(*context.store, false)) {
            if (size_t(entry.ingredientId) >= completes.size()
                || completes[size_t(entry.ingredientId)] != entry.completes)
                FloorQueries::disagree(name, QStringLiteral("the least work counts other drinks"));
        }
    };
    op.run
        = [&context] { return elapsedNs([&] { keepResult(StockPlanning::buyNext(*context.store, false).size()); }); };
    op.floor = [state] { return elapsedNs([&] { keepResult(FloorQueries::stepRanking(*state->ranking, nullptr)); }); };
    op.limit = [state] { return elapsedNs([&] { keepResult(qint64(state->least->buyNext().size())); }); };
    op.finish = [&context, state, save](BenchResult &) {
        save(state->before);
        DrinkNeeds::makeCurrent(context.store->database());
        state->ranking.reset();
        state->least.reset();
    };
    return op;
}

// The availability index built from the file, as the window builds it after its first paint (here on the store's
// own connection). The floor is the bare engine reading what it reads: every ingredient's standing, the recipe lines
// in ingredient order and every drink's name in name order.
BenchOp indexBuildOp(StoreBenchContext &context)
{
    BenchOp op;
    op.name = QStringLiteral("availability_index_build");
    struct State {
        std::unique_ptr<BareStatement> standings;
        std::unique_ptr<BareStatement> lines;
        std::unique_ptr<BareStatement> names;
        qsizetype bytes = 0;
    };
    auto state = std::make_shared<State>();
    op.setUp = [&context, state, name = op.name] {
        state->standings = std::make_unique<BareStatement>(context.handle(),
            "SELECT ID, OnHand IS 1, NonAlcohol IS 1, CASE WHEN trim(Substitute) <> '' THEN Substitute END "
            "FROM Ingredients");
        state->lines = std::make_unique<BareStatement>(
            context.handle(), "SELECT IngID, DrinkID, Optional = 0 FROM DrinkInfo ORDER BY IngID, DrinkID");
        state->names = std::make_unique<BareStatement>(context.handle(), FloorQueries::kAllDrinks);
        // The same drinks with the same names as the floor's read, and the can-make view as the engine works it out.
        const std::unique_ptr<AvailabilityIndex> index = AvailabilityIndex::build(context.store->database());
        if (!index)
            FloorQueries::disagree(name, QStringLiteral("the program built no index"));
        FloorQueries::checkSameDrinks(name, index->allDrinks(), *state->names, false);
        BareStatement canMake(context.handle(), FloorQueries::computedView(ViewFlag::CurrentStock));
        FloorQueries::checkSameDrinks(name, index->drinks(AvailabilityIndex::Rule::Stock), canMake, false);
    };
    op.run = [&context, state] {
        std::unique_ptr<AvailabilityIndex> index;
        const qint64 ns = elapsedNs([&] { index = AvailabilityIndex::build(context.store->database()); });
        state->bytes = index ? index->memoryBytes() : 0;
        return ns;
    };
    op.floor = [state] {
        return elapsedNs([&] {
            keepResult(FloorQueries::stepRows(*state->standings));
            keepResult(FloorQueries::stepRows(*state->lines));
            keepResult(FloorQueries::stepIdsAndNames(*state->names));
        });
    };
    op.finish = [&context, state](BenchResult &) {
        std::fprintf(stderr, "availability_index_build: the index holds %.1f MiB\n", double(state->bytes) / 1048576.0);
        state->standings.reset();
        state->lines.reset();
        state->names.reset();
        context.store->buildAvailabilityIndex();
    };
    return op;
}

} // namespace

QList<qint32> busiestIngredients(SqlDatabase &db, bool inStock, int count)
{
    SqlQuery query = db.prepare("SELECT g.ID FROM Ingredients g JOIN DrinkInfo i ON i.IngID = g.ID "
                                "WHERE (g.CurrentStock = 1) = ? GROUP BY g.ID ORDER BY COUNT(*) DESC LIMIT ?");
    query.bindAll(inStock, count);
    QList<qint32> ids;
    while (query.next())
        ids.append(qint32(query.int64(0)));
    return ids;
}

sqlite3 *StoreBenchContext::handle() const
{
    return store->database().handle();
}

QStringList storeOpNames()
{
    return { QStringLiteral("open"), QStringLiteral("all_names"), QStringLiteral("view_stock_fresh"),
        QStringLiteral("view_nonalc_fresh"), QStringLiteral("view_stock_nonalc_fresh"),
        QStringLiteral("view_stock_cached"), QStringLiteral("availability_index_build"),
        QStringLiteral("stock_change_view"), QStringLiteral("recompute_one"), QStringLiteral("write_recipe"),
        QStringLiteral("find_ingredient"), QStringLiteral("find_word"), QStringLiteral("buy_next"),
        QStringLiteral("buy_next_after_stock_change"), QStringLiteral("export_jsonld_100k"),
        QStringLiteral("export_csv_100k"), QStringLiteral("import_10k"), QStringLiteral("import_jsonld_10k") };
}

QList<BenchOp> makeStoreOps(StoreBenchContext &context, const QStringList &names)
{
    QList<BenchOp> ops;
    for (const QString &name : names) {
        if (name == u"open") {
            ops.append(openOp(context));
        } else if (name == u"all_names") {
            ops.append(allNamesOp(context));
        } else if (name == u"view_stock_fresh") {
            ops.append(freshViewOp(context, ViewFlag::CurrentStock, name, "UPDATE Settings SET CurrentStockUpdate=0"));
        } else if (name == u"view_nonalc_fresh") {
            ops.append(freshViewOp(context, ViewFlag::NonAlcoholic, name, "UPDATE Settings SET NonAlcoholicUpdate=0"));
        } else if (name == u"view_stock_nonalc_fresh") {
            ops.append(freshViewOp(context, ViewFlag::CurrentStockNonAlcoholic, name,
                "UPDATE Settings SET CurrentStockNonAlcoholicUpdate=0, NonAlcoholicUpdate=0"));
        } else if (name == u"view_stock_cached") {
            ops.append(cachedStockViewOp(context));
        } else if (name == u"availability_index_build") {
            ops.append(indexBuildOp(context));
        } else if (name == u"stock_change_view") {
            ops.append(stockChangeViewOp(context));
        } else if (name == u"recompute_one") {
            ops.append(recomputeOneOp(context));
        } else if (name == u"write_recipe") {
            ops.append(writeRecipeOp(context));
        } else if (name == u"find_ingredient") {
            ops.append(findIngredientOp(context));
        } else if (name == u"find_word") {
            ops.append(findWordOp(context));
        } else if (name == u"buy_next") {
            ops.append(buyNextOp(context));
        } else if (name == u"buy_next_after_stock_change") {
            ops.append(buyNextAfterStockChangeOp(context));
        } else if (name == u"export_jsonld_100k" || name == u"export_csv_100k") {
            ops.append(exportOp(context, name == u"export_csv_100k"));
        } else if (name == u"import_10k" || name == u"import_jsonld_10k") {
            ops.append(importOp(context, name == u"import_jsonld_10k"));
        }
        // Names of the window operations are made by makeWindowOps; the options checked them all.
    }
    return ops;
}
