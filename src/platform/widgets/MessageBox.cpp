// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/MessageBox.h"

#include "platform/widgets/TitleRoom.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGridLayout>
#include <QQueue>
#include <QSpacerItem>

namespace {

// Shared by every call to show: the answers queued by setNextAnswer, used in order, each question
// asked, and the test-mode switch.
struct Script {
    QQueue<QMessageBox::StandardButton> answers;
    QList<MessageBox::Asked> asked;
    bool testMode = false;
};

Script &script()
{
    static Script instance;
    return instance;
}

} // namespace

QMessageBox::StandardButton MessageBox::show(QWidget *parent, const QString &prompt, const QString &title,
    QMessageBox::StandardButtons buttons, QMessageBox::Icon icon, QMessageBox::StandardButton defaultButton,
    const ButtonTexts &buttonTexts)
{
    Script &s = script();
    // Recorded before any answer is chosen, so asked() sees scripted, automatic and real boxes;
    // the custom button captions are not part of the record.
    s.asked.append({ prompt, title, buttons, icon, defaultButton });
    // A queued answer is returned as it is, even when the box would not offer that button.
    if (!s.answers.isEmpty())
        return s.answers.dequeue();
    if (s.testMode) {
        qWarning("MessageBox: unscripted message box answered automatically: %s", qUtf8Printable(prompt));
        return automaticAnswer(buttons, defaultButton);
    }

    // The box lives on the stack; exec below runs a nested event loop until the box is closed.
    QMessageBox box(icon, shownTitle(title), prompt, buttons, parent);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    // button() gives null for a standard button the box does not offer, and that caption is
    // skipped.
    for (const auto &[button, text] : buttonTexts) {
        if (QAbstractButton *shown = box.button(button))
            shown->setText(text);
    }
    // A message box is as wide as its text; a strut keeps its title bar from being cut off ("Glass…rwell").
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout()))
        grid->addItem(new QSpacerItem(TitleRoom::neededWidth(&box), 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
            grid->rowCount(), 0, 1, grid->columnCount());
    box.exec();
    // standardButton maps the clicked button back to its standard value, so callers compare
    // against the buttons they offered even when the captions were changed.
    return box.standardButton(box.clickedButton());
}

QString MessageBox::shownTitle(const QString &title)
{
    // For example, show(parent, prompt, QString()) titles the box with the application's name.
    return title.isEmpty() ? QCoreApplication::applicationName() : title;
}

QMessageBox::StandardButton MessageBox::automaticAnswer(
    QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    // Example: Yes|No with default No answers No. Yes|No with no default answers Yes, because Yes
    // comes before No in the list below.
    if (defaultButton != QMessageBox::NoButton)
        return defaultButton;
    for (const auto preferred : { QMessageBox::Ok, QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel }) {
        if (buttons.testFlag(preferred))
            return preferred;
    }
    // Standard buttons are single bits; take the first one Qt declares among those offered.
    for (int bit = QMessageBox::FirstButton; bit <= QMessageBox::LastButton; bit <<= 1) {
        const auto button = static_cast<QMessageBox::StandardButton>(bit);
        if (buttons.testFlag(button))
            return button;
    }
    // Reached when no offered button lies in that range, for example when the button set is empty.
    return QMessageBox::NoButton;
}

void MessageBox::setNextAnswer(QMessageBox::StandardButton answer)
{
    script().answers.enqueue(answer);
}

QList<MessageBox::Asked> MessageBox::asked()
{
    return script().asked;
}

void MessageBox::clearAsked()
{
    script().asked.clear();
    // Queued answers are dropped along with the record.
    script().answers.clear();
}

void MessageBox::setTestMode(bool on)
{
    script().testMode = on;
}
