// SPDX-License-Identifier: GPL-3.0-or-later
// The update window against a local exchange: what it queues, downloads, merges and remembers, and how it
// stands up to a service that misbehaves.
#include "FakeExchange.h"
#include "common/GuiTestSupport.h"
#include "common/StoreFixture.h"
#include "exchange/DrinkFileExport.h"
#include "exchange/DrinkPicture.h"
#include "exchange/ExchangeDates.h"
#include "exchange/client/UpdateWindow.h"
#include "platform/network/DesktopBrowser.h"
#include "platform/network/HttpClient.h"
#include "store/DrinkPictures.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Builds a drink file holding one drink with the given name and one ingredient of 1 oz; both
// strings go into the XML as they are, so the tests use names without markup characters.
QByteArray drinkFile(const QString &name, const QString &ingredient)
{
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><drinks><drink><name>%1</name>"
                           "<directions>Stir.</directions><glassType>1</glassType><ingredients><ingredient>"
                           "<amount>1 oz</amount><type>%2</type><noAlcohol>N</noAlcohol><substitute/></ingredient>"
                           "</ingredients></drink></drinks>")
                .arg(name, ingredient))
        .toUtf8();
}

// Reads the first column of a row of the window's grid; a missing grid or row gives an empty
// string instead of a crash, so checks on rows that never appeared fail by comparison.
QString rowStatus(UpdateWindow &window, int row)
{
    auto *grid = window.findChild<QTableWidget *>(QStringLiteral("MSFlexGrid1"));
    return grid && grid->item(row, 0) ? grid->item(row, 0)->text() : QString();
}

// Unlike rowStatus, this expects the grid to exist in every window under test.
int rowCount(UpdateWindow &window)
{
    return window.findChild<QTableWidget *>(QStringLiteral("MSFlexGrid1"))->rowCount();
}

// The status bar's text is read from the first QLabel found under it.
QString panel(UpdateWindow &window)
{
    return window.findChild<QStatusBar *>(QStringLiteral("StatusBar1"))->findChild<QLabel *>()->text();
}

// Titles of the message boxes the window asked, in the order they were asked; an empty list means
// no box came up.
QStringList messageTitles()
{
    QStringList titles;
    for (const MessageBox::Asked &asked : MessageBox::asked())
        titles.append(asked.title);
    return titles;
}

} // namespace

class TestUpdateWindow : public QObject
{
    Q_OBJECT

    GuiTestEnvironment m_environment;
    // Each test gets a fresh store and a fresh exchange from init(), so no data or settings carry
    // from one test to the next.
    std::unique_ptr<StoreFixture> m_store;
    std::unique_ptr<FakeExchange> m_exchange;

    // Opens the window and waits until the exchange is over (or the window gave up and closed).
    void runUpdate(UpdateWindow &window)
    {
        // The window's second of pause before it asks is its own business; the exchange that follows is the test's.
        window.findChild<QTimer *>(QStringLiteral("UpdateTimer"))->setInterval(0);
        window.show();
        // A window that cannot reach the service closes without finishing, so waiting for
        // isFinished() alone would run into the 20 s time-out.
        QTRY_VERIFY_WITH_TIMEOUT(window.isFinished() || !window.isVisible(), 20000);
    }

    // Nothing but the recipe database stays in the data folder.
    void verifyNoDownloadsLeft()
    {
        // Compared as a whole list, so any leftover download or stray file fails the check, not
        // only a named one.
        const QStringList left = QDir(m_store->dir()).entryList(QDir::Files | QDir::NoDotAndDotDot);
        QCOMPARE(left, QStringList { QStringLiteral("Pourwell.dat") });
    }

private slots:
    void init()
    {
        GuiTestEnvironment::reset();
        // The browser only records the addresses it is asked to open, which newerVersionIsOffered
        // reads back through opened().
        DesktopBrowser::setRecording(true);
        DesktopBrowser::clearOpened();
        // Resets the 1000 ms override that misbehavingServiceChangesNothing sets, so it does not
        // carry over into later tests.
        HttpClient::setTimeoutOverrideForTests(0);
        m_store = std::make_unique<StoreFixture>();
        m_exchange = std::make_unique<FakeExchange>();
        // Points the window at the local exchange in place of the configured service.
        Settings::ExchangeAddress.set(m_exchange->address());
    }

