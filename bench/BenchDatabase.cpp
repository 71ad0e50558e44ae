// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/BenchDatabase.h"

#include "bench/BenchRunner.h"
#include "bench/SyntheticDatabase.h"
#include "store/Schema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <cstdio>
#include <stdexcept>

namespace BenchDatabase {

// Returns the path of the kept database for this size, generating it first when absent. The file
// name holds the drink count, the generator version and the schema version, so a change to either
// gives a new file instead of reusing an old one.
QString cached(const QString &cacheFolder, int drinks)
{
    if (!QDir().mkpath(cacheFolder))
        throw std::runtime_error(QStringLiteral("Cannot create the folder %1").arg(cacheFolder).toStdString());
    const QString path = QDir(cacheFolder)
                             .filePath(QStringLiteral("drinks-%1-generator%2-layout%3.dat")
                                           .arg(drinks)
                                           .arg(SyntheticDatabase::kGeneratorVersion)
                                           .arg(Schema::kCurrentVersion));
    if (QFileInfo::exists(path))
        return path;
    // A file is only ever seen complete: generated under another name, then renamed.
    const QString partial = path + QStringLiteral(".part");
    // Clears a partial file left by an interrupted attempt, so the child process always writes
    // into a new file.
    QFile::remove(partial);
    std::fprintf(stderr, "Generating %d drinks into %s (once; later runs reuse it)\n", drinks, qPrintable(path));
    // Runs this same program again with --generate-into. A nonzero exit status or a failed rename
    // both delete the partial file and throw, so no half-made database is ever found at the final
    // path.
    const int status = QProcess::execute(QCoreApplication::applicationFilePath(),
        { QStringLiteral("--generate-into"), partial, QStringLiteral("--drinks"), QString::number(drinks) });
    if (status != 0 || !QFile::rename(partial, path)) {
        QFile::remove(partial);
        throw std::runtime_error("Generating the database failed");
    }
    return path;
}

// Sets only the drink count on the shape and leaves the rest of SyntheticDatabase::Shape at its
// defaults.
void generate(const QString &path, int drinks, const QByteArray &key)
{
    SyntheticDatabase::Shape shape;
    shape.drinks = drinks;
    SyntheticDatabase::Summary summary;
    // Only the creation is timed. The size in MiB is read from the finished file afterwards.
    const qint64 ns = elapsedNs([&] { summary = SyntheticDatabase::create(path, key, shape); });
    std::fprintf(stderr, "Generated %d drinks, %d recipe lines, %d ingredients in %.0f ms (%.1f MB)\n", summary.drinks,
        summary.recipeLines, summary.ingredients, double(ns) / 1e6, double(QFileInfo(path).size()) / (1024.0 * 1024.0));
}

} // namespace BenchDatabase
