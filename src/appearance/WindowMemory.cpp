/*
 * Keeps each of the program's own windows at its remembered size and place across showings. An
 * event filter saves the geometry in the settings under "windowPlacement/" plus the object name
 * whenever such a window is hidden. It restores it through WindowPlacement whenever the window is
 * shown. remembers decides which windows take part.
 */
#include "appearance/WindowMemory.h"

#include "appearance/WindowPlacement.h"
#include "platform/Settings.h"

#include <QEvent>
#include <QSettings>
#include <QWidget>

namespace WindowMemory {

bool remembers(const QWidget *window)
{
    const QString name = window->objectName();
    // Only top-level widgets whose names start with "frm" take part, and the three named windows
    // are left out.
    return window->isWindow() && name.startsWith(QStringLiteral("frm")) && name != u"frmMain" && name != u"frmSplash"
        && name != u"frmHelp";
}

QString settingKey(const QWidget *window)
{
    return QStringLiteral("windowPlacement/") + window->objectName();
}

bool Filter::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if ((type == QEvent::Show || type == QEvent::Hide) && watched->isWidgetType()) {
        auto *window = static_cast<QWidget *>(watched);
        if (remembers(window)) {
            if (type == QEvent::Show)
                WindowPlacement::restore(window, Settings::store().value(settingKey(window)).toByteArray());
            else
                Settings::store().setValue(settingKey(window), window->saveGeometry());
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace WindowMemory
