// SPDX-License-Identifier: GPL-3.0-or-later
#include "appearance/AboutWindow.h"
#include "appearance/ColorWindow.h"
#include "appearance/HelpWindow.h"
#include "appearance/SystemInfoWindow.h"
#include "common/AccessibleNames.h"
#include "common/GuiTestSupport.h"
#include "common/StoreFixture.h"
#include "editing/AddDrinkWindow.h"
#include "editing/IngredientEditorWindow.h"
#include "exchange/client/UpdateWindow.h"
#include "i18n/Translations.h"
#include "lists/IngredientListWindow.h"
#include "mainwindow/MainWindow.h"
#include "planning/BuyNextWindow.h"
#include "planning/PartyPlannerWindow.h"
#include "printing/PrintSelectionWindow.h"
#include "safekeeping/ProtectRecipesWindow.h"
#include "safekeeping/RestoreBackupWindow.h"
#include "tools/BloodAlcoholWindow.h"
#include "tools/ConversionWindow.h"
#include "tools/FindWindow.h"
#include "tools/MeasurementWindow.h"
#include "tools/SubstitutesWindow.h"
#include "tools/TipsWindow.h"
#include "webimport/WebPageImportWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>

#include <QTest>
#include <functional>
#include <memory>
#include <vector>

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

// Every window a user can open, as it first shows.
std::vector<std::unique_ptr<QWidget>> everyWindow(StoreFixture &store)
{
    DBLib &db = *store.db;
    std::vector<std::unique_ptr<QWidget>> windows;
    windows.push_back(std::make_unique<AddDrinkWindow>(db, nullptr));
    windows.push_back(std::make_unique<IngredientEditorWindow>(db, nullptr));
    windows.push_back(std::make_unique<IngredientListWindow>(db, IngredientLists::List::CurrentStock));
    windows.push_back(std::make_unique<IngredientListWindow>(db, IngredientLists::List::ShoppingList));
    windows.push_back(std::make_unique<BuyNextWindow>(db));
    windows.push_back(std::make_unique<PartyPlannerWindow>(db, CompactDrinkList()));
    windows.push_back(std::make_unique<PrintSelectionWindow>(
        db, DrinkList(), store.dir(), [](int) { return std::optional<PrintSelectionWindow::PaneText>(); }));
    windows.push_back(std::make_unique<ColorWindow>(db));
    windows.push_back(std::make_unique<AboutWindow>(store.dir()));
    windows.push_back(std::make_unique<SystemInfoWindow>(store.dir(), u"4"_s));
    windows.push_back(std::make_unique<HelpWindow>());
    windows.push_back(std::make_unique<ProtectRecipesWindow>(db, QByteArray("key")));
    windows.push_back(std::make_unique<RestoreBackupWindow>(db));
    windows.push_back(std::make_unique<WebPageImportWindow>(db));
    windows.push_back(std::make_unique<UpdateWindow>(db, store.dir()));
    windows.push_back(std::make_unique<BloodAlcoholWindow>(db, QString()));
    windows.push_back(std::make_unique<ConversionWindow>());
    windows.push_back(std::make_unique<MeasurementWindow>());
    windows.push_back(std::make_unique<SubstitutesWindow>(db));
    windows.push_back(std::make_unique<TipsWindow>(db));
    windows.push_back(std::make_unique<FindWindow>(
        db, FindTarget { [](const QSet<qint32> &) { return DrinkList(); }, [](qint32) { return false; } }));
    return windows;
}

