// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QString>

#include <optional>

// Dates as the program and the exchange service pass them, one rule for both ends. ISO dates (2026-12-13) are
// written, so a date reads the same whatever the desktop's language. Read are also the forms earlier versions
// wrote and sent: US short dates ("6/30/03" or "6/30/2003", a two-digit year meaning 20yy), day.month.year
// ("30.6.2003"), and a date in the desktop's own short format (a two-digit year before 1970 meaning 20yy).
namespace ExchangeDates {

// The release date of the drink data shipped with the program.
inline constexpr char kShippedDataDate[] = "6/30/03";

// Nothing when the text is no date in any of those forms.
std::optional<QDate> parse(const QString &text);
QString format(const QDate &date);

} // namespace ExchangeDates
