// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tools/ReferenceListWindow.h"

// frmTips, "Bartending Tips": the tips' titles; the chosen tip's text beside them.
class TipsWindow : public ReferenceListWindow
{
    Q_OBJECT

public:
    explicit TipsWindow(DBLib &db, QWidget *parent = nullptr);

protected:
    QString textFor(const QVariant &key) override;
};
