// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/SavedSchemes.h"

#include "store/DBLib.h"

#include <cstdint>

namespace {

// Keeps the low 24 bits of the stored integer. For example, 0x01FF8000 comes back as 0xFF8000.
quint32 color(const SqlQuery &query, int column)
{
    return quint32(query.int64(column)) & 0xFFFFFFu;
}

} // namespace

namespace SavedSchemes {

QStringList names(DBLib &db)
{
    QStringList result;
    SqlQuery query = db.OpenReadRecordset("SELECT Name FROM Schemes ORDER BY Name");
    while (query.next())
        result << query.text(0);
    return result;
}

std::optional<SchemeColors> find(DBLib &db, const QString &name)
{
    SqlQuery query
        = db.OpenReadRecordset("SELECT Background, Text, Title, Button, TextListBox FROM Schemes WHERE Name = ?", name);
    // The scheme name compares without letter case, so "dark" finds "Dark". When nothing matches,
    // the result is nullopt.
    if (!query.next())
        return std::nullopt;
    return SchemeColors { color(query, 0), color(query, 1), color(query, 2), color(query, 3), color(query, 4) };
}

void save(DBLib &db, const QString &name, const SchemeColors &colors)
{
    // Name is the primary key and compares without letter case. Saving "DARK" therefore replaces a
    // stored "Dark", and the new row keeps the spelling given here.
    db.ExecuteSql("INSERT OR REPLACE INTO Schemes (Name, Background, Text, Title, Button, TextListBox) "
                  "VALUES (?, ?, ?, ?, ?, ?)",
        name, std::int64_t { colors.Background }, std::int64_t { colors.Text }, std::int64_t { colors.Title },
        std::int64_t { colors.Button }, std::int64_t { colors.TextListBox });
}

} // namespace SavedSchemes
