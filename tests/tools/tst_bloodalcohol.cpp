// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/AccessibleNames.h"
#include "common/GuiTestSupport.h"
#include "common/StoreFixture.h"
#include "tools/BloodAlcohol.h"
#include "tools/BloodAlcoholWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>

using namespace Qt::StringLiterals;

// The blood alcohol calculator: its fixed-point steps, the descriptions and the window's boxes.
class TestBloodAlcohol : public QObject
{
    Q_OBJECT

private slots:
    // GuiTestEnvironment::reset runs before each test; the checks of MessageBox::asked below
    // expect only that test's messages, starting from none.
    void init() { GuiTestEnvironment::reset(); }

    // The halves row gives the same 0.088 as the coarse row because 179.5, 4.5 and 2.5 round to
    // even, to 180, 4 and 2. The kilogram rows match their pound rows: 82 kg stands for 180 lb and
    // 41 kg for 90 lb.
    void calculates_data()
    {
        QTest::addColumn<QString>("sex");
        QTest::addColumn<QString>("weight");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("drinks");
        QTest::addColumn<QString>("hours");
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("description");
        const QString slight = u"Slight mood changes"_s;
        const QString drunk = u"Legally drunk, deterioration of reaction time and control."_s;
        QTest::newRow("the opening values")
            << u"Female"_s << u"90"_s << u"lb"_s << u"1"_s << u"1"_s << u"0.058"_s << slight;
        QTest::newRow("a man of 90 lb") << u"Male"_s << u"90"_s << u"lb"_s << u"1"_s << u"1"_s << u"0.044"_s << slight;
        QTest::newRow("a man of 200 lb") << u"Male"_s << u"200"_s << u"lb"_s << u"1"_s << u"1"_s << u"0.009"_s
                                         << QString();
        QTest::newRow("coarse steps") << u"Male"_s << u"180"_s << u"lb"_s << u"4"_s << u"2"_s << u"0.088"_s << drunk;
        // After ten hours the text is the sober one, which describe gives below zero, and the
        // level shows as 0.0000.
        QTest::newRow("many hours") << u"Female"_s << u"90"_s << u"lb"_s << u"1"_s << u"10"_s << u"0.0000"_s
                                    << u"You are completely sober"_s;
        // No drinks and no hours give 0, which lies below the 0.02 threshold, so no description
        // applies.
        QTest::newRow("no drinks, no hours")
            << u"Male"_s << u"150"_s << u"lb"_s << u"0"_s << u"0"_s << u"0"_s << QString();
        QTest::newRow("halves round to even")
            << u"Male"_s << u"179.5"_s << u"lb"_s << u"4.5"_s << u"2.5"_s << u"0.088"_s << drunk;
        QTest::newRow("a heavy night") << u"Female"_s << u"150"_s << u"lb"_s << u"10"_s << u"1"_s << u"0.408"_s
                                       << u"Loss of consciousness. Very limited reflexes. Anesthetic effects. "_s;
        QTest::newRow("kilograms") << u"Male"_s << u"82"_s << u"kg"_s << u"4"_s << u"2"_s << u"0.088"_s << drunk;
        QTest::newRow("light in kilograms")
            << u"Female"_s << u"41"_s << u"kg"_s << u"1"_s << u"1"_s << u"0.058"_s << slight;
    }

    void calculates()
    {
        QFETCH(QString, sex);
        QFETCH(QString, weight);
        QFETCH(QString, unit);
        QFETCH(QString, drinks);
        QFETCH(QString, hours);
        QFETCH(QString, level);
        QFETCH(QString, description);
        BloodAlcoholWindow window;
        // The unit is set before the weight is typed: a unit change converts the weight box, as
        // the scroll bar test shows, so the other order would rewrite the weight.
        combo(window, "cmbSex")->setCurrentText(sex);
        combo(window, "cmbUnit")->setCurrentText(unit);
        box(window, "txtWeight")->setText(weight);
        box(window, "txtDrinks")->setText(drinks);
        box(window, "txtHours")->setText(hours);
        window.findChild<QPushButton *>(u"cmdCalculate"_s)->click();
        QCOMPARE(box(window, "txtBAL")->text(), level);
        QCOMPARE(label(window, "lblDescription"), description);
        // A valid input shows no message.
        QVERIFY(MessageBox::asked().isEmpty());
    }

