// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DatabaseError.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/ErrorBoundary.h"

#include <QTest>

#include <stdexcept>

using namespace Qt::StringLiterals;

// Whatever a command throws becomes one clear message; nothing escapes.
class TestErrorBoundary : public QObject
{
    Q_OBJECT

private slots:
    // Test mode is set once for the whole run; init clears the records so asked() shows only the
    // current test's box.
    void initTestCase() { Dialogs::setTestMode(true); }
    void init() { Dialogs::clearAll(); }

    // kind selects what the command throws: a DatabaseError, a std::exception, std::bad_alloc, or
    // a value that is no exception at all. message is the prompt expected in the one box.
    void failureBecomesOneMessage_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        // A database error is shown as its file, a colon and a space, then the engine's message.
        QTest::newRow("database") << 0 << u"/data/Pourwell.dat: database disk image is malformed"_s;
        QTest::newRow("any exception") << 1 << u"The drink file has no drinks."_s;
        // Out of memory gets a fixed sentence rather than the exception's own text.
        QTest::newRow("out of memory") << 2 << u"There is not enough memory to finish this command."_s;
        QTest::newRow("not an exception") << 3 << u"An unexpected error occurred."_s;
    }

    void failureBecomesOneMessage()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        const bool finished = ErrorBoundary::run(nullptr, [kind] {
            switch (kind) {
            case 0:
                throw DatabaseError(11, u"database disk image is malformed"_s, u"/data/Pourwell.dat"_s);
            case 1:
                throw std::runtime_error("The drink file has no drinks.");
            case 2:
                throw std::bad_alloc();
            default:
                throw 42;
            }
        });
        // run returns false when the command threw, and shows one critical box with only Ok.
        QVERIFY(!finished);
        QCOMPARE(MessageBox::asked().size(), 1);
        QCOMPARE(MessageBox::asked().front().prompt, message);
        QCOMPARE(MessageBox::asked().front().icon, QMessageBox::Critical);
        QCOMPARE(MessageBox::asked().front().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }

    void leadTextComesFirst()
    {
        ErrorBoundary::run(
            nullptr, [] { throw std::runtime_error("disk full"); }, u"Pourwell could not start."_s);
        // Lead text comes first, then a blank line, then the exception's text.
        QCOMPARE(MessageBox::asked().front().prompt, u"Pourwell could not start.\n\ndisk full"_s);
    }

    void finishedCommandShowsNothing()
    {
        int runs = 0;
        // run returns true and shows nothing when the command completes.
        QVERIFY(ErrorBoundary::run(nullptr, [&] { ++runs; }));
        QCOMPARE(runs, 1);
        QVERIFY(MessageBox::asked().isEmpty());
    }
};

QTEST_MAIN(TestErrorBoundary)
#include "tst_errorboundary.moc"
