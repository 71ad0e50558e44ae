// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SqlQuery.h"

#include "platform/DatabaseError.h"

#include <sqlite3.h>

SqlQuery::SqlQuery(sqlite3 *db, sqlite3_stmt *stmt, bool owned)
    : m_db(db)
    , m_stmt(stmt)
    , m_owned(owned)
{ }

SqlQuery::SqlQuery(SqlQuery &&other) noexcept
    : m_db(other.m_db)
    , m_stmt(other.m_stmt)
    , m_owned(other.m_owned)
{
    // Clearing the moved-from statement makes that query's destructor return early, so only the
    // new query finalizes or resets it.
    other.m_stmt = nullptr;
}

SqlQuery::~SqlQuery()
{
    if (!m_stmt)
        return;
    // An owned statement is finalized; a borrowed one is reset and its values cleared, so its next
    // user starts with no read open and nothing bound from this query.
    if (m_owned) {
        sqlite3_finalize(m_stmt);
    } else {
        sqlite3_reset(m_stmt);
        sqlite3_clear_bindings(m_stmt);
    }
}

// Builds the error from the connection's latest message and the main database's file name, so it
// must run straight after the failing call, before another call on the connection replaces that
// message.
void SqlQuery::fail(int rc) const
{
    throw DatabaseError(
        rc, QString::fromUtf8(sqlite3_errmsg(m_db)), QString::fromUtf8(sqlite3_db_filename(m_db, "main")));
}

SqlQuery &SqlQuery::bind(int index, std::int64_t value)
{
    if (const int rc = sqlite3_bind_int64(m_stmt, index, value); rc != SQLITE_OK)
        fail(rc);
    return *this;
}

SqlQuery &SqlQuery::bind(int index, double value)
{
    if (const int rc = sqlite3_bind_double(m_stmt, index, value); rc != SQLITE_OK)
        fail(rc);
    return *this;
}

SqlQuery &SqlQuery::bind(int index, const QString &value)
{
    const QByteArray utf8 = value.toUtf8();
    // SQLITE_TRANSIENT makes the engine copy the bytes, which is needed because utf8 is destroyed
    // when this method returns.
    if (const int rc = sqlite3_bind_text(m_stmt, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        rc != SQLITE_OK)
        fail(rc);
    return *this;
}

SqlQuery &SqlQuery::bind(int index, std::nullptr_t)
{
    if (const int rc = sqlite3_bind_null(m_stmt, index); rc != SQLITE_OK)
        fail(rc);
    return *this;
}

SqlQuery &SqlQuery::bind(int index, const QVariant &value)
{
    // Chosen by the variant's type: an empty variant binds null, Int and Bool widen to 64 bits
    // (true becomes 1), bytes bind as a blob, and any other type binds as its toString() text.
    switch (value.typeId()) {
    case QMetaType::UnknownType:
        return bind(index, nullptr);
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::Bool:
        return bind(index, std::int64_t { value.toLongLong() });
    case QMetaType::Double:
        return bind(index, value.toDouble());
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        // Bound as a blob, not as text, so value() reads it back as a QByteArray.
        if (const int rc
            = sqlite3_bind_blob64(m_stmt, index, bytes.constData(), sqlite3_uint64(bytes.size()), SQLITE_TRANSIENT);
            rc != SQLITE_OK)
            fail(rc);
        return *this;
    }
    default:
        return bind(index, value.toString());
    }
}

bool SqlQuery::next()
{
    // SQLITE_ROW leaves a row to read through the column getters, SQLITE_DONE ends the rows, and
    // any other code is an error.
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // Take the message before the reset, which may replace it.
    const DatabaseError error(
        rc, QString::fromUtf8(sqlite3_errmsg(m_db)), QString::fromUtf8(sqlite3_db_filename(m_db, "main")));
    // Resetting after the failed step lets the statement be run again instead of staying in its
    // failed state.
    sqlite3_reset(m_stmt);
    throw error;
}

void SqlQuery::run()
{
    // Steps until SQLITE_DONE and drops every row; an error leaves through the exception next()
    // throws.
    while (next()) { }
}

void SqlQuery::reset()
{
    sqlite3_reset(m_stmt);
    // Clearing makes every parameter null, so one left unbound on the next run is null rather than
    // this run's value.
    sqlite3_clear_bindings(m_stmt);
}

bool SqlQuery::isNull(int column) const
{
    return sqlite3_column_type(m_stmt, column) == SQLITE_NULL;
}

std::int64_t SqlQuery::int64(int column) const
{
    return sqlite3_column_int64(m_stmt, column);
}

int SqlQuery::int32(int column) const
{
    return sqlite3_column_int(m_stmt, column);
}

double SqlQuery::real(int column) const
{
    return sqlite3_column_double(m_stmt, column);
}

QVariant SqlQuery::value(int column) const
{
    // Goes by the stored type of this row's value, so bind(QVariant) puts it back as it was: an
    // integer comes back as qint64, a blob as QByteArray, text as QString.
    switch (sqlite3_column_type(m_stmt, column)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return QVariant::fromValue(qint64(sqlite3_column_int64(m_stmt, column)));
    case SQLITE_FLOAT:
        return sqlite3_column_double(m_stmt, column);
    case SQLITE_BLOB:
        // The bytes are copied into the QByteArray, so the value outlives the next step.
        return QByteArray(
            static_cast<const char *>(sqlite3_column_blob(m_stmt, column)), sqlite3_column_bytes(m_stmt, column));
    default:
        return text(column);
    }
}

int SqlQuery::columnCount() const
{
    return sqlite3_column_count(m_stmt);
}

QString SqlQuery::columnName(int column) const
{
    return QString::fromUtf8(sqlite3_column_name(m_stmt, column));
}

QString SqlQuery::text(int column) const
{
    const auto *data = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, column));
    // A NULL value gives a null pointer here and an empty QString.
    if (!data)
        return {};
    // The length comes from the engine rather than from a terminator, so text holding zero bytes
    // keeps them.
    return QString::fromUtf8(data, sqlite3_column_bytes(m_stmt, column));
}

QByteArrayView SqlQuery::utf8(int column) const
{
    // The text first, then its length: asking for the length first could convert the value twice.
    const auto *data = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, column));
    return data ? QByteArrayView(data, sqlite3_column_bytes(m_stmt, column)) : QByteArrayView();
}
