#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class DBLib;

// One recipe as the detail pane shows it.
struct DrinkDetail {
    qint32 id = 0;
    QString name;
    int glassId = 0;
    QString glassName;
    QString directions;
    bool favorite = false;
    bool submitted = false;
    QStringList lines; // "1 1/2 oz Vodka", in stored order
};

// A recipe line for display: the amount as stored, a blank when it holds more than blanks, then
// the ingredient trimmed; "|" never shows.
QString composeIngredientLine(const QString &amount, const QString &ingredient);

// Reads a drink with its lines. A drink that is gone gives nothing; a line whose ingredient is gone
// is left out.
std::optional<DrinkDetail> readDrinkDetail(DBLib &db, qint32 drinkId);
