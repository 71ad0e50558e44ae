// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/StoreFixture.h"
#include "platform/SqlTransaction.h"
#include "recipes/DrinkStrength.h"
#include "recipes/DrinkStrengthCache.h"
#include "store/DrinkStrengthTable.h"

#include <QTest>
#include <algorithm>

using namespace Qt::StringLiterals;
using namespace DrinkStrength;

// Registers Line with the meta-type system, so it can be a QTest data column and be read back with
// QFETCH.
Q_DECLARE_METATYPE(DrinkStrength::Line)

class TestDrinkStrength : public QObject
{
    Q_OBJECT

private slots:
    // One line at a time: what it adds to the volume and to the alcohol, before dilution, or why it is left out.
    void eachAmountCounts_data()
    {
        // A Line holds the amount text, the ingredient, and the ABV, which is nullopt when
        // unknown, followed by two optional flags. The row whose fifth field is true expects
        // nothing counted and nothing listed.
        QTest::addColumn<Line>("line");
        QTest::addColumn<double>("volume");
        QTest::addColumn<double>("alcohol");
        QTest::addColumn<QString>("excluded");

        // 1.5 oz × 29.57 ml = 44.36 ml, and 40% of that is 17.74 ml of alcohol.
        QTest::newRow("ounces with a fraction")
            << Line { u"1 1/2 oz"_s, u"Gin"_s, 40.0 } << 44.36 << 17.74 << QString();
        // "½" is read as half an ounce: 14.79 ml.
        QTest::newRow("unicode half") << Line { u"½ oz"_s, u"Lime Juice"_s, 0.0, true } << 14.79 << 0.0 << QString();
        QTest::newRow("milliliters") << Line { u"45 ml"_s, u"Vodka"_s, 40.0 } << 45.0 << 18.0 << QString();
        // 2 cl is 20 ml, and 25% of that is 5 ml.
        QTest::newRow("centiliters") << Line { u"2 cl"_s, u"Campari"_s, 25.0 } << 20.0 << 5.0 << QString();
        // Two dashes come to 1.84 ml, about 0.92 ml a dash; 44.7% of that is 0.82 ml.
        QTest::newRow("dashes") << Line { u"2 dashes"_s, u"Angostura Bitters"_s, 44.7 } << 1.84 << 0.82 << QString();
        QTest::newRow("bar spoon") << Line { u"1 Bar Spoon"_s, u"Benedictine"_s, 40.0 } << 5.0 << 2.0 << QString();
        // A range counts its upper end, 2 oz, which is 59.15 ml.
        QTest::newRow("a range counts its upper end")
            << Line { u"1-2 oz"_s, u"Light Rum"_s, 40.0 } << 59.15 << 23.66 << QString();
        // A splash counts as a quarter ounce, 7.39 ml.
        QTest::newRow("a splash") << Line { u"a splash"_s, u"Soda Water"_s, 0.0, true } << 7.39 << 0.0 << QString();
        // With no glass named, a top-up of a known 0% mixer counts as a 200 ml highball fill.
        QTest::newRow("top with fills a highball")
            << Line { u"Top with"_s, u"Soda Water"_s, 0.0, true } << 200.0 << 0.0 << QString();
        // An excluded line is listed as its amount text, a space, and the ingredient.
        QTest::newRow("top with, of no known strength")
            << Line { u"Top with"_s, u"House Cider"_s, std::nullopt } << 0.0 << 0.0 << u"Top with House Cider"_s;
        QTest::newRow("strength unknown")
            << Line { u"2 oz"_s, u"House Infusion"_s, std::nullopt } << 0.0 << 0.0 << u"2 oz House Infusion"_s;
        // Even with a known ABV, "to taste" has no volume, so the line is excluded and listed.
        QTest::newRow("a spirit to taste")
            << Line { u"to taste"_s, u"Absinthe"_s, 68.0 } << 0.0 << 0.0 << u"to taste Absinthe"_s;
        QTest::newRow("an unknown unit") << Line { u"2 furlongs"_s, u"Gin"_s, 40.0 } << 0.0 << 0.0
                                         << u"2 furlongs Gin"_s;
        // A slice adds no volume and is not listed as excluded either.
        QTest::newRow("a wedge holds no alcohol")
            << Line { u"1 slice"_s, u"Lemon"_s, 0.0, true } << 0.0 << 0.0 << QString();
        QTest::newRow("a garnish is optional")
            << Line { u"1 oz"_s, u"Gin"_s, 40.0, false, true } << 0.0 << 0.0 << QString();
    }

