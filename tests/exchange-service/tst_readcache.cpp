// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange-service/ReadCache.h"

#include <QTest>

#include <thread>

using namespace std::chrono_literals;

class TestReadCache : public QObject
{
    Q_OBJECT

private slots:
    // A published file is made once; a name not published is asked again each time, so it shows once published.
    void keepsPublishedFilesOnly()
    {
        ReadCache cache;
        int made = 0;
        const auto published = [&] {
            ++made;
            return std::optional<CacheableBody>(std::in_place, "<drinks/>", "application/xml", Freshness::Immutable);
        };
        QCOMPARE(cache.published("autumn", published)->body, "<drinks/>");
        QCOMPARE(cache.published("autumn", published)->etag, cache.published("autumn", published)->etag);
        QCOMPARE(made, 1);

        int asked = 0;
        const auto missing = [&] {
            ++asked;
            return std::optional<CacheableBody>();
        };
        QVERIFY(!cache.published("winter", missing));
        QVERIFY(!cache.published("winter", missing));
        QCOMPARE(asked, 2);
    }

    // Files beyond the budget start the cache again rather than growing it.
    void staysWithinItsBudget()
    {
        ReadCache cache(10);
        int made = 0;
        const auto file = [&] {
            ++made;
            return std::optional<CacheableBody>(std::in_place, "123456", "application/xml", Freshness::Immutable);
        };
        cache.published("a", file);
        cache.published("b", file); // 12 bytes would not fit: "a" is let go
        cache.published("b", file);
        QCOMPARE(made, 2);
        cache.published("a", file);
        QCOMPARE(made, 3);
    }

    // An update list is kept for its short life only, so a file another process publishes shows.
    void keepsAListForAMoment()
    {
        ReadCache cache(1 << 20, 50ms);
        int made = 0;
        const auto list = [&] {
            ++made;
            return CacheableBody("<updates/>", "application/xml", Freshness::ShortLived);
        };
        cache.updateList("2026-01-01", list);
        cache.updateList("2026-01-01", list);
        QCOMPARE(made, 1);
        cache.updateList("2026-02-01", list);
        QCOMPARE(made, 2);
        std::this_thread::sleep_for(60ms);
        cache.updateList("2026-01-01", list);
        QCOMPARE(made, 3);
    }
};

QTEST_GUILESS_MAIN(TestReadCache)
#include "tst_readcache.moc"
