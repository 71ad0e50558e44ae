// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QList>
#include <QWidget>

// How every feature window opens. A window opens through one call: `run` for a window that blocks its owner until
// it closes, `showOne` for one that stays open beside it, one of its kind. Both load the window's data in the one
// place a window keeps it (a `load()` member, when it has one), so no caller loads anything. Size and place are
// remembered for every window (WindowMemory); long work is reported through a ProgressReport.
namespace WindowKit {

template <typename Window> void loadData(Window &window)
{
    if constexpr (requires { window.load(); })
        window.load();
}

// Loads the window and runs it until it closes; returns how it was closed (QDialog::Accepted or Rejected).
template <typename Window> int run(Window &window)
{
    loadData(window);
    return window.exec();
}
template <typename Window> int run(Window &&window)
{
    return run(window);
}

// Brings the owner's open window of this kind forward, or builds one with make(), loads and shows it. It is
// freed when it closes.
template <typename Window, typename Make> Window *showOne(QWidget *owner, Make make)
{
    Window *window = nullptr;
    // A window closed a moment ago is hidden until it is freed; it does not count.
    for (Window *open :
        owner ? owner->findChildren<Window *>(QString(), Qt::FindDirectChildrenOnly) : QList<Window *>()) {
        if (!open->isHidden())
            window = open;
    }
    if (!window) {
        window = make();
        window->setAttribute(Qt::WA_DeleteOnClose);
        loadData(*window);
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

} // namespace WindowKit
