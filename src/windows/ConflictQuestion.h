// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exchange/DrinkFileImport.h"

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

// Asks what becomes of the drinks of a file or page whose names the bar has already: skip them (the default), add
// them under new names ("PALOMA (2)") or replace the bar's. Nothing when there are none to ask about; cancelled
// gives nothing too, and the caller imports nothing.
struct ConflictAnswer {
    bool cancelled = false;
    DrinkFileImport::OnConflict onConflict = DrinkFileImport::OnConflict::Skip;
};
ConflictAnswer askOnConflict(QWidget *parent, const QStringList &namesTaken, const QString &title);
