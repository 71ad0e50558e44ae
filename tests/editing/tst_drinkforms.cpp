// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/AccessibleNames.h"
#include "common/GuiTestSupport.h"
#include "editing/AddDrinkWindow.h"
#include "editing/EditingFixture.h"
#include "editing/ModifyDrinkWindow.h"
#include "store/DrinkDetail.h"
#include "store/DrinkPersonal.h"
#include "store/RecipeEditing.h"
#include "windows/ProgressReport.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStringListModel>
#include <QTest>

using namespace Qt::StringLiterals;

// The add-drink and modify-drink windows: their controls, their checks in order, and what a save stores.
class TestDrinkForms : public QObject
{
    Q_OBJECT

private slots:
    // Each test gets a new store filled with the editing data. The status label starts with the
    // loading text, so a test can see the load clear it.
    void init()
    {
        GuiTestEnvironment::reset();
        m_store = std::make_unique<StoreFixture>();
        fillEditingBar(*m_store);
        m_progress = std::make_unique<QProgressBar>();
        m_status = std::make_unique<QLabel>(u"Loading Please Wait....."_s);
    }

    void cleanup()
    {
        // The store and both widgets are dropped after each test, so the next init starts from an
        // empty database.
        m_store.reset();
        m_progress.reset();
        m_status.reset();
    }

