// SPDX-License-Identifier: GPL-3.0-or-later
#include "appearance/NamedSchemes.h"

#include "store/SavedSchemes.h"

namespace {

constexpr quint32 rgb(quint32 red, quint32 green, quint32 blue)
{
    return red | (green << 8) | (blue << 16);
}

// Soft sage greens with dark olive text and titles.
constexpr ColorScheme kOliveGreen { { .Background = rgb(0xD6, 0xDC, 0xB8),
    .Text = rgb(0x26, 0x2A, 0x10),
    .Title = rgb(0x4A, 0x52, 0x00),
    .Button = rgb(0xB9, 0xC2, 0x8A),
    .TextListBox = rgb(0xF6, 0xF7, 0xE8) } };

// Charcoal grays with light text and light blue titles.
constexpr ColorScheme kDark { { .Background = rgb(0x2B, 0x2D, 0x30),
    .Text = rgb(0xE8, 0xE8, 0xE8),
    .Title = rgb(0x8C, 0xC4, 0xFF),
    .Button = rgb(0x44, 0x48, 0x4D),
    .TextListBox = rgb(0x1E, 0x1F, 0x22) } };

// White and yellow on black, for the highest contrast: every text stands out from what it is drawn on by far more
// than the 4.5:1 the accessibility guidelines ask of text; buttons are a shade lighter than the window so their
// faces show.
constexpr ColorScheme kHighContrast { { .Background = rgb(0x00, 0x00, 0x00),
    .Text = rgb(0xFF, 0xFF, 0xFF),
    .Title = rgb(0xFF, 0xFF, 0x00),
    .Button = rgb(0x26, 0x26, 0x26),
    .TextListBox = rgb(0x00, 0x00, 0x00) } };

QString defaultName()
{
    return QStringLiteral("Default");
}

bool isBuiltIn(const QString &name)
{
    return NamedSchemes::builtInNames().contains(name, Qt::CaseInsensitive);
}

} // namespace

namespace NamedSchemes {

QStringList builtInNames()
{
    return { defaultName(), QStringLiteral("Olive Green"), QStringLiteral("Dark"), QStringLiteral("High Contrast") };
}

std::optional<ColorScheme> builtIn(const QString &name, const QPalette &systemPalette)
{
    if (name.compare(defaultName(), Qt::CaseInsensitive) == 0)
        return ColorScheme::defaultScheme(systemPalette);
    if (name.compare(QStringLiteral("Olive Green"), Qt::CaseInsensitive) == 0)
        return kOliveGreen;
    if (name.compare(QStringLiteral("Dark"), Qt::CaseInsensitive) == 0)
        return kDark;
    if (name.compare(QStringLiteral("High Contrast"), Qt::CaseInsensitive) == 0)
        return kHighContrast;
    return std::nullopt;
}

QStringList names(DBLib &db)
{
    QStringList result = builtInNames();
    for (const QString &name : SavedSchemes::names(db)) {
        if (!isBuiltIn(name))
            result << name;
    }
    return result;
}

std::optional<ColorScheme> load(DBLib &db, const QString &name, const QPalette &systemPalette)
{
    if (const auto saved = SavedSchemes::find(db, name))
        return ColorScheme { *saved };
    return builtIn(name, systemPalette);
}

void save(DBLib &db, const QString &name, const ColorScheme &scheme)
{
    SavedSchemes::save(db, name, scheme);
}

} // namespace NamedSchemes
