// SPDX-License-Identifier: GPL-3.0-or-later
#include "appearance/HelpWindow.h"
#include "appearance/WindowMemory.h"
#include "appearance/WindowPlacement.h"
#include "common/GuiTestSupport.h"
#include "platform/Settings.h"

#include <QDialog>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <QWidget>

class TestWindowPlacement : public QObject
{
    Q_OBJECT

private slots:
    void init() { GuiTestEnvironment::reset(); }

    // A preferred size on small and large screens: shrunk to the area when larger, always centred.
    void centredIn_data()
    {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("800x600 shrinks") << QRect(0, 0, 800, 570) << QSize(1100, 720) << QRect(0, 0, 800, 570);
        QTest::newRow("1920x1080 keeps") << QRect(0, 30, 1920, 1050) << QSize(1100, 720) << QRect(410, 195, 1100, 720);
        QTest::newRow("second screen") << QRect(1920, 0, 1280, 1024) << QSize(1100, 720) << QRect(2010, 152, 1100, 720);
    }

    void centredIn()
    {
        QFETCH(QRect, area);
        QFETCH(QSize, size);
        QFETCH(QRect, expected);
        QCOMPARE(WindowPlacement::centredIn(area, size), expected);
    }

    void pulledInside_data()
    {
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QRect>("expected");
        const QRect area(0, 30, 1920, 1050);
        QTest::newRow("inside stays") << QRect(100, 100, 800, 600) << QRect(100, 100, 800, 600);
        QTest::newRow("right and below") << QRect(1800, 1000, 800, 600) << QRect(1120, 480, 800, 600);
        QTest::newRow("above and left") << QRect(-500, -40, 800, 600) << QRect(0, 30, 800, 600);
        QTest::newRow("larger than the screen") << QRect(3000, 2000, 2560, 1440) << area;
    }

    void pulledInside()
    {
        QFETCH(QRect, rect);
        QFETCH(QRect, expected);
        QCOMPARE(WindowPlacement::pulledInside(rect, QRect(0, 30, 1920, 1050)), expected);
    }

    // The manual opens centred on the window that asked for it, inside the screen, and Escape closes it.
    void helpOpensOverItsOwnerAndEscapeClosesIt()
    {
        QWidget owner;
        owner.setGeometry(380, 260, 400, 300);
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        HelpWindow::showHelp(&owner);
        auto *help = owner.findChild<HelpWindow *>();
        QVERIFY(help && help->isVisible());
        QVERIFY(help->screen()->availableGeometry().contains(help->frameGeometry()));

        help->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(help));
        QTRY_VERIFY(QApplication::focusWidget() && QApplication::focusWidget()->window() == help);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!help->isVisible());

        // Opened again at a size that fits over its owner: centred on it.
        help->resize(200, 150);
        HelpWindow::showHelp(&owner);
        QVERIFY(help->isVisible());
        QCOMPARE(help->geometry().center(), owner.geometry().center());
    }

    // A window of the program's own comes back at the size and place it was left at, also as a new instance; the
    // main window keeps its own.
    void windowsComeBackWhereTheyWereLeft()
    {
        WindowMemory::Filter memory;
        qApp->installEventFilter(&memory);
        const QRect left(120, 90, 430, 310);
        {
            QDialog first;
            first.setObjectName(QStringLiteral("frmTips"));
            first.resize(200, 100);
            first.show();
            QVERIFY(QTest::qWaitForWindowExposed(&first));
            first.setGeometry(left);
            first.hide();
        }
        QDialog again;
        again.setObjectName(QStringLiteral("frmTips"));
        again.resize(200, 100);
        again.show();
        QVERIFY(QTest::qWaitForWindowExposed(&again));
        QCOMPARE(again.geometry(), left);

        QDialog other;
        other.setObjectName(QStringLiteral("frmMain"));
        other.show();
        other.hide();
        QVERIFY(!Settings::store().contains(WindowMemory::settingKey(&other)));
        qApp->removeEventFilter(&memory);
    }

private:
    GuiTestEnvironment m_environment;
};

QTEST_MAIN(TestWindowPlacement)
#include "tst_windowplacement.moc"
