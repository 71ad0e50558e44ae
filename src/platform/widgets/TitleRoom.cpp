// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/TitleRoom.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QMessageBox>
#include <QWidget>

namespace TitleRoom {

namespace {

// The close, minimise and maximise buttons, the icon and the margins of a usual title bar.
constexpr int kTitleBarDecorations = 150;

} // namespace

int neededWidth(const QWidget *window)
{
    QString shown = window->windowTitle();
    const QString program = QGuiApplication::applicationDisplayName();
    if (!program.isEmpty() && !shown.contains(program))
        shown += QStringLiteral(" \u2014 ") + program;
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(shown) + kTitleBarDecorations;
}

void makeRoom(QWidget *window)
{
    const int needed = neededWidth(window);
    if (window->minimumWidth() < needed && window->maximumWidth() >= needed)
        window->setMinimumWidth(needed);
    if (window->width() < needed)
        window->resize(needed, window->height());
}

bool Filter::eventFilter(QObject *watched, QEvent *event)
{
    // Message boxes size themselves as they are shown; MessageBox makes their room.
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        if (widget->isWindow() && !qobject_cast<QMessageBox *>(widget) && !widget->windowTitle().isEmpty()
            && !(widget->windowFlags() & Qt::FramelessWindowHint) && widget->windowType() != Qt::Popup
            && widget->windowType() != Qt::ToolTip)
            makeRoom(widget);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace TitleRoom
