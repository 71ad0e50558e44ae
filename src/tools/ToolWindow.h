// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

// Small pieces the tool windows share.
namespace ToolWindow {

// Brings the parent's open window of this kind forward, or shows a new one that make() builds: a window that does
// not block stays one of its kind, and is freed when it closes.
template <typename Window, typename Make> Window *showOne(QWidget *parent, Make make)
{
    Window *window = nullptr;
    // A window closed a moment ago is hidden until it is freed; it does not count.
    for (Window *open :
        parent ? parent->findChildren<Window *>(QString(), Qt::FindDirectChildrenOnly) : QList<Window *>()) {
        if (!open->isHidden())
            window = open;
    }
    if (!window) {
        window = make();
        window->setAttribute(Qt::WA_DeleteOnClose);
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

} // namespace ToolWindow
