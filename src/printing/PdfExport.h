// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class LinePrinter;
class QPrinter;
class QWidget;

// Asks where to save a PDF, suggesting the name in the home folder; empty when the user cancels.
QString askPdfFileName(QWidget *parent, const QString &suggestedName);
// Tells the user that the PDF file could not be written.
void reportPdfNotWritten(QWidget *parent, const QString &file);

// Asks where to save a printout (suggesting the name in the home folder) and draws it into that PDF file. A
// cancelled dialog does nothing; a file that can't be written is reported.
void exportAsPdf(QWidget *parent, const QString &suggestedName, const std::function<void(QPrinter &)> &setUpPage,
    const std::function<void(LinePrinter &)> &draw);
