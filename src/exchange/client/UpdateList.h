// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

#include <stdexcept>

// One published drink file as the service's update list names it.
struct UpdateEntry {
    QString dateText; // as the service wrote it, for the grid
    QDate date; // invalid when the text is no date
    QString file; // the service's name for the file, checked before it is used
    int count = 0;
};

class UpdateListError : public std::runtime_error
{
public:
    explicit UpdateListError(const QString &message);
    QString message() const { return QString::fromStdString(what()); }
};

// Reads the update list: a root element holding one element per file, each with <date>, <file> and
// <count> (the first of each counts; element names of the root and entries are not examined). More
// than kMostUpdateEntries entries, or a body that is no XML, is refused.
QList<UpdateEntry> readUpdateList(const QByteArray &body);

inline constexpr int kMostUpdateEntries = 10000;
