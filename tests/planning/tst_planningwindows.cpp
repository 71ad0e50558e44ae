// SPDX-License-Identifier: GPL-3.0-or-later
// What To Buy Next and the party planner on a small bar, through their controls.
#include "common/GuiTestSupport.h"
#include "common/PrintedText.h"
#include "common/StoreFixture.h"
#include "planning/BuyNextWindow.h"
#include "planning/PartyPlannerWindow.h"
#include "platform/widgets/FileDialog.h"
#include "platform/widgets/PrinterDialog.h"
#include "store/IngredientLists.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

// The same small bar is rebuilt before every test, so changes one test makes to the shopping list
// or settings never reach another.
class TestPlanningWindows : public QObject
{
    Q_OBJECT

    GuiTestEnvironment m_environment;
    // Created in init and released in cleanup, giving each test a fresh database.
    std::unique_ptr<StoreFixture> m_store;

    // Reads the names on the stored shopping list, in the order IngredientLists::read returns
    // them, to check what the windows added.
    QStringList shoppingList()
    {
        QStringList names;
        for (const auto &item : IngredientLists::read(*m_store->db, IngredientLists::List::ShoppingList).listed)
            names.append(item.name);
        return names;
    }

    // Overwrites one drink ingredient's amount text, passing it through EncodeText before binding.
    void setAmount(qint32 drink, qint32 ingredient, const QString &amount)
    {
        m_store->db->ExecuteSql(
            "UPDATE DrinkInfo SET Amount = ? WHERE DrinkID = ? AND IngID = ?", EncodeText(amount), drink, ingredient);
    }

private slots:
    void init()
    {
        GuiTestEnvironment::reset();
        m_store = std::make_unique<StoreFixture>();
        // Gin and Lemon Juice are the ingredients the tests below treat as in stock.
        m_store->addIngredient(1, u"Gin"_s, false, true);
        m_store->addIngredient(2, u"Tonic"_s, true, false);
        m_store->addIngredient(3, u"Vermouth"_s, false, false);
        m_store->addIngredient(4, u"Lime"_s, true, false);
        m_store->addIngredient(5, u"Lemon Juice"_s, true, true);
        m_store->addIngredient(6, u"Lime Juice"_s, true, false);
        // Lemon Juice and Lime Juice are marked as substitutes; this matters only once
        // CountSubstitutes is on.
        m_store->db->ExecuteSql("UPDATE Ingredients SET Substitute = '1' WHERE ID IN (5, 6)");
        // Gin and tonic needs gin, tonic and lime; martini needs gin and vermouth; gimlet needs
        // gin and lime juice.
        m_store->addDrink(10, u"GIN AND TONIC"_s, { 1, 2, 4 });
        m_store->addDrink(11, u"MARTINI"_s, { 1, 3 });
        m_store->addDrink(12, u"GIMLET"_s, { 1, 6 });
        // These amounts drive the party planner's totals; the gimlet's lime juice has no measure,
        // only "To taste".
        setAmount(10, 1, u"2 oz"_s);
        setAmount(10, 2, u"4 oz"_s);
        setAmount(10, 4, u"1 wedge"_s);
        setAmount(11, 1, u"2 1/2 oz"_s);
        setAmount(11, 3, u"1/2 oz"_s);
        setAmount(12, 1, u"2 oz"_s);
        setAmount(12, 6, u"To taste"_s);
    }

    void cleanup() { m_store.reset(); }

    void buyNextListsWhatCompletesDrinks()
    {
        BuyNextWindow window(*m_store->db);
        window.load();
        auto *tree = window.findChild<QTreeWidget *>(u"treeBuyNext"_s);
        QStringList shown;
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            shown.append(tree->topLevelItem(i)->text(0) + u" " + tree->topLevelItem(i)->text(1));
        // Each of these completes a drink; gin and tonic lacks two things, so lime and tonic each bring it closer.
        QCOMPARE(shown, (QStringList { u"Lime Juice 1 drink"_s, u"Vermouth 1 drink"_s }));
        auto *closer = window.findChild<QTreeWidget *>(u"treeStepCloser"_s);
        QStringList closerShown;
        for (int i = 0; i < closer->topLevelItemCount(); ++i)
            closerShown.append(closer->topLevelItem(i)->text(0) + u" " + closer->topLevelItem(i)->text(1));
        QCOMPARE(closerShown, (QStringList { u"Lime 1 drink"_s, u"Tonic 1 drink"_s }));
        tree->expandItem(tree->topLevelItem(1));
        // Expanding the Vermouth row shows the drink it would complete.
        QCOMPARE(tree->topLevelItem(1)->child(0)->text(0), u"MARTINI"_s);

        tree->topLevelItem(1)->setSelected(true);
        closer->topLevelItem(1)->setSelected(true);
        // Rows picked in both trees go on the shopping list in one click.
        window.findChild<QPushButton *>(u"cmdAddToShoppingList"_s)->click();
        QCOMPARE(shoppingList(), (QStringList { u"Tonic"_s, u"Vermouth"_s }));

        // Lemon juice in stock stands in for lime juice once substitutes count.
        Settings::CountSubstitutes.set(true);
        window.load();
        QCOMPARE(tree->topLevelItem(0)->text(0), u"Vermouth"_s);
        // Lime Juice drops out, leaving Vermouth as the only row.
        QCOMPARE(tree->topLevelItemCount(), 1);
    }

