// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QRect>

class QWidget;

// Where windows go on the screen: inside its available area (the screen less panels and docks), with room for
// the window frame so the title bar and close button stay reachable.
namespace WindowPlacement {

// The area a window's inner geometry may take on the screen it is on (or the primary screen).
QRect usableArea(const QWidget *window);

// A rectangle of the given size, shrunk to fit the area when larger, centred in it.
QRect centredIn(const QRect &area, QSize size);
// The rectangle moved (and shrunk when larger) so that it lies inside the area.
QRect pulledInside(const QRect &rect, const QRect &area);

// Gives a window its preferred size, fitted to its screen, centred.
void placeFirstTime(QWidget *window, QSize preferred);
// Restores a geometry saved with QWidget::saveGeometry(); one that no longer fits its screen is pulled back
// inside. Returns false when there is nothing usable to restore.
bool restore(QWidget *window, const QByteArray &saved);
// Centres a window over another one (or its screen when there is none), inside the screen.
void centreOver(QWidget *window, const QWidget *over);

} // namespace WindowPlacement
