// SPDX-License-Identifier: GPL-3.0-or-later
#include "i18n/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

// The languages the program speaks: which one is chosen, that its texts and Qt's own are loaded, and that every
// translation file is finished.
class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void theLanguagesBuiltIn() { QCOMPARE(Translations::available(), (QStringList { u"de"_s, u"es"_s })); }

    void choosingTheLanguage_data()
    {
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("language");
        // Each row gives the language asked for, the saved setting, the system locale and the
        // language choose should return; a region such as de_DE reduces to its language.
        QTest::newRow("the system's") << QString() << QString() << u"de_DE"_s << u"de"_s;
        QTest::newRow("a region of it") << QString() << QString() << u"es_MX"_s << u"es"_s;
        // With nothing asked or set and no translation for the system's language, English is
        // chosen.
        QTest::newRow("a system without a translation") << QString() << QString() << u"fr_FR"_s << u"en"_s;
        QTest::newRow("the setting over the system") << QString() << u"es"_s << u"de_DE"_s << u"es"_s;
        // An asked tag written with a hyphen and a region, de-AT, still resolves to de and wins
        // over both the setting and the system.
        QTest::newRow("asked over the setting") << u"de-AT"_s << u"es"_s << u"fr_FR"_s << u"de"_s;
        QTest::newRow("English asked on a German system") << u"en"_s << QString() << u"de_DE"_s << u"en"_s;
        // An asked language without a translation does not end in English: the choice falls
        // through to the system, so es_ES gives es.
        QTest::newRow("a language without a translation asked") << u"fr"_s << QString() << u"es_ES"_s << u"es"_s;
    }

    void choosingTheLanguage()
    {
        QFETCH(QString, asked);
        QFETCH(QString, setting);
        QFETCH(QString, system);
        QFETCH(QString, language);
        QCOMPARE(Translations::choose(asked, setting, QLocale(system)), language);
    }

    // Every text of each file is translated: none is left unfinished, none is empty.
    void everyTranslationIsFinished_data()
    {
        QTest::addColumn<QString>("file");
        // Each .ts file in the folder becomes a row named after the file, so a failure names the
        // file; an empty folder gives no rows.
        for (const QString &name : QDir(QStringLiteral(TRANSLATIONS_FOLDER)).entryList({ u"*.ts"_s }))
            QTest::newRow(qPrintable(name)) << QDir(QStringLiteral(TRANSLATIONS_FOLDER)).filePath(name);
    }

    void everyTranslationIsFinished()
    {
        QFETCH(QString, file);
        QFile ts(file);
        QVERIFY(ts.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&ts);
        // source keeps the last source text read, so an unfinished translation is reported under
        // the source text just before it.
        QString source;
        QStringList unfinished;
        int messages = 0;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == u"source") {
                source = xml.readElementText();
            } else if (xml.name() == u"translation") {
                ++messages;
                // A message counts as open if its type says unfinished, or later if one of its
                // plural forms is empty.
                bool open = xml.attributes().value(u"type"_s) == u"unfinished";
                QString text; // a plain translation,
                int forms = 0; // or one form per grammatical number of a text with a number, each needed
                // Reads up to the closing translation tag, gathering plain text and counting
                // numerusform children; readElementText consumes each form's own end tag, so only
                // the end of translation stops the loop.
                while (
                    !xml.atEnd() && !(xml.readNext() == QXmlStreamReader::EndElement && xml.name() == u"translation")) {
                    if (xml.isCharacters()) {
                        text += xml.text();
                    } else if (xml.isStartElement() && xml.name() == u"numerusform") {
                        ++forms;
                        open = open || xml.readElementText().isEmpty();
                    }
                }
                // Example: a plural message with two forms, one of them empty, is open; a plain
                // message with no text and no forms is empty; both are listed as unfinished.
                if (open || (forms == 0 && text.isEmpty()))
                    unfinished << source;
            }
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        // A file with no translation elements fails, so an empty or misshapen file cannot pass.
        QVERIFY(messages > 0);
        QVERIFY2(unfinished.isEmpty(), qPrintable(u"untranslated: "_s + unfinished.join(u" | "_s)));
    }

    // Loaded, the program's texts and Qt's own speak the language; English loads nothing.
    void theTranslationsLoad()
    {
        // install returns false for English and loads nothing, so the source text comes back
        // unchanged.
        QVERIFY(!Translations::install(*QCoreApplication::instance(), u"en"_s));
        QCOMPARE(QCoreApplication::translate("MainWindow", "Search drinks"), u"Search drinks"_s);
        QVERIFY(Translations::install(*QCoreApplication::instance(), u"de"_s));
        QCOMPARE(QCoreApplication::translate("MainWindow", "Search drinks"), u"Drinks suchen"_s);
        // QPlatformTheme texts come from Qt's own catalog, so this shows Qt's translations load
        // along with the program's.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), u"Abbrechen"_s);
        // A text with a number takes the form of its number.
        QCOMPARE(QCoreApplication::translate("RatingStars", "Rate %n stars", nullptr, 1), u"Mit 1 Stern bewerten"_s);
        // With a count of 1 the singular German form is used, and with 4 the plural.
        QCOMPARE(QCoreApplication::translate("RatingStars", "Rate %n stars", nullptr, 4), u"Mit 4 Sternen bewerten"_s);
    }
};

// Runs without a GUI application, so the test needs no display.
QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
