// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/DrinkDetail.h"

#include "store/DBLib.h"
#include "store/DrinkPictures.h"
#include "store/GlassNames.h"
#include "store/IngredientFamilies.h"
#include "store/StockPlanning.h"
#include "store/TextEncoding.h"

#include <QCoreApplication>

// Example: amount " For rim " and "Salt" give "Salt, for rim"; amount "1 1/2 oz" and " Vodka "
// give "1 1/2 oz Vodka". Outside the "for" case the amount keeps its own blanks, so an amount of
// two blanks yields "  Vodka".
QString composeIngredientLine(const QString &amount, const QString &ingredient)
{
    // "For rim Salt" reads badly; an amount that says what the ingredient is for follows it: "Salt, for rim".
    const QString trimmedAmount = amount.trimmed();
    // The trailing space in the test keeps an amount such as "Forty" from matching; only the first
    // letter is lowered and the rest of the amount stays as written.
    if (trimmedAmount.startsWith(QStringLiteral("for "), Qt::CaseInsensitive)) {
        QString line
            = ingredient.trimmed() + QStringLiteral(", ") + trimmedAmount.left(1).toLower() + trimmedAmount.mid(1);
        line.remove(u'|');
        return line;
    }
    QString line = amount;
    if (!amount.trimmed().isEmpty())
        line += u' ';
    line += ingredient.trimmed();
    line.remove(u'|');
    return line;
}

// Returns nullopt when no Drinks row has the id. Name and Description are decoded because they are
// stored encoded, while Ingredients.Ingredient is read as stored.
std::optional<DrinkDetail> readDrinkDetail(DBLib &db, qint32 drinkId, bool markSubstitutes)
{
    SqlDatabase &sql = db.database();
    DrinkDetail detail;
    {
        SqlQuery drink = sql.cached("SELECT ID, Name, GlassType, Description, Favorite, Submitted "
                                    "FROM Drinks WHERE ID = ?");
        drink.bind(1, drinkId);
        if (!drink.next())
            return std::nullopt;
        detail.id = qint32(drink.int64(0));
        detail.name = DecodeText(drink.text(1));
        detail.glassId = drink.int32(2);
        detail.directions = DecodeText(drink.text(3));
        detail.favorite = drink.boolean(4);
        detail.submitted = drink.boolean(5);
    }
    detail.glassName = shownGlassName(db.GetGlassTypeName(detail.glassId));

    // The inner join drops a line whose ingredient row is gone, and rowid order keeps lines in the
    // order they were inserted. The sixth column is true when the ingredient is on hand though
    // neither its CurrentStock nor its AlwaysOnHand is 1, since IS NOT treats NULL as not 1.
    SqlQuery lines = sql.cached("SELECT DrinkInfo.Amount, Ingredients.Ingredient, Ingredients.ID, "
                                "Ingredients.OnHand, DrinkInfo.Optional, "
                                "Ingredients.OnHand = 1 AND Ingredients.CurrentStock IS NOT 1 "
                                "AND Ingredients.AlwaysOnHand IS NOT 1 FROM DrinkInfo "
                                "INNER JOIN Ingredients ON DrinkInfo.IngID = Ingredients.ID "
                                "WHERE DrinkInfo.DrinkID = ? ORDER BY DrinkInfo.rowid");
    lines.bind(1, drinkId);
    QList<qint32> lacking; // lines whose ingredient is not in stock, by position
    QList<std::pair<qsizetype, qint32>> ofTheFamily; // lines made with another bottle of the family
    while (lines.next()) {
        QString line = composeIngredientLine(DecodeText(lines.text(0)), lines.text(1));
        if (lines.boolean(4))
            line += u' ' + optionalMark();
        detail.lines.append(line);
        // 0 marks an in-stock line; otherwise the ingredient id is kept, at the same index as its
        // entry in detail.lines.
        lacking.append(lines.boolean(3) ? 0 : lines.int32(2));
        if (lines.boolean(5))
            ofTheFamily.append({ detail.lines.size() - 1, lines.int32(2) });
    }
    // "2 oz Rye Whiskey — using Bourbon": the bottle of the family in stock that the line is made with.
    QList<qint32> standingIn;
    for (const auto &[line, ingredient] : std::as_const(ofTheFamily))
        standingIn.append(ingredient);
    // One lookup serves all family lines; a line whose ingredient has no bottle in the result gets
    // no note.
    const QHash<qint32, QString> bottles = IngredientFamilies::bottlesStandingIn(db, standingIn);
    for (const auto &[line, ingredient] : std::as_const(ofTheFamily)) {
        if (const auto bottle = bottles.constFind(ingredient); bottle != bottles.cend())
            detail.lines[line] += QStringLiteral(" — using ") + *bottle;
    }
    // Family lines are on hand and lacking lines are not, so no line gets two "using" notes. Each
    // lacking line costs one substituteInStock call, and an empty answer adds nothing.
    if (markSubstitutes) {
        for (qsizetype i = 0; i < detail.lines.size(); ++i) {
            const QString standIn = lacking[i] == 0 ? QString() : StockPlanning::substituteInStock(db, lacking[i]);
            if (!standIn.isEmpty())
                detail.lines[i] += QStringLiteral(" — using ") + standIn;
        }
    }
    detail.picture = DrinkPictures::read(db, drinkId);
    return detail;
}

QString optionalMark()
{
    return QCoreApplication::translate("DrinkDetail", "(optional)");
}

// Unlike readDrinkDetail, lines are kept as amount and ingredient pairs without
// composeIngredientLine, so "|" stays and a "for" amount is not moved; no family or substitute
// notes are added.
std::optional<RecipeText> readRecipeText(DBLib &db, qint32 drinkId)
{
    SqlDatabase &sql = db.database();
    RecipeText recipe;
    int glassId = 0;
    {
        SqlQuery drink = sql.cached("SELECT Name, GlassType, Description FROM Drinks WHERE ID = ?");
        drink.bind(1, drinkId);
        if (!drink.next())
            return std::nullopt;
        recipe.name = DecodeText(drink.text(0));
        glassId = drink.int32(1);
        recipe.directions = DecodeText(drink.text(2));
    }
    recipe.glassName = shownGlassName(db.GetGlassTypeName(glassId));
    SqlQuery lines = sql.cached("SELECT DrinkInfo.Amount, Ingredients.Ingredient, DrinkInfo.Optional FROM DrinkInfo "
                                "INNER JOIN Ingredients ON DrinkInfo.IngID = Ingredients.ID "
                                "WHERE DrinkInfo.DrinkID = ? ORDER BY DrinkInfo.rowid");
    lines.bind(1, drinkId);
    // A garnish prints as the pane shows it.
    while (lines.next())
        recipe.lines.append(
            { DecodeText(lines.text(0)), lines.text(1) + (lines.boolean(2) ? u' ' + optionalMark() : QString()) });
    return recipe;
}
