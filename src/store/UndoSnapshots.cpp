// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/UndoSnapshots.h"

#include "platform/SqlTransaction.h"
#include "store/DBLib.h"
#include "store/DrinkPictures.h"
#include "store/IngredientLists.h"

namespace UndoSnapshots {

namespace {

// Copies column names with their values, starting at skipColumns; takeDrink passes 1 to leave out
// the leading rowid so that it is never inserted back.
Row rowOf(const SqlQuery &query, int skipColumns)
{
    Row row;
    for (int column = skipColumns; column < query.columnCount(); ++column) {
        row.columns.append(query.columnName(column));
        row.values.append(query.value(column));
    }
    return row;
}

// The column names come from the store's own tables, never from outside; they are quoted all the same.
void insert(DBLib &db, const char *table, const Row &row)
{
    QStringList quoted;
    for (const QString &column : row.columns)
        quoted.append(u'"' + QString(column).replace(u'"', QStringLiteral("\"\"")) + u'"');
    // One placeholder per column: columns ID and Name give INSERT INTO Drinks ("ID","Name") VALUES
    // (?,?).
    const QByteArray sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                               .arg(QLatin1StringView(table), quoted.join(u','),
                                   QStringList(row.columns.size(), QStringLiteral("?")).join(u','))
                               .toUtf8();
    SqlQuery query = db.database().prepare(sql.constData());
    // Placeholders are numbered from 1, values from 0.
    for (qsizetype i = 0; i < row.values.size(); ++i)
        query.bind(int(i + 1), row.values[i]);
    query.run();
}

QSet<qint32> idsOf(const QList<IngredientLists::Item> &items)
{
    QSet<qint32> ids;
    // A set, so an id that is listed twice counts once.
    for (const IngredientLists::Item &item : items)
        ids.insert(item.id);
    return ids;
}

} // namespace

Drink takeDrink(DBLib &db, qint32 drinkId)
{
    Drink taken;
    taken.id = drinkId;
    {
        SqlQuery drink = db.OpenReadRecordset("SELECT * FROM Drinks WHERE ID = ?", drinkId);
        // When there is no row, as for a drink that did not exist yet, taken.drink stays empty and
        // replaceDrinks puts no row back.
        if (drink.next())
            taken.drink = rowOf(drink, 0);
    }
    // The rowid first, for the order only: the lines go back in it and take new rowids.
    SqlQuery lines = db.OpenReadRecordset("SELECT rowid, * FROM DrinkInfo WHERE DrinkID = ? ORDER BY rowid", drinkId);
    while (lines.next())
        taken.lines.append(rowOf(lines, 1));
    taken.picture = DrinkPictures::read(db, drinkId);
    SqlQuery tags = db.OpenReadRecordset("SELECT Tag FROM DrinkTags WHERE DrinkID = ? ORDER BY Tag", drinkId);
    while (tags.next())
        taken.tags.append(tags.text(0));
    return taken;
}

void replaceDrinks(DBLib &db, const QList<Drink> &gone, const QList<Drink> &back)
{
    SqlTransaction transaction(db.database());
    // Each drink to remove loses its row, its lines and its picture, and is then reported through
    // drinksWritten.
    for (const Drink &drink : gone) {
        db.ExecuteSql("DELETE FROM Drinks WHERE ID = ?", drink.id);
        db.ExecuteSql("DELETE FROM DrinkInfo WHERE DrinkID = ?", drink.id);
        DrinkPictures::write(db, drink.id, {});
        db.drinksWritten(drink.id, drink.id);
    }
    for (const Drink &drink : back) {
        // Clearing first makes the restore replace what is there now rather than add to it; a
        // drink listed in both gone and back ends up as back has it.
        db.ExecuteSql("DELETE FROM Drinks WHERE ID = ?", drink.id);
        db.ExecuteSql("DELETE FROM DrinkInfo WHERE DrinkID = ?", drink.id);
        if (drink.drink)
            insert(db, "Drinks", *drink.drink);
        for (const Row &line : drink.lines)
            insert(db, "DrinkInfo", line);
        // Without a stored row, the picture is cleared instead of restored.
        DrinkPictures::write(db, drink.id, drink.drink ? drink.picture : QByteArray());
        // The drink's delete took its tags with it.
        if (drink.drink) {
            for (const QString &tag : drink.tags)
                db.ExecuteSql("INSERT INTO DrinkTags (DrinkID, Tag) VALUES (?, ?)", drink.id, tag);
        }
        db.drinksWritten(drink.id, drink.id);
    }
    // Drinks and lines have changed, so both the stock views and the non-alcoholic views are
    // marked stale inside the transaction, before the commit.
    db.MarkStockViewsStale();
    db.MarkNonAlcoholicViewsStale();
    transaction.commit();
}

Lists takeLists(DBLib &db)
{
    // The ids held by the current stock list and the shopping list.
    return { idsOf(IngredientLists::read(db, IngredientLists::List::CurrentStock).listed),
        idsOf(IngredientLists::read(db, IngredientLists::List::ShoppingList).listed) };
}

void putLists(DBLib &db, const Lists &lists)
{
    // Both lists are saved inside one transaction, so they are written together.
    SqlTransaction transaction(db.database());
    IngredientLists::save(db, IngredientLists::List::CurrentStock, lists.stock);
    IngredientLists::save(db, IngredientLists::List::ShoppingList, lists.shopping);
    transaction.commit();
}

} // namespace UndoSnapshots