    void cleanup()
    {
        m_exchange.reset();
        m_store.reset();
    }

    void newerFilesAreDownloadedMergedAndRemembered()
    {
        // Two entries, dated 2003-06-30 and 2001-01-01, are no newer than the date the first
        // update sends (6/30/03), so only "classics" and "winter" are fetched, which gives the two
        // rows checked below.
        m_exchange->list = "<updates>" + updateEntry("2003-06-30", "same-day", 1)
            + updateEntry("2001-01-01", "older", 1) + updateEntry("2026-11-02", "classics", 1)
            + updateEntry("2026-12-01", "winter", 1) + "</updates>";
        // Accented names and ingredients check that the merge keeps characters outside ASCII, such
        // as "Kahlúa" below.
        m_exchange->files.insert(
            QStringLiteral("classics"), drinkFile(QStringLiteral("Kir"), QStringLiteral("Crème de cassis")));
        m_exchange->files.insert(
            QStringLiteral("winter"), drinkFile(QStringLiteral("Peychaud’s Toddy"), QStringLiteral("Kahlúa")));

        UpdateWindow window(*m_store->db, m_store->dir());
        runUpdate(window);

        // A first update asks for everything since the shipped data.
        const auto lists = m_exchange->requestsTo(ExchangeProtocol::kUpdateListPath);
        QCOMPARE(lists.size(), 1);
        // No LastUpdate has been set yet, so the request carries the shipped data's date in the
        // exchange's month/day/two-digit-year form.
        QCOMPARE(lists.front().params.at("last_update"), std::string("6/30/03"));
        QVERIFY(!lists.front().params.at("hash_code").empty());
        QCOMPARE(rowCount(window), 2);
        QCOMPARE(rowStatus(window, 0), QStringLiteral("Drink Update Completed"));
        QCOMPARE(rowStatus(window, 1), QStringLiteral("Drink Update Completed"));
        QCOMPARE(panel(window), QStringLiteral("Drink Database Completed.  Enjoy!"));
        QVERIFY(window.mergedUpdates());
        // After a successful merge the remembered date is today's, formatted by ExchangeDates, not
        // the newest entry's release date.
        QCOMPARE(Settings::LastUpdate.get(), ExchangeDates::format(QDate::currentDate()));
        QCOMPARE(m_store->db->FindIngredientId(QStringLiteral("Kahlúa")) != -1, true);
        QVERIFY(m_store->db->FindDrinkId(QStringLiteral("KIR")) != -1);
        QVERIFY(m_store->db->FindDrinkId(QStringLiteral("PEYCHAUD’S TODDY")) != -1);
        QVERIFY(MessageBox::asked().isEmpty());
        verifyNoDownloadsLeft();
    }

    // A drink comes with the picture its file names, checked against the name (the hash of its bytes); one that is
    // missing or whose bytes are not that picture leaves its drink without one, and the row says so.
    void picturesComeWithTheirDrinks()
    {
        // Both byte arrays share the same leading bytes and differ only after them, so a picture
        // name computed from one cannot match the other.
        const QByteArray picture = QByteArray("\x89PNG\r\n\x1A\n") + "a glass of red";
        const QByteArray other = QByteArray("\x89PNG\r\n\x1A\n") + "something else";
        ExchangedDrink kir { u"KIR"_s, u"Stir."_s, 1, {} };
        kir.pictureName = DrinkPicture::nameOf(picture);
        ExchangedDrink spritz { u"SPRITZ"_s, u"Build."_s, 1, {} };
        spritz.pictureName = DrinkPicture::nameOf(other);
        ExchangedDrink bellini { u"BELLINI"_s, u"Build."_s, 1, {} };
        // The exchange holds no picture under this name, so BELLINI's picture is missing.
        bellini.pictureName = QString(64, u'0') + u".png"_s;
        m_exchange->list = "<updates>" + updateEntry("2026-11-02", "aperitifs", 3) + "</updates>";
        m_exchange->files.insert(u"aperitifs"_s, drinkFileOf({ kir, spritz, bellini }));
        m_exchange->pictures.insert(kir.pictureName, picture);
        // SPRITZ's name is derived from `other`, but the exchange serves `picture` under it, so
        // the bytes fail the check against the name.
        m_exchange->pictures.insert(spritz.pictureName, picture); // not the bytes its name promises

        UpdateWindow window(*m_store->db, m_store->dir());
        runUpdate(window);
        // Two pictures fail: SPRITZ's bytes do not match its name and BELLINI's is missing. Both
        // drinks are still merged.
        QCOMPARE(rowStatus(window, 0), u"Drink Update Completed; pictures not fetched: 2"_s);
        QCOMPARE(DrinkPictures::read(*m_store->db, m_store->db->FindDrinkId(u"KIR"_s)), picture);
        QVERIFY(DrinkPictures::read(*m_store->db, m_store->db->FindDrinkId(u"SPRITZ"_s)).isEmpty());
        // A drink whose picture could not be fetched is still added.
        QVERIFY(m_store->db->FindDrinkId(u"BELLINI"_s) != -1);
        verifyNoDownloadsLeft();
    }

