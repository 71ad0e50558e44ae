// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/ConflictQuestion.h"

#include "platform/widgets/MessageBox.h"
#include "store/TextNormalization.h"

#include <QCoreApplication>

namespace {

// Texts carries no data; it exists so that tr() translates these strings under the
// ConflictQuestion context.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ConflictQuestion)
};

// A long list is cut, so the box stays on the screen.
constexpr qsizetype kNamesShown = 8;

} // namespace

ConflictAnswer askOnConflict(QWidget *parent, const QStringList &namesTaken, const QString &title)
{
    // With no clashing names there is nothing to ask, so the default answer comes back: not
    // cancelled, Skip.
    if (namesTaken.isEmpty())
        return {};
    // Eleven names show the first eight plus "and 3 more"; exactly eight names show all eight with
    // no tail.
    QStringList shown = namesTaken.mid(0, kNamesShown);
    if (namesTaken.size() > kNamesShown)
        shown << Texts::tr("and %Ln more", nullptr, int(namesTaken.size() - kNamesShown));
    // The count alone picks the singular or plural wording of both sentences of the prompt.
    const bool one = namesTaken.size() == 1;
    const QString prompt = (one ? Texts::tr("Your recipes have a drink named %1 already.")
                                : Texts::tr("Your recipes have drinks of these names already: %1."))
                               .arg(shownText(shown.join(QStringLiteral(", "))))
        + QStringLiteral("\n\n")
        + (one ? Texts::tr("Skip it, import it under a new name, or replace yours?")
               : Texts::tr("Skip them, import them under new names, or replace yours?"));
    // The standard buttons only carry relabelled choices: Ignore means Skip and is the default,
    // Save means rename and Discard means replace. The switch below must keep the same pairing.
    const QMessageBox::StandardButton answer = MessageBox::show(parent, prompt, title,
        QMessageBox::Ignore | QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Question,
        QMessageBox::Ignore,
        { { QMessageBox::Ignore, Texts::tr("&Skip") }, { QMessageBox::Save, Texts::tr("Import Under a &New Name") },
            { QMessageBox::Discard, Texts::tr("&Replace") } });
    switch (answer) {
    case QMessageBox::Save:
        return { false, DrinkFileImport::OnConflict::Rename };
    case QMessageBox::Discard:
        return { false, DrinkFileImport::OnConflict::Replace };
    case QMessageBox::Ignore:
        return { false, DrinkFileImport::OnConflict::Skip };
    // Cancel, or closing the box any other way, lands here and is reported as cancelled.
    default:
        return { true, DrinkFileImport::OnConflict::Skip };
    }
}
