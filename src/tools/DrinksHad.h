// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <variant>

class DBLib;

// The drinks someone actually had, for the blood alcohol estimate: each recipe's alcohol as its strength is worked
// out (see DrinkStrength), times how many of it.
namespace DrinksHad {

struct Drink {
    qint32 id = 0;
    QString name;
    int count = 1;
    double alcoholMl = 0; // in one of it
};

// Names of drinks that begin with the typed text (letter case aside), in list order, at most `most` of them.
QStringList namesStartingWith(DBLib &db, const QString &typed, int most);

// The drink of that name with its alcohol; otherwise why it cannot count: no such drink, or a line of its recipe
// whose alcohol is not known.
std::variant<Drink, QString> find(DBLib &db, const QString &name);

// The alcohol of them all, in US fluid ounces.
double alcoholOunces(const QList<Drink> &drinks);

} // namespace DrinksHad