    void nothingNewerLeavesEverythingAsItWas()
    {
        // The only entry dated 2026-12-01 is not newer than this date, and the other entry is
        // older, so nothing is fetched.
        Settings::LastUpdate.set(QStringLiteral("2026-12-01"));
        m_exchange->list
            = "<updates>" + updateEntry("2026-12-01", "winter", 1) + updateEntry("2025-01-01", "old", 1) + "</updates>";
        UpdateWindow window(*m_store->db, m_store->dir());
        runUpdate(window);
        QCOMPARE(rowCount(window), 0);
        QCOMPARE(panel(window), QStringLiteral("You have the latest update."));
        QVERIFY(!window.mergedUpdates());
        QCOMPARE(Settings::LastUpdate.get(), QStringLiteral("2026-12-01"));
        // The file of an entry that is not newer is never requested.
        QVERIFY(m_exchange->requestsTo("/CP/winter.xml").isEmpty());
        verifyNoDownloadsLeft();
    }

    void newerVersionIsOffered_data()
    {
        QTest::addColumn<QByteArray>("version");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        const QByteArray current = ExchangeProtocol::currentVersionText().toUtf8();
        // Only the row whose version is exactly the current text is not asked. The row with a
        // trailing line break and the row with an empty answer both count as a different version.
        QTest::newRow("current") << current << false << QMessageBox::NoButton;
        QTest::newRow("newer, yes") << QByteArray("Pourwell 9.0") << true << QMessageBox::Yes;
        QTest::newRow("newer, no") << QByteArray("Pourwell 9.0") << true << QMessageBox::No;
        QTest::newRow("line break after current") << current + "\r\n" << true << QMessageBox::No;
        QTest::newRow("empty answer") << QByteArray() << true << QMessageBox::No;
    }

    void newerVersionIsOffered()
    {
        QFETCH(QByteArray, version);
        QFETCH(bool, asked);
        QFETCH(QMessageBox::StandardButton, answer);
        m_exchange->version = version;
        m_exchange->list = "<updates>" + updateEntry("2026-11-02", "classics", 1) + "</updates>";
        m_exchange->files.insert(
            QStringLiteral("classics"), drinkFile(QStringLiteral("Kir"), QStringLiteral("Cassis")));
        if (asked)
            MessageBox::setNextAnswer(answer);

        UpdateWindow window(*m_store->db, m_store->dir());
        runUpdate(window);

        QCOMPARE(messageTitles(), asked ? QStringList { QStringLiteral("New version available") } : QStringList());
        // For the "current" row the answer is NoButton, so `yes` is false and the browser must not
        // be opened.
        const bool yes = answer == QMessageBox::Yes;
        QCOMPARE(window.newVersionChosen(), yes);
        // Answering Yes opens the exchange's download page, built from the same address the window
        // was given.
        QCOMPARE(DesktopBrowser::opened(),
            yes ? QList<QUrl> { QUrl(m_exchange->address() + QStringLiteral("/download.asp")) } : QList<QUrl>());
        // Whatever the answer, the drinks still arrive.
        QCOMPARE(rowStatus(window, 0), QStringLiteral("Drink Update Completed"));
    }

