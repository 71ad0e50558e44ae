// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/network/DesktopBrowser.h"

#include <QDesktopServices>

namespace {

bool g_recording = false;
QList<QUrl> g_opened;

} // namespace

bool DesktopBrowser::open(const QUrl &url)
{
    // Every call is recorded, whether recording is on or not; while recording, nothing is launched
    // and the call reports success.
    g_opened.append(url);
    return g_recording || QDesktopServices::openUrl(url);
}

void DesktopBrowser::setRecording(bool on)
{
    g_recording = on;
}

QList<QUrl> DesktopBrowser::opened()
{
    return g_opened;
}

void DesktopBrowser::clearOpened()
{
    g_opened.clear();
}
