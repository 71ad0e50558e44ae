#include "exchange/client/ExchangeDates.h"

#include <QLocale>
#include <QRegularExpression>

namespace ExchangeDates {

std::optional<QDate> parse(const QString &text)
{
    const QString trimmed = text.trimmed();
    QDate date = QDate::fromString(trimmed, Qt::ISODate);
    if (date.isValid())
        return date;
    // Month/day/year with a one-to-four-digit year; a two-digit year is in this century.
    static const QRegularExpression us(QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{2}|\\d{4})$"));
    const QRegularExpressionMatch match = us.match(trimmed);
    if (match.hasMatch()) {
        int year = match.captured(3).toInt();
        if (match.capturedLength(3) == 2)
            year += 2000;
        date = QDate(year, match.captured(1).toInt(), match.captured(2).toInt());
        return date.isValid() ? std::optional(date) : std::nullopt;
    }
    // A date an older version wrote in the desktop's own short format.
    date = QLocale::system().toDate(trimmed, QLocale::ShortFormat);
    if (date.isValid() && date.year() < 1970)
        date = date.addYears(100);
    return date.isValid() ? std::optional(date) : std::nullopt;
}

QString format(const QDate &date)
{
    return date.toString(Qt::ISODate);
}

} // namespace ExchangeDates
