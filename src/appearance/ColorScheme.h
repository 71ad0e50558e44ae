// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/SchemeColors.h"

#include <QColor>
#include <QPalette>
#include <QString>

#include <functional>

// The five colors every window paints itself with, kept as 0x00BBGGRR numbers the way the
// settings store them (decimal text under the names Background, Text, Title, Button, TextListBox).
struct ColorScheme : SchemeColors {
    // Navy, the title color of the default scheme.
    static constexpr quint32 DefaultTitle = 0x800000;

    using SettingWriter = std::function<void(const QString &name, const QString &value)>;

    static ColorScheme readFromSettings();
    // Writes the five values as decimal text, in the order Background, Text, Title, Button, TextListBox.
    void writeToSettings() const;
    // The same values in the same order, handed to any writer.
    void writeTo(const SettingWriter &write) const;

    // The scheme of a fresh installation, resolved to plain colors from the platform's palette: the button
    // face for Background and Button, the window text for Text, the text box color for TextListBox, and navy.
    static ColorScheme defaultScheme(const QPalette &systemPalette);

    // The scheme currently in use by the program's windows.
    static ColorScheme &current();

    static QColor toColor(quint32 bgr);
    static quint32 fromColor(const QColor &color);

    bool operator==(const ColorScheme &) const = default;
};
