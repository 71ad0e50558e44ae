// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/DrinkListModel.h"
#include "mainwindow/LetterIndex.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestLetterIndex : public QObject
{
    Q_OBJECT

private slots:
    void startsOfLetters()
    {
        LetterIndex index;
        index.build(
            QStringList { u"7 AND 7"_s, u"ALEXANDER"_s, u"AMERICANO"_s, u"BELLINI"_s, u"bramble"_s, u"MOJITO"_s });
        // Slot 1 is A. ALEXANDER is row 1 because "7 AND 7" sorts first and takes row 0.
        QCOMPARE(index.table()[1], 1); // A
        // BELLINI at row 3 starts the B's. The later "bramble" begins with a small letter, and the
        // table keeps the first row for each letter.
        QCOMPARE(index.table()[2], 3); // B
        QCOMPARE(index.table()[13], 5); // M
        // A letter that starts no name holds 0, which is also the top row, so a lookup for it
        // starts from the top.
        QCOMPARE(index.table()[26], 0); // Z: none
        QCOMPARE(index.startFor(u"Mo"_s), 5);
        // Only a capital first letter is looked up in the table. "mo", a digit or empty text all
        // give row 0, and the search runs on from there.
        QCOMPARE(index.startFor(u"mo"_s), 0);
        QCOMPARE(index.startFor(u"7"_s), 0);
        QCOMPARE(index.startFor(QString()), 0);
    }

    // The list keeps names in order ignoring letter case, so a prefix is found by bisection.
    void findPrefix_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("row");
        // In the sorted list below, "AM" fits AMARETTO SOUR at row 1 and AMERICANO at row 2, and
        // the first of them is returned. A row of -1 means that nothing fits.
        QTest::newRow("first of several") << u"AM"_s << 0 << 1;
        QTest::newRow("case ignored") << u"bra"_s << 0 << 3;
        QTest::newRow("empty text") << QString() << 0 << 0;
        QTest::newRow("absent") << u"ZOMBIE"_s << 0 << -1;
        QTest::newRow("from a start") << u"M"_s << 4 << 4;
        QTest::newRow("longer than names") << u"MOJITO ROYALE"_s << 0 << -1;
    }

    void findPrefix()
    {
        QFETCH(QString, prefix);
        QFETCH(int, start);
        QFETCH(int, row);
        DrinkListModel model;
        // The drinks are given out of order; setDrinks sorts them by name, ignoring case, as the
        // next check shows.
        model.setDrinks({ { 1, u"MOJITO"_s }, { 2, u"AMERICANO"_s }, { 3, u"ALEXANDER"_s }, { 4, u"bramble"_s },
            { 5, u"AMARETTO SOUR"_s } });
        QCOMPARE(model.names(),
            (QStringList { u"ALEXANDER"_s, u"AMARETTO SOUR"_s, u"AMERICANO"_s, u"bramble"_s, u"MOJITO"_s }));
        QCOMPARE(model.findPrefix(prefix, start), row);
    }

    // Drinks added and removed one at a time take their places in the order, with their names intact, though the
    // names share one buffer.
    void singleDrinksKeepTheOrder()
    {
        DrinkListModel model;
        model.setDrinks({ { 1, u"MOJITO"_s }, { 2, u"AMERICANO"_s }, { 3, u"ŻUBRÓWKA SOUR"_s } });
        // GIMLET goes between AMERICANO and MOJITO, so insertDrink reports row 1.
        QCOMPARE(model.insertDrink({ 4, u"GIMLET"_s }), 1);
        model.removeDrinkAt(model.rowOf(2));
        // ÉCLAIR lands after MOJITO and before ŻUBRÓWKA SOUR: the order ignores case but not
        // accents. findPrefix still matches the small "éc" against it.
        QCOMPARE(model.insertDrink({ 5, u"ÉCLAIR"_s }), 2);
        QCOMPARE(model.names(), (QStringList { u"GIMLET"_s, u"MOJITO"_s, u"ÉCLAIR"_s, u"ŻUBRÓWKA SOUR"_s }));
        QCOMPARE(model.data(model.index(3), Qt::DisplayRole).toString(), u"ŻUBRÓWKA SOUR"_s);
        QCOMPARE(model.data(model.index(3), DrinkListModel::IdRole).toInt(), 3);
        QCOMPARE(model.rowOf(2), -1);
        QCOMPARE(model.findPrefix(u"éc"_s, 0), 2);
    }
};

// No application object is created, because only the model and the index are exercised and no
// widget is built.
QTEST_APPLESS_MAIN(TestLetterIndex)
#include "tst_letterindex.moc"
