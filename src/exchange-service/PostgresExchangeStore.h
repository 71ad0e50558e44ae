// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exchange-service/ExchangeStore.h"

#include <condition_variable>
#include <mutex>
#include <vector>

struct pg_conn;

// The store on a PostgreSQL server, shared by as many services as connect to it. The schema is created, or
// brought up to date, when the first service connects (one at a time, under a lock). Connections are opened as
// sessions need them, up to a limit, and reopened when the server has dropped them.
class PostgresExchangeStore : public ExchangeStore
{
public:
    // `address` is a libpq connection URI (postgresql://user@host/database?sslmode=require). Throws
    // ExchangeDataError when the server cannot be reached or the schema is newer than this program's.
    explicit PostgresExchangeStore(const QByteArray &address, int mostConnections = 8);
    ~PostgresExchangeStore() override;

    std::unique_ptr<ExchangeSession> session() override;
    void changeKey(const QByteArray &newKey) override;
    QString description() const override;

    // Takes a connection from the pool (or opens one) and gives it back.
    pg_conn *take();
    void give(pg_conn *connection);

    static constexpr int kSchemaVersion = 3;

private:
    pg_conn *connect() const;
    void createOrMigrateSchema(pg_conn *connection);

    QByteArray m_address;
    int m_mostConnections;
    int m_open = 0;
    QString m_description;
    std::mutex m_mutex;
    std::condition_variable m_returned;
    std::vector<pg_conn *> m_idle;
};

// Whether a --database value names a PostgreSQL server.
bool isPostgresAddress(const QString &address);
