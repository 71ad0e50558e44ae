// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QWidget;

// Window titles that the window manager does not cut off. The title bar shows the title with the program's name
// after it ("Color Scheme — Pourwell") beside its buttons; a window narrower than that shows "Color Sch…".
namespace TitleRoom {

// The width a window needs for its whole title bar.
int neededWidth(const QWidget *window);
// Widens the window (and its minimum width) to that, when it is narrower.
void makeRoom(QWidget *window);

// Makes room for the title of every window as it is shown; installed on the application object.
class Filter : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace TitleRoom
