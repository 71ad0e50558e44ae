// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/KeptTable.h"

#include "platform/SqlQuery.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>

class SqlDatabase;

// Each drink's strength as last worked out, so a filter or a sort by strength reads one table instead of reading
// and working out every recipe.
//
// Table DrinkStrengths, one row per drink whose strength is known: ABV in percent, after dilution.
// Table DrinkStrengthsPending: drinks to work out again. Triggers put a drink there when it is added, its directions
//   change or it is deleted, and every drink that uses an ingredient whose strength or non-alcoholic mark changes.
// Settings.DrinkStrengthsUpdate says whether the table is kept; while it is not, the triggers do nothing and the
// next reader works every drink out afresh. The working out itself belongs to the strength rules (DrinkStrength);
// this keeps the table and says what is owed.
namespace DrinkStrengthTable {

// Whether the table is kept, what is owed: see KeptTable.
extern const KeptTable kept;
// The tables and the triggers that note what is owed.
const char *schema();

// Stores a drink's strength (replacing the one it had); an unknown one, or a drink that is gone, has no row.
void write(SqlDatabase &db, qint32 drinkId, std::optional<double> abv);
// Empties the table for a fill from scratch, which then writes its rows in id order and builds the index once.
void beginFill(SqlDatabase &db);
void endFill(SqlDatabase &db);

// The drinks whose stored strength lies in [least, most) percent, in id order (most empty: no upper end).
QList<qint32> drinksBetween(SqlDatabase &db, double least, std::optional<double> most);

// What one drink's strength is worked out from: its directions (as stored, encoded), its glass's name and its lines
// in recipe order; nothing for a drink that is gone.
struct Inputs {
    struct Line {
        QString amount; // as stored, encoded
        QString ingredient;
        std::optional<double> abv;
        bool nonAlcoholic = false;
        bool optional = false;
    };
    QString directions;
    QString glassName;
    QList<Line> lines;
};
std::optional<Inputs> inputsOf(SqlDatabase &db, qint32 drinkId);

// The same for many drinks at once, read in passes for the strength rules to sum: every drink, or the owed ones.
enum class Pass { EveryDrink, OwedDrinks };
// Rows (drink id, ingredient id, stored amount) of the drinks' required lines, the drinks' lines mostly together.
SqlQuery requiredLines(SqlDatabase &db, Pass pass);
// Rows (drink id, stored directions, glass name) of the drinks, in id order.
SqlQuery drinksWithGlass(SqlDatabase &db, Pass pass);
// Every ingredient's strength (nothing while unknown) and non-alcoholic mark, by id.
struct IngredientStrength {
    std::optional<double> abv;
    bool nonAlcoholic = false;
};
QHash<qint64, IngredientStrength> ingredientStrengths(SqlDatabase &db);
// The largest drink id: ids are given out in turn, so it stands for the number of drinks and costs no count.
qint64 largestDrinkId(SqlDatabase &db);
// Every stored strength, by drink.
QHash<qint32, double> stored(SqlDatabase &db);

} // namespace DrinkStrengthTable
