// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/GuiTestSupport.h"
#include "editing/EditingFixture.h"
#include "editing/IngredientEditorWindow.h"
#include "store/RecipeEditing.h"
#include "windows/ProgressReport.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace Qt::StringLiterals;

// The ingredient editor: non-alcoholic marks, and deleting only what no recipe uses.
class TestIngredientEditor : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        GuiTestEnvironment::reset();
        m_store = std::make_unique<StoreFixture>();
        // Every ingredient test starts with the four editing ingredients and both recipes below.
        fillEditingBar(*m_store);
        // Vodka is used by two recipes, Lime Juice by none.
        for (const QString &name : { u"SCREWDRIVER"_s, u"VODKA TONIC"_s })
            RecipeEditing::addDrink(
                *m_store->db, { name, u"Highball Glass"_s, u"Build."_s, { { u"2 oz"_s, u"Vodka"_s } } });
        // Both flags start at 1, so the tests can check that a delete leaves NonAlcoholicUpdate at
        // 1 and that an update leaves their sum at 2.
        m_store->db->ExecuteSql("UPDATE Settings SET NonAlcoholicUpdate = 1, CurrentStockNonAlcoholicUpdate = 1");
    }

    void cleanup() { m_store.reset(); }

    void gridListsEveryIngredient()
    {
        QProgressBar progress;
        ProgressReport report;
        // No status label is given, so only the progress bar is driven.
        report.showOn(&progress, nullptr);
        IngredientEditorWindow window(*m_store->db, &report);
        QCOMPARE(window.windowTitle(), u"Modify Ingredients"_s);
        QTableWidget *grid = this->grid(window);
        // Four rows sorted by name put Orange Juice in row 2, and it is shown as Yes.
        QCOMPARE(grid->rowCount(), 4);
        QCOMPARE(grid->item(0, 0)->text(), u"Crème De Cacao"_s);
        QCOMPARE(grid->item(2, 1)->text(), u"Yes"_s); // Orange Juice
        QCOMPARE(grid->horizontalHeaderItem(1)->text(), u"Non-Alcoholic"_s);
        QCOMPARE(grid->horizontalHeaderItem(2)->text(), u"ABV %"_s);
        // The fourth column has zero width, so it is hidden.
        QCOMPARE(grid->columnWidth(3), 0);
        QCOMPARE(progress.maximum(), 6);
        QVERIFY(progress.isHidden());
        // With no row chosen, delete starts disabled.
        QVERIFY(!button(window, "CommandDelete")->isEnabled());
        QVERIFY(window.findChild<QLabel *>(u"LabelInstructions"_s)
                    ->text()
                    .startsWith(
                        u"In order to delete an ingredient it can not exist in any existing drink recipe.\n\nTip: "_s));
    }

    void deleteOnlyWhatNoRecipeUses_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("deletable");
        QTest::newRow("used by two recipes") << u"Vodka"_s << false;
        QTest::newRow("used by none") << u"Lime Juice"_s << true;
    }

    void deleteOnlyWhatNoRecipeUses()
    {
        QFETCH(QString, name);
        QFETCH(bool, deletable);
        IngredientEditorWindow window(*m_store->db, nullptr);
        // Choosing the row selects it as the user would, which fills the label and sets the
        // buttons.
        choose(window, name);
        QCOMPARE(window.findChild<QLabel *>(u"lblIngredient"_s)->text(), name);
        QCOMPARE(button(window, "CommandDelete")->isEnabled(), deletable);
        if (!deletable)
            return;
        button(window, "CommandDelete")->click();
        // The grid loses the row. The two Vodka recipe lines in DrinkInfo and the
        // NonAlcoholicUpdate flag are left unchanged.
        QCOMPARE(grid(window)->rowCount(), 3);
        QCOMPARE(m_store->db->FindIngredientId(name), -1);
        QCOMPARE(m_store->scalar("SELECT COUNT(*) FROM DrinkInfo"), 2);
        QCOMPARE(m_store->scalar("SELECT NonAlcoholicUpdate FROM Settings"), 1);
        // After a delete nothing is chosen, so the label is empty.
        QVERIFY(window.findChild<QLabel *>(u"lblIngredient"_s)->text().isEmpty());
    }

    // A recipe saved after the row was chosen keeps its ingredient: the delete is refused with the rule.
    void deleteIsRefusedForAnIngredientUsedMeanwhile()
    {
        IngredientEditorWindow window(*m_store->db, nullptr);
        choose(window, u"Lime Juice"_s);
        // Gimlet is added after the row is chosen, so delete is still enabled from that choice,
        // and only a check made at click time can refuse it.
        RecipeEditing::addDrink(
            *m_store->db, { u"GIMLET"_s, u"Cocktail Glass"_s, u"Shake."_s, { { u"1 oz"_s, u"Lime Juice"_s } } });
        button(window, "CommandDelete")->click();
        QCOMPARE(MessageBox::asked().size(), 1);
        QVERIFY(MessageBox::asked().front().prompt.startsWith(u"In order to delete an ingredient"_s));
        QVERIFY(m_store->db->FindIngredientId(u"Lime Juice"_s) != -1);
        QCOMPARE(grid(window)->rowCount(), 4);
        // After the refusal, delete is disabled for the row that is now in use.
        QVERIFY(!button(window, "CommandDelete")->isEnabled());
    }

    // Yes for an ingredient shown as No: stored, shown in the grid; the drinks that use it are worked out again, so
    // both non-alcoholic views stay current and right.
    void updateStoresTheMark()
    {
        IngredientEditorWindow window(*m_store->db, nullptr);
        choose(window, u"Vodka"_s);
        auto *combo = window.findChild<QComboBox *>(u"ComboNonAlcoholic"_s);
        QCOMPARE(combo->currentText(), u"No"_s);
        // Index 1 selects Yes, since the box shows No for Vodka before the change.
        combo->setCurrentIndex(1);
        button(window, "CommandUpdate")->click();
        QCOMPARE(m_store->scalar("SELECT NonAlcohol FROM Ingredients WHERE Ingredient = 'Vodka'"), 1);
        QCOMPARE(grid(window)->item(grid(window)->currentRow(), 1)->text(), u"Yes"_s);
        QCOMPARE(m_store->scalar("SELECT NonAlcoholicUpdate + CurrentStockNonAlcoholicUpdate FROM Settings"), 2);
        // Both Vodka recipes become non-alcoholic, because Vodka is their only ingredient.
        QCOMPARE(m_store->scalar("SELECT COUNT(*) FROM Drinks WHERE NonAlcoholic = 1"), 2);
        // The view-flag check returns an empty result.
        QVERIFY(m_store->db->checkViewFlags().isEmpty());
        QVERIFY(window.marksChanged());
    }

    // A strength is a number from 0 to 100 in the user's locale, or nothing while unknown; anything else is refused
    // with a message and changes nothing.
    void updateStoresTheStrength_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");

        // Whole and fractional numbers are stored as reals, so 40 reads back as "40.0";
        // surrounding blanks are trimmed.
        QTest::newRow("whole") << u"40"_s << u"40.0"_s << u"40"_s;
        QTest::newRow("a fraction") << u" 13.5 "_s << u"13.5"_s << u"13.5"_s;
        // An empty box stores NULL, which shows as an empty cell.
        QTest::newRow("unknown") << QString() << u"NULL"_s << QString();
        // Out-of-range or non-numeric text leaves the old 37.5 in both the database and the grid.
        QTest::newRow("over a hundred") << u"140"_s << u"37.5"_s << u"37.5"_s;
        QTest::newRow("below nothing") << u"-1"_s << u"37.5"_s << u"37.5"_s;
        QTest::newRow("no number") << u"strong"_s << u"37.5"_s << u"37.5"_s;
    }

    void updateStoresTheStrength()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        // A known strength of 37.5 is set first, so the refused rows can show that the old value
        // survives.
        m_store->db->ExecuteSql("UPDATE Ingredients SET ABV = 37.5 WHERE Ingredient = 'Vodka'");
        IngredientEditorWindow window(*m_store->db, nullptr);
        choose(window, u"Vodka"_s);
        auto *strength = window.findChild<QLineEdit *>(u"txtStrength"_s);
        QCOMPARE(strength->text(), u"37.5"_s);
        strength->setText(typed);
        button(window, "CommandUpdate")->click();
        // IFNULL turns a NULL into the text NULL, so the unknown case can be compared as a string.
        SqlQuery abv
            = m_store->db->OpenReadRecordset("SELECT IFNULL(ABV, 'NULL') FROM Ingredients WHERE Ingredient = 'Vodka'");
        QVERIFY(abv.next());
        QCOMPARE(abv.text(0), stored);
        QCOMPARE(grid(window)->item(grid(window)->currentRow(), 2)->text(), shown);
        // A message appears exactly when the value stays 37.5, that is, when the typed text is
        // refused.
        QCOMPARE(MessageBox::asked().isEmpty(), stored != u"37.5"_s);
    }

    // The filter shows the best matches first and hides the rest; Enter shows the best one, and an update then
    // marks that ingredient, whatever row it stands in now.
    void filterFindsAndEnterChooses()
    {
        IngredientEditorWindow window(*m_store->db, nullptr);
        auto *filter = window.findChild<QLineEdit *>(u"txtFilter"_s);
        // Upper-case JUICE matches both juices and hides Vodka and Crème De Cacao.
        filter->setText(u"JUICE"_s);
        QTableWidget *table = grid(window);
        QStringList shown;
        for (int row = 0; row < table->rowCount(); ++row) {
            if (!table->isRowHidden(row))
                shown.append(table->item(row, 0)->text());
        }
        QCOMPARE(shown, (QStringList { u"Lime Juice"_s, u"Orange Juice"_s }));
        // The plain "e" in "crem" still finds "Crème De Cacao", and Return chooses that best
        // match.
        filter->setText(u"crem"_s);
        QTest::keyClick(filter, Qt::Key_Return);
        QCOMPARE(window.findChild<QLabel *>(u"lblIngredient"_s)->text(), u"Crème De Cacao"_s);
        window.findChild<QComboBox *>(u"ComboNonAlcoholic"_s)->setCurrentIndex(1);
        button(window, "CommandUpdate")->click();
        QCOMPARE(m_store->scalar("SELECT NonAlcohol FROM Ingredients WHERE Ingredient = 'Crème De Cacao'"), 1);
        filter->clear();
        // With the filter cleared, the sorted grid puts Crème De Cacao first, now shown as Yes.
        QCOMPARE(table->item(0, 0)->text(), u"Crème De Cacao"_s);
        QCOMPARE(table->item(0, 1)->text(), u"Yes"_s);
        // The column header is not cut off.
        QVERIFY(table->columnWidth(1) >= table->horizontalHeader()->sectionSizeHint(1));
    }

    void nothingChosenDoesNothing()
    {
        IngredientEditorWindow window(*m_store->db, nullptr);
        QVERIFY(!button(window, "CommandUpdate")->isEnabled());
        QVERIFY(!button(window, "CommandDelete")->isEnabled());
    }

private:
    static QTableWidget *grid(IngredientEditorWindow &window)
    {
        // The grid is found by its object name.
        return window.findChild<QTableWidget *>(u"MSFlexGrid1"_s);
    }

    static QPushButton *button(IngredientEditorWindow &window, const char *name)
    {
        // The button's object name is given as Latin-1, which covers the ASCII names these tests
        // use.
        return window.findChild<QPushButton *>(QLatin1StringView(name));
    }

    static void choose(IngredientEditorWindow &window, const QString &name)
    {
        QTableWidget *table = grid(window);
        // findItems searches every cell for an exact match. The test fails with the name if
        // nothing matches, and otherwise selects the first column of the first match's row.
        const QList<QTableWidgetItem *> found = table->findItems(name, Qt::MatchExactly);
        QVERIFY2(!found.isEmpty(), qPrintable(name));
        table->setCurrentCell(found.front()->row(), 0);
    }

    GuiTestEnvironment m_environment;
    std::unique_ptr<StoreFixture> m_store;
};

QTEST_MAIN(TestIngredientEditor)
#include "tst_ingredienteditor.moc"
