// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DatabaseError.h"

// The base text is built once: "file: message" when a file is given, the message alone otherwise,
// and describe() returns it.
DatabaseError::DatabaseError(int code, const QString &message, const QString &file)
    : std::runtime_error((file.isEmpty() ? message : file + QStringLiteral(": ") + message).toStdString())
    , m_code(code)
    , m_message(message)
    , m_file(file)
{ }

QString DatabaseError::describe() const
{
    return QString::fromStdString(what());
}
