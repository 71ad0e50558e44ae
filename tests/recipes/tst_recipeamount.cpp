// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the amounts people write, and summing them for a party.
#include "exchange/DrinkFileReader.h"
#include "recipes/PartyPlan.h"
#include "recipes/RecipeAmount.h"

#include <QDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Milliliters in one ounce, as the expected values below are all in milliliters; the shorthand
// keeps the ounce rows readable.
constexpr double oz = Measures::kOunce;

// Builds one planning line for the party recipes from id, ingredient name, amount text and whether
// it has no alcohol; the fifth field is always false here. Lines in different drinks that share an
// id (3 for lime juice, 5 for rum) are what planParty must add together.
StockPlanning::PlanningLine line(qint32 id, const QString &ingredient, const QString &amount, bool nonAlcoholic = false)
{
    return { id, ingredient, amount, nonAlcoholic, false };
}

} // namespace

// Checks how written amounts are read into milliliters and counted pieces, how ingredient lines
// split into amount and name, and how servings and totals are planned for a party.
class TestRecipeAmount : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives the text, the milliliters it should read as, and its counted pieces written
    // as "count unit" joined by "; ". A pure volume expects no pieces, and a pure count expects 0
    // ml.
    void readsAmounts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("milliliters");
        QTest::addColumn<QString>("pieces"); // "count unit; …"
        QTest::newRow("whole ounces") << u"2 oz"_s << 2 * oz << QString();
        QTest::newRow("mixed number") << u"1 1/2 oz"_s << 1.5 * oz << QString();
        QTest::newRow("fraction") << u"3/4 oz"_s << 0.75 * oz << QString();
        QTest::newRow("unicode fraction") << u"½ cup"_s << 0.5 * Measures::kCup << QString();
        QTest::newRow("number and unicode fraction") << u"1½ oz"_s << 1.5 * oz << QString();
        // Every vulgar fraction Unicode has, alone and after a whole number.
        const std::pair<QChar, double> fractions[] = { { u'¼', 1 / 4.0 }, { u'½', 1 / 2.0 }, { u'¾', 3 / 4.0 },
            { u'⅐', 1 / 7.0 }, { u'⅑', 1 / 9.0 }, { u'⅒', 1 / 10.0 }, { u'⅓', 1 / 3.0 }, { u'⅔', 2 / 3.0 },
            { u'⅕', 1 / 5.0 }, { u'⅖', 2 / 5.0 }, { u'⅗', 3 / 5.0 }, { u'⅘', 4 / 5.0 }, { u'⅙', 1 / 6.0 },
            { u'⅚', 5 / 6.0 }, { u'⅛', 1 / 8.0 }, { u'⅜', 3 / 8.0 }, { u'⅝', 5 / 8.0 }, { u'⅞', 7 / 8.0 } };
        // Two rows per fraction, 36 in all for the 18 listed: ⅜ alone must read as 0.375 oz, and
        // "2⅜" as 2.375 oz, so a whole number directly before the fraction is added, not
        // multiplied.
        for (const auto &[fraction, value] : fractions) {
            // The tag is the fraction itself, so each of the 36 rows has its own name.
            QTest::addRow("%s oz", qPrintable(QString(fraction)))
                << QString(fraction) + u" oz"_s << value * oz << QString();
            QTest::addRow("2%s oz", qPrintable(QString(fraction)))
                << u"2"_s + fraction + u" oz"_s << (2 + value) * oz << QString();
        }
        QTest::newRow("milliliters") << u"45 ml"_s << 45.0 << QString();
        QTest::newRow("centiliters") << u"2 cl"_s << 20.0 << QString();
        // A comma reads as a decimal point: "1,5 cl" is 1.5 cl, and at 10 ml per centiliter that
        // is 15 ml.
        QTest::newRow("decimal comma") << u"1,5 cl"_s << 15.0 << QString();
        QTest::newRow("liters") << u"2 liters"_s << 2000.0 << QString();
        // Half of 3785.41 ml, so a US gallon is expected and the fraction applies to it.
        QTest::newRow("half gallon") << u"1/2 gallon"_s << 3785.41 / 2 << QString();
        QTest::newRow("teaspoon") << u"1 tsp"_s << Measures::kTeaspoon << QString();
        QTest::newRow("tablespoon") << u"1 tbsp"_s << Measures::kTablespoon << QString();
        QTest::newRow("barspoon") << u"1 barspoon"_s << Measures::kBarspoon << QString();
        QTest::newRow("dashes") << u"2 dashes"_s << 2 * Measures::kDash << QString();
        QTest::newRow("drops") << u"3 drops"_s << 3 * Measures::kDrop << QString();
        QTest::newRow("splash") << u"1 splash"_s << Measures::kSplash << QString();
        // A measure word with no number in front counts as one of it.
        QTest::newRow("splash without number") << u"Splash"_s << Measures::kSplash << QString();
        QTest::newRow("top with") << u"Top with"_s << Measures::kTopWith << QString();
        QTest::newRow("rinse") << u"1 rinse"_s << Measures::kRinse << QString();
        QTest::newRow("bottle") << u"1 bottle"_s << 750.0 << QString();
        // A range is read as its upper bound: "1-2 oz" gives 2 oz, not 1.5.
        QTest::newRow("range counts its top") << u"1-2 oz"_s << 2 * oz << QString();
        // Text after a comma is ignored once a volume has been read.
        QTest::newRow("volume with a note") << u"6 cups, cubed"_s << 6 * Measures::kCup << QString();
        // Counted units come back singular ("slices" gives "slice", "leaves" gives "leaf"), and
        // "+" joins two counts of different units.
        QTest::newRow("slices") << u"3 slices"_s << 0.0 << u"3 slice"_s;
        QTest::newRow("leaves and a sprig") << u"8 leaves + 1 sprig"_s << 0.0 << u"8 leaf; 1 sprig"_s;
        // A bare number is a count with an empty unit, so the row shows the count followed by one
        // space.
        QTest::newRow("plain pieces") << u"3"_s << 0.0 << u"3 "_s;
        QTest::newRow("pieces with a note") << u"2, halved"_s << 0.0 << u"2 "_s;
        // QString::number(0.5) prints "0.5", so half a piece keeps its fraction rather than
        // rounding to a whole count.
        QTest::newRow("half a piece") << u"1/2"_s << 0.0 << u"0.5 "_s;
        QTest::newRow("a pinch") << u"1 pinch"_s << 0.0 << u"1 pinch"_s;
    }

    void readsAmounts()
    {
        QFETCH(QString, text);
        QFETCH(double, milliliters);
        QFETCH(QString, pieces);
        const RecipeAmount amount = readRecipeAmount(text);
        QVERIFY(amount.readable);
        // The 0.01 ml tolerance absorbs floating-point rounding in the unit constants, and on
        // failure the message shows the value actually read.
        QVERIFY2(qAbs(amount.milliliters - milliliters) < 0.01, qPrintable(QString::number(amount.milliliters)));
        QStringList read;
        // Rebuilds the pieces in the same "count unit; …" form as the data table, so one string
        // comparison checks counts, units and their order.
        for (const RecipeAmount::Pieces &part : amount.pieces)
            read.append(QString::number(part.count) + u' ' + part.unit);
        QCOMPARE(read.join(u"; "), pieces);
    }

    void unreadableAmountsAreToTaste_data()
    {
        QTest::addColumn<QString>("text");
        // Empty text, words with no quantity, units the reader does not know, a zero amount, a
        // zero denominator and a unit with no number all fail. Each row is tagged with its own
        // text.
        for (const char *text : { "", "For rim", "to taste", "2 parts", "1 handful", "0 oz", "1/0 oz", "oz" })
            QTest::newRow(text) << QString::fromLatin1(text);
    }

    void unreadableAmountsAreToTaste()
    {
        QFETCH(QString, text);
        // Only the readable flag is checked; what milliliters or pieces hold for such text is left
        // open.
        QVERIFY(!readRecipeAmount(text).readable);
    }

    // Lines as recipe pages write them: the amount keeps its spelling, the name its case and accents; a line
    // without an amount in front, or with nothing after it, is all name.
    void splitsIngredientLines_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("name");
        QTest::newRow("mixed number") << u"1 1/2 oz Gin"_s << u"1 1/2 oz"_s << u"Gin"_s;
        QTest::newRow("dashes") << u"2 dashes Angostura bitters"_s << u"2 dashes"_s << u"Angostura bitters"_s;
        QTest::newRow("fraction") << u"1/2 oz lime juice"_s << u"1/2 oz"_s << u"lime juice"_s;
        QTest::newRow("top with") << u"Top with soda water"_s << u"Top with"_s << u"soda water"_s;
        QTest::newRow("bar spoon") << u"1 Bar Spoon Bénédictine"_s << u"1 Bar Spoon"_s << u"Bénédictine"_s;
        QTest::newRow("decimal milliliters") << u"7.5 ml DOM Bénédictine"_s << u"7.5 ml"_s << u"DOM Bénédictine"_s;
        // Two spaces between the amount and the name leave no space in the name, and a unit
        // written against its number stays as written.
        QTest::newRow("unit against the number") << u"45ml  Vodka"_s << u"45ml"_s << u"Vodka"_s;
        QTest::newRow("unicode fraction") << u"½ oz simple syrup"_s << u"½ oz"_s << u"simple syrup"_s;
        QTest::newRow("number and unicode fraction") << u"1¾ oz Rye"_s << u"1¾ oz"_s << u"Rye"_s;
        QTest::newRow("a fifth") << u"⅖ oz Maraschino"_s << u"⅖ oz"_s << u"Maraschino"_s;
        QTest::newRow("centiliters with of") << u"2 cl of Cointreau"_s << u"2 cl"_s << u"Cointreau"_s;
        QTest::newRow("range") << u"2-3 dashes Peychaud's"_s << u"2-3 dashes"_s << u"Peychaud's"_s;
        // A leading "a" belongs to the amount when a measure follows it; without one (the "a lemon
        // twist" row) the whole line is the name.
        QTest::newRow("an article") << u"a splash of grenadine"_s << u"a splash"_s << u"grenadine"_s;
        QTest::newRow("a measure alone") << u"Dash of orange bitters"_s << u"Dash"_s << u"orange bitters"_s;
        QTest::newRow("pieces") << u"3 mint leaves"_s << u"3"_s << u"mint leaves"_s;
        QTest::newRow("no amount") << u"Ice"_s << QString() << u"Ice"_s;
        QTest::newRow("an article without a unit") << u"a lemon twist"_s << QString() << u"a lemon twist"_s;
        // An amount with nothing after it is no amount: the whole line becomes the name.
        QTest::newRow("nothing after the amount") << u"2 oz"_s << QString() << u"2 oz"_s;
        // "lime" must not be read as a unit, so the amount is the count alone and the comma clause
        // stays in the name.
        QTest::newRow("a word that begins like a unit") << u"1 lime, halved"_s << u"1"_s << u"lime, halved"_s;
        QTest::newRow("to garnish") << u"1 lime wedge, to garnish"_s << u"1"_s << u"lime wedge"_s;
        QTest::newRow("for garnish") << u"1 Orange Twist for garnish"_s << u"1"_s << u"Orange Twist"_s;
        // The garnish clause and the trailing period are cut from the name even when there is no
        // amount.
        QTest::newRow("for the garnish") << u"Mint sprig, for the garnish."_s << QString() << u"Mint sprig"_s;
        QTest::newRow("optional, in brackets")
            << u"2 dashes orange bitters (optional)"_s << u"2 dashes"_s << u"orange bitters"_s;
        // A name that merely contains "Garnish" is kept whole and is not optional.
        QTest::newRow("a name that is a garnish") << u"1 Garnish Of Mint"_s << u"1"_s << u"Garnish Of Mint"_s;
    }

    // A line that says it is a garnish or optional becomes an optional line of its name alone.
    void splitsIngredientLines()
    {
        QFETCH(QString, line);
        QFETCH(QString, amount);
        QFETCH(QString, name);
        // Whether a row expects an optional line comes from its tag: any tag with "garnish" or
        // "optional" does, except the one named row. Renaming a row therefore changes what it
        // expects.
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        const bool optional
            = (tag.contains(u"garnish") || tag.contains(u"optional")) && tag != u"a name that is a garnish";
        QCOMPARE(splitIngredientLine(line), (IngredientLineParts { amount, name, optional }));
    }

    // Every amount of the starter recipes is read, except the few that name no quantity.
    void everyStarterAmountIsReadOrNamed()
    {
        // The starter file is read from the source folder named by the environment variable; if
        // the variable is unset, QDir treats the empty path as the current folder.
        const QString file = QDir(qEnvironmentVariable("POURWELL_SOURCE_DIR")).filePath(u"data/drinks.xml"_s);
        // Amounts here are compared after trimming, so spaces around a known exception do not make
        // it unexpected.
        const QStringList knownUnreadable { u"For rim"_s };
        QStringList unexpected;
        for (const ExchangedDrink &drink : readDrinkFile(file)) {
            for (const ExchangedDrink::Line &line : drink.lines) {
                if (!readRecipeAmount(line.amount).readable && !knownUnreadable.contains(line.amount.trimmed()))
                    unexpected.append(drink.name + u": " + line.amount);
            }
        }
        // Every failing drink and amount is gathered first, so one run reports all of them rather
        // than only the first.
        QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(u"\n")));
    }

    void servingsAddUpToTheParty()
    {
        // 20 guests × 2 drinks = 40 servings over 3 recipes: 13 each leaves 1 over, which goes to
        // the first recipe, giving 14, 13, 13. The sum always equals guests × drinks.
        QCOMPARE(spreadServings(20, 2, 3), (QList<int> { 14, 13, 13 }));
        QCOMPARE(spreadServings(5, 1, 5), (QList<int> { 1, 1, 1, 1, 1 }));
        // With fewer servings than recipes, the later recipes get none.
        QCOMPARE(spreadServings(1, 1, 3), (QList<int> { 1, 0, 0 }));
        // No recipes gives an empty list rather than a division by zero.
        QVERIFY(spreadServings(10, 2, 0).isEmpty());
    }

    // 20 guests × 2 drinks from three recipes: 14 Margaritas, 13 Mojitos, 13 Cuba Libres.
    void partyTotals()
    {
        const QList<int> servings = spreadServings(20, 2, 3);
        const QList<PartyDrink> party {
            { 1, u"MARGARITA"_s, servings[0],
                { line(1, u"Tequila"_s, u"1 1/2 oz"_s), line(2, u"Triple Sec"_s, u"1/2 oz"_s),
                    line(3, u"Lime Juice"_s, u"1 oz"_s, true), line(4, u"Salt"_s, u"For rim"_s, true) } },
            { 2, u"MOJITO"_s, servings[1],
                { line(5, u"White Rum"_s, u"2 oz"_s), line(3, u"Lime Juice"_s, u"3/4 oz"_s, true),
                    line(6, u"Mint"_s, u"8 leaves + 1 sprig"_s, true), line(7, u"Club Soda"_s, u"Top with"_s, true) } },
            { 3, u"CUBA LIBRE"_s, servings[2],
                { line(5, u"White Rum"_s, u"2 oz"_s), line(8, u"Cola"_s, u"4 oz"_s, true),
                    line(9, u"Lime"_s, u"1 wedge"_s, true) } },
        };
        // Bottles are sized at 700 ml. The result holds one need per ingredient, summed over every
        // drink that uses it, in the alphabetical order the comparison below expects.
        const QList<PartyNeed> needs = planParty(party, 700);
        QStringList names;
        for (const PartyNeed &need : needs)
            names.append(need.ingredient);
        QCOMPARE(names,
            (QStringList { u"Club Soda"_s, u"Cola"_s, u"Lime"_s, u"Lime Juice"_s, u"Mint"_s, u"Salt"_s, u"Tequila"_s,
                u"Triple Sec"_s, u"White Rum"_s }));
        // Looks up one ingredient's need by name; the name comparison above shows that every name
        // used here is present.
        const auto need = [&needs](const QString &name) {
            return *std::find_if(
                needs.cbegin(), needs.cend(), [&](const PartyNeed &n) { return n.ingredient == name; });
        };
        // Rum: 26 × 2 oz = 52 oz = 1537.8 ml → three 700 ml bottles.
        QVERIFY(qAbs(need(u"White Rum"_s).milliliters - 52 * oz) < 0.01);
        // 1537.8 ml / 700 ml is about 2.2, which rounds up to 3 bottles.
        QCOMPARE(need(u"White Rum"_s).bottles, 3);
        // The total is also shown in liters with one decimal: 1537.8 ml becomes 1.5 l.
        QCOMPARE(describeNeed(need(u"White Rum"_s), 700), u"3 × 700 ml (1.5 l)"_s);
        // Tequila: 14 × 1.5 oz = 21 oz = 621 ml → one bottle.
        QCOMPARE(need(u"Tequila"_s).bottles, 1);
        // Lime juice: 14 × 1 oz + 13 × 3/4 oz = 23.75 oz, no bottles for what has no alcohol.
        QVERIFY(qAbs(need(u"Lime Juice"_s).milliliters - 23.75 * oz) < 0.01);
        // The lime juice lines were made with the non-alcoholic flag set, so no bottles are
        // counted for them, only milliliters.
        QCOMPARE(need(u"Lime Juice"_s).bottles, 0);
        // Volumes that need no bottles are described in whole milliliters.
        QCOMPARE(describeNeed(need(u"Lime Juice"_s), 700), u"703 ml"_s);
        // 13 Mojitos × (8 leaves + 1 sprig) gives 104 leaves and 13 sprigs, with the units made
        // plural again and listed in recipe order.
        QCOMPARE(describeNeed(need(u"Mint"_s), 700), u"104 leaves, 13 sprigs"_s);
        QCOMPARE(describeNeed(need(u"Lime"_s), 700), u"13 wedges"_s);
        // An unreadable amount ("For rim") is summed as "to taste", naming the drinks that use it.
        QCOMPARE(describeNeed(need(u"Salt"_s), 700), u"to taste (MARGARITA)"_s);
        // 13 servings of "Top with" soda are shown in liters, as the rum total is.
        QCOMPARE(describeNeed(need(u"Club Soda"_s), 700), u"1.2 l"_s);
    }
};

// Runs the tests with a non-GUI application object; the .moc include is needed because the
// Q_OBJECT class lives in this .cpp file.
QTEST_GUILESS_MAIN(TestRecipeAmount)
#include "tst_recipeamount.moc"
