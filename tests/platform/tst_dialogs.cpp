// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/TitleRoom.h"

#include <QApplication>
#include <QDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Each facade warns when test mode answers for it; tests that expect that say so here.
void expectUnscriptedWarning()
{
    // Each call absorbs one matching warning, so a test that expects several automatic answers
    // calls this once per answer, as the clear-all test does with four.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"unscripted"_s));
}

} // namespace

// Runs the dialog facades in test mode, where each call takes the next queued answer (or an
// automatic one) and records what it was asked, so the tests can check both the answers and the
// questions.
class TestDialogs : public QObject
{
    Q_OBJECT

private slots:
    // Gives the empty-title fallback a known value, checked both by shownTitle and by the real box
    // below.
    void initTestCase() { QCoreApplication::setApplicationName(u"Pourwell Test"_s); }

    // Runs before every test function: records and queued answers from the previous test are
    // dropped, and test mode is switched back on after a test that turned it off for MessageBox.
    void init()
    {
        Dialogs::clearAll();
        Dialogs::setTestMode(true);
        // A queued answer that was never used shows up as an automatic answer; that is a fault unless expected.
        QTest::failOnWarning(QRegularExpression(u"unscripted"_s));
    }

    // Queued answers are used first in, first out: No goes to the first box and Discard to the
    // second, whatever the default button says.
    void messageBoxAnswersInQueuedOrderAndRecordsTheQuestions()
    {
        MessageBox::setNextAnswer(QMessageBox::No);
        MessageBox::setNextAnswer(QMessageBox::Discard);
        QCOMPARE(MessageBox::show(nullptr, u"Delete the recipe?"_s, u"Delete"_s, QMessageBox::Yes | QMessageBox::No,
                     QMessageBox::Question, QMessageBox::Yes),
            QMessageBox::No);
        QCOMPARE(MessageBox::show(nullptr, u"Save your changes?"_s, QString(),
                     QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Warning),
            QMessageBox::Discard);

        // asked() keeps every call in order, with the arguments exactly as passed.
        const QList<MessageBox::Asked> asked = MessageBox::asked();
        QCOMPARE(asked.size(), 2);
        QCOMPARE(asked[0].prompt, u"Delete the recipe?"_s);
        QCOMPARE(asked[0].title, u"Delete"_s);
        QCOMPARE(asked[0].buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(asked[0].icon, QMessageBox::Question);
        QCOMPARE(asked[0].defaultButton, QMessageBox::Yes);
        QCOMPARE(asked[1].prompt, u"Save your changes?"_s);
        QCOMPARE(asked[1].title, QString()); // reported as the window asked, not as shown
        QCOMPARE(asked[1].buttons, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        QCOMPARE(asked[1].icon, QMessageBox::Warning);
        // The second call passes no default button, so the recorded default is NoButton.
        QCOMPARE(asked[1].defaultButton, QMessageBox::NoButton);
    }

    // An empty title becomes the application name set in initTestCase; any other title passes
    // through unchanged.
    void emptyTitleShowsTheApplicationName()
    {
        QCOMPARE(MessageBox::shownTitle(QString()), u"Pourwell Test"_s);
        QCOMPARE(MessageBox::shownTitle(u"Delete"_s), u"Delete"_s);
    }

    // The only real box in the tests: it is answered from inside its own event loop, so nothing waits on a user.
    void realMessageBoxShowsWhatWasAsked()
    {
        // Only MessageBox leaves test mode here; init turns it back on for the next test.
        MessageBox::setTestMode(false);
        QString shownTitle;
        QString shownText;
        QMessageBox::Icon shownIcon = QMessageBox::NoIcon;
        QMessageBox::StandardButton shownDefault = QMessageBox::NoButton;
        int shownWidth = 0;
        int titleWidth = 0;
        QTimer answerer;
        // The timer fires while show() is blocked in the box's modal loop; the handler looks for a
        // visible QMessageBox among the top-level windows, records what it shows, then clicks No
        // to end the loop.
        connect(&answerer, &QTimer::timeout, this, [&] {
            const QWidgetList windows = QApplication::topLevelWidgets();
            for (QWidget *window : windows) {
                auto *box = qobject_cast<QMessageBox *>(window);
                if (!box || !box->isVisible())
                    continue;
                shownTitle = box->windowTitle();
                shownText = box->text();
                shownIcon = box->icon();
                // defaultButton() gives the push button, so standardButton() maps it back to the
                // enum for comparison.
                shownDefault = box->standardButton(box->defaultButton());
                shownWidth = box->width();
                // Measured while the box is visible, so it reflects the title and font actually
                // shown.
                titleWidth = TitleRoom::neededWidth(box);
                box->button(QMessageBox::No)->click();
            }
        });
        // Repeats every 10 ms until the box is up; before that the handler finds no visible box
        // and does nothing.
        answerer.start(10);

        const QMessageBox::StandardButton answer = MessageBox::show(nullptr, u"Empty the shelf?"_s, QString(),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::Critical, QMessageBox::Yes);
        QCOMPARE(answer, QMessageBox::No);
        // An empty title was passed, so the box shows the application name.
        QCOMPARE(shownTitle, u"Pourwell Test"_s);
        QCOMPARE(shownText, u"Empty the shelf?"_s);
        QCOMPARE(shownIcon, QMessageBox::Critical);
        QCOMPARE(shownDefault, QMessageBox::Yes);
        // Its title bar is not cut off, short as the text is.
        QVERIFY2(shownWidth >= titleWidth, qPrintable(u"%1 < %2"_s.arg(shownWidth).arg(titleWidth)));
        // A real box is still recorded in asked(), like an answered one.
        QCOMPARE(MessageBox::asked().size(), 1);
    }

    // Every other window is widened for its title as it is shown.
    void windowsMakeRoomForTheirTitle()
    {
        // Uses a display name so the decorated title is longer than the bare one. It is cleared
        // again at the end so later tests do not see it.
        QGuiApplication::setApplicationDisplayName(u"Pourwell"_s);
        TitleRoom::Filter filter;
        // Installed on the whole application so the filter sees the dialog being shown; it is
        // removed at the end.
        qApp->installEventFilter(&filter);
        QDialog dialog;
        dialog.setWindowTitle(u"Color Scheme"_s);
        // A small starting width leaves the widening to the filter.
        dialog.resize(120, 100);
        dialog.show();
        QVERIFY(dialog.width() >= TitleRoom::neededWidth(&dialog));
        // The needed width is more than the title joined to the display name by an em dash, so the
        // measure covers at least the full decorated title.
        QVERIFY(TitleRoom::neededWidth(&dialog)
            > QFontMetrics(dialog.font()).horizontalAdvance(u"Color Scheme \u2014 Pourwell"_s));
        qApp->removeEventFilter(&filter);
        QGuiApplication::setApplicationDisplayName(QString());
    }

    // Rows give the order an unscripted box is answered in. The default button wins when one is
    // given. Otherwise Ok, Yes and No are preferred in that order, even over a button that comes
    // earlier in the enum. Failing those, the lowest enum value wins: for Discard | Save that is
    // Save, which comes before Discard in QMessageBox's enum although it is listed second.
    void testModeAnswersUnscriptedBoxes_data()
    {
        QTest::addColumn<QMessageBox::StandardButtons>("buttons");
        QTest::addColumn<QMessageBox::StandardButton>("defaultButton");
        QTest::addColumn<QMessageBox::StandardButton>("expected");
        const QMessageBox::StandardButton none = QMessageBox::NoButton;
        QTest::newRow("default button wins")
            << (QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel) << QMessageBox::Cancel << QMessageBox::Cancel;
        QTest::newRow("ok alone") << QMessageBox::StandardButtons(QMessageBox::Ok) << none << QMessageBox::Ok;
        QTest::newRow("ok before cancel") << (QMessageBox::Ok | QMessageBox::Cancel) << none << QMessageBox::Ok;
        QTest::newRow("yes before no") << (QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel) << none
                                       << QMessageBox::Yes;
        QTest::newRow("no before cancel") << (QMessageBox::No | QMessageBox::Cancel) << none << QMessageBox::No;
        QTest::newRow("yes before a button declared earlier")
            << (QMessageBox::Save | QMessageBox::Yes) << none << QMessageBox::Yes;
        QTest::newRow("otherwise the first declared")
            << (QMessageBox::Discard | QMessageBox::Save) << none << QMessageBox::Save;
    }

    void testModeAnswersUnscriptedBoxes()
    {
        QFETCH(QMessageBox::StandardButtons, buttons);
        QFETCH(QMessageBox::StandardButton, defaultButton);
        QFETCH(QMessageBox::StandardButton, expected);
        // With nothing queued, each row produces exactly one unscripted warning.
        expectUnscriptedWarning();
        QCOMPARE(MessageBox::show(nullptr, u"Proceed?"_s, u"Check"_s, buttons, QMessageBox::Question, defaultButton),
            expected);
        QCOMPARE(MessageBox::asked().size(), 1);
        QCOMPARE(MessageBox::asked().constFirst().buttons, buttons);
    }

    void fileDialogReturnsScriptedNamesAndCancels()
    {
        // An empty name is queued as a cancel: the second call returns an empty string.
        FileDialog::setNextFileName(u"/tmp/menu.xml"_s);
        FileDialog::setNextFileName(QString());
        QCOMPARE(FileDialog::getOpenFileName(nullptr, u"Import"_s, u"/home/bar"_s, u"Recipes (*.xml)"_s),
            u"/tmp/menu.xml"_s);
        QCOMPARE(FileDialog::getOpenFileName(nullptr, u"Import again"_s, QString(), QString()), QString());

        // The caption, folder and filter are recorded per call; the second call's empty folder and
        // filter are not checked.
        const QList<FileDialog::Asked> asked = FileDialog::asked();
        QCOMPARE(asked.size(), 2);
        QCOMPARE(asked[0].caption, u"Import"_s);
        QCOMPARE(asked[0].dir, u"/home/bar"_s);
        QCOMPARE(asked[0].filter, u"Recipes (*.xml)"_s);
        QCOMPARE(asked[1].caption, u"Import again"_s);
    }

    void colorDialogReturnsScriptedColoursAndCancels()
    {
        // std::nullopt queues a cancel, so the second getColor returns an empty optional.
        ColorDialog::setNextColor(QColor(Qt::red));
        ColorDialog::setNextColor(std::nullopt);
        QVERIFY(ColorDialog::getColor(nullptr, Qt::white, u"Label colour"_s) == QColor(Qt::red));
        QVERIFY(!ColorDialog::getColor(nullptr, Qt::blue).has_value());

        const QList<ColorDialog::Asked> asked = ColorDialog::asked();
        QCOMPARE(asked.size(), 2);
        QCOMPARE(asked[0].initial, QColor(Qt::white));
        QCOMPARE(asked[0].title, u"Label colour"_s);
        QCOMPARE(asked[1].initial, QColor(Qt::blue));
        // The title defaults to empty when the call omits it.
        QCOMPARE(asked[1].title, QString());
    }

    void printerDialogReturnsScriptedAnswers()
    {
        QPrinter printer;
        // PrinterDialog keeps only a count of calls, not their arguments.
        PrinterDialog::setNextAnswer(true);
        PrinterDialog::setNextAnswer(false);
        QVERIFY(PrinterDialog::exec(nullptr, printer));
        QVERIFY(!PrinterDialog::exec(nullptr, printer));
        QCOMPARE(PrinterDialog::timesAsked(), 2);
    }

    // After a clear, nothing from an earlier test can answer or be read back.
    void clearAllForgetsCallsAndQueuedAnswers()
    {
        QPrinter printer;
        MessageBox::setNextAnswer(QMessageBox::Cancel);
        FileDialog::setNextFileName(u"/tmp/menu.xml"_s);
        ColorDialog::setNextColor(QColor(Qt::red));
        PrinterDialog::setNextAnswer(true);
        // These four calls use up the first queued answers; the second set queued below stays
        // unused until clearAll drops it.
        MessageBox::show(nullptr, u"Proceed?"_s, QString(), QMessageBox::Ok | QMessageBox::Cancel);
        FileDialog::getOpenFileName(nullptr, u"Import"_s, QString(), QString());
        ColorDialog::getColor(nullptr, Qt::white);
        PrinterDialog::exec(nullptr, printer);
        MessageBox::setNextAnswer(QMessageBox::Cancel);
        FileDialog::setNextFileName(u"/tmp/menu.xml"_s);
        ColorDialog::setNextColor(QColor(Qt::red));
        PrinterDialog::setNextAnswer(true);

        Dialogs::clearAll();
        QVERIFY(MessageBox::asked().isEmpty());
        QVERIFY(FileDialog::asked().isEmpty());
        QVERIFY(ColorDialog::asked().isEmpty());
        QCOMPARE(PrinterDialog::timesAsked(), 0);

        // With every queue empty, each of the four facades answers automatically and warns once.
        for (int i = 0; i < 4; ++i)
            expectUnscriptedWarning();
        // With no default and no queued answer, Ok is chosen ahead of Cancel.
        QCOMPARE(MessageBox::show(nullptr, u"Proceed?"_s, QString(), QMessageBox::Ok | QMessageBox::Cancel),
            QMessageBox::Ok);
        // Unscripted file, colour and printer dialogs all answer as cancelled: an empty name, no
        // colour, false.
        QCOMPARE(FileDialog::getOpenFileName(nullptr, u"Import"_s, QString(), QString()), QString());
        QVERIFY(!ColorDialog::getColor(nullptr, Qt::white).has_value());
        QVERIFY(!PrinterDialog::exec(nullptr, printer));
    }
};

QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
