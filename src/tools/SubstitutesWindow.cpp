// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/SubstitutesWindow.h"

#include "platform/widgets/ErrorBoundary.h"
#include "store/BartenderReference.h"

SubstitutesWindow::SubstitutesWindow(DBLib &db, QWidget *parent)
    : ReferenceListWindow(db, QStringLiteral("frmSubs"), tr("Ingredient Substitutes"), parent)
{
    ErrorBoundary::run(this, [this] {
        // The ingredient's id is the key; textFor() reads it back as an int.
        for (const BartenderReference::Ingredient &ingredient : BartenderReference::ingredientsInGroups(m_db))
            addEntry(ingredient.name, ingredient.id);
    });
}

QString SubstitutesWindow::textFor(const QVariant &key)
{
    QString text;
    // One name per line, each followed by a newline; an ingredient with no substitutes gives empty
    // text.
    for (const QString &name : BartenderReference::substitutesFor(m_db, key.toInt()))
        text += name + u'\n';
    return text;
}
