// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/HashTable.h"

#include <QTest>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// The HashTableError an operation raises, or nothing when it succeeds.
std::optional<HashTableError> errorFrom(const std::function<void()> &operation)
{
    // The operation runs inside the try, so only a HashTableError is captured; any other exception
    // type passes through to QtTest, which fails the test as an unexpected throw.
    try {
        operation();
    } catch (const HashTableError &error) {
        return error;
    }
    return std::nullopt;
}

} // namespace

// Each slot builds its own HashTable, so no state carries between cases; together they pin the
// table's visible rules: default sizes, error numbers, the bucket-then-chain order of Keys and
// Values, and slot reuse.
class TestHashTable : public QObject
{
    Q_OBJECT

private slots:
    void newTableHasDefaultSizes();
    void emptyKeyIsInvalidInEveryKeyedOperation();
    void addOfStoredKeyRaises457AndChangesNothing();
    void itemReadLeavesAbsentKeyOutAndWriteAddsIt();
    // QtTest runs keysSharingABucketAreAllFound once per row added here, fetching the bucket count
    // and key list by column name.
    void keysSharingABucketAreAllFound_data();
    void keysSharingABucketAreAllFound();
    void removeUnlinksFromAnyPlaceInTheChain();
    void removeOfAbsentKeyRaises5();
    void slotsGrowByChunkAndFreedSlotsAreReused();
    void keysAndValuesFollowBucketThenChainOrder();
    void removeAllEmptiesAndKeepsSizes();
    void setSizeKeepsListAndChunkWhenNotPositive();
    void setSizeBelowOneBucketIsRejected();
};

void TestHashTable::newTableHasDefaultSizes()
{
    HashTable table;
    QCOMPARE(table.Count(), 0);
    QCOMPARE(table.Capacity(), 2048);
    QVERIFY(table.Keys().isEmpty());
    QVERIFY(table.Values().isEmpty());

    // 2049 keys is one more than the default capacity of 2048, so the last Add must grow the
    // slots; the check after it expects growth by one chunk of 1024.
    for (int id = 1; id <= 2049; ++id)
        table.Add(QString::number(id), QString());
    QCOMPARE(table.Count(), 2049);
    QCOMPARE(table.Capacity(), 2048 + 1024);
    // 1024 buckets: "1" (bucket 441) comes before "2" (bucket 450).
    const QStringList keys = table.Keys();
    QVERIFY(keys.indexOf(u"1"_s) < keys.indexOf(u"2"_s));
}

void TestHashTable::emptyKeyIsInvalidInEveryKeyedOperation()
{
    HashTable table;
    // Each keyed operation is wrapped in a named lambda so the same checks run on all five, and
    // the name goes into QVERIFY2's message to show which one did not raise. Item gets an empty
    // literal rather than a null QString, covering the empty-but-not-null case as well.
    const std::vector<std::pair<const char *, std::function<void()>>> operations = {
        { "Exists", [&] { table.Exists(QString()); } },
        { "Add", [&] { table.Add(QString(), u"v"_s); } },
        { "Item", [&] { table.Item(u""_s); } },
        { "SetItem", [&] { table.SetItem(QString(), u"v"_s); } },
        { "Remove", [&] { table.Remove(QString()); } },
    };
    for (const auto &[name, operation] : operations) {
        const auto error = errorFrom(operation);
        QVERIFY2(error.has_value(), name);
        QCOMPARE(error->number(), 1001);
        QCOMPARE(error->description(), u"Invalid key"_s);
    }
    // The failed Add and SetItem must not have stored anything.
    QCOMPARE(table.Count(), 0);
}

void TestHashTable::addOfStoredKeyRaises457AndChangesNothing()
{
    HashTable table;
    table.Add(u"12"_s, u"first"_s);

    // A second Add of the same key must raise rather than overwrite; the checks after it confirm
    // that the count, the first value and the key list are untouched.
    const auto error = errorFrom([&] { table.Add(u"12"_s, u"second"_s); });
    QVERIFY(error.has_value());
    QCOMPARE(error->number(), 457);
    QCOMPARE(table.Count(), 1);
    QCOMPARE(table.Item(u"12"_s), u"first"_s);
    QCOMPARE(table.Keys(), QStringList { u"12"_s });
}

