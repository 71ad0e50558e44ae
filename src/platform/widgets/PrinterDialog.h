#pragma once

class QPrinter;
class QWidget;

// Windows ask for print settings here instead of running QPrintDialog themselves, so tests can script the answer.
class PrinterDialog
{
public:
    // Lets the user set up the printer; true when they chose to print.
    static bool exec(QWidget *parent, QPrinter &printer);

    // Queues the answer of a later call: true prints (with that many copies chosen), false cancels.
    static void setNextAnswer(bool accept, int copies = 1);
    // How many calls since the last clear, scripted or not.
    static int timesAsked();
    // Resets the count and drops any queued answers.
    static void clearAsked();
    // In test mode an unscripted call builds no dialog and counts as cancelled.
    static void setTestMode(bool on);
};
