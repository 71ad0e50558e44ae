// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/StoreFixture.h"
#include "store/BartenderReference.h"
#include "store/DrinkSearch.h"
#include "store/DrinkWords.h"
#include "store/ReferenceTables.h"
#include "store/Schema.h"

#include <QTest>

using namespace Qt::StringLiterals;
using DrinkSearch::Field;

// The store's searches behind the find window, and the substitutes and tips.
class TestDrinkSearch : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_store = std::make_unique<StoreFixture>();
        m_store->addIngredient(1, u"Gin"_s);
        m_store->addIngredient(2, u"Olive"_s);
        m_store->addIngredient(3, u"Vodka"_s);
        drink(1, u"MARTINI"_s, u"Stir with ice, strain. Garnish with an olive."_s, { 1, 2, 2 });
        drink(2, u"DIRTY MARTINI"_s, u"Add 50% more olive brine."_s, { 3, 2 });
        drink(3, u"CRÈME BRÛLÉE"_s, u"Shake [hard] with crème de cacao."_s, {});
        drink(4, u"ΣΙΡΟΠΙ ΚΥΔΩΝΙ"_s, u"Ρίξτε το σιρόπι."_s, {});
        drink(5, u"BLUE_MOON"_s, QString(), {});
        drink(6, u"100% AGAVE"_s, QVariant(), {});
        drink(7, u"O'BRIEN'S \"KISS\""_s, u"Say 'cheers' and \"sláinte\"."_s, { 3 });
        drink(8, u"VODKA TWIZZLE"_s, u"Build over ice; top with soda."_s, { 3 });
    }

    void cleanup() { m_store.reset(); }

    void findsByText_data()
    {
        QTest::addColumn<Field>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<qint32>>("expected");
        const Field name = Field::Name;
        const Field directions = Field::Directions;
        QTest::newRow("part of a name") << name << u"tini"_s << QList<qint32> { 1, 2 };
        QTest::newRow("any letter case") << name << u"MaRtI"_s << QList<qint32> { 1, 2 };
        QTest::newRow("letters stored beyond the alphabet") << name << u"vodka twizz"_s << QList<qint32> { 8 };
        QTest::newRow("accented, small letters") << name << u"crème brûlée"_s << QList<qint32> { 3 };
        QTest::newRow("accent typed apart") << name << u"cre\u0300me"_s << QList<qint32> { 3 };
        QTest::newRow("accent left out") << name << u"creme brulee"_s << QList<qint32> { 3 };
        QTest::newRow("another alphabet") << name << u"σιροπι κυδ"_s << QList<qint32> { 4 };
        QTest::newRow("percent is a percent") << name << u"%"_s << QList<qint32> { 6 };
        QTest::newRow("underscore is an underscore") << name << u"e_m"_s << QList<qint32> { 5 };
        QTest::newRow("quotes") << name << u"n's \"k"_s << QList<qint32> { 7 };
        QTest::newRow("empty: every name") << name << QString() << QList<qint32> { 1, 2, 3, 4, 5, 6, 7, 8 };
        QTest::newRow("nowhere") << name << u"margarita"_s << QList<qint32> {};
        QTest::newRow("inside a word") << name << u"ARTI"_s << QList<qint32> { 1, 2 };
        QTest::newRow("inside a word in another alphabet") << name << u"ροπ"_s << QList<qint32> { 4 };
        QTest::newRow("directions") << directions << u"OLIVE"_s << QList<qint32> { 1, 2 };
        QTest::newRow("percent in directions") << directions << u"50%"_s << QList<qint32> { 2 };
        QTest::newRow("lone percent in directions") << directions << u"%"_s << QList<qint32> { 2 };
        QTest::newRow("brackets") << directions << u"[HARD]"_s << QList<qint32> { 3 };
        QTest::newRow("quotes in directions") << directions << u"'cheers' and \"SLÁINTE\""_s << QList<qint32> { 7 };
        QTest::newRow("accented word in directions") << directions << u"ΣΙΡΌΠΙ"_s << QList<qint32> { 4 };
        QTest::newRow("empty: every drink with directions")
            << directions << QString() << QList<qint32> { 1, 2, 3, 4, 7, 8 };
    }

    void findsByText()
    {
        QFETCH(Field, field);
        QFETCH(QString, text);
        QFETCH(QList<qint32>, expected);
        QCOMPARE(DrinkSearch::findText(*m_store->db, field, text), expected);
    }

    // û, ü, ý, þ and ÿ are stored as the codes 1 to 5, which are plain ASCII bytes: a text holding one is still
    // looked at decoded, so its plain letter finds it.
    void lettersStoredBelowTheBlankAreFoundByTheirPlainLetter()
    {
        drink(9, u"CAFE ROYALE"_s, u"Light the brûlot."_s, {});
        drink(10, u"GRUNER"_s, u"Pour the grüner veltliner."_s, {});
        QCOMPARE(DrinkSearch::findText(*m_store->db, Field::Directions, u"brulot"_s), QList<qint32> { 9 });
        QCOMPARE(DrinkSearch::findText(*m_store->db, Field::Directions, u"gruner"_s), QList<qint32> { 10 });
    }

    // The engine only narrows the drinks down; whatever it lets through or holds back, the result must be exactly the
    // drinks whose folded text contains the folded search. Every character up to the end of Latin Extended-B, and a
    // few that fold across (the Kelvin sign, the long s, final sigma), searched for in both letter cases.
    void narrowingNeverLosesADrink()
    {
        m_store->db->ExecuteSql("DELETE FROM Drinks");
        QList<char32_t> characters;
        for (char32_t c = 1; c < 0x250; ++c)
            characters.append(c);
        characters << U'\u212A' << U'\u017F' << U'\u03C2' << U'\u03A3' << U'\U0001F378';
        QStringList foldedNames;
        for (const char32_t c : std::as_const(characters)) {
            const QString name = u"A"_s + QString::fromUcs4(&c, 1) + u"Z"_s;
            foldedNames.append(DrinkSearch::foldedText(name));
            m_store->addDrink(qint32(foldedNames.size()), name, {});
        }
        for (const char32_t c : std::as_const(characters)) {
            const QString one = QString::fromUcs4(&c, 1);
            for (const QString &typed : QStringList { one, one.toUpper(), u"a"_s + one.toLower() + u"z"_s }) {
                QList<qint32> expected;
                const QString wanted = DrinkSearch::foldedText(typed);
                for (qsizetype i = 0; i < foldedNames.size(); ++i) {
                    if (foldedNames[i].contains(wanted))
                        expected.append(qint32(i + 1));
                }
                QCOMPARE(DrinkSearch::findText(*m_store->db, Field::Name, typed), expected);
            }
        }
    }

    // The narrowing leaves two ASCII letters open because other characters fold to them; a Unicode update that adds
    // another such character must be taken into account there.
    void onlyTheKelvinSignAndTheLongSFoldIntoAscii()
    {
        QList<char32_t> foldingIntoAscii;
        for (char32_t c = 128; c <= QChar::LastValidCodePoint; ++c) {
            if (QChar::toCaseFolded(c) < 128)
                foldingIntoAscii.append(c);
        }
        QCOMPARE(foldingIntoAscii, (QList<char32_t> { 0x17F, 0x212A }));
    }

    // The index of words follows every way a drink is written, through the engine too, and answers as reading every
    // drink would; a piece held by very many words is read from the drinks.
    void indexOfWordsFollowsEveryWrite()
    {
        const auto agrees = [this](Field field, const QString &typed) {
            const QList<qint32> found = DrinkSearch::findText(*m_store->db, field, typed);
            const QList<qint32> read = readEveryDrink(field, typed);
            if (found != read)
                qWarning() << typed << found << read;
            return found == read;
        };
        QVERIFY(agrees(Field::Name, u"tini"_s));
        QVERIFY(DrinkWords::isCurrent(m_store->db->database()));
        drink(20, u"APPLETINI"_s, u"Shake with apple schnapps."_s, {});
        QVERIFY(agrees(Field::Name, u"tini"_s));
        QVERIFY(agrees(Field::Directions, u"schnapp"_s));
        m_store->db->ExecuteSql("UPDATE Drinks SET Name = ? WHERE ID = 1", EncodeText(u"GIBSON"_s));
        m_store->db->ExecuteSql("UPDATE Drinks SET Description = NULL WHERE ID = 2");
        QVERIFY(agrees(Field::Name, u"tini"_s));
        QVERIFY(agrees(Field::Directions, u"olive"_s));
        m_store->db->ExecuteSql("UPDATE Drinks SET ID = 21 WHERE ID = 20");
        m_store->db->ExecuteSql("DELETE FROM Drinks WHERE ID = 8");
        QVERIFY(agrees(Field::Name, u"tini"_s));
        // Written again under an id that already waits for the index, as saving the newest drink does.
        m_store->db->ExecuteSql("DELETE FROM Drinks WHERE ID = 21");
        m_store->db->AddDrinkRow(21, u"MARTINEZ"_s, 1, u"Stir with ice."_s, {}, {}, {}, {}, {});
        QVERIFY(agrees(Field::Name, u"tinez"_s));
        QVERIFY(agrees(Field::Directions, u"soda"_s));
        for (qint32 id = 100; id < 400; ++id)
            drink(id, u"X%1PUNCH"_s.arg(id), QString(), {});
        QVERIFY(agrees(Field::Name, u"punch"_s));
        QVERIFY(agrees(Field::Name, u"0punc"_s));
        QCOMPARE(DrinkWords::mismatches(m_store->db->database()), QList<qint32>());
    }

    // A wrong entry of the index is found by the check, whatever it is: a changed text, a drink left out or gone,
    // a word without its endings.
    void checkFindsAWrongIndex()
    {
        SqlDatabase &db = m_store->db->database();
        DrinkWords::makeCurrent(db);
        QCOMPARE(DrinkWords::mismatches(db), QList<qint32>());
        db.execute("UPDATE DrinkWords SET Name = 'gibson' WHERE docid = 1");
        db.execute("DELETE FROM DrinkWords WHERE docid = 4");
        db.execute("INSERT INTO DrinkWords (docid, Name) VALUES (99, 'ghost')");
        db.execute("DELETE FROM WordSuffixes WHERE Word = 'twizzle' AND Suffix = 'zle'");
        QCOMPARE(DrinkWords::mismatches(db), (QList<qint32> { 1, 4, 8, 99 }));
    }

    // A file from before the index of words gains it when opened; the first search builds it.
    void olderFileGainsTheIndexOfWords()
    {
        m_store->dropLayout9Triggers();
        m_store->db->database().executeScript(
            "DROP TRIGGER DrinkWordsAfterInsert; DROP TRIGGER DrinkWordsAfterUpdate; DROP TRIGGER "
            "DrinkWordsAfterDelete;"
            "DROP TABLE DrinkWords; DROP TABLE WordSuffixes; DROP TABLE DrinkWordsPending;"
            "CREATE TABLE OldSettings (CurrentStockUpdate INTEGER NOT NULL DEFAULT 0, NonAlcoholicUpdate INTEGER NOT "
            "NULL DEFAULT 0, CurrentStockNonAlcoholicUpdate INTEGER NOT NULL DEFAULT 0, DrinkNeedsUpdate INTEGER NOT "
            "NULL DEFAULT 0); INSERT INTO OldSettings SELECT CurrentStockUpdate, NonAlcoholicUpdate, "
            "CurrentStockNonAlcoholicUpdate, DrinkNeedsUpdate FROM Settings; DROP TABLE Settings; "
            "ALTER TABLE OldSettings RENAME TO Settings; PRAGMA user_version = 6;");
        m_store->db.reset();
        m_store->db = DBLib::OpenDrinkDatabase(m_store->file(), StoreFixture::key());
        QCOMPARE(m_store->scalar("PRAGMA user_version"), Schema::kCurrentVersion);
        QVERIFY(!DrinkWords::isCurrent(m_store->db->database()));
        QCOMPARE(DrinkSearch::findText(*m_store->db, Field::Directions, u"olive"_s), (QList<qint32> { 1, 2 }));
        QVERIFY(DrinkWords::isCurrent(m_store->db->database()));
        drink(9, u"GIBSON"_s, u"Garnish with an onion."_s, {});
        QCOMPARE(DrinkSearch::findText(*m_store->db, Field::Directions, u"garnish"_s), (QList<qint32> { 1, 9 }));
    }

    void findsByIngredientOncePerDrink()
    {
        QCOMPARE(DrinkSearch::findIngredient(*m_store->db, 2), (QList<qint32> { 1, 2 }));
        QCOMPARE(DrinkSearch::findIngredient(*m_store->db, 3), (QList<qint32> { 2, 7, 8 }));
        QCOMPARE(DrinkSearch::findIngredient(*m_store->db, 99), QList<qint32>());
    }

    // Groups are texts as the starter database writes them ("1", "2"); a blank group is no group.
    void substitutesAreTheOtherMembersOfTheGroup()
    {
        m_store->addIngredient(10, u"Light Rum"_s);
        m_store->addIngredient(11, u"Gold Rum"_s);
        m_store->addIngredient(12, u"Triple Sec"_s);
        m_store->addIngredient(13, u"Grand Marnier"_s);
        m_store->addIngredient(14, u"Orange Curaçao"_s);
        m_store->addIngredient(15, u"Lonely Bitters"_s);
        m_store->addIngredient(16, u"Blank Syrup"_s);
        DBLib &db = *m_store->db;
        for (const auto &[ingredient, group] : { std::pair { u"Light Rum"_s, u"1"_s }, { u"Gold Rum"_s, u"1"_s },
                 { u"Triple Sec"_s, u"4"_s }, { u"Grand Marnier"_s, u"4"_s }, { u"Orange Curaçao"_s, u"4"_s },
                 { u"Lonely Bitters"_s, u"9"_s }, { u"Blank Syrup"_s, u"  "_s } })
            QVERIFY(ReferenceTables::setSubstituteGroup(db, ingredient, group));

        QStringList listed;
        for (const BartenderReference::Ingredient &ingredient : BartenderReference::ingredientsInGroups(db))
            listed.append(ingredient.name);
        QCOMPARE(listed,
            (QStringList { u"Gold Rum"_s, u"Grand Marnier"_s, u"Light Rum"_s, u"Lonely Bitters"_s, u"Orange Curaçao"_s,
                u"Triple Sec"_s }));
        QCOMPARE(BartenderReference::substitutesFor(db, 12), (QStringList { u"Grand Marnier"_s, u"Orange Curaçao"_s }));
        QCOMPARE(BartenderReference::substitutesFor(db, 10), QStringList { u"Gold Rum"_s });
        QCOMPARE(BartenderReference::substitutesFor(db, 15), QStringList());
        QCOMPARE(BartenderReference::substitutesFor(db, 16), QStringList());
        QCOMPARE(BartenderReference::substitutesFor(db, 1), QStringList());
    }

    // Tips keep their stored order; two tips of one title are two entries, each with its own text.
    void tipsInStoredOrderEachWithItsText()
    {
        DBLib &db = *m_store->db;
        ReferenceTables::addTip(db, u"Shake Or Stir?"_s, u"Shake citrus, stir spirits."_s);
        ReferenceTables::addTip(db, u"Ice"_s, u"Use fresh ice."_s);
        ReferenceTables::addTip(db, u"Shake Or Stir?"_s, u"A second opinion."_s);
        db.ExecuteSql("INSERT INTO Tips (Title, Description) VALUES (?, NULL)", u"Empty \"Tip\""_s);
        const QList<BartenderReference::Tip> tips = BartenderReference::tips(db);
        QStringList titles;
        QStringList texts;
        for (const BartenderReference::Tip &tip : tips) {
            titles.append(tip.title);
            texts.append(BartenderReference::tipText(db, tip.row));
        }
        QCOMPARE(titles, (QStringList { u"Shake Or Stir?"_s, u"Ice"_s, u"Shake Or Stir?"_s, u"Empty \"Tip\""_s }));
        QCOMPARE(texts,
            (QStringList { u"Shake citrus, stir spirits."_s, u"Use fresh ice."_s, u"A second opinion."_s, QString() }));
    }

private:
    // What a search must find: the drinks whose decoded, folded text holds the folded text.
    QList<qint32> readEveryDrink(Field field, const QString &typed)
    {
        QList<qint32> ids;
        SqlQuery query
            = m_store->db->OpenReadRecordset(field == Field::Name ? "SELECT ID, Name FROM Drinks ORDER BY ID"
                                                                  : "SELECT ID, Description FROM Drinks ORDER BY ID");
        while (query.next()) {
            if (DrinkSearch::foldedText(DecodeText(query.text(1))).contains(DrinkSearch::foldedText(typed)))
                ids.append(qint32(query.int64(0)));
        }
        return ids;
    }

    // Directions: a text, an empty text (QString()), or none at all (a null QVariant).
    void drink(qint32 id, const QString &name, const QVariant &directions, std::initializer_list<qint32> ingredients)
    {
        m_store->addDrink(id, name, ingredients);
        if (!directions.isNull())
            m_store->db->ExecuteSql(
                "UPDATE Drinks SET Description = ? WHERE ID = ?", EncodeText(directions.toString()), id);
    }

    std::unique_ptr<StoreFixture> m_store;
};

QTEST_GUILESS_MAIN(TestDrinkSearch)
#include "tst_drinksearch.moc"
