#pragma once

#include <QColor>
#include <QString>

// The five colors every window paints itself with, kept as 0x00BBGGRR numbers the way the
// settings store them (decimal text under the names Background, Text, Title, Button, TextListBox).
struct ColorScheme {
    quint32 Background = 0;
    quint32 Text = 0;
    quint32 Title = 0;
    quint32 Button = 0;
    quint32 TextListBox = 0;

    static ColorScheme readFromSettings();
    // The scheme currently in use by the program's windows.
    static ColorScheme &current();

    static QColor toColor(quint32 bgr);
    static quint32 fromColor(const QColor &color);
};
