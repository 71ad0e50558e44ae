// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/HostDocument.h"

#include "platform/widgets/MessageBox.h"
#include "platform/widgets/PrintOutput.h"
#include "platform/widgets/PrinterDialog.h"
#include "printing/PdfExport.h"

#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QFont>
#include <QLocale>
#include <QPrinter>
#include <QTextDocument>

namespace {

// The context of these texts for translators.
struct Texts {
    // Gives Texts a static tr() whose translation context is HostDocument.
    Q_DECLARE_TR_FUNCTIONS(HostDocument)
};

} // namespace

// The body starts empty; the title and the date are added only when html() builds the page.
HostDocument::HostDocument(const QString &title)
    : m_title(title)
{ }

void HostDocument::addParagraph(const QString &text)
{
    // The text is escaped so that markup characters print as typed; for example "Gin & Tonic"
    // becomes <p>Gin &amp; Tonic</p>.
    m_body += QStringLiteral("<p>") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

void HostDocument::addHeading(const QString &text)
{
    m_body += QStringLiteral("<h2>") + text.toHtmlEscaped() + QStringLiteral("</h2>");
}

// Each row gets exactly its own cells, so a row shorter or longer than the header row is not
// padded or cut.
void HostDocument::addTable(const QStringList &headers, const QList<QStringList> &rows)
{
    m_body += QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"4\" border=\"1\" "
                             "style=\"border-collapse: collapse; border-color: #999999\"><tr>");
    for (const QString &header : headers)
        m_body += QStringLiteral("<th align=\"left\" bgcolor=\"#eeeeee\">") + header.toHtmlEscaped()
            + QStringLiteral("</th>");
    m_body += QStringLiteral("</tr>");
    for (const QStringList &row : rows) {
        m_body += QStringLiteral("<tr>");
        for (const QString &cell : row)
            m_body += QStringLiteral("<td>") + cell.toHtmlEscaped() + QStringLiteral("</td>");
        m_body += QStringLiteral("</tr>");
    }
    m_body += QStringLiteral("</table>");
}

QString HostDocument::html() const
{
    // The date is taken on every call, in the locale's long format, so it is the day the document
    // is printed or exported.
    const QString date = QLocale().toString(QDate::currentDate(), QLocale::LongFormat);
    // The title comes first as a top heading, then the date in italics, then the body parts in the
    // order they were added.
    return QStringLiteral("<h1>") + m_title.toHtmlEscaped() + QStringLiteral("</h1><p><i>") + date.toHtmlEscaped()
        + QStringLiteral("</i></p>") + m_body;
}

void HostDocument::print(QPrinter &printer) const
{
    QTextDocument document;
    QFont font;
    // An 11-point size on the default font, not the font of the color scheme.
    font.setPointSize(11);
    document.setDefaultFont(font);
    document.setHtml(html());
    // Without a page size of its own the document is laid out on the printer's pages, with margins and the page
    // number at the foot of each.
    document.print(&printer);
}

void HostDocument::printWithDialog(QWidget *parent) const
{
    // A default printer; PrinterDialog::exec edits it in place.
    QPrinter printer;
    if (!PrinterDialog::exec(parent, printer))
        return;
    // Runs after the dialog, so a recording folder replaces the output the user chose.
    PrintOutput::beginJob(printer);
    // Checked after beginJob, so the check applies to the printer as the job will actually use it.
    if (!printer.isValid()) {
        MessageBox::show(parent, Texts::tr("The list could not be printed: the printer is not available."), QString(),
            QMessageBox::Ok, QMessageBox::Warning);
        return;
    }
    print(printer);
}

void HostDocument::exportPdf(QWidget *parent, const QString &suggestedName) const
{
    const QString file = askPdfFileName(parent, suggestedName);
    if (file.isEmpty())
        return;
    // Writes straight to the chosen file without PrintOutput, so a PDF export never appears among
    // the recorded print jobs.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    print(printer);
    // Success is judged afterwards by the file existing and not being empty.
    if (!QFileInfo(file).isFile() || QFileInfo(file).size() == 0)
        reportPdfNotWritten(parent, file);
}
