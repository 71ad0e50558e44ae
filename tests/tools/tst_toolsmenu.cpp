// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/GuiTestSupport.h"
#include "common/StoreFixture.h"
#include "mainwindow/DrinkListModel.h"
#include "mainwindow/MainWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

// The main window's entries that open the tools, and the find window working on the main window's list.
class TestToolsMenu : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Settings are changed only after the reset, and before the MainWindow that is built below
        // exists.
        GuiTestEnvironment::reset();
        GuiTestEnvironment::setSetting(u"saveDrinkListInExit"_s, u"0"_s);
        m_store = std::make_unique<StoreFixture>();
        m_store->addIngredient(1, u"Gin"_s);
        m_store->addIngredient(2, u"Tonic Water"_s, true);
        m_store->addIngredient(3, u"Lime"_s, true);
        // Two names contain "tonic" for the find test, and both ingredient 1 drinks (ids 1 and 3)
        // give the ingredient search a choice to narrow down.
        m_store->addDrink(1, u"GIN AND TONIC"_s, { 1, 2 });
        m_store->addDrink(2, u"TONIC AND LIME"_s, { 2, 3 });
        m_store->addDrink(3, u"MARTINI"_s, { 1 });
        // Drink 3 becomes the only favourite, so the favourites view lists just MARTINI.
        m_store->db->ExecuteSql("UPDATE Drinks SET Favorite = 1 WHERE ID = 3");
        m_window = std::make_unique<MainWindow>(*m_store->db, m_store->dir());
        m_window->load(nullptr);
        m_window->show();
        // Menu actions and clicks are only sent once the window is on screen.
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanup()
    {
        // The window is built on a reference to the store's database, so it goes first, before the
        // store that owns it.
        m_window.reset();
        m_store.reset();
    }

    void everyEntryOpensItsWindow_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("modal");
        QTest::newRow("find") << u"mnuFind"_s << u"frmFind"_s << false;
        QTest::newRow("blood alcohol") << u"mnuBAL"_s << u"frmBAL"_s << true;
        QTest::newRow("measurements") << u"mnuMeasurement"_s << u"frmMeasurement"_s << false;
        QTest::newRow("conversion") << u"mnuConversion"_s << u"frmConversionCalc"_s << true;
        QTest::newRow("substitutes") << u"mnusubs"_s << u"frmSubs"_s << true;
        QTest::newRow("tips") << u"mnuTips"_s << u"frmTips"_s << true;
    }

    // Modal windows block until closed; the others open beside the main window, once, and come forward again.
    void everyEntryOpensItsWindow()
    {
        QFETCH(QString, entry);
        QFETCH(QString, window);
        QFETCH(bool, modal);
        QString opened;
        if (modal) {
            // With a delay of zero this runs inside the modal window's own event loop. It records
            // the modal window's name and closes it so that triggerAction returns; without it the
            // test would block.
            QTimer::singleShot(0, this, [&opened] {
                if (QWidget *dialog = QApplication::activeModalWidget()) {
                    opened = dialog->objectName();
                    dialog->close();
                }
            });
        }
        triggerAction(m_window.get(), entry.toLatin1().constData());
        if (modal) {
            QCOMPARE(opened, window);
            return;
        }
        // The name counts only visible top-level windows, so a second trigger must bring forward
        // the same window instead of adding one.
        QCOMPARE(openWindows(window), 1);
        triggerAction(m_window.get(), entry.toLatin1().constData());
        QCOMPARE(openWindows(window), 1);
        // A tool that is not modal leaves the main window usable.
        QVERIFY(m_window->isEnabled());
    }

    // Results come from the drinks the main list shows; a click selects the drink there and shows its recipe. After
    // the view changes, a result the list no longer shows selects nothing.
    void findSelectsInTheMainList()
    {
        triggerAction(m_window.get(), "mnuFind");
        QWidget *find = topLevel(u"frmFind"_s);
        QVERIFY(find);
        find->findChild<QLineEdit *>(u"TextSearch"_s)->setText(u"tonic"_s);
        find->findChild<QPushButton *>(u"cmdFind"_s)->click();
        auto *results = find->findChild<QListWidget *>(u"lstFind"_s);
        // "tonic" matches both names regardless of case: GIN AND TONIC in row 0, TONIC AND LIME in
        // row 1.
        QCOMPARE(results->count(), 2);
        QCOMPARE(results->item(1)->text(), u"TONIC AND LIME"_s);
        QTest::mouseClick(results->viewport(), Qt::LeftButton, {}, results->visualItemRect(results->item(1)).center());
        QCOMPARE(m_window->selectedDrinkName(), u"TONIC AND LIME"_s);

        triggerAction(m_window.get(), "mnuView_ShowFavorites");
        QCOMPARE(m_window->drinkListModel()->names(), QStringList { u"MARTINI"_s });
        // MARTINI is selected first, so the check below can tell "nothing happened" from a new
        // selection.
        m_window->selectDrinkById(3);
        // Row 0 is still GIN AND TONIC, which the favourites view no longer shows, so the
        // selection stays on MARTINI.
        QTest::mouseClick(results->viewport(), Qt::LeftButton, {}, results->visualItemRect(results->item(0)).center());
        QCOMPARE(m_window->selectedDrinkName(), u"MARTINI"_s);

        // Gin is in drinks 1 and 3, but only MARTINI is in the favourites view, so one result is
        // left.
        find->findChild<QComboBox *>(u"cmbFind"_s)->setCurrentText(u"Ingredients"_s);
        find->findChild<QComboBox *>(u"cmbIngredients"_s)->setCurrentText(u"Gin"_s);
        find->findChild<QPushButton *>(u"cmdFind"_s)->click();
        QCOMPARE(results->count(), 1);
        QCOMPARE(results->item(0)->text(), u"MARTINI"_s);
    }

private:
    // Returns the first visible top-level widget with that object name, or nullptr when none is
    // shown.
    static QWidget *topLevel(const QString &name)
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() == name && widget->isVisible())
                return widget;
        }
        return nullptr;
    }

    static int openWindows(const QString &name)
    {
        int count = 0;
        for (QWidget *widget : QApplication::topLevelWidgets())
            count += widget->objectName() == name && widget->isVisible() ? 1 : 0;
        return count;
    }

    // Declared before the store and the window, so it is constructed before them and destroyed
    // after them.
    GuiTestEnvironment m_environment;
    std::unique_ptr<StoreFixture> m_store;
    std::unique_ptr<MainWindow> m_window;
};

QTEST_MAIN(TestToolsMenu)
#include "tst_toolsmenu.moc"
