/*
 * Prints a list that the caller draws in lines. It asks for a printer through PrinterDialog, then
 * opens a LinePrinter job on it, which begins a PrintOutput job first. A job that cannot start is
 * reported in a message box, and a cancelled dialog returns without a job.
 */
#include "printing/ListPrintout.h"

#include "platform/widgets/MessageBox.h"
#include "platform/widgets/PrinterDialog.h"
#include "printing/LinePrinter.h"

#include <QPrinter>

void printList(QWidget *parent, const std::function<void(LinePrinter &)> &draw)
{
    QPrinter printer;
    if (!PrinterDialog::exec(parent, printer))
        return;
    // The default Output::PrintJob hands the printer to PrintOutput::beginJob before painting
    // starts, so a recording folder redirects this job.
    LinePrinter job(printer);
    if (!job.isActive()) {
        MessageBox::show(parent, QStringLiteral("The list could not be printed: the printer is not available."),
            QString(), QMessageBox::Ok, QMessageBox::Warning);
        return;
    }
    draw(job);
    job.end();
}
