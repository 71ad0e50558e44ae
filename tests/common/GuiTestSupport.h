// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ModuleRegistry.h"
#include "platform/Settings.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/MessageBox.h"

#include <QAction>
#include <QCoreApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// Settings in a temporary folder and dialogs that answer from a script: what every window test needs.
class GuiTestEnvironment
{
public:
    GuiTestEnvironment()
    {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName(QStringLiteral("Zentu Software"));
        QCoreApplication::setApplicationName(QStringLiteral("Pourwell"));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settings.path());
        Dialogs::setTestMode(true);
    }

    // A clean slate before each test.
    static void reset()
    {
        Settings::clearAll();
        Dialogs::clearAll();
    }

    static void setSetting(const QString &name, const QString &value) { ModuleRegistry::WriteRegistry(name, value); }
    static QString setting(const QString &name) { return ModuleRegistry::ReadRegistry(name); }

private:
    QTemporaryDir m_settings;
};

// Finds an action by its name, checks that it can be used, triggers it and lets the window react.
inline void triggerAction(QObject *window, const char *name)
{
    auto *action = window->findChild<QAction *>(QLatin1StringView(name));
    QVERIFY2(action, name);
    QVERIFY2(action->isEnabled(), name);
    action->trigger();
    QCoreApplication::processEvents();
}