    void unreachableServiceClosesTheWindow()
    {
        // The fake answers its reachability check with this text in place of its normal answer,
        // which the window takes as the service being down.
        m_exchange->reachability = "Service Unavailable";
        UpdateWindow window(*m_store->db, m_store->dir());
        runUpdate(window);
        QVERIFY(!window.isVisible());
        QCOMPARE(messageTitles(), QStringList { QStringLiteral("Pourwell unable to connect with the drink database") });
        // It names the address tried and where that is set.
        const QString prompt = MessageBox::asked().front().prompt;
        QVERIFY2(prompt.contains(m_exchange->address() + QStringLiteral(" does not answer")), qPrintable(prompt));
        QVERIFY(prompt.contains(QStringLiteral("exchangeAddress")));
        // The window gives up before asking for the update list.
        QVERIFY(m_exchange->requestsTo(ExchangeProtocol::kUpdateListPath).isEmpty());
    }

    void misbehavingServiceChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<int>("listStatus");
        QTest::addColumn<int>("listDelayMs");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<qint64>("chunkedFileBytes");
        // The 100000-entry list is also refused as a whole, even though each of its entries is
        // well formed.
        QTest::addColumn<QString>("rowStatus"); // empty: the list itself is refused
        const QByteArray good = drinkFile(QStringLiteral("Kir"), QStringLiteral("Cassis"));
        const auto listOf = [](const char *file) -> QByteArray {
            return "<updates>" + updateEntry("2026-11-02", file, 1) + "</updates>";
        };
        const QString refused = QStringLiteral("Refused: the file name is not a plain name");

