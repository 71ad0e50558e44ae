// SPDX-License-Identifier: GPL-3.0-or-later
// The submission window: when it asks, what reaches the exchange, and that a drink counts as submitted
// only once the exchange has taken it.
#include "FakeExchange.h"
#include "common/GuiTestSupport.h"
#include "common/StoreFixture.h"
#include "exchange/DrinkFileReader.h"
#include "exchange/client/SubmitWindow.h"
#include "platform/network/HttpClient.h"
#include "store/DrinkPictures.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QUrlQuery>

namespace {

QString panel(QWidget &window)
{
    // The panel text is the first label inside the status bar named StatusBar1.
    return window.findChild<QStatusBar *>(QStringLiteral("StatusBar1"))->findChild<QLabel *>()->text();
}

// The drink document a submission body carries, read back as the service reads it.
QList<ExchangedDrink> submittedDrinks(const std::string &body)
{
    const QByteArray bytes = QByteArray::fromStdString(body);
    // Bodies in any other form give an empty list, which the size checks then reject.
    if (!bytes.startsWith("xml_doc="))
        return {};
    // The 8-character prefix is cut, and '+' becomes a space before percent-decoding, so an
    // encoded %2B still comes back as a plus.
    return readDrinkFile(QByteArray::fromPercentEncoding(bytes.mid(8).replace('+', ' ')), QStringLiteral("body"));
}

// Answers the next modal window with `act`, once it is up.
template <typename Act> void whenModalOpens(Act act)
{
    // A zero-delay shot runs once an event loop turns, which is the modal window's own;
    // QTRY_VERIFY waits until a SubmitWindow is the active modal one, then hands it to act.
    QTimer::singleShot(0, [act] {
        QTRY_VERIFY(qobject_cast<SubmitWindow *>(QApplication::activeModalWidget()));
        act(*qobject_cast<SubmitWindow *>(QApplication::activeModalWidget()));
    });
}

} // namespace

class TestSubmitWindow : public QObject
{
    Q_OBJECT

    GuiTestEnvironment m_environment;
    // The store and the exchange are made anew by init for each test function.
    std::unique_ptr<StoreFixture> m_store;
    std::unique_ptr<FakeExchange> m_exchange;
    // isSubmitted and the SQL in init spell out 7, so they must change together with this id.
    const qint32 m_drinkId = 7;

    bool isSubmitted() { return m_store->scalar("SELECT Submitted FROM Drinks WHERE ID = 7") == 1; }

private slots:
    void init()
    {
        GuiTestEnvironment::reset();
        HttpClient::setTimeoutOverrideForTests(0);
        m_store = std::make_unique<StoreFixture>();
        m_exchange = std::make_unique<FakeExchange>();
        // Submissions go to the fake exchange, which records each post it receives.
        Settings::ExchangeAddress.set(m_exchange->address());
        m_store->addIngredient(1, QStringLiteral("Gin"));
        // The marked, accented ingredient, together with the name and description that hold <, &,
        // a curly apostrophe, %, * and CRLF, checks that the text survives the encoded body.
        m_store->addIngredient(2, QStringLiteral("Jalapeño Tonic"), true);
        m_store->addDrink(m_drinkId, QStringLiteral("GIN & TONIC <NO. 2>"), { 1, 2 });
        m_store->db->ExecuteSql("UPDATE Drinks SET Description = ? WHERE ID = 7",
            EncodeText(QStringLiteral("Build over ice.\r\nGarnish with a lime’s wedge; 100% *good*.")));
    }

    void cleanup()
    {
        m_exchange.reset();
        m_store.reset();
    }

    // Sending a drink to others is chosen on purpose: Enter answers No.
    void enterAnswersNo()
    {
        SubmitWindow window(*m_store->db, m_drinkId);
        window.show();
        // Cancel is the default button, so Return presses it.
        QVERIFY(window.findChild<QPushButton *>(QStringLiteral("CancelButton"))->isDefault());
        QVERIFY(!window.findChild<QPushButton *>(QStringLiteral("OKButton"))->isDefault());
        QTest::keyClick(&window, Qt::Key_Return);
        QVERIFY(m_exchange->submissions().empty());
        // Answering No closes the window without posting anything.
        QVERIFY(!window.isVisible());
    }

