// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/ListCsv.h"

#include "exchange/CsvTable.h"
#include "exchange/JsonLdRecipes.h"
#include "exchange/WebRecipeStore.h"
#include "store/DBLib.h"
#include "store/DrinkCommands.h"
#include "store/IngredientLists.h"
#include "store/TextNormalization.h"

#include <QHash>
#include <QSet>

namespace ListCsv {

namespace {

QString yesNo(bool value)
{
    return value ? QStringLiteral("Yes") : QStringLiteral("No");
}

// Collects the names listed on the chosen list, in the order IngredientLists::read gives them, so
// the stock and the shopping list share the one-column layout of ingredientNames.
QByteArray ingredientTable(DBLib &db, IngredientLists::List list)
{
    QStringList names;
    for (const IngredientLists::Item &item : IngredientLists::read(db, list).listed)
        names.append(item.name);
    return ingredientNames(names);
}

} // namespace

QByteArray drinks(DBLib &db, const QList<qint32> &drinkIds)
{
    // The heading row comes first; its six columns must stay in the order of the cells appended
    // for each drink below.
    QList<QStringList> rows { { QStringLiteral("Name"), QStringLiteral("Glass"), QStringLiteral("Ingredients"),
        QStringLiteral("Directions"), QStringLiteral("Favorite"), QStringLiteral("Non-alcoholic") } };
    const QSet<qint32> favorites = DrinkCommands::favoriteIds(db);
    WebRecipeStore::RecipeReader reader(db);
    for (const qint32 id : drinkIds) {
        const std::optional<WebRecipe> recipe = reader.recipeOf(id);
        // An id whose drink is gone gives no recipe and no row, so the table may have fewer rows
        // than ids; an empty id list gives the heading alone.
        if (!recipe)
            continue;
        QStringList lines;
        for (const ExchangedDrink::Line &line : recipe->drink.lines)
            lines.append(ingredientLineText(line) + (line.optional ? QStringLiteral(" (optional)") : QString()));
        rows.append({ recipe->drink.name, recipe->glass, lines.join(u'\n'), recipe->drink.directions,
            yesNo(favorites.contains(id)), yesNo(recipe->nonAlcoholic) });
    }
    return CsvTable::document(rows);
}

QByteArray stock(DBLib &db)
{
    return ingredientTable(db, IngredientLists::List::CurrentStock);
}

QByteArray shoppingList(DBLib &db)
{
    return ingredientTable(db, IngredientLists::List::ShoppingList);
}

QByteArray ingredientNames(const QStringList &names)
{
    QList<QStringList> rows { { QStringLiteral("Ingredient") } };
    for (const QString &name : names)
        rows.append({ name });
    return CsvTable::document(rows);
}

NamesFound findIngredients(DBLib &db, const QByteArray &csv, const QString &sourceName)
{
    const QList<QStringList> rows = CsvTable::read(csv, sourceName);
    QHash<QString, IngredientLists::Item> byKey;
    // Every ingredient is keyed by searchKey so a name matches whatever its case and accents; two
    // ingredients with one key leave only the later one in the hash.
    for (const IngredientLists::Item &item : IngredientLists::everyIngredient(db))
        byKey.insert(searchKey(item.name), item);
    NamesFound result;
    QSet<qint32> seen;
    for (qsizetype row = 0; row < rows.size(); ++row) {
        const QString name = rows[row].value(0).simplified();
        // The heading is skipped only on the first row; an "Ingredient" cell on a later row is
        // looked up as a name. Rows with a blank first cell are ignored.
        if (name.isEmpty() || (row == 0 && name.compare(u"Ingredient", Qt::CaseInsensitive) == 0))
            continue;
        const auto found = byKey.constFind(searchKey(name));
        // Unknown names are kept each time they appear, duplicates included, while found ones are
        // kept once by id: rows "Gin" and "gin" give one item.
        if (found == byKey.cend())
            result.unknown.append(name);
        else if (!seen.contains(found->id)) {
            seen.insert(found->id);
            result.found.append(*found);
        }
    }
    return result;
}

StockImport importStock(DBLib &db, const QByteArray &csv, const QString &sourceName)
{
    // All names are matched before the stock is touched, so a file that fails to read changes
    // nothing.
    const NamesFound named = findIngredients(db, csv, sourceName);
    QSet<qint32> inStock;
    for (const IngredientLists::Item &item : IngredientLists::read(db, IngredientLists::List::CurrentStock).listed)
        inStock.insert(item.id);
    StockImport result;
    result.unknown = named.unknown;
    for (const IngredientLists::Item &item : named.found) {
        // The saved set is the old stock plus the new ids, so nothing is removed; only ids not
        // already in stock count as added.
        if (!inStock.contains(item.id)) {
            inStock.insert(item.id);
            result.added.append(item.name);
        }
    }
    IngredientLists::save(db, IngredientLists::List::CurrentStock, inStock);
    return result;
}

} // namespace ListCsv
