#include "bench/StoreOps.h"

#include "bench/FloorQueries.h"
#include "exchange/DrinkFileImport.h"
#include "platform/SqlDatabase.h"
#include "platform/SqlTransaction.h"
#include "store/DBLib.h"
#include "store/DrinkSearch.h"
#include "store/Schema.h"
#include "store/TextEncoding.h"

#include <QHash>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <stdexcept>

namespace {

// Times a read of a drink list. The list is released after the clock stops: handing it to a window
// is the caller's business, and freeing it is not part of reading it.
template <typename Read> qint64 timedRead(Read &&read)
{
    DrinkList drinks;
    const qint64 ns = elapsedNs([&] { drinks = read(); });
    keepResult(drinks.size());
    return ns;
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
    // The wrapper's own open already keys the file and reads its first page; the store adds its layout check.
    op.floor = [&context] {
        std::unique_ptr<SqlDatabase> opened;
        return elapsedNs(
            [&] { opened = SqlDatabase::open(context.path, context.key, SqlDatabase::OpenMode::ExistingFile); });
    };
    return op;
}

BenchOp allNamesOp(StoreBenchContext &context)
{
    BenchOp op;
    op.name = QStringLiteral("all_names");
    op.run = [&context] { return timedRead([&] { return context.store->readAllDrinks(); }); };
    op.floor
        = [&context] { return elapsedNs([&] { keepResult(FloorQueries::readAllNames(context.store->database())); }); };
    return op;
}

QList<qint32> sortedIds(const DrinkList &drinks)
{
    QList<qint32> ids;
    ids.reserve(drinks.size());
    for (const DrinkListEntry &drink : drinks)
        ids.append(drink.id);
    std::sort(ids.begin(), ids.end());
    return ids;
}

// The store's answer and the bare query's must list the same drinks, or the comparison means nothing.
void checkViewAgainstFloor(StoreBenchContext &context, ViewFlag flag, const QString &opName)
{
    const QList<qint32> viewIds = sortedIds(context.store->computeView(flag));
    QList<qint32> floorIds;
    FloorQueries::computeView(context.store->database(), flag, &floorIds);
    std::sort(floorIds.begin(), floorIds.end());
    if (viewIds != floorIds)
        throw std::runtime_error(QStringLiteral("%1: the store lists %2 drinks, the bare query %3; they differ")
                                     .arg(opName)
                                     .arg(viewIds.size())
                                     .arg(floorIds.size())
                                     .toStdString());
    std::fprintf(stderr, "%s: %lld drinks listed, the bare query agrees\n", qPrintable(opName),
        static_cast<long long>(viewIds.size()));
}

BenchOp freshViewOp(StoreBenchContext &context, ViewFlag flag, const QString &name, const char *markStaleSql)
{
    BenchOp op;
    op.name = name;
    op.prepare = [&context, markStaleSql] { context.store->database().execute(markStaleSql); };
    // The check computes the view once, which also serves as the warm-up run.
    op.warmUp = false;
    op.setUp = [&context, flag, name, prepare = op.prepare] {
        prepare();
        checkViewAgainstFloor(context, flag, name);
    };
    op.run = [&context, flag] { return timedRead([&] { return context.store->computeView(flag); }); };
    op.floor = [&context, flag] {
        return elapsedNs([&] { keepResult(FloorQueries::computeView(context.store->database(), flag)); });
    };
    return op;
}

BenchOp cachedStockViewOp(StoreBenchContext &context)
{
    BenchOp op;
    op.name = QStringLiteral("view_stock_cached");
    op.setUp = [&context] {
        if (!context.store->IsViewCacheCurrent(ViewFlag::CurrentStock))
            context.store->computeView(ViewFlag::CurrentStock);
    };
    op.run = [&context] { return timedRead([&] { return context.store->readCachedView(ViewFlag::CurrentStock); }); };
    op.floor = [&context] {
        return elapsedNs(
            [&] { keepResult(FloorQueries::readCachedView(context.store->database(), ViewFlag::CurrentStock)); });
    };
    return op;
}

BenchOp recomputeOneOp(StoreBenchContext &context)
{
    BenchOp op;
    op.name = QStringLiteral("recompute_one");
    const qint32 drinkId = qint32(context.drinks / 2 + 1);
    op.run = [&context, drinkId] { return elapsedNs([&] { context.store->RecomputeDrinkFlags(drinkId); }); };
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
        store.AddDrinkInfoRow(drinkId, ingredientId, draft.amounts[line % draft.amounts.size()]);
    }
    store.AddDrinkRow(drinkId, name, qint16(glassId), QStringLiteral("Shake with ice and strain."), QString(),
        QStringLiteral("True"), QString(), QString(), QString());
    store.RecomputeDrinkFlags(drinkId);
    transaction.commit();
}