    // Every ingredient in every row, the glasses in their order, and the load's progress reported and put away.
    // A screen reader names every control of both windows.
    void everyControlHasAName()
    {
        // An empty second argument means neither window has a progress report to drive.
        AddDrinkWindow add(*m_store->db, {});
        ModifyDrinkWindow modify(*m_store->db, {});
        for (QWidget *window : std::initializer_list<QWidget *> { &add, &modify }) {
            // unnamedControls returns the names of the controls a screen reader could not name.
            // They are joined into the failure message.
            const QStringList unnamed = unnamedControls(window);
            QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u", "_s)));
        }
    }

    void loadOffersEveryIngredientInEveryRow()
    {
        m_progress->show();
        ProgressReport report;
        // The report drives the bar and the label created in init.
        report.showOn(m_progress.get(), m_status.get());
        QStringList statuses;
        // Every status the report starts with is recorded, so the test can check that the load
        // announced itself exactly once.
        connect(
            &report, &ProgressReport::started, this, [&statuses](const QString &status) { statuses.append(status); });
        AddDrinkWindow window(*m_store->db, &report);
        window.load();
        QCOMPARE(statuses, QStringList { u"Loading Please Wait....."_s });
        QCOMPARE(window.windowTitle(), u"Add Drink"_s);
        // The names are in alphabetical order, not in the order they were added: Vodka was added
        // first but comes last.
        const QStringList names { u"Crème De Cacao"_s, u"Lime Juice"_s, u"Orange Juice"_s, u"Vodka"_s };
        QCOMPARE(window.findChild<QStringListModel *>(u"lstHold"_s)->stringList(), names);
        // Each of the twelve ingredient rows offers all four names, and none starts with one
        // chosen.
        for (int row = 1; row <= 12; ++row) {
            QCOMPARE(window.ingredientBox(row)->count(), 4);
            QCOMPARE(window.ingredientBox(row)->currentText(), QString());
            QCOMPARE(window.amountBox(row)->toolTip(), u"Enter Amount (ex. 1/2 oz)"_s);
        }
        QCOMPARE(window.glassList()->count(), 25);
        QCOMPARE(window.glassList()->itemText(0), u"Beer Mug"_s);
        QCOMPARE(window.glassList()->itemText(24), u"White Wine Glass"_s);
        // With no glass chosen at first, a save without a glass reaches the glass check.
        QCOMPARE(window.glassList()->currentIndex(), -1);
        QCOMPARE(m_progress->maximum(), 15);
        // After the load the bar is hidden again and the label is emptied.
        QVERIFY(m_progress->isHidden());
        QCOMPARE(m_status->text(), QString());
        // Save is the default button, so Return in a field saves; keyboardAlone relies on this.
        QVERIFY(window.findChild<QPushButton *>(u"cmdSave"_s)->isDefault());
        QCOMPARE(
            window.descriptionBox()->toolTip(), u"Enter Directions (Order of ingredients, Shaken not Stirred, etc)"_s);
        QCOMPARE(window.findChild<QLabel *>(u"Label2"_s)->text(),
            u"Amount       Ingredients                                            Directions"_s);
    }

    // The checks of a save, in their order, each with its message, buttons and focus; nothing is written.
    void checksStopTheSave_data()
    {
        // The inputs are the typed name, the glass, and the amount in row 3. The expected results
        // are the message, its title, its buttons, and the object name of the control that gets
        // focus.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("glass");
        QTest::addColumn<QString>("amount3");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<QString>("focus");
        // The button sets are stored as int because the column is declared as int and QFETCH reads
        // it back as int.
        const int ok = int(QMessageBox::Ok);
        const int okCancel = int(QMessageBox::Ok | QMessageBox::Cancel);
        // A name made only of blanks counts as no name.
        QTest::newRow("no name") << u"  "_s << QString() << QString() << u"Please Enter Drink Name"_s << u"Drink Name"_s
                                 << ok << u"txtName"_s;
        // Once the blanks are trimmed and the name is upper-cased, it matches the SCREWDRIVER that
        // the test adds, so the repeated-name check fires.
        QTest::newRow("repeated name") << u" screwdriver "_s << QString() << QString()
                                       << u"Drink Name already chosen, Please select another"_s
                                       << u"Repeated drink name"_s << okCancel << u"txtName"_s;
        // The name is valid and no glass is chosen, so the save stops at the glass check. It does
        // so before any ingredient is looked at.
        QTest::newRow("no glass") << u"Mojito"_s << QString() << QString() << u"Please Enter Glass Type"_s
                                  << u"Glass Type"_s << ok << u"cmbGlass"_s;
        // An amount in row 3 with no ingredient stops the save, and focus moves to that row's
        // ingredient box.
        QTest::newRow("amount without ingredient")
            << u"Mojito"_s << u"Highball Glass"_s << u"1 oz"_s << u"Please Enter Ingredient"_s << u"Ingredient"_s
            << okCancel << u"cmbIngredient3"_s;
    }

    void checksStopTheSave()
    {
        QFETCH(QString, name);
        QFETCH(QString, glass);
        QFETCH(QString, amount3);
        QFETCH(QString, prompt);
        QFETCH(QString, title);
        QFETCH(int, buttons);
        QFETCH(QString, focus);
        // This drink gives the repeated-name row something to collide with. The count is taken
        // after it is added, so only the window's own writes could change it.
        RecipeEditing::addDrink(
            *m_store->db, { u"SCREWDRIVER"_s, u"Highball Glass"_s, u"Stir."_s, { { u"2 oz"_s, u"Vodka"_s } } });
        const qint64 drinks = m_store->scalar("SELECT COUNT(*) FROM Drinks");
        AddDrinkWindow window(*m_store->db, {});
        window.load();
        // The window must be shown and active, or focusWidget would be null and the focus column
        // could not be checked.
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.nameBox()->setText(name);
        window.glassList()->setCurrentText(glass);
        window.amountBox(3)->setText(amount3);
        // Row 1 is complete in every case, so row 3 is the only line that can be incomplete.
        window.ingredientBox(1)->setEditText(u"Vodka"_s);
        save(window);
        // Exactly one message is shown. The checks run name, repeated name, glass, then
        // ingredient, and the first one that fails ends the save.
        QCOMPARE(MessageBox::asked().size(), 1);
        QCOMPARE(MessageBox::asked().front().prompt, prompt);
        QCOMPARE(MessageBox::asked().front().title, title);
        QCOMPARE(int(MessageBox::asked().front().buttons), buttons);
        QCOMPARE(MessageBox::asked().front().icon, QMessageBox::NoIcon);
        // When no widget has focus, an empty name is compared.
        QCOMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(), focus);
        QVERIFY(window.isVisible());
        // The drink count is unchanged: a refused save writes nothing.
        QCOMPARE(m_store->scalar("SELECT COUNT(*) FROM Drinks"), drinks);
    }

    // Empty directions are asked about: No stops the save, Yes saves the drink without them.
    void emptyDirectionsAreAskedAbout_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("no") << int(QMessageBox::No);
        QTest::newRow("yes") << int(QMessageBox::Yes);
    }

    void emptyDirectionsAreAskedAbout()
    {
        QFETCH(int, answer);
        AddDrinkWindow window(*m_store->db, {});
        window.load();
        // Row 1 has an ingredient, so the only check left to ask about is the empty directions.
        fill(window, u"mojito"_s, { { 1, u"2 oz"_s, u"Vodka"_s } }, QString());
        // The next message box returns this answer instead of waiting for the user.
        MessageBox::setNextAnswer(QMessageBox::StandardButton(answer));
        save(window);
        QCOMPARE(MessageBox::asked().size(), 1);
        QCOMPARE(MessageBox::asked().front().prompt, u"Directions Are Blank Do You Wish To Continue"_s);
        QCOMPARE(MessageBox::asked().front().title, u"Empty Directions"_s);
        const bool saved = answer == QMessageBox::Yes;
        // Yes accepts the dialog and No leaves it unaccepted; both outcomes are checked.
        QCOMPARE(window.result() == QDialog::Accepted, saved);
        // A saved drink without directions is stored with a NULL Description. It is not stored as
        // an empty string.
        QCOMPARE(m_store->scalar("SELECT COUNT(*) FROM Drinks WHERE Description IS NULL"), saved ? 1 : 0);
    }

    // A lower-case name with blanks is stored upper case; rows 1, 3 and 7 in order; one new ingredient typed in
    // two rows is created once.
    void saveStoresWhatWasTyped()
    {
        AddDrinkWindow window(*m_store->db, {});
        window.load();
        // Row 7 has no amount. "vodka" matches the stored Vodka. "blue curacao" and "Blue Curacao"
        // are the same new ingredient in different case.
        fill(window, u"  blue monday "_s,
            { { 1, u"1 oz"_s, u"vodka"_s }, { 3, u"3/4 oz"_s, u"blue curacao"_s },
                { 7, QString(), u"Blue Curacao"_s } },
            u"Shake ✓"_s);
        save(window);
        QVERIFY(MessageBox::asked().isEmpty());
        // The name box is rewritten to the stored form, trimmed and upper-cased.
        QCOMPARE(window.nameBox()->text(), u"BLUE MONDAY"_s);
        QCOMPARE(window.result(), int(QDialog::Accepted));
        QVERIFY(window.saved());
        QCOMPARE(window.saved()->name, u"BLUE MONDAY"_s);
        const auto detail = readDrinkDetail(*m_store->db, window.saved()->id);
        // The lines follow row order, so the empty rows between 1, 3 and 7 are skipped. Each line
        // uses the stored spelling, and a line with no amount shows only the ingredient.
        QCOMPARE(detail->lines, (QStringList { u"1 oz Vodka"_s, u"3/4 oz Blue Curacao"_s, u"Blue Curacao"_s }));
        QCOMPARE(detail->directions, u"Shake ✓"_s);
        // Four ingredients plus one gives five: Blue Curacao was created only once, although two
        // rows typed it.
        QCOMPARE(m_store->scalar("SELECT COUNT(*) FROM Ingredients"), 5);
        // The new name is offered in every row.
        QCOMPARE(window.ingredientBox(12)->count(), 5);
    }

    // A database error during a save is shown once; the window stays open with everything typed.
    void failedSaveKeepsTheWindowOpen()
    {
        AddDrinkWindow window(*m_store->db, {});
        window.load();
        // Green Crème De Menthe is not in the store, so this save would also have to create an
        // ingredient.
        fill(window, u"GRASSHOPPER"_s, { { 1, u"1 oz"_s, u"Green Crème De Menthe"_s } }, u"Shake."_s);
        // The trigger is installed after the load, so the load still works and only the save
        // fails.
        failDrinkWrites(*m_store);
        save(window);
        QCOMPARE(MessageBox::asked().size(), 1);
        // The message carries the database's own error text and has the critical icon.
        QVERIFY(MessageBox::asked().front().prompt.contains(u"disk I/O error"_s));
        QCOMPARE(MessageBox::asked().front().icon, QMessageBox::Critical);
        QVERIFY(window.result() != QDialog::Accepted);
        QVERIFY(!window.saved());
        QCOMPARE(window.ingredientBox(1)->currentText(), u"Green Crème De Menthe"_s);
        // The ingredient count stays at 4 and DrinkInfo stays empty, so the failed save leaves no
        // new ingredient and no recipe lines behind.
        QCOMPARE(m_store->scalar("SELECT COUNT(*) FROM Ingredients"), 4);
        QCOMPARE(m_store->scalar("SELECT COUNT(*) FROM DrinkInfo"), 0);
    }

    // Typing finds ingredients from anywhere in the name, whatever the case; Enter saves.
    void keyboardAlone()
    {
        AddDrinkWindow window(*m_store->db, {});
        window.load();
        // The window is shown and active so that the key clicks reach it.
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::keyClicks(window.nameBox(), u"White Russian"_s);
        window.glassList()->setCurrentText(u"Old Fashioned Glass"_s);
        QComboBox *first = window.ingredientBox(1);
        first->setFocus();
        // Upper-case "CACAO" matches the middle of "Crème De Cacao", and no other ingredient
        // contains it, so there is one completion.
        QTest::keyClicks(first, u"CACAO"_s);
        QCompleter *completer = first->completer();
        QCOMPARE(completer->completionCount(), 1);
        QCOMPARE(completer->currentCompletion(), u"Crème De Cacao"_s);
        // The completion is taken by hand and its popup is hidden, so the Return below goes to the
        // combo box rather than to the popup.
        first->setEditText(completer->currentCompletion());
        completer->popup()->hide();
        window.descriptionBox()->setPlainText(u"Build over ice."_s);
        first->setFocus();
        // Return in an ingredient box presses the default Save button.
        QTest::keyClick(first, Qt::Key_Return);
        QCOMPARE(window.result(), int(QDialog::Accepted));
        // The mixed-case name typed in is found in its stored upper-case form.
        QVERIFY(m_store->db->FindDrinkId(u"WHITE RUSSIAN"_s) != -1);
    }

    // The modify window shows the stored recipe and replaces it with what was edited.
    void modifyChangesLinesAndName()
    {
        // The third line is marked optional by the trailing true.
        const auto old = RecipeEditing::addDrink(*m_store->db,
            { u"DAIQUIRI"_s, u"Cocktail Glass"_s, u"Shake."_s,
                { { u"2 oz"_s, u"Vodka"_s }, { u"1 oz"_s, u"Lime Juice"_s },
                    { u"dash"_s, u"Orange Juice"_s, true } } });
        m_store->db->ExecuteSql("UPDATE Drinks SET Favorite = 1");
        // The personal marks are stored: rating 3, one note, and the single tag classic.
        DrinkPersonal::write(*m_store->db, old.id, { 3, u"Try it with aged rum."_s, { u"classic"_s } });
        ModifyDrinkWindow window(*m_store->db, {});
        // loadDrink returns true when the drink is found and shown.
        QVERIFY(window.loadDrink({ old.id, u"DAIQUIRI"_s }));
        QCOMPARE(window.windowTitle(), u"Modify Drink"_s);
        QVERIFY(window.findChild<QPushButton *>(u"cmdUpdate"_s)->isDefault());
        QCOMPARE(window.nameBox()->text(), u"DAIQUIRI"_s);
        QCOMPARE(window.glassList()->currentText(), u"Cocktail Glass"_s);
        QCOMPARE(window.descriptionBox()->toPlainText(), u"Shake."_s);
        QCOMPARE(window.amountBox(2)->text(), u"1 oz"_s);
        QCOMPARE(window.ingredientBox(3)->currentText(), u"Orange Juice"_s);
        // The optional mark of each line shows in its check box.
        QVERIFY(!window.optionalBox(2)->isChecked());
        QVERIFY(window.optionalBox(3)->isChecked());

        // The rating, tags and notes are the user's: shown, edited and kept with the new drink.
        QCOMPARE(window.findChild<QComboBox *>(u"cmbRating"_s)->currentIndex(), 3);
        QCOMPARE(window.findChild<QLineEdit *>(u"txtTags"_s)->text(), u"classic"_s);
        QCOMPARE(window.findChild<QPlainTextEdit *>(u"txtNotes"_s)->toPlainText(), u"Try it with aged rum."_s);
        // The tags include an empty entry, stray blanks, and Summer twice in different case. The
        // stored result keeps classic and Summer once each, with the first spelling.
        window.findChild<QLineEdit *>(u"txtTags"_s)->setText(u"classic, , Summer ,summer"_s);
        window.findChild<QComboBox *>(u"cmbRating"_s)->setCurrentIndex(5);

        window.nameBox()->setText(u"Lime Daiquiri"_s);
        window.amountBox(2)->setText(u"1 1/2 oz"_s);
        // Row 3 is cleared completely and its optional mark removed, so the Orange Juice line is
        // dropped rather than left blank.
        window.amountBox(3)->clear();
        window.ingredientBox(3)->setEditText(QString());
        window.optionalBox(3)->setChecked(false);
        // Lower-case "crème de cacao" matches the stored ingredient, and the new line is marked
        // optional.
        window.ingredientBox(4)->setEditText(u"crème de cacao"_s);
        window.optionalBox(4)->setChecked(true);
        save(window);
        QVERIFY(MessageBox::asked().isEmpty());
        QCOMPARE(window.result(), int(QDialog::Accepted));
        const auto detail = readDrinkDetail(*m_store->db, window.saved()->id);
        QCOMPARE(detail->name, u"LIME DAIQUIRI"_s);
        QCOMPARE(
            detail->lines, (QStringList { u"2 oz Vodka"_s, u"1 1/2 oz Lime Juice"_s, u"Crème De Cacao (optional)"_s }));
        // After the save the favorite flag reads false, while the rating, notes and tags shown
        // below are carried over.
        QVERIFY(!detail->favorite);
        QCOMPARE(DrinkPersonal::read(*m_store->db, window.saved()->id),
            (DrinkPersonal::Marks { 5, u"Try it with aged rum."_s, { u"classic"_s, u"Summer"_s } }));
        // The old name is gone, so the drink was replaced, not copied.
        QCOMPARE(m_store->db->FindDrinkId(u"DAIQUIRI"_s), -1);
        // Still four ingredients: the save created none, because every typed name matched an
        // existing one.
        QCOMPARE(m_store->scalar("SELECT COUNT(*) FROM Ingredients"), 4);
    }

    // The name is checked as it will be stored: another drink's name is refused, the drink's own in other
    // letters or with a blank is not.
    void modifyChecksTheNameAsStored_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("refused");
        // Case and a trailing blank do not get past the check: "MOJITO " is trimmed and compared
        // as MOJITO.
        QTest::newRow("another drink's name") << u"Mojito"_s << true;
        QTest::newRow("another drink's name and a blank") << u"MOJITO "_s << true;
        // The drink's own name in other case or unchanged is not refused.
        QTest::newRow("own name in other letters") << u"Daiquiri"_s << false;
        QTest::newRow("unchanged") << u"DAIQUIRI"_s << false;
    }

    void modifyChecksTheNameAsStored()
    {
        QFETCH(QString, typed);
        QFETCH(bool, refused);
        // MOJITO is the other drink whose name the edit must not take.
        RecipeEditing::addDrink(
            *m_store->db, { u"MOJITO"_s, u"Highball Glass"_s, u"Muddle."_s, { { u"2 oz"_s, u"Vodka"_s } } });
        const auto old = RecipeEditing::addDrink(
            *m_store->db, { u"DAIQUIRI"_s, u"Cocktail Glass"_s, u"Shake."_s, { { u"2 oz"_s, u"Vodka"_s } } });
        ModifyDrinkWindow window(*m_store->db, {});
        QVERIFY(window.loadDrink({ old.id, u"DAIQUIRI"_s }));
        window.nameBox()->setText(typed);
        save(window);
        QCOMPARE(MessageBox::asked().size(), refused ? 1 : 0);
        if (refused)
            QCOMPARE(MessageBox::asked().front().title, u"Repeated drink name"_s);
        // There are two drinks in every case: a refused save writes nothing, and an accepted one
        // replaces DAIQUIRI.
        QCOMPARE(m_store->scalar("SELECT COUNT(*) FROM Drinks"), 2);
    }

