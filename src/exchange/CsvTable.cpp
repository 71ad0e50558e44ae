// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/CsvTable.h"

#include "exchange/DrinkFileReader.h"

#include <QStringDecoder>

#include <csv.h>

namespace CsvTable {

namespace {

constexpr QByteArrayView kByteOrderMark = "\xEF\xBB\xBF";

// What a spreadsheet takes for the start of a formula (=HYPERLINK(…), +cmd|…, @SUM(…), -2+3) or a field's end.
bool startsLikeAFormula(QStringView field)
{
    static constexpr QStringView kStarts = u"=+-@\t\r";
    return !field.isEmpty() && kStarts.contains(field.front());
}

// Whether the field, its leading single quotes aside, starts like a formula: such a field gets one quote more on
// the way out and loses one on the way in, so a name that starts with quotes of its own comes back as it was.
bool quotedWhenWritten(QStringView field)
{
    qsizetype quotes = 0;
    while (quotes < field.size() && field[quotes] == u'\'')
        ++quotes;
    return startsLikeAFormula(field.sliced(quotes));
}

// A name from a page, a file or the exchange may start like a formula: a single quote before it makes a
// spreadsheet show it as the text it is.
QString neutralized(const QString &field)
{
    return quotedWhenWritten(field) ? u'\'' + field : field;
}

QByteArray quoted(const QString &field)
{
    const QByteArray text = neutralized(field).toUtf8();
    // A quoted field is at most twice as long as its text, with two quotes around it.
    QByteArray out(2 * text.size() + 2, Qt::Uninitialized);
    out.resize(qsizetype(csv_write(out.data(), size_t(out.size()), text.constData(), size_t(text.size()))));
    return out;
}

struct Reading {
    QList<QStringList> rows;
    QStringList row;
    qsizetype lines = 1;
};

void endField(void *bytes, size_t length, void *data)
{
    auto *reading = static_cast<Reading *>(data);
    QString field = QString::fromUtf8(static_cast<const char *>(bytes), qsizetype(length));
    // The quote the writer put before a formula-like text goes again.
    if (field.startsWith(u'\'') && quotedWhenWritten(field))
        field.remove(0, 1);
    reading->row.append(field);
}

void endRow(int, void *data)
{
    auto *reading = static_cast<Reading *>(data);
    if (!(reading->row.size() == 1 && reading->row.first().isEmpty()))
        reading->rows.append(reading->row);
    reading->row.clear();
}

} // namespace

QByteArray document(const QList<QStringList> &rows)
{
    QByteArray out(kByteOrderMark.data(), kByteOrderMark.size());
    for (const QStringList &row : rows) {
        for (qsizetype i = 0; i < row.size(); ++i) {
            if (i > 0)
                out += ',';
            out += quoted(row[i]);
        }
        out += "\r\n";
    }
    return out;
}

QList<QStringList> read(const QByteArray &csv, const QString &sourceName)
{
    QByteArrayView text(csv);
    if (text.startsWith(kByteOrderMark))
        text = text.sliced(kByteOrderMark.size());
    QStringDecoder utf8(QStringDecoder::Utf8);
    // Decoding is the check; the text itself is read field by field below.
    const QString decoded = utf8.decode(text);
    if (utf8.hasError())
        throw DrinkFileError(QStringLiteral("%1 is not UTF-8 text.").arg(sourceName));
    csv_parser parser;
    if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI) != 0)
        throw DrinkFileError(QStringLiteral("%1 cannot be read: out of memory.").arg(sourceName));
    Reading reading;
    // Fed a line at a time, so an error names the line it is on.
    qsizetype at = 0;
    bool failed = false;
    while (at < text.size() && !failed) {
        qsizetype end = text.indexOf('\n', at);
        end = end < 0 ? text.size() : end + 1;
        const QByteArrayView line = text.sliced(at, end - at);
        failed
            = csv_parse(&parser, line.data(), size_t(line.size()), endField, endRow, &reading) != size_t(line.size());
        if (!failed) {
            at = end;
            ++reading.lines;
        }
    }
    const bool cutShort = !failed && csv_fini(&parser, endField, endRow, &reading) != 0;
    const int error = csv_error(&parser);
    csv_free(&parser);
    if (cutShort)
        throw DrinkFileError(QStringLiteral("%1: its last quoted field is never closed.").arg(sourceName));
    if (failed && error == CSV_EPARSE)
        throw DrinkFileError(QStringLiteral("%1, line %2: a quote stands inside a field, or after a quoted one.")
                                 .arg(sourceName)
                                 .arg(reading.lines));
    if (failed)
        throw DrinkFileError(QStringLiteral("%1, line %2: %3.")
                                 .arg(sourceName)
                                 .arg(reading.lines)
                                 .arg(QString::fromUtf8(csv_strerror(error))));
    return reading.rows;
}

} // namespace CsvTable
