#include "appearance/NamedSchemes.h"

#include "store/DBLib.h"

#include <cstdint>

namespace {

constexpr quint32 rgb(quint32 red, quint32 green, quint32 blue)
{
    return red | (green << 8) | (blue << 16);
}

// Soft sage greens with dark olive text and titles.
constexpr ColorScheme kOliveGreen{.Background = rgb(0xD6, 0xDC, 0xB8),
                                  .Text = rgb(0x26, 0x2A, 0x10),
                                  .Title = rgb(0x4A, 0x52, 0x00),
                                  .Button = rgb(0xB9, 0xC2, 0x8A),
                                  .TextListBox = rgb(0xF6, 0xF7, 0xE8)};

// Charcoal grays with light text and light blue titles.
constexpr ColorScheme kDark{.Background = rgb(0x2B, 0x2D, 0x30),
                            .Text = rgb(0xE8, 0xE8, 0xE8),
                            .Title = rgb(0x8C, 0xC4, 0xFF),
                            .Button = rgb(0x44, 0x48, 0x4D),
                            .TextListBox = rgb(0x1E, 0x1F, 0x22)};

QString defaultName()
{
    return QStringLiteral("Default");
}

bool isBuiltIn(const QString &name)
{
    return NamedSchemes::builtInNames().contains(name, Qt::CaseInsensitive);
}

quint32 color(const SqlQuery &query, int column)
{
    return quint32(query.int64(column)) & 0xFFFFFFu;
}

} // namespace

namespace NamedSchemes {

QStringList builtInNames()
{
    return {defaultName(), QStringLiteral("Olive Green"), QStringLiteral("Dark")};
}

std::optional<ColorScheme> builtIn(const QString &name, const QPalette &systemPalette)
{
    if (name.compare(defaultName(), Qt::CaseInsensitive) == 0)
        return ColorScheme::defaultScheme(systemPalette);
    if (name.compare(QStringLiteral("Olive Green"), Qt::CaseInsensitive) == 0)
        return kOliveGreen;
    if (name.compare(QStringLiteral("Dark"), Qt::CaseInsensitive) == 0)
        return kDark;
    return std::nullopt;
}

QStringList names(DBLib &db)
{
    QStringList result = builtInNames();
    SqlQuery query = db.OpenReadRecordset("SELECT Name FROM Schemes ORDER BY Name");
    while (query.next()) {
        const QString name = query.text(0);
        if (!isBuiltIn(name))
            result << name;
    }
    return result;
}

std::optional<ColorScheme> load(DBLib &db, const QString &name, const QPalette &systemPalette)
{
    SqlQuery query = db.OpenReadRecordset(
        "SELECT Background, Text, Title, Button, TextListBox FROM Schemes WHERE Name = ?", name);
    if (query.next()) {
        ColorScheme scheme;
        scheme.Background = color(query, 0);
        scheme.Text = color(query, 1);
        scheme.Title = color(query, 2);
        scheme.Button = color(query, 3);
        scheme.TextListBox = color(query, 4);
        return scheme;
    }
    return builtIn(name, systemPalette);
}

void save(DBLib &db, const QString &name, const ColorScheme &scheme)
{
    db.ExecuteSql("INSERT OR REPLACE INTO Schemes (Name, Background, Text, Title, Button, TextListBox) "
                  "VALUES (?, ?, ?, ?, ?, ?)",
                  name, std::int64_t{scheme.Background}, std::int64_t{scheme.Text}, std::int64_t{scheme.Title},
                  std::int64_t{scheme.Button}, std::int64_t{scheme.TextListBox});
}

} // namespace NamedSchemes
