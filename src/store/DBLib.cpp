#include "store/DBLib.h"

#include "platform/DatabaseError.h"
#include "store/Schema.h"
#include "store/TextEncoding.h"

#include <QFileInfo>

#include <sqlite3.h>

#include <stdexcept>

std::unique_ptr<DBLib> DBLib::OpenDrinkDatabase(const QString &file, const QByteArray &key)
{
    auto db = SqlDatabase::open(file, key, SqlDatabase::OpenMode::ExistingFile);
    Schema::upgrade(*db);
    return std::make_unique<DBLib>(std::move(db));
}

std::unique_ptr<DBLib> DBLib::createDrinkDatabase(const QString &file, const QByteArray &key)
{
    if (QFileInfo::exists(file))
        throw DatabaseError(SQLITE_CANTOPEN, QStringLiteral("The file exists already."), file);
    auto db = SqlDatabase::open(file, key, SqlDatabase::OpenMode::CreateIfMissing);
    Schema::create(*db);
    return std::make_unique<DBLib>(std::move(db));
}

DBLib::DBLib(std::unique_ptr<SqlDatabase> db)
    : m_db(std::move(db))
{ }

DBLib::~DBLib() = default;

QString DBLib::GetGlassTypeName(int glassId)
{
    SqlQuery query = m_db->cached("SELECT GlassType FROM GlassTypes WHERE GlassID = ?");
    query.bind(1, glassId);
    return query.next() ? query.text(0) : QString();
}

int DBLib::GetGlassId(const QString &glassType)
{
    SqlQuery query = m_db->cached("SELECT GlassID FROM GlassTypes WHERE GlassType = ?");
    query.bind(1, glassType);
    return query.next() ? query.int32(0) : -1;
}

QString DBLib::GetIngredientName(qint64 ingredientId)
{
    SqlQuery query = m_db->cached("SELECT Ingredient FROM Ingredients WHERE ID = ?");
    query.bind(1, std::int64_t { ingredientId });
    return query.next() ? query.text(0) : QString();
}

qint32 DBLib::GetIngredientId(const QString &ingredient)
{
    return FindIngredientId(ingredient);
}

qint32 DBLib::FindIngredientId(const QString &ingredient)
{
    SqlQuery query = m_db->cached("SELECT ID FROM Ingredients WHERE Ingredient = ?");
    query.bind(1, ingredient);
    return query.next() ? qint32(query.int64(0)) : -1;
}

qint32 DBLib::FindDrinkId(const QString &drinkName)
{
    SqlQuery query = m_db->cached("SELECT ID FROM Drinks WHERE Name = ?");
    query.bind(1, EncodeText(drinkName.toUpper()));
    return query.next() ? qint32(query.int64(0)) : -1;
}

qint32 DBLib::GetNextDrinkID()
{
    SqlQuery query = m_db->cached("SELECT MAX(ID) FROM Drinks");
    return query.next() ? qint32(query.int64(0) + 1) : 1;
}

double DBLib::GetCount(const QString &table, const QString &flagKey)
{
    static const QStringList knownTables
        = { QStringLiteral("Drinks"), QStringLiteral("DrinkInfo"), QStringLiteral("Ingredients"),
              QStringLiteral("GlassTypes"), QStringLiteral("Tips"), QStringLiteral("Schemes") };
    QString sql;
    if (flagKey == u"CurrentStock" || flagKey == u"CurrentStockNoAlcohol") {
        // Counts recipe lines with an ingredient in stock: a size for the progress bar, not a drink count.
        sql = QStringLiteral("SELECT DISTINCT COUNT(Drinks.Name) FROM (Drinks INNER JOIN DrinkInfo ON Drinks.ID = "
                             "DrinkInfo.DrinkID) INNER JOIN Ingredients ON DrinkInfo.IngID = Ingredients.ID "
                             "WHERE (((Ingredients.CurrentStock)=1))");
    } else {
        // Table and column names cannot be bound, so only the program's own names are accepted.
        if (!knownTables.contains(table))
            throw std::invalid_argument("GetCount: unknown table");
        if (flagKey == u"Favorite") {
            sql = QStringLiteral("SELECT COUNT(*) FROM ") + table + QStringLiteral(" WHERE Favorite = 1");
        } else if (flagKey.contains(u"Known")) {
            const QString column = QString(flagKey).remove(QStringLiteral("Known"));
            if (!viewFlagFromKey(column))
                throw std::invalid_argument("GetCount: unknown flag key");
            sql = QStringLiteral("SELECT COUNT(*) FROM ") + table + QStringLiteral(" WHERE ") + column
                + QStringLiteral("=1");
        } else if (flagKey.isEmpty()) {
            sql = QStringLiteral("SELECT COUNT(*) FROM ") + table;
        } else {
            throw std::invalid_argument("GetCount: unknown flag key");
        }
    }
    SqlQuery query = m_db->cached(sql.toUtf8().constData());
    return query.next() ? query.real(0) : 0.0;
}

DrinkList DBLib::readNames(SqlQuery &query, const ProgressCallback &progress)
{
    DrinkList drinks;
    int rows = 0;
    while (query.next()) {
        drinks.append({ qint32(query.int64(0)), DecodeText(query.text(1)) });
        if (++rows % 500 == 0 && progress)
            progress(rows);
    }
    return drinks;
}

DrinkList DBLib::readAllDrinks(const ProgressCallback &progress)
{
    SqlQuery query = m_db->cached("SELECT ID, Name FROM Drinks ORDER BY Name");
    return readNames(query, progress);
}

DrinkList DBLib::readFavorites(const ProgressCallback &progress)
{
    SqlQuery query = m_db->cached("SELECT ID, Name FROM Drinks WHERE Favorite=1 ORDER BY Name");
    return readNames(query, progress);
}
