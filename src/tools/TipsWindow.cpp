// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/TipsWindow.h"

#include "platform/widgets/ErrorBoundary.h"
#include "store/BartenderReference.h"

TipsWindow::TipsWindow(DBLib &db, QWidget *parent)
    : ReferenceListWindow(db, QStringLiteral("frmTips"), tr("Bartending Tips"), parent)
{
    ErrorBoundary::run(this, [this] {
        // The tip's row is the key; textFor() reads it back with toLongLong.
        for (const BartenderReference::Tip &tip : BartenderReference::tips(m_db))
            addEntry(tip.title, tip.row);
    });
}

QString TipsWindow::textFor(const QVariant &key)
{
    return BartenderReference::tipText(m_db, key.toLongLong());
}
