// SPDX-License-Identifier: GPL-3.0-or-later
#include "appearance/ColorScheme.h"

#include "platform/Settings.h"

// Each field comes from the setting of the same name, so the result mirrors whatever the settings
// hold right now.
ColorScheme ColorScheme::readFromSettings()
{
    ColorScheme scheme;
    scheme.Background = Settings::Background.get();
    scheme.Text = Settings::Text.get();
    scheme.Title = Settings::Title.get();
    scheme.Button = Settings::Button.get();
    scheme.TextListBox = Settings::TextListBox.get();
    return scheme;
}

void ColorScheme::writeToSettings() const
{
    Settings::Background.set(Background);
    Settings::Text.set(Text);
    Settings::Title.set(Title);
    Settings::Button.set(Button);
    Settings::TextListBox.set(TextListBox);
}

void ColorScheme::writeTo(const SettingWriter &write) const
{
    // This is the same decimal text the settings keep: pure blue, 0xFF0000, goes out as 16711680.
    write(Settings::Background.key(), QString::number(Background));
    write(Settings::Text.key(), QString::number(Text));
    write(Settings::Title.key(), QString::number(Title));
    write(Settings::Button.key(), QString::number(Button));
    write(Settings::TextListBox.key(), QString::number(TextListBox));
}

ColorScheme ColorScheme::defaultScheme(const QPalette &systemPalette)
{
    // Colors come from the Active group. Background uses the Button role, as Button does, not
    // Window.
    const auto systemColor
        = [&](QPalette::ColorRole role) { return fromColor(systemPalette.color(QPalette::Active, role)); };
    ColorScheme scheme;
    scheme.Background = systemColor(QPalette::Button);
    scheme.Text = systemColor(QPalette::WindowText);
    scheme.Title = DefaultTitle;
    scheme.Button = systemColor(QPalette::Button);
    scheme.TextListBox = systemColor(QPalette::Base);
    return scheme;
}

ColorScheme &ColorScheme::current()
{
    // One instance is shared by every caller; ColorWindow assigns the applied scheme to it.
    static ColorScheme scheme;
    return scheme;
}

QColor ColorScheme::toColor(quint32 bgr)
{
    // Red is the low byte, then green, then blue; the top byte is ignored. DefaultTitle 0x800000
    // gives red 0, green 0, blue 128.
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

quint32 ColorScheme::fromColor(const QColor &color)
{
    // Alpha is dropped: QColor(255, 128, 0) gives 0x0080FF.
    return quint32(color.red()) | (quint32(color.green()) << 8) | (quint32(color.blue()) << 16);
}
