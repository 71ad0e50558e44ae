// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QPrinter;
class QWidget;

// Windows ask for print settings here instead of running QPrintDialog themselves, so tests can script the answer.
class PrinterDialog
{
public:
    // Lets the user set up the printer; true when they chose to print.
    static bool exec(QWidget *parent, QPrinter &printer);

    // Shows the pages that paint draws in a print preview window. In test mode nothing is shown: the pages are
    // drawn once as a print job (recorded as PDF when recording).
    static void preview(QWidget *parent, QPrinter &printer, const std::function<void(QPrinter *)> &paint);
    // How many previews since the last clear.
    static int previewsShown();

    // Queues the answer of a later call: true prints (with that many copies chosen), false cancels.
    static void setNextAnswer(bool accept, int copies = 1);
    // How many calls since the last clear, scripted or not.
    static int timesAsked();
    // Resets the count and drops any queued answers.
    static void clearAsked();
    // In test mode an unscripted call builds no dialog and counts as cancelled.
    static void setTestMode(bool on);
};
