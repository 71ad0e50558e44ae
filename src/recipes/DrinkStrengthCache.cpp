// SPDX-License-Identifier: GPL-3.0-or-later
#include "recipes/DrinkStrengthCache.h"

#include "platform/SqlTransaction.h"
#include "recipes/DrinkStrength.h"
#include "recipes/RecipeAmount.h"
#include "store/DBLib.h"
#include "store/DrinkStrengthTable.h"
#include "store/TextEncoding.h"

#include <QVarLengthArray>

#include <algorithm>
#include <cmath>

namespace {

// Looked up drink by drink, an owed drink costs about as much as sixteen drinks read in a pass over all of them (at
// a million drinks; less at smaller bars): more owed than this share of the bar are worked out all at once. A few
// thousand are caught up at any size, as they take no time worth a word.
constexpr qint64 kCatchUpShare = 16;
constexpr qint64 kCatchUpAlways = 2000;

using DrinkStrengthTable::IngredientStrength;
using DrinkStrengthTable::Pass;

// What an amount adds, read once per different stored text: recipes repeat a few hundred amounts a million times.
struct ReadAmount {
    RecipeAmount amount;
    bool topWith = false;
};

// The drinks' strengths worked out from scratch, in id order: the sums of their lines, then the drinks with their
// ways of making, each read in one pass. Drinks of no known strength are left out.
QList<std::pair<qint32, double>> workOut(DBLib &db, Pass pass, const ProgressCallback &progress)
{
    SqlDatabase &store = db.database();
    // Both passes go through the drinks by id (the recipe lines lie about in that order): each reports how far
    // it has come in half of the thousandths.
    const double largestId = std::max(1.0, double(DrinkStrengthTable::largestDrinkId(store)));
    int rows = 0;
    const auto report = [&](int half, qint64 drinkId) {
        if (progress && ++rows % 4096 == 0)
            progress(500 * half + int(std::clamp(500.0 * double(drinkId) / largestId, 0.0, 500.0)));
    };
    const QHash<qint64, IngredientStrength> ingredients = DrinkStrengthTable::ingredientStrengths(store);
    QHash<QByteArray, ReadAmount> amounts;
    QVarLengthArray<char16_t, 256> decoded;
    struct Sums {
        double volumeMl = 0;
        double alcoholMl = 0;
        bool strengthMissing = false;
        int topUps = 0; // "Top with" lines, which fill what the glass leaves
        double topAlcoholPerMl = 0;
    };
    QHash<qint32, Sums> sums;
    {
        SqlQuery lines = DrinkStrengthTable::requiredLines(store, pass);
        Sums *last = nullptr;
        qint32 lastId = 0;
        while (lines.next()) {
            const QByteArrayView stored = lines.utf8(2);
            // The statement's own bytes serve as the key of a lookup; only a new amount is copied.
            auto known = amounts.constFind(QByteArray::fromRawData(stored.data(), stored.size()));
            if (known == amounts.constEnd()) {
                decoded.resize(decodedRoom(stored.size()));
                const qsizetype length = DecodeStoredText(stored.data(), stored.size(), decoded.data());
                const QString text(reinterpret_cast<const QChar *>(decoded.constData()), length);
                known
                    = amounts.insert(stored.toByteArray(), { readRecipeAmount(text), DrinkStrength::isTopWith(text) });
            }
            report(0, lines.int64(0));
            const IngredientStrength ingredient = ingredients.value(lines.int64(1));
            const DrinkStrength::LineShare share
                = DrinkStrength::shareOf(known->amount, known->topWith, ingredient.abv, ingredient.nonAlcoholic);
            if (share.kind == DrinkStrength::LineShare::Skipped)
                continue;
            // A drink's lines mostly lie together: the last drink's sums serve until another drink comes.
            const qint32 drinkId = qint32(lines.int64(0));
            if (drinkId != lastId || !last) {
                last = &sums[drinkId];
                lastId = drinkId;
            }
            Sums &drink = *last;
            if (DrinkStrength::leavesStrengthUnknown(share, ingredient.abv, ingredient.nonAlcoholic))
                drink.strengthMissing = true;
            if (share.kind == DrinkStrength::LineShare::TopUp) {
                ++drink.topUps;
                drink.topAlcoholPerMl += share.alcoholMl;
                continue;
            }
            drink.volumeMl += share.volumeMl;
            drink.alcoholMl += share.alcoholMl;
        }
    }
    QList<std::pair<qint32, double>> strengths;
    strengths.reserve(sums.size());
    SqlQuery drinks = DrinkStrengthTable::drinksWithGlass(store, pass);
    while (drinks.next()) {
        report(1, drinks.int64(0));
        const auto found = sums.constFind(qint32(drinks.int64(0)));
        // A drink of nothing but a top-up (a glass of soda) has the top-up's strength.
        if (found == sums.constEnd() || (found->volumeMl <= 0 && found->topUps == 0) || found->strengthMissing)
            continue;
        const QByteArrayView stored = drinks.utf8(1);
        decoded.resize(decodedRoom(stored.size()));
        const qsizetype length = DecodeStoredText(stored.data(), stored.size(), decoded.data());
        const auto preparation = DrinkStrength::preparationOf(QStringView(decoded.constData(), length));
        double volume = found->volumeMl * (1.0 + DrinkStrength::dilutionOf(preparation));
        double alcohol = found->alcoholMl;
        if (found->topUps > 0) {
            // As the recipe pane works it out: the top-ups share what the glass leaves.
            const double topped = DrinkStrength::toppedUpMl(volume, drinks.text(2));
            volume += topped;
            alcohol += topped * found->topAlcoholPerMl / found->topUps;
        }
        strengths.append({ found.key(), 100.0 * alcohol / volume });
    }
    return strengths;
}

void fillAfresh(DBLib &db, const ProgressCallback &progress)
{
    const QList<std::pair<qint32, double>> strengths = workOut(db, Pass::EveryDrink, progress);
    DrinkStrengthTable::beginFill(db.database());
    for (const auto &[id, abv] : strengths)
        DrinkStrengthTable::write(db.database(), id, abv);
    DrinkStrengthTable::endFill(db.database());
}

// The changed drinks worked out together: a drink of no known strength now, or gone, loses its row.
void catchUp(DBLib &db)
{
    SqlDatabase &store = db.database();
    const QList<qint32> owed = DrinkStrengthTable::kept.pending(store);
    const QList<std::pair<qint32, double>> strengths = workOut(db, Pass::OwedDrinks, {});
    // Both lists run in id order.
    auto known = strengths.cbegin();
    for (const qint32 id : owed) {
        while (known != strengths.cend() && known->first < id)
            ++known;
        const bool found = known != strengths.cend() && known->first == id;
        DrinkStrengthTable::write(store, id, found ? std::optional<double>(known->second) : std::nullopt);
    }
}

// The most owed drinks that are caught up, looked up by their ids, rather than every drink worked out afresh.
qint64 catchUpAtMost(SqlDatabase &store)
{
    return std::max(kCatchUpAlways, DrinkStrengthTable::largestDrinkId(store) / kCatchUpShare);
}

} // namespace

