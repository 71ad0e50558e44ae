// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/ExchangeDates.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The one date rule of both ends of the exchange: every form either end read before is still read.
class TestExchangeDates : public QObject
{
    Q_OBJECT

private slots:
    void readsEveryFormEitherEndSent_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("date");
        QTest::newRow("ISO") << u"2026-12-13"_s << QDate(2026, 12, 13);
        // The two-digit year "03" is read as 2003.
        QTest::newRow("US, two-digit year") << u"6/30/03"_s << QDate(2003, 6, 30);
        // Surrounding spaces are ignored.
        QTest::newRow("US, four-digit year") << u" 6/30/2003 "_s << QDate(2003, 6, 30);
        QTest::newRow("day.month.year") << u"30.6.2003"_s << QDate(2003, 6, 30);
        // The form is valid, but February has no 30th, so no date results.
        QTest::newRow("no such day") << u"2/30/2003"_s << QDate();
        QTest::newRow("not a date") << u"soon"_s << QDate();
        QTest::newRow("empty") << QString() << QDate();
    }

    void readsEveryFormEitherEndSent()
    {
        QFETCH(QString, text);
        QFETCH(QDate, date);
        // value_or turns a failed parse into a null QDate, so failing rows compare against
        // QDate().
        QCOMPARE(ExchangeDates::parse(text).value_or(QDate()), date);
    }

    // Month and day are zero-padded to two digits.
    void writesIso() { QCOMPARE(ExchangeDates::format(QDate(2003, 6, 30)), u"2003-06-30"_s); }
};

QTEST_GUILESS_MAIN(TestExchangeDates)
#include "tst_exchangedates.moc"
