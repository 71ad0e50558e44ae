// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QMessageBox>
#include <QString>

#include <utility>

// Windows ask their questions here instead of building a QMessageBox themselves. Tests queue the next
// answers and read back every question asked, so no test ever waits on a real message box.
class MessageBox
{
public:
    struct Asked {
        QString prompt;
        QString title;
        QMessageBox::StandardButtons buttons;
        QMessageBox::Icon icon;
        QMessageBox::StandardButton defaultButton;
    };

    // Captions of the box's own for standard buttons ("&Skip" on Ignore); the answer is still the standard button.
    using ButtonTexts = QList<std::pair<QMessageBox::StandardButton, QString>>;

    // Shows a message box, or returns the next queued answer without building one.
    // An empty title shows the application's name.
    static QMessageBox::StandardButton show(QWidget *parent, const QString &prompt, const QString &title,
        QMessageBox::StandardButtons buttons = QMessageBox::Ok, QMessageBox::Icon icon = QMessageBox::NoIcon,
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton, const ButtonTexts &buttonTexts = {});

    // The window title a real box shows for the given title.
    static QString shownTitle(const QString &title);
    // The answer a box gives when nobody scripted one in test mode: the default button if one was given,
    // else the first of Ok, Yes, No, Cancel that the box offers, else its first button.
    static QMessageBox::StandardButton automaticAnswer(
        QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton);

    // Queues the answer of a later call; several answers are used in the order they were queued.
    static void setNextAnswer(QMessageBox::StandardButton answer);
    // Every call since the last clear, scripted or not.
    static QList<Asked> asked();
    // Forgets the calls and drops any queued answers.
    static void clearAsked();
    // In test mode an unscripted call builds no dialog and gets the automatic answer.
    static void setTestMode(bool on);
};
