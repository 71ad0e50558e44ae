// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

class QCoreApplication;

// The languages Pourwell speaks besides English, in which its texts and Qt's own (the buttons of standard dialogs)
// are shown.
namespace Translations {

// Language codes with a translation of the program: "de", "es".
QStringList available();

// The language to speak: the one asked for (--lang), else the one chosen in the settings, else the system's; a
// language or locale name ("de", "de_AT", "es-MX") counts by its language. English when none has a translation.
QString choose(const QString &asked, const QString &setting, const QLocale &system);

// Loads the program's and Qt's translations for the language into the application, and makes its conventions for
// numbers and dates the default; English loads none. Returns whether the program's own translation was found.
bool install(QCoreApplication &app, const QString &language);
// Back to English: the translations install loaded are removed.
void removeAll(QCoreApplication &app);
// The language the program speaks now: the one install loaded last, "en" when none.
QString current();

} // namespace Translations
