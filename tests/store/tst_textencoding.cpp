// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/ProperCase.h"
#include "store/TextEncoding.h"

#include <QTest>

class TestTextEncoding : public QObject
{
    Q_OBJECT

private slots:
    // Each row holds at least one code from 1 to 255, so encoding changes it, as roundTrip checks;
    // the last row holds all of them, leaving out 0.
    void roundTrip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << QStringLiteral("MOJITO");
        QTest::newRow("quotes and symbols") << QStringLiteral("ROB ROY \"PERFECT\" & O'BRIEN'S; --");
        QTest::newRow("line breaks") << QStringLiteral("Shake.\r\nStrain.");
        QTest::newRow("beyond latin-1") << QStringLiteral("ŻUBRÓWKA ☕ 🍹");
        QString everyCode;
        for (int code = 1; code <= 255; ++code)
            everyCode.append(QChar(code));
        QTest::newRow("codes 1 to 255") << everyCode;
    }

    void roundTrip()
    {
        QFETCH(QString, text);
        const QString encoded = EncodeText(text);
        // Encoding gives one character for each character, so the lengths match.
        QCOMPARE(encoded.size(), text.size());
        QVERIFY(encoded != text);
        QCOMPARE(DecodeText(encoded), text);
        // Straight from the bytes the database hands over, as the drink lists read names.
        const QByteArray stored = encoded.toUtf8();
        // decodedRoom gives the buffer size for a number of stored bytes; DecodeStoredText fills
        // the buffer with UTF-16 units and returns how many it wrote.
        QList<char16_t> decoded(decodedRoom(stored.size()));
        const qsizetype length = DecodeStoredText(stored.constData(), stored.size(), decoded.data());
        QCOMPARE(QStringView(decoded.data(), length).toString(), text);
    }

    // Every encoded code stays within 1 to 255, and the shift is measured from how the letter A
    // encodes.
    void wrapsWithinOneTo255()
    {
        QString everyCode;
        for (int code = 1; code <= 255; ++code)
            everyCode.append(QChar(code));
        const QString encoded = EncodeText(everyCode);
        for (const QChar ch : encoded)
            QVERIFY2(ch.unicode() >= 1 && ch.unicode() <= 255, "encoded code out of range");
        // The top codes wrap to the bottom of the range, starting at 1 and never reaching 0.
        const int shift = EncodeText(QStringLiteral("A")).front().unicode() - u'A';
        QVERIFY(shift > 0);
        // Codes from 256 - shift upward wrap to code + shift - 255: 256 - shift goes to 1, 255
        // goes to shift, and decoding 1 gives back 256 - shift.
        QCOMPARE(int(EncodeText(QString(QChar(256 - shift))).front().unicode()), 1);
        QCOMPARE(int(EncodeText(QString(QChar(255))).front().unicode()), shift);
        QCOMPARE(int(DecodeText(QString(QChar(1))).front().unicode()), 256 - shift);
    }

    // Characters above 255 pass through both ways unchanged.
    void keepsCharactersBeyondLatin1()
    {
        QCOMPARE(EncodeText(QStringLiteral("Ż")), QStringLiteral("Ż"));
        QCOMPARE(DecodeText(QStringLiteral("Ż")), QStringLiteral("Ż"));
    }

    void emptyAndNull()
    {
        // A null input gives an empty string that is not null.
        QCOMPARE(EncodeText(QString()), QStringLiteral(""));
        QVERIFY(!EncodeText(QString()).isNull());
        QCOMPARE(DecodeText(QString()), QStringLiteral(""));
        QCOMPARE(EncodeText(QStringLiteral("")), QStringLiteral(""));
    }

    // A capital starts after whitespace, including tab, newline and the other control separators,
    // and after a hyphen or slash, but not after an apostrophe; the linking word and between
    // hyphens stays lower. Spaces are kept, digits are left alone, and ß stays one character.
    void properCase_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("lower") << QStringLiteral("cherry brandy") << QStringLiteral("Cherry Brandy");
        QTest::newRow("apostrophe") << QStringLiteral("ROSE'S LIME JUICE") << QStringLiteral("Rose's Lime Juice");
        QTest::newRow("hyphen") << QStringLiteral("honey-ginger syrup") << QStringLiteral("Honey-Ginger Syrup");
        QTest::newRow("linking word in a compound")
            << QStringLiteral("HALF-AND-HALF") << QStringLiteral("Half-and-Half");
        QTest::newRow("slash") << QStringLiteral("lemon/lime soda") << QStringLiteral("Lemon/Lime Soda");
        QTest::newRow("spaces kept") << QStringLiteral("  dry GIN ") << QStringLiteral("  Dry Gin ");
        QTest::newRow("control separators") << QStringLiteral("a\tb\nc\rd\ve\ff") << QStringLiteral("A\tB\nC\rD\vE\fF");
        QTest::newRow("beyond latin-1") << QStringLiteral("żubrówka vodka") << QStringLiteral("Żubrówka Vodka");
        QTest::newRow("digits") << QStringLiteral("7 UP") << QStringLiteral("7 Up");
        QTest::newRow("sharp s keeps length") << QStringLiteral("weißbier") << QStringLiteral("Weißbier");
    }

    void properCase()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        // ProperCase is compared whole, so spacing and length must match too.
        QCOMPARE(ProperCase(input), expected);
    }
};

// No application object is created; these tests need none.
QTEST_APPLESS_MAIN(TestTextEncoding)
#include "tst_textencoding.moc"
