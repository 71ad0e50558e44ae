// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/SyntheticDatabase.h"

#include "platform/SqlTransaction.h"
#include "store/DBLib.h"
#include "store/ProperCase.h"
#include "store/TextEncoding.h"

#include <QList>
#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <random>
#include <stdexcept>
#include <utility>

namespace {

// A fixed seed means every run with the same shape draws the same sequence and so writes the same
// rows.
constexpr std::uint32_t kSeed = 0x504F5552u;

// The standard distributions differ between library vendors; plain arithmetic on the engine's
// output keeps the file the same wherever it is generated.
class Dice
{
public:
    // Maps the raw 32-bit output onto 0 to count-1 by remainder; count must be at least 1, because
    // zero would divide by zero.
    int below(int count) { return int(m_engine() % std::uint32_t(count)); }
    // Scales the probability onto the 32-bit output range and compares. For example, 0.04 gives a
    // threshold near 171,798,692, so about four draws in a hundred fall below it. Each call
    // consumes exactly one draw.
    bool chance(double probability) { return double(m_engine()) < probability * 4294967296.0; }
    // Picks one element, each equally likely. The list must not be empty.
    int pick(const QList<int> &values) { return values[below(int(values.size()))]; }
    const QString &pick(const QStringList &values) { return values[below(int(values.size()))]; }

private:
    // Each Dice starts from the same seed, so a new Dice replays the sequence from its beginning.
    std::mt19937 m_engine { kSeed };
};

// These 32 words become the suffix of each drink name. They are upper case to match the
// upper-cased drink names.
const QStringList kNameWords = {
    QStringLiteral("SUNRISE"),
    QStringLiteral("SOUR"),
    QStringLiteral("FIZZ"),
    QStringLiteral("SLING"),
    QStringLiteral("COOLER"),
    QStringLiteral("PUNCH"),
    QStringLiteral("SMASH"),
    QStringLiteral("JULEP"),
    QStringLiteral("FLIP"),
    QStringLiteral("COLLINS"),
    QStringLiteral("RICKEY"),
    QStringLiteral("HIGHBALL"),
    QStringLiteral("SPRITZ"),
    QStringLiteral("MULE"),
    QStringLiteral("BRAMBLE"),
    QStringLiteral("DAISY"),
    QStringLiteral("FIX"),
    QStringLiteral("COBBLER"),
    QStringLiteral("NOG"),
    QStringLiteral("TODDY"),
    QStringLiteral("SHRUB"),
    QStringLiteral("SWIZZLE"),
    QStringLiteral("BUCK"),
    QStringLiteral("CRUSTA"),
    QStringLiteral("FRAPPE"),
    QStringLiteral("SANGAREE"),
    QStringLiteral("CUP"),
    QStringLiteral("SHOOTER"),
    QStringLiteral("TWIST"),
    QStringLiteral("DREAM"),
    QStringLiteral("KISS"),
    QStringLiteral("STORM"),
};

// Adjective, noun and id together give each ingredient a name, for example "spiced rum 17" before
// proper-casing.
const QStringList kIngredientAdjectives = {
    QStringLiteral("spiced"),
    QStringLiteral("dark"),
    QStringLiteral("light"),
    QStringLiteral("aged"),
    QStringLiteral("fresh"),
    QStringLiteral("sweet"),
    QStringLiteral("dry"),
    QStringLiteral("bitter"),
    QStringLiteral("smoked"),
    QStringLiteral("golden"),
    QStringLiteral("blood"),
    QStringLiteral("wild"),
    QStringLiteral("white"),
    QStringLiteral("red"),
    QStringLiteral("spicy"),
    QStringLiteral("vanilla"),
};

const QStringList kIngredientNouns = {
    QStringLiteral("rum"),
    QStringLiteral("gin"),
    QStringLiteral("vodka"),
    QStringLiteral("whiskey"),
    QStringLiteral("brandy"),
    QStringLiteral("liqueur"),
    QStringLiteral("vermouth"),
    QStringLiteral("schnapps"),
    QStringLiteral("juice"),
    QStringLiteral("syrup"),
    QStringLiteral("soda"),
    QStringLiteral("cream"),
    QStringLiteral("bitters"),
    QStringLiteral("tea"),
    QStringLiteral("cordial"),
    QStringLiteral("puree"),
};

// These 25 names are used for ids 1 to 25. Higher ids reuse the names in turn and add the id.
const QStringList kGlassTypes = {
    QStringLiteral("Cocktail"),
    QStringLiteral("Highball"),
    QStringLiteral("Old-Fashioned"),
    QStringLiteral("Collins"),
    QStringLiteral("Shot"),
    QStringLiteral("Champagne Flute"),
    QStringLiteral("Wine"),
    QStringLiteral("Brandy Snifter"),
    QStringLiteral("Hurricane"),
    QStringLiteral("Margarita"),
    QStringLiteral("Pint"),
    QStringLiteral("Irish Coffee"),
    QStringLiteral("Punch Bowl"),
    QStringLiteral("Pousse Cafe"),
    QStringLiteral("Sour"),
    QStringLiteral("Cordial"),
    QStringLiteral("Parfait"),
    QStringLiteral("Pilsner"),
    QStringLiteral("Beer Mug"),
    QStringLiteral("Copper Mug"),
    QStringLiteral("Coupe"),
    QStringLiteral("Nick and Nora"),
    QStringLiteral("Tiki Mug"),
    QStringLiteral("Julep Cup"),
    QStringLiteral("Mason Jar"),
};

// Amounts for recipe lines. About one line in twenty is left NULL instead.
const QStringList kAmounts = {
    QStringLiteral("1 oz"),
    QStringLiteral("1 1/2 oz"),
    QStringLiteral("2 oz"),
    QStringLiteral("3/4 oz"),
    QStringLiteral("1/2 oz"),
    QStringLiteral("2 dashes"),
    QStringLiteral("1 tsp"),
    QStringLiteral("Fill with"),
    QStringLiteral("1 splash"),
    QStringLiteral("3 oz"),
    QStringLiteral("1 wedge"),
    QStringLiteral("Top up with"),
};

// Each description is two to four of these sentences, drawn independently, so a sentence can
// repeat.
const QStringList kDirections = {
    QStringLiteral("Shake with ice and strain into the glass."),
    QStringLiteral("Build over ice and stir gently."),
    QStringLiteral("Stir with cracked ice until well chilled."),
    QStringLiteral("Garnish with a twist of lemon peel."),
    QStringLiteral("Float the last ingredient on top."),
    QStringLiteral("Muddle the fruit with the syrup before adding the spirits."),
    QStringLiteral("Serve at once with a straw."),
    QStringLiteral("Rim the glass with salt first."),
    QStringLiteral("Blend with a cup of crushed ice until smooth."),
    QStringLiteral("Top with soda and add a slice of orange."),
};

// Which ingredients a view can use, and which ones recipes favour. Ids are handed out from a
// shuffle, so each group is spread over the whole id range.
struct IngredientGroups {
    // Ingredients the stock view can use. It includes every id in stockNonAlcoholic.
    QList<int> stock;
    QList<int> nonAlcoholic;
    // Ids that are both in stock and non-alcoholic. They are taken first from the shuffle, so they
    // sit inside both stock and nonAlcoholic.
    QList<int> stockNonAlcoholic;
    QList<int> popular;
    // Sized ingredients + 1 so that an id indexes it directly; slot 0 stays false.
    QList<bool> isStock; // by id
    QList<bool> isNonAlcoholic; // by id
};

IngredientGroups assignGroups(Dice &dice, const SyntheticDatabase::Shape &shape)
{
    // Starts with ids 1..ingredients and shuffles them, so group membership does not follow id
    // order.
    QList<int> ids(shape.ingredients);
    std::iota(ids.begin(), ids.end(), 1);
    // Fisher–Yates shuffle built on Dice::below, so the result is the same with every standard
    // library.
    for (int i = int(ids.size()) - 1; i > 0; --i)
        std::swap(ids[i], ids[dice.below(i + 1)]);

    IngredientGroups groups;
    groups.isStock.fill(false, shape.ingredients + 1);
    groups.isNonAlcoholic.fill(false, shape.ingredients + 1);
    int next = 0;
    // Each call hands out the next unused slice of the shuffled ids. Because slices never overlap,
    // the groups taken this way are disjoint.
    const auto take = [&](int count) { return ids.mid(std::exchange(next, next + count), count); };

    groups.stockNonAlcoholic = take(shape.stockNonAlcoholicIngredients);
    const QList<int> stockOnly = take(shape.stockIngredients - shape.stockNonAlcoholicIngredients);
    const QList<int> nonAlcoholicOnly = take(shape.nonAlcoholicIngredients - shape.stockNonAlcoholicIngredients);
    groups.stock = groups.stockNonAlcoholic + stockOnly;
    groups.nonAlcoholic = groups.stockNonAlcoholic + nonAlcoholicOnly;
    // Popular: the whole stock, a fifth of the other non-alcoholic ones, and ordinary spirits for the rest.
    groups.popular = groups.stock + nonAlcoholicOnly.mid(0, nonAlcoholicOnly.size() / 5);
    // The remaining popular places are filled with ids not yet in any group. For example, with
    // stock 100, non-alcoholic 200 and combined 20, popular starts at 100 + 180/5 = 136 members.
    // The checks in create keep this count from going negative.
    groups.popular += take(shape.popularIngredients - int(groups.popular.size()));
    for (const int id : groups.stock)
        groups.isStock[id] = true;
    for (const int id : groups.nonAlcoholic)
        groups.isNonAlcoholic[id] = true;
    return groups;
}

// Most drinks mix popular and arbitrary ingredients and can rarely be made from the stock alone.
// A few lean on one view's ingredients, so each view lists a few thousand drinks per 100,000
// and the combined view some dozens.
enum class Leaning { None, Stock, NonAlcoholic, StockNonAlcoholic };

// The order of the tests matters, because each test consumes a draw. Stock leaning comes out about
// 4%, non-alcoholic about 3.84% and combined about 0.055% of drinks.
Leaning chooseLeaning(Dice &dice)
{
    if (dice.chance(0.04))
        return Leaning::Stock;
    if (dice.chance(0.04))
        return Leaning::NonAlcoholic;
    if (dice.chance(0.0006))
        return Leaning::StockNonAlcoholic;
    return Leaning::None;
}

// A leaning drink takes 90% of its draws from its own group and the rest from popular. Other
// drinks split evenly between popular and any id from 1 to ingredientCount.
int drawIngredient(Dice &dice, Leaning leaning, const IngredientGroups &groups, int ingredientCount)
{
    switch (leaning) {
    case Leaning::Stock:
        return dice.pick(dice.chance(0.9) ? groups.stock : groups.popular);
    case Leaning::NonAlcoholic:
        return dice.pick(dice.chance(0.9) ? groups.nonAlcoholic : groups.popular);
    case Leaning::StockNonAlcoholic:
        return dice.pick(dice.chance(0.9) ? groups.stockNonAlcoholic : groups.popular);
    case Leaning::None:
        break;
    }
    return dice.chance(0.5) ? dice.pick(groups.popular) : 1 + dice.below(ingredientCount);
}

QList<int> drawRecipe(Dice &dice, const IngredientGroups &groups, int ingredientCount)
{
    const Leaning leaning = chooseLeaning(dice);
    // The combined group is small, so its recipes are short enough to stay distinct.
    const int lines = leaning == Leaning::StockNonAlcoholic ? 2 + dice.below(3) : 2 + dice.below(7);
    QList<int> recipe;
    // Duplicate ids are redrawn, so the number of draws a recipe uses varies. All later rows
    // depend on how many were consumed.
    while (recipe.size() < lines) {
        const int id = drawIngredient(dice, leaning, groups, ingredientCount);
        if (!recipe.contains(id))
            recipe.append(id);
    }
    return recipe;
}

QString description(Dice &dice)
{
    QStringList sentences;
    const int count = 2 + dice.below(3);
    for (int i = 0; i < count; ++i)
        sentences.append(dice.pick(kDirections));
    return sentences.join(QLatin1Char(' '));
}

// An empty string is stored as SQL NULL. Callers pass an empty QString to mean "no value".
void bindTextOrNull(SqlQuery &query, int index, const QString &value)
{
    if (value.isEmpty())
        query.bind(index, nullptr);
    else
        query.bind(index, value);
}

void insertGlassTypes(SqlDatabase &db, const SyntheticDatabase::Shape &shape)
{
    SqlQuery insert = db.cached("INSERT INTO GlassTypes (GlassID, GlassType) VALUES (?, ?)");
    for (int id = 1; id <= shape.glassTypes; ++id) {
        // For example, id 26 wraps round to "Cocktail" and becomes "Cocktail 26".
        QString name = kGlassTypes[(id - 1) % kGlassTypes.size()];
        if (id > kGlassTypes.size())
            name += QLatin1Char(' ') + QString::number(id);
        // bindAll fills the first placeholders in order. The later placeholders are bound by their
        // one-based index.
        insert.bindAll(id, name);
        insert.run();
        insert.reset();
    }
}

void insertIngredients(
    SqlDatabase &db, Dice &dice, const IngredientGroups &groups, const SyntheticDatabase::Shape &shape)
{
    SqlQuery insert = db.cached("INSERT INTO Ingredients (ID, Ingredient, Substitute, NonAlcohol, CurrentStock, "
                                "ShoppingList) VALUES (?, ?, ?, ?, ?, ?)");
    for (int id = 1; id <= shape.ingredients; ++id) {
        // The number keeps names unique; the record writer stores names in proper case.
        const QString name = ProperCase(dice.pick(kIngredientAdjectives) + QLatin1Char(' ')
            + dice.pick(kIngredientNouns) + QLatin1Char(' ') + QString::number(id));
        const QString substitute
            = dice.chance(0.1) ? QStringLiteral("Group ") + QString::number(1 + dice.below(50)) : QString();
        insert.bindAll(id, name);
        bindTextOrNull(insert, 3, substitute);
        // The NonAlcohol and CurrentStock flags come from the group assignment, not from dice, so
        // the views' contents follow the shape.
        insert.bind(4, groups.isNonAlcoholic[id]);
        insert.bind(5, groups.isStock[id]);
        // About 1% of ingredients are marked for the shopping list.
        insert.bind(6, dice.chance(0.01));
        insert.run();
        // Resetting lets the cached statement run again for the next id.
        insert.reset();
    }
}

// Returns the total number of DrinkInfo rows written, summed over all recipes.
int insertDrinks(SqlDatabase &db, Dice &dice, const IngredientGroups &groups, const SyntheticDatabase::Shape &shape)
{
    SqlQuery drinkInsert
        = db.cached("INSERT OR FAIL INTO Drinks (ID, Name, GlassType, Description, Favorite, Submitted) "
                    "VALUES (?, ?, ?, ?, ?, ?)");
    SqlQuery lineInsert = db.cached("INSERT INTO DrinkInfo (DrinkID, IngID, Amount) VALUES (?, ?, ?)");
    int lines = 0;
    for (int id = 1; id <= shape.drinks; ++id) {
        // The zero-padded id keeps names unique, for example id 42 gives "DRINK 000042 FIZZ". The
        // name is then upper-cased and encoded before storing.
        const QString name = QStringLiteral("DRINK %1 ").arg(id, 6, 10, QLatin1Char('0')) + dice.pick(kNameWords);
        drinkInsert.bindAll(id, EncodeText(name.toUpper()), 1 + dice.below(shape.glassTypes));
        // About 5% of drinks get a NULL description. The others get an encoded
        // two-to-four-sentence text.
        bindTextOrNull(drinkInsert, 4, dice.chance(0.05) ? QString() : EncodeText(description(dice)));
        drinkInsert.bind(5, dice.chance(0.01));
        // About 1% of drinks are favourites and about 95% are marked submitted.
        drinkInsert.bind(6, !dice.chance(0.05));
        drinkInsert.run();
        drinkInsert.reset();

        // Each drink's recipe lines are written right after its own row, so every DrinkID refers
        // to a drink that already exists.
        for (const int ingredientId : drawRecipe(dice, groups, shape.ingredients)) {
            lineInsert.bindAll(id, ingredientId);
            bindTextOrNull(lineInsert, 3, dice.chance(0.05) ? QString() : EncodeText(dice.pick(kAmounts)));
            lineInsert.run();
            lineInsert.reset();
            ++lines;
        }
    }
    return lines;
}

} // namespace

