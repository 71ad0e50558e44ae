// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QPainter>

class QPrinter;

// One print job that prints lines of text at character columns, as the program has always printed: column n
// starts after n - 1 average characters of the font. A fixed-pitch font keeps the columns exact. Pages break by
// themselves.
class LinePrinter
{
public:
    enum class Output {
        PrintJob, // a job for the printer the user chose (recorded instead in tests)
        AsIs, // the printer as it is set up: a preview's pages, a PDF file the user named
    };

    explicit LinePrinter(QPrinter &printer, Output output = Output::PrintJob);
    ~LinePrinter();
    LinePrinter(const LinePrinter &) = delete;
    LinePrinter &operator=(const LinePrinter &) = delete;

    // False when the job could not start (no printer, an unwritable file).
    bool isActive() const { return m_painter.isActive(); }

    void printLine(int column, const QString &text);
    void emptyLine() { printLine(1, QString()); }
    // Prints the text from the column on, wrapped at blanks (a word too long for a line is cut) so that no line
    // runs past the right edge of the page; the lines it runs on to start hangingIndent columns further in, so they
    // do not read as lines of their own.
    void printWrapped(int column, const QString &text, int hangingIndent = 0);
    // How many characters fit on a line that starts at the column.
    int columnsFrom(int column) const;
    // A line printed at the top of every page that a long text runs on to ("MARGARITA (continued)"); empty for
    // none.
    void setContinuation(int column, const QString &text);
    // Goes on at the top of a new page (nothing happens at the top of an empty one).
    void newPage();
    // Ends the job; false when it failed.
    bool end();

    static QFont font();

private:
    QPrinter &m_printer;
    QPainter m_painter;
    // Measured once when the job starts (a job's font and page stay the same).
    int m_lineSpacing = 0;
    int m_ascent = 0;
    int m_columnWidth = 0;
    int m_pageHeight = 0;
    int m_pageWidth = 0;
    int m_y = 0;
    int m_continuationColumn = 1;
    QString m_continuation;
};
