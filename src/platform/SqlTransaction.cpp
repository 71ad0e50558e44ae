// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SqlTransaction.h"

#include "platform/SqlDatabase.h"

SqlTransaction::SqlTransaction(SqlDatabase &db)
    : m_db(db)
    , m_outermost(!db.inTransaction())
{
    if (m_outermost)
        m_db.executeScript("BEGIN IMMEDIATE");
}

SqlTransaction::~SqlTransaction()
{
    if (!m_outermost || m_done)
        return;
    try {
        m_db.executeScript("ROLLBACK");
    } catch (...) {
        // The engine may already have rolled back after the error that brought us here.
    }
}

void SqlTransaction::commit()
{
    if (m_outermost && !m_done)
        m_db.executeScript("COMMIT");
    m_done = true;
}
