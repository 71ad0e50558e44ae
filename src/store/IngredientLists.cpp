// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/IngredientLists.h"

#include "platform/SqlTransaction.h"
#include "store/DBLib.h"
#include "store/TextNormalization.h"

#include <algorithm>

namespace {

using IngredientLists::Item;
using IngredientLists::List;

// Column names cannot be bound, so each list has its own fixed texts.
struct ListSql {
    // Columns in order: id, name, flag. read() takes column 2 as true or false to put each row on
    // the list or with the others.
    const char *read;
    // Only the ids whose flag is set. save() reads them to learn what the list holds now, without
    // touching the names.
    const char *listedIds;
    // The new flag value is bound first and the id second, which is the argument order save()
    // passes to ExecuteSql.
    const char *setOne;
};

// Each set of texts is built once, on the first call. Any List other than CurrentStock gets the
// shopping-list texts.
const ListSql &sqlFor(List list)
{
    static const ListSql stock { "SELECT ID, Ingredient, CurrentStock FROM Ingredients ORDER BY Ingredient",
        "SELECT ID FROM Ingredients WHERE CurrentStock <> 0", "UPDATE Ingredients SET CurrentStock = ? WHERE ID = ?" };
    static const ListSql shopping { "SELECT ID, Ingredient, ShoppingList FROM Ingredients ORDER BY Ingredient",
        "SELECT ID FROM Ingredients WHERE ShoppingList <> 0", "UPDATE Ingredients SET ShoppingList = ? WHERE ID = ?" };
    return list == List::CurrentStock ? stock : shopping;
}

} // namespace

namespace IngredientLists {

// A row goes to `listed` when its flag reads true, otherwise to `others`. Both halves are then
// sorted again with sortByName, so the result does not depend on the SQL ORDER BY.
Contents read(DBLib &db, List list)
{
    Contents contents;
    SqlQuery query = db.OpenReadRecordset(sqlFor(list).read);
    while (query.next())
        (query.boolean(2) ? contents.listed : contents.others).append({ qint32(query.int64(0)), query.text(1) });
    sortByName(contents.listed, [](const Item &item) { return item.name; });
    sortByName(contents.others, [](const Item &item) { return item.name; });
    return contents;
}

QList<Item> everyIngredient(DBLib &db)
{
    QList<Item> items;
    SqlQuery query = db.OpenReadRecordset("SELECT ID, Ingredient FROM Ingredients");
    while (query.next())
        items.append({ qint32(query.int64(0)), query.text(1) });
    sortByName(items, [](const Item &item) { return item.name; });
    return items;
}

// Only the differences are written. For example, if the list holds {1,2,3} and ids is {2,4}, then
// 1 and 3 are cleared, 4 is set and 2 is not written. That returns 3 when every id names a row.
int save(DBLib &db, List list, const QSet<qint32> &ids)
{
    SqlTransaction transaction(db.database());
    // Only the marks that change are written; the listed ones are found through the list's index, names unread.
    QSet<qint32> listed;
    {
        // The query lives in its own block, so it ends before any update runs.
        SqlQuery query = db.database().cached(sqlFor(list).listedIds);
        while (query.next())
            listed.insert(query.int32(0));
    }
    QSet<qint32> changed;
    // std::as_const keeps the range-for from detaching the QSet.
    for (const qint32 id : std::as_const(listed)) {
        if (!ids.contains(id) && db.ExecuteSql(sqlFor(list).setOne, false, id) > 0)
            changed.insert(id);
    }
    for (const qint32 id : ids) {
        // An id of no ingredient changes no row.
        if (!listed.contains(id) && db.ExecuteSql(sqlFor(list).setOne, true, id) > 0)
            changed.insert(id);
    }
    // Only stock changes are passed on. It happens before the commit so the work it triggers joins
    // the same transaction; shopping-list changes notify nothing.
    if (list == List::CurrentStock)
        db.ingredientMarksChanged(changed, DBLib::IngredientMark::Stock);
    // If any step before this throws, the commit is never reached.
    transaction.commit();
    return int(changed.size());
}

QList<Item> moveShoppingListToStock(DBLib &db)
{
    SqlTransaction transaction(db.database());
    // The list is read inside the transaction, so what is moved and returned is exactly what gets
    // cleared below. Being `listed`, it is already in name order.
    const QList<Item> moved = read(db, List::ShoppingList).listed;
    QSet<qint32> changed;
    for (const Item &item : moved) {
        // "IS NOT 1" skips rows already in stock, so only real changes are counted. Unlike <>, it
        // also matches a NULL flag.
        if (db.ExecuteSql("UPDATE Ingredients SET CurrentStock = 1 WHERE ID = ? AND CurrentStock IS NOT 1", item.id)
            > 0)
            changed.insert(item.id);
    }
    // The whole shopping list is cleared at once; this count is not added to `changed`.
    db.ExecuteSql("UPDATE Ingredients SET ShoppingList = 0 WHERE ShoppingList <> 0");
    db.ingredientMarksChanged(changed, DBLib::IngredientMark::Stock);
    transaction.commit();
    return moved;
}

// Unlike moveShoppingListToStock, the ids come from the caller and need not be on the shopping
// list, and the list is cleared before they are stocked.
void moveToStock(DBLib &db, const QSet<qint32> &ids)
{
    SqlTransaction transaction(db.database());
    db.ExecuteSql("UPDATE Ingredients SET ShoppingList = 0 WHERE ShoppingList <> 0");
    QSet<qint32> changed;
    for (const qint32 id : ids) {
        if (db.ExecuteSql("UPDATE Ingredients SET CurrentStock = 1 WHERE ID = ? AND CurrentStock IS NOT 1", id) > 0)
            changed.insert(id);
    }
    // This call is made even when `changed` is empty.
    db.ingredientMarksChanged(changed, DBLib::IngredientMark::Stock);
    transaction.commit();
}

} // namespace IngredientLists
