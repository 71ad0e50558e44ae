// SPDX-License-Identifier: GPL-3.0-or-later
#include "appearance/ColorScheme.h"
#include "common/AccessibleNames.h"
#include "common/GuiTestSupport.h"
#include "common/StoreFixture.h"
#include "store/ReferenceTables.h"
#include "tools/BloodAlcoholWindow.h"
#include "tools/ConversionWindow.h"
#include "tools/FindWindow.h"
#include "tools/MeasurementWindow.h"
#include "tools/SubstitutesWindow.h"
#include "tools/TipsWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Stands in for the main window: the drinks its current view lists, and the selections asked of it.
struct ListedDrinks {
    // The drinks of the current view, in its order; tests edit it to change what the view shows.
    DrinkList drinks;
    // Ids the find window managed to select, in click order; ids outside the view are never added.
    QList<qint32> selected;

    // Both lambdas capture this, so the ListedDrinks must outlive every window given the target.
    // The first lambda walks drinks, not the set, so results keep the view's order and appear once
    // each. The second records and accepts an id only while the view lists it.
    FindTarget target()
    {
        return { [this](const QSet<qint32> &among) {
                    DrinkList listed;
                    for (const DrinkListEntry &drink : std::as_const(drinks))
                        if (among.contains(drink.id))
                            listed.append(drink);
                    return listed;
                },
            [this](qint32 id) {
                const bool listed
                    = std::any_of(drinks.cbegin(), drinks.cend(), [id](const DrinkListEntry &d) { return d.id == id; });
                if (listed)
                    selected.append(id);
                return listed;
            } };
    }
};

// Item texts in row order, so comparisons also check the order.
QStringList texts(const QListWidget *list)
{
    QStringList result;
    for (int row = 0; row < list->count(); ++row)
        result.append(list->item(row)->text());
    return result;
}

} // namespace

