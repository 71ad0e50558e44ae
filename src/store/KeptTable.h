// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QtGlobal>

#include <string>

class SqlDatabase;

// Whether something derived from the recipes is kept up to date: a column of Settings. The views' flags, columns of
// Drinks rather than a table of their own, have this alone; a kept table (below) has it with what is owed.
class KeptFlag
{
public:
    explicit KeptFlag(const char *flagColumn);

    bool isKept(SqlDatabase &db) const;
    void markStale(SqlDatabase &db) const;
    void markKept(SqlDatabase &db) const;

protected:
    std::string m_flagColumn;

private:
    std::string m_readFlag;
    std::string m_clearFlag;
    std::string m_setFlag;
};

// A table the store derives from the recipes and keeps up to date as they change (each drink's strength, the words
// index, what each drink lacks). A column of Settings says whether it is kept. While it is, every change notes what
// it leaves owed in a pending table (by triggers, or by the code that writes), and the next reader catches up on
// that; while it is not, nothing is noted, and the next reader builds the table afresh and marks it kept. This type
// is that idea, written once: each table names its flag and its pending table and says only what it derives.
class KeptTable : public KeptFlag
{
public:
    // flagColumn: the column of Settings; pendingTable and pendingKey: the table of what is owed and its one column.
    KeptTable(const char *flagColumn, const char *pendingTable, const char *pendingKey);

    // What is owed, in key order.
    QList<qint32> pending(SqlDatabase &db) const;
    bool anyPending(SqlDatabase &db) const;
    // Whether more than `most` are owed, counted no further than that.
    bool morePendingThan(SqlDatabase &db, qint64 most) const;
    void clearPending(SqlDatabase &db) const;

    // The triggers that note a drink as owed when it is added, when one of `updatedColumns` ("ID, Description")
    // changes (both its old and its new id) and when it is deleted, named `triggerPrefix` + "AfterInsert",
    // "AfterUpdate" and "AfterDelete"; they do nothing while the table is not kept. Their inserts skip a drink
    // already owed instead of naming a conflict rule: a statement that names one passes it on to its triggers.
    std::string drinkTriggers(const char *triggerPrefix, const char *updatedColumns) const;

private:
    std::string noteOwed(const char *drink) const;

    std::string m_pendingTable;
    std::string m_pendingKey;
    std::string m_readPending;
    std::string m_anyPending;
    std::string m_countPending;
    std::string m_clearPending;
};
