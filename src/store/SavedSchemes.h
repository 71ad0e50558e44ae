// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/SchemeColors.h"

#include <QString>
#include <QStringList>

#include <optional>

class DBLib;

// Color schemes the user saved under a name (table Schemes).
namespace SavedSchemes {

// The saved names, alphabetical.
QStringList names(DBLib &db);
std::optional<SchemeColors> find(DBLib &db, const QString &name);
// Saves the scheme, replacing one of the same name.
void save(DBLib &db, const QString &name, const SchemeColors &colors);

} // namespace SavedSchemes
