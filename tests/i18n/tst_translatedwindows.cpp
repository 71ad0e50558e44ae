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
#include "editing/ModifyDrinkWindow.h"
#include "exchange/client/SubmitWindow.h"
#include "exchange/client/UpdateWindow.h"
#include "i18n/Translations.h"
#include "lists/IngredientListWindow.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/ModifySlideshowWindow.h"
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
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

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
    windows.push_back(std::make_unique<ModifyDrinkWindow>(db, nullptr));
    windows.push_back(std::make_unique<ModifySlideshowWindow>(store.dir()));
    windows.push_back(std::make_unique<SubmitWindow>(db, 1));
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
        } else if (auto *tree = qobject_cast<QTreeWidget *>(child); tree && !tree->isHeaderHidden()) {
            for (int column = 0; column < tree->columnCount(); ++column)
                texts << tree->headerItem()->text(column);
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

// Buttons that carry out a command but have no key: no mnemonic ("&Save"), no shortcut, and neither the window's
// default button (Enter) nor one that Escape presses.
QStringList keylessButtons(QWidget *window)
{
    QStringList keyless;
    static const QRegularExpression mnemonic(u"&[^&\\s]"_s);
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (!button->isVisible() || button->text().isEmpty() || !(button->focusPolicy() & Qt::TabFocus))
            continue;
        if (!qobject_cast<QPushButton *>(button) && !qobject_cast<QToolButton *>(button))
            continue;
        const auto *push = qobject_cast<QPushButton *>(button);
        if (button->text().contains(mnemonic) || !button->shortcut().isEmpty() || (push && push->isDefault()))
            continue;
        // A dialog's own Cancel answers Escape.
        const auto *box = qobject_cast<QDialogButtonBox *>(button->parentWidget());
        if (box && qobject_cast<QDialog *>(window) && box->buttonRole(button) == QDialogButtonBox::RejectRole)
            continue;
        keyless << button->objectName() + u" \""_s + button->text() + u'"';
    }
    return keyless;
}

// Letters that two visible controls of a window both take as their mnemonic: Alt and the letter would only move
// between them.
QStringList clashingMnemonics(QWidget *window)
{
    static const QRegularExpression mnemonic(u"&([^&\\s])"_s);
    QMultiHash<QString, QString> byLetter;
    for (QWidget *child : window->findChildren<QWidget *>()) {
        if (!child->isVisible())
            continue;
        QString text;
        if (const auto *button = qobject_cast<QAbstractButton *>(child))
            text = button->text();
        else if (const auto *label = qobject_cast<QLabel *>(child))
            text = label->text();
        else if (const auto *box = qobject_cast<QGroupBox *>(child))
            text = box->title();
        const QRegularExpressionMatch match = mnemonic.match(text);
        if (match.hasMatch())
            byLetter.insert(match.captured(1).toUpper(), child->objectName());
    }
    QStringList clashes;
    for (const QString &letter : byLetter.uniqueKeys()) {
        if (byLetter.count(letter) > 1)
            clashes << letter + u" ("_s + QStringList(byLetter.values(letter)).join(u", "_s) + u')';
    }
    return clashes;
}

// The controls Tab reaches, in the order it reaches them.
QList<QWidget *> tabChain(QWidget *window)
{
    QList<QWidget *> chain;
    QWidget *widget = window;
    do {
        widget = widget->nextInFocusChain();
        if (widget != window && widget->window() == window && widget->isVisible() && widget->isEnabled()
            && (widget->focusPolicy() & Qt::TabFocus) && !chain.contains(widget))
            chain << widget;
    } while (widget != window && chain.size() < 500);
    return chain;
}

// Steps of the tab chain that go back against the reading order: to a control wholly above the last one and to the
// left of it, or in the same row to its left. Going down a column, then up to the top of the next one, reads on.
QStringList stepsBack(QWidget *window)
{
    QStringList back;
    const QList<QWidget *> chain = tabChain(window);
    for (qsizetype i = 1; i < chain.size(); ++i) {
        const QRect from(chain[i - 1]->mapTo(window, QPoint()), chain[i - 1]->size());
        const QRect to(chain[i]->mapTo(window, QPoint()), chain[i]->size());
        const bool above = to.bottom() < from.top();
        const bool sameRow = !above && to.top() <= from.bottom() && from.top() <= to.bottom();
        const bool left = to.right() < from.left();
        if ((above && left) || (sameRow && left))
            back << chain[i - 1]->objectName() + u" -> "_s + chain[i]->objectName();
    }
    return back;
}

} // namespace

// The program started in each language it speaks shows no English in its menus.
class TestTranslatedWindows : public QObject
{
    Q_OBJECT

private slots:
    void init() { GuiTestEnvironment::reset(); }
    void cleanup() { Translations::removeAll(*QCoreApplication::instance()); }

    void menusSpeakTheLanguage_data() { languages(false); }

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

    // The load time on the status bar goes after a while in every language, and a message put in its place stays.
    void theLoadTimeGoesInEveryLanguage_data() { languages(true); }

