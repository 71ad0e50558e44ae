// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QVariant>

#include <cstdint>

struct sqlite3;
struct sqlite3_stmt;

// One prepared statement: bind values, then step forward through its rows.
// A query either owns its statement or borrows one of the connection's cached statements;
// either way it is reset when the query goes out of scope, so no read stays open by accident.
class SqlQuery
{
public:
    SqlQuery(sqlite3 *db, sqlite3_stmt *stmt, bool owned);
    SqlQuery(SqlQuery &&other) noexcept;
    SqlQuery &operator=(SqlQuery &&other) = delete;
    SqlQuery(const SqlQuery &) = delete;
    SqlQuery &operator=(const SqlQuery &) = delete;
    ~SqlQuery();

    // Parameters are numbered from 1, as the engine counts them.
    SqlQuery &bind(int index, std::int64_t value);
    SqlQuery &bind(int index, int value) { return bind(index, std::int64_t { value }); }
    SqlQuery &bind(int index, bool value) { return bind(index, std::int64_t { value ? 1 : 0 }); }
    SqlQuery &bind(int index, double value);
    SqlQuery &bind(int index, const QString &value);
    SqlQuery &bind(int index, std::nullptr_t);
    // A value of any stored type, as value() gives it: null, integer, real, text or bytes.
    SqlQuery &bind(int index, const QVariant &value);

    template <typename... Values> SqlQuery &bindAll(const Values &...values)
    {
        int index = 0;
        (bind(++index, values), ...);
        return *this;
    }

    // Steps to the next row; false when there is none. Statements without rows run to completion.
    bool next();
    // Runs a statement that returns no rows (or ignores them) to completion.
    void run();
    // Makes the statement ready to run again with new values.
    void reset();

    bool isNull(int column) const;
    std::int64_t int64(int column) const;
    int int32(int column) const;
    double real(int column) const;
    bool boolean(int column) const { return int64(column) != 0; }
    QString text(int column) const;
    // A column whatever its stored type (null, integer, real, text, bytes), to be bound again unchanged.
    QVariant value(int column) const;
    int columnCount() const;
    QString columnName(int column) const;
    // The column's text as the engine holds it (UTF-8), without a copy; valid until the next step.
    QByteArrayView utf8(int column) const;

private:
    [[noreturn]] void fail(int rc) const;

    sqlite3 *m_db;
    sqlite3_stmt *m_stmt;
    bool m_owned;
};
