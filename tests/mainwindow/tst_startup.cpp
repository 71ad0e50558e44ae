#include "common/GuiTestSupport.h"
#include "common/StoreFixture.h"
#include "mainwindow/DrinkListModel.h"
#include "mainwindow/FirstRun.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Startup.h"
#include "platform/DataFolder.h"

#include <QApplication>
#include <QProcess>
#include <QTest>

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void init() { GuiTestEnvironment::reset(); }

    void firstRunWritesTheDefaults()
    {
        QPalette palette;
        palette.setColor(QPalette::Button, QColor(0x10, 0x20, 0x30));
        palette.setColor(QPalette::WindowText, QColor(0x01, 0x02, 0x03));
        QVERIFY(writeFirstRunDefaults(palette));
        QCOMPARE(GuiTestEnvironment::setting(u"saveDrinkListInExit"_qs), u"0"_qs);
        QCOMPARE(GuiTestEnvironment::setting(u"saveDrinkListSelection"_qs), u"1"_qs);
        QCOMPARE(GuiTestEnvironment::setting(u"Background"_qs), QString::number(0x302010));
        QCOMPARE(GuiTestEnvironment::setting(u"Button"_qs), QString::number(0x302010));
        QCOMPARE(GuiTestEnvironment::setting(u"Text"_qs), QString::number(0x030201));
        QCOMPARE(GuiTestEnvironment::setting(u"TextListBox"_qs), u"16777215"_qs);
        QCOMPARE(GuiTestEnvironment::setting(u"Title"_qs), u"8388608"_qs);

        // Later starts keep what the user chose.
        GuiTestEnvironment::setSetting(u"Title"_qs, u"255"_qs);
        QVERIFY(!writeFirstRunDefaults(palette));
        QCOMPARE(GuiTestEnvironment::setting(u"Title"_qs), u"255"_qs);
    }

    void startsWithAllDrinksOnTheStarterDatabase()
    {
        StoreFixture store;
        store.addDrink(1, QStringLiteral("MOJITO"), {});
        store.db.reset();
        GuiTestEnvironment::setSetting(u"databaseKey"_qs, QString::fromUtf8(StoreFixture::key()));
        auto program = startPourwell(DataFolder::locate(store.dir(), store.dir()));
        QVERIFY(program);
        QVERIFY(program->window->isVisible());
        QCOMPARE(program->window->drinkListModel()->names(), QStringList { u"MOJITO"_qs });
        QCOMPARE(GuiTestEnvironment::setting(u"TextListBox"_qs), u"16777215"_qs);
        QVERIFY(MessageBox::asked().isEmpty());
    }

    // A database that can't be opened is explained, naming the file, and left as it was.
    void unreadableDatabaseStopsTheStart_data()
    {
        QTest::addColumn<bool>("fileExists");
        QTest::addColumn<QString>("key");
        QTest::newRow("wrong key") << true << u"not the key"_qs;
        QTest::newRow("missing file") << false << QString::fromUtf8(StoreFixture::key());
    }

    void unreadableDatabaseStopsTheStart()
    {
        QFETCH(bool, fileExists);
        QFETCH(QString, key);
        StoreFixture store;
        store.db.reset();
        if (!fileExists)
            QFile::remove(store.file());
        const QByteArray before = fileBytes(store.file());
        GuiTestEnvironment::setSetting(u"databaseKey"_qs, key);

        auto program = startPourwell(DataFolder::locate(store.dir(), store.dir()));
        QVERIFY(!program);
        QCOMPARE(MessageBox::asked().size(), 1);
        QVERIFY(MessageBox::asked().front().prompt.contains(u"Pourwell.dat"_qs));
        QCOMPARE(MessageBox::asked().front().icon, QMessageBox::Critical);
        QCOMPARE(fileBytes(store.file()), before);
        QCOMPARE(QFile::exists(store.file()), fileExists);
    }

    // A mistyped option is an error with the usage, not a window.
    void answersHelpAndVersionWithoutAWindow_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("expected");
        QTest::newRow("version") << u"--version"_qs << 0 << u"Pourwell 8.5.0\n"_qs;
        QTest::newRow("help") << u"--help"_qs << 0 << u"Usage: pourwell"_qs;
        QTest::newRow("unknown option") << u"--bogus"_qs << 2 << u"pourwell: Unknown option 'bogus'."_qs;
        QTest::newRow("unknown view") << u"--list=cellar"_qs << 2 << u"pourwell: --list takes one of: all,"_qs;
    }

    void answersHelpAndVersionWithoutAWindow()
    {
        QFETCH(QString, option);
        QFETCH(int, exitCode);
        QFETCH(QString, expected);
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(u"DISPLAY"_qs);
        environment.remove(u"QT_QPA_PLATFORM"_qs);
        process.setProcessEnvironment(environment);
        process.start(qEnvironmentVariable("POURWELL_BINARY_DIR") + u"/pourwell"_qs, { option });
        QVERIFY(process.waitForFinished(20000));
        QCOMPARE(process.exitCode(), exitCode);
        const QString answer
            = QString::fromUtf8(exitCode == 0 ? process.readAllStandardOutput() : process.readAllStandardError());
        QVERIFY2(answer.startsWith(expected), qPrintable(answer));
        if (exitCode == 2 && option == u"--bogus")
            QVERIFY(answer.contains(u"Usage: pourwell"_qs));
    }

    // A logout sends SIGTERM: the program ends as File > Exit ends it, keeping the window's place, with status 0.
    void terminationSignalEndsLikeExit()
    {
        QTemporaryDir home;
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"HOME"_qs, home.path());
        environment.insert(u"XDG_CONFIG_HOME"_qs, home.filePath(u"config"_qs));
        environment.insert(u"XDG_DATA_HOME"_qs, home.filePath(u"data"_qs));
        environment.insert(u"QT_QPA_PLATFORM"_qs, u"offscreen"_qs);
        process.setProcessEnvironment(environment);
        process.start(qEnvironmentVariable("POURWELL_BINARY_DIR") + u"/pourwell"_qs, {});
        QVERIFY(process.waitForStarted(20000));
        const QString settings = home.filePath(u"config/Zentu Software/Pourwell.conf"_qs);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(settings), 30000);
        QTest::qWait(1500);
        QVERIFY(!fileBytes(settings).contains("mainWindowGeometry"));
        process.terminate();
        QVERIFY(process.waitForFinished(20000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
        QVERIFY(fileBytes(settings).contains("mainWindowGeometry"));
    }

private:
    GuiTestEnvironment m_environment;
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
