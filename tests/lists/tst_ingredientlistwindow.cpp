// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/GuiTestSupport.h"
#include "common/PrintedText.h"
#include "common/StoreFixture.h"
#include "lists/IngredientListWindow.h"
#include "store/DrinkViews.h"
#include "store/TextNormalization.h"

#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using List = IngredientLists::List;

// The current stock and shopping list windows: moves in the window, Save as the only write, the take-overs that
// write at once, the stock views kept current, printing.
class TestIngredientListWindow : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        GuiTestEnvironment::reset();
        m_store = std::make_unique<StoreFixture>();
        // Alphabetical: Bitters, Gin, Lime Juice, Orange Juice, Vodka, Élixir.
        m_store->addIngredient(1, u"Vodka"_s);
        m_store->addIngredient(2, u"Orange Juice"_s, true);
        m_store->addIngredient(3, u"Gin"_s);
        m_store->addIngredient(4, u"Lime Juice"_s, true);
        m_store->addIngredient(5, u"Bitters"_s);
        m_store->addIngredient(6, u"Élixir"_s);
        m_store->addDrink(1, u"SCREWDRIVER"_s, { 1, 2 });
        m_store->addDrink(2, u"GIMLET"_s, { 3, 4 });
        m_store->db->ExecuteSql("UPDATE Settings SET CurrentStockUpdate = 1, CurrentStockNonAlcoholicUpdate = 1");
    }

    void cleanup() { m_store.reset(); }

    void opensWithEveryIngredientSorted()
    {
        IngredientListWindow window(*m_store->db, List::CurrentStock);
        QCOMPARE(window.windowTitle(), u"Current Stock"_s);
        QCOMPARE(names(window.others()),
            (QStringList { u"Bitters"_s, u"Élixir"_s, u"Gin"_s, u"Lime Juice"_s, u"Orange Juice"_s, u"Vodka"_s }));
        QCOMPARE(names(window.listed()), QStringList());
        QCOMPARE(window.others()->currentRow(), 0);
        QCOMPARE(button(window, "cmdPrintList")->text(), u"&Print Ingredient List"_s);
    }

    // Added names go just below the chosen item of the stock list, in their order; removed names go back to their
    // alphabetical place. Nothing is written before Save.
    void movesFollowTheirRules()
    {
        m_store->setInStock(5, true);
        m_store->setInStock(1, true);
        IngredientListWindow window(*m_store->db, List::CurrentStock);
        QCOMPARE(names(window.listed()), (QStringList { u"Bitters"_s, u"Vodka"_s }));
        window.listed()->setCurrentRow(1);
        choose(window.others(), { u"Gin"_s, u"Orange Juice"_s });
        button(window, "cmdAdd")->click();
        QCOMPARE(names(window.listed()), (QStringList { u"Bitters"_s, u"Vodka"_s, u"Gin"_s, u"Orange Juice"_s }));
        QCOMPARE(names(window.others()), (QStringList { u"Élixir"_s, u"Lime Juice"_s }));

        choose(window.listed(), { u"Bitters"_s });
        emit window.listed()->itemDoubleClicked(window.listed()->item(0));
        QCOMPARE(names(window.others()), (QStringList { u"Bitters"_s, u"Élixir"_s, u"Lime Juice"_s }));
        QCOMPARE(m_store->scalar("SELECT COUNT(*) FROM Ingredients WHERE CurrentStock = 1"), 2);

        // Enter on a list moves its chosen ingredients across, as a double click does.
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        choose(window.others(), { u"Lime Juice"_s });
        window.others()->setFocus();
        QTest::keyClick(window.others(), Qt::Key_Return);
        QCOMPARE(names(window.others()), (QStringList { u"Bitters"_s, u"Élixir"_s }));
        choose(window.listed(), { u"Lime Juice"_s });
        window.listed()->setFocus();
        QTest::keyClick(window.listed(), Qt::Key_Enter);
        QCOMPARE(names(window.others()), (QStringList { u"Bitters"_s, u"Élixir"_s, u"Lime Juice"_s }));
        QCOMPARE(window.result(), int(QDialog::Rejected)); // the window's own Enter did not save and close it

        button(window, "cmdSave")->click();
        QCOMPARE(window.result(), int(QDialog::Accepted));
        QCOMPARE(stocked(), (QStringList { u"1"_s, u"2"_s, u"3"_s }));
        // The drinks of the changed ingredients are worked out again with the save: Vodka and Orange Juice make a
        // Screwdriver now, and the cached view says so.
        QVERIFY(viewsCurrentAndRight());
        QCOMPARE(m_store->scalar("SELECT CurrentStock FROM Drinks WHERE ID = 1"), 1);
        QCOMPARE(m_store->scalar("SELECT CurrentStockNonAlcoholic FROM Drinks WHERE ID = 1"), 0);
        QVERIFY(window.stockWritten());
    }

    void clearThenCancelOrSave_data()
    {
        QTest::addColumn<bool>("save");
        QTest::newRow("cancel") << false;
        QTest::newRow("save") << true;
    }

    void clearThenCancelOrSave()
    {
        QFETCH(bool, save);
        m_store->setInStock(1, true);
        IngredientListWindow window(*m_store->db, List::CurrentStock);
        button(window, "cmdClearList")->click();
        QCOMPARE(window.listed()->count(), 0);
        QCOMPARE(window.others()->count(), 6);
        QCOMPARE(window.others()->item(0)->text(), u"Bitters"_s);
        button(window, save ? "cmdSave" : "cmdCancel")->click();
        QCOMPARE(stocked(), save ? QStringList() : QStringList { u"1"_s });
        QVERIFY(viewsCurrentAndRight());
    }

    // Save without an edit rewrites nothing and leaves the cached views current.
    void saveWithoutEditKeepsTheCaches()
    {
        m_store->setInStock(1, true);
        IngredientListWindow window(*m_store->db, List::CurrentStock);
        button(window, "cmdSave")->click();
        QCOMPARE(stocked(), QStringList { u"1"_s });
        QVERIFY(m_store->db->IsViewCacheCurrent(ViewFlag::CurrentStock));
        QVERIFY(!window.stockWritten());
    }

    // Taking the shopping list over writes at once and shows the names in the window's stock, so a later Save
    // keeps them in stock.
    void takeOverFromTheStockWindowIsKeptBySave()
    {
        m_store->db->ExecuteSql("UPDATE Ingredients SET ShoppingList = 1 WHERE ID IN (3, 4)");
        IngredientListWindow window(*m_store->db, List::CurrentStock);
        button(window, "cmdMoveToCurrentStock")->click();
        QCOMPARE(stocked(), (QStringList { u"3"_s, u"4"_s }));
        QCOMPARE(m_store->scalar("SELECT COUNT(*) FROM Ingredients WHERE ShoppingList = 1"), 0);
        QVERIFY(viewsCurrentAndRight());
        QCOMPARE(names(window.listed()), (QStringList { u"Gin"_s, u"Lime Juice"_s }));
        button(window, "cmdSave")->click();
        QCOMPARE(stocked(), (QStringList { u"3"_s, u"4"_s }));
    }

    void shoppingListTakeOverEmptiesTheWindowsList()
    {
        m_store->db->ExecuteSql("UPDATE Ingredients SET ShoppingList = 1 WHERE ID IN (1, 3, 5)");
        IngredientListWindow window(*m_store->db, List::ShoppingList);
        QCOMPARE(window.windowTitle(), u"Shopping List"_s);
        QCOMPARE(names(window.listed()), (QStringList { u"Bitters"_s, u"Gin"_s, u"Vodka"_s }));
        const QStringList others = names(window.others());
        button(window, "cmdMoveToCurrentStock")->click();
        QCOMPARE(stocked(), (QStringList { u"1"_s, u"3"_s, u"5"_s }));
        QCOMPARE(m_store->scalar("SELECT COUNT(*) FROM Ingredients WHERE ShoppingList = 1"), 0);
        QVERIFY(viewsCurrentAndRight());
        QCOMPARE(window.listed()->count(), 0);
        QCOMPARE(names(window.others()), others);
    }

    void savingAnEmptyShoppingListTouchesNoCache()
    {
        m_store->db->ExecuteSql("UPDATE Ingredients SET ShoppingList = 1 WHERE ID IN (1, 3)");
        IngredientListWindow window(*m_store->db, List::ShoppingList);
        button(window, "cmdClearList")->click();
        button(window, "cmdSave")->click();
        QCOMPARE(m_store->scalar("SELECT COUNT(*) FROM Ingredients WHERE ShoppingList = 1"), 0);
        QVERIFY(m_store->db->IsViewCacheCurrent(ViewFlag::CurrentStock));
    }

    // The filter narrows a list whatever the letter case, in every alphabet; its count says how many show.
    void filterNarrowsTheList()
    {
        IngredientListWindow window(*m_store->db, List::CurrentStock);
        auto *filter = window.findChild<QLineEdit *>(u"txtFilterList"_s);
        filter->setText(u"JUICE"_s);
        QCOMPARE(visible(window.others()), (QStringList { u"Lime Juice"_s, u"Orange Juice"_s }));
        QCOMPARE(window.findChild<QLabel *>(u"lblListCount"_s)->text(), u"2 of 6 ingredients"_s);
        filter->setText(u"élix"_s.toUpper());
        QCOMPARE(visible(window.others()), QStringList { u"Élixir"_s });
        // Only what shows is moved.
        window.others()->selectAll();
        button(window, "cmdAdd")->click();
        QCOMPARE(names(window.listed()), QStringList { u"Élixir"_s });
    }

    void filterPutsTheBestMatchesFirst_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("exact, then start, then word, then anywhere")
            << u"gin"_s << QStringList { u"Gin"_s, u"Ginger Beer"_s, u"Sloe Gin"_s, u"Candied Ginger"_s };
        QTest::newRow("accents aside") << u"elix"_s << QStringList { u"Élixir"_s };
        QTest::newRow("nothing") << u"rum"_s << QStringList();
    }

    // Exact match, then the start, then the start of a word, then anywhere; Enter moves the best match across, and
    // a cleared filter shows the list in its own order again.
    void filterPutsTheBestMatchesFirst()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, shown);
        m_store->addIngredient(7, u"Candied Ginger"_s);
        m_store->addIngredient(8, u"Sloe Gin"_s);
        m_store->addIngredient(9, u"Ginger Beer"_s, true);
        IngredientListWindow window(*m_store->db, List::CurrentStock);
        auto *filter = window.findChild<QLineEdit *>(u"txtFilterList"_s);
        filter->setText(typed);
        QCOMPARE(visible(window.others()), shown);
        QTest::keyClick(filter, Qt::Key_Return);
        QCOMPARE(names(window.listed()), shown.mid(0, 1));
        filter->clear();
        QStringList rest = names(window.others());
        QStringList sorted = rest;
        std::sort(sorted.begin(), sorted.end(), nameLessThan);
        QCOMPARE(rest, sorted);
    }

    void printingTheList_data()
    {
        QTest::addColumn<int>("list");
        QTest::addColumn<QString>("heading");
        QTest::newRow("stock") << int(List::CurrentStock) << u"Current Stock List"_s;
        QTest::newRow("shopping") << int(List::ShoppingList) << u"Shopping List"_s;
    }

    void printingTheList()
    {
        QFETCH(int, list);
        QFETCH(QString, heading);
        m_store->db->ExecuteSql("UPDATE Ingredients SET CurrentStock = 1, ShoppingList = 1 WHERE ID IN (1, 3)");
        PrintRecorder recorder;
        IngredientListWindow window(*m_store->db, List(list));
        PrinterDialog::setNextAnswer(false);
        button(window, "cmdPrintList")->click();
        QCOMPARE(recorder.jobs().size(), 0);
        PrinterDialog::setNextAnswer(true);
        button(window, "cmdPrintList")->click();
        QCOMPARE(recorder.jobs().size(), 1);
        // A document to take along: the title, the date, how many, a table of the ingredients, the page number.
        const QStringList lines = PrintRecorder::lines(recorder.jobs().front());
        QCOMPARE(lines.value(0).trimmed(), heading);
        QCOMPARE(lines.value(1).trimmed(), QLocale().toString(QDate::currentDate(), QLocale::LongFormat));
        QCOMPARE(lines.value(2).trimmed(), u"2 ingredients"_s);
        QVERIFY(lines.value(3).trimmed().startsWith(u"Ingredient"_s));
        QCOMPARE(lines.value(4).trimmed(), u"Gin"_s);
        QCOMPARE(lines.value(5).trimmed(), u"Vodka"_s);
        QCOMPARE(lines.last().trimmed(), u"1"_s);
    }

    void exportingTheListAsPdf()
    {
        m_store->db->ExecuteSql("UPDATE Ingredients SET CurrentStock = 1 WHERE ID IN (1, 3)");
        QTemporaryDir out;
        const QString file = out.filePath(u"stock.pdf"_s);
        IngredientListWindow window(*m_store->db, List::CurrentStock);
        FileDialog::setNextFileName(file);
        button(window, "cmdExportPdf")->click();
        const QStringList lines = PrintRecorder::lines(file);
        QCOMPARE(lines.size(), 7);
        QCOMPARE(lines[0].trimmed(), u"Current Stock List"_s);
        QCOMPARE(lines[5].trimmed(), u"Vodka"_s);
    }

    // A stock list from a spreadsheet moves the ingredients it names across (whatever their case and accents), names
    // the ones no ingredient has, and is kept by Save alone; the window's list goes out as a spreadsheet too.
    void stockListsInAndOutAsCsv()
    {
        QTemporaryDir folder;
        const QString in = folder.filePath(u"bar.csv"_s);
        QFile csv(in);
        QVERIFY(csv.open(QIODevice::WriteOnly));
        csv.write("\xEF\xBB\xBFIngredient\r\ngin\r\n\"ELIXIR\"\r\nMezcal\r\n");
        csv.close();
        IngredientListWindow window(*m_store->db, List::CurrentStock);
        window.findChild<QLineEdit *>(u"txtFilterList"_s)->setText(u"vod"_s);
        FileDialog::setNextFileName(in);
        button(window, "cmdImportCsv")->click();
        QCOMPARE(names(window.listed()), (QStringList { u"Élixir"_s, u"Gin"_s }));
        QCOMPARE(
            MessageBox::asked().last().prompt, u"No ingredient has these names, so they were not added: Mezcal."_s);
        QCOMPARE(stocked(), QStringList());

        const QString out = folder.filePath(u"stock"_s);
        FileDialog::setNextFileName(out);
        button(window, "cmdExportCsv")->click();
        QFile written(out + u".csv"_s);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), QByteArray("\xEF\xBB\xBF\"Ingredient\"\r\n\"Élixir\"\r\n\"Gin\"\r\n"));

        button(window, "cmdSave")->click();
        QCOMPARE(stocked(), (QStringList { u"3"_s, u"6"_s }));
        QVERIFY(viewsCurrentAndRight());
    }

