#include "platform/widgets/PrinterDialog.h"

#include <QPrintDialog>
#include <QQueue>

namespace {

struct Script {
    QQueue<bool> answers;
    int timesAsked = 0;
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
    ++s.timesAsked;
    if (!s.answers.isEmpty())
        return s.answers.dequeue();
    if (s.testMode) {
        qWarning("PrinterDialog: unscripted print dialog cancelled automatically");
        return false;
    }
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

void PrinterDialog::setNextAnswer(bool accept)
{
    script().answers.enqueue(accept);
}

int PrinterDialog::timesAsked()
{
    return script().timesAsked;
}

void PrinterDialog::clearAsked()
{
    script().timesAsked = 0;
    script().answers.clear();
}

void PrinterDialog::setTestMode(bool on)
{
    script().testMode = on;
}