    void theLoadTimeGoesInEveryLanguage()
    {
        QFETCH(QString, language);
        if (language != u"en")
            QVERIFY(Translations::install(*QCoreApplication::instance(), language));
        StoreFixture store;
        MainWindow window(*store.db, store.dir());
        window.load(nullptr);
        auto *panel = window.findChild<QLabel *>(u"StatusBar1_Panel1"_s);
        auto *timer = window.findChild<QTimer *>(u"TimerClearPerformance"_s);
        for (const bool replaced : { false, true }) {
            window.findChild<QAction *>(u"mnuView_ShowAllDrinks"_s)->trigger();
            QVERIFY(!panel->text().isEmpty());
            if (replaced)
                window.showNotice(u"Your recipes were converted."_s);
            timer->setInterval(1);
            QTRY_VERIFY(!timer->isActive());
            QCOMPARE(panel->text(), replaced ? u"Your recipes were converted."_s : QString());
        }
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

    // Numbers follow the language: a decimal comma in German and Spanish, the point again in English.
    void numbersFollowTheLanguage()
    {
        for (const QString &language : Translations::available()) {
            QVERIFY(Translations::install(*QCoreApplication::instance(), language));
            QCOMPARE(QLocale().toString(1.5), u"1,5"_s);
            Translations::removeAll(*QCoreApplication::instance());
            QCOMPARE(QLocale(), QLocale::system());
        }
    }

    // A screen reader has words for every picture: the main window's glass, drink and slideshow pictures, the logo.
    void everyPictureHasAlternativeText()
    {
        StoreFixture store;
        auto windows = everyWindow(store);
        windows.push_back(std::make_unique<MainWindow>(*store.db, store.dir()));
        QStringList bare;
        for (const auto &window : windows) {
            for (QLabel *label : window->findChildren<QLabel *>()) {
                const bool picture = label->inherits("PictureBox") || !label->pixmap().isNull();
                if (picture && label->accessibleName().trimmed().isEmpty())
                    bare << window->objectName() + u'.' + label->objectName();
            }
        }
        QVERIFY2(bare.isEmpty(), qPrintable(bare.join(u", "_s)));
    }

    // Every command button of every window can be pressed from the keyboard, and each window's mnemonics are its
    // own, in every language.
    void everyButtonHasAKey_data() { languages(true); }

    void everyButtonHasAKey()
    {
        QFETCH(QString, language);
        if (language != u"en")
            QVERIFY(Translations::install(*QCoreApplication::instance(), language));
        StoreFixture store;
        QStringList keyless;
        for (const auto &window : everyWindow(store)) {
            if (window->objectName() == u"frmUpdate")
                continue; // shown, it calls the exchange at once
            window->show();
            QCoreApplication::processEvents();
            for (const QString &button : keylessButtons(window.get()))
                keyless << window->objectName() + u'.' + button;
            for (const QString &clash : clashingMnemonics(window.get()))
                keyless << window->objectName() + u": two take "_s + clash;
            window->hide();
        }
        QVERIFY2(keyless.isEmpty(), qPrintable(keyless.join(u", "_s)));
    }

    // Every entry of the main window's menus has a mnemonic or a shortcut, none clashing within its menu, in every
    // language.
    void everyMenuEntryHasAKey_data() { languages(true); }

    void everyMenuEntryHasAKey()
    {
        QFETCH(QString, language);
        if (language != u"en")
            QVERIFY(Translations::install(*QCoreApplication::instance(), language));
        StoreFixture store;
        MainWindow window(*store.db, store.dir());
        static const QRegularExpression mnemonic(u"&([^&\\s])"_s);
        QStringList faults;
        for (QMenu *menu : window.menuBar()->findChildren<QMenu *>()) {
            QStringList letters;
            for (QAction *entry : menu->actions()) {
                if (entry->isSeparator())
                    continue;
                const QRegularExpressionMatch match = mnemonic.match(entry->text());
                if (!match.hasMatch() && entry->shortcut().isEmpty())
                    faults << menu->objectName() + u": no key for \""_s + entry->text() + u'"';
                if (match.hasMatch() && letters.contains(match.captured(1).toUpper()))
                    faults << menu->objectName() + u": two take "_s + match.captured(1).toUpper();
                if (match.hasMatch())
                    letters << match.captured(1).toUpper();
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; "_s)));
    }

    // Tab goes through every window in reading order.
    void tabFollowsTheReadingOrder()
    {
        StoreFixture store;
        QStringList back;
        for (const auto &window : everyWindow(store)) {
            if (window->objectName() == u"frmUpdate")
                continue;
            window->show();
            QCoreApplication::processEvents();
            for (const QString &step : stepsBack(window.get()))
                back << window->objectName() + u": "_s + step;
            window->hide();
        }
        QVERIFY2(back.isEmpty(), qPrintable(back.join(u"; "_s)));
    }

private:
    static void languages(bool withEnglish)
    {
        QTest::addColumn<QString>("language");
        if (withEnglish)
            QTest::newRow("en") << u"en"_s;
        for (const QString &language : Translations::available())
            QTest::newRow(qPrintable(language)) << language;
    }

    GuiTestEnvironment m_environment;
};

QTEST_MAIN(TestTranslatedWindows)
#include "tst_translatedwindows.moc"