private:
    // A line to type into the form; row is the form's row number, which starts at 1.
    struct Line {
        int row;
        QString amount;
        QString ingredient;
    };

    // Every recipe filled this way uses Highball Glass, so the glass check always passes.
    static void fill(DrinkForm &window, const QString &name, const QList<Line> &lines, const QString &directions)
    {
        window.nameBox()->setText(name);
        window.glassList()->setCurrentText(u"Highball Glass"_s);
        for (const Line &line : lines) {
            window.amountBox(line.row)->setText(line.amount);
            window.ingredientBox(line.row)->setEditText(line.ingredient);
        }
        window.descriptionBox()->setPlainText(directions);
    }

    // The add window's button is cmdSave and the modify window's is cmdUpdate. If neither exists,
    // QVERIFY fails the test and returns from this helper.
    static void save(DrinkForm &window)
    {
        auto *button = window.findChild<QPushButton *>(u"cmdSave"_s);
        if (!button)
            button = window.findChild<QPushButton *>(u"cmdUpdate"_s);
        QVERIFY(button);
        button->click();
    }

    // The test environment lives as long as the test object; each init resets it.
    GuiTestEnvironment m_environment;
    std::unique_ptr<StoreFixture> m_store;
    std::unique_ptr<QProgressBar> m_progress;
    std::unique_ptr<QLabel> m_status;
};

QTEST_MAIN(TestDrinkForms)
#include "tst_drinkforms.moc"
