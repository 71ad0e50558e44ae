// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/DrinksHad.h"

#include "recipes/DrinkStrength.h"
#include "recipes/RecipeAmount.h"
#include "store/DBLib.h"
#include "store/TextEncoding.h"
#include "store/TextNormalization.h"

#include <QCoreApplication>

namespace {

// The context of these texts for translators.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(DrinksHad)
};

} // namespace

namespace DrinksHad {

QStringList namesStartingWith(DBLib &db, const QString &typed, int most)
{
    // Names are stored upper-cased: the prefix is too (blanks kept, so "GIN " does not match GINGER).
    return db.drinkNamesStartingWith(normalizedText(typed).toUpper(), most);
}

std::variant<Drink, QString> find(DBLib &db, const QString &name)
{
    // An id of -1 means no such drink. A strength that cannot be worked out gives the same
    // message, so the caller sees both cases as a missing drink.
    const qint32 id = db.FindDrinkId(name);
    if (id == -1)
        return Texts::tr("There is no drink named %1.").arg(name.trimmed());
    const std::optional<DrinkStrength::Strength> strength = DrinkStrength::strengthOfDrink(db, id);
    if (!strength)
        return Texts::tr("There is no drink named %1.").arg(name.trimmed());
    // The drink is reported under storedDrinkName(name), not under the text as it was typed.
    const QString stored = storedDrinkName(name);
    if (strength->strengthMissing)
        return Texts::tr("The alcohol in %1 is not known: %2.")
            .arg(stored, strength->excluded.join(QStringLiteral(", ")));
    return Drink { id, stored, 1, strength->alcoholMl };
}

double alcoholOunces(const QList<Drink> &drinks)
{
    double milliliters = 0;
    for (const Drink &drink : drinks)
        milliliters += drink.count * drink.alcoholMl;
    return milliliters / Measures::kOunce;
}

} // namespace DrinksHad
