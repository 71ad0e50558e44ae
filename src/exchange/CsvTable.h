// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Tables as spreadsheets exchange them: RFC 4180 CSV, written in UTF-8 with a byte order mark (so spreadsheets
// read accents right) and lines ended by CR LF.
namespace CsvTable {

// The rows as one document; every field is quoted, so commas, quotes and line breaks in it stay in it. A field that
// a spreadsheet would take for a formula (starting with =, +, -, @, a tab or a carriage return) is written after a
// single quote, which read() takes away again.
QByteArray document(const QList<QStringList> &rows);

// The rows of a document, a leading byte order mark skipped; blank lines are no rows. Throws DrinkFileError
// naming the source and the line of a quote that is never closed or stray, or text that is not UTF-8.
QList<QStringList> read(const QByteArray &csv, const QString &sourceName);

} // namespace CsvTable