// What a window says of itself: its caption and the texts of its labels, buttons, frames, tabs, fields' hints and
// column heads, in the order the window holds them.
QStringList shownTexts(QWidget *window)
{
    QStringList texts { window->windowTitle() };
    for (QWidget *child : window->findChildren<QWidget *>()) {
        if (auto *label = qobject_cast<QLabel *>(child))
            texts << label->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(child))
            texts << button->text();
        else if (auto *box = qobject_cast<QGroupBox *>(child))
            texts << box->title();
        else if (auto *edit = qobject_cast<QLineEdit *>(child))
            texts << edit->placeholderText();
        else if (auto *tabs = qobject_cast<QTabWidget *>(child)) {
            for (int i = 0; i < tabs->count(); ++i)
                texts << tabs->tabText(i);
        } else if (auto *table = qobject_cast<QTableWidget *>(child)) {
            for (int column = 0; column < table->columnCount(); ++column)
                texts << table->model()->headerData(column, Qt::Horizontal).toString();
        }
    }
    return texts;
}

// A text of words that read the same in a translation ("OK", "Name", "Drinks" in German; "No", "Alcohol" in
// Spanish), of names (the program's, a web scheme) or of no words at all.
bool readsTheSameEverywhere(const QString &text)
{
    static const QRegularExpression same(u"\\b(OK|Name|ID|Status|Optional|Filter|Drinks?|Kernel|No|Alcohol|Text|"
                                         "Standard|Pourwell|Version|https)\\b"_s);
    return !QString(text).remove(same).contains(QRegularExpression(u"[A-Za-z]{2,}"_s));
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

    // Every window's caption, labels, buttons and column heads change with the language.
    void windowsSpeakTheLanguage_data() { menusSpeakTheLanguage_data(); }

    void windowsSpeakTheLanguage()
    {
        QFETCH(QString, language);
        StoreFixture store;
        QList<QStringList> english;
        for (const auto &window : everyWindow(store))
            english << shownTexts(window.get());
        QVERIFY(Translations::install(*QCoreApplication::instance(), language));
        QStringList untranslated;
        const auto windows = everyWindow(store);
        for (std::size_t w = 0; w < windows.size(); ++w) {
            const QStringList translated = shownTexts(windows[w].get());
            QCOMPARE(translated.size(), english[qsizetype(w)].size());
            for (qsizetype i = 0; i < translated.size(); ++i) {
                const QString &text = english[qsizetype(w)][i];
                if (translated[i] == text && !readsTheSameEverywhere(text))
                    untranslated << windows[w]->objectName() + u": "_s + text;
            }
        }
        QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(u"; "_s)));
    }

    // German runs about a third longer than English: at 800 x 600 no window cuts a label or a button short.
    void germanWindowsFitTheScreen()
    {
        QVERIFY(Translations::install(*QCoreApplication::instance(), u"de"_s));
        StoreFixture store;
        QStringList cut;
        for (const auto &window : everyWindow(store)) {
            if (window->objectName() == u"frmUpdate")
                continue; // shown, it calls the exchange at once; its texts fit as the other windows' do
            window->resize(window->size().boundedTo(QSize(800, 600)));
            window->show();
            QCoreApplication::processEvents();
            for (QWidget *child : window->findChildren<QWidget *>()) {
                if (!child->isVisible())
                    continue;
                const auto *label = qobject_cast<QLabel *>(child);
                const auto *button = qobject_cast<QAbstractButton *>(child);
                if ((!label || label->text().isEmpty()) && (!button || button->text().isEmpty()))
                    continue;
                const bool fits = label && label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                                                             : child->sizeHint().width() <= child->width();
                if (!fits)
                    cut << window->objectName() + u'.' + child->objectName() + u" \""_s
                            + (label ? label->text() : button->text()) + u'"';
            }
            window->hide();
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u"; "_s)));
    }

    // A screen reader names every control of every window.
    void everyControlHasAName()
    {
        StoreFixture store;
        QStringList unnamed;
        for (const auto &window : everyWindow(store)) {
            for (const QString &control : unnamedControls(window.get()))
                unnamed << window->objectName() + u'.' + control;
        }
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u", "_s)));
    }

private:
    GuiTestEnvironment m_environment;
};

QTEST_MAIN(TestTranslatedWindows)
#include "tst_translatedwindows.moc"
