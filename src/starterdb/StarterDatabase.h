// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <stdexcept>

// Builds the database a new installation starts with from the reviewable text files in data/:
// glasstypes.xml, tips.xml, drinks.xml (the drink file format) and substitutes.xml.
namespace StarterDatabase {

class Error : public std::runtime_error
{
public:
    explicit Error(const QString &message)
        : std::runtime_error(message.toStdString())
    { }
};

struct Summary {
    int glassTypes = 0;
    int tips = 0;
    int drinks = 0;
    int substituteGroups = 0;
    int strengths = 0;
};

// Writes a complete database to outputFile. The file appears only once it is whole; an older file
// of that name is replaced. Throws Error or DatabaseError.
Summary build(const QString &dataDir, const QString &outputFile, const QByteArray &key);

} // namespace StarterDatabase
