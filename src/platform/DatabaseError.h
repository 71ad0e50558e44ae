// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <stdexcept>

// An error reported by the database engine, or found while opening a database file.
// Carries the engine's result code and message, and the file it concerns.
class DatabaseError : public std::runtime_error
{
public:
    DatabaseError(int code, const QString &message, const QString &file = {});

    int code() const { return m_code; }
    QString message() const { return m_message; }
    QString file() const { return m_file; }
    // "<file>: <message>" when the file is known, else the message alone.
    QString describe() const;

private:
    int m_code;
    QString m_message;
    QString m_file;
};
