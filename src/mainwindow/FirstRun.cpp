#include "FirstRun.h"

#include "ColorScheme.h"
#include "ModuleRegistry.h"

bool writeFirstRunDefaults(const QPalette &systemPalette)
{
    if (!ModuleRegistry::ReadRegistry(QStringLiteral("saveDrinkListInExit")).isEmpty())
        return false;
    const QString buttonFace =
        QString::number(ColorScheme::fromColor(systemPalette.color(QPalette::Active, QPalette::Button)));
    const QString windowText =
        QString::number(ColorScheme::fromColor(systemPalette.color(QPalette::Active, QPalette::WindowText)));
    ModuleRegistry::WriteRegistry(QStringLiteral("saveDrinkListInExit"), QStringLiteral("0"));
    ModuleRegistry::WriteRegistry(QStringLiteral("saveDrinkListSelection"), QStringLiteral("1"));
    ModuleRegistry::WriteRegistry(QStringLiteral("Background"), buttonFace);
    ModuleRegistry::WriteRegistry(QStringLiteral("Button"), buttonFace);
    ModuleRegistry::WriteRegistry(QStringLiteral("Text"), windowText);
    ModuleRegistry::WriteRegistry(QStringLiteral("TextListBox"), QStringLiteral("16777215"));
    ModuleRegistry::WriteRegistry(QStringLiteral("Title"), QStringLiteral("8388608"));
    return true;
}