    void partyOfTwentyGuests()
    {
        const DrinkList listed { { 10, u"GIN AND TONIC"_s }, { 11, u"MARTINI"_s }, { 12, u"GIMLET"_s } };
        // Marking the lime wedge optional is what makes the grid label it optional.
        m_store->db->ExecuteSql("UPDATE DrinkInfo SET Optional = 1 WHERE DrinkID = 10 AND IngID = 4");
        PartyPlannerWindow window(*m_store->db, CompactDrinkList(listed));
        window.findChild<QSpinBox *>(u"spnGuests"_s)->setValue(20);
        // 20 guests × 2 drinks = 40 servings; split over three drinks that is 13 each, with the
        // one left over going to the first drink listed.
        window.findChild<QSpinBox *>(u"spnDrinksPerGuest"_s)->setValue(2);
        for (const DrinkListEntry &drink : listed)
            window.addDrink(drink);
        // Bottle sizes here are 700 ml; the print test shows 750 ml when none is set.
        window.setBottleSize(700);

        // 40 servings: 14 gin and tonics, 13 martinis, 13 gimlets.
        auto *grid = window.findChild<QTableWidget *>(u"grdShopping"_s);
        QStringList rows;
        for (int row = 0; row < grid->rowCount(); ++row)
            rows.append(
                grid->item(row, 0)->text() + u": " + grid->item(row, 1)->text() + u" " + grid->item(row, 2)->text());
        // Gin: (14 × 2 + 13 × 2.5 + 13 × 2) oz = 86.5 oz = 2558 ml → four 700 ml bottles. The lime wedge is a
        // garnish: listed to buy, marked optional, and not something the party needs.
        QCOMPARE(rows,
            (QStringList { u"Gin: 4 × 700 ml (2.6 l) in stock"_s, u"Lime (optional): 14 wedges "_s,
                u"Lime Juice: to taste (GIMLET) "_s, u"Tonic: 1.7 l "_s, u"Vermouth: 1 × 700 ml (193 ml) "_s }));

        // Three things are missing: lime juice, tonic and vermouth; gin is in stock and the
        // optional lime is not added.
        QCOMPARE(window.addMissingToShoppingList(), 3);
        QCOMPARE(shoppingList(), (QStringList { u"Lime Juice"_s, u"Tonic"_s, u"Vermouth"_s }));
        // A second call adds nothing, as those three are already listed.
        QCOMPARE(window.addMissingToShoppingList(), 0);

        // Changing one drink's servings changes only what it needs.
        window.setServings(1, 0);
        QCOMPARE(window.needs().last().ingredient, u"Tonic"_s);
    }

