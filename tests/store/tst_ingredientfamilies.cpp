// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/StoreFixture.h"
#include "exchange/DrinkFileImport.h"
#include "platform/SqlDatabase.h"
#include "store/DrinkDetail.h"
#include "store/DrinkStrengthTable.h"
#include "store/IngredientCatalog.h"
#include "store/IngredientFamilies.h"
#include "store/IngredientLists.h"
#include "store/IngredientNames.h"
#include "store/RecipeEditing.h"
#include "store/Schema.h"

#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QStringList names(const CompactDrinkList &drinks)
{
    QStringList result;
    for (qsizetype i = 0; i < drinks.size(); ++i)
        result.append(drinks.nameAt(i));
    std::sort(result.begin(), result.end());
    return result;
}

// A small bar of families:     kind of           in stock
//   1 Whiskey                    -                 no
//   2 American Whiskey           Whiskey           no   (its kinds stand in for each other)
//   3 Bourbon                    American Whiskey  yes
//   4 Rye Whiskey                American Whiskey  no
//   5 Scotch Whisky              Whiskey           no
//   6 Sweet Vermouth             -                 yes
//   7 Water                      -                 no   (always on hand)
//   8 Lemon Juice                -                 no
void fillFamilies(StoreFixture &store)
{
    store.addIngredient(1, u"Whiskey"_s);
    store.addIngredient(2, u"American Whiskey"_s);
    store.addIngredient(3, u"Bourbon"_s, false, true);
    store.addIngredient(4, u"Rye Whiskey"_s);
    store.addIngredient(5, u"Scotch Whisky"_s);
    store.addIngredient(6, u"Sweet Vermouth"_s, false, true);
    store.addIngredient(7, u"Water"_s, true);
    store.addIngredient(8, u"Lemon Juice"_s, true);
    store.db->ExecuteSql("UPDATE Ingredients SET KindOf = 1 WHERE ID IN (2, 5)");
    store.db->ExecuteSql("UPDATE Ingredients SET KindOf = 2 WHERE ID IN (3, 4)");
    store.db->ExecuteSql("UPDATE Ingredients SET AnyKind = 1 WHERE ID = 2");
    store.db->ExecuteSql("UPDATE Ingredients SET AlwaysOnHand = 1 WHERE ID = 7");
    store.db->MarkStockViewsStale();
    store.addDrink(1, u"MANHATTAN"_s, { 4, 6 }); // asks for rye: bourbon stands in
    store.addDrink(2, u"WHISKEY AND WATER"_s, { 1, 7 }); // asks for the family: any whiskey
    store.addDrink(3, u"ROB ROY"_s, { 5, 6 }); // scotch: no kind of American whiskey will do
    store.addDrink(4, u"WHISKEY SOUR"_s, { 1, 8 });
}

} // namespace

class TestIngredientFamilies : public QObject
{
    Q_OBJECT

private slots:
    // A line asking for a family is made with any kind of it, one asking for a kind with a kind that stands in
    // for it, and water never keeps a drink out; the stored flags and the rule agree throughout.
    void familiesAndWhatIsAlwaysOnHandCount()
    {
        StoreFixture store;
        fillFamilies(store);
        QCOMPARE(names(store.db->computeView(ViewFlag::CurrentStock)),
            (QStringList { u"MANHATTAN"_s, u"WHISKEY AND WATER"_s }));
        // The recipe says which bottle of the family it is made with; water needs no word.
        QCOMPARE(readDrinkDetail(*store.db, 1)->lines,
            (QStringList { u"1 oz Rye Whiskey — using Bourbon"_s, u"1 oz Sweet Vermouth"_s }));
        QCOMPARE(
            readDrinkDetail(*store.db, 2)->lines, (QStringList { u"1 oz Whiskey — using Bourbon"_s, u"1 oz Water"_s }));

        // Kinds that do not stand in for each other: rye is rye.
        IngredientFamilies::Marks american = IngredientFamilies::read(*store.db, 2);
        american.anyKind = false;
        IngredientFamilies::write(*store.db, 2, american);
        QVERIFY(store.db->IsViewCacheCurrent(ViewFlag::CurrentStock));
        QCOMPARE(names(store.db->readCachedView(ViewFlag::CurrentStock)), QStringList { u"WHISKEY AND WATER"_s });
        QVERIFY(store.db->checkViewFlags().isEmpty());

        // Bourbon leaves, scotch and lemon juice come: the family line is still made, with scotch.
        IngredientLists::save(*store.db, IngredientLists::List::CurrentStock, { 5, 6, 8 });
        QCOMPARE(names(store.db->readCachedView(ViewFlag::CurrentStock)),
            (QStringList { u"ROB ROY"_s, u"WHISKEY AND WATER"_s, u"WHISKEY SOUR"_s }));
        QVERIFY(store.db->checkViewFlags().isEmpty());

        // Water that is not always on hand has to be in stock.
        IngredientFamilies::Marks water = IngredientFamilies::read(*store.db, 7);
        water.alwaysOnHand = false;
        IngredientFamilies::write(*store.db, 7, water);
        QCOMPARE(
            names(store.db->readCachedView(ViewFlag::CurrentStock)), (QStringList { u"ROB ROY"_s, u"WHISKEY SOUR"_s }));
        QVERIFY(store.db->checkViewFlags().isEmpty());
        QCOMPARE(
            names(store.db->computeView(ViewFlag::CurrentStock)), (QStringList { u"ROB ROY"_s, u"WHISKEY SOUR"_s }));
    }