void TestHashTable::itemReadLeavesAbsentKeyOutAndWriteAddsIt()
{
    HashTable table;
    // Reading an absent key returns an empty string and must not create an entry, unlike SetItem
    // below, which adds on the first write and overwrites on the second without changing the
    // count.
    QCOMPARE(table.Item(u"7"_s), QString());
    QVERIFY(!table.Exists(u"7"_s));
    QCOMPARE(table.Count(), 0);

    table.SetItem(u"7"_s, u"gin"_s);
    QVERIFY(table.Exists(u"7"_s));
    QCOMPARE(table.Item(u"7"_s), u"gin"_s);
    QCOMPARE(table.Count(), 1);

    table.SetItem(u"7"_s, u"rum"_s);
    QCOMPARE(table.Item(u"7"_s), u"rum"_s);
    QCOMPARE(table.Count(), 1);
}

void TestHashTable::keysSharingABucketAreAllFound_data()
{
    QTest::addColumn<int>("hashSize");
    QTest::addColumn<QStringList>("keys");

    QTest::newRow("permuted digits") << 1024 << QStringList { u"12"_s, u"21"_s };
    // Only the low byte of a character counts towards the hash: 'Ł' is 0x141 and 'A' is 0x41. Hashing the
    // whole character would put 'A' in an earlier bucket and list it first.
    QTest::newRow("same low byte") << 1024 << QStringList { u"\u0141"_s, u"A"_s };
    // With a single bucket every key shares one chain, so lookups must compare whole keys exactly:
    // case, length, a trailing space, character order and the high byte of 'š' (0x161, same low
    // byte as 'a') must all tell keys apart.
    QTest::newRow("one bucket, exact comparison")
        << 1 << QStringList { u"a"_s, u"A"_s, u"ab"_s, u"a "_s, u"ba"_s, u"\u0161"_s };
}

void TestHashTable::keysSharingABucketAreAllFound()
{
    QFETCH(int, hashSize);
    QFETCH(QStringList, keys);

    HashTable table;
    // SetSize comes before any Add, since the other tests show that it empties the table.
    table.SetSize(hashSize);
    for (const QString &key : keys)
        table.Add(key, u"value of "_s + key);

    QCOMPARE(table.Count(), keys.size());
    for (const QString &key : keys) {
        QVERIFY2(table.Exists(key), qPrintable(key));
        QCOMPARE(table.Item(key), u"value of "_s + key);
    }
    // One chain, so new keys are appended to its end.
    QCOMPARE(table.Keys(), keys);
}

void TestHashTable::removeUnlinksFromAnyPlaceInTheChain()
{
    HashTable table;
    // One bucket puts all four keys in one chain in insertion order, so the three Removes below
    // cover unlinking from the middle, the head and the tail.
    table.SetSize(1);
    for (const QString &key : { u"a"_s, u"b"_s, u"c"_s, u"d"_s })
        table.Add(key, key.toUpper());

    table.Remove(u"b"_s); // middle
    QCOMPARE(table.Keys(), (QStringList { u"a"_s, u"c"_s, u"d"_s }));
    table.Remove(u"a"_s); // head
    QCOMPARE(table.Keys(), (QStringList { u"c"_s, u"d"_s }));
    table.Remove(u"d"_s); // tail
    QCOMPARE(table.Keys(), QStringList { u"c"_s });
    QCOMPARE(table.Values(), QStringList { u"C"_s });
    QCOMPARE(table.Count(), 1);

    QVERIFY(!table.Exists(u"a"_s));
    QCOMPARE(table.Item(u"b"_s), QString());
    table.Add(u"a"_s, u"again"_s); // the chain still ends properly after removing the tail
    QCOMPARE(table.Keys(), (QStringList { u"c"_s, u"a"_s }));
}

void TestHashTable::removeOfAbsentKeyRaises5()
{
    HashTable table;
    // Error 5 is raised both on an empty table and for a key removed earlier whose bucket still
    // holds another key, since "12" and "21" share a bucket per the permuted-digits row.
    auto error = errorFrom([&] { table.Remove(u"12"_s); });
    QVERIFY(error.has_value());
    QCOMPARE(error->number(), 5);

    table.Add(u"12"_s, QString());
    table.Add(u"21"_s, QString());
    table.Remove(u"12"_s);
    error = errorFrom([&] { table.Remove(u"12"_s); });
    QVERIFY(error.has_value());
    QCOMPARE(error->number(), 5);
    QCOMPARE(table.Count(), 1);
    QVERIFY(table.Exists(u"21"_s));
}

