// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Overwrites a file's bytes before deleting it, so a downloaded drink file leaves nothing readable
// behind. Returns false when the file could not be removed.
bool DestroyFile(const QString &path);
