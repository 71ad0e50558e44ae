// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/ExchangeDates.h"

#include <QLocale>
#include <QRegularExpression>

namespace ExchangeDates {

namespace {

std::optional<QDate> validDate(int year, int month, int day)
{
    const QDate date(year, month, day);
    // QDate refuses days a month lacks, so "2003-02-30" or "2/29/2003" gives nothing rather than
    // rolling into the next month.
    return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
}

} // namespace

std::optional<QDate> parse(const QString &text)
{
    static const QRegularExpression iso(QStringLiteral("\\A(\\d{4})-(\\d{2})-(\\d{2})\\z"));
    static const QRegularExpression us(QStringLiteral("\\A(\\d{1,2})/(\\d{1,2})/(\\d{2}|\\d{4})\\z"));
    static const QRegularExpression dotted(QStringLiteral("\\A(\\d{1,2})\\.(\\d{1,2})\\.(\\d{4})\\z"));
    const QString trimmed = text.trimmed();
    if (const auto m = iso.match(trimmed); m.hasMatch())
        return validDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    if (const auto m = us.match(trimmed); m.hasMatch()) {
        const int year = m.captured(3).toInt();
        // The month comes first, and a two-digit year becomes 20yy: "6/30/03" gives year 2003,
        // month 6, day 30.
        return validDate(m.capturedLength(3) == 2 ? 2000 + year : year, m.captured(1).toInt(), m.captured(2).toInt());
    }
    if (const auto m = dotted.match(trimmed); m.hasMatch())
        return validDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    // A date an older version wrote in the desktop's own short format.
    QDate date = QLocale::system().toDate(trimmed, QLocale::ShortFormat);
    // A year before 1970 is moved a century on, so a locale reading of 1903 becomes 2003, while
    // 1975 stays.
    if (date.isValid() && date.year() < 1970)
        date = date.addYears(100);
    return date.isValid() ? std::optional(date) : std::nullopt;
}

QString format(const QDate &date)
{
    // yyyy-MM-dd, which the iso pattern of parse reads back unchanged.
    return date.toString(Qt::ISODate);
}

} // namespace ExchangeDates
