// SPDX-License-Identifier: GPL-3.0-or-later
#include "safekeeping/RestoreBackupWindow.h"

#include "platform/DatabaseError.h"
#include "platform/widgets/ErrorBoundary.h"
#include "platform/widgets/MessageBox.h"
#include "platform/widgets/PassphraseDialog.h"
#include "store/DBLib.h"
#include "store/ProtectedRecipes.h"
#include "store/RecipeBackups.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include <sqlite3.h>

namespace {

// The one title shared by the window, the confirmation, the passphrase prompt and the closing
// message.
QString title()
{
    return RestoreBackupWindow::tr("Restore from Backup");
}

QString describe(const RecipeBackups::Backup &backup)
{
    // One drink gets its own string; other counts go through tr's %Ln plural form with the count
    // as n, so translations can choose their plural forms.
    const QString drinks = backup.drinks == 1 ? RestoreBackupWindow::tr("1 drink")
                                              : RestoreBackupWindow::tr("%Ln drinks", nullptr, int(backup.drinks));
    // The list line is the backup's date in long local format, an en dash, then the drink count.
    // For example, a backup of 12 drinks shows its local date and time followed by " – 12 drinks".
    return QLocale().toString(backup.made.toLocalTime(), QLocale::LongFormat) + QStringLiteral(" \u2013 ") + drinks;
}

} // namespace

// The list stays empty until load() is called. m_restore is null until the button box creates it
// below, so it is set there before any connection uses it.
RestoreBackupWindow::RestoreBackupWindow(DBLib &db, QWidget *parent)
    : QDialog(parent)
    , m_db(db)
    , m_list(new QListWidget(this))
    , m_restore(nullptr)
{
    setObjectName(QStringLiteral("frmRestoreBackup"));
    setWindowTitle(title());
    m_list->setObjectName(QStringLiteral("lstBackups"));
    m_list->setAccessibleName(tr("Backups of your recipes"));
    auto *caption = new QLabel(tr("&Backups of your recipes, newest first:"), this);
    caption->setBuddy(m_list);

    auto *buttons = new QDialogButtonBox(this);
    m_restore = buttons->addButton(tr("&Restore"), QDialogButtonBox::AcceptRole);
    m_restore->setObjectName(QStringLiteral("cmdRestore"));
    QPushButton *cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    // restoreChosen runs inside ErrorBoundary::run, so what it throws, including a rethrown
    // DatabaseError, goes there rather than out of the Qt slot.
    connect(m_restore, &QPushButton::clicked, this, [this] { ErrorBoundary::run(this, [this] { restoreChosen(); }); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Activating an item presses Restore, so it takes the same path through the boundary and the
    // confirmation.
    connect(m_list, &QListWidget::itemActivated, m_restore, &QPushButton::click);
    // The button is enabled only while a row is current; a row of -1 means none.
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) { m_restore->setEnabled(row >= 0); });

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(caption);
    layout->addWidget(m_list);
    layout->addWidget(buttons);
}

// Rebuilds the list from RecipeBackups::list() in the order it returns. Each item's text is only
// for display, and the backup's file is kept in Qt::UserRole for restoreChosen.
void RestoreBackupWindow::load()
{
    m_list->clear();
    for (const RecipeBackups::Backup &backup : RecipeBackups(m_db.database()).list()) {
        auto *item = new QListWidgetItem(describe(backup), m_list);
        item->setData(Qt::UserRole, backup.file);
    }
    // The first row is preselected so Restore acts on the top backup. An empty list gets row -1
    // and a disabled button.
    m_list->setCurrentRow(m_list->count() > 0 ? 0 : -1);
    m_restore->setEnabled(m_list->count() > 0);
}

void RestoreBackupWindow::restoreChosen()
{
    // Null when no row is current, for example when the list is empty.
    const QListWidgetItem *chosen = m_list->currentItem();
    if (!chosen)
        return;
    // No is the default button, so pressing Enter does not replace the recipes.
    const auto answer = MessageBox::show(this,
        tr("Replace your recipes with the backup of %1? Your recipes as they are now are backed up first.")
            .arg(chosen->text()),
        title(), QMessageBox::Yes | QMessageBox::No, QMessageBox::Question, QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    const QString file = chosen->data(Qt::UserRole).toString();
    RecipeBackups backups(m_db.database());
    try {
        // This first attempt passes no key.
        backups.restore(file);
    } catch (const DatabaseError &error) {
        // A backup made before the passphrase last changed opens with the passphrase of its day.
        if (error.code() != SQLITE_NOTADB)
            throw;
        // Cancelling the prompt returns with nothing restored, and the window stays open. The
        // retry uses a key derived from the entered passphrase, and a failure of that retry is not
        // caught here.
        const std::optional<QString> passphrase = PassphraseDialog::ask(
            this, title(), tr("This backup was made under another passphrase. Its passphrase:"));
        if (!passphrase)
            return;
        backups.restore(file, ProtectedRecipes::keyOf(*passphrase));
    }
    // This is set only after a restore returned without throwing; callers read it through
    // restored() once the dialog has closed.
    m_restored = true;
    MessageBox::show(this, tr("The backup is restored."), title());
    accept();
}