namespace SyntheticDatabase {

Summary create(const QString &path, const QByteArray &key, const Shape &shape)
{
    // Each group needs enough members for distinct recipe lines: up to 8 from the stock or the
    // non-alcoholic ones, up to 4 from the combined ones.
    if (shape.drinks < 1 || shape.glassTypes < 1 || shape.stockNonAlcoholicIngredients < 4
        || shape.stockIngredients < shape.stockNonAlcoholicIngredients + 8
        || shape.nonAlcoholicIngredients < shape.stockNonAlcoholicIngredients + 8
        || shape.popularIngredients < shape.stockIngredients + shape.nonAlcoholicIngredients / 5
        || shape.ingredients < shape.popularIngredients + shape.nonAlcoholicIngredients)
        throw std::invalid_argument("SyntheticDatabase: shape out of range");

    // The unique_ptr owns the store for the rest of this function and releases it on return.
    const std::unique_ptr<DBLib> store = DBLib::createDrinkDatabase(path, key);
    SqlDatabase &db = store->database();
    Dice dice;
    // The groups are drawn before any rows, so they consume the first values of the sequence.
    const IngredientGroups groups = assignGroups(dice, shape);

    Summary summary;
    // Every insert and update below goes through this one transaction. It is committed only after
    // the Settings row is written.
    SqlTransaction transaction(db);
    insertGlassTypes(db, shape);
    insertIngredients(db, dice, groups, shape);
    summary.recipeLines = insertDrinks(db, dice, groups, shape);
    // Strengths, ratings and tags by rule rather than by dice, so every other column draws as it always did: a
    // strength of 15 to 44% for most alcoholic ingredients (one in 25 unknown), a rating on one drink in 20, "summer"
    // on one in 100, "house special" on one in 500.
    db.executeScript(
        "UPDATE Ingredients SET ABV = CASE WHEN NonAlcohol = 1 THEN 0 WHEN ID % 25 = 0 THEN NULL "
        "ELSE 15 + (ID * 37) % 30 END;\n"
        "UPDATE Drinks SET Rating = 1 + (ID / 20) % 5 WHERE ID % 20 = 3;\n"
        "INSERT INTO DrinkTags (DrinkID, Tag) SELECT ID, 'summer' FROM Drinks WHERE ID % 100 = 7;\n"
        "INSERT INTO DrinkTags (DrinkID, Tag) SELECT ID, 'house special' FROM Drinks WHERE ID % 500 = 11;");
    // A fresh store starts with every view stale; say so explicitly rather than trust the defaults.
    db.execute("UPDATE Settings SET CurrentStockUpdate = 0, NonAlcoholicUpdate = 0, "
               "CurrentStockNonAlcoholicUpdate = 0");
    transaction.commit();
    // The drink and ingredient counts are exactly those in the shape, since create writes one row
    // per id.
    summary.drinks = shape.drinks;
    summary.ingredients = shape.ingredients;
    return summary;
}

} // namespace SyntheticDatabase
