// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "appearance/ColorScheme.h"

#include <QColor>

class QLabel;
class QWidget;

// Paints a window in a color scheme. Windows call it once when they load, with ColorScheme::current().
// The colors travel as palette roles set on the window, so every child control inherits them, also
// controls added later:
//   - window and controls: background Background, text Text;
//   - caption labels (see markAsCaption): text Title;
//   - text boxes, lists, combo boxes, text edits and spin boxes: background TextListBox, text Text;
//   - push buttons: face Button;
//   - menus and the lists of drop-down boxes, which open as windows of their own: as the window.
// Text drawn on TextListBox or Button falls back to black or white when Text would be hard to read there.
// Controls that set a role of their own (a color preview, say) keep it. The window also takes the
// application's icon.
void applyColorScheme(QWidget *window, const ColorScheme &scheme);

// A changed scheme reaches every window open at the time (the main window, Find, the measurement chart, help, the
// color window itself), not only those opened later.
void applyColorSchemeToOpenWindows(const ColorScheme &scheme);

// A caption label is a heading in a window; the scheme paints its text in the Title color.
void markAsCaption(QLabel *label);
bool isCaption(const QWidget *widget);

// The contrast ratio of two colors as the accessibility guidelines define it: 1 for equal colors,
// 21 for black on white.
double contrastRatio(const QColor &first, const QColor &second);

// The color to draw text in on a background: the text color itself when it stands out by at least 3:1,
// else black or white, whichever stands out more.
QColor readableTextColor(const QColor &text, const QColor &background);
