// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QUrl>

// Opens web pages in the desktop's browser. Tests switch it to recording, so nothing is launched.
class DesktopBrowser
{
public:
    static bool open(const QUrl &url);

    static void setRecording(bool on);
    static QList<QUrl> opened();
    static void clearOpened();
};
