// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// The generated database of each size, made once and kept: generating a million drinks takes minutes.
namespace BenchDatabase {

// The kept database of this size, generated first (by a separate process, so the benchmark's own heap stays as a
// real start has it) when the cache folder has none made by this generator for this layout.
QString cached(const QString &cacheFolder, int drinks);

// The work of that separate process: generates the database of this size into a new file.
void generate(const QString &path, int drinks, const QByteArray &key);

} // namespace BenchDatabase
