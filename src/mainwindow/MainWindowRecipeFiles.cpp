// SPDX-License-Identifier: GPL-3.0-or-later
// Recipes from files of other programs (schema.org JSON-LD) and drink files, and out to them.
#include "exchange/RecipeFiles.h"
#include "mainwindow/DrinkListModel.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Slideshow.h"
#include "platform/widgets/FileDialog.h"
#include "platform/widgets/MessageBox.h"
#include "platform/widgets/PassphraseDialog.h"
#include "safekeeping/BarArchive.h"
#include "store/DBLib.h"
#include "store/RecipeBackups.h"
#include "webimport/WebPageImportWindow.h"
#include "windows/ConflictQuestion.h"
#include "windows/WindowKit.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QUndoStack>

namespace {

// Each title is translated when it is called, so a command's dialogs and messages share the same
// caption.
QString importTitle()
{
    return MainWindow::tr("Import Recipes");
}
QString exportTitle()
{
    return MainWindow::tr("Export Recipes");
}
QString exportBarTitle()
{
    return MainWindow::tr("Export Bar");
}
QString importBarTitle()
{
    return MainWindow::tr("Import Bar");
}

} // namespace

void MainWindow::importRecipes()
{
    // An empty path means the dialog was cancelled.
    const QString file = FileDialog::getOpenFileName(
        this, importTitle(), QDir::homePath(), tr("Recipes (*.jsonld *.json *.xml *.html *.htm);;All files (*)"));
    if (file.isEmpty())
        return;
    try {
        // Read once: the question about names the bar has is asked of the drinks that are then stored.
        const RecipeFiles::ReadFile read = RecipeFiles::read(file, *RecipeFiles::formatOf(QString(), file));
        // namesTaken lists the drinks whose names the bar already has. Cancelling the question
        // returns before any backup or write.
        const ConflictAnswer conflict = askOnConflict(this, RecipeFiles::namesTaken(m_db, read), importTitle());
        if (conflict.cancelled)
            return;
        // A file may bring many drinks: the recipes as they were stay in Backups.
        RecipeBackups(m_db.database()).make();
        const DrinkFileImport::Result result = RecipeFiles::import(m_db, read, conflict.onConflict);
        LoadDrinks(false);
        MessageBox::show(this, DrinkFileImport::summary(result), importTitle());
    } catch (const std::exception &error) {
        MessageBox::show(this, tr("Nothing was imported. %1").arg(QString::fromUtf8(error.what())), importTitle(),
            QMessageBox::Ok, QMessageBox::Warning);
    }
}

void MainWindow::exportRecipes()
{
    QString file
        = FileDialog::getSaveFileName(this, exportTitle(), QDir::home().filePath(QStringLiteral("drinks.jsonld")),
            tr("schema.org recipes (*.jsonld *.json);;Drink files (*.xml);;Spreadsheet (*.csv)"));
    if (file.isEmpty())
        return;
    // A name without a suffix gets ".jsonld", so "drinks" becomes "drinks.jsonld" and formatOf
    // sees an extension. "drinks.csv" keeps its own suffix.
    if (QFileInfo(file).suffix().isEmpty())
        file += QStringLiteral(".jsonld");
    // The drinks the list shows, in its order: a view, or every drink.
    QList<qint32> ids;
    // The ids are taken row by row from the model, so the export follows the current view and its
    // order.
    const CompactDrinkList &drinks = m_model->compactDrinks();
    ids.reserve(drinks.size());
    for (qsizetype row = 0; row < drinks.size(); ++row)
        ids.append(drinks.idAt(row));
    try {
        // QSaveFile writes to a temporary file and replaces the target only on commit. A failed
        // export leaves an existing file as it was.
        QSaveFile out(file);
        // The steps short-circuit: the first one that fails throws with the file name and the
        // device's error text.
        if (!out.open(QIODevice::WriteOnly)
            || out.write(RecipeFiles::exportDrinks(m_db, ids, *RecipeFiles::formatOf(QString(), file))) < 0
            || !out.commit())
            throw std::runtime_error(QStringLiteral("%1: %2").arg(file, out.errorString()).toStdString());
    } catch (const std::exception &error) {
        MessageBox::show(this, tr("The recipes were not exported. %1").arg(QString::fromUtf8(error.what())),
            exportTitle(), QMessageBox::Ok, QMessageBox::Warning);
    }
}

void MainWindow::importWebPage()
{
    WebPageImportWindow window(m_db, this);
    WindowKit::run(window);
    // The list is reloaded only when the window reports at least one added drink.
    if (window.addedDrinks() > 0)
        LoadDrinks(false);
}

