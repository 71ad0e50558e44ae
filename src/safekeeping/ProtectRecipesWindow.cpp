// SPDX-License-Identifier: GPL-3.0-or-later
#include "safekeeping/ProtectRecipesWindow.h"

#include "platform/widgets/MessageBox.h"
#include "store/DBLib.h"
#include "store/ProtectedRecipes.h"
#include "store/RecipeBackups.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The fewest characters a new passphrase may have. An empty new passphrase is exempt from it,
// since empty means taking the protection off.
constexpr int kShortest = 8;
QString title()
{
    return ProtectRecipesWindow::tr("Protect Recipes with a Passphrase");
}

// A masked entry field owned by the parent, so the dialog deletes it; the object name lets it be
// found by name.
QLineEdit *passphraseField(QWidget *parent, const char *objectName)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(QLatin1StringView(objectName));
    field->setEchoMode(QLineEdit::Password);
    return field;
}

} // namespace

// The explanation and whether the current-passphrase row shows both follow isProtected at
// construction. The current field is made either way and only hidden, so accept can read its text
// without a null check.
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

// The store counts as protected when the installation key no longer opens it, so any other key is
// taken to be a passphrase's.
bool ProtectRecipesWindow::isProtected() const
{
    return !m_db.database().isKey(m_installationKey);
}

// Returns without closing the dialog; the offending field's text is selected so typing replaces
// it.
void ProtectRecipesWindow::refuse(const QString &why, QLineEdit *focus)
{
    MessageBox::show(this, why, title(), QMessageBox::Ok, QMessageBox::Warning);
    focus->selectAll();
    focus->setFocus();
}

// Checks run in order: the current passphrase (only when protected), the two new fields matching,
// an empty new one allowed only when removing, then the length. Each failure returns through
// refuse with nothing changed. Example: unprotected, "abc" typed twice passes the match and the
// emptiness check, then fails as 3 < 8.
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

    // The key the store and its backups are under now; changeKeys needs it to reopen each backup
    // before rekeying it.
    const QByteArray oldKey = wasProtected ? ProtectedRecipes::keyOf(m_current->text()) : m_installationKey;
    RecipeBackups backups(m_db.database());
    if (passphrase.isEmpty()) {
        const auto answer = MessageBox::show(this,
            tr("Remove the passphrase? Anyone who can read your files can then open your recipes."), title(),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::Question, QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return;
        // The store is rekeyed before the backups are asked about, so a No there still leaves the
        // recipes open without a passphrase while the backups keep the old key.
        m_db.changeKey(m_installationKey);
        ProtectedRecipes::recordOpened(false);
        // The backups keep the passphrase unless the user asks otherwise.
        QString backupsDone = tr("Your backups still need the passphrase to open.");
        if (!backups.list().isEmpty()
            && MessageBox::show(this, tr("Open your backups without the passphrase too?"), title(),
                   QMessageBox::Yes | QMessageBox::No, QMessageBox::Question, QMessageBox::No)
                == QMessageBox::Yes) {
            // changeKeys returns the files it could not rekey; they are named in the closing
            // message.
            const QStringList left = backups.changeKeys(oldKey, m_installationKey);
            backupsDone = left.isEmpty() ? tr("Your backups open without it too.")
                                         : tr("Your backups open without it too, but for these, which still need "
                                              "it: %1.")
                                               .arg(fileNames(left));
        }
        MessageBox::show(this, tr("The passphrase is removed.") + u' ' + backupsDone, title());
    } else {
        const QByteArray newKey = ProtectedRecipes::keyOf(passphrase);
        m_db.changeKey(newKey);
        ProtectedRecipes::recordOpened(true);
        // Every copy kept, the one just made before the change included, goes under the passphrase too.
        const qsizetype kept = backups.list().size();
        const QStringList left = backups.changeKeys(oldKey, newKey);
        const int protectedBackups = int(kept - left.size());
        QString backupsDone = protectedBackups == 0 ? QString()
            : protectedBackups == 1                 ? tr("So is its backup.")
                                                    : tr("So are its %Ln backups.", nullptr, protectedBackups);
        if (!left.isEmpty()) {
            const auto answer = MessageBox::show(this,
                tr("These backups could not be put under the new passphrase and still open without it: %1.\n\n"
                   "Delete them?")
                    .arg(fileNames(left)),
                title(), QMessageBox::Yes | QMessageBox::No, QMessageBox::Warning, QMessageBox::Yes);
            // A file stays listed when the user answered No or QFile::remove failed; Yes is the
            // default button here, unlike the removal questions above.
            QStringList stillOpen;
            for (const QString &file : left) {
                if (answer != QMessageBox::Yes || !QFile::remove(file))
                    stillOpen.append(file);
            }
            backupsDone += u' '
                + (stillOpen.isEmpty() ? tr("The backups that could not be protected are deleted.")
                                       : tr("These backups still open without it: %1.").arg(fileNames(stillOpen)));
        }
        // trimmed drops the trailing space left when backupsDone is empty because no backup was
        // protected and none was left over.
        MessageBox::show(this,
            QString(tr("Your recipes are protected with the new passphrase. Pourwell asks for it at every start; "
                       "without it they cannot be opened.")
                + u' ' + backupsDone)
                .trimmed(),
            title());
    }
    // Reached only after the key change is made and reported; each refusal or declined removal
    // returned earlier and kept the window open.
    QDialog::accept();
}

// Keeps only the last path component of each file, joined with commas: "/x/one" and "/y/two" give
// "one, two".
QString ProtectRecipesWindow::fileNames(const QStringList &files)
{
    QStringList names;
    for (const QString &file : files)
        names.append(QFileInfo(file).fileName());
    return names.join(QStringLiteral(", "));
}
