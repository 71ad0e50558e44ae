// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/DBLib.h"

#include "platform/DatabaseError.h"
#include "platform/SqlTransaction.h"
#include "store/AvailabilityIndex.h"
#include "store/IngredientFamilies.h"
#include "store/IngredientNames.h"
#include "store/RecipeBackups.h"
#include "store/Schema.h"
#include "store/TextEncoding.h"
#include "store/TextNormalization.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <sqlite3.h>

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

namespace {

// The context of these texts for translators.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(DBLib)
};

// pourwell_may_hold_accents(text): 1 when a stored text may hold an accented letter, so that a search must look at
// it decoded. Stored, such a letter is a byte outside ASCII or, for the last five of Latin-1 (û ü ý þ ÿ), one of the
// codes 1 to 5 that the text encoding wraps them to. A byte loop: far cheaper per row than GLOB with a class.
void mayHoldAccents(sqlite3_context *context, int, sqlite3_value **arguments)
{
    const auto *text = sqlite3_value_text(arguments[0]);
    const int bytes = sqlite3_value_bytes(arguments[0]);
    for (int i = 0; text && i < bytes; ++i) {
        if (text[i] >= 0x80 || (text[i] >= 1 && text[i] <= 5)) {
            sqlite3_result_int(context, 1);
            return;
        }
    }
    sqlite3_result_int(context, 0);
}

} // namespace

std::unique_ptr<DBLib> DBLib::OpenDrinkDatabase(const QString &file, const QByteArray &key)
{
    auto db = SqlDatabase::open(file, key, SqlDatabase::OpenMode::ExistingFile);
    const int found = Schema::version(*db);
    Schema::upgrade(*db);
    auto store = std::make_unique<DBLib>(std::move(db));
    // A bar from before families were known gets those of its bottles, as a new bar does from its starter data.
    if (found < Schema::kFamiliesVersion)
        IngredientFamilies::addKnownFamilies(*store);
    return store;
}

std::unique_ptr<DBLib> DBLib::createDrinkDatabase(const QString &file, const QByteArray &key)
{
    if (QFileInfo::exists(file))
        throw DatabaseError(SQLITE_CANTOPEN, Texts::tr("The file exists already."), file);
    auto db = SqlDatabase::open(file, key, SqlDatabase::OpenMode::CreateIfMissing);
    Schema::create(*db);
    return std::make_unique<DBLib>(std::move(db));
}

DBLib::DBLib(std::unique_ptr<SqlDatabase> db)
    : m_db(std::move(db))
{
    registerFunctions();
    // What the index followed of a transaction stands or falls with it.
    m_db->setChangeHooks({ .committing = [this] { m_indexFollowedOpenTransaction = false; },
        .rolledBack =
            [this] {
                if (std::exchange(m_indexFollowedOpenTransaction, false))
                    dropAvailabilityIndex();
            },
        .replaced = [this] { dropAvailabilityIndex(); } });
}

void DBLib::registerFunctions()
{
    // Only queries use it; no table, index or view does, so the file stays readable by any SQLCipher shell.
#ifdef SQLITE_INNOCUOUS
    constexpr int kFlags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
#else
    constexpr int kFlags = SQLITE_UTF8 | SQLITE_DETERMINISTIC; // the engine of Debian 12 predates the flag
#endif
    sqlite3_create_function_v2(
        m_db->handle(), "pourwell_may_hold_accents", 1, kFlags, nullptr, mayHoldAccents, nullptr, nullptr, nullptr);
}

DBLib::~DBLib() = default;

void DBLib::changeKey(const QByteArray &newKey)
{
    RecipeBackups(*m_db).make();
    m_db->changeKey(newKey);
    // Functions belong to a connection; the file under the new key has a connection of its own.
    registerFunctions();
}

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
    const QString key = ingredientKey(ingredient);
    for (int attempt = 0; attempt < 2; ++attempt) {
        {
            SqlQuery query = m_db->cached("SELECT ID FROM Ingredients WHERE NameKey = ?");
            query.bind(1, key);
            if (query.next())
                return qint32(query.int64(0));
        }
        // Rows written without a key (by hand, or by a tool that knows nothing of it) get theirs, then look again.
        if (attempt == 0 && Schema::fillIngredientKeys(*m_db) == 0)
            break;
    }
    // "Soda Water" is the bar's Club Soda.
    return IngredientNames::findOtherName(*m_db, ingredient);
}

