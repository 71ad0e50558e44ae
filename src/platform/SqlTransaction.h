// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class SqlDatabase;

// A transaction that rolls back unless commit() is called before it goes out of scope.
// Nested scopes join the outer transaction: only the outermost one commits or rolls back.
class SqlTransaction
{
public:
    explicit SqlTransaction(SqlDatabase &db);
    ~SqlTransaction();

    SqlTransaction(const SqlTransaction &) = delete;
    SqlTransaction &operator=(const SqlTransaction &) = delete;

    void commit();

private:
    SqlDatabase &m_db;
    bool m_outermost;
    bool m_done = false;
};
