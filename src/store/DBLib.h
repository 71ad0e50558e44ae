#pragma once

#include "platform/SqlDatabase.h"
#include "store/DrinkListEntry.h"
#include "store/HashTable.h"
#include "store/ViewFlag.h"

#include <QByteArray>
#include <QString>

#include <memory>

// The recipe store: the one open database of the run and every operation on it that more than one
// window needs. Values always travel as bound parameters; the SQL texts below are fixed.
// Engine errors are thrown as DatabaseError and caught by the windows at the event boundary.
class DBLib
{
public:
    // Opens an existing recipe database and brings its layout up to date.
    static std::unique_ptr<DBLib> OpenDrinkDatabase(const QString &file, const QByteArray &key);
    // Creates a new, empty recipe database; refuses to touch an existing file.
    static std::unique_ptr<DBLib> createDrinkDatabase(const QString &file, const QByteArray &key);

    explicit DBLib(std::unique_ptr<SqlDatabase> db);
    ~DBLib();
    DBLib(const DBLib &) = delete;
    DBLib &operator=(const DBLib &) = delete;

    SqlDatabase &database() { return *m_db; }

    // A forward-only query with its values bound; the caller steps through it with next().
    template <typename... Values> SqlQuery OpenReadRecordset(const char *sql, const Values &...values)
    {
        SqlQuery query = m_db->prepare(sql);
        query.bindAll(values...);
        return query;
    }

    // Runs one action statement (UPDATE, DELETE, INSERT); returns the number of rows changed.
    template <typename... Values> int ExecuteSql(const char *sql, const Values &...values)
    {
        return m_db->execute(sql, values...);
    }

    // Lookups. A value that has no row gives an empty text or -1. Ingredient names match whatever their letter
    // case, accents composed or not, and blanks around them; drink names are compared upper-cased.
    QString GetGlassTypeName(int glassId);
    int GetGlassId(const QString &glassType);
    QString GetIngredientName(qint64 ingredientId);
    qint32 GetIngredientId(const QString &ingredient);
    qint32 FindIngredientId(const QString &ingredient);
    qint32 FindDrinkId(const QString &drinkName);
    // The id the next new drink receives: one more than the largest a drink or recipe line holds, 1 for an empty
    // table. Throws DatabaseError rather than wrap past the largest 32-bit id.
    qint32 GetNextDrinkID();

    // Counts rows of a recipe table. The flag key chooses the count: "" all rows, "Favorite" the
    // favorites, "CurrentStock"/"CurrentStockNoAlcohol" the recipe lines whose ingredient is in stock,
    // and a view's flag key followed by "Known" the drinks whose cached flag is set.
    // Throws std::invalid_argument for a table or key the program does not know.
    double GetCount(const QString &table, const QString &flagKey);

    // --- Drink lists -----------------------------------------------------------------------
    // Names come back decoded, in stored order, which is alphabetical for plain names.
    DrinkList readAllDrinks(const ProgressCallback &progress = {});
    DrinkList readFavorites(const ProgressCallback &progress = {});

    // --- Availability of drinks ----------------------------------------------------------------
    // A drink can be made for a view when it has at least one recipe line and every line's
    // ingredient is in the view's set of ingredients.
    HashTable BuildIngredientSet(bool stockOnly, bool both);
    void setIngredientSet(HashTable set) { m_ingredientSet = std::move(set); }
    bool AllIngredientsInSet(qint32 drinkId);
    bool IsViewCacheCurrent(ViewFlag flag);
    // Writes one view's column for every drink from a freshly computed list, then marks it current.
    void StoreViewFlags(ViewFlag flag, const DrinkList &drinks, const ProgressCallback &progress = {});
    void MarkStockViewsStale();
    void MarkNonAlcoholicViewsStale();
    void RecomputeDrinkFlags(qint32 drinkId);
    // The same rule for every drink of an id range at once, in a few set-based statements: for imports, where
    // rebuilding the ingredient sets per drink would cost seconds per hundred drinks.
    void recomputeDrinkFlags(qint32 firstId, qint32 lastId);

    // Number of ingredients a view could use at all; 0 means the view has nothing to offer.
    int countViewIngredients(ViewFlag flag);
    // The drinks of a view read from its cached column (only meaningful while it is current).
    DrinkList readCachedView(ViewFlag flag, const ProgressCallback &progress = {});
    // Works a view out from the recipes and stores the result as its cache.
    DrinkList computeView(ViewFlag flag, const ProgressCallback &progress = {});

    // --- Record writer -----------------------------------------------------------------------
    // Values count as given when they hold anything besides blanks; others leave the column at
    // its default. Yes/No texts are "True"/"False" (also Yes/No, On/Off, or a number).
    qint32 AddIngredientRow(const QString &ingredient, const QString &substitute, const QString &nonAlcohol);
    void AddDrinkInfoRow(qint32 drinkId, qint32 ingredientId, const QString &amount);
    void AddDrinkRow(qint32 id, const QString &name, qint16 glassId, const QString &description,
        const QString &favorite, const QString &submitted, const QString &nonAlcoholic, const QString &currentStock,
        const QString &currentStockNonAlcoholic);

private:
    qint32 nextId(std::int64_t largest, const QString &what) const;
    DrinkList readNames(SqlQuery &query, const ProgressCallback &progress);
    bool drinkQualifies(SqlQuery &lines, qint32 drinkId);

    std::unique_ptr<SqlDatabase> m_db;
    HashTable m_ingredientSet;
};
