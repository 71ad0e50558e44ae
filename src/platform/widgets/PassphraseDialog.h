// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

#include <optional>

class QWidget;

// Windows ask for a passphrase here, in a field that shows no characters. Tests queue the answers and read back the
// prompts (never the answers), so no test waits on a real dialog.
class PassphraseDialog
{
public:
    // The passphrase typed, or nullopt when the user cancelled.
    static std::optional<QString> ask(QWidget *parent, const QString &title, const QString &prompt);

    // Queues the answer of a later call; nullopt scripts a cancel.
    static void setNextAnswer(const std::optional<QString> &answer);
    // The prompts of every call since the last clear.
    static QStringList asked();
    // Forgets the calls and drops any queued answers.
    static void clearAsked();
    // In test mode an unscripted call builds no dialog and counts as cancelled.
    static void setTestMode(bool on);
};
