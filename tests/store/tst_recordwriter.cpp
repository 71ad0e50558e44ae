// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/StoreFixture.h"
#include "platform/DatabaseError.h"
#include "platform/SqlTransaction.h"

#include <QTest>

// Tests of the rows DBLib writes for ingredients, recipe lines and drinks, each on a fresh
// StoreFixture, read back through SQL to see what is actually stored.
class TestRecordWriter : public QObject
{
    Q_OBJECT

private slots:
    // A new ingredient's id is one past the highest in the table, not the first gap: with ids 1, 2
    // and 7 it gets 8, and the next one 9.
    void newIngredientTakesNextIdAndProperCase()
    {
        StoreFixture store;
        store.addIngredient(1, QStringLiteral("Gin"));
        store.addIngredient(2, QStringLiteral("Rum"));
        store.addIngredient(7, QStringLiteral("Vodka"));
        DBLib &db = *store.db;

        // Empty substitute and alcohol texts leave Substitute NULL and every flag 0, as the query
        // below checks.
        QCOMPARE(db.AddIngredientRow(QStringLiteral("cherry brandy"), {}, {}), 8);
        QCOMPARE(db.GetIngredientName(8), QStringLiteral("Cherry Brandy"));
        QCOMPARE(store.scalar("SELECT Substitute IS NULL AND NonAlcohol = 0 AND CurrentStock = 0 "
                              "AND ShoppingList = 0 FROM Ingredients WHERE ID = 8"),
            1);

        // A substitute text is stored as given, and the text True sets NonAlcohol to 1; the
        // apostrophe does not start a new capital, so ROSE'S becomes Rose's.
        QCOMPARE(
            db.AddIngredientRow(QStringLiteral("ROSE'S LIME JUICE"), QStringLiteral("3"), QStringLiteral("True")), 9);
        QCOMPARE(db.GetIngredientName(9), QStringLiteral("Rose's Lime Juice"));
        QCOMPARE(store.scalar("SELECT Substitute = '3' AND NonAlcohol = 1 FROM Ingredients WHERE ID = 9"), 1);
    }

    void firstIngredientGetsIdOne()
    {
        StoreFixture store;
        // On an empty table the id is 1, a substitute of blanks only is stored as NULL, and the
        // text False is accepted.
        QCOMPARE(
            store.db->AddIngredientRow(QStringLiteral("half-and-half"), QStringLiteral("   "), QStringLiteral("False")),
            1);
        QCOMPARE(store.db->GetIngredientName(1), QStringLiteral("Half-and-Half"));
        QCOMPARE(store.scalar("SELECT Substitute IS NULL FROM Ingredients WHERE ID = 1"), 1);
    }

