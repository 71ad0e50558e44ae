// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/PrinterDialog.h"

#include "platform/widgets/PrintOutput.h"

#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QQueue>

namespace {

// One scripted reply. copies is applied only when accept is true.
struct Answer {
    bool accept = false;
    int copies = 1;
};

// timesAsked counts exec calls and previews counts preview calls; both keep growing until
// clearAsked.
struct Script {
    QQueue<Answer> answers;
    int timesAsked = 0;
    int previews = 0;
    bool testMode = false;
};

Script &script()
{
    static Script instance;
    return instance;
}

} // namespace

bool PrinterDialog::exec(QWidget *parent, QPrinter &printer)
{
    Script &s = script();
    // Counted before answering, so scripted, cancelled and real calls all count.
    ++s.timesAsked;
    if (!s.answers.isEmpty()) {
        const Answer answer = s.answers.dequeue();
        // A scripted cancel leaves the printer untouched.
        if (answer.accept)
            printer.setCopyCount(answer.copies);
        return answer.accept;
    }
    if (s.testMode) {
        qWarning("PrinterDialog: unscripted print dialog cancelled automatically");
        return false;
    }
    // The printer and its settings as chosen; no selection, page range or print-to-file choice.
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    dialog.setOption(QAbstractPrintDialog::PrintCollateCopies, false);
    // Only Accepted counts as choosing to print; closing the dialog any other way cancels.
    return dialog.exec() == QDialog::Accepted;
}

void PrinterDialog::preview(QWidget *parent, QPrinter &printer, const std::function<void(QPrinter *)> &paint)
{
    Script &s = script();
    // preview never consumes queued answers, and it is counted apart from timesAsked.
    ++s.previews;
    if (s.testMode) {
        // In test mode the pages are painted once straight onto the printer, which is first set up
        // as the next recorded job when recording is on.
        PrintOutput::beginJob(printer);
        paint(&printer);
        return;
    }
    QPrintPreviewDialog dialog(&printer, parent);
    // The dialog calls paint whenever it needs its pages. The connection ends with the dialog,
    // which lives only for this call.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, paint);
    dialog.exec();
}

int PrinterDialog::previewsShown()
{
    return script().previews;
}

void PrinterDialog::setNextAnswer(bool accept, int copies)
{
    script().answers.enqueue({ accept, copies });
}

int PrinterDialog::timesAsked()
{
    return script().timesAsked;
}

void PrinterDialog::clearAsked()
{
    script().timesAsked = 0;
    script().previews = 0;
    // Queued answers are dropped along with both counts.
    script().answers.clear();
}

void PrinterDialog::setTestMode(bool on)
{
    script().testMode = on;
}