    void eachAmountCounts()
    {
        QFETCH(Line, line);
        QFETCH(double, volume);
        QFETCH(double, alcohol);
        QFETCH(QString, excluded);
        // Preparation::Unknown adds no dilution, so these figures are the amounts before any ice.
        const Strength strength = strengthOf({ line }, Preparation::Unknown);
        QVERIFY2(qAbs(strength.volumeMl - volume) < 0.01, qPrintable(QString::number(strength.volumeMl)));
        QVERIFY2(qAbs(strength.alcoholMl - alcohol) < 0.01, qPrintable(QString::number(strength.alcoholMl)));
        QCOMPARE(strength.excluded.join(u", "_s), excluded);
    }

    void theWayOfMakingDecidesTheDilution_data()
    {
        QTest::addColumn<QString>("directions");
        QTest::addColumn<int>("preparation");
        QTest::addColumn<double>("dilution");

        // Matching ignores case ("STIR"), and shaking wins over a later "top with".
        QTest::newRow("shaken") << u"Shake with ice and strain."_s << int(Preparation::Shaken) << 0.30;
        QTest::newRow("stirred") << u"STIR well, then strain."_s << int(Preparation::Stirred) << 0.25;
        QTest::newRow("blended") << u"Blend with crushed ice."_s << int(Preparation::Blended) << 0.50;
        QTest::newRow("built") << u"Build over ice; top with soda."_s << int(Preparation::Built) << 0.10;
        QTest::newRow("shaken, then topped") << u"Shake, strain, top with soda."_s << int(Preparation::Shaken) << 0.30;
        QTest::newRow("none named") << u"Serve."_s << int(Preparation::Unknown) << 0.0;
    }

    void theWayOfMakingDecidesTheDilution()
    {
        QFETCH(QString, directions);
        QFETCH(int, preparation);
        QFETCH(double, dilution);
        QCOMPARE(int(preparationOf(directions)), preparation);
        QCOMPARE(dilutionOf(Preparation(preparation)), dilution);
    }

    void describedForTheRecipePane()
    {
        // 60 + 30 ml shaken gives 90 × 1.30 = 117 ml, then soda fills up to 200 ml.
        const Strength sour = strengthOf({ { u"60 ml"_s, u"Gin"_s, 40.0 }, { u"30 ml"_s, u"Lime Juice"_s, 0.0, true },
                                             { u"Top with"_s, u"Soda Water"_s, 0.0, true } },
            Preparation::Shaken);
        // 90 ml and a third more from the ice, then soda to a highball's 200 ml; 24 ml of alcohol, 18.9 g.
        const QString estimated = u" (estimated: Soda Water tops up a Highball Glass's usual fill)"_s;
        // 24 ml of alcohol is 18.9 g, so 1.9 AU drinks of 10 g and 1.35 US drinks of 14 g, shown
        // as 1.4. 24 / 200 is 12%, and 200 ml shows as 6.8 oz when the second argument is false.
        QCOMPARE(describe(sour, true, StandardDrink::Au),
            u"\u2248 1.9 standard drinks (AU 10 g) \u00B7 12% ABV \u00B7 200 ml"_s + estimated);
        QCOMPARE(describe(sour, false, StandardDrink::Us),
            u"\u2248 1.4 standard drinks (US 14 g) \u00B7 12% ABV \u00B7 6.8 oz"_s + estimated);
        // A taller glass takes more soda: the same drink is weaker.
        const Strength collins
            = strengthOf({ { u"60 ml"_s, u"Gin"_s, 40.0 }, { u"Top with"_s, u"Soda Water"_s, 0.0, true } },
                Preparation::Built, u"Collins Glass"_s);
        // Same 18.9 g of alcohol in a 240 ml Collins fill: 24 / 240 = 10% ABV.
        QCOMPARE(describe(collins, true, StandardDrink::Au),
            u"\u2248 1.9 standard drinks (AU 10 g) \u00B7 10% ABV \u00B7 240 ml (estimated: Soda Water tops up a "
            "Collins Glass's usual fill)"_s);
        // 1 oz is 29.57 ml, with 11.8 ml of alcohol, about 9.3 g. That is 0.7 US drinks, and with
        // no standard named the expected text uses US. It is 1.2 UK drinks of 8 g, and the volume
        // shows as 30 ml.
        const Strength shot = strengthOf({ { u"1 oz"_s, u"Vodka"_s, 40.0 } }, Preparation::Unknown);
        QCOMPARE(describe(shot, false), u"\u2248 0.7 standard drinks (US 14 g) \u00B7 40% ABV \u00B7 1 oz"_s);
        QCOMPARE(describe(shot, true, StandardDrink::Uk),
            u"\u2248 1.2 standard drinks (UK 8 g) \u00B7 40% ABV \u00B7 30 ml"_s);
        // An ingredient of no known strength makes the whole figure unknown, never 0%.
        QCOMPARE(describe(strengthOf({ { u"2 oz"_s, u"House Infusion"_s, std::nullopt },
                                         { u"1 oz"_s, u"Lime Juice"_s, 0.0, true } },
                              Preparation::Unknown),
                     true),
            u"Strength unknown (House Infusion has none)"_s);
        // A drink with no volume at all is described as an empty string.
        QCOMPARE(
            describe(strengthOf({ { u"1 slice"_s, u"Lemon"_s, 0.0, true } }, Preparation::Unknown), true), QString());
    }

