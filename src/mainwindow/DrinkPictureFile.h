// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// A picture file the user chose for a drink, made into one the exchange takes: kept as it is when it already is a
// JPEG, PNG, GIF or WebP within the size, else read and written again as a JPEG small enough (at most 1024 pixels
// a side, smaller until it fits). A file that is no picture gives nothing and a reason.
std::optional<QByteArray> drinkPictureFromFile(const QString &path, QString *reason);

// The filter of the file dialog that picks it.
QString drinkPictureFilter();
