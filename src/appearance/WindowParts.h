// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class QAbstractItemView;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The small pieces every window builds itself from, made one way everywhere.
namespace WindowParts {

// A heading label, painted in the scheme's title color.
QLabel *caption(const char *objectName, const QString &text, QWidget *parent);
// A label for plain text.
QLabel *label(const char *objectName, const QString &text, QWidget *parent);
// A button that Enter does not press unless it is the window's default.
QPushButton *button(const char *objectName, const QString &text, QWidget *parent);
// Enter on the list acts on its selected items (as a double click does), not on the window's default button.
void onEnter(QAbstractItemView *list, const std::function<void()> &act);
// Names a text box, and its clear button when it has one, for a screen reader.
void nameTextBox(QLineEdit *box, const QString &name, const QString &clearName);

} // namespace WindowParts

// Twips, 1/1440 inch: the unit the window and picture sizes of the recipes' first home were given in.
namespace Twips {

inline constexpr double kPerInch = 1440;

// Twips on the widget's screen, in pixels.
int toPixels(const QWidget *widget, int twips);
// Twips at 96 dots per inch, for sizes fixed before a window is on a screen.
constexpr int toPixelsAt96Dpi(int twips)
{
    return int(twips * 96 / kPerInch);
}
// A length of pixels at a resolution, in twips.
double fromPixels(double pixels, double dotsPerInch);

} // namespace Twips
