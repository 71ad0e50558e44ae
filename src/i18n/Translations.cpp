// SPDX-License-Identifier: GPL-3.0-or-later
#include "i18n/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// English is the base language; it has no translation file, and it is what the program speaks when
// nothing has been installed.
const QString kEnglish = QStringLiteral("en");

// A function-local static, so it is built on first use. install and removeAll write it, and
// current reads it.
QString &spoken()
{
    static QString language = kEnglish;
    return language;
}

// "de_AT" and "es-MX" speak German and Spanish.
QString languageOf(const QString &name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return QString();
    // QLocale normalises the name first, so "es-MX" becomes "es_MX"; the part before the
    // underscore is "es". A blank name gives an empty string, which never matches a language.
    return QLocale(trimmed).name().section(u'_', 0, 0);
}

} // namespace

namespace Translations {

QStringList available()
{
    QStringList languages;
    // The name is cut between the 9-character "pourwell_" prefix and the 3-character ".qm" suffix.
    // For example, "pourwell_de.qm" (14 characters) gives mid(9, 2), which is "de".
    for (const QString &file : QDir(QStringLiteral(":/i18n")).entryList({ QStringLiteral("pourwell_*.qm") }))
        languages.append(file.mid(9, file.size() - 9 - 3));
    return languages;
}

QString choose(const QString &asked, const QString &setting, const QLocale &system)
{
    const QStringList spoken = available();
    // The asked language is tried before the setting. English passes without a file. A name with
    // no translation, such as "fr", falls through to the next candidate.
    for (const QString &candidate : { asked, setting }) {
        const QString language = languageOf(candidate);
        if (language == kEnglish || spoken.contains(language))
            return language;
    }
    const QString language = system.name().section(u'_', 0, 0);
    return spoken.contains(language) ? language : kEnglish;
}

bool install(QCoreApplication &app, const QString &language)
{
    if (language.isEmpty() || language == kEnglish)
        return false;
    // Qt's own texts first, so the program's take precedence where both translate the same words.
    auto *qt = new QTranslator(&app);
    // Failing to load Qt's own translation does not change the result; only the program's
    // translation decides it.
    if (qt->load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    auto *own = new QTranslator(&app);
    if (!own->load(QStringLiteral(":/i18n/pourwell_%1.qm").arg(language)))
        return false;
    QCoreApplication::installTranslator(own);
    spoken() = language;
    // Numbers, dates and measures follow the language too, in the system's own country where it speaks it.
    const QLocale system = QLocale::system();
    // With a system locale of de_AT and language "de", de_AT stays the default. With en_US and
    // "de", the default becomes QLocale("de").
    QLocale::setDefault(system.language() == QLocale(language).language() ? system : QLocale(language));
    return true;
}

void removeAll(QCoreApplication &app)
{
    // Every QTranslator that install created is a direct child of the application, so each is
    // found here, unhooked from the application and then deleted.
    for (QTranslator *translator : app.findChildren<QTranslator *>(Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    spoken() = kEnglish;
    QLocale::setDefault(QLocale::system());
}

QString current()
{
    return spoken();
}

} // namespace Translations