    // Amounts are stored untrimmed; one of blanks only, or an empty one, is stored as NULL.
    void recipeLineAmounts_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<bool>("stored");
        QTest::newRow("measure") << QStringLiteral("1 oz") << true;
        QTest::newRow("kept untrimmed") << QStringLiteral(" 2 dashes ") << true;
        QTest::newRow("blanks only") << QStringLiteral("   ") << false;
        QTest::newRow("empty") << QString() << false;
    }

    void recipeLineAmounts()
    {
        QFETCH(QString, amount);
        QFETCH(bool, stored);
        StoreFixture store;
        store.db->AddDrinkInfoRow(12, 5, amount);
        SqlQuery row = store.db->OpenReadRecordset("SELECT DrinkID, IngID, Amount FROM DrinkInfo");
        QVERIFY(row.next());
        QCOMPARE(row.int64(0), 12);
        QCOMPARE(row.int64(1), 5);
        QCOMPARE(row.isNull(2), !stored);
        // The column holds the EncodeText form of the amount, not the plain text.
        if (stored)
            QCOMPARE(row.text(2), EncodeText(amount));
    }

    void drinkRowEncodesTextsAndDefaultsFlags()
    {
        StoreFixture store;
        // Empty flag texts store 0, so the sum of the five flags in the query below is 0; the name
        // is stored encoded.
        store.db->AddDrinkRow(1, QStringLiteral("MOJITO"), 6, QStringLiteral("Muddle the mint."), {}, {}, {}, {}, {});
        // The sixth argument True sets Submitted, and a description of one blank is stored as
        // NULL.
        store.db->AddDrinkRow(
            2, QStringLiteral("NEW ONE"), 5, QStringLiteral(" "), {}, QStringLiteral("True"), {}, {}, {});
        SqlQuery row = store.db->OpenReadRecordset(
            "SELECT Name, GlassType, Description, Favorite + Submitted + NonAlcoholic + CurrentStock + "
            "CurrentStockNonAlcoholic FROM Drinks WHERE ID = 1");
        QVERIFY(row.next());
        QCOMPARE(row.text(0), EncodeText(QStringLiteral("MOJITO")));
        QCOMPARE(row.int64(1), 6);
        QCOMPARE(DecodeText(row.text(2)), QStringLiteral("Muddle the mint."));
        QCOMPARE(row.int64(3), 0);
        QCOMPARE(store.scalar("SELECT Submitted FROM Drinks WHERE ID = 2"), 1);
        QCOMPARE(store.scalar("SELECT Description IS NULL FROM Drinks WHERE ID = 2"), 1);
    }

    void rejectsTextsThatAreNotYesOrNo()
    {
        StoreFixture store;
        // A flag text such as maybe or Y throws DatabaseError, and neither table keeps a row, as
        // the count at the end checks.
        QVERIFY_THROWS_EXCEPTION(DatabaseError,
            store.db->AddDrinkRow(1, QStringLiteral("X"), 1, {}, QStringLiteral("maybe"), {}, {}, {}, {}));
        QVERIFY_THROWS_EXCEPTION(
            DatabaseError, store.db->AddIngredientRow(QStringLiteral("Gin"), {}, QStringLiteral("Y")));
        QCOMPARE(store.scalar("SELECT (SELECT COUNT(*) FROM Drinks) + (SELECT COUNT(*) FROM Ingredients)"), 0);
    }

    // A recipe written in one transaction is stored whole or not at all.
    void failedRecipeLeavesNothingBehind()
    {
        StoreFixture store;
        // Drink id 1 is taken before the transaction starts, so the AddDrinkRow at the end of the
        // try block must fail.
        store.addDrink(1, QStringLiteral("TAKEN ID"), {});
        DBLib &db = *store.db;
        try {
            // Leaving the try block by the exception destroys this transaction before commit; the
            // counts below show that the two ingredients and two recipe lines written in it are
            // gone.
            SqlTransaction transaction(db.database());
            const qint32 gin = db.AddIngredientRow(QStringLiteral("gin"), {}, {});
            db.AddDrinkInfoRow(1, gin, QStringLiteral("2 oz"));
            db.AddDrinkInfoRow(
                1, db.AddIngredientRow(QStringLiteral("tonic"), {}, QStringLiteral("True")), QStringLiteral("4 oz"));
            db.AddDrinkRow(1, QStringLiteral("GIN AND TONIC"), 10, {}, {}, {}, {}, {}, {}); // the id is taken
            transaction.commit();
            QFAIL("a duplicate drink id was accepted");
        } catch (const DatabaseError &) { }
        QCOMPARE(store.scalar("SELECT COUNT(*) FROM DrinkInfo"), 0);
        QCOMPARE(store.scalar("SELECT COUNT(*) FROM Ingredients"), 0);
        QCOMPARE(store.scalar("SELECT COUNT(*) FROM Drinks"), 1);
        // The ids given out inside the failed transaction are not kept: the next ingredient gets 1
        // again.
        QCOMPARE(db.AddIngredientRow(QStringLiteral("gin"), {}, {}), 1);
    }
};

// Runs the tests with a core application and no GUI.
QTEST_GUILESS_MAIN(TestRecordWriter)
#include "tst_recordwriter.moc"