    // The drink filter ranks an exact name first; Enter adds the best match.
    void filterAddsTheBestMatch()
    {
        const DrinkList listed { { 11, u"CADILLAC MARGARITA"_s }, { 12, u"MARGARITA"_s }, { 10, u"MOJITO"_s } };
        PartyPlannerWindow window(*m_store->db, CompactDrinkList(listed));
        auto *filter = window.findChild<QLineEdit *>(u"txtFilter"_s);
        filter->setText(u"margarita"_s);
        auto *drinks = window.findChild<QListView *>(u"lstDrinks"_s);
        // Two names contain "margarita"; MARGARITA ranks first although it comes second in the
        // list.
        QCOMPARE(drinks->model()->rowCount(), 2);
        QCOMPARE(drinks->model()->index(0, 0).data().toString(), u"MARGARITA"_s);
        QTest::keyClick(filter, Qt::Key_Return);
        auto *party = window.findChild<QTableWidget *>(u"grdParty"_s);
        QCOMPARE(party->rowCount(), 1);
        QCOMPARE(party->item(0, 0)->text(), u"MARGARITA"_s);

        // Cleared, the list is the main list again, in its order, and a chosen drink is the one shown.
        filter->clear();
        QCOMPARE(drinks->model()->rowCount(), 3);
        // Cleared, the list returns to its given order, with MOJITO third.
        QCOMPARE(drinks->model()->index(2, 0).data().toString(), u"MOJITO"_s);
        drinks->selectionModel()->select(drinks->model()->index(2, 0), QItemSelectionModel::ClearAndSelect);
        window.findChild<QPushButton *>(u"cmdAdd"_s)->click();
        QCOMPARE(party->rowCount(), 2);
        QCOMPARE(party->item(1, 0)->text(), u"MOJITO"_s);
        filter->setText(u"moj"_s);
        // The filter still works after adding drinks, matching just MOJITO.
        QCOMPARE(drinks->model()->rowCount(), 1);

        // Enter on the list adds the chosen drink.
        filter->clear();
        window.show();
        // The window is shown and made active so the key press on the list reaches it.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        drinks->selectionModel()->select(drinks->model()->index(0, 0), QItemSelectionModel::ClearAndSelect);
        drinks->setFocus();
        // The first row of the unfiltered list is CADILLAC MARGARITA, which becomes the third
        // party drink.
        QTest::keyClick(drinks, Qt::Key_Return);
        QCOMPARE(party->rowCount(), 3);
        QCOMPARE(party->item(2, 0)->text(), u"CADILLAC MARGARITA"_s);
    }

    void partyListPrintsAndSaves()
    {
        PartyPlannerWindow window(*m_store->db, { { 11, u"MARTINI"_s } });
        window.addDrink({ 11, u"MARTINI"_s });
        PrintRecorder recorder;
        // The printer dialog's next answer is to accept, so printing goes ahead without a real
        // dialog.
        PrinterDialog::setNextAnswer(true);
        window.findChild<QPushButton *>(u"cmdPrint"_s)->click();
        QCOMPARE(recorder.jobs().size(), 1);
        // A document for the host: title, date, the party, a table of drinks and one of what to buy.
        const QStringList printed = PrintRecorder::lines(recorder.jobs().front());
        QCOMPARE(printed.value(0).trimmed(), u"Party Shopping List"_s);
        const QString text = printed.join(u"\n");
        // No guest count, drinks per guest or bottle size was set, so the defaults of 10 guests, 2
        // drinks and 750 ml are printed.
        QVERIFY2(text.contains(u"10 guests, 2 drinks each: 20 drinks in all, in 750 ml bottles."_s), qPrintable(text));
        QVERIFY(text.contains(u"MARTINI"_s));
        QVERIFY(text.contains(u"Servings"_s));
        QVERIFY(text.contains(u"Vermouth"_s));
        QCOMPARE(printed.last().trimmed(), u"1"_s);

        QTemporaryDir out;
        const QString file = out.filePath(u"party.pdf"_s);
        // The save dialog's next answer is this path.
        FileDialog::setNextFileName(file);
        window.findChild<QPushButton *>(u"cmdExportPdf"_s)->click();
        QVERIFY(PrintRecorder::text(file).contains(u"Vermouth"_s));

        // For a spreadsheet: the drinks, a blank row, what to buy.
        FileDialog::setNextFileName(out.filePath(u"party"_s));
        window.findChild<QPushButton *>(u"cmdExportCsv"_s)->click();
        QFile csv(out.filePath(u"party.csv"_s));
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QList<QByteArray> rows = csv.readAll().split('\n');
        // Every field is quoted and lines end in CRLF; splitting on \n leaves the \r at the end of
        // each row.
        QCOMPARE(rows.value(0), QByteArray("\xEF\xBB\xBF\"Drink\",\"Servings\"\r"));
        // MARTINI is the only drink, so it takes all 10 × 2 = 20 servings.
        QCOMPARE(rows.value(1), QByteArray("\"MARTINI\",\"20\"\r"));
        QCOMPARE(rows.value(2), QByteArray("\r"));
        QCOMPARE(rows.value(3), QByteArray("\"Ingredient\",\"To Buy\",\"In Stock\"\r"));
        QVERIFY2(rows.value(4).contains("Gin"), rows.value(4).constData());
    }
};

QTEST_MAIN(TestPlanningWindows)
#include "tst_planningwindows.moc"
