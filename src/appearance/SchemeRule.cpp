// SPDX-License-Identifier: GPL-3.0-or-later
#include "appearance/SchemeRule.h"

#include <QApplication>

#include <QAbstractItemView>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPalette>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kReadableContrast = 3.0;
constexpr const char *kCaptionProperty = "caption";

double relativeLuminance(const QColor &color)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = color.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

QColor blend(const QColor &from, const QColor &to, double amount)
{
    const auto mix = [amount](int a, int b) { return int(std::lround(a + (b - a) * amount)); };
    return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()), mix(from.blue(), to.blue()));
}

void setBackground(QPalette &palette, QPalette::ColorRole role, const QColor &color)
{
    palette.setColor(role, color);
}

// Disabled text still shows, dimmed halfway toward the background it is drawn on.
void setForeground(QPalette &palette, QPalette::ColorRole role, const QColor &color, const QColor &background)
{
    palette.setColor(QPalette::Active, role, color);
    palette.setColor(QPalette::Inactive, role, color);
    palette.setColor(QPalette::Disabled, role, blend(color, background, 0.5));
}

// The color that marks the focused and the chosen item: the platform's own where it stands out from both the window
// and the lists (3:1, as the guidelines ask of a focus indicator), else the scheme's text color, which does.
QColor focusColor(const QColor &background, const QColor &listBackground, const QColor &text, const QColor &listText)
{
    const auto standsOut = [&](const QColor &color) {
        return std::min(contrastRatio(color, background), contrastRatio(color, listBackground));
    };
    const QColor platform = QGuiApplication::palette().color(QPalette::Active, QPalette::Highlight);
    QColor best = platform;
    for (const QColor &candidate : { platform, listText, text }) {
        if (standsOut(candidate) >= kReadableContrast)
            return candidate;
        if (standsOut(candidate) > standsOut(best))
            best = candidate;
    }
    return best;
}

// The palette of a window in the scheme: roles on it reach every child that does not set them itself.
QPalette schemePalette(const ColorScheme &scheme)
{
    const QColor background = ColorScheme::toColor(scheme.Background);
    const QColor text = ColorScheme::toColor(scheme.Text);
    const QColor button = ColorScheme::toColor(scheme.Button);
    const QColor listBackground = ColorScheme::toColor(scheme.TextListBox);
    const QColor listText = readableTextColor(text, listBackground);

    // A fresh palette carries only the roles named here, so applying another scheme later replaces them all.
    QPalette palette;
    setBackground(palette, QPalette::Window, background);
    setForeground(palette, QPalette::WindowText, text, background);
    setBackground(palette, QPalette::Base, listBackground);
    setBackground(palette, QPalette::AlternateBase, blend(listBackground, listText, 0.06));
    setForeground(palette, QPalette::Text, listText, listBackground);
    QColor placeholder = listText;
    placeholder.setAlpha(128);
    palette.setColor(QPalette::PlaceholderText, placeholder);
    setBackground(palette, QPalette::Button, button);
    setForeground(palette, QPalette::ButtonText, readableTextColor(text, button), button);
    const QColor focus = focusColor(background, listBackground, text, listText);
    setBackground(palette, QPalette::Highlight, focus);
    setForeground(palette, QPalette::HighlightedText, readableTextColor(listBackground, focus), focus);
    return palette;
}

// A child palette carries only the roles named here, so everything else keeps following the window.
void colorChild(QWidget *child, const std::initializer_list<std::pair<QPalette::ColorRole, QColor>> &foregrounds,
    const std::initializer_list<std::pair<QPalette::ColorRole, QColor>> &backgrounds, const QColor &drawnOn)
{
    QPalette palette;
    for (const auto &[role, color] : backgrounds)
        setBackground(palette, role, color);
    for (const auto &[role, color] : foregrounds)
        setForeground(palette, role, color, drawnOn);
    child->setPalette(palette);
}

} // namespace

void applyColorScheme(QWidget *window, const ColorScheme &scheme)
{
    const QPalette palette = schemePalette(scheme);
    window->setPalette(palette);

    const QColor background = ColorScheme::toColor(scheme.Background);
    const QColor title = ColorScheme::toColor(scheme.Title);
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (isCaption(label))
            colorChild(label, { { QPalette::WindowText, title } }, {}, background);
    }

    // A drop-down list's face is a button in most styles; here it looks like the other text boxes.
    const QColor listBackground = ColorScheme::toColor(scheme.TextListBox);
    const QColor listText = readableTextColor(ColorScheme::toColor(scheme.Text), listBackground);
    for (QComboBox *combo : window->findChildren<QComboBox *>()) {
        colorChild(
            combo, { { QPalette::ButtonText, listText } }, { { QPalette::Button, listBackground } }, listBackground);
        // Its list opens in a window of its own, which inherits nothing.
        combo->view()->window()->setPalette(palette);
        combo->view()->setPalette(palette);
    }

    // Menus open as windows of their own too; the menu bar itself inherits from the window.
    for (QMenu *menu : window->findChildren<QMenu *>())
        menu->setPalette(palette);

    window->setWindowIcon(QGuiApplication::windowIcon());
}

void markAsCaption(QLabel *label)
{
    label->setProperty(kCaptionProperty, true);
}

bool isCaption(const QWidget *widget)
{
    return widget->property(kCaptionProperty).toBool();
}

double contrastRatio(const QColor &first, const QColor &second)
{
    const double a = relativeLuminance(first);
    const double b = relativeLuminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor readableTextColor(const QColor &text, const QColor &background)
{
    if (contrastRatio(text, background) >= kReadableContrast)
        return text;
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return contrastRatio(black, background) >= contrastRatio(white, background) ? black : white;
}

void applyColorSchemeToOpenWindows(const ColorScheme &scheme)
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        // Menus, drop-down lists and tooltips are windows of their own that take the colors of their owner.
        switch (widget->windowType()) {
        case Qt::Window:
        case Qt::Dialog:
        case Qt::Sheet:
        case Qt::Tool:
            applyColorScheme(widget, scheme);
            break;
        default:
            break;
        }
    }
}
