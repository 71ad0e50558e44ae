// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/KeptTable.h"

#include "platform/SqlDatabase.h"

#include <cstdint>

// The statements are made of the program's own table and column names, never of values, and built once.
KeptFlag::KeptFlag(const char *flagColumn)
    : m_flagColumn(flagColumn)
    , m_readFlag("SELECT " + m_flagColumn + " FROM Settings")
    , m_clearFlag("UPDATE Settings SET " + m_flagColumn + " = 0")
    , m_setFlag("UPDATE Settings SET " + m_flagColumn + " = 1")
{ }

// Members initialise in declaration order, so m_pendingTable and m_pendingKey are set before the
// statements below are built from them. For the same reason, m_flagColumn in KeptFlag is set
// before its statements.
KeptTable::KeptTable(const char *flagColumn, const char *pendingTable, const char *pendingKey)
    : KeptFlag(flagColumn)
    , m_pendingTable(pendingTable)
    , m_pendingKey(pendingKey)
    , m_readPending("SELECT " + m_pendingKey + " FROM " + m_pendingTable + " ORDER BY " + m_pendingKey)
    , m_anyPending("SELECT 1 FROM " + m_pendingTable + " LIMIT 1")
    , m_countPending("SELECT COUNT(*) FROM (SELECT 1 FROM " + m_pendingTable + " LIMIT ?)")
    , m_clearPending("DELETE FROM " + m_pendingTable)
{ }

// Gives false when Settings has no row as well as when the flag column is 0.
bool KeptFlag::isKept(SqlDatabase &db) const
{
    SqlQuery query = db.cached(m_readFlag.c_str());
    const bool kept = query.next() && query.boolean(0);
    query.reset();
    return kept;
}

void KeptFlag::markStale(SqlDatabase &db) const
{
    db.execute(m_clearFlag.c_str());
}

void KeptFlag::markKept(SqlDatabase &db) const
{
    db.execute(m_setFlag.c_str());
}

// Keys are read as 64-bit integers and narrowed to qint32. The order comes from the statement's
// ORDER BY.
QList<qint32> KeptTable::pending(SqlDatabase &db) const
{
    QList<qint32> ids;
    SqlQuery query = db.cached(m_readPending.c_str());
    while (query.next())
        ids.append(qint32(query.int64(0)));
    query.reset();
    return ids;
}

bool KeptTable::anyPending(SqlDatabase &db) const
{
    SqlQuery query = db.cached(m_anyPending.c_str());
    const bool any = query.next();
    query.reset();
    return any;
}

// The inner LIMIT stops counting at most + 1 rows. For example, with most = 100 at most 101 rows
// are counted, and the result is true only when that 101st row exists.
bool KeptTable::morePendingThan(SqlDatabase &db, qint64 most) const
{
    SqlQuery query = db.cached(m_countPending.c_str());
    query.bind(1, std::int64_t { most + 1 });
    const bool more = query.next() && query.int64(0) > most;
    query.reset();
    return more;
}

void KeptTable::clearPending(SqlDatabase &db) const
{
    db.execute(m_clearPending.c_str());
}

// Builds the text of one statement, not a query. `drink` is an SQL expression such as NEW.ID, and
// NOT EXISTS leaves a drink already owed alone.
std::string KeptTable::noteOwed(const char *drink) const
{
    return "    INSERT INTO " + m_pendingTable + " (" + m_pendingKey + ") SELECT " + drink
        + "\n        WHERE NOT EXISTS (SELECT 1 FROM " + m_pendingTable + " WHERE " + m_pendingKey + " = " + drink
        + ");\n";
}

// The WHEN clause reads the flag each time a trigger fires. The update trigger notes OLD.ID and
// NEW.ID; when the id is unchanged, the second insert finds the drink already noted and adds
// nothing.
std::string KeptTable::drinkTriggers(const char *triggerPrefix, const char *updatedColumns) const
{
    const std::string prefix = triggerPrefix;
    const std::string when = "    WHEN (SELECT " + m_flagColumn + " FROM Settings) = 1\n";
    return "CREATE TRIGGER IF NOT EXISTS " + prefix + "AfterInsert AFTER INSERT ON Drinks\n" + when + "BEGIN\n"
        + noteOwed("NEW.ID") + "END;\n" + "CREATE TRIGGER IF NOT EXISTS " + prefix + "AfterUpdate AFTER UPDATE OF "
        + updatedColumns + " ON Drinks\n" + when + "BEGIN\n" + noteOwed("OLD.ID") + noteOwed("NEW.ID") + "END;\n"
        + "CREATE TRIGGER IF NOT EXISTS " + prefix + "AfterDelete AFTER DELETE ON Drinks\n" + when + "BEGIN\n"
        + noteOwed("OLD.ID") + "END;\n";
}
