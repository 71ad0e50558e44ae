// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QPrinter;
class QTextDocument;
class QWidget;

// A printout laid out to hand to a guest or take to the shop: a title, the date, short paragraphs and tables, in
// the default (not the color scheme's) font, with margins and the page number at the foot of every page.
class HostDocument
{
public:
    explicit HostDocument(const QString &title);

    void addParagraph(const QString &text);
    void addHeading(const QString &text);
    // A table with a header row; cells are plain text.
    void addTable(const QStringList &headers, const QList<QStringList> &rows);

    QString title() const { return m_title; }
    QString html() const;
    // Lays the document out on the printer's pages and prints it.
    void print(QPrinter &printer) const;

    // Asks for a printer and prints; a cancelled dialog prints nothing, a printer that can't start is reported.
    void printWithDialog(QWidget *parent) const;
    // Asks where to save the PDF (suggesting the name in the home folder) and writes it there.
    void exportPdf(QWidget *parent, const QString &suggestedName) const;

private:
    QString m_title;
    QString m_body;
};