    // The drink goes with its lines and its picture.
    void theDrinkArrivesWholeAndIsMarked()
    {
        // Arbitrary bytes, compared byte for byte once they have come through the body.
        const QByteArray picture = QByteArray("\xFF\xD8\xFF\xE0") + "a highball";
        DrinkPictures::write(*m_store->db, m_drinkId, picture);
        SubmitWindow window(*m_store->db, m_drinkId);
        QCOMPARE(window.windowTitle(), QStringLiteral("Drink Submission"));
        window.show();
        QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("OKButton")), Qt::LeftButton);

        const auto sent = m_exchange->submissions();
        QCOMPARE(sent.size(), 1);
        QVERIFY(sent.front().hasHost);
        QCOMPARE(sent.front().target, std::string("/CP/SubmitDrink.asp?"));
        const QList<ExchangedDrink> drinks = submittedDrinks(sent.front().body);
        QCOMPARE(drinks.size(), 1);
        QCOMPARE(drinks.front().name, QStringLiteral("GIN & TONIC <NO. 2>"));
        // Only the second sentence of the directions is checked, by containment.
        QVERIFY(drinks.front().directions.contains(QStringLiteral("a lime’s wedge; 100% *good*.")));
        QCOMPARE(drinks.front().lines.size(), 2);
        // Lines keep their order, and each carries its ingredient's non-alcoholic mark.
        QCOMPARE(drinks.front().lines[1].type, QStringLiteral("Jalapeño Tonic"));
        QVERIFY(drinks.front().lines[1].noAlcohol);
        QVERIFY(!drinks.front().lines[0].noAlcohol);
        QCOMPARE(drinks.front().picture, picture);

        // The drink is marked submitted only after the exchange accepted it.
        QVERIFY(isSubmitted());
        QCOMPARE(panel(window), QStringLiteral("Transfer Complete.  Thank you for your submission"));
        auto *no = window.findChild<QPushButton *>(QStringLiteral("CancelButton"));
        // After success the No button becomes the only way out, relabelled OK, and the send button
        // is hidden.
        QCOMPARE(no->text(), QStringLiteral("OK"));
        QVERIFY(no->isEnabled());
        QVERIFY(window.findChild<QPushButton *>(QStringLiteral("OKButton"))->isHidden());
    }

    void aDrinkThatDidNotArriveStaysUnsubmitted_data()
    {
        QTest::addColumn<QByteArray>("reachability");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("withoutLines");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("posts");
        // The service is reached but answers 500, so one post is made and refused.
        QTest::newRow("service refuses") << QByteArray("0") << 500 << false
                                         << QStringLiteral("The drink exchange refused the drink (status 500).") << 1;
        // When the service is unreachable, the message starts with the exchange's address, and
        // nothing is recorded.
        QTest::newRow("service unreachable")
            << QByteArray("down") << 200 << false << QStringLiteral("The drink exchange at http://127.0.0.1:") << 0;
        // A drink with no lines is refused before any post is made.
        QTest::newRow("drink without lines") << QByteArray("0") << 200 << true
                                             << QStringLiteral("A drink without ingredients cannot be submitted.") << 0;
    }

    void aDrinkThatDidNotArriveStaysUnsubmitted()
    {
        QFETCH(QByteArray, reachability);
        QFETCH(int, status);
        QFETCH(bool, withoutLines);
        QFETCH(QString, message);
        QFETCH(int, posts);
        m_exchange->reachability = reachability;
        m_exchange->submitStatus = status;
        if (withoutLines)
            m_store->db->ExecuteSql("DELETE FROM DrinkInfo WHERE DrinkID = 7");

        SubmitWindow window(*m_store->db, m_drinkId);
        window.show();
        QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("OKButton")), Qt::LeftButton);

        // Exactly one message box is recorded in every case.
        QCOMPARE(MessageBox::asked().size(), 1);
        QVERIFY2(MessageBox::asked().front().prompt.contains(message), qPrintable(MessageBox::asked().front().prompt));
        QCOMPARE(m_exchange->submissions().size(), posts);
        QVERIFY(!isSubmitted());
    }

    // An answer that never came back (the exchange kept the drink, then failed): sending again goes with the same
    // id, so the exchange keeps it once. A changed drink is another submission; a sent one forgets its id.
    void aRetryGoesWithTheSameId()
    {
        m_exchange->submitStatus = 500;
        // Each call opens a new window and returns the id that the last post carried.
        const auto send = [this] {
            SubmitWindow window(*m_store->db, m_drinkId);
            window.show();
            QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("OKButton")), Qt::LeftButton);
            return m_exchange->submissions().back().submissionId;
        };
        const std::string first = send();
        // The id is 36 characters long.
        QCOMPARE(first.size(), 36u);
        // While the exchange keeps refusing, a resend of the unchanged drink reuses its id.
        QCOMPARE(send(), first);
        m_store->db->ExecuteSql("UPDATE Drinks SET Description = 'Stir.' WHERE ID = 7");
        // Changing the description makes a new submission with a new id.
        const std::string changed = send();
        QVERIFY(changed != first);
        m_exchange->submitStatus = 200;
        // The successful send still carries the changed drink's id; afterwards the drink is marked
        // and no pending submission is left.
        QCOMPARE(send(), changed);
        QVERIFY(isSubmitted());
        QCOMPARE(m_store->scalar("SELECT count(*) FROM PendingSubmissions"), 0);
    }

    void whenTheQuestionIsAsked()
    {
        // No stored preference: asked, and "0" is written; checking the box and answering No stops the offers.
        bool shown = false;
        whenModalOpens([&](SubmitWindow &window) {
            shown = true;
            QVERIFY(!window.findChild<QCheckBox *>(QStringLiteral("chkNeverAskAgain"))->isChecked());
            window.findChild<QCheckBox *>(QStringLiteral("chkNeverAskAgain"))->setChecked(true);
            QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("CancelButton")), Qt::LeftButton);
        });
        // Returns true because the window was shown.
        QVERIFY(SubmitWindow::offerNewDrink(*m_store->db, m_drinkId, nullptr));
        QVERIFY(shown);
        QCOMPARE(GuiTestEnvironment::setting(QStringLiteral("neverAsk")), QStringLiteral("1"));
        // With "1" stored these calls return false; no handler is armed, so a window opening here
        // would block the test instead of failing it.
        QVERIFY(!SubmitWindow::offerNewDrink(*m_store->db, m_drinkId, nullptr));
        QVERIFY(!SubmitWindow::offerNewDrink(*m_store->db, m_drinkId, nullptr));
        QCOMPARE(GuiTestEnvironment::setting(QStringLiteral("neverAsk")), QStringLiteral("1"));

        // The menu command asks anyway; the box, left unchecked, turns the offers back on.
        shown = false;
        whenModalOpens([&](SubmitWindow &window) {
            shown = true;
            QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("CancelButton")), Qt::LeftButton);
        });
        // The menu command opens the window even though "1" is stored.
        SubmitWindow::offerSelectedDrink(*m_store->db, m_drinkId, nullptr);
        QVERIFY(shown);
        // The unchecked box writes "0" back, and answering No submits nothing.
        QCOMPARE(GuiTestEnvironment::setting(QStringLiteral("neverAsk")), QStringLiteral("0"));
        QVERIFY(!isSubmitted());
    }
};

// The window tests show widgets and so need a full application object.
QTEST_MAIN(TestSubmitWindow)
#include "tst_submitwindow.moc"
