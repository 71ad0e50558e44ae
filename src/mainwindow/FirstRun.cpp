// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/FirstRun.h"

#include "appearance/ColorScheme.h"
#include "platform/Settings.h"

bool writeFirstRunDefaults(const QPalette &systemPalette)
{
    // The active button face and window text colors each become a ColorScheme; the result is
    // returned as it comes back.
    return Settings::writeFirstRunDefaults(
        ColorScheme::fromColor(systemPalette.color(QPalette::Active, QPalette::Button)),
        ColorScheme::fromColor(systemPalette.color(QPalette::Active, QPalette::WindowText)));
}
