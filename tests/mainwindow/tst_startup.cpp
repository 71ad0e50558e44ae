// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/GuiTestSupport.h"
#include "common/PortableProgram.h"
#include "common/StoreFixture.h"
#include "mainwindow/DailyBackup.h"
#include "mainwindow/DrinkListModel.h"
#include "mainwindow/FirstRun.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Startup.h"
#include "platform/CipherUpgrade.h"
#include "platform/DataFolder.h"
#include "platform/SqlDatabase.h"
#include "store/DBLib.h"
#include "store/RecipeBackups.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

using namespace Qt::StringLiterals;

// QtTest calls init before each test function and each data row, so every case below begins from a
// reset GuiTestEnvironment, with no settings, queued answers or recorded messages carried over
// from the case before.
class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void init() { GuiTestEnvironment::reset(); }

    void firstRunWritesTheDefaults()
    {
        QPalette palette;
        // Each channel gets its own byte so the stored number shows the packing: red 0x10, green
        // 0x20 and blue 0x30 are expected back as 0x302010, with red in the lowest byte.
        palette.setColor(QPalette::Button, QColor(0x10, 0x20, 0x30));
        palette.setColor(QPalette::WindowText, QColor(0x01, 0x02, 0x03));
        // A true return means the defaults were written; the second call further down expects
        // false.
        QVERIFY(writeFirstRunDefaults(palette));
        QCOMPARE(GuiTestEnvironment::setting(u"saveDrinkListInExit"_s), u"0"_s);
        QCOMPARE(GuiTestEnvironment::setting(u"saveDrinkListSelection"_s), u"1"_s);
        // Background and Button both come from the palette's Button color, so both are expected to
        // hold the same number.
        QCOMPARE(GuiTestEnvironment::setting(u"Background"_s), QString::number(0x302010));
        QCOMPARE(GuiTestEnvironment::setting(u"Button"_s), QString::number(0x302010));
        // WindowText (1, 2, 3) packs the same way, red lowest, giving 0x030201.
        QCOMPARE(GuiTestEnvironment::setting(u"Text"_s), QString::number(0x030201));
        // TextListBox and Title are fixed defaults that do not come from the palette.
        QCOMPARE(GuiTestEnvironment::setting(u"TextListBox"_s), u"16777215"_s);
        QCOMPARE(GuiTestEnvironment::setting(u"Title"_s), u"8388608"_s);

        // Later starts keep what the user chose.
        GuiTestEnvironment::setSetting(u"Title"_s, u"255"_s);
        // The false return shows the call wrote nothing once settings exist.
        QVERIFY(!writeFirstRunDefaults(palette));
        QCOMPARE(GuiTestEnvironment::setting(u"Title"_s), u"255"_s);
    }

    void startsWithAllDrinksOnTheStarterDatabase()
    {
        StoreFixture store;
        store.addDrink(1, QStringLiteral("MOJITO"), {});
        // Releasing the fixture's handle before the start leaves the file to the connection the
        // program opens itself.
        store.db.reset();
        // The program finds the file's key in the databaseKey setting; the wrong-key row of the
        // unreadable-database test shows that a mismatch stops the start.
        GuiTestEnvironment::setSetting(u"databaseKey"_s, QString::fromUtf8(StoreFixture::key()));
        // Giving the fixture's directory as both folders points the program at the file the
        // fixture just wrote.
        auto program = startPourwell(DataFolder::locate(store.dir(), store.dir()));
        QVERIFY(program);
        QVERIFY(program->window->isVisible());
        QCOMPARE(program->window->drinkListModel()->names(), QStringList { u"MOJITO"_s });
        // The first-run default in TextListBox shows the start wrote the defaults on the way,
        // since init cleared the settings.
        QCOMPARE(GuiTestEnvironment::setting(u"TextListBox"_s), u"16777215"_s);
        QVERIFY(MessageBox::asked().isEmpty());
        // How the recipes opened, for a build that may not read them later.
        QCOMPARE(
            GuiTestEnvironment::setting(u"recipeFileFormat"_s), QString::number(SqlDatabase::cipherMajorVersion()));
        // The file carries no passphrase, so this is 0; the passphrase test expects 1 after a
        // protected file opens.
        QCOMPARE(GuiTestEnvironment::setting(u"recipesProtected"_s), u"0"_s);
    }

    // The day's first start backs the recipes up beside the open window; what the window saves meanwhile waits for
    // the copy or follows it, and is kept either way. A backup that cannot be written is reported, and the program
    // goes on.
    void daysFirstStartBacksUpBesideTheWindow_data()
    {
        // When folderBlocked is true, a plain file stands where the backup folder belongs, so the
        // backup cannot create its folder.
        QTest::addColumn<bool>("folderBlocked");
        QTest::newRow("written") << false;
        QTest::newRow("cannot be written") << true;
    }

    void daysFirstStartBacksUpBesideTheWindow()
    {
        QFETCH(bool, folderBlocked);
        StoreFixture store;
        store.addDrink(1, QStringLiteral("MOJITO"), {});
        store.db.reset();
        const QString backups = RecipeBackups::folderFor(store.file());
        if (folderBlocked)
            QVERIFY(QFile(backups).open(QIODevice::WriteOnly));
        GuiTestEnvironment::setSetting(u"databaseKey"_s, QString::fromUtf8(StoreFixture::key()));

        auto program = startPourwell(DataFolder::locate(store.dir(), store.dir()));
        QVERIFY(program);
        QVERIFY(program->window->isVisible());
        // This write can land before or after the backup takes its copy; the checks below accept
        // either order.
        program->db->database().execute("UPDATE Drinks SET Name = 'DAIQUIRI' WHERE ID = 1");
        // QVERIFY fails the test if wait returns false within the 60-second limit, rather than
        // letting it hang.
        QVERIFY(program->dailyBackup->wait(60000));
        // Pending events are delivered once, so anything queued as the backup finished, a report
        // included, runs before the counts below.
        QCoreApplication::processEvents();

        SqlQuery saved = program->db->database().prepare("SELECT Name FROM Drinks");
        QVERIFY(saved.next());
        QCOMPARE(saved.text(0), u"DAIQUIRI"_s);
        // With the folder blocked the checks stop here: exactly one message, and the edit still in
        // the open database.
        if (folderBlocked) {
            QCOMPARE(MessageBox::asked().size(), 1);
            QVERIFY(MessageBox::asked().front().prompt.startsWith(
                u"The day's backup of the recipes could not be written:"_s));
            return;
        }
        QVERIFY(MessageBox::asked().isEmpty());
        // The backups are listed through the program's own connection.
        const QList<RecipeBackups::Backup> made = RecipeBackups(program->db->database()).list();
        QCOMPARE(made.size(), 1);
        QCOMPARE(made.front().drinks, 1);
        // The copy opens with the same key as the recipe file.
        auto copy = DBLib::OpenDrinkDatabase(made.front().file, StoreFixture::key());
        SqlQuery name = copy->database().prepare("SELECT Name FROM Drinks");
        QVERIFY(name.next());
        // The copy holds the old or the new name, depending on whether the update reached the file
        // before the copy was taken.
        QVERIFY(name.text(0) == u"MOJITO"_s || name.text(0) == u"DAIQUIRI"_s);
    }

    // Recipes protected with a passphrase open once it is given, within three tries; otherwise the start stops with a
    // message and the file is left as it was.
    void protectedRecipesAskForThePassphrase_data()
    {
        QTest::addColumn<QStringList>("answers"); // "<cancel>" cancels
        QTest::addColumn<bool>("starts");
        QTest::newRow("right at once") << QStringList { u"correct horse"_s } << true;
        QTest::newRow("right at the third try")
            << QStringList { u"wrong"_s, u"Correct horse"_s, u"correct horse"_s } << true;
        // A fourth answer, the right one, stays queued: the start must give up after three tries
        // without asking for it.
        QTest::newRow("three wrong") << QStringList { u"wrong"_s, u"wrong"_s, u"wrong"_s, u"correct horse"_s } << false;
        // After a cancel the right answer that follows is never asked for.
        QTest::newRow("cancelled") << QStringList { u"<cancel>"_s, u"correct horse"_s } << false;
    }

    void protectedRecipesAskForThePassphrase()
    {
        QFETCH(QStringList, answers);
        QFETCH(bool, starts);
        StoreFixture store;
        store.addDrink(1, QStringLiteral("MOJITO"), {});
        // The passphrase is put on the file through the fixture's own connection, before that
        // connection is released.
        store.db->changeKey("correct horse");
        store.db.reset();
        GuiTestEnvironment::setSetting(u"databaseKey"_s, QString::fromUtf8(StoreFixture::key()));
        // Answers are queued in order; std::nullopt stands for pressing Cancel.
        for (const QString &answer : std::as_const(answers))
            PassphraseDialog::setNextAnswer(answer == u"<cancel>" ? std::nullopt : std::optional<QString>(answer));
        // The file's bytes are kept so a failed start can be shown to leave it untouched.
        const QByteArray before = fileBytes(store.file());

        auto program = startPourwell(DataFolder::locate(store.dir(), store.dir()));
        QCOMPARE(bool(program), starts);
        if (starts) {
            QCOMPARE(program->window->drinkListModel()->names(), QStringList { u"MOJITO"_s });
            QVERIFY(MessageBox::asked().isEmpty());
            // Opening a protected file records recipesProtected as 1.
            QCOMPARE(GuiTestEnvironment::setting(u"recipesProtected"_s), u"1"_s);
        } else {
            // A cancel ends the asking after the first dialog; three wrong answers end it after
            // the third.
            QCOMPARE(PassphraseDialog::asked().size(), answers.first() == u"<cancel>" ? 1 : 3);
            QCOMPARE(MessageBox::asked().size(), 1);
            QVERIFY(MessageBox::asked().front().prompt.contains(u"protected with a passphrase"_s));
            QCOMPARE(fileBytes(store.file()), before);
        }
    }

    // Back on an older system after a newer build converted the recipes to its file format (stood in for by a file
    // under another key, with the settings saying a newer format): the start names the real cause and where the
    // copy from before is kept, asking for a passphrase only when one was set.
    void aFileANewerBuildConvertedIsNamedAsSuch_data()
    {
        QTest::addColumn<bool>("passphraseSet");
        QTest::newRow("no passphrase set") << false;
        QTest::newRow("passphrase set") << true;
    }

    void aFileANewerBuildConvertedIsNamedAsSuch()
    {
        QFETCH(bool, passphraseSet);
        StoreFixture store;
        store.db->changeKey("a newer format");
        store.db.reset();
        const QString kept = sqlcipher3CopyOf(store.file());
        QVERIFY(QDir().mkpath(QFileInfo(kept).path()));
        // The file is copied to the path sqlcipher3CopyOf gives, so the message can point to a
        // copy that really exists.
        QVERIFY(QFile::copy(store.file(), kept));
        GuiTestEnvironment::setSetting(u"databaseKey"_s, QString::fromUtf8(StoreFixture::key()));
        // A recipeFileFormat one above the running library's cipher major version tells the start
        // that a newer build wrote the file.
        GuiTestEnvironment::setSetting(u"recipeFileFormat"_s, QString::number(SqlDatabase::cipherMajorVersion() + 1));
        GuiTestEnvironment::setSetting(u"recipesProtected"_s, passphraseSet ? u"1"_s : u"0"_s);
        for (int i = 0; i < 3; ++i)
            PassphraseDialog::setNextAnswer(u"not it"_s);
        const QByteArray before = fileBytes(store.file());

        QVERIFY(!startPourwell(DataFolder::locate(store.dir(), store.dir())));
        QCOMPARE(PassphraseDialog::asked().size(), passphraseSet ? 3 : 0);
        QCOMPARE(MessageBox::asked().size(), 1);
        const QString message = MessageBox::asked().front().prompt;
        QVERIFY2(message.contains(u"converted by a newer Pourwell"_s), qPrintable(message));
        // The kept path is matched in native separators, the form the message shows it in.
        QVERIFY2(message.contains(QDir::toNativeSeparators(kept)), qPrintable(message));
        // Even after three wrong passphrases the message names the newer build and does not blame
        // the passphrase.
        QVERIFY(!message.contains(u"protected with a passphrase"_s));
        QCOMPARE(fileBytes(store.file()), before);
    }

    // A database that can't be opened is explained, naming the file, and left as it was.
    void unreadableDatabaseStopsTheStart_data()
    {
        QTest::addColumn<bool>("fileExists");
        QTest::addColumn<QString>("key");
        QTest::newRow("wrong key") << true << u"not the key"_s;
        QTest::newRow("missing file") << false << QString::fromUtf8(StoreFixture::key());
    }

    void unreadableDatabaseStopsTheStart()
    {
        QFETCH(bool, fileExists);
        QFETCH(QString, key);
        StoreFixture store;
        store.db.reset();
        // The file is removed only after the fixture has closed it, so nothing holds it open.
        if (!fileExists)
            QFile::remove(store.file());
        const QByteArray before = fileBytes(store.file());
        GuiTestEnvironment::setSetting(u"databaseKey"_s, key);

        auto program = startPourwell(DataFolder::locate(store.dir(), store.dir()));
        QVERIFY(!program);
        QCOMPARE(MessageBox::asked().size(), 1);
        // Both rows must name the recipe file, whether it is missing or only unreadable.
        QVERIFY(MessageBox::asked().front().prompt.contains(u"Pourwell.dat"_s));
        QCOMPARE(MessageBox::asked().front().icon, QMessageBox::Critical);
        QCOMPARE(fileBytes(store.file()), before);
        // A failed start does not create a missing file.
        QCOMPARE(QFile::exists(store.file()), fileExists);
    }

    // A mistyped option is an error with the usage, not a window.
    void answersHelpAndVersionWithoutAWindow_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("expected");
        QTest::newRow("version") << u"--version"_s << 0 << u"Pourwell 8.5.0\n"_s;
        QTest::newRow("help") << u"--help"_s << 0 << u"Usage: pourwell"_s;
        QTest::newRow("unknown option") << u"--bogus"_s << 2 << u"pourwell: Unknown option 'bogus'."_s;
        QTest::newRow("unknown view") << u"--list=cellar"_s << 2 << u"pourwell: --list takes one of: all,"_s;
    }

    void answersHelpAndVersionWithoutAWindow()
    {
        QFETCH(QString, option);
        QFETCH(int, exitCode);
        QFETCH(QString, expected);
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(u"DISPLAY"_s);
        // With DISPLAY and QT_QPA_PLATFORM removed the child has no display, so these options must
        // be answered without any window.
        environment.remove(u"QT_QPA_PLATFORM"_s);
        process.setProcessEnvironment(environment);
        const PortableProgram copy;
        process.start(copy.program(), { option });
        QVERIFY(process.waitForFinished(20000));
        QCOMPARE(process.exitCode(), exitCode);
        const QString answer
            = QString::fromUtf8(exitCode == 0 ? process.readAllStandardOutput() : process.readAllStandardError());
        QVERIFY2(answer.startsWith(expected), qPrintable(answer));
        // Only the unknown option must also print the usage; the bad --list row checks just the
        // start of its error.
        if (exitCode == 2 && option == u"--bogus")
            QVERIFY(answer.contains(u"Usage: pourwell"_s));
    }

    // A logout sends SIGTERM: the program ends as File > Exit ends it, keeping the window's place, with status 0.
    void terminationSignalEndsLikeExit()
    {
        QTemporaryDir home;
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // HOME and both XDG folders point into the temporary directory, so the child's settings
        // land there and not in the user's real configuration.
        environment.insert(u"HOME"_s, home.path());
        environment.insert(u"XDG_CONFIG_HOME"_s, home.filePath(u"config"_s));
        environment.insert(u"XDG_DATA_HOME"_s, home.filePath(u"data"_s));
        // The offscreen platform lets the child make its window without a display.
        environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        process.setProcessEnvironment(environment);
        const PortableProgram copy;
        process.start(copy.program(), {});
        QVERIFY(process.waitForStarted(20000));
        const QString settings = home.filePath(u"config/Zentu Software/Pourwell.conf"_s);
        // The settings file appearing shows the child got through its start far enough to write
        // settings.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(settings), 30000);
        QTest::qWait(1500);
        // Before the signal no geometry is saved, so finding it afterwards can only come from the
        // shutdown.
        QVERIFY(!fileBytes(settings).contains("mainWindowGeometry"));
        // On Unix QProcess::terminate sends SIGTERM.
        process.terminate();
        QVERIFY(process.waitForFinished(20000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
        QVERIFY(fileBytes(settings).contains("mainWindowGeometry"));
    }

private:
    // Lives as long as the test object; init resets its state before each case.
    GuiTestEnvironment m_environment;
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
