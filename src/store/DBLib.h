// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/SqlDatabase.h"
#include "store/CompactDrinkList.h"
#include "store/DrinkListEntry.h"
#include "store/HashTable.h"
#include "store/ViewFlag.h"

#include <QByteArray>
#include <QSet>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class AvailabilityIndex;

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

    // Encrypts the file under another key (a passphrase set, changed or removed), after a backup under the old one.
    // Throws DatabaseError, leaving the file under the old key.
    void changeKey(const QByteArray &newKey);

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
    // The number of drinks, counted no further than the limit: tells a large file from a small one without walking
    // every entry of a large one's index.
    qint64 countDrinksUpTo(qint64 limit);

    // --- Drink lists -----------------------------------------------------------------------
    // Names come back decoded, in stored order, which is alphabetical for plain names (the list says when it
    // knows its order to be the drink list's). The expected count, when known, sizes the list before the read;
    // for all drinks the largest id stands in for it when not given.
    CompactDrinkList readAllDrinks(const ProgressCallback &progress = {}, qsizetype expected = -1);
    CompactDrinkList readFavorites(const ProgressCallback &progress = {}, qsizetype expected = -1);
    // The first drinks of the all-drinks list, by stored name: a screen of them, read from the start of the index.
    CompactDrinkList readFirstDrinks(int count);
    // The drinks of these ids, in the order given; ids of drinks that are gone are passed over.
    CompactDrinkList readDrinksWithIds(const QList<qint32> &ids);
    // Up to `most` drink names that begin with the text (a drink's name as stored: see storedDrinkName), by name.
    QStringList drinkNamesStartingWith(const QString &prefix, int most);

    // --- Availability of drinks ----------------------------------------------------------------
    // A drink can be made for a view when it has at least one recipe line and every line's
    // ingredient is in the view's set of ingredients.
    HashTable BuildIngredientSet(bool stockOnly, bool both);
    void setIngredientSet(HashTable set) { m_ingredientSet = std::move(set); }
    bool AllIngredientsInSet(qint32 drinkId);
    bool IsViewCacheCurrent(ViewFlag flag);
    // Makes one view's column hold exactly the drinks of a freshly computed list, then marks it current. Only
    // the flags that differ are written; nothing at all when none differs and the column is current already.
    void StoreViewFlags(ViewFlag flag, const DrinkList &drinks);
    void MarkStockViewsStale();
    void MarkNonAlcoholicViewsStale();
    // The three flags of one drink, worked out by the engine in one statement.
    void RecomputeDrinkFlags(qint32 drinkId);
    // The same rule for every drink of an id range at once: for imports.
    void recomputeFlagsOfDrinks(qint32 firstId, qint32 lastId);
    // After the stock or non-alcoholic marks of these ingredients changed: the flags of the views built on that
    // mark are put right for the drinks with a recipe line of them (only those can have changed, found through
    // the index of recipe lines by ingredient), so those views stay as current as they were; so is what each drink
    // lacks from the stock (DrinkNeeds).
    enum class IngredientMark { Stock, NonAlcoholic };
    void ingredientMarksChanged(const QSet<qint32> &ingredientIds, IngredientMark mark);
    // Drinks whose stored flag differs from the rule worked out afresh, for the views that claim to be current.
    struct FlagMismatch {
        ViewFlag flag;
        qint32 drinkId;
        QString name;
    };
    QList<FlagMismatch> checkViewFlags();

    // Number of ingredients a view could use at all; 0 means the view has nothing to offer.
    int countViewIngredients(ViewFlag flag);
    // The drinks of a view read from its cached column (only meaningful while it is current), in name order.
    CompactDrinkList readCachedView(ViewFlag flag, const ProgressCallback &progress = {}, qsizetype expected = -1);
    // Works a view out from the recipes in one statement and stores the result as its cache, writing only the
    // flags that changed.
    CompactDrinkList computeView(ViewFlag flag, const ProgressCallback &progress = {});

    // --- The availability index ----------------------------------------------------------------
    // Which drinks can be made, held in memory once built (null before, and after the whole file changed). Every
    // write the store makes keeps it current as it commits; a transaction rolled back after it followed a write
    // drops it, and whoever wants it builds it again (see whenIndexLost).
    AvailabilityIndex *availabilityIndex() { return m_index.get(); }
    // Builds the index here and now, on this connection (the command line, tests, the benchmark).
    void buildAvailabilityIndex();
    // Counts the changes of recipes: an index built on another connection from the count it read is current when
    // the count has not moved since.
    quint64 recipeChanges() const { return m_recipeChanges; }
    // Takes an index built on another connection, started when recipeChanges() was `startedAt`, and brings its
    // ingredients up to date. False (nothing taken) when recipes changed meanwhile: it must be built again.
    bool installAvailabilityIndex(std::unique_ptr<AvailabilityIndex> index, quint64 startedAt);
    // Forgets the index (the whole file was replaced) and says so to whenIndexLost.
    void dropAvailabilityIndex();
    // Called when the index is dropped, so that it is built again.
    void setWhenIndexLost(std::function<void()> lost) { m_whenIndexLost = std::move(lost); }
    // Called after every write the index followed (so that the stored flags are put right after it).
    void setWhenAvailabilityChanged(std::function<void()> changed) { m_whenAvailabilityChanged = std::move(changed); }
    // After the recipes or names of the drinks of an id range were written, added or deleted.
    void drinksWritten(qint32 firstId, qint32 lastId);
    // After ingredients' marks or substitute groups were written (ingredientMarksChanged does this itself).
    void ingredientsWritten();

    // While the index answers the views, a change of stock marks their stored flags stale at once and they are put
    // right later, from the index, on a connection of its own (ViewFlagWriter): what is to be written, as the index
    // says now, for the views whose flags are stale.
    struct FlagsToStore {
        struct View {
            ViewFlag flag;
            std::vector<qint32> drinks; // every drink the view lists, by id
        };
        std::vector<View> views;
        // The count of availability changes they were taken at: the flags may be marked current only while it
        // has not moved (a write since may have made them wrong again).
        quint64 takenAt = 0;
        std::shared_ptr<const std::atomic<quint64>> changes;
    };
    // Empty when there is no index or no view is stale.
    FlagsToStore flagsToStore();
    // Writes the flags on `db` (another connection to the same file) in small transactions, so the window's own
    // writes wait little, and marks each view current in a last one if no availability change came meanwhile. False
    // when it stopped early (`stop`) or a change came: the flags then stay marked stale, as they were.
    static bool storeFlags(SqlDatabase &db, const FlagsToStore &flags, const std::atomic<bool> &stop);
    // Whether the index lists, for every view, the drinks the rules give (worked out afresh); the views that differ.
    QList<ViewFlag> checkAvailabilityIndex();

    // --- Record writer -----------------------------------------------------------------------
    // Values count as given when they hold anything besides blanks; others leave the column at
    // its default. Yes/No texts are "True"/"False" (also Yes/No, On/Off, or a number).
    qint32 AddIngredientRow(const QString &ingredient, const QString &substitute, const QString &nonAlcohol);
    // An optional line (a garnish) never keeps the drink from being made.
    void AddDrinkInfoRow(qint32 drinkId, qint32 ingredientId, const QString &amount, bool optional = false);
    void AddDrinkRow(qint32 id, const QString &name, qint16 glassId, const QString &description,
        const QString &favorite, const QString &submitted, const QString &nonAlcoholic, const QString &currentStock,
        const QString &currentStockNonAlcoholic);

