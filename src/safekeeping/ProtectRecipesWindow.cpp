// SPDX-License-Identifier: GPL-3.0-or-later
#include "safekeeping/ProtectRecipesWindow.h"

#include "platform/widgets/MessageBox.h"
#include "store/DBLib.h"
#include "store/ProtectedRecipes.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kShortest = 8;
QString title()
{
    return ProtectRecipesWindow::tr("Protect Recipes with a Passphrase");
}

QLineEdit *passphraseField(QWidget *parent, const char *objectName)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(QLatin1StringView(objectName));
    field->setEchoMode(QLineEdit::Password);
    return field;
}

} // namespace

ProtectRecipesWindow::ProtectRecipesWindow(DBLib &db, QByteArray installationKey, QWidget *parent)
    : QDialog(parent)
    , m_db(db)
    , m_installationKey(std::move(installationKey))
    , m_explanation(new QLabel(this))
    , m_current(passphraseField(this, "txtCurrentPassphrase"))
    , m_new(passphraseField(this, "txtNewPassphrase"))
    , m_repeat(passphraseField(this, "txtRepeatPassphrase"))
{
    setObjectName(QStringLiteral("frmProtectRecipes"));
    setWindowTitle(title());
    m_explanation->setObjectName(QStringLiteral("lblExplanation"));
    m_explanation->setWordWrap(true);
    m_explanation->setText(isProtected()
            ? tr("Your recipes are protected with a passphrase. Type it, then a new one to change it, or "
                 "leave the new one empty to remove it.")
            : tr("Protect your recipes with a passphrase of your own: Pourwell asks for it at every start, "
                 "and without it nobody can open the recipe file. It is not stored anywhere, so keep it "
                 "safe: a forgotten passphrase cannot be recovered."));

    auto *fields = new QFormLayout;
    if (isProtected())
        fields->addRow(tr("&Current passphrase:"), m_current);
    else
        m_current->hide();
    fields->addRow(tr("&New passphrase:"), m_new);
    fields->addRow(tr("&Repeat it:"), m_repeat);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("cmdOK"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cmdCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_explanation);
    layout->addLayout(fields);
    layout->addWidget(buttons);
}

bool ProtectRecipesWindow::isProtected() const
{
    return !m_db.database().isKey(m_installationKey);
}

void ProtectRecipesWindow::refuse(const QString &why, QLineEdit *focus)
{
    MessageBox::show(this, why, title(), QMessageBox::Ok, QMessageBox::Warning);
    focus->selectAll();
    focus->setFocus();
}

void ProtectRecipesWindow::accept()
{
    const bool wasProtected = isProtected();
    if (wasProtected && !m_db.database().isKey(ProtectedRecipes::keyOf(m_current->text())))
        return refuse(tr("The current passphrase is not right."), m_current);
    if (m_new->text() != m_repeat->text())
        return refuse(tr("The new passphrase and its repetition differ."), m_repeat);
    const QString passphrase = m_new->text();
    if (passphrase.isEmpty() && !wasProtected)
        return refuse(tr("Type the passphrase to protect your recipes with."), m_new);
    if (!passphrase.isEmpty() && passphrase.size() < kShortest)
        return refuse(tr("A passphrase needs at least %n characters.", nullptr, kShortest), m_new);

    if (passphrase.isEmpty()) {
        const auto answer = MessageBox::show(this,
            tr("Remove the passphrase? Anyone who can read your files can then open your recipes."), title(),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::Question, QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return;
        m_db.changeKey(m_installationKey);
        MessageBox::show(this, tr("The passphrase is removed."), title());
    } else {
        m_db.changeKey(ProtectedRecipes::keyOf(passphrase));
        MessageBox::show(this,
            tr("Your recipes are protected with the new passphrase. Pourwell asks for it at every start; "
               "without it they cannot be opened."),
            title());
    }
    QDialog::accept();
}
