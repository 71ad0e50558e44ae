#pragma once

#include <QDate>
#include <QString>

#include <optional>

// Dates as the exchange writes them: the service sends ISO dates (2026-12-13); older settings hold
// US short dates ("6/30/03", two-digit years meaning 20yy). Both are read; ISO is written, so a date
// reads the same whatever the desktop's language.
namespace ExchangeDates {

// The release date of the drink data shipped with the program.
inline constexpr char kShippedDataDate[] = "6/30/03";

std::optional<QDate> parse(const QString &text);
QString format(const QDate &date);

} // namespace ExchangeDates
