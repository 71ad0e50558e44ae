#include "printing/LinePrinter.h"

#include "platform/widgets/PrintOutput.h"

#include <QFontMetrics>
#include <QPrinter>

QFont LinePrinter::font()
{
    QFont font(QStringLiteral("DejaVu Sans Mono"), 10);
    font.setStyleHint(QFont::Monospace);
    return font;
}

LinePrinter::LinePrinter(QPrinter &printer, Output output)
    : m_printer(printer)
{
    if (output == Output::PrintJob)
        PrintOutput::beginJob(printer);
    if (m_painter.begin(&printer))
        m_painter.setFont(font());
}

LinePrinter::~LinePrinter()
{
    end();
}

void LinePrinter::newPage()
{
    if (isActive() && m_y > 0) {
        m_printer.newPage();
        m_y = 0;
    }
}

void LinePrinter::printLine(int column, const QString &text)
{
    if (!isActive())
        return;
    const QFontMetrics metrics(m_painter.font(), m_painter.device());
    const int pageHeight = m_printer.pageLayout().paintRectPixels(m_printer.resolution()).height();
    if (m_y > 0 && m_y + metrics.lineSpacing() > pageHeight) {
        m_printer.newPage();
        m_y = 0;
    }
    const int x = std::max(0, column - 1) * metrics.averageCharWidth();
    m_painter.drawText(x, m_y + metrics.ascent(), text);
    m_y += metrics.lineSpacing();
}

bool LinePrinter::end()
{
    if (!isActive())
        return false;
    return m_painter.end();
}