    void theCountryDecidesTheStandardDrink_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("standard");
        // US maps to the 14 g standard, GB and IE to 8 g, and AU and de_DE both to 10 g.
        QTest::newRow("United States") << u"en_US"_s << int(StandardDrink::Us);
        QTest::newRow("United Kingdom") << u"en_GB"_s << int(StandardDrink::Uk);
        QTest::newRow("Ireland") << u"en_IE"_s << int(StandardDrink::Uk);
        QTest::newRow("Australia") << u"en_AU"_s << int(StandardDrink::Au);
        QTest::newRow("Germany") << u"de_DE"_s << int(StandardDrink::Au);
    }

    void theCountryDecidesTheStandardDrink()
    {
        QFETCH(QString, locale);
        QFETCH(int, standard);
        QCOMPARE(int(standardDrinkOf(QLocale(locale))), standard);
    }

    void aStoredDrinkWithItsIngredientsStrengths()
    {
        StoreFixture store;
        store.addIngredient(1, u"Gin"_s);
        store.addIngredient(2, u"Dry Vermouth"_s);
        store.db->ExecuteSql("UPDATE Ingredients SET ABV = 40 WHERE ID = 1");
        // Vermouth has no ABV yet, so its line is expected among the excluded ones.
        store.addDrink(1, u"MARTINI"_s, { 1, 2 }); // 1 oz each
        store.db->ExecuteSql("UPDATE Drinks SET Description = ? WHERE ID = 1", EncodeText(u"Stir with ice."_s));
        std::optional<Strength> martini = strengthOfDrink(*store.db, 1);
        QVERIFY(martini);
        QCOMPARE(int(martini->preparation), int(Preparation::Stirred));
        QCOMPARE(martini->excluded, QStringList { u"1 oz Dry Vermouth"_s });
        store.db->ExecuteSql("UPDATE Ingredients SET ABV = 18 WHERE ID = 2");
        martini = strengthOfDrink(*store.db, 1);
        QVERIFY(martini->excluded.isEmpty());
        // Two equal ounces average (40 + 18) / 2 = 29%; stirring scales the volume by 1.25, giving
        // 23.2%.
        QVERIFY(qAbs(martini->abvPercent() - 58.0 / 2.5) < 0.01); // (40 + 18) / 2, diluted by a quarter
        // An unknown drink ID gives nullopt.
        QVERIFY(!strengthOfDrink(*store.db, 99));
    }

    // The stored strengths follow every change that moves them: an ingredient's strength, a drink added or deleted;
    // worked out afresh they are the same as kept up.
    void storedStrengthsFollowTheRecipes()
    {
        StoreFixture store;
        store.addIngredient(1, u"Gin"_s);
        store.addIngredient(2, u"Dry Vermouth"_s);
        store.addIngredient(3, u"Soda Water"_s, true);
        store.db->ExecuteSql("UPDATE Ingredients SET ABV = 40 WHERE ID = 1");
        store.db->ExecuteSql("UPDATE Ingredients SET ABV = 18 WHERE ID = 2");
        store.addDrink(1, u"MARTINI"_s, { 1, 2 }); // (40 + 18) / 2, diluted by a quarter: 23.2%
        store.db->ExecuteSql("UPDATE Drinks SET Description = ? WHERE ID = 1", EncodeText(u"Stir with ice."_s));
        store.addDrink(2, u"GIN AND SODA"_s, { 1, 3 }); // 40 / 2, diluted by a tenth: 18.2%
        store.db->ExecuteSql("UPDATE Drinks SET Description = ? WHERE ID = 2", EncodeText(u"Build over ice."_s));
        store.addDrink(3, u"SODA"_s, { 3 });
        store.addIngredient(4, u"House Infusion"_s); // of no known strength: its drinks rank nowhere
        store.addDrink(5, u"INFUSED GIN"_s, { 1, 4 });
        DBLib &db = *store.db;
        // The second bound is optional, and nullopt means no upper limit. INFUSED GIN (ID 5) never
        // appears, because its strength is unknown.
        QCOMPARE(DrinkStrengthCache::drinksBetween(db, 0, std::nullopt), (QList<qint32> { 1, 2, 3 }));

        // Martini 23.2% is the only drink at 20 or above. Gin and soda, 40 / 2 / 1.1 = 18.2%,
        // falls between 10 and 20. Soda at 0% is under 0.5.
        QCOMPARE(DrinkStrengthCache::drinksBetween(db, 20, std::nullopt), QList<qint32> { 1 });
        QCOMPARE(DrinkStrengthCache::drinksBetween(db, 10, 20.0), QList<qint32> { 2 });
        QCOMPARE(DrinkStrengthCache::drinksBetween(db, 0, 0.5), QList<qint32> { 3 });

        // Martini (35 + 18) / 2 / 1.25 = 21.2%; gin and soda 35 / 2 / 1.1 = 15.9%.
        db.ExecuteSql("UPDATE Ingredients SET ABV = 35 WHERE ID = 1"); // now 21.2% and 15.9%
        QCOMPARE(DrinkStrengthCache::drinksBetween(db, 16, std::nullopt), QList<qint32> { 1 });
        store.addDrink(4, u"GIN NEAT"_s, { 1 });
        db.ExecuteSql("DELETE FROM Drinks WHERE ID = 1");
        // Neat gin at 35% replaces the deleted martini as the only drink from 16 up.
        QCOMPARE(DrinkStrengthCache::drinksBetween(db, 16, std::nullopt), QList<qint32> { 4 });
        QVERIFY(DrinkStrengthCache::mismatches(db).isEmpty()); // the martini's row went with it
        // Three rows remain, for drinks 2, 3 and 4; INFUSED GIN has none.
        QCOMPARE(DrinkStrengthCache::allStrengths(db).size(), 3);

        // Corrupts a stored row directly, so that mismatches() catches it; marking the table stale
        // then makes the next query refill it.
        db.ExecuteSql("UPDATE DrinkStrengths SET ABV = 1 WHERE DrinkID = 2");
        QCOMPARE(DrinkStrengthCache::mismatches(db), QList<qint32> { 2 });
        DrinkStrengthTable::kept.markStale(db.database());
        QVERIFY(DrinkStrengthCache::fillIsDue(db));
        QCOMPARE(DrinkStrengthCache::drinksBetween(db, 10, 20.0), QList<qint32> { 2 });
        QVERIFY(!DrinkStrengthCache::fillIsDue(db));
        QVERIFY(DrinkStrengthCache::mismatches(db).isEmpty());

        // Topped up with soda in a highball: ranked by the estimate the recipe pane shows, not by the gin alone.
        db.ExecuteSql("INSERT INTO GlassTypes (GlassID, GlassType) VALUES (1, 'Highball Glass')");
        store.addDrink(6, u"GIN HIGHBALL"_s, { 1, 3 });
        db.ExecuteSql("UPDATE DrinkInfo SET Amount = ? WHERE DrinkID = 6 AND IngID = 3", EncodeText(u"Top with"_s));
        db.ExecuteSql("UPDATE Drinks SET Description = ? WHERE ID = 6", EncodeText(u"Build over ice."_s));
        // 1 oz of 35% gin is 10.35 ml of alcohol in a 200 ml fill, about 5.2%.
        const std::optional<double> shown = rankingAbv(*strengthOfDrink(db, 6));
        QVERIFY(shown && *shown > 5 && *shown < 6); // 1 oz of 35% gin in 200 ml
        QCOMPARE(DrinkStrengthCache::drinksBetween(db, 5, 6.0), QList<qint32> { 6 });
        DrinkStrengthTable::kept.markStale(db.database());
        // After markStale forces a fill afresh, the ranking must come out the same as the kept-up
        // one.
        QCOMPARE(DrinkStrengthCache::drinksBetween(db, 5, 6.0), QList<qint32> { 6 });
        // Nothing but a top-up of soda: no alcohol, as the pane says, and ranked so.
        store.addDrink(7, u"SODA TOPPED"_s, { 3 });
        db.ExecuteSql("UPDATE DrinkInfo SET Amount = ? WHERE DrinkID = 7", EncodeText(u"Top with"_s));
        // A drink that is only a top-up ranks at 0.0, not as unknown.
        QCOMPARE(rankingAbv(*strengthOfDrink(db, 7)), std::optional<double>(0.0));
        QVERIFY(DrinkStrengthCache::drinksBetween(db, 0, 0.5).contains(7));
        QVERIFY(DrinkStrengthCache::mismatches(db).isEmpty());
    }

    // A fill afresh of a large bar tells how far it has come, in thousandths, only ever forward.
    void aFillAfreshReportsItsProgress()
    {
        StoreFixture store;
        store.addIngredient(1, u"Gin"_s);
        store.db->ExecuteSql("UPDATE Ingredients SET ABV = 40 WHERE ID = 1");
        // The 6000 drinks are added in one transaction, committed before the table is marked
        // stale.
        SqlTransaction many(store.db->database());
        for (qint32 id = 1; id <= 6000; ++id)
            store.addDrink(id, u"DRINK %1"_s.arg(id), { 1 });
        many.commit();
        DrinkStrengthTable::kept.markStale(store.db->database());
        QList<int> reported;
        // The callback receives progress in thousandths, from 0 to 1000.
        DrinkStrengthCache::makeCurrent(*store.db, [&reported](int done) { reported.append(done); });
        QVERIFY(reported.size() >= 2);
        QVERIFY(std::is_sorted(reported.begin(), reported.end()));
        QVERIFY(reported.front() >= 0 && reported.back() <= 1000);
        QVERIFY(reported.back() > 500); // the second pass, over the drinks, was reported too
        QVERIFY(!DrinkStrengthCache::fillIsDue(*store.db));

        // Up to 2,000 changed drinks (or a sixteenth of a large bar) are caught up together, to the same strengths
        // as a fill afresh gives; more are worked out afresh, which is due.
        SqlTransaction more(store.db->database());
        for (qint32 id = 6001; id <= 8000; ++id)
            store.addDrink(id, u"DRINK %1"_s.arg(id), { 1 });
        store.db->ExecuteSql(
            "UPDATE Drinks SET Description = ? WHERE ID > 6000 AND ID % 7 = 0", EncodeText(u"Stir with ice."_s));
        more.commit();
        // 2000 new drinks are within the catch-up limit, so no fill afresh is due.
        QVERIFY(!DrinkStrengthCache::fillIsDue(*store.db));
        DrinkStrengthCache::makeCurrent(*store.db);
        QVERIFY(DrinkStrengthCache::mismatches(*store.db).isEmpty());
        // After the catch-up, all 8000 drinks have a stored strength.
        QCOMPARE(DrinkStrengthCache::allStrengths(*store.db).size(), 8000);
        SqlTransaction most(store.db->database());
        // 8001 to 10001 is 2001 drinks, one over 2000 and well over a sixteenth of the bar (about
        // 625), so a fill afresh becomes due.
        for (qint32 id = 8001; id <= 10001; ++id)
            store.addDrink(id, u"DRINK %1"_s.arg(id), { 1 });
        most.commit();
        QVERIFY(DrinkStrengthCache::fillIsDue(*store.db));
    }
};

// QTEST_GUILESS_MAIN runs with a QCoreApplication, as no widgets are used here.
QTEST_GUILESS_MAIN(TestDrinkStrength)
#include "tst_drinkstrength.moc"
