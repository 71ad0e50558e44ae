// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/PdfExport.h"

#include "platform/widgets/FileDialog.h"
#include "platform/widgets/MessageBox.h"
#include "printing/LinePrinter.h"

#include <QCoreApplication>
#include <QDir>
#include <QPrinter>

namespace {

// The context of these texts for translators.
struct Texts {
    // Gives Texts a static tr() whose translation context is PdfExport.
    Q_DECLARE_TR_FUNCTIONS(PdfExport)
};

} // namespace

QString askPdfFileName(QWidget *parent, const QString &suggestedName)
{
    // The suggested name is placed in the home folder. An empty result means the user cancelled.
    return FileDialog::getSaveFileName(
        parent, Texts::tr("Export as PDF"), QDir::home().filePath(suggestedName), QStringLiteral("PDF Files (*.pdf)"));
}

void reportPdfNotWritten(QWidget *parent, const QString &file)
{
    // The path is shown with the platform's separators, for example backslashes on Windows.
    MessageBox::show(parent, Texts::tr("The file %1 could not be written.").arg(QDir::toNativeSeparators(file)),
        QString(), QMessageBox::Ok, QMessageBox::Critical);
}

void exportAsPdf(QWidget *parent, const QString &suggestedName, const std::function<void(QPrinter &)> &setUpPage,
    const std::function<void(LinePrinter &)> &draw)
{
    const QString file = askPdfFileName(parent, suggestedName);
    if (file.isEmpty())
        return;
    // The output goes straight to the named file. Output::AsIs below keeps PrintOutput from
    // redirecting it.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    // setUpPage is optional. It runs before LinePrinter measures the page, so the margins or
    // orientation it sets decide how many lines and columns fit.
    if (setUpPage)
        setUpPage(printer);
    LinePrinter job(printer, LinePrinter::Output::AsIs);
    // Here an inactive job means the named file could not be opened for writing.
    if (!job.isActive()) {
        reportPdfNotWritten(parent, file);
        return;
    }
    draw(job);
    job.end();
}