    // A screen reader names every control, also those of the drinks had.
    void everyControlHasAName()
    {
        StoreFixture store;
        // Both constructors are checked, the plain window and the one given a database and an
        // empty drink name; unnamedControls lists controls with no accessible name, joined into
        // the failure text.
        for (const auto &window :
            { std::make_shared<BloodAlcoholWindow>(), std::make_shared<BloodAlcoholWindow>(*store.db, QString()) }) {
            const QStringList unnamed = unnamedControls(window.get());
            QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u", "_s)));
        }
    }

    // Drinks picked by name count the alcohol of their recipes: four of 1 3/4 oz of vodka at 40% hold what four
    // drinks of the count are taken to hold (0.7 oz each), so the level is the same. A drink whose alcohol is not
    // known, or no drink of the name, is refused with a message and nothing listed.
    void drinksActuallyHad()
    {
        // Vodka is given 40% alcohol, while House Infusion keeps none, so its alcohol is unknown;
        // the neat vodka's amount is stored encoded, as DrinkInfo holds it.
        StoreFixture store;
        store.addIngredient(1, u"Vodka"_s);
        store.addIngredient(2, u"House Infusion"_s);
        store.db->ExecuteSql("UPDATE Ingredients SET ABV = 40 WHERE ID = 1");
        store.addDrink(1, u"VODKA NEAT"_s, { 1 });
        store.db->ExecuteSql("UPDATE DrinkInfo SET Amount = ? WHERE DrinkID = 1", EncodeText(u"1 3/4 oz"_s));
        store.addDrink(2, u"VODKA INFUSION"_s, { 1, 2 });

        // The name given here, in lower case, is what the first addDrinkHad below adds.
        BloodAlcoholWindow window(*store.db, u"vodka neat"_s);
        combo(window, "cmbSex")->setCurrentText(u"Male"_s);
        box(window, "txtWeight")->setText(u"180"_s);
        box(window, "txtHours")->setText(u"2"_s);
        // The count box holds no number, yet the result below comes without a message, so with
        // drinks listed it is not read.
        box(window, "txtDrinks")->setText(u"not read"_s);
        // Prefix matching ignores case and returns the names in alphabetical order, here at most
        // 10.
        QCOMPARE(DrinksHad::namesStartingWith(*store.db, u"vodka "_s, 10),
            (QStringList { u"VODKA INFUSION"_s, u"VODKA NEAT"_s }));
        window.findChild<QSpinBox *>(u"spnDrinkCount"_s)->setValue(3);
        // Adds one entry for the neat vodka with the spin box count of 3.
        QVERIFY(window.addDrinkHad());
        box(window, "txtDrinkHad")->setText(u"Vodka Neat"_s);
        // The same drink typed in another case joins the existing entry: still one entry, its
        // count going from 3 to 4.
        QVERIFY(window.addDrinkHad()); // one more of the same
        QCOMPARE(window.drinksHad().size(), 1);
        QCOMPARE(window.drinksHad().first().count, 4);
        QVERIFY(!box(window, "txtDrinks")->isEnabled());
        window.findChild<QPushButton *>(u"cmdCalculate"_s)->click();
        // 4 × 1.75 oz × 40% = 2.8 oz of alcohol, the same as four counted drinks of 0.7 oz, so a
        // man of 180 lb after two hours gets the 0.088 of the coarse-steps row.
        QCOMPARE(box(window, "txtBAL")->text(), u"0.088"_s);
        QVERIFY(MessageBox::asked().isEmpty());

        // The infusion is refused because House Infusion has no known alcohol, and Moonshine names
        // no drink; each gives one message and leaves the list as it was.
        for (const QString &name : { u"Vodka Infusion"_s, u"Moonshine"_s }) {
            box(window, "txtDrinkHad")->setText(name);
            QVERIFY(!window.addDrinkHad());
        }
        QCOMPARE(MessageBox::asked().size(), 2);
        // The message names the recipe line whose alcohol is unknown, with its amount: 1 oz House
        // Infusion.
        QVERIFY2(MessageBox::asked().first().prompt.contains(u"1 oz House Infusion"_s),
            qPrintable(MessageBox::asked().first().prompt));
        QCOMPARE(window.drinksHad().size(), 1);
    }

    // Each threshold that holds overrides the lower ones; the first two include their value, the later ones do not.
    void describesLevels_data()
    {
        // Levels are whole ten-thousandths: 200 is 0.02 and 1501 is 0.1501.
        QTest::addColumn<qint64>("level");
        QTest::addColumn<QString>("description");
        QTest::newRow("below zero") << qint64(-1) << u"You are completely sober"_s;
        // 199 is below 0.02 but not below zero, so no text applies.
        QTest::newRow("just below 0.02") << qint64(199) << QString();
        QTest::newRow("0.02") << qint64(200) << u"Slight mood changes"_s;
        QTest::newRow("0.08") << qint64(800) << u"Legally drunk, deterioration of reaction time and control."_s;
        // 1500 stays at the 0.08 text because the 0.15 threshold excludes its own value; 1501
        // passes it.
        QTest::newRow("0.15") << qint64(1500) << u"Legally drunk, deterioration of reaction time and control."_s;
        QTest::newRow("0.1501") << qint64(
            1501) << u"Impaired balance, movement, and coordination. Difficulty standing, walking, talking."_s;
        QTest::newRow("0.2") << qint64(
            2000) << u"Impaired balance, movement, and coordination. Difficulty standing, walking, talking."_s;
        QTest::newRow("0.2001") << qint64(2001) << u"Decreased pain and sensation. Erratic emotions."_s;
        QTest::newRow("0.3001") << qint64(3001) << u"Diminished reflexes. Semi-consciousness. "_s;
        QTest::newRow("0.4001") << qint64(4001)
                                << u"Loss of consciousness. Very limited reflexes. Anesthetic effects. "_s;
        QTest::newRow("0.5") << qint64(5000) << u"Loss of consciousness. Very limited reflexes. Anesthetic effects. "_s;
        QTest::newRow("0.5001") << qint64(5001) << u"Death from respiratory arrest"_s;
    }

    void describesLevels()
    {
        QFETCH(qint64, level);
        QFETCH(QString, description);
        QCOMPARE(BloodAlcohol::describe(level), description);
    }

    // formatLevel divides by 10000 and drops trailing zeros: 880 gives 0.088, 1000 gives 0.1, 0
    // gives 0, and the sign is kept for -120.
    void formatsLevelsWithoutTrailingZeros()
    {
        QCOMPARE(BloodAlcohol::formatLevel(880), u"0.088"_s);
        QCOMPARE(BloodAlcohol::formatLevel(1000), u"0.1"_s);
        QCOMPARE(BloodAlcohol::formatLevel(0), u"0"_s);
        QCOMPARE(BloodAlcohol::formatLevel(12345), u"1.2345"_s);
        QCOMPARE(BloodAlcohol::formatLevel(-120), u"-0.012"_s);
    }

    void opensWithItsCaptions()
    {
        // The window opens as female, 90 lb, one drink and one hour, with an empty result until
        // Calculate is pressed.
        BloodAlcoholWindow window;
        QCOMPARE(window.objectName(), u"frmBAL"_s);
        QCOMPARE(window.windowTitle(), u"Calculate Blood Alcohol Level"_s);
        QCOMPARE(box(window, "txtWeight")->text(), u"90"_s);
        QCOMPARE(box(window, "txtDrinks")->text(), u"1"_s);
        QCOMPARE(box(window, "txtHours")->text(), u"1"_s);
        QCOMPARE(box(window, "txtBAL")->text(), QString());
        QCOMPARE(combo(window, "cmbSex")->currentText(), u"Female"_s);
        QCOMPARE(combo(window, "cmbSex")->count(), 2);
        QCOMPARE(combo(window, "cmbUnit")->currentText(), u"lb"_s);
        QCOMPARE(label(window, "Label5"), u"12 oz Beer, 5 oz wine, or 1.25 oz hard liquor"_s);
        QCOMPARE(label(window, "Label7"),
            u"This should be used as an estimate.  If you drink and need to drive have a designated driver."_s);
        for (const auto &[name, text] :
            { std::pair { "lblWeight", u"Weight:"_s }, { "lblDrinks", u"Number Of Drinks:"_s },
                { "lblHours", u"Hours Since First Drink:"_s }, { "lblSex", u"Sex:"_s }, { "lblBAL", u"BAL:"_s } })
            QCOMPARE(label(window, name), text);
        QCOMPARE(window.findChild<QPushButton *>(u"cmdCalculate"_s)->text(), u"Calculate"_s);

        // The two notes stand apart, each with the room its wrapped text needs, also after a long result.
        window.show();
        // Showing the window and waiting for it to be exposed gives the labels real geometry to
        // compare.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.findChild<QPushButton *>(u"cmdCalculate"_s)->click();
        // Lets the layout respond to the longer text of the result before the labels are measured.
        QCoreApplication::processEvents();
        const auto *first = window.findChild<QLabel *>(u"Label7"_s);
        const auto *second = window.findChild<QLabel *>(u"lblNotForDriving"_s);
        QVERIFY(!first->geometry().intersects(second->geometry()));
        // heightForWidth is the height the wrapped text needs at the label's width.
        QVERIFY(first->height() >= first->heightForWidth(first->width()));
        QVERIFY(second->height() >= second->heightForWidth(second->width()));
    }

    // The bar runs from 90 to 350 lb in steps of 5 and writes the weight box; a typed weight moves the bar. In
    // kilograms the weight is converted and the bar takes the same span in kilograms.
    void scrollBarAndWeightBoxFollowEachOther()
    {
        BloodAlcoholWindow window;
        auto *bar = window.findChild<QScrollBar *>(u"VScroll1"_s);
        // The bar starts at the opening weight 90, which is also its minimum.
        QCOMPARE(bar->value(), 90);
        QCOMPARE(bar->minimum(), 90);
        QCOMPARE(bar->maximum(), 350);
        QCOMPARE(bar->singleStep(), 5);
        QCOMPARE(bar->pageStep(), 5);
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(box(window, "txtWeight")->text(), u"95"_s);
        QTest::keyClicks(box(window, "txtWeight"), u"0"_s);
        // 950 lies beyond the bar's maximum of 350, and the bar stays at 95; 180 is in range and
        // moves it.
        QCOMPARE(box(window, "txtWeight")->text(), u"950"_s);
        QCOMPARE(bar->value(), 95);
        box(window, "txtWeight")->clear();
        QTest::keyClicks(box(window, "txtWeight"), u"180"_s);
        QCOMPARE(bar->value(), 180);

        combo(window, "cmbUnit")->setCurrentText(u"kg"_s);
        // 180 lb is about 81.6 kg, shown rounded as 82.
        QCOMPARE(box(window, "txtWeight")->text(), u"82"_s);
        QCOMPARE(bar->minimum(), 40);
        QCOMPARE(bar->maximum(), 160);
        QCOMPARE(bar->value(), 82);
        combo(window, "cmbUnit")->setCurrentText(u"lb"_s);
        // 82 kg is about 180.8 lb, so going back gives 181, not the 180 first typed.
        QCOMPARE(box(window, "txtWeight")->text(), u"181"_s);
    }

    // A weight that is no number above zero, or drinks and hours that are no number, are asked for again; nothing is
    // divided by zero and no old result stays on show.
    void asksForNumbersItCanUse_data()
    {
        // 0.4 rounds to zero and is refused like 0; 1e12 is refused as too large.
        QTest::addColumn<QString>("weight");
        QTest::addColumn<QString>("drinks");
        QTest::addColumn<QString>("hours");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("focused");
        const QString weightPrompt = u"Please enter the weight as a number greater than zero."_s;
        QTest::newRow("empty weight") << QString() << u"1"_s << u"1"_s << weightPrompt << u"txtWeight"_s;
        QTest::newRow("words for a weight") << u"ninety"_s << u"1"_s << u"1"_s << weightPrompt << u"txtWeight"_s;
        QTest::newRow("zero weight") << u"0"_s << u"1"_s << u"1"_s << weightPrompt << u"txtWeight"_s;
        QTest::newRow("weight rounding to zero") << u"0.4"_s << u"1"_s << u"1"_s << weightPrompt << u"txtWeight"_s;
        QTest::newRow("negative weight") << u"-150"_s << u"1"_s << u"1"_s << weightPrompt << u"txtWeight"_s;
        QTest::newRow("weight too large") << u"1e12"_s << u"1"_s << u"1"_s << weightPrompt << u"txtWeight"_s;
        QTest::newRow("no drinks given") << u"150"_s << QString() << u"1"_s
                                         << u"Please enter the number of drinks as a number of zero or more."_s
                                         << u"txtDrinks"_s;
        QTest::newRow("negative hours")
            << u"150"_s << u"2"_s << u"-3"_s
            << u"Please enter the hours since the first drink as a number of zero or more."_s << u"txtHours"_s;
    }

    void asksForNumbersItCanUse()
    {
        QFETCH(QString, weight);
        QFETCH(QString, drinks);
        QFETCH(QString, hours);
        QFETCH(QString, prompt);
        QFETCH(QString, focused);
        BloodAlcoholWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // This first calculation with the opening values puts 0.058 on show, so the checks below
        // see that a refused input clears it.
        window.calculate();
        QCOMPARE(box(window, "txtBAL")->text(), u"0.058"_s);
        box(window, "txtWeight")->setText(weight);
        box(window, "txtDrinks")->setText(drinks);
        box(window, "txtHours")->setText(hours);
        window.calculate();
        QCOMPARE(MessageBox::asked().size(), 1);
        QCOMPARE(MessageBox::asked().front().prompt, prompt);
        QCOMPARE(MessageBox::asked().front().title, u"Calculate Blood Alcohol Level"_s);
        QCOMPARE(box(window, "txtBAL")->text(), QString());
        QCOMPARE(label(window, "lblDescription"), QString());
        // Focus moves to the box whose value was refused.
        QCOMPARE(window.focusWidget()->objectName(), focused);
    }

    // Below 0.02 no description applies, so the one of an earlier calculation goes.
    void lowLevelClearsTheEarlierDescription()
    {
        BloodAlcoholWindow window;
        window.calculate();
        QCOMPARE(label(window, "lblDescription"), u"Slight mood changes"_s);
        combo(window, "cmbSex")->setCurrentText(u"Male"_s);
        box(window, "txtWeight")->setText(u"200"_s);
        window.calculate();
        // A man of 200 lb after one drink and one hour gets 0.009, below 0.02.
        QCOMPARE(box(window, "txtBAL")->text(), u"0.009"_s);
        QCOMPARE(label(window, "lblDescription"), QString());
    }

    void wholeNumbersRoundHalvesToEven_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("expected");
        QTest::addColumn<bool>("valid");
        // Blanks around the number are ignored.
        QTest::newRow("whole") << u" 42 "_s << qint64(42) << true;
        // Exact halves round to the even neighbour, 2.5 to 2 and 3.5 to 4, while 2.6 rounds up to
        // 3.
        QTest::newRow("2.5") << u"2.5"_s << qint64(2) << true;
        QTest::newRow("3.5") << u"3.5"_s << qint64(4) << true;
        QTest::newRow("2.6") << u"2.6"_s << qint64(3) << true;
        QTest::newRow("words") << u"two"_s << qint64(0) << false;
        // 3000000000 is above 2147483647, the largest 32-bit int, and is refused.
        QTest::newRow("beyond 32 bits") << u"3000000000"_s << qint64(0) << false;
        QTest::newRow("empty") << QString() << qint64(0) << false;
    }

    void wholeNumbersRoundHalvesToEven()
    {
        QFETCH(QString, text);
        QFETCH(qint64, expected);
        QFETCH(bool, valid);
        const std::optional<qint64> number = BloodAlcohol::wholeNumber(text);
        // An invalid text gives no value at all, not 0.
        QCOMPARE(number.has_value(), valid);
        if (valid)
            QCOMPARE(*number, expected);
    }

private:
    // Each helper finds a control by the object name the window sets; label reads the text
    // straight from the result, so it expects the label to exist.
    static QLineEdit *box(const QWidget &window, const char *name)
    {
        return window.findChild<QLineEdit *>(QLatin1StringView(name));
    }
    static QComboBox *combo(const QWidget &window, const char *name)
    {
        return window.findChild<QComboBox *>(QLatin1StringView(name));
    }
    static QString label(const QWidget &window, const char *name)
    {
        return window.findChild<QLabel *>(QLatin1StringView(name))->text();
    }

    // Held for the whole run of the test object; init resets it before each test.
    GuiTestEnvironment m_environment;
};

// Creates a full application, which the widget tests need.
QTEST_MAIN(TestBloodAlcohol)
#include "tst_bloodalcohol.moc"
