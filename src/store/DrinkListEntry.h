// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

#include <functional>

// One drink as the drink list shows it: its id and its decoded name.
struct DrinkListEntry {
    qint32 id = 0;
    QString name;

    friend bool operator==(const DrinkListEntry &, const DrinkListEntry &) = default;
};

using DrinkList = QList<DrinkListEntry>;

// Called by long reads and writes every few hundred rows with the number of rows done,
// so a window can move its progress bar and let pending events run.
using ProgressCallback = std::function<void(int rowsDone)>;
