// SPDX-License-Identifier: GPL-3.0-or-later
#include "appearance/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

// The frame a window manager draws around a window, as far as it is known yet; before the first show a
// typical title bar and border are assumed.
QMargins frameMargins(const QWidget *window)
{
    // The frame is measured as the gap between frameGeometry and geometry on each side. A hidden
    // window, or one whose gaps all come out zero, gets the assumed margins.
    if (window->isVisible()) {
        const QRect frame = window->frameGeometry();
        const QRect inner = window->geometry();
        const QMargins known(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
            frame.bottom() - inner.bottom());
        if (!known.isNull())
            return known;
    }
    return { 4, 30, 4, 4 };
}

const QScreen *screenOf(const QWidget *window, const QRect &geometry = {})
{
    // The screen under the rectangle's centre comes first, then the window's own screen, then the
    // primary one, which can still be null.
    if (geometry.isValid()) {
        if (QScreen *screen = QGuiApplication::screenAt(geometry.center()))
            return screen;
    }
    if (window->screen())
        return window->screen();
    return QGuiApplication::primaryScreen();
}

QRect usableAreaOn(const QScreen *screen, const QWidget *window)
{
    if (!screen)
        return {};
    // The frame margins come off the available area, so the window's frame stays on the screen and
    // not only its inside.
    return screen->availableGeometry().marginsRemoved(frameMargins(window));
}

} // namespace

namespace WindowPlacement {

QRect usableArea(const QWidget *window)
{
    return usableAreaOn(screenOf(window), window);
}

QRect centredIn(const QRect &area, QSize size)
{
    QRect rect(QPoint(), size.boundedTo(area.size()));
    rect.moveCenter(area.center());
    return rect;
}

QRect pulledInside(const QRect &rect, const QRect &area)
{
    QRect result(rect.topLeft(), rect.size().boundedTo(area.size()));
    // The size is first cut to the area's, then each edge is clamped. In an area 0..999 wide, a
    // 300-wide rect at left 900 moves to 700, putting its right edge at 999.
    result.moveLeft(std::clamp(result.left(), area.left(), area.right() - result.width() + 1));
    result.moveTop(std::clamp(result.top(), area.top(), area.bottom() - result.height() + 1));
    return result;
}

void placeFirstTime(QWidget *window, QSize preferred)
{
    const QRect area = usableArea(window);
    if (area.isEmpty()) {
        window->resize(preferred);
        return;
    }
    // The preferred size is raised to the minimum size hint and then capped by the area.
    window->setGeometry(centredIn(area, preferred.expandedTo(window->minimumSizeHint()).boundedTo(area.size())));
}

bool restore(QWidget *window, const QByteArray &saved)
{
    if (saved.isEmpty() || !window->restoreGeometry(saved))
        return false;
    if (window->isMaximized() || window->isFullScreen())
        return true;
    // The screen is picked by the restored geometry's centre. A place saved off every current
    // screen falls back to the window's own screen and is pulled inside it.
    const QRect area = usableAreaOn(screenOf(window, window->geometry()), window);
    if (!area.isEmpty() && !area.contains(window->geometry()))
        window->setGeometry(pulledInside(window->geometry(), area));
    return true;
}

void centreOver(QWidget *window, const QWidget *over)
{
    const QRect area = usableAreaOn(screenOf(over ? over : window, over ? over->frameGeometry() : QRect()), window);
    if (area.isEmpty())
        return;
    QRect rect(QPoint(), window->size().boundedTo(area.size()));
    // With no owner window, or one not yet shown, the window centres in the area instead.
    rect.moveCenter(over && over->isVisible() ? over->geometry().center() : area.center());
    window->setGeometry(pulledInside(rect, area));
}

} // namespace WindowPlacement
