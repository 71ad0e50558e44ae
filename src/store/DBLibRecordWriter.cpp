// SPDX-License-Identifier: GPL-3.0-or-later
// The only place that appends rows to Ingredients, DrinkInfo and Drinks.
#include "store/DBLib.h"

#include "platform/DatabaseError.h"
#include "store/ProperCase.h"
#include "store/TextEncoding.h"
#include "store/TextNormalization.h"

#include <QCoreApplication>

#include <sqlite3.h>

namespace {

// A value is given when it holds anything besides blanks; the stored text is the value itself.
bool isGiven(const QString &value)
{
    for (const QChar ch : value) {
        if (ch != u' ')
            return true;
    }
    return false;
}

// The Yes/No texts callers hand over ("True", "False"), read as the engine of a Yes/No column would.
int yesNo(const QString &value, const char *column)
{
    const QString text = value.trimmed();
    static const QStringList yes = { QStringLiteral("true"), QStringLiteral("yes"), QStringLiteral("on") };
    static const QStringList no = { QStringLiteral("false"), QStringLiteral("no"), QStringLiteral("off") };
    if (yes.contains(text, Qt::CaseInsensitive))
        return 1;
    if (no.contains(text, Qt::CaseInsensitive))
        return 0;
    bool isNumber = false;
    const double number = text.toDouble(&isNumber);
    if (isNumber)
        return number != 0.0 ? 1 : 0;
    throw DatabaseError(
        SQLITE_MISMATCH, QStringLiteral("\"%1\" is not a Yes/No value for %2.").arg(value, QLatin1StringView(column)));
}

// Binds a text column, or NULL when no value is given.
void bindText(SqlQuery &query, int index, const QString &value, bool encode)
{
    if (isGiven(value))
        query.bind(index, encode ? EncodeText(value) : value);
    else
        query.bind(index, nullptr);
}

} // namespace

qint32 DBLib::AddIngredientRow(const QString &ingredient, const QString &substitute, const QString &nonAlcohol)
{
    std::int64_t largest = 0;
    {
        SqlQuery max = m_db->cached("SELECT MAX(ID) FROM Ingredients");
        if (max.next() && !max.isNull(0))
            largest = max.int64(0);
    }
    const qint32 id = nextId(largest, QCoreApplication::translate("DBLib", "ingredient", "what has no number left"));
    const QString name = ProperCase(normalizedText(ingredient));
    // Absent values keep the column defaults, which an explicit NULL would not do for NonAlcohol.
    SqlQuery insert = m_db->cached("INSERT INTO Ingredients (ID, Ingredient, Substitute, NonAlcohol, NameKey) "
                                   "VALUES (?, ?, ?, COALESCE(?, 0), ?)");
    insert.bind(1, id);
    bindText(insert, 2, name, false);
    bindText(insert, 3, normalizedText(substitute), false);
    if (isGiven(nonAlcohol))
        insert.bind(4, yesNo(nonAlcohol, "NonAlcohol"));
    insert.bind(5, ingredientKey(name));
    insert.run();
    return id;
}

void DBLib::AddDrinkInfoRow(qint32 drinkId, qint32 ingredientId, const QString &amount, bool optional)
{
    SqlQuery insert = m_db->cached("INSERT INTO DrinkInfo (DrinkID, IngID, Amount, Optional) VALUES (?, ?, ?, ?)");
    insert.bind(1, drinkId);
    insert.bind(2, ingredientId);
    bindText(insert, 3, normalizedText(amount), true);
    insert.bind(4, optional);
    insert.run();
}

void DBLib::AddDrinkRow(qint32 id, const QString &name, qint16 glassId, const QString &description,
    const QString &favorite, const QString &submitted, const QString &nonAlcoholic, const QString &currentStock,
    const QString &currentStockNonAlcoholic)
{
    // OR FAIL: a one-row insert that breaks a rule fails before it writes anything, as ABORT would, and any later
    // error rolls back the caller's transaction; but it spares the engine a statement journal for the triggers on
    // Drinks, which in an encrypted file costs ten times the insert itself.
    SqlQuery insert
        = m_db->cached("INSERT OR FAIL INTO Drinks (ID, Name, GlassType, Description, Favorite, Submitted, "
                       "NonAlcoholic, CurrentStock, "
                       "CurrentStockNonAlcoholic) VALUES (?, ?, ?, ?, COALESCE(?, 0), COALESCE(?, 0), COALESCE(?, 0), "
                       "COALESCE(?, 0), COALESCE(?, 0))");
    insert.bind(1, id);
    bindText(insert, 2, normalizedText(name), true);
    insert.bind(3, int(glassId));
    bindText(insert, 4, normalizedText(description), true);
    const struct {
        const QString &value;
        const char *column;
    } flags[] = { { favorite, "Favorite" }, { submitted, "Submitted" }, { nonAlcoholic, "NonAlcoholic" },
        { currentStock, "CurrentStock" }, { currentStockNonAlcoholic, "CurrentStockNonAlcoholic" } };
    int index = 5;
    for (const auto &flag : flags) {
        if (isGiven(flag.value))
            insert.bind(index, yesNo(flag.value, flag.column));
        ++index;
    }
    insert.run();
}
