// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// A glass as the user reads it: the starter data's glass names in the program's language, any other name (a glass
// added by hand or by a file) as stored. Stored names stay English, as files and the exchange carry them.
QString shownGlassName(const QString &storedName);