        QTest::newRow("name climbing out") << listOf("../../escaped") << 200 << 0 << good << qint64(0) << refused;
        QTest::newRow("absolute path") << listOf("/tmp/escaped") << 200 << 0 << good << qint64(0) << refused;
        QTest::newRow("backslash") << listOf("..\\escaped") << 200 << 0 << good << qint64(0) << refused;
        QTest::newRow("control character") << listOf("a&#9;b") << 200 << 0 << good << qint64(0) << refused;
        QTest::newRow("date that is no date")
            << QByteArray("<updates><update><date>someday</date><file>x</file><count>1</count></update></updates>")
            << 200 << 0 << good << qint64(0) << QStringLiteral("Refused: the release date is not a date");
        QByteArray many = "<updates>";
        for (int i = 0; i < 100000; ++i)
            many += updateEntry("2026-11-02", "f", 1);
        // The list is refused as a whole, so no row appears and the problem box is shown.
        QTest::newRow("100000 entries") << many + "</updates>" << 200 << 0 << good << qint64(0) << QString();
        QTest::newRow("list is no XML") << QByteArray("Hello, world") << 200 << 0 << good << qint64(0) << QString();
        QTest::newRow("list is blank") << QByteArray(" \r\n") << 200 << 0 << good << qint64(0) << QString();
        QTest::newRow("list fails") << listOf("classics") << 500 << 0 << good << qint64(0) << QString();
        // A list that comes after 3000 ms goes past the 1000 ms time-out that the test sets for
        // delayed rows.
        QTest::newRow("list never comes") << listOf("classics") << 200 << 3000 << good << qint64(0) << QString();
        QTest::newRow("file is no drink file")
            << listOf("classics") << 200 << 0 << QByteArray("<drinks><drink>Not a drink file") << qint64(0)
            << QStringLiteral("Not added: ");
        QTest::newRow("100 MiB file") << listOf("classics") << 200 << 0 << QByteArray(100 * 1024 * 1024, ' ')
                                      << qint64(0)
                                      << QStringLiteral("Download failed: The answer is larger than expected");
        QTest::newRow("100 MiB file without a length")
            << listOf("classics") << 200 << 0 << QByteArray() << qint64(100) * 1024 * 1024
            << QStringLiteral("Download failed: The answer is larger than expected");
    }

    void misbehavingServiceChangesNothing()
    {
        QFETCH(QByteArray, list);
        QFETCH(int, listStatus);
        QFETCH(int, listDelayMs);
        QFETCH(QByteArray, file);
        QFETCH(qint64, chunkedFileBytes);
        QFETCH(QString, rowStatus);
        // Only a service that never answers needs short time-outs; the others must end on their own.
        if (listDelayMs > 0)
            HttpClient::setTimeoutOverrideForTests(1000);
        // The entry date, 2026-11-02, is newer than this date, so each listed file would be
        // fetched and merged if the service behaved.
        Settings::LastUpdate.set(QStringLiteral("2026-01-01"));
        m_exchange->list = list;
        m_exchange->listStatus = listStatus;
        m_exchange->listDelayMs = listDelayMs;
        m_exchange->chunkedFileBytes = chunkedFileBytes;
        m_exchange->files.insert(QStringLiteral("classics"), file);
        // Counting the Drinks rows before and after shows that no partial merge left anything
        // behind.
        const qint64 drinksBefore = m_store->scalar("SELECT COUNT(*) FROM Drinks");

        UpdateWindow window(*m_store->db, m_store->dir());
        runUpdate(window);

        QVERIFY(window.isFinished());
        if (rowStatus.isEmpty()) {
            QCOMPARE(
                messageTitles(), QStringList { QStringLiteral("There was a problem downloading the update file") });
            QCOMPARE(rowCount(window), 0);
        } else {
            QCOMPARE(rowCount(window), 1);
            // `::` reaches the file's rowStatus helper, which the local QString named rowStatus
            // hides.
            QVERIFY2(::rowStatus(window, 0).startsWith(rowStatus), qPrintable(::rowStatus(window, 0)));
        }
        QCOMPARE(m_store->scalar("SELECT COUNT(*) FROM Drinks"), drinksBefore);
        QCOMPARE(Settings::LastUpdate.get(), QStringLiteral("2026-01-01"));
        QVERIFY(!window.mergedUpdates());
        QVERIFY(!QFile::exists(QStringLiteral("/tmp/escaped")));
        QVERIFY(!QFile::exists(m_store->dir() + QStringLiteral("/../escaped")));
        verifyNoDownloadsLeft();
    }

    // A file that stops half-way or is sent to another host fails its row with the reason; nothing is merged.
    void fileThatMisbehavesFailsItsRow_data()
    {
        QTest::addColumn<QString>("misbehaviour");
        QTest::addColumn<QString>("rowStatus");
        QTest::newRow("cut off") << u"cut off"_s << u"Download failed: The answer was cut off"_s;
        QTest::newRow("unpacks a thousandfold")
            << u"packed"_s << u"Download failed: The answer could not be read whole"_s;
        QTest::newRow("redirected to another host")
            << u"redirect"_s << u"Download failed: The service redirected to another address"_s;
    }

    void fileThatMisbehavesFailsItsRow()
    {
        QFETCH(QString, misbehaviour);
        QFETCH(QString, rowStatus);
        Settings::LastUpdate.set(u"2026-01-01"_s);
        m_exchange->list = "<updates>" + updateEntry("2026-11-02", "classics", 1) + "</updates>";
        m_exchange->files.insert(u"classics"_s, drinkFile(u"Kir"_s, u"Cassis"_s));
        // A second exchange that holds the same files, so a redirect that was followed would
        // succeed and merge KIR.
        FakeExchange elsewhere;
        elsewhere.files = m_exchange->files;
        if (misbehaviour == u"cut off")
            m_exchange->cutOffFileBytes = 5000;
        else if (misbehaviour == u"packed")
            m_exchange->packedFileBytes = 12 * 1024 * 1024;
        else
            m_exchange->redirectFilesTo = elsewhere.address().replace(u"127.0.0.1"_s, u"localhost"_s);

        UpdateWindow window(*m_store->db, m_store->dir());
        runUpdate(window);
        QVERIFY2(::rowStatus(window, 0).startsWith(rowStatus), qPrintable(::rowStatus(window, 0)));
        // The redirect is refused without contacting the other host at all.
        QVERIFY(elsewhere.requests().isEmpty());
        QCOMPARE(m_store->db->FindDrinkId(u"KIR"_s), -1);
        QCOMPARE(Settings::LastUpdate.get(), u"2026-01-01"_s);
        verifyNoDownloadsLeft();
    }

    // At most a hundred files an update, the oldest first; the date remembered stops short of the rest, so the
    // next update brings them.
    void aLongListComesInParts()
    {
        Settings::LastUpdate.set(u"2026-01-01"_s);
        QByteArray list = "<updates>";
        // Files are dated one day apart from 2026-02-01, so their order by date is their order by
        // index.
        for (int i = 0; i < UpdateWindow::kMostFiles + 3; ++i) {
            const QByteArray name = "file" + QByteArray::number(i);
            const QByteArray date = QDate(2026, 2, 1).addDays(i).toString(Qt::ISODate).toLatin1();
            list += updateEntry(date.constData(), name.constData(), 1);
            m_exchange->files.insert(QString::fromLatin1(name), drinkFile(u"Drink %1"_s.arg(i), u"Gin"_s));
        }
        m_exchange->list = list + "</updates>";

        UpdateWindow window(*m_store->db, m_store->dir());
        runUpdate(window);
        QCOMPARE(m_exchange->requests().size() - 3, UpdateWindow::kMostFiles); // besides reachability, version, list
        QCOMPARE(::rowStatus(window, UpdateWindow::kMostFiles), u"Left for the next update"_s);
        // The assertions on DRINK 99 and DRINK 100 hold only if kMostFiles is 100, as they take it
        // to be. In that case indices 0 to 99 are merged and the three after them are left.
        QVERIFY(m_store->db->FindDrinkId(u"DRINK 99"_s) != -1);
        QCOMPARE(m_store->db->FindDrinkId(u"DRINK 100"_s), -1);
        // The date of the last file fetched, 2026-02-01 plus kMostFiles − 1 days (2026-05-11 for
        // 100), so the next update asks for the files after it.
        QCOMPARE(
            Settings::LastUpdate.get(), QDate(2026, 2, 1).addDays(UpdateWindow::kMostFiles - 1).toString(Qt::ISODate));
    }

    // Cancel stops a download that drips at once: the window closes, nothing is merged or remembered.
    void cancelStopsAtOnce()
    {
        Settings::LastUpdate.set(u"2026-01-01"_s);
        m_exchange->list = "<updates>" + updateEntry("2026-11-02", "classics", 1) + "</updates>";
        // The file is sent slowly enough that it is still downloading when Cancel is clicked at
        // 1500 ms.
        m_exchange->dripFileMs = 200;
        UpdateWindow window(*m_store->db, m_store->dir());
        QTimer::singleShot(1500, &window, [&window] {
            // Cancel must still be enabled while a download runs.
            QVERIFY(window.findChild<QPushButton *>(u"cmdCancel"_s)->isEnabled());
            window.findChild<QPushButton *>(u"cmdCancel"_s)->click();
        });
        window.show();
        QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), 20000);
        // Cancel rejects the dialog, which tells it apart from the OK path.
        QCOMPARE(window.result(), int(QDialog::Rejected));
        QVERIFY(!window.mergedUpdates());
        QCOMPARE(Settings::LastUpdate.get(), u"2026-01-01"_s);
        verifyNoDownloadsLeft();
    }

    void okClosesOnlyWhenTheExchangeIsOver()
    {
        // An empty list lets the exchange end at once with nothing to fetch.
        m_exchange->list = "<updates/>";
        UpdateWindow window(*m_store->db, m_store->dir());
        window.show();
        auto *ok = window.findChild<QPushButton *>(QStringLiteral("cmdOK"));
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        QCOMPARE(window.windowTitle(), QStringLiteral("Pourwell Update"));
        QTRY_VERIFY_WITH_TIMEOUT(window.isFinished(), 20000);
        // Clicked only once the exchange is over; the test checks that this click closes the
        // window with Accepted.
        QTest::mouseClick(ok, Qt::LeftButton);
        QVERIFY(!window.isVisible());
        QCOMPARE(window.result(), int(QDialog::Accepted));
    }
};

QTEST_MAIN(TestUpdateWindow)
#include "tst_updatewindow.moc"
