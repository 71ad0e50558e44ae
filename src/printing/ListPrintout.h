#pragma once

#include <functional>

class LinePrinter;
class QWidget;

// Asks for a printer and prints a list the caller draws in lines. A cancelled dialog prints nothing; a printer
// that can't start is reported.
void printList(QWidget *parent, const std::function<void(LinePrinter &)> &draw);