namespace DrinkStrengthCache {

bool fillIsDue(DBLib &db)
{
    SqlDatabase &store = db.database();
    return !DrinkStrengthTable::kept.isKept(store)
        || DrinkStrengthTable::kept.morePendingThan(store, catchUpAtMost(store));
}

void makeCurrent(DBLib &db, const ProgressCallback &progress)
{
    SqlDatabase &store = db.database();
    if (DrinkStrengthTable::kept.isKept(store)) {
        if (!DrinkStrengthTable::kept.morePendingThan(store, 0))
            return;
        if (!DrinkStrengthTable::kept.morePendingThan(store, catchUpAtMost(store))) {
            SqlTransaction transaction(store);
            catchUp(db);
            DrinkStrengthTable::kept.clearPending(store);
            transaction.commit();
            return;
        }
    }
    SqlTransaction transaction(store);
    fillAfresh(db, progress);
    DrinkStrengthTable::kept.clearPending(store);
    DrinkStrengthTable::kept.markKept(store);
    transaction.commit();
}

QList<qint32> drinksBetween(DBLib &db, double least, std::optional<double> most)
{
    makeCurrent(db);
    return DrinkStrengthTable::drinksBetween(db.database(), least, most);
}

QHash<qint32, double> allStrengths(DBLib &db)
{
    makeCurrent(db);
    return DrinkStrengthTable::stored(db.database());
}

QList<qint32> mismatches(DBLib &db)
{
    QList<qint32> found;
    if (!DrinkStrengthTable::kept.isKept(db.database()))
        return found;
    makeCurrent(db);
    QHash<qint32, double> stored = DrinkStrengthTable::stored(db.database());
    for (const auto &[id, abv] : workOut(db, Pass::EveryDrink, {})) {
        const auto kept = stored.constFind(id);
        if (kept == stored.constEnd() || std::abs(*kept - abv) > 1e-9)
            found.append(id);
        stored.remove(id);
    }
    // Rows of drinks that have no strength now, or are gone.
    for (auto it = stored.cbegin(); it != stored.cend(); ++it)
        found.append(it.key());
    std::sort(found.begin(), found.end());
    return found;
}

} // namespace DrinkStrengthCache