// The find window against a stand-in drink list, the measurement chart, the substitutes and tips windows, and the
// color scheme on every tool window.
class TestToolWindows : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        GuiTestEnvironment::reset();
        m_store = std::make_unique<StoreFixture>();
        m_store->addIngredient(1, u"Gin"_s);
        m_store->addIngredient(2, u"Olive"_s);
        m_store->addIngredient(3, u"Vermouth"_s);
        m_store->addIngredient(4, u"Crème de Cacao"_s);
        // Ingredient 2 (Olive) appears twice here, for the row that expects MARTINI only once.
        drink(1, u"MARTINI"_s, u"Stir, strain, add an olive."_s, { 1, 3, 2, 2 });
        // This is the only directions text with "50%", and this drink is kept out of the view.
        drink(2, u"DIRTY MARTINI"_s, u"Shake with 50% olive brine."_s, { 1, 2 });
        drink(3, u"GIBSON"_s, u"Stir; an onion instead of an olive."_s, { 1, 3 });
        // The accented ingredient and directions are used for the accent-insensitive rows.
        drink(4, u"ALEXANDER"_s, u"Shake with crème de cacao."_s, { 4 });
        // The main list's current view, in its order: the dirty martini is not in it.
        m_listed.drinks = { { 4, u"ALEXANDER"_s }, { 3, u"GIBSON"_s }, { 1, u"MARTINI"_s } };
        // The ListedDrinks member lives across test functions, so selections from an earlier test
        // are cleared here.
        m_listed.selected.clear();
    }

    void cleanup() { m_store.reset(); }

    void findOpensSearchingNames()
    {
        FindWindow window(*m_store->db, m_listed.target());
        QCOMPARE(window.objectName(), u"frmFind"_s);
        QCOMPARE(window.windowTitle(), u"Find"_s);
        QVERIFY(!window.isModal());
        auto *categories = window.findChild<QComboBox *>(u"cmbFind"_s);
        QCOMPARE(categories->currentText(), u"Drinks"_s);
        QCOMPARE(categories->count(), 3);
        QCOMPARE(categories->itemText(1), u"Directions"_s);
        QCOMPARE(categories->itemText(2), u"Ingredients"_s);
        auto *ingredients = window.findChild<QComboBox *>(u"cmbIngredients"_s);
        // The four ingredients are listed by name, so Crème de Cacao comes before Gin, Olive and
        // Vermouth, and none is chosen at first.
        QCOMPARE(ingredients->count(), 4);
        QCOMPARE(ingredients->itemText(0), u"Crème de Cacao"_s);
        QCOMPARE(ingredients->currentText(), QString());
        for (const auto &[name, text] : { std::pair { "Label1", u"Search In:"_s }, { "Label2", u"Click on Drink:"_s },
                 { "Label3", u"Ingredients:"_s } })
            QCOMPARE(window.findChild<QLabel *>(QLatin1StringView(name))->text(), text);
        QCOMPARE(window.findChild<QPushButton *>(u"cmdFind"_s)->text(), u"Find"_s);
        QCOMPARE(window.findChild<QPushButton *>(u"Command1"_s)->text(), u"&Close"_s);

        // The box of the chosen category takes the input; the text box has the keyboard from the start.
        auto *text = window.findChild<QLineEdit *>(u"TextSearch"_s);
        // Focus can only be read once the window is shown and active.
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QCOMPARE(QApplication::focusWidget(), text);
        QVERIFY(text->isEnabled());
        QVERIFY(!ingredients->isEnabled());
        // Choosing a category switches which input is enabled: the ingredient box for Ingredients,
        // the text box for Drinks and Directions.
        categories->setCurrentText(u"Ingredients"_s);
        QVERIFY(!text->isEnabled());
        QVERIFY(ingredients->isEnabled());
        categories->setCurrentText(u"Directions"_s);
        QVERIFY(text->isEnabled());
    }

    // Only drinks of the current view are found, in the view's order, each once.
    void findsInTheCurrentView_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("found");
        // "tini" also matches DIRTY MARTINI, which the view does not list.
        QTest::newRow("name") << u"Drinks"_s << u"tini"_s << QStringList { u"MARTINI"_s };
        // An empty text matches every name, and the results follow the view's order, not the id
        // order.
        QTest::newRow("every listed name")
            << u"Drinks"_s << QString() << QStringList { u"ALEXANDER"_s, u"GIBSON"_s, u"MARTINI"_s };
        // The uppercase "OLIVE" finds lowercase "olive". The result is GIBSON then MARTINI, as in
        // the view, and DIRTY MARTINI's "olive brine" is left out because it is outside the view.
        QTest::newRow("directions") << u"Directions"_s << u"OLIVE"_s << QStringList { u"GIBSON"_s, u"MARTINI"_s };
        QTest::newRow("percent in directions, outside the view") << u"Directions"_s << u"50%"_s << QStringList();
        QTest::newRow("accented word") << u"Directions"_s << u"CRÈME"_s << QStringList { u"ALEXANDER"_s };
        // "creme" without the accent still finds "crème" in ALEXANDER's directions.
        QTest::newRow("accent left out") << u"Directions"_s << u"creme de"_s << QStringList { u"ALEXANDER"_s };
        QTest::newRow("ingredient used twice") << u"Ingredients"_s << u"olive"_s << QStringList { u"MARTINI"_s };
        // Gin is in drinks 1, 2 and 3; drink 2 is outside the view, which leaves GIBSON, MARTINI
        // in view order.
        QTest::newRow("ingredient in any case")
            << u"Ingredients"_s << u"GIN"_s << QStringList { u"GIBSON"_s, u"MARTINI"_s };
        QTest::newRow("no such ingredient") << u"Ingredients"_s << u"Tequila"_s << QStringList();
    }

    void findsInTheCurrentView()
    {
        QFETCH(QString, category);
        QFETCH(QString, text);
        QFETCH(QStringList, found);
        FindWindow window(*m_store->db, m_listed.target());
        window.findChild<QComboBox *>(u"cmbFind"_s)->setCurrentText(category);
        // The ingredient search reads the editable combo's edit text, not the line edit.
        if (category == u"Ingredients")
            window.findChild<QComboBox *>(u"cmbIngredients"_s)->setEditText(text);
        else
            window.findChild<QLineEdit *>(u"TextSearch"_s)->setText(text);
        window.findChild<QPushButton *>(u"cmdFind"_s)->click();
        QCOMPARE(texts(results(window)), found);
        QCOMPARE(status(window), u"Searching Completed"_s);
        // A search that finds nothing still completes without a message box.
        QVERIFY(MessageBox::asked().isEmpty());
    }

    // Without an ingredient the search stops with a message; the earlier results are gone.
    void ingredientSearchNeedsAnIngredient()
    {
        FindWindow window(*m_store->db, m_listed.target());
        // The default Drinks category with empty text lists all three drinks in the view, so the
        // clearing below can be seen.
        window.find();
        QCOMPARE(results(window)->count(), 3);
        window.findChild<QComboBox *>(u"cmbFind"_s)->setCurrentText(u"Ingredients"_s);
        // The ingredient box is empty here, which triggers the one message.
        window.find();
        QCOMPARE(MessageBox::asked().size(), 1);
        QCOMPARE(MessageBox::asked().front().prompt, u"Please Select Ingredient to Search"_s);
        QCOMPARE(MessageBox::asked().front().title, u"Ingredient to Search not Selected"_s);
        QCOMPARE(results(window)->count(), 0);
        // The status is left empty rather than "Searching Completed".
        QCOMPARE(status(window), QString());
    }

    // A click selects the drink in the main list, by its id; once the view no longer lists it, nothing happens.
    void clickedResultIsSelectedInTheList()
    {
        // DIRTY MARTINI is put first in the view, so the search returns it in row 0 and MARTINI in
        // row 1.
        m_listed.drinks.prepend({ 2, u"DIRTY MARTINI"_s });
        FindWindow window(*m_store->db, m_listed.target());
        window.findChild<QLineEdit *>(u"TextSearch"_s)->setText(u"martini"_s);
        window.find();
        QCOMPARE(texts(results(window)), (QStringList { u"DIRTY MARTINI"_s, u"MARTINI"_s }));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Row 1 is MARTINI, whose id 1 is in the view and is recorded.
        clickRow(window, 1);
        QCOMPARE(m_listed.selected, QList<qint32> { 1 });
        // After this DIRTY MARTINI is no longer in the view; clicking its row 0 is refused and
        // selected stays {1}.
        m_listed.drinks.removeFirst();
        clickRow(window, 0);
        QCOMPARE(m_listed.selected, QList<qint32> { 1 });
    }

    void measurementChartShowsTheFixedTable()
    {
        MeasurementWindow window;
        QCOMPARE(window.objectName(), u"frmMeasurement"_s);
        QCOMPARE(window.windowTitle(), u"Measurement Chart"_s);
        QVERIFY(!window.isModal());
        QTableWidget *grid = window.grid();
        QCOMPARE(grid->objectName(), u"MSFlexGrid1"_s);
        // The chart has 21 fixed rows; the first, the 13th, the 17th and the last are
        // spot-checked.
        QCOMPARE(grid->rowCount(), 21);
        QCOMPARE(grid->columnCount(), 3);
        QCOMPARE(grid->horizontalHeaderItem(0)->text(), QString());
        QCOMPARE(grid->horizontalHeaderItem(1)->text(), u"Standard"_s);
        QCOMPARE(grid->horizontalHeaderItem(2)->text(), u"Metric"_s);
        const auto row = [grid](int r) {
            return QStringList { grid->item(r, 0)->text(), grid->item(r, 1)->text(), grid->item(r, 2)->text() };
        };
        QCOMPARE(row(0), (QStringList { u"Dash"_s, u"1/32 oz"_s, u".9 ml"_s }));
        QCOMPARE(row(12), (QStringList { u"Tenth"_s, u"12.7 oz"_s, u"375 ml"_s }));
        QCOMPARE(row(16), (QStringList { u"Imperial Quart"_s, u"38.4 oz"_s, u"1.137 liter"_s }));
        QCOMPARE(row(20), (QStringList { u"Gallon"_s, u"128 oz"_s, u"3.789 liter"_s }));
        QCOMPARE(grid->columnWidth(0), 133);
        QCOMPARE(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
    }

    // A chart that is open is brought forward again rather than opened twice; once closed, a new one opens.
    void measurementChartStaysOneOfAKind()
    {
        // The chart is opened as a child of this widget, which the later findChildren count relies
        // on.
        QWidget owner;
        MeasurementWindow *first = MeasurementWindow::open(&owner);
        QVERIFY(QTest::qWaitForWindowExposed(first));
        QCOMPARE(MeasurementWindow::open(&owner), first);
        // The QPointer turns null when the chart is deleted; QTRY_VERIFY polls the event loop, so
        // a deferred deletion also passes.
        QPointer<MeasurementWindow> closed = first;
        first->close();
        QTRY_VERIFY(closed.isNull());
        MeasurementWindow *second = MeasurementWindow::open(&owner);
        QVERIFY(second);
        // Only the new chart remains among the owner's children, so the closed one is really gone.
        QCOMPARE(owner.findChildren<MeasurementWindow *>().size(), 1);
    }

    void substitutesShowTheRestOfTheGroup()
    {
        m_store->addIngredient(10, u"Light Rum"_s);
        m_store->addIngredient(11, u"Gold Rum"_s);
        m_store->addIngredient(12, u"Dark Rum"_s);
        m_store->addIngredient(13, u"Lonely Bitters"_s);
        // Group 1 holds the three rums; group 2 holds only the bitters.
        for (const auto &[ingredient, group] : { std::pair { u"Light Rum"_s, u"1"_s }, { u"Gold Rum"_s, u"1"_s },
                 { u"Dark Rum"_s, u"1"_s }, { u"Lonely Bitters"_s, u"2"_s } })
            QVERIFY(ReferenceTables::setSubstituteGroup(*m_store->db, ingredient, group));
        SubstitutesWindow window(*m_store->db);
        QCOMPARE(window.objectName(), u"frmSubs"_s);
        QCOMPARE(window.windowTitle(), u"Ingredient Substitutes"_s);
        // All four ingredients are listed by name, even the one with no partner.
        QCOMPARE(
            texts(window.list()), (QStringList { u"Dark Rum"_s, u"Gold Rum"_s, u"Light Rum"_s, u"Lonely Bitters"_s }));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Row 1 is Gold Rum. Its details list the other members of group 1, each on a line ending
        // in a newline, and leave Gold Rum itself out.
        clickRow(window, 1);
        QCOMPARE(window.details()->toPlainText(), u"Dark Rum\nLight Rum\n"_s);
        // Row 3 is Lonely Bitters, alone in group 2, so there is nothing to show.
        clickRow(window, 3);
        QCOMPARE(window.details()->toPlainText(), QString());
    }

    void tipsShowTheChosenTip()
    {
        ReferenceTables::addTip(*m_store->db, u"Chill The Glass"_s, u"Fill it with ice while you mix."_s);
        ReferenceTables::addTip(*m_store->db, u"Ice"_s, u"Use fresh ice."_s);
        // Two tips share the title "Ice"; row 2 must show the second one's text, so rows map to
        // separate tips, not to titles.
        ReferenceTables::addTip(*m_store->db, u"Ice"_s, u"Crack it for stirring."_s);
        TipsWindow window(*m_store->db);
        QCOMPARE(window.objectName(), u"frmTips"_s);
        QCOMPARE(window.windowTitle(), u"Bartending Tips"_s);
        QCOMPARE(texts(window.list()), (QStringList { u"Chill The Glass"_s, u"Ice"_s, u"Ice"_s }));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        clickRow(window, 0);
        QCOMPARE(window.details()->toPlainText(), u"Fill it with ice while you mix."_s);
        clickRow(window, 2);
        QCOMPARE(window.details()->toPlainText(), u"Crack it for stirring."_s);
        QVERIFY(window.details()->isReadOnly());
    }

    // Every tool window paints itself in the current scheme when it opens: the window in Background, boxes and lists
    // in TextListBox, captions in Title.
    void everyWindowTakesTheColorScheme()
    {
        // current() returns a reference that is changed in place; this copy is put back at the end
        // so later tests see the original scheme.
        const ColorScheme saved = ColorScheme::current();
        ColorScheme &scheme = ColorScheme::current();
        // Each role gets a distinct value, so a widget painted in the wrong role fails the
        // comparison.
        scheme.Background = 0x2f6b55;
        scheme.Text = 0xf0f0f0;
        scheme.Title = 0x00ffff;
        scheme.Button = 0x404040;
        scheme.TextListBox = 0x202020;
        std::vector<std::pair<std::unique_ptr<QWidget>, QString>> windows;
        // The windows are built after the scheme changes; the second field names a label to check
        // for the Title colour, and an empty one means there is none to check.
        windows.emplace_back(std::make_unique<FindWindow>(*m_store->db, m_listed.target()), u"Label2"_s);
        windows.emplace_back(std::make_unique<BloodAlcoholWindow>(), u"Label7"_s);
        windows.emplace_back(std::make_unique<ConversionWindow>(), QString());
        windows.emplace_back(std::make_unique<MeasurementWindow>(), QString());
        windows.emplace_back(std::make_unique<SubstitutesWindow>(*m_store->db), QString());
        windows.emplace_back(std::make_unique<TipsWindow>(*m_store->db), QString());
        for (const auto &[window, caption] : windows) {
            // The window's object name labels any failure.
            const QByteArray name = window->objectName().toLatin1();
            QVERIFY2(
                window->palette().color(QPalette::Window) == ColorScheme::toColor(scheme.Background), name.constData());
            QVERIFY2(
                window->palette().color(QPalette::Base) == ColorScheme::toColor(scheme.TextListBox), name.constData());
            if (!caption.isEmpty())
                QVERIFY2(window->findChild<QLabel *>(caption)->palette().color(QPalette::WindowText)
                        == ColorScheme::toColor(scheme.Title),
                    name.constData());
        }
        ColorScheme::current() = saved;
    }

    // A screen reader names every control of every tool window.
    void everyControlHasAName()
    {
        std::vector<std::unique_ptr<QWidget>> windows;
        windows.push_back(std::make_unique<FindWindow>(*m_store->db, m_listed.target()));
        windows.push_back(std::make_unique<ConversionWindow>());
        windows.push_back(std::make_unique<MeasurementWindow>());
        windows.push_back(std::make_unique<SubstitutesWindow>(*m_store->db));
        windows.push_back(std::make_unique<TipsWindow>(*m_store->db));
        QStringList unnamed;
        for (const auto &window : windows) {
            // Each control reported by unnamedControls is recorded as window name, a dot, then the
            // control.
            for (const QString &control : unnamedControls(window.get()))
                unnamed << window->objectName() + u'.' + control;
        }
        // Every unnamed control across all windows is reported together in one failure message.
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u", "_s)));
    }

private:
    // Adds the drink, then stores the directions text, through EncodeText, in the Description
    // column of the same row.
    void drink(qint32 id, const QString &name, const QString &directions, std::initializer_list<qint32> ingredients)
    {
        m_store->addDrink(id, name, ingredients);
        m_store->db->ExecuteSql("UPDATE Drinks SET Description = ? WHERE ID = ?", EncodeText(directions), id);
    }

    static QListWidget *results(const FindWindow &window) { return window.findChild<QListWidget *>(u"lstFind"_s); }
    static QString status(const FindWindow &window)
    {
        // The status label's text; it is empty until a search completes.
        return window.findChild<QLabel *>(u"StatusBar1_Panel1"_s)->text();
    }

    // Clicks the centre of a row in the window's first QListWidget; the window must already be
    // shown for the rectangle to be valid.
    static void clickRow(const QWidget &window, int row)
    {
        auto *list = window.findChild<QListWidget *>();
        const QRect place = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
    }

    GuiTestEnvironment m_environment;
    std::unique_ptr<StoreFixture> m_store;
    ListedDrinks m_listed;
};

QTEST_MAIN(TestToolWindows)
#include "tst_toolwindows.moc"
