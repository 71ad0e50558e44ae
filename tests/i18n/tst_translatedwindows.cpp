// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/GuiTestSupport.h"
#include "common/StoreFixture.h"
#include "i18n/Translations.h"
#include "mainwindow/MainWindow.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>

#include <QTest>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Every menu and entry of the main window's menu bar, by object name, with its text.
QList<std::pair<QString, QString>> menuTexts(QMenuBar *bar)
{
    QList<std::pair<QString, QString>> texts;
    const std::function<void(const QList<QAction *> &)> walk = [&](const QList<QAction *> &actions) {
        for (QAction *action : actions) {
            if (action->isSeparator())
                continue;
            const QString name = action->menu() ? action->menu()->objectName() : action->objectName();
            texts.append({ name, action->text() });
            if (action->menu())
                walk(action->menu()->actions());
        }
    };
    walk(bar->actions());
    return texts;
}

} // namespace

// The program started in each language it speaks shows no English in its menus.
class TestTranslatedWindows : public QObject
{
    Q_OBJECT

private slots:
    void init() { GuiTestEnvironment::reset(); }
    void cleanup() { Translations::removeAll(*QCoreApplication::instance()); }

    void menusSpeakTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &language : Translations::available())
            QTest::newRow(qPrintable(language)) << language;
    }

    void menusSpeakTheLanguage()
    {
        QFETCH(QString, language);
        StoreFixture store;
        const QList<std::pair<QString, QString>> english = menuTexts(MainWindow(*store.db, store.dir()).menuBar());
        QVERIFY(Translations::install(*QCoreApplication::instance(), language));
        const QList<std::pair<QString, QString>> translated = menuTexts(MainWindow(*store.db, store.dir()).menuBar());
        QCOMPARE(translated.size(), english.size());
        QStringList untranslated;
        for (qsizetype i = 0; i < english.size(); ++i) {
            if (translated[i].second == english[i].second)
                untranslated << english[i].first + u": "_s + english[i].second;
        }
        QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(u"; "_s)));
    }

private:
    GuiTestEnvironment m_environment;
};

QTEST_MAIN(TestTranslatedWindows)
#include "tst_translatedwindows.moc"
