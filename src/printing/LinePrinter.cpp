// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/LinePrinter.h"

#include "platform/widgets/PrintOutput.h"

#include <QFontMetrics>
#include <QPrinter>

// The Monospace style hint lets a different fixed-pitch font stand in when this family is not
// installed, which keeps the columns exact.
QFont LinePrinter::font()
{
    QFont font(QStringLiteral("DejaVu Sans Mono"), 10);
    font.setStyleHint(QFont::Monospace);
    return font;
}

LinePrinter::LinePrinter(QPrinter &printer, Output output)
    : m_printer(printer)
{
    // Must come before begin, so that a recorded job's PDF output is in place before painting
    // starts.
    if (output == Output::PrintJob)
        PrintOutput::beginJob(printer);
    // When begin fails, every measure stays 0 and isActive is false, so printLine and newPage then
    // do nothing.
    if (!m_painter.begin(&printer))
        return;
    m_painter.setFont(font());
    // Measured against the printer device, so the spacing is in the same printer pixels as the
    // page rectangle.
    const QFontMetrics metrics(m_painter.font(), m_painter.device());
    m_lineSpacing = metrics.lineSpacing();
    m_ascent = metrics.ascent();
    m_columnWidth = metrics.averageCharWidth();
    // The paintable area inside the margins, in device pixels; the painter's origin is its
    // top-left corner.
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    m_pageHeight = page.height();
    m_pageWidth = page.width();
}

LinePrinter::~LinePrinter()
{
    end();
}

void LinePrinter::newPage()
{
    // m_y > 0 means the page already has a line, so two newPage calls in a row make only one page
    // break.
    if (isActive() && m_y > 0) {
        m_printer.newPage();
        m_y = 0;
    }
}

void LinePrinter::printLine(int column, const QString &text)
{
    if (!isActive())
        return;
    // A page breaks only when it already holds a line and the next one would not fit. Example:
    // with a spacing of 50 and a page height of 1000, the 21st line moves to a new page.
    if (m_y > 0 && m_y + m_lineSpacing > m_pageHeight) {
        m_printer.newPage();
        m_y = 0;
        if (!m_continuation.isEmpty()) {
            // The continuation line takes the top of the new page, and the text goes on one line
            // below it.
            m_painter.drawText(std::max(0, m_continuationColumn - 1) * m_columnWidth, m_ascent, m_continuation);
            m_y = m_lineSpacing;
        }
    }
    // Column 1 starts at x 0 and column 5 starts four average widths in; columns below 1 also
    // start at 0. The text is drawn at its baseline, m_y plus the ascent.
    m_painter.drawText(std::max(0, column - 1) * m_columnWidth, m_y + m_ascent, text);
    m_y += m_lineSpacing;
}

int LinePrinter::columnsFrom(int column) const
{
    // An inactive job has a width of 0; returning 1 avoids a division by zero.
    if (m_columnWidth <= 0)
        return 1;
    // Example: a page 2000 pixels wide with 20-pixel characters fits 100 columns, so 90 fit from
    // column 11. The result is never below 1.
    return std::max(1, m_pageWidth / m_columnWidth - std::max(0, column - 1));
}

void LinePrinter::printWrapped(int column, const QString &text, int hangingIndent)
{
    QString rest = text;
    int at = column;
    while (rest.size() > columnsFrom(at)) {
        const qsizetype width = columnsFrom(at);
        // Break after the last blank that fits; a word longer than the line is cut.
        qsizetype cut = rest.lastIndexOf(u' ', width);
        // A blank at index 0 counts as no blank; otherwise the loop would print an empty line and
        // never shorten the text.
        cut = cut > 0 ? cut + 1 : width;
        printLine(at, rest.left(cut));
        rest = rest.mid(cut);
        // Lines after the first start hangingIndent columns further in, and columnsFrom shrinks to
        // match.
        at = column + hangingIndent;
    }
    // An empty text still prints one empty line.
    if (!rest.isEmpty() || text.isEmpty())
        printLine(at, rest);
}

void LinePrinter::setContinuation(int column, const QString &text)
{
    m_continuationColumn = column;
    m_continuation = text;
}

bool LinePrinter::end()
{
    if (!isActive())
        return false;
    // After the first end the painter is inactive, so the destructor's own call to end returns
    // false without touching the job.
    return m_painter.end();
}