void MainWindow::exportBar()
{
    QString file = FileDialog::getSaveFileName(
        this, exportBarTitle(), QDir::home().filePath(QStringLiteral("bar.zip")), tr("Bar archives (*.zip)"));
    if (file.isEmpty())
        return;
    if (QFileInfo(file).suffix().isEmpty())
        file += QStringLiteral(".zip");
    // The archive leaves the recipe file's protection behind: the user chooses whether it gets its own.
    const auto encrypt = MessageBox::show(this,
        tr("Encrypt the archive with a passphrase? Without one, anyone who can read the file can read your recipes "
           "and notes."),
        exportBarTitle(), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Question,
        QMessageBox::Yes, { { QMessageBox::Yes, tr("&Encrypt") }, { QMessageBox::No, tr("&Without Passphrase") } });
    // Cancel leaves before any passphrase is asked or any file is written.
    if (encrypt == QMessageBox::Cancel)
        return;
    QString passphrase;
    if (encrypt == QMessageBox::Yes) {
        // The passphrase is asked twice. Cancelling either prompt ends the export silently.
        const std::optional<QString> first
            = PassphraseDialog::ask(this, exportBarTitle(), tr("Passphrase for the archive:"));
        if (!first)
            return;
        const std::optional<QString> again
            = PassphraseDialog::ask(this, exportBarTitle(), tr("The same passphrase again:"));
        if (!again)
            return;
        // An empty first entry is refused even when both match, and so are two different entries
        // such as "abc" and "abd".
        if (first->isEmpty() || *first != *again) {
            MessageBox::show(this, tr("The passphrases are empty or differ; the bar was not exported."),
                exportBarTitle(), QMessageBox::Ok, QMessageBox::Warning);
            return;
        }
        // The No answer leaves the passphrase empty; the success message below tells the two cases
        // apart by that.
        passphrase = *first;
    }
    try {
        BarArchive::exportBar(m_db, m_dataFolder, file, passphrase);
        MessageBox::show(this,
            passphrase.isEmpty()
                ? tr("The bar is written to %1. The archive is not encrypted: anyone who can read it can read your "
                     "recipes and notes. It is readable by you alone on this computer; keep it where only you can "
                     "reach it.")
                      .arg(QDir::toNativeSeparators(file))
                : tr("The bar is written to %1, encrypted with your passphrase: without it nobody can open the "
                     "archive, you included.")
                      .arg(QDir::toNativeSeparators(file)),
            exportBarTitle());
    } catch (const std::exception &error) {
        MessageBox::show(this, tr("The bar was not exported. %1").arg(QString::fromUtf8(error.what())),
            exportBarTitle(), QMessageBox::Ok, QMessageBox::Warning);
    }
}

void MainWindow::importBar()
{
    const QString file = FileDialog::getOpenFileName(
        this, importBarTitle(), QDir::homePath(), tr("Bar archives (*.zip);;All files (*)"));
    if (file.isEmpty())
        return;
    // Declared outside the try so the bar that was read survives into the confirmation and the
    // import.
    BarArchive::Bar bar;
    try {
        QString passphrase;
        // A passphrase is asked only for an encrypted archive. Cancelling returns without a
        // message.
        if (BarArchive::isEncrypted(file)) {
            const std::optional<QString> given
                = PassphraseDialog::ask(this, importBarTitle(), tr("The archive is encrypted. Passphrase:"));
            if (!given)
                return;
            passphrase = *given;
        }
        // The archive is read in full before the question, so a read error shows up while the
        // current bar is still unchanged.
        bar = BarArchive::read(file, passphrase);
    } catch (const std::exception &error) {
        MessageBox::show(this, tr("The bar was not imported. %1").arg(QString::fromUtf8(error.what())),
            importBarTitle(), QMessageBox::Ok, QMessageBox::Warning);
        return;
    }
    // Nothing is merged: the user sees what takes the bar's place before it does.
    const auto answer = MessageBox::show(this,
        tr("Replace your whole bar with the one in %1? It holds %2\n\nYour recipes as they are now are "
           "backed up first.")
            .arg(QFileInfo(file).fileName(), BarArchive::summaryOf(bar)),
        importBarTitle(), QMessageBox::Yes | QMessageBox::No, QMessageBox::Question);
    // Any answer but Yes leaves the bar as it is.
    if (answer != QMessageBox::Yes)
        return;
    try {
        BarArchive::importBar(m_db, m_dataFolder, bar);
        m_undoStack->clear(); // the steps were taken on recipes that are no longer there
        LoadDrinks(false);
        // The pictures are reloaded too, since importBar is given the data folder.
        m_slideshow->LoadPictureList();
        MessageBox::show(this, tr("The bar is in place."), importBarTitle());
    } catch (const std::exception &error) {
        // Reloaded even on failure, so the list shows whatever the store holds now.
        LoadDrinks(false);
        MessageBox::show(this, tr("The bar was not imported. %1").arg(QString::fromUtf8(error.what())),
            importBarTitle(), QMessageBox::Ok, QMessageBox::Warning);
    }
}
