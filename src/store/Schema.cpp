#include "store/Schema.h"

#include "platform/DatabaseError.h"
#include "platform/SqlDatabase.h"
#include "platform/SqlTransaction.h"

#include <sqlite3.h>

namespace {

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

bool hasTable(SqlDatabase &db, const QString &name)
{
    SqlQuery query = db.prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?");
    query.bind(1, name);
    return query.next();
}

} // namespace

namespace Schema {

int version(SqlDatabase &db)
{
    SqlQuery query = db.prepare("PRAGMA user_version");
    return query.next() ? query.int32(0) : 0;
}

void create(SqlDatabase &db)
{
    SqlTransaction transaction(db);
    db.executeScript(kSchemaV1);
    transaction.commit();
}

void upgrade(SqlDatabase &db)
{
    const int found = version(db);
    if (found > kCurrentVersion)
        throw DatabaseError(SQLITE_CANTOPEN,
            QStringLiteral("The recipe database was written by a newer version of Pourwell."), db.path());
    if (found < 1 || !hasTable(db, QStringLiteral("Drinks")))
        throw DatabaseError(SQLITE_CORRUPT, QStringLiteral("The file is not a Pourwell recipe database."), db.path());
    // Later layout versions add their steps here, each in its own transaction.
}

} // namespace Schema
