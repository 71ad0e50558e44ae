// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "appearance/ColorScheme.h"

#include <QPalette>
#include <QStringList>

#include <optional>

class DBLib;

// Color schemes saved under a name in the recipe database (table Schemes), plus the built-in schemes
// "Default", "Olive Green", "Dark" and "High Contrast", which are always offered. A saved scheme of the same name
// (names compare without regard to case) takes the place of a built-in one.
// Database errors reach the caller as DatabaseError.
namespace NamedSchemes {

// The built-in names, in the order they are offered.
QStringList builtInNames();
// A built-in scheme; "Default" is resolved from the given palette. Nothing for other names.
std::optional<ColorScheme> builtIn(const QString &name, const QPalette &systemPalette);

// Every name to offer: the built-in ones first, then the saved ones in alphabetical order.
QStringList names(DBLib &db);
// The saved scheme of that name, else the built-in one, else nothing.
std::optional<ColorScheme> load(DBLib &db, const QString &name, const QPalette &systemPalette);
// Saves or replaces the scheme of that name.
void save(DBLib &db, const QString &name, const ColorScheme &scheme);

} // namespace NamedSchemes
