// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/GuiTestSupport.h"
#include "tools/ConversionTable.h"
#include "tools/ConversionWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

// The conversion calculator: its units and factors, the rounding, and the window that converts as you type.
class TestConversion : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function, so each one starts from a reset test environment rather
    // than from whatever the previous test left in it.
    void init() { GuiTestEnvironment::reset(); }

    // Each row is the typed quantity, the unit names to convert from and to, and the text
    // formatResult must give. Results carry at most three decimals and drop trailing zeros, so 33
    // centiliters come out as "3.3" deciliters and 1 gallon as "4" quarts, not "4.000".
    void converts_data()
    {
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("result");
        QTest::newRow("a bottle in ounces") << u"750"_s << u"Milliliter"_s << u"Ounce"_s << u"25.35"_s;
        QTest::newRow("gallon to quarts") << u"1"_s << u"Gallon"_s << u"Quart"_s << u"4"_s;
        QTest::newRow("jigger to ounces") << u"1"_s << u"Jigger"_s << u"Ounce"_s << u"1.5"_s;
        QTest::newRow("ounces to teaspoons") << u"2"_s << u"Ounce"_s << u"Teaspoon"_s << u"12"_s;
        QTest::newRow("nothing") << u"0"_s << u"Pint"_s << u"Liter"_s << u"0"_s;
        QTest::newRow("dashes in a pony") << u"1"_s << u"Pony"_s << u"Dash"_s << u"32"_s;
        QTest::newRow("split to ounces, three decimals") << u"1"_s << u"Split"_s << u"Ounce"_s << u"6"_s;
        QTest::newRow("centiliters to deciliters") << u"33"_s << u"Centiliter"_s << u"Deciliter"_s << u"3.3"_s;
        QTest::newRow("fifth in English fifths") << u"1"_s << u"Fifth"_s << u"English Fifth"_s << u"0.992"_s;
        QTest::newRow("tenth as the chart sizes it") << u"1"_s << u"Tenth"_s << u"Ounce"_s << u"12.7"_s;
        // A text that starts with the point still reads as a number: .5 cup is 0.5 cup, which
        // gives 8 tablespoons.
        QTest::newRow("a point of its own") << u".5"_s << u"Cup"_s << u"Tablespoon"_s << u"8"_s;
        // 1.0025 is 1.00250005722 in single precision: the third decimal rounds up, as it would not from 1.0025.
        QTest::newRow("single precision first") << u"1.0025"_s << u"Ounce"_s << u"Ounce"_s << u"1.003"_s;
        // 0.0625 and 0.1875 are exact in binary: true ties at the third decimal, going to the even neighbour.
        QTest::newRow("tie down to even") << u"0.0625"_s << u"Ounce"_s << u"Ounce"_s << u"0.062"_s;
        QTest::newRow("tie up to even") << u"0.1875"_s << u"Ounce"_s << u"Ounce"_s << u"0.188"_s;
    }

    // Units are passed to convert by position, not by name: each name becomes its index in
    // unitNames(). The quantity goes through readQuantity first, as typed text would, so the value
    // converted is the single precision value the reader yields.
    void converts()
    {
        QFETCH(QString, quantity);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, result);
        const QStringList units = ConversionTable::unitNames();
        const ConversionTable::Quantity read = ConversionTable::readQuantity(quantity);
        // Checked before the value is used, so a row whose text fails to read shows up as a
        // reading failure rather than as a wrong result.
        QCOMPARE(read.state, ConversionTable::Quantity::State::Number);
        QCOMPARE(ConversionTable::formatResult(
                     ConversionTable::convert(read.value, int(units.indexOf(from)), int(units.indexOf(to)))),
            result);
    }

    // There and back again lands where it started.
    void convertsBackToWhereItStarted()
    {
        const QStringList units = ConversionTable::unitNames();
        // Takes a double so the literals stay plain, then narrows it to float, the width of a
        // value read from text, before converting.
        const auto convert = [&units](double quantity, const QString &from, const QString &to) {
            return ConversionTable::convert(float(quantity), int(units.indexOf(from)), int(units.indexOf(to)));
        };
        // No formatResult on this path: the value convert returns is compared directly, one way
        // and then the other, with 750 mL against 25.35 oz.
        QCOMPARE(convert(750, u"Milliliter"_s, u"Ounce"_s), 25.35);
        QCOMPARE(convert(25.35, u"Ounce"_s, u"Milliliter"_s), 750.0);
        // 1.5 cups is 355.03 mL, and 355.03 mL converts back to 1.5 cups.
        QCOMPARE(convert(1.5, u"Cup"_s, u"Milliliter"_s), 355.03);
        QCOMPARE(convert(355.03, u"Milliliter"_s, u"Cup"_s), 1.5);
    }

    // Blanks around the text are ignored, so "  " is Empty and " 12.5 " is a Number. A sign, a
    // letter, an exponent or a second point makes the text NotNumeric. Text made only of allowed
    // characters that still yields no number is Unreadable.
    void readsOnlyDigitsAndOnePoint_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<ConversionTable::Quantity::State>("state");
        using State = ConversionTable::Quantity::State;
        QTest::newRow("empty") << u"  "_s << State::Empty;
        QTest::newRow("number") << u" 12.5 "_s << State::Number;
        QTest::newRow("letter") << u"12a"_s << State::NotNumeric;
        QTest::newRow("sign") << u"-3"_s << State::NotNumeric;
        QTest::newRow("exponent") << u"1e3"_s << State::NotNumeric;
        QTest::newRow("two points") << u"1.2.3"_s << State::NotNumeric;
        QTest::newRow("a lone point") << u"."_s << State::Unreadable;
        // Fifty nines are about 1e50, above the largest float (about 3.4e38), so the digits are
        // valid but the value cannot be held.
        QTest::newRow("beyond single precision") << QString(50, u'9') << State::Unreadable;
    }

    void readsOnlyDigitsAndOnePoint()
    {
        QFETCH(QString, text);
        QFETCH(ConversionTable::Quantity::State, state);
        QCOMPARE(ConversionTable::readQuantity(text).state, state);
    }

    // The window opens already converting 750 Milliliter to Ounce and shows the result before
    // convert() is ever called. Both unit lists hold the same 22 units in the same order.
    void opensConvertingABottleToOunces()
    {
        ConversionWindow window;
        QCOMPARE(window.objectName(), u"frmConversionCalc"_s);
        QCOMPARE(window.windowTitle(), u"Conversion Calculator"_s);
        QCOMPARE(box(window, "txtIn")->text(), u"750"_s);
        QCOMPARE(unitList(window, "cmbIn")->currentText(), u"Milliliter"_s);
        QCOMPARE(unitList(window, "cmbOut")->currentText(), u"Ounce"_s);
        QCOMPARE(window.findChild<QLabel *>(u"Label1"_s)->text(), u"="_s);
        QCOMPARE(window.findChild<QPushButton *>(u"cmdConvert"_s)->text(), u"Convert"_s);
        const QStringList expected { u"Dash"_s, u"Splash"_s, u"Teaspoon"_s, u"Tablespoon"_s, u"Ounce"_s, u"Pony"_s,
            u"Jigger"_s, u"Miniature"_s, u"Cup"_s, u"Half Pint"_s, u"Split"_s, u"Wineglass"_s, u"Pint"_s,
            u"English Fifth"_s, u"Fifth"_s, u"Quart"_s, u"Tenth"_s, u"Gallon"_s, u"Liter"_s, u"Deciliter"_s,
            u"Centiliter"_s, u"Milliliter"_s };
        // The whole list is gathered before the comparison, so a mismatch reports every item at
        // once rather than the first one that differs.
        for (const char *name : { "cmbIn", "cmbOut" }) {
            QStringList listed;
            for (int i = 0; i < unitList(window, name)->count(); ++i)
                listed.append(unitList(window, name)->itemText(i));
            QCOMPARE(listed, expected);
        }
        QCOMPARE(box(window, "txtOut")->text(), u"25.35"_s);
        // Converting again with nothing changed leaves the result text as it was.
        window.convert();
        QCOMPARE(box(window, "txtOut")->text(), u"25.35"_s);
    }

    // The result follows every key and every unit chosen; a text that is no number shows no result.
    void convertsAsYouType()
    {
        ConversionWindow window;
        // Clearing the input clears the result as well.
        box(window, "txtIn")->clear();
        QCOMPARE(box(window, "txtOut")->text(), QString());
        unitList(window, "cmbIn")->setCurrentText(u"Gallon"_s);
        unitList(window, "cmbOut")->setCurrentText(u"Quart"_s);
        QTest::keyClicks(box(window, "txtIn"), u"1"_s);
        QCOMPARE(box(window, "txtOut")->text(), u"4"_s);
        // keyClicks appends to the text already there, so the input now reads "1.5", and 1.5
        // gallons gives 6 quarts.
        QTest::keyClicks(box(window, "txtIn"), u".5"_s);
        QCOMPARE(box(window, "txtOut")->text(), u"6"_s);
        // Changing the target unit converts again without a key press: 1.5 gallons is 12 pints.
        unitList(window, "cmbOut")->setCurrentText(u"Pint"_s);
        QCOMPARE(box(window, "txtOut")->text(), u"12"_s);
        QTest::keyClicks(box(window, "txtIn"), u"x"_s);
        QCOMPARE(box(window, "txtOut")->text(), QString());
        // While typing, text that is not a number only empties the result and never opens a
        // message box; only Convert complains.
        QVERIFY(MessageBox::asked().isEmpty());
    }

    // Convert says what is wrong with a character that is not a digit or a point, and empties the box for a new try.
    void convertRefusesOtherCharacters()
    {
        // The window is shown and exposed first, so the focus check at the end is made against a
        // real, visible window.
        ConversionWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The comma, the blank and the letters are each outside the digits-and-point rule.
        box(window, "txtIn")->setText(u"12,5 oz"_s);
        // Clicking the button reaches convert through its signal, as a user's click would.
        window.findChild<QPushButton *>(u"cmdConvert"_s)->click();
        QCOMPARE(MessageBox::asked().size(), 1);
        const MessageBox::Asked asked = MessageBox::asked().front();
        QCOMPARE(asked.prompt, u"Non-numeric character entered"_s);
        QCOMPARE(asked.title, u"Invalid Input"_s);
        // The message offers both Ok and Cancel; either way, the boxes are emptied.
        QCOMPARE(asked.buttons, QMessageBox::Ok | QMessageBox::Cancel);
        QCOMPARE(box(window, "txtIn")->text(), QString());
        QCOMPARE(box(window, "txtOut")->text(), QString());
        // Focus goes back to the input so the user can type again at once.
        QCOMPARE(window.focusWidget(), box(window, "txtIn"));

        // An empty box is no mistake: nothing to convert, nothing to say.
        window.convert();
        // Still one message: the empty box did not add another.
        QCOMPARE(MessageBox::asked().size(), 1);
    }

private:
    // Looks the named child up anywhere under the window by its object name. QLatin1StringView
    // lets callers pass plain C string names.
    static QLineEdit *box(const QWidget &window, const char *name)
    {
        return window.findChild<QLineEdit *>(QLatin1StringView(name));
    }
    static QComboBox *unitList(const QWidget &window, const char *name)
    {
        return window.findChild<QComboBox *>(QLatin1StringView(name));
    }

    // Lives as long as the test object, across all test functions; init resets it before each one.
    GuiTestEnvironment m_environment;
};

// QTEST_MAIN builds the application object the widgets need before running every private slot as a
// test.
QTEST_MAIN(TestConversion)
#include "tst_conversion.moc"
