#include "ColorScheme.h"

#include "ModuleRegistry.h"

namespace {

// A missing or unreadable value is 0, which is black.
quint32 readColor(const QString &name)
{
    return ModuleRegistry::ReadRegistry(name).trimmed().toUInt() & 0xFFFFFFu;
}

} // namespace

ColorScheme ColorScheme::readFromSettings()
{
    ColorScheme scheme;
    scheme.Background = readColor(QStringLiteral("Background"));
    scheme.Text = readColor(QStringLiteral("Text"));
    scheme.Title = readColor(QStringLiteral("Title"));
    scheme.Button = readColor(QStringLiteral("Button"));
    scheme.TextListBox = readColor(QStringLiteral("TextListBox"));
    return scheme;
}

void ColorScheme::writeToSettings() const
{
    writeTo(&ModuleRegistry::WriteRegistry);
}

void ColorScheme::writeTo(const SettingWriter &write) const
{
    write(QStringLiteral("Background"), QString::number(Background));
    write(QStringLiteral("Text"), QString::number(Text));
    write(QStringLiteral("Title"), QString::number(Title));
    write(QStringLiteral("Button"), QString::number(Button));
    write(QStringLiteral("TextListBox"), QString::number(TextListBox));
}

ColorScheme ColorScheme::defaultScheme(const QPalette &systemPalette)
{
    const auto systemColor = [&](QPalette::ColorRole role) {
        return fromColor(systemPalette.color(QPalette::Active, role));
    };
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
    static ColorScheme scheme;
    return scheme;
}

QColor ColorScheme::toColor(quint32 bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

quint32 ColorScheme::fromColor(const QColor &color)
{
    return quint32(color.red()) | (quint32(color.green()) << 8) | (quint32(color.blue()) << 16);
}