BenchOp writeRecipeOp(StoreBenchContext &context)
{
    BenchOp op;
    op.name = QStringLiteral("write_recipe");
    auto draft = std::make_shared<RecipeDraft>();
    draft->amounts = { QStringLiteral("1 1/2 oz"), QStringLiteral("3/4 oz"), QStringLiteral("2 dashes"),
        QStringLiteral("Fill with"), QStringLiteral(" ") };
    op.setUp = [&context, draft] {
        draft->ingredients = knownIngredients(context.store->database());
        if (draft->ingredients.size() != 11)
            throw std::runtime_error("write_recipe: the database has too few ingredients");
    };
    op.run = [&context, draft] { return elapsedNs([&] { saveRecipe(*context.store, *draft); }); };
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
    auto keys = std::make_shared<QStringList>();
    op.setUp = [&context, typed, keys] {
        SqlDatabase &db = context.store->database();
        Schema::fillIngredientKeys(db);
        SqlQuery query = db.prepare("SELECT Ingredient, NameKey, ID FROM Ingredients ORDER BY ID LIMIT 1000");
        while (query.next()) {
            typed->append(query.text(0).toUpper());
            keys->append(query.text(1));
            if (context.store->FindIngredientId(typed->back()) != query.int64(2))
                throw std::runtime_error("find_ingredient: the store and the bare query disagree");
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
    op.floor = [&context, keys] {
        return elapsedNs([&] {
            SqlQuery query = context.store->database().prepare("SELECT ID FROM Ingredients WHERE NameKey = ?");
            qint64 sum = 0;
            for (const QString &key : std::as_const(*keys)) {
                query.bind(1, key);
                if (query.next())
                    sum += query.int64(0);
                query.reset();
            }
            keepResult(sum);
        });
    };
    return op;
}

// What the find window looks for: a word typed in small letters, in the names (the last letters of "fizz" are stored
// beyond the alphabet, so the drinks let through are checked on their decoded names) and in the directions ("blend",
// answered by the engine alone). The bare engine answers the same questions with LIKE on the stored text: the words
// shifted as the texts are stored, in the letter case the names are stored in, wildcards escaped.
struct FindWordQuestion {
    DrinkSearch::Field field;
    QString typed;
    QString floorPattern;
};

QString storedLikePattern(const QString &word)
{
    QString escaped;
    for (const QChar ch : EncodeText(word)) {
        if (ch == u'%' || ch == u'_' || ch == u'\\')
            escaped.append(u'\\');
        escaped.append(ch);
    }
    return u'%' + escaped + u'%';
}

BenchOp findWordOp(StoreBenchContext &context)
{
    BenchOp op;
    op.name = QStringLiteral("find_word");
    auto questions = std::make_shared<QList<FindWordQuestion>>(QList<FindWordQuestion> {
        { DrinkSearch::Field::Name, QStringLiteral("fizz"), storedLikePattern(QStringLiteral("FIZZ")) },
        { DrinkSearch::Field::Directions, QStringLiteral("blend"), storedLikePattern(QStringLiteral("blend")) },
    });
    op.setUp = [&context, questions] {
        for (const FindWordQuestion &question : std::as_const(*questions)) {
            const QList<qint32> found = DrinkSearch::findText(*context.store, question.field, question.typed);
            QList<qint32> floorIds;
            FloorQueries::findLike(context.store->database(), question.field == DrinkSearch::Field::Directions,
                question.floorPattern, &floorIds);
            if (found != floorIds || found.isEmpty())
                throw std::runtime_error(QStringLiteral("find_word: for \"%1\" the store finds %2 drinks, the bare "
                                                        "query %3; they differ")
                                             .arg(question.typed)
                                             .arg(found.size())
                                             .arg(floorIds.size())
                                             .toStdString());
            std::fprintf(stderr, "find_word: \"%s\" found in %lld drinks, the bare query agrees\n",
                qPrintable(question.typed), static_cast<long long>(found.size()));
        }
    };
    op.run = [&context, questions] {
        return elapsedNs([&] {
            for (const FindWordQuestion &question : std::as_const(*questions))
                keepResult(DrinkSearch::findText(*context.store, question.field, question.typed).size());
        });
    };
    op.floor = [&context, questions] {
        return elapsedNs([&] {
            for (const FindWordQuestion &question : std::as_const(*questions))
                keepResult(FloorQueries::findLike(context.store->database(),
                    question.field == DrinkSearch::Field::Directions, question.floorPattern));
        });
    };
    return op;
}

// A drink file of 10,000 new drinks, five lines each (existing ingredients, and 50 new ones shared across the
// file), imported into the database; the bare engine inserts the same rows with the ingredient ids known.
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

// The ingredient ids the file can name, resolved beforehand: the bare engine only inserts.
QHash<QString, qint64> ingredientIds(SqlDatabase &db)
{
    QHash<QString, qint64> ids;
    SqlQuery query = db.prepare("SELECT ID, Ingredient FROM Ingredients");
    while (query.next())
        ids.insert(query.text(1), query.int64(0));
    return ids;
}

// The rows the import writes, inserted by prepared statements in one transaction.
void insertBare(SqlDatabase &db, const ImportFile &file, QHash<QString, qint64> ids)
{
    SqlTransaction transaction(db);
    SqlQuery drinkInsert = db.prepare("INSERT INTO Drinks (ID, Name, GlassType, Description) VALUES (?, ?, 1, ?)");
    SqlQuery lineInsert = db.prepare("INSERT INTO DrinkInfo (DrinkID, IngID, Amount) VALUES (?, ?, ?)");
    SqlQuery ingredientInsert = db.prepare("INSERT INTO Ingredients (ID, Ingredient) VALUES (?, ?)");
    qint64 nextIngredient = file.ingredientsBefore + 1;
    for (int drink = 0; drink < kImportedDrinks; ++drink) {
        const qint64 id = file.drinksBefore + 1 + drink;
        drinkInsert.bindAll(std::int64_t { id }, QStringLiteral("IMPORTED DRINK %1").arg(drink),
            QStringLiteral("Shake with ice and strain."));
        drinkInsert.run();
        drinkInsert.reset();
        for (int line = 0; line < 5; ++line) {
            const QString name = importedIngredient(file, drink, line);
            auto found = ids.find(name);
            if (found == ids.end()) {
                ingredientInsert.bindAll(std::int64_t { nextIngredient }, name);
                ingredientInsert.run();
                ingredientInsert.reset();
                found = ids.insert(name, nextIngredient++);
            }
            lineInsert.bindAll(std::int64_t { id }, std::int64_t { found.value() }, QStringLiteral("1 oz"));
            lineInsert.run();
            lineInsert.reset();
        }
    }
    transaction.commit();
}

// How many drinks, recipe lines and ingredients lie beyond what the database held before the import.
QList<qint64> importedRows(SqlDatabase &db, const ImportFile &file)
{
    QList<qint64> counts;
    for (const char *sql : { "SELECT COUNT(*) FROM Drinks WHERE ID > ?",
             "SELECT COUNT(*) FROM DrinkInfo WHERE DrinkID > ?", "SELECT COUNT(*) FROM Ingredients WHERE ID > ?" }) {
        SqlQuery query = db.prepare(sql);
        query.bind(1, std::int64_t { counts.size() < 2 ? file.drinksBefore : file.ingredientsBefore });
        counts.append(query.next() ? query.int64(0) : -1);
    }
    return counts;
}

BenchOp importOp(StoreBenchContext &context)
{
    BenchOp op;
    op.name = QStringLiteral("import_10k");
    auto file = std::make_shared<ImportFile>();
    op.setUp = [&context, file] {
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
        xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?><drinks>";
        for (int drink = 0; drink < kImportedDrinks; ++drink) {
            xml += "<drink><name>Imported Drink " + QByteArray::number(drink)
                + "</name><directions>Shake with ice and strain.</directions><glassType>1</glassType><ingredients>";
            for (int line = 0; line < 5; ++line)
                xml += "<ingredient><amount>1 oz</amount><type>" + importedIngredient(*file, drink, line).toUtf8()
                    + "</type><noAlcohol>N</noAlcohol><substitute/></ingredient>";
            xml += "</ingredients></drink>";
        }
        xml += "</drinks>";
        // The import and the bare inserts must write the same rows, or the comparison means nothing.
        DrinkFileImport(*context.store).addNewRecordsFromText(xml, QStringLiteral("bench"));
        const QList<qint64> imported = importedRows(db, *file);
        removeImported(db, *file);
        insertBare(db, *file, ingredientIds(db));
        const QList<qint64> bare = importedRows(db, *file);
        removeImported(db, *file);
        if (imported != bare || imported.value(0) != kImportedDrinks)
            throw std::runtime_error("import_10k: the import and the bare inserts wrote different rows");
        std::fprintf(stderr, "import_10k: %lld drinks, %lld lines, %lld new ingredients; the bare inserts agree\n",
            static_cast<long long>(imported[0]), static_cast<long long>(imported[1]),
            static_cast<long long>(imported[2]));
    };
    op.prepare = [&context, file] { removeImported(context.store->database(), *file); };
    op.run = [&context, file] {
        return elapsedNs([&] {
            keepResult(DrinkFileImport(*context.store).addNewRecordsFromText(file->xml, QStringLiteral("bench")).added);
        });
    };
    op.floor = [&context, file] {
        SqlDatabase &db = context.store->database();
        removeImported(db, *file);
        const QHash<QString, qint64> ids = ingredientIds(db);
        return elapsedNs([&] { insertBare(db, *file, ids); });
    };
    return op;
}

} // namespace

QStringList storeOpNames()
{
    return { QStringLiteral("open"), QStringLiteral("all_names"), QStringLiteral("view_stock_fresh"),
        QStringLiteral("view_nonalc_fresh"), QStringLiteral("view_stock_nonalc_fresh"),
        QStringLiteral("view_stock_cached"), QStringLiteral("recompute_one"), QStringLiteral("write_recipe"),
        QStringLiteral("find_ingredient"), QStringLiteral("find_word"), QStringLiteral("import_10k") };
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
            // With the non-alcoholic cache stale too, the candidates come from the full join.
            ops.append(freshViewOp(context, ViewFlag::CurrentStockNonAlcoholic, name,
                "UPDATE Settings SET CurrentStockNonAlcoholicUpdate=0, NonAlcoholicUpdate=0"));
        } else if (name == u"view_stock_cached") {
            ops.append(cachedStockViewOp(context));
        } else if (name == u"recompute_one") {
            ops.append(recomputeOneOp(context));
        } else if (name == u"write_recipe") {
            ops.append(writeRecipeOp(context));
        } else if (name == u"find_ingredient") {
            ops.append(findIngredientOp(context));
        } else if (name == u"find_word") {
            ops.append(findWordOp(context));
        } else if (name == u"import_10k") {
            ops.append(importOp(context));
        }
        // Names of the window operations are made by makeWindowOps; the options checked them all.
    }
    return ops;
}