private:
    static QStringList names(QListWidget *list)
    {
        QStringList result;
        for (int row = 0; row < list->count(); ++row)
            result << list->item(row)->text();
        return result;
    }

    static QStringList visible(QListWidget *list)
    {
        QStringList result;
        for (int row = 0; row < list->count(); ++row) {
            if (!list->item(row)->isHidden())
                result << list->item(row)->text();
        }
        return result;
    }

    static void choose(QListWidget *list, const QStringList &wanted)
    {
        list->clearSelection();
        for (int row = 0; row < list->count(); ++row) {
            if (wanted.contains(list->item(row)->text()))
                list->item(row)->setSelected(true);
        }
    }

    static QPushButton *button(QWidget &window, const char *name)
    {
        auto *found = window.findChild<QPushButton *>(QLatin1StringView(name));
        if (!found)
            qFatal("no button %s", name);
        return found;
    }

    // The stock views claim to be current, and every flag is what the rule says now.
    bool viewsCurrentAndRight() const
    {
        return m_store->db->IsViewCacheCurrent(ViewFlag::CurrentStock)
            && m_store->db->IsViewCacheCurrent(ViewFlag::CurrentStockNonAlcoholic)
            && m_store->db->checkViewFlags().isEmpty();
    }

    QStringList stocked() const
    {
        QStringList ids;
        SqlQuery query
            = m_store->db->OpenReadRecordset("SELECT ID FROM Ingredients WHERE CurrentStock = 1 ORDER BY ID");
        while (query.next())
            ids << QString::number(query.int64(0));
        return ids;
    }

    GuiTestEnvironment m_environment;
    std::unique_ptr<StoreFixture> m_store;
};

QTEST_MAIN(TestIngredientListWindow)
#include "tst_ingredientlistwindow.moc"
