// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/Schema.h"

#include "platform/DatabaseError.h"
#include "platform/SqlDatabase.h"
#include "platform/SqlTransaction.h"
#include "store/DrinkNeeds.h"
#include "store/DrinkStrengthTable.h"
#include "store/DrinkWords.h"
#include "store/IngredientFamilies.h"
#include "store/TextNormalization.h"

#include <QCoreApplication>
#include <QList>
#include <QPair>

#include <sqlite3.h>

#include <string>

namespace {

// The context of these texts for translators.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Schema)
};

// Yes/No columns are 0/1 integers defaulting to No. Ingredient names compare without regard to
// letter case, so "vodka" typed in a recipe finds the stored "Vodka" instead of adding a twin.
constexpr const char *kSchemaV1 = R"sql(
CREATE TABLE Drinks (
    ID INTEGER NOT NULL PRIMARY KEY,
    Name TEXT,
    GlassType INTEGER,
    Description TEXT,
    Favorite INTEGER NOT NULL DEFAULT 0,
    Submitted INTEGER NOT NULL DEFAULT 0,
    NonAlcoholic INTEGER NOT NULL DEFAULT 0,
    CurrentStock INTEGER NOT NULL DEFAULT 0,
    CurrentStockNonAlcoholic INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX DrinksName ON Drinks (Name);
CREATE INDEX DrinksFavorite ON Drinks (Favorite);
CREATE INDEX DrinksNonAlcoholic ON Drinks (NonAlcoholic);
CREATE INDEX DrinksCurrentStock ON Drinks (CurrentStock);
CREATE INDEX DrinksCurrentStockNonAlcoholic ON Drinks (CurrentStockNonAlcoholic);

CREATE TABLE DrinkInfo (
    DrinkID INTEGER NOT NULL,
    IngID INTEGER NOT NULL,
    Amount TEXT
);
CREATE INDEX DrinkInfoDrinkID ON DrinkInfo (DrinkID);
CREATE INDEX DrinkInfoIngID ON DrinkInfo (IngID);

CREATE TABLE Ingredients (
    ID INTEGER NOT NULL PRIMARY KEY,
    Ingredient TEXT COLLATE NOCASE,
    Substitute TEXT,
    NonAlcohol INTEGER NOT NULL DEFAULT 0,
    CurrentStock INTEGER NOT NULL DEFAULT 0,
    ShoppingList INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IngredientsIngredient ON Ingredients (Ingredient);
CREATE INDEX IngredientsNonAlcohol ON Ingredients (NonAlcohol);
CREATE INDEX IngredientsCurrentStock ON Ingredients (CurrentStock);
CREATE INDEX IngredientsShoppingList ON Ingredients (ShoppingList);
CREATE INDEX IngredientsSubstitute ON Ingredients (Substitute);

CREATE TABLE GlassTypes (
    GlassID INTEGER NOT NULL PRIMARY KEY,
    GlassType TEXT
);

CREATE TABLE Settings (
    CurrentStockUpdate INTEGER NOT NULL DEFAULT 0,
    NonAlcoholicUpdate INTEGER NOT NULL DEFAULT 0,
    CurrentStockNonAlcoholicUpdate INTEGER NOT NULL DEFAULT 0
);
INSERT INTO Settings (CurrentStockUpdate, NonAlcoholicUpdate, CurrentStockNonAlcoholicUpdate) VALUES (0, 0, 0);

CREATE TABLE Tips (
    Title TEXT,
    Description TEXT
);

CREATE TABLE Schemes (
    Name TEXT NOT NULL PRIMARY KEY COLLATE NOCASE,
    Background INTEGER NOT NULL,
    Text INTEGER NOT NULL,
    Title INTEGER NOT NULL,
    Button INTEGER NOT NULL,
    TextListBox INTEGER NOT NULL
);

PRAGMA user_version = 1;
)sql";

// Version 2: ingredient names are looked up by a key with letter case folded for every alphabet, kept by the
// record writer in a plain column, so the file stays readable by any SQLCipher shell (an index on a collation of
// our own would not be).
void upgradeToVersion2(SqlDatabase &db)
{
    SqlTransaction transaction(db);
    db.executeScript("ALTER TABLE Ingredients ADD COLUMN NameKey TEXT;\n"
                     "CREATE INDEX IngredientsNameKey ON Ingredients (NameKey);\n");
    Schema::fillIngredientKeys(db);
    db.executeScript("PRAGMA user_version = 2;");
    transaction.commit();
}

// Version 3: indexes shaped for the availability views, which the engine works out in one statement. Each drink's
// recipe lines with their ingredients in one index, so testing a drink reads no table row; each cached flag with
// the drink name, so a view reads its drinks, in name order, from the index alone. They replace the single-column
// indexes they start with.
void upgradeToVersion3(SqlDatabase &db)
{
    SqlTransaction transaction(db);
    db.executeScript("CREATE INDEX IF NOT EXISTS DrinkInfoDrinkIngredient ON DrinkInfo (DrinkID, IngID);\n"
                     "DROP INDEX IF EXISTS DrinkInfoDrinkID;\n"
                     "CREATE INDEX IF NOT EXISTS DrinksCurrentStockName ON Drinks (CurrentStock, Name);\n"
                     "DROP INDEX IF EXISTS DrinksCurrentStock;\n"
                     "CREATE INDEX IF NOT EXISTS DrinksNonAlcoholicName ON Drinks (NonAlcoholic, Name);\n"
                     "DROP INDEX IF EXISTS DrinksNonAlcoholic;\n"
                     "CREATE INDEX IF NOT EXISTS DrinksCurrentStockNonAlcoholicName "
                     "ON Drinks (CurrentStockNonAlcoholic, Name);\n"
                     "DROP INDEX IF EXISTS DrinksCurrentStockNonAlcoholic;\n"
                     "PRAGMA user_version = 3;");
    transaction.commit();
}

// Version 4: a recipe line can be optional (a garnish, salt for the rim): it never keeps a drink from being made.
// Lines written before are all required.
void upgradeToVersion4(SqlDatabase &db)
{
    SqlTransaction transaction(db);
    db.executeScript("ALTER TABLE DrinkInfo ADD COLUMN Optional INTEGER NOT NULL DEFAULT 0;\n"
                     "PRAGMA user_version = 4;");
    transaction.commit();
}

// Version 5: a drink may have a picture of its own, which travels with it through the exchange. A table beside
// Drinks, so the rows that every list and view reads stay small.
void upgradeToVersion5(SqlDatabase &db)
{
    SqlTransaction transaction(db);
    db.executeScript("CREATE TABLE IF NOT EXISTS DrinkPictures (DrinkID INTEGER PRIMARY KEY, Picture BLOB NOT NULL);\n"
                     "PRAGMA user_version = 5;");
    transaction.commit();
}

// Only rated drinks are in the rating index: a filter by rating reads them alone, and the many drinks nobody rated
// cost nothing. Tags compare without regard to letter case, as ingredient names do.
constexpr const char *kPersonalSchema = R"sql(
CREATE INDEX IF NOT EXISTS DrinksRated ON Drinks (Rating) WHERE Rating > 0;
CREATE TABLE IF NOT EXISTS DrinkTags (
    DrinkID INTEGER NOT NULL,
    Tag TEXT NOT NULL COLLATE NOCASE,
    PRIMARY KEY (DrinkID, Tag)
) WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS DrinkTagsTag ON DrinkTags (Tag, DrinkID);
CREATE TRIGGER IF NOT EXISTS DrinkTagsAfterDrinkDelete AFTER DELETE ON Drinks
BEGIN
    DELETE FROM DrinkTags WHERE DrinkID = OLD.ID;
END;
)sql";

