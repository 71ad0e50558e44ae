// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tools/ReferenceListWindow.h"

// frmSubs, "Ingredient Substitutes": the ingredients that belong to a substitute group; for the chosen one, the
// others of its group, one per line.
class SubstitutesWindow : public ReferenceListWindow
{
    Q_OBJECT

public:
    explicit SubstitutesWindow(DBLib &db, QWidget *parent = nullptr);

protected:
    QString textFor(const QVariant &key) override;
};
