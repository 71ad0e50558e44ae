// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/GuiTestSupport.h"
#include "common/StoreFixture.h"
#include "mainwindow/DrinkListModel.h"
#include "mainwindow/DrinkListView.h"
#include "mainwindow/MainWindow.h"
#include "starterdb/StarterDatabase.h"
#include "store/IngredientLists.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

// What a newcomer does on the first evening with the starter recipes: stock a few bottles and see what the bar can
// make, look drinks up however they are typed.
class TestFirstEvening : public QObject
{
    Q_OBJECT

private slots:
    void init() { GuiTestEnvironment::reset(); }

    void cleanup()
    {
        m_window.reset();
        m_db.reset();
    }

    // Ten bottles and a few mixers make a screenful of drinks (fifteen lines and more, the classics among them):
    // garnishes and salt for the rim are optional.
    void tenBottlesMakeAScreenfulOfDrinks()
    {
        openStarterDatabase();
        QSet<qint32> stock;
        for (const char *name : { "Vodka", "Gin", "Light Rum", "Tequila", "Triple Sec", "Bourbon", "Sweet Vermouth",
                 "Dry Vermouth", "Campari", "Angostura Bitters", "Lime Juice", "Lemon Juice", "Simple Syrup",
                 "Club Soda", "Tonic Water" }) {
            const qint32 id = m_db->FindIngredientId(QString::fromLatin1(name));
            QVERIFY2(id > 0, name);
            stock.insert(id);
        }
        IngredientLists::save(*m_db, IngredientLists::List::CurrentStock, stock);
        openWindow();
        triggerAction(m_window.get(), "mnuView_SearchDrinksAvailableWithCurrentStock");

        const QStringList listed = m_window->drinkListModel()->names();
        for (const QString &drink : { u"MARGARITA"_s, u"DAIQUIRI"_s, u"NEGRONI"_s, u"MARTINI"_s, u"GIN AND TONIC"_s,
                 u"TOM COLLINS"_s, u"AMERICANO"_s })
            QVERIFY2(listed.contains(drink), qPrintable(drink + u" missing from "_s + listed.join(u", ")));
        QVERIFY2(listed.size() >= 15, qPrintable(listed.join(u", ")));
    }

    void searchFindsHoweverTheNameIsTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("selected");
        QTest::newRow("start, capitals") << u"MARG"_s << u"MARGARITA"_s;
        QTest::newRow("start, small letters") << u"marg"_s << u"MARGARITA"_s;
        QTest::newRow("accent left out") << u"cafe"_s << u"CAFÉ BRÛLOT"_s;
        QTest::newRow("inside, accent left out") << u"brulot"_s << u"CAFÉ BRÛLOT"_s;
        QTest::newRow("inside, accent typed") << u"BRÛ"_s << u"CAFÉ BRÛLOT"_s;
        QTest::newRow("inside only") << u"rita"_s << u"CADILLAC MARGARITA"_s;
        QTest::newRow("nowhere keeps the selection") << u"branzzz"_s << u"BRANDY ALEXANDER"_s;
    }

    // The search box jumps to the first name that starts with the text, accents and letter case aside, and else to
    // the first that holds it.
    void searchFindsHoweverTheNameIsTyped()
    {
        QFETCH(QString, typed);
        QFETCH(QString, selected);
        openSmallBar();
        auto *search = m_window->findChild<QLineEdit *>(u"txtSearch"_s);
        QTest::keyClicks(search, typed);
        QCOMPARE(m_window->selectedDrinkName(), selected);
    }

    // Down from the search box goes on into the list, at the drink found.
    void downArrowMovesIntoTheList()
    {
        openSmallBar();
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        auto *search = m_window->findChild<QLineEdit *>(u"txtSearch"_s);
        search->setFocus();
        QTest::keyClicks(search, u"cadi"_s);
        QTest::keyClick(search, Qt::Key_Down);
        auto *list = m_window->findChild<DrinkListView *>(u"lstDrinks"_s);
        QVERIFY(list->hasFocus());
        QCOMPARE(m_window->selectedDrinkName(), u"CADILLAC MARGARITA"_s);
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(m_window->selectedDrinkName(), u"CAFÉ BRÛLOT"_s);
    }

private:
    void openStarterDatabase()
    {
        const QString data = qEnvironmentVariable("POURWELL_SOURCE_DIR") + u"/data"_s;
        const QString file = m_dir.filePath(u"Pourwell.dat"_s);
        QFile::remove(file);
        StarterDatabase::build(data, file, StoreFixture::key());
        m_db = DBLib::OpenDrinkDatabase(file, StoreFixture::key());
    }

    void openSmallBar()
    {
        m_store = std::make_unique<StoreFixture>();
        qint32 id = 0;
        for (const QString &name : { u"BRANDY ALEXANDER"_s, u"CADILLAC MARGARITA"_s, u"CAFÉ BRÛLOT"_s, u"MARGARITA"_s })
            m_store->addDrink(++id, name, {});
        m_window = std::make_unique<MainWindow>(*m_store->db, m_store->dir());
        m_window->load(nullptr);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void openWindow()
    {
        m_window = std::make_unique<MainWindow>(*m_db, m_dir.path());
        m_window->load(nullptr);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    GuiTestEnvironment m_environment;
    QTemporaryDir m_dir;
    std::unique_ptr<DBLib> m_db;
    std::unique_ptr<StoreFixture> m_store;
    std::unique_ptr<MainWindow> m_window;
};

QTEST_MAIN(TestFirstEvening)
#include "tst_firstevening.moc"
