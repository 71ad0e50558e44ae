#pragma once

#include <QObject>

class QWidget;

// Every window of the program's own (named frm…) comes back where the user left it: its size and place are kept
// in the settings when it is hidden and restored (pulled inside the screen) when it is shown again. A window not
// seen before keeps the size it gives itself. The main window, the splash and the manual keep places of their own.
namespace WindowMemory {

// Whether the window's size and place are remembered here.
bool remembers(const QWidget *window);
// The settings key of a window's size and place.
QString settingKey(const QWidget *window);

// Remembers the size and place of every such window; installed on the application object.
class Filter : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace WindowMemory
