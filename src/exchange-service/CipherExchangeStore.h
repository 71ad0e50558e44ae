// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exchange-service/ExchangeStore.h"

#include <mutex>

class SqlDatabase;

// The embedded store: DIR/exchange.db, encrypted, created when missing. One connection, one session at a time.
class CipherExchangeStore : public ExchangeStore
{
public:
    // Throws ExchangeDataError when the folder or the file cannot be opened (a wrong key, say).
    CipherExchangeStore(const QString &folder, const QByteArray &key);
    ~CipherExchangeStore() override;

    std::unique_ptr<ExchangeSession> session() override;
    void changeKey(const QByteArray &newKey) override;
    QString description() const override;

private:
    QString m_path;
    std::mutex m_mutex;
    std::unique_ptr<SqlDatabase> m_db;
};