qint32 DBLib::FindDrinkId(const QString &drinkName)
{
    SqlQuery query = m_db->cached("SELECT ID FROM Drinks WHERE Name = ?");
    query.bind(1, EncodeText(storedDrinkName(drinkName)));
    return query.next() ? qint32(query.int64(0)) : -1;
}

qint32 DBLib::GetNextDrinkID()
{
    // Recipe lines left behind by an interrupted older program must never become a new drink's lines, so the
    // new id is above every id a line names as well.
    SqlQuery query = m_db->cached("SELECT MAX(m) FROM (SELECT MAX(ID) AS m FROM Drinks "
                                  "UNION ALL SELECT MAX(DrinkID) FROM DrinkInfo)");
    const std::int64_t largest = query.next() && !query.isNull(0) ? query.int64(0) : 0;
    return nextId(largest, Texts::tr("drink", "what has no number left"));
}

qint32 DBLib::nextId(std::int64_t largest, const QString &what) const
{
    if (largest >= std::numeric_limits<qint32>::max())
        throw DatabaseError(SQLITE_FULL,
            Texts::tr("The recipe database holds the largest %1 number there can be; no new %1 can be added.")
                .arg(what),
            m_db->path());
    return qint32(std::max<std::int64_t>(largest, 0) + 1);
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

CompactDrinkList DBLib::readNames(SqlQuery &query, const ProgressCallback &progress, qsizetype expected, bool byName)
{
    CompactDrinkList drinks;
    // Drink names run to about twenty bytes; room that is never written costs no memory.
    if (expected > 0)
        drinks.reserve(expected, expected * 32);
    int rows = 0;
    while (query.next()) {
        drinks.appendStored(qint32(query.int64(0)), query.utf8(1));
        if (++rows % 500 == 0 && progress)
            progress(rows);
    }
    drinks.setInListOrder(byName && drinks.namesArePlain());
    return drinks;
}

CompactDrinkList DBLib::readAllDrinks(const ProgressCallback &progress, qsizetype expected)
{
    if (expected < 0) {
        // The largest id bounds the count and is found at once; counting would read every page of an index. Ids
        // far apart only make the list grow as it reads.
        SqlQuery largest = m_db->cached("SELECT MAX(ID) FROM Drinks");
        expected = largest.next() ? qsizetype(std::clamp<qint64>(largest.int64(0), 0, 1 << 22)) : 0;
    }
    SqlQuery query = m_db->cached("SELECT ID, Name FROM Drinks ORDER BY Name");
    return readNames(query, progress, expected, true);
}

qint64 DBLib::countDrinksUpTo(qint64 limit)
{
    SqlQuery query = m_db->cached("SELECT COUNT(*) FROM (SELECT 1 FROM Drinks LIMIT ?)");
    query.bindAll(std::int64_t { limit });
    return query.next() ? query.int64(0) : 0;
}

CompactDrinkList DBLib::readFirstDrinks(int count)
{
    SqlQuery query = m_db->cached("SELECT ID, Name FROM Drinks ORDER BY Name LIMIT ?");
    query.bindAll(count);
    return readNames(query, {}, count, true);
}

CompactDrinkList DBLib::readDrinksWithIds(const QList<qint32> &ids)
{
    // One read transaction: a statement outside one takes the file's lock afresh, which costs more than the lookup.
    SqlTransaction reading(*m_db);
    CompactDrinkList drinks;
    drinks.reserve(ids.size(), ids.size() * 24);
    SqlQuery query = m_db->cached("SELECT Name FROM Drinks WHERE ID = ?");
    for (const qint32 id : ids) {
        query.bindAll(id);
        if (query.next())
            drinks.appendStored(id, query.utf8(0));
        query.reset();
    }
    reading.commit();
    return drinks;
}

QStringList DBLib::drinkNamesStartingWith(const QString &prefix, int most)
{
    QStringList names;
    if (prefix.isEmpty())
        return names;
    // Names are stored encoded character by character, so those that begin with the encoded prefix lie in one range
    // of the name index.
    const QString least = EncodeText(prefix);
    SqlQuery query = m_db->prepare("SELECT Name FROM Drinks WHERE Name >= ? AND Name < ? ORDER BY Name LIMIT ?");
    query.bindAll(least, least + QString::fromUcs4(U"\U0010FFFF", 1), most);
    while (query.next())
        names.append(DecodeText(query.text(0)));
    return names;
}

CompactDrinkList DBLib::readFavorites(const ProgressCallback &progress, qsizetype expected)
{
    SqlQuery query = m_db->cached("SELECT ID, Name FROM Drinks WHERE Favorite=1 ORDER BY Name");
    return readNames(query, progress, expected, true);
}