void TestHashTable::slotsGrowByChunkAndFreedSlotsAreReused()
{
    HashTable table;
    // Going by the checks, this sets 10 buckets, an initial list of 2 slots and a chunk of 1:
    // capacity starts at 2 and grows by 1 each time the slots run out.
    table.SetSize(10, 2, 1);
    QCOMPARE(table.Capacity(), 2);

    table.Add(u"1"_s, u"one"_s);
    table.Add(u"2"_s, u"two"_s);
    QCOMPARE(table.Capacity(), 2);
    table.Add(u"3"_s, u"three"_s);
    QCOMPARE(table.Capacity(), 3);

    // Removing "2" frees a slot, so adding "4" reuses it and capacity stays 3; only the fifth key,
    // with all three slots in use, grows it to 4.
    table.Remove(u"2"_s);
    table.Add(u"4"_s, u"four"_s);
    QCOMPARE(table.Capacity(), 3);
    QCOMPARE(table.Count(), 3);
    QVERIFY(!table.Exists(u"2"_s));
    QCOMPARE(table.Item(u"4"_s), u"four"_s);
    QCOMPARE(table.Item(u"1"_s), u"one"_s);
    QCOMPARE(table.Item(u"3"_s), u"three"_s);

    table.Add(u"5"_s, u"five"_s);
    QCOMPARE(table.Capacity(), 4);
}

void TestHashTable::keysAndValuesFollowBucketThenChainOrder()
{
    HashTable table;
    table.SetSize(10);
    // With 10 buckets "2" lands in bucket 0 and "1", "12" and "21" share bucket 1.
    table.Add(u"1"_s, u"v1"_s);
    table.Add(u"12"_s, u"v12"_s);
    table.Add(u"2"_s, u"v2"_s);
    table.Add(u"21"_s, u"v21"_s);

    QCOMPARE(table.Keys(), (QStringList { u"2"_s, u"1"_s, u"12"_s, u"21"_s }));
    QCOMPARE(table.Values(), (QStringList { u"v2"_s, u"v1"_s, u"v12"_s, u"v21"_s }));
}

void TestHashTable::removeAllEmptiesAndKeepsSizes()
{
    HashTable table;
    table.SetSize(10, 2, 1);
    // Five keys, starting from a list of 2 that grows by 1, reach capacity 5; RemoveAll must drop
    // back to the list size of 2 yet keep the chunk of 1, so the third Add below grows capacity to
    // 3.
    for (int id = 1; id <= 5; ++id)
        table.Add(QString::number(id), QString());
    QCOMPARE(table.Capacity(), 5);

    table.RemoveAll();
    QCOMPARE(table.Count(), 0);
    QVERIFY(table.Keys().isEmpty());
    QVERIFY(!table.Exists(u"1"_s));
    QCOMPARE(table.Capacity(), 2); // list size kept

    table.Add(u"1"_s, QString());
    table.Add(u"2"_s, QString());
    table.Add(u"3"_s, QString());
    QCOMPARE(table.Capacity(), 3); // chunk size kept
    // Still 10 buckets: "2" (bucket 0) before "1" (bucket 1); with more buckets "1" would come first.
    QCOMPARE(table.Keys().mid(0, 2), (QStringList { u"2"_s, u"1"_s }));
}

void TestHashTable::setSizeKeepsListAndChunkWhenNotPositive()
{
    HashTable table;
    table.SetSize(10, 3, 2);
    table.Add(u"1"_s, QString());

    // Non-positive list and chunk sizes keep the earlier 3 and 2, while the bucket count of 5 is
    // applied and the table emptied; four Adds then overflow the 3 slots once and grow by 2 to 5.
    table.SetSize(5, 0, -1);
    QCOMPARE(table.Count(), 0);
    QVERIFY(!table.Exists(u"1"_s));
    QCOMPARE(table.Capacity(), 3);
    for (int id = 1; id <= 4; ++id)
        table.Add(QString::number(id), QString());
    QCOMPARE(table.Capacity(), 5);
}

void TestHashTable::setSizeBelowOneBucketIsRejected()
{
    HashTable table;
    table.Add(u"1"_s, u"kept"_s);
    // Both zero and a negative bucket count raise error 5, and the table's contents survive the
    // rejected call, unlike an accepted SetSize, which empties it.
    for (const int hashSize : { 0, -1 }) {
        const auto error = errorFrom([&] { table.SetSize(hashSize); });
        QVERIFY(error.has_value());
        QCOMPARE(error->number(), 5);
    }
    QCOMPARE(table.Item(u"1"_s), u"kept"_s);
    QCOMPARE(table.Count(), 1);
}

// QTEST_APPLESS_MAIN runs the slots without creating a QCoreApplication or QApplication object.
QTEST_APPLESS_MAIN(TestHashTable)
#include "tst_hashtable.moc"