bool hasTable(SqlDatabase &db, const QString &name)
{
    SqlQuery query = db.prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?");
    query.bind(1, name);
    return query.next();
}

bool hasColumn(SqlDatabase &db, const char *table, const QString &column)
{
    SqlQuery query = db.prepare((std::string("PRAGMA table_info(") + table + ")").c_str());
    while (query.next()) {
        if (query.text(1).compare(column, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Version 6: what each drink lacks from the stock, kept as the stock changes (see DrinkNeeds; its indexes of this
// version go again in version 11). It starts stale, so the first reader works it out once, rather than the upgrade
// taking that time on open. The index of each drink's lines gains their optional mark, which every working-out of
// a drink reads.
void upgradeToVersion6(SqlDatabase &db)
{
    SqlTransaction transaction(db);
    db.executeScript("CREATE TABLE IF NOT EXISTS DrinkNeeds (\n"
                     "    DrinkID INTEGER PRIMARY KEY,\n"
                     "    Missing INTEGER NOT NULL, FirstMissing INTEGER, LastMissing INTEGER,\n"
                     "    Needs INTEGER NOT NULL, FirstNeed INTEGER, LastNeed INTEGER);\n");
    // Working a drink out then reads the index alone; it replaces the index without the optional mark.
    db.executeScript("CREATE INDEX IF NOT EXISTS DrinkInfoDrinkLines ON DrinkInfo (DrinkID, IngID, Optional);\n"
                     "DROP INDEX IF EXISTS DrinkInfoDrinkIngredient;\n");
    // A file that lost its settings row keeps every cache stale: each is worked out afresh when first read.
    if (!hasTable(db, QStringLiteral("Settings")))
        db.executeScript("CREATE TABLE Settings (CurrentStockUpdate INTEGER NOT NULL DEFAULT 0, NonAlcoholicUpdate "
                         "INTEGER NOT NULL DEFAULT 0, CurrentStockNonAlcoholicUpdate INTEGER NOT NULL DEFAULT 0);\n"
                         "INSERT INTO Settings DEFAULT VALUES;");
    if (!hasColumn(db, "Settings", QStringLiteral("DrinkNeedsUpdate")))
        db.executeScript("ALTER TABLE Settings ADD COLUMN DrinkNeedsUpdate INTEGER NOT NULL DEFAULT 0;");
    db.executeScript("UPDATE Settings SET DrinkNeedsUpdate = 0;\nPRAGMA user_version = 6;");
    transaction.commit();
}

// Version 7: an index of the words of every drink's name and directions, so finding a drink by a piece of a word
// reads the index instead of decoding every recipe (see DrinkWords). It starts stale and is built by the first
// search that can use it.
void upgradeToVersion7(SqlDatabase &db)
{
    SqlTransaction transaction(db);
    if (!hasColumn(db, "Settings", QStringLiteral("DrinkWordsUpdate")))
        db.executeScript("ALTER TABLE Settings ADD COLUMN DrinkWordsUpdate INTEGER NOT NULL DEFAULT 0;");
    db.executeScript(DrinkWords::schema());
    db.executeScript("UPDATE Settings SET DrinkWordsUpdate = 0;\nPRAGMA user_version = 7;");
    transaction.commit();
}

// Version 8: each ingredient's strength, alcohol by volume in percent; empty while unknown. A file from before knows
// none: the user (or a later starter file) gives them.
void upgradeToVersion8(SqlDatabase &db)
{
    SqlTransaction transaction(db);
    if (!hasColumn(db, "Ingredients", QStringLiteral("ABV")))
        db.executeScript("ALTER TABLE Ingredients ADD COLUMN ABV REAL;");
    db.executeScript("PRAGMA user_version = 8;");
    transaction.commit();
}

// Version 9: what the user thinks of each drink (a rating of 0 to 5 stars, notes, tags), and each drink's strength
// kept worked out (see DrinkStrengthTable). Ratings and notes sit on the drink's row, so every copy of a drink (the
// undo steps, a restored backup) keeps them; tags are rows of their own, found by tag through their index, and go
// when their drink goes. The strengths start stale and are worked out when first asked for.
void upgradeToVersion9(SqlDatabase &db)
{
    SqlTransaction transaction(db);
    if (!hasColumn(db, "Drinks", QStringLiteral("Rating")))
        db.executeScript("ALTER TABLE Drinks ADD COLUMN Rating INTEGER NOT NULL DEFAULT 0;");
    if (!hasColumn(db, "Drinks", QStringLiteral("Notes")))
        db.executeScript("ALTER TABLE Drinks ADD COLUMN Notes TEXT;");
    if (!hasColumn(db, "Settings", QStringLiteral("DrinkStrengthsUpdate")))
        db.executeScript("ALTER TABLE Settings ADD COLUMN DrinkStrengthsUpdate INTEGER NOT NULL DEFAULT 0;");
    db.executeScript(kPersonalSchema);
    db.executeScript(DrinkStrengthTable::schema());
    db.executeScript("UPDATE Settings SET DrinkStrengthsUpdate = 0;\nPRAGMA user_version = 9;");
    transaction.commit();
}

// Version 10: each view flag's index holds only the drinks flagged, by name. A stock change that turns a thousand
// drinks' flags then rewrites a few pages of a small index instead of a thousand pages scattered over one that
// holds every drink; the views read the same rows in the same order.
void upgradeToVersion10(SqlDatabase &db)
{
    SqlTransaction transaction(db);
    db.executeScript(
        "DROP INDEX IF EXISTS DrinksCurrentStockName;\n"
        "DROP INDEX IF EXISTS DrinksNonAlcoholicName;\n"
        "DROP INDEX IF EXISTS DrinksCurrentStockNonAlcoholicName;\n"
        "CREATE INDEX IF NOT EXISTS DrinksInStockByName ON Drinks (CurrentStock, Name) WHERE CurrentStock = 1;\n"
        "CREATE INDEX IF NOT EXISTS DrinksNonAlcoholicByName ON Drinks (NonAlcoholic, Name) WHERE NonAlcoholic = 1;\n"
        "CREATE INDEX IF NOT EXISTS DrinksInStockNonAlcoholicByName ON Drinks (CurrentStockNonAlcoholic, Name) "
        "WHERE CurrentStockNonAlcoholic = 1;\n"
        "PRAGMA user_version = 10;");
    transaction.commit();
}

// Version 11: what each drink lacks is kept only for drinks one or two purchases away, indexed only where they are
// one away, and a stock change notes its ingredients (DrinkNeedsPending) for the next reader to follow instead of
// working out every drink that uses them while the stock is saved. The rows kept so far follow the old rule: the
// table starts stale and the first reader works it out once. The index of the recipe lines by ingredient gains the
// drink and the optional mark, so the drinks that use a bottle are found from the index alone.
void upgradeToVersion11(SqlDatabase &db)
{
    SqlTransaction transaction(db);
    db.executeScript("DROP INDEX IF EXISTS DrinkNeedsMissing;\n"
                     "DROP INDEX IF EXISTS DrinkNeedsNeeds;\n"
                     "DELETE FROM DrinkNeeds;\n"
                     "CREATE TABLE IF NOT EXISTS DrinkNeedsPending (IngID INTEGER PRIMARY KEY);\n"
                     "CREATE INDEX IF NOT EXISTS DrinkInfoIngredientLines ON DrinkInfo (IngID, DrinkID, Optional);\n"
                     "DROP INDEX IF EXISTS DrinkInfoIngID;\n"
                     "UPDATE Settings SET DrinkNeedsUpdate = 0;\n");
    db.executeScript(DrinkNeeds::kNeedsIndexes);
    db.executeScript("PRAGMA user_version = 11;");
    transaction.commit();
}

// Version 12: bottles come in families and go by other names. An ingredient can be a kind of another (KindOf: Bourbon
// of Whiskey), a family can let its kinds stand in for each other (AnyKind), an ingredient can be always on hand
// (AlwaysOnHand: water, ice), and OnHand keeps what a recipe line may count on, worked out from those and the stock
// (see IngredientFamilies). Other names of an ingredient are rows of their own; the families the program knows are
// added when the file is opened (DBLib::OpenDrinkDatabase). A drink is non-alcoholic now only
// when its optional lines are too, so those flags are taken from drinks with an alcoholic garnish. OnHand starts as
// the stock mark, so every kept view stays right; the families that follow move it through the usual path. A drink
// topped up with soda now counts the soda, so the kept strengths are worked out again.
void upgradeToVersion12(SqlDatabase &db)
{
    SqlTransaction transaction(db);
    for (const auto &[column, type] : { std::pair { "KindOf", "INTEGER" }, { "AnyKind", "INTEGER NOT NULL DEFAULT 0" },
             { "AlwaysOnHand", "INTEGER NOT NULL DEFAULT 0" }, { "OnHand", "INTEGER NOT NULL DEFAULT 0" } }) {
        if (!hasColumn(db, "Ingredients", QString::fromLatin1(column)))
            db.executeScript((std::string("ALTER TABLE Ingredients ADD COLUMN ") + column + " " + type + ";").c_str());
    }
    db.executeScript(IngredientFamilies::kSchema);
    IngredientFamilies::refreshOnHand(db);
    // The new non-alcoholic rule only takes flags away: from drinks with an alcoholic optional line.
    db.executeScript("UPDATE Drinks SET NonAlcoholic = 0, CurrentStockNonAlcoholic = 0 "
                     "WHERE (NonAlcoholic = 1 OR CurrentStockNonAlcoholic = 1) AND EXISTS (SELECT 1 FROM DrinkInfo i "
                     "LEFT JOIN Ingredients g ON g.ID = i.IngID WHERE i.DrinkID = Drinks.ID AND i.Optional <> 0 "
                     "AND g.NonAlcohol IS NOT 1);\n"
                     "UPDATE Settings SET DrinkStrengthsUpdate = 0;\n"
                     "PRAGMA user_version = 12;");
    transaction.commit();
}

// Version 13: a drink sent to the exchange whose answer did not come back keeps the id it was sent with and a digest
// of what was sent, so sending the same again is recognised by the exchange as a retry and kept once.
void upgradeToVersion13(SqlDatabase &db)
{
    SqlTransaction transaction(db);
    db.executeScript("CREATE TABLE IF NOT EXISTS PendingSubmissions (\n"
                     "    DrinkID INTEGER PRIMARY KEY,\n"
                     "    SubmissionID TEXT NOT NULL,\n"
                     "    Digest TEXT NOT NULL\n"
                     ");\n"
                     "CREATE TRIGGER IF NOT EXISTS PendingSubmissionsAfterDrinkDelete AFTER DELETE ON Drinks\n"
                     "BEGIN DELETE FROM PendingSubmissions WHERE DrinkID = OLD.ID; END;\n"
                     "PRAGMA user_version = 13;");
    transaction.commit();
}

} // namespace

namespace Schema {

int version(SqlDatabase &db)
{
    return db.userVersion();
}

void create(SqlDatabase &db)
{
    SqlTransaction transaction(db);
    db.executeScript(kSchemaV1);
    upgradeToVersion2(db);
    upgradeToVersion3(db);
    upgradeToVersion4(db);
    upgradeToVersion5(db);
    upgradeToVersion6(db);
    upgradeToVersion7(db);
    upgradeToVersion8(db);
    upgradeToVersion9(db);
    upgradeToVersion10(db);
    upgradeToVersion11(db);
    upgradeToVersion12(db);
    upgradeToVersion13(db);
    transaction.commit();
}

int fillIngredientKeys(SqlDatabase &db)
{
    QList<QPair<qint64, QString>> missing;
    {
        SqlQuery query = db.prepare("SELECT ID, Ingredient FROM Ingredients WHERE NameKey IS NULL");
        while (query.next())
            missing.append({ query.int64(0), query.text(1) });
    }
    if (missing.isEmpty())
        return 0;
    SqlTransaction transaction(db);
    SqlQuery update = db.prepare("UPDATE Ingredients SET NameKey = ? WHERE ID = ?");
    for (const auto &[id, name] : std::as_const(missing)) {
        update.bind(1, ingredientKey(name));
        update.bind(2, std::int64_t { id });
        update.run();
        update.reset();
    }
    transaction.commit();
    return int(missing.size());
}

void upgrade(SqlDatabase &db)
{
    const int found = version(db);
    if (found > kCurrentVersion)
        throw DatabaseError(
            SQLITE_CANTOPEN, Texts::tr("The recipe database was written by a newer version of Pourwell."), db.path());
    if (found < 1 || !hasTable(db, QStringLiteral("Drinks")))
        throw DatabaseError(SQLITE_CORRUPT, Texts::tr("The file is not a Pourwell recipe database."), db.path());
    // Each later layout version adds its step here, in its own transaction.
    if (found < 2)
        upgradeToVersion2(db);
    if (found < 3)
        upgradeToVersion3(db);
    if (found < 4)
        upgradeToVersion4(db);
    if (found < 5)
        upgradeToVersion5(db);
    if (found < 6)
        upgradeToVersion6(db);
    if (found < 7)
        upgradeToVersion7(db);
    if (found < 8)
        upgradeToVersion8(db);
    if (found < 9)
        upgradeToVersion9(db);
    if (found < 10)
        upgradeToVersion10(db);
    if (found < 11)
        upgradeToVersion11(db);
    if (found < 12)
        upgradeToVersion12(db);
    if (found < 13)
        upgradeToVersion13(db);
}

} // namespace Schema
