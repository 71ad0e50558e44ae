// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/PrintQueue.h"

#include "platform/PrivateFiles.h"

#include <QFile>
#include <QSaveFile>

namespace PrintQueue {

namespace {
constexpr int kDirectionsWidth = 70;
}

// Example: 100 characters whose last space within the first 70 is at index 60. The first line is
// characters 0 to 60, keeping the space, and p becomes 61. The remaining 39 characters fit, so
// they end the list whole. Empty directions give an empty list.
QStringList wrapDirections(const QString &directions)
{
    QStringList lines;
    qsizetype p = 0;
    while (p < directions.size()) {
        const QString piece = directions.mid(p, kDirectionsWidth);
        if (p + piece.size() >= directions.size()) {
            lines << piece;
            break;
        }
        const qsizetype space = piece.lastIndexOf(u' ');
        // With no space in the piece, the break falls at 70. A space at index 0 still gives length
        // 1, so p always advances and the loop ends.
        const qsizetype length = space >= 0 ? space + 1 : piece.size();
        lines << piece.left(length);
        p += length;
    }
    return lines;
}

QString atColumn(int column, const QString &text)
{
    // Column 5 gives four spaces; column 1 or less gives none.
    return QString(std::max(0, column - 1), u' ') + text;
}

QStringList record(const RecipeText &recipe)
{
    QStringList lines { QString(), atColumn(5, recipe.name) };
    for (const auto &[amount, ingredient] : recipe.lines)
        lines << atColumn(6, amount + u' ' + ingredient);
    lines << atColumn(6, QStringLiteral("Description:"));
    for (const QString &line : wrapDirections(recipe.directions))
        lines << atColumn(8, line);
    // Empty directions produce no wrapped lines, and this seven-space line is left out as well.
    if (!recipe.directions.isEmpty())
        lines << QString(7, u' ');
    lines << atColumn(6, QStringLiteral("Glass Type: ") + recipe.glassName) << QString() << QString();
    return lines;
}

bool write(const QString &file, const QStringList &lines, QString *error)
{
    QSaveFile out(file);
    // Access is restricted before any line is written. QSaveFile writes to a temporary file that
    // only commit() puts in place, so a failed open, restrict or write leaves an existing queue
    // unchanged.
    if (!out.open(QIODevice::WriteOnly) || !PrivateFiles::restrict(out)) {
        *error = out.errorString();
        return false;
    }
    for (const QString &line : lines)
        out.write(line.toUtf8() + "\r\n");
    if (!out.commit()) {
        *error = out.errorString();
        return false;
    }
    return true;
}

std::optional<QStringList> read(const QString &file, QString *error)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        *error = in.errorString();
        return std::nullopt;
    }
    QStringList lines;
    while (!in.atEnd()) {
        QByteArray line = in.readLine();
        // Only CR and LF are chopped, so the trailing space that a wrapped directions line ends
        // with survives the round trip.
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        lines << QString::fromUtf8(line);
    }
    return lines;
}

} // namespace PrintQueue
