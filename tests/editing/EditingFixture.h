#pragma once

#include "common/StoreFixture.h"
#include "editing/DrinkForm.h"
#include "store/ReferenceTables.h"

// A recipe database with the 25 glasses of the editing windows and a few ingredients:
//   1 Vodka (in stock), 2 Orange Juice (no alcohol, in stock), 3 Crème De Cacao, 4 Lime Juice (no alcohol).
inline void fillEditingBar(StoreFixture &store)
{
    int id = 1;
    for (const QString &glass : DrinkForm::glassNames())
        ReferenceTables::addGlassType(*store.db, id++, glass);
    store.db->AddIngredientRow(QStringLiteral("Vodka"), QString(), QStringLiteral("False"));
    store.db->AddIngredientRow(QStringLiteral("Orange Juice"), QString(), QStringLiteral("True"));
    store.db->AddIngredientRow(QStringLiteral("Crème De Cacao"), QString(), QStringLiteral("False"));
    store.db->AddIngredientRow(QStringLiteral("Lime Juice"), QString(), QStringLiteral("True"));
    store.setInStock(1, true);
    store.setInStock(2, true);
}

// Makes every later write of a drink row fail, as a full disk or a damaged file would.
inline void failDrinkWrites(StoreFixture &store)
{
    store.db->database().executeScript(
        "CREATE TRIGGER FailDrinkWrites BEFORE INSERT ON Drinks BEGIN SELECT RAISE(ABORT, 'disk I/O error'); END;");
}
