// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/DrinkDetail.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The print queue file "print.que": one indented text record per recipe, printed line by line.
namespace PrintQueue {

// The directions cut into lines of at most 70 characters, each ending with the space it was broken at; a run of
// more than 70 characters without a space is broken at 70.
QStringList wrapDirections(const QString &directions);
// A line that starts at the given column (counted from 1): column - 1 spaces, then the text.
QString atColumn(int column, const QString &text);
// The queue record of one recipe, line by line.
QStringList record(const RecipeText &recipe);

// Writes the lines (CR LF after each) so that the file is either the whole new queue or untouched.
bool write(const QString &file, const QStringList &lines, QString *error);
// Reads a queue file back line by line; nothing and an error when it can't be read.
std::optional<QStringList> read(const QString &file, QString *error);

} // namespace PrintQueue
