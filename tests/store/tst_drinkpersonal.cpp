// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/StoreFixture.h"
#include "store/DrinkCommands.h"
#include "store/DrinkPersonal.h"
#include "store/RecipeEditing.h"
#include "store/UndoSnapshots.h"

#include <QTest>

using namespace Qt::StringLiterals;
using DrinkPersonal::Marks;

// Covers DrinkPersonal, a drink's rating, notes and tags. It turns typed text into tags, writes
// and reads marks, and finds drinks by tag or by least rating. It also checks that the marks
// follow a drink through RecipeEditing's add and replace, and through delete and an UndoSnapshots
// restore. Each slot that touches storage builds its own StoreFixture.
class TestDrinkPersonal : public QObject
{
    Q_OBJECT

private slots:
    // Tags split at commas and are trimmed with inner blanks squeezed. Empty pieces go, a later
    // twin differing only in letter case gives way to the first spelling, and blank-only text
    // gives no tags.
    void tagsAsTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("tags");
        QTest::newRow("two") << u"summer, house special"_s << QStringList { u"summer"_s, u"house special"_s };
        QTest::newRow("blanks squeezed") << u"  house   special ,summer "_s
                                         << QStringList { u"house special"_s, u"summer"_s };
        QTest::newRow("empty pieces dropped") << u",, summer,,"_s << QStringList { u"summer"_s };
        QTest::newRow("a twin in other letters") << u"Summer, SUMMER, summer"_s << QStringList { u"Summer"_s };
        QTest::newRow("nothing") << u" , "_s << QStringList {};
    }

    void tagsAsTyped()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, tags);
        QCOMPARE(DrinkPersonal::tagsFromText(typed), tags);
    }

    // Written, read back, found by tag (any letter case) and by rating; a rating outside the stars comes inside.
    void marksAreKeptAndFound()
    {
        StoreFixture store;
        store.addDrink(1, u"MOJITO"_s, {});
        store.addDrink(2, u"NEGRONI"_s, {});
        store.addDrink(3, u"DAIQUIRI"_s, {});
        // Drink 2 is written with rating 9, above the stars, and no notes.
        DrinkPersonal::write(*store.db, 1, { 4, u"Less sugar next time."_s, { u"summer"_s, u"House Special"_s } });
        DrinkPersonal::write(*store.db, 2, { 9, QString(), { u"bitter"_s, u"Summer"_s } });
        const Marks mojito = DrinkPersonal::read(*store.db, 1);
        QCOMPARE(mojito.rating, 4);
        QCOMPARE(mojito.notes, u"Less sugar next time."_s);
        // The tags come back in a different order from how they were written.
        QCOMPARE(mojito.tags, (QStringList { u"House Special"_s, u"summer"_s }));
        QCOMPARE(DrinkPersonal::read(*store.db, 2).rating, DrinkPersonal::kMostStars);
        // Drink 3 was never written and id 99 does not exist. Both read as empty marks, not as
        // errors.
        QVERIFY(DrinkPersonal::read(*store.db, 3).isEmpty());
        QVERIFY(DrinkPersonal::read(*store.db, 99).isEmpty());

        QCOMPARE(DrinkPersonal::drinksTagged(*store.db, u"SUMMER"_s), (QList<qint32> { 1, 2 }));
        // The query's blanks are squeezed like typed tags, so " house  special " finds drink 1's
        // "House Special".
        QCOMPARE(DrinkPersonal::drinksTagged(*store.db, u" house  special "_s), QList<qint32> { 1 });
        // Drink 2's 9 was kept as kMostStars, so it clears 5 while drink 1's 4 does not.
        QCOMPARE(DrinkPersonal::drinksRatedAtLeast(*store.db, 5), QList<qint32> { 2 });
        QCOMPARE(DrinkPersonal::drinksRatedAtLeast(*store.db, 1), (QList<qint32> { 1, 2 }));
        QCOMPARE(DrinkPersonal::allTags(*store.db).size(), 3); // bitter, House Special, summer: one spelling each

        // Setting the rating to 0 drops drink 1 from the drinks rated at least 1.
        DrinkPersonal::setRating(*store.db, 1, 0);
        QCOMPARE(DrinkPersonal::drinksRatedAtLeast(*store.db, 1), QList<qint32> { 2 });
    }

    // A drink edited is stored anew: its marks are the form's. Deleted, its tags go; the undo step brings back the
    // drink with its rating, notes and tags.
    void editsDeletesAndUndoKeepTheMarks()
    {
        StoreFixture store;
        // The glass is inserted first because the draft names it.
        store.db->ExecuteSql("INSERT INTO GlassTypes (GlassID, GlassType) VALUES (1, 'Highball')");
        const RecipeEditing::Saved first = RecipeEditing::addDrink(*store.db,
            { u"MOJITO"_s, u"Highball"_s, u"Muddle."_s, { { u"2 oz"_s, u"White Rum"_s } },
                { 3, u"Mint from the garden."_s, { u"summer"_s } } });
        std::optional<RecipeEditing::Loaded> loaded = RecipeEditing::loadDrink(*store.db, first.id);
        QVERIFY(loaded);
        QCOMPARE(loaded->personal, (Marks { 3, u"Mint from the garden."_s, { u"summer"_s } }));

        RecipeEditing::Draft edited { loaded->name, loaded->glass, loaded->directions, loaded->rows, loaded->personal };
        edited.personal.rating = 5;
        // Later checks use the id that replaceDrink returns, and the tag now finds only that id.
        const RecipeEditing::Saved second = RecipeEditing::replaceDrink(*store.db, first.id, edited);
        QCOMPARE(DrinkPersonal::read(*store.db, second.id).rating, 5);
        QCOMPARE(DrinkPersonal::drinksTagged(*store.db, u"summer"_s), QList<qint32> { second.id });

        // The snapshot is taken before the delete so the undo step has the drink's marks to
        // restore.
        const UndoSnapshots::Drink before = UndoSnapshots::takeDrink(*store.db, second.id);
        DrinkCommands::deleteDrink(*store.db, second.id);
        QVERIFY(DrinkPersonal::drinksTagged(*store.db, u"summer"_s).isEmpty());
        UndoSnapshots::replaceDrinks(*store.db, {}, { before });
        QCOMPARE(DrinkPersonal::read(*store.db, second.id), (Marks { 5, u"Mint from the garden."_s, { u"summer"_s } }));
    }
};

QTEST_GUILESS_MAIN(TestDrinkPersonal)
#include "tst_drinkpersonal.moc"
