#include "mainwindow/DrinkListModel.h"
#include "mainwindow/LetterIndex.h"

#include <QTest>

class TestLetterIndex : public QObject
{
    Q_OBJECT

private slots:
    void startsOfLetters()
    {
        LetterIndex index;
        index.build(QStringList {
            u"7 AND 7"_qs, u"ALEXANDER"_qs, u"AMERICANO"_qs, u"BELLINI"_qs, u"bramble"_qs, u"MOJITO"_qs });
        QCOMPARE(index.table()[1], 1); // A
        QCOMPARE(index.table()[2], 3); // B
        QCOMPARE(index.table()[13], 5); // M
        QCOMPARE(index.table()[26], 0); // Z: none
        QCOMPARE(index.startFor(u"Mo"_qs), 5);
        QCOMPARE(index.startFor(u"mo"_qs), 0);
        QCOMPARE(index.startFor(u"7"_qs), 0);
        QCOMPARE(index.startFor(QString()), 0);
    }

    // The list keeps names in order ignoring letter case, so a prefix is found by bisection.
    void findPrefix_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("row");
        QTest::newRow("first of several") << u"AM"_qs << 0 << 1;
        QTest::newRow("case ignored") << u"bra"_qs << 0 << 3;
        QTest::newRow("empty text") << QString() << 0 << 0;
        QTest::newRow("absent") << u"ZOMBIE"_qs << 0 << -1;
        QTest::newRow("from a start") << u"M"_qs << 4 << 4;
        QTest::newRow("longer than names") << u"MOJITO ROYALE"_qs << 0 << -1;
    }

    void findPrefix()
    {
        QFETCH(QString, prefix);
        QFETCH(int, start);
        QFETCH(int, row);
        DrinkListModel model;
        model.setDrinks({ { 1, u"MOJITO"_qs }, { 2, u"AMERICANO"_qs }, { 3, u"ALEXANDER"_qs }, { 4, u"bramble"_qs },
            { 5, u"AMARETTO SOUR"_qs } });
        QCOMPARE(model.names(),
            (QStringList { u"ALEXANDER"_qs, u"AMARETTO SOUR"_qs, u"AMERICANO"_qs, u"bramble"_qs, u"MOJITO"_qs }));
        QCOMPARE(model.findPrefix(prefix, start), row);
    }

    // Drinks added and removed one at a time take their places in the order, with their names intact, though the
    // names share one buffer.
    void singleDrinksKeepTheOrder()
    {
        DrinkListModel model;
        model.setDrinks({ { 1, u"MOJITO"_qs }, { 2, u"AMERICANO"_qs }, { 3, u"ŻUBRÓWKA SOUR"_qs } });
        QCOMPARE(model.insertDrink({ 4, u"GIMLET"_qs }), 1);
        model.removeDrinkAt(model.rowOf(2));
        QCOMPARE(model.insertDrink({ 5, u"ÉCLAIR"_qs }), 2);
        QCOMPARE(model.names(), (QStringList { u"GIMLET"_qs, u"MOJITO"_qs, u"ÉCLAIR"_qs, u"ŻUBRÓWKA SOUR"_qs }));
        QCOMPARE(model.data(model.index(3), Qt::DisplayRole).toString(), u"ŻUBRÓWKA SOUR"_qs);
        QCOMPARE(model.data(model.index(3), DrinkListModel::IdRole).toInt(), 3);
        QCOMPARE(model.rowOf(2), -1);
        QCOMPARE(model.findPrefix(u"éc"_qs, 0), 2);
    }
};

QTEST_APPLESS_MAIN(TestLetterIndex)
#include "tst_letterindex.moc"
