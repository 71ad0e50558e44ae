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
    if (!m_painter.begin(&printer))
        return;
    m_painter.setFont(font());
    const QFontMetrics metrics(m_painter.font(), m_painter.device());
    m_lineSpacing = metrics.lineSpacing();
    m_ascent = metrics.ascent();
    m_columnWidth = metrics.averageCharWidth();
    m_pageHeight = printer.pageLayout().paintRectPixels(printer.resolution()).height();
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
    if (m_y > 0 && m_y + m_lineSpacing > m_pageHeight) {
        m_printer.newPage();
        m_y = 0;
    }
    m_painter.drawText(std::max(0, column - 1) * m_columnWidth, m_y + m_ascent, text);
    m_y += m_lineSpacing;
}

bool LinePrinter::end()
{
    if (!isActive())
        return false;
    return m_painter.end();
}