private:
    void registerFunctions();
    qint32 nextId(std::int64_t largest, const QString &what) const;
    // Reads (ID, Name) rows; `byName` when the query orders them by the stored name.
    CompactDrinkList readNames(SqlQuery &query, const ProgressCallback &progress, qsizetype expected, bool byName);
    // Writes the given flags of one view, and marks the view current when asked, in one transaction.
    void writeViewFlags(ViewFlag flag, const QList<std::pair<qint32, bool>> &changes, bool markCurrent);
    // Notes that the index followed a write of a transaction still open.
    void noteIndexFollowed();

    std::unique_ptr<SqlDatabase> m_db;
    std::unique_ptr<AvailabilityIndex> m_index;
    quint64 m_recipeChanges = 0;
    // Every write the index follows moves it (recipes, stock, marks); shared with the thread that stores flags.
    std::shared_ptr<std::atomic<quint64>> m_availabilityChanges = std::make_shared<std::atomic<quint64>>(0);
    bool m_indexFollowedOpenTransaction = false;
    std::function<void()> m_whenIndexLost;
    std::function<void()> m_whenAvailabilityChanged;
    HashTable m_ingredientSet;
    // Whether the set last built is for a non-alcoholic view, whose optional lines must be non-alcoholic too.
    bool m_ingredientSetIsNonAlcoholic = false;
};