    // A family that no recipe names can be deleted: its kinds join its own family and no longer stand in for each
    // other.
    void deletingAFamilyEndsWhatItMade()
    {
        StoreFixture store;
        fillFamilies(store);
        QVERIFY(names(store.db->computeView(ViewFlag::CurrentStock)).contains(u"MANHATTAN"_s));
        QVERIFY(IngredientCatalog::deleteUnused(*store.db, 2));
        QCOMPARE(IngredientFamilies::read(*store.db, 3).kindOf, 1);
        QCOMPARE(names(store.db->readCachedView(ViewFlag::CurrentStock)), QStringList { u"WHISKEY AND WATER"_s });
        QVERIFY(store.db->checkViewFlags().isEmpty());
    }

    // A family may not end up a kind of itself, nor an other name belong to two bottles.
    void marksThatCannotBeStoredAreRefused()
    {
        StoreFixture store;
        fillFamilies(store);
        IngredientFamilies::Marks whiskey = IngredientFamilies::read(*store.db, 1);
        whiskey.kindOf = 3;
        QVERIFY(!IngredientFamilies::problemWith(*store.db, 1, whiskey).isEmpty());
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, IngredientFamilies::write(*store.db, 1, whiskey));

        IngredientFamilies::Marks bourbon = IngredientFamilies::read(*store.db, 3);
        bourbon.otherNames = { u"Rye Whiskey"_s };
        QVERIFY(!IngredientFamilies::problemWith(*store.db, 3, bourbon).isEmpty());
        bourbon.otherNames = { u"Bourbon Whiskey"_s };
        IngredientFamilies::write(*store.db, 3, bourbon);
        QCOMPARE(IngredientFamilies::read(*store.db, 3).otherNames, QStringList { u"Bourbon Whiskey"_s });
        QCOMPARE(store.db->FindIngredientId(u"bourbon whiskey"_s), 3);
        IngredientFamilies::Marks rye = IngredientFamilies::read(*store.db, 4);
        rye.otherNames = { u"BOURBON WHISKEY"_s };
        QVERIFY(!IngredientFamilies::problemWith(*store.db, 4, rye).isEmpty());
    }

    void namesFromElsewhereLandOnTheBarsBottles_data()
    {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("bottle"); // empty: a bottle the bar does not know
        QTest::addColumn<bool>("exact");
        QTest::newRow("its own name, any case") << u"club SODA"_s << u"Club Soda"_s << true;
        QTest::newRow("an other name") << u"Soda Water"_s << u"Club Soda"_s << false;
        QTest::newRow("accents folded") << u"Cachaça"_s << u"Cachaca"_s << false;
        QTest::newRow("a kind word") << u"blanco tequila"_s << u"Tequila"_s << false;
        QTest::newRow("words after the name") << u"Tequila Reposado"_s << u"Tequila"_s << false;
        QTest::newRow("fresh, and an other name") << u"fresh lime juice"_s << u"Lime Juice"_s << false;
        QTest::newRow("London dry") << u"London Dry Gin"_s << u"Gin"_s << false;
        QTest::newRow("dry is another bottle") << u"Dry Vermouth"_s << QString() << false;
        QTest::newRow("only the kind word") << u"Blanco"_s << QString() << false;
    }

    void namesFromElsewhereLandOnTheBarsBottles()
    {
        QFETCH(QString, written);
        QFETCH(QString, bottle);
        QFETCH(bool, exact);
        StoreFixture store;
        for (const auto &[id, name] : { std::pair { 1, u"Club Soda"_s }, { 2, u"Cachaca"_s }, { 3, u"Tequila"_s },
                 { 4, u"Lime Juice"_s }, { 5, u"Gin"_s }, { 6, u"Sweet Vermouth"_s } })
            store.addIngredient(id, name);
        store.db->ExecuteSql(
            "INSERT INTO IngredientNames (NameKey, Name, IngID) VALUES ('soda water', 'Soda Water', 1)");
        const IngredientNames::Match match = IngredientNames::resolve(store.db->database(), written);
        QCOMPARE(match.id == -1, bottle.isEmpty());
        QCOMPARE(match.exact, exact);
        QCOMPARE(match.id, store.db->FindIngredientId(bottle.isEmpty() ? written : bottle));
        if (!exact) // found under its own name, the name as given serves
            QCOMPARE(match.name, bottle);
    }

    // The program's families come to a bar for the bottles it has, once, and leave a user's own choices alone.
    void knownFamiliesJoinTheBottlesABarHas()
    {
        StoreFixture store;
        store.addIngredient(1, u"Bourbon"_s, false, true);
        store.addIngredient(2, u"Rye Whiskey"_s);
        store.addIngredient(3, u"Lime Juice"_s, true);
        store.addIngredient(4, u"Water"_s, true);
        store.addIngredient(5, u"Light Rum"_s);
        store.addIngredient(6, u"My Rum Family"_s);
        store.db->ExecuteSql("UPDATE Ingredients SET KindOf = 6 WHERE ID = 5");
        IngredientFamilies::addKnownFamilies(*store.db);
        const qint64 ingredients = store.scalar("SELECT COUNT(*) FROM Ingredients");
        IngredientFamilies::addKnownFamilies(*store.db);
        QCOMPARE(store.scalar("SELECT COUNT(*) FROM Ingredients"), ingredients);

        const qint32 american = store.db->FindIngredientId(u"American Whiskey"_s);
        const qint32 whiskey = store.db->FindIngredientId(u"Whiskey"_s);
        QVERIFY(american > 0 && whiskey > 0);
        QCOMPARE(IngredientFamilies::read(*store.db, 1).kindOf, american);
        QCOMPARE(IngredientFamilies::read(*store.db, american).kindOf, whiskey);
        QVERIFY(IngredientFamilies::read(*store.db, american).anyKind);
        QCOMPARE(IngredientFamilies::kindsOf(*store.db, american), (QStringList { u"Bourbon"_s, u"Rye Whiskey"_s }));
        // The user's family of the light rum stays; no Rum family is made for it.
        QCOMPARE(IngredientFamilies::read(*store.db, 5).kindOf, 6);
        QCOMPARE(store.db->FindIngredientId(u"Fresh Lime Juice"_s), 3);
        QVERIFY(IngredientFamilies::read(*store.db, 4).alwaysOnHand);
        // Only for bottles the bar has: no "Soda Water" without club soda.
        QCOMPARE(store.db->FindIngredientId(u"Soda Water"_s), -1);
        // Bourbon in stock makes the family and its stand-ins on hand.
        QStringList onHand;
        SqlQuery query = store.db->OpenReadRecordset("SELECT Ingredient FROM Ingredients WHERE OnHand = 1");
        while (query.next())
            onHand.append(query.text(0));
        onHand.sort();
        QCOMPARE(
            onHand, (QStringList { u"American Whiskey"_s, u"Bourbon"_s, u"Rye Whiskey"_s, u"Water"_s, u"Whiskey"_s }));
    }

    // A drink with an alcoholic garnish line is not non-alcoholic, whether saved through the form or imported;
    // the garnish still never keeps the drink from being made.
    void anAlcoholicOptionalLineIsNotNonAlcoholic()
    {
        StoreFixture store;
        store.addIngredient(1, u"Lemonade"_s, true, true);
        store.addIngredient(2, u"Dark Rum"_s, false, false);
        store.db->ExecuteSql("INSERT INTO GlassTypes (GlassID, GlassType) VALUES (1, 'Highball Glass')");
        RecipeEditing::Draft draft { u"RUM FLOAT LEMONADE"_s, u"Highball Glass"_s, QString(),
            { { u"8 oz"_s, u"Lemonade"_s, false }, { u"1/2 oz"_s, u"Dark Rum"_s, true } } };
        RecipeEditing::addDrink(*store.db, draft);
        DrinkFileImport(*store.db).addNewRecordsFromText(
            "<drinks><drink><name>Shandy Float</name><glassType>1</glassType><directions></directions><ingredients>"
            "<ingredient><amount>8 oz</amount><type>Lemonade</type><noAlcohol>Y</noAlcohol><substitute></substitute>"
            "</ingredient><ingredient><amount>1 oz</amount><type>Dark Rum</type><noAlcohol>N</noAlcohol>"
            "<substitute></substitute><optional>Y</optional></ingredient></ingredients></drink>"
            "<drink><name>Plain Lemonade</name><glassType>1</glassType><directions></directions><ingredients>"
            "<ingredient><amount>8 oz</amount><type>Lemonade</type><noAlcohol>Y</noAlcohol><substitute></substitute>"
            "</ingredient></ingredients></drink></drinks>",
            u"floats.xml"_s);
        QCOMPARE(names(store.db->computeView(ViewFlag::NonAlcoholic)), QStringList { u"PLAIN LEMONADE"_s });
        QCOMPARE(names(store.db->computeView(ViewFlag::CurrentStockNonAlcoholic)), QStringList { u"PLAIN LEMONADE"_s });
        QCOMPARE(names(store.db->computeView(ViewFlag::CurrentStock)),
            (QStringList { u"PLAIN LEMONADE"_s, u"RUM FLOAT LEMONADE"_s, u"SHANDY FLOAT"_s }));
        QVERIFY(store.db->checkViewFlags().isEmpty());
    }

    // A file of the layout before families opens with them: bourbon makes the rye drink, water is on hand, the
    // kept views stay current and right, and a drink whose garnish is alcoholic loses its non-alcoholic flag.
    void aBarFromBeforeFamiliesOpensWithThem()
    {
        StoreFixture store;
        store.addIngredient(1, u"Bourbon"_s, false, true);
        store.addIngredient(2, u"Rye Whiskey"_s);
        store.addIngredient(3, u"Sweet Vermouth"_s, false, true);
        store.addIngredient(4, u"Water"_s, true);
        store.addIngredient(5, u"Lemonade"_s, true, true);
        store.addDrink(1, u"MANHATTAN"_s, { 2, 3 });
        store.addDrink(2, u"BOURBON AND WATER"_s, { 1, 4 });
        store.addDrink(3, u"LEMONADE WITH A FLOAT"_s, { 5 });
        store.db->AddDrinkInfoRow(3, 1, u"1/2 oz"_s, true);
        // Flags as the old rule stored them, every view current.
        store.db->ExecuteSql("UPDATE Drinks SET NonAlcoholic = 1, CurrentStockNonAlcoholic = 1 WHERE ID = 3");
        store.db->ExecuteSql("UPDATE Drinks SET CurrentStock = 1 WHERE ID = 3");
        store.db->ExecuteSql("UPDATE Settings SET CurrentStockUpdate = 1, NonAlcoholicUpdate = 1, "
                             "CurrentStockNonAlcoholicUpdate = 1");
        // The ingredients' table as layout 11 had it (the engine cannot drop a column in place); the strengths'
        // trigger on it goes with it and comes back.
        store.db->database().executeScript(
            "PRAGMA legacy_alter_table = ON;"
            "CREATE TABLE Layout11 (ID INTEGER NOT NULL PRIMARY KEY, Ingredient TEXT COLLATE NOCASE, Substitute TEXT, "
            "NonAlcohol INTEGER NOT NULL DEFAULT 0, CurrentStock INTEGER NOT NULL DEFAULT 0, "
            "ShoppingList INTEGER NOT NULL DEFAULT 0, NameKey TEXT, ABV REAL);"
            "INSERT INTO Layout11 SELECT ID, Ingredient, Substitute, NonAlcohol, CurrentStock, ShoppingList, NameKey, "
            "ABV FROM Ingredients;"
            "DROP TABLE Ingredients; DROP TABLE IngredientNames; ALTER TABLE Layout11 RENAME TO Ingredients;"
            "CREATE INDEX IngredientsNameKey ON Ingredients (NameKey);"
            "PRAGMA legacy_alter_table = OFF; PRAGMA user_version = 11;");
        store.db->database().executeScript(DrinkStrengthTable::schema());
        store.db.reset();

        auto db = DBLib::OpenDrinkDatabase(store.file(), StoreFixture::key());
        QCOMPARE(Schema::version(db->database()), Schema::kCurrentVersion);
        for (const ViewFlag view : { ViewFlag::CurrentStock, ViewFlag::NonAlcoholic })
            QVERIFY(db->IsViewCacheCurrent(view));
        QCOMPARE(names(db->readCachedView(ViewFlag::CurrentStock)),
            (QStringList { u"BOURBON AND WATER"_s, u"LEMONADE WITH A FLOAT"_s, u"MANHATTAN"_s }));
        QVERIFY(names(db->readCachedView(ViewFlag::NonAlcoholic)).isEmpty());
        QVERIFY(db->checkViewFlags().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestIngredientFamilies)
#include "tst_ingredientfamilies.moc"
