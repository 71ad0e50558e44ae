// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/StringBuilder.h"

#include <QTest>

#include <climits>

using namespace Qt::Literals::StringLiterals;

namespace {

// Appends the pieces one by one in list order and returns the builder, so each test starts from a
// known element list.
StringBuilder builderOf(const QStringList &pieces)
{
    StringBuilder builder;
    for (const QString &piece : pieces)
        builder.AppendElement(piece);
    return builder;
}

} // namespace

// Tests of StringBuilder: joining with and without a delimiter, element access by index, removal
// from the end and Reset.
class TestStringBuilder : public QObject
{
    Q_OBJECT

private slots:
    void joinsPiecesInOrder_data();
    void joinsPiecesInOrder();
    void removeLastElementThenAppend();
    void updateElementReplacesInRange();
    void outOfRangeIndexesChangeNothing_data();
    void outOfRangeIndexesChangeNothing();
    void resetEmptiesAndBuilderStaysUsable();
};

void TestStringBuilder::joinsPiecesInOrder_data()
{
    QTest::addColumn<QStringList>("pieces");
    QTest::addColumn<QString>("delimiter");
    QTest::addColumn<QString>("joined");
    QTest::addColumn<QString>("delimited");

    // With no elements both joins give an empty string.
    QTest::newRow("empty") << QStringList() << u","_s << QString() << QString();
    QTest::newRow("one piece") << QStringList { u"a"_s } << u","_s << u"a"_s << u"a"_s;
    QTest::newRow("three letters") << QStringList { u"a"_s, u"b"_s, u"c"_s } << u","_s << u"abc"_s << u"a,b,c"_s;
    QTest::newRow("longer delimiter") << QStringList { u"gin"_s, u"tonic"_s } << u" & "_s << u"gintonic"_s
                                      << u"gin & tonic"_s;
    // Empty pieces still count as elements: the delimited form of these three pieces has two
    // delimiters, ;x;, while the plain join is just x.
    QTest::newRow("empty pieces count") << QStringList { QString(), u"x"_s, QString() } << u";"_s << u"x"_s << u";x;"_s;
    // An empty delimiter makes the delimited form equal to the plain join.
    QTest::newRow("empty delimiter") << QStringList { u"a"_s, u"b"_s } << QString() << u"ab"_s << u"ab"_s;
}

void TestStringBuilder::joinsPiecesInOrder()
{
    QFETCH(QStringList, pieces);
    QFETCH(QString, delimiter);
    QFETCH(QString, joined);
    QFETCH(QString, delimited);

    const StringBuilder builder = builderOf(pieces);
    QCOMPARE(builder.toString(), joined);
    QCOMPARE(builder.toDelimitedString(delimiter), delimited);
    // Elements counts every appended piece, empty ones included, and Items gives them back in
    // order.
    QCOMPARE(builder.Elements(), pieces.size());
    QCOMPARE(builder.Items(), pieces);
    for (int index = 0; index < pieces.size(); ++index)
        QCOMPARE(builder.GetElement(index), pieces.at(index));
}

void TestStringBuilder::removeLastElementThenAppend()
{
    StringBuilder builder = builderOf({ u"a"_s, u"b"_s, u"c"_s });
    QVERIFY(builder.removeLastElement());
    QCOMPARE(builder.toString(), u"ab"_s);
    QCOMPARE(builder.Elements(), 2);
    // After the removal the old last index 2 is out of range and reads as an empty string.
    QCOMPARE(builder.GetElement(2), QString());

    builder.AppendElement(u"d"_s);
    QCOMPARE(builder.toString(), u"abd"_s);
    QCOMPARE(builder.Items(), (QStringList { u"a"_s, u"b"_s, u"d"_s }));

    // Three removals empty the builder; the fourth finds nothing and returns false.
    QVERIFY(builder.removeLastElement());
    QVERIFY(builder.removeLastElement());
    QVERIFY(builder.removeLastElement());
    QVERIFY(!builder.removeLastElement());
    QCOMPARE(builder.Elements(), 0);
    QCOMPARE(builder.toString(), QString());
}

void TestStringBuilder::updateElementReplacesInRange()
{
    StringBuilder builder = builderOf({ u"a"_s, u"b"_s, u"c"_s });
    // UpdateElement returns true for an index in range and may change the element's length; the
    // count stays 3.
    QVERIFY(builder.UpdateElement(0, u"x"_s));
    QVERIFY(builder.UpdateElement(2, u"zz"_s));
    QCOMPARE(builder.toDelimitedString(u","_s), u"x,b,zz"_s);
    QCOMPARE(builder.Elements(), 3);
}

void TestStringBuilder::outOfRangeIndexesChangeNothing_data()
{
    QTest::addColumn<int>("index");

    QTest::newRow("-1") << -1;
    // 3 is the count, one past the last valid index 2; INT_MIN and INT_MAX check the two extremes
    // of int.
    QTest::newRow("count") << 3;
    QTest::newRow("beyond count") << 4;
    QTest::newRow("INT_MIN") << INT_MIN;
    QTest::newRow("INT_MAX") << INT_MAX;
}

void TestStringBuilder::outOfRangeIndexesChangeNothing()
{
    QFETCH(int, index);

    StringBuilder builder = builderOf({ u"a"_s, u"b"_s, u"c"_s });
    // Each out-of-range index reads as an empty string, and UpdateElement returns false without
    // touching any element.
    QCOMPARE(builder.GetElement(index), QString());
    QVERIFY(!builder.UpdateElement(index, u"x"_s));
    QCOMPARE(builder.Items(), (QStringList { u"a"_s, u"b"_s, u"c"_s }));

    // A builder with no elements rejects the same indexes the same way.
    StringBuilder empty;
    QCOMPARE(empty.GetElement(index), QString());
    QVERIFY(!empty.UpdateElement(index, u"x"_s));
    QCOMPARE(empty.Elements(), 0);
}

void TestStringBuilder::resetEmptiesAndBuilderStaysUsable()
{
    StringBuilder builder = builderOf({ u"a"_s, u"b"_s });
    // Reset removes every element, and the builder can be appended to afterwards as if new.
    builder.Reset();
    QCOMPARE(builder.Elements(), 0);
    QVERIFY(builder.Items().isEmpty());
    QCOMPARE(builder.toString(), QString());
    QCOMPARE(builder.toDelimitedString(u","_s), QString());
    QVERIFY(!builder.removeLastElement());

    builder.AppendElement(u"x"_s);
    QCOMPARE(builder.toString(), u"x"_s);
    QCOMPARE(builder.GetElement(0), u"x"_s);
}

// No application object is created; these tests need none.
QTEST_APPLESS_MAIN(TestStringBuilder)
#include "tst_stringbuilder.moc"
