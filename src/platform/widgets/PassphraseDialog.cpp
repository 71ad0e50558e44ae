// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/PassphraseDialog.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QQueue>

namespace {

// The answers are optional so that a queued nullopt can script a cancel. The record keeps only
// prompts, never the passphrases.
struct Script {
    QQueue<std::optional<QString>> answers;
    QStringList asked;
    bool testMode = false;
};

Script &script()
{
    static Script instance;
    return instance;
}

} // namespace

std::optional<QString> PassphraseDialog::ask(QWidget *parent, const QString &title, const QString &prompt)
{
    Script &s = script();
    // Recorded before answering, so scripted, cancelled and real calls all appear in asked().
    s.asked.append(prompt);
    if (!s.answers.isEmpty())
        return s.answers.dequeue();
    if (s.testMode) {
        qWarning("PassphraseDialog: unscripted passphrase dialog cancelled automatically: %s", qUtf8Printable(prompt));
        return std::nullopt;
    }
    bool accepted = false;
    // Password echo mode hides the typed characters. The accepted flag tells OK on an empty field
    // apart from Cancel.
    const QString passphrase = QInputDialog::getText(parent, title, prompt, QLineEdit::Password, QString(), &accepted);
    // An accepted empty field therefore returns an empty string, not nullopt.
    return accepted ? std::optional<QString>(passphrase) : std::nullopt;
}

void PassphraseDialog::setNextAnswer(const std::optional<QString> &answer)
{
    script().answers.enqueue(answer);
}

QStringList PassphraseDialog::asked()
{
    return script().asked;
}

void PassphraseDialog::clearAsked()
{
    script().asked.clear();
    script().answers.clear();
}

void PassphraseDialog::setTestMode(bool on)
{
    script().testMode = on;
}
