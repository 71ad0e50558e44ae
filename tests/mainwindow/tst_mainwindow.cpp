// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/AccessibleNames.h"
#include "common/GuiTestSupport.h"
#include "common/PrintedText.h"
#include "common/StoreFixture.h"
#include "editing/DrinkForm.h"
#include "exchange/DrinkPicture.h"
#include "exchange/JsonLdRecipes.h"
#include "lists/IngredientListWindow.h"
#include "mainwindow/DrinkListModel.h"
#include "mainwindow/DrinkListView.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/RecipePane.h"
#include "platform/SqlTransaction.h"
#include "platform/widgets/FileDialog.h"
#include "platform/widgets/PassphraseDialog.h"
#include "printing/PrintSelectionWindow.h"
#include "safekeeping/BarArchive.h"
#include "store/DrinkPersonal.h"
#include "store/DrinkPictures.h"
#include "store/TextEncoding.h"

#include <QAbstractItemView>
#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// Ingredients: 1 Vodka (in stock), 2 Orange Juice (no alcohol, in stock), 3 Tonic Water (no alcohol),
// 4 Gin, 5 "  Lime  " (no alcohol, in stock, stored with blanks around it).
void fillBar(StoreFixture &store)
{
    // The two flags are no-alcohol and then in-stock, as the list above gives them. Vodka, orange
    // juice and lime are the stock.
    store.addIngredient(1, QStringLiteral("Vodka"), false, true);
    store.addIngredient(2, QStringLiteral("Orange Juice"), true, true);
    store.addIngredient(3, QStringLiteral("Tonic Water"), true, false);
    store.addIngredient(4, QStringLiteral("Gin"), false, false);
    store.addIngredient(5, QStringLiteral("  Lime  "), true, true);
    // The braces list each drink's ingredient ids. SCREWDRIVER and MOJITO start with none and get
    // their lines from the inserts below, with amounts of their own.
    store.addDrink(1, QStringLiteral("SCREWDRIVER"), {});
    store.addDrink(2, QStringLiteral("GIN AND TONIC"), { 4, 3 });
    store.addDrink(3, QStringLiteral("TONIC AND LIME"), { 3, 5 });
    store.addDrink(4, QStringLiteral("LIME AND ORANGE"), { 5, 2 });
    store.addDrink(5, QStringLiteral("NOTHING YET"), {});
    store.addDrink(6, QStringLiteral("MOJITO"), {});
    store.addDrink(7, QStringLiteral("7 AND 7"), { 1 });
    store.addDrink(8, QStringLiteral("MARTINI"), { 4 });
    // A null amount leaves the Amount column out of the insert, so the row takes the table's
    // default. Any other amount is stored encoded with EncodeText, as the program keeps it.
    const auto line = [&](qint32 drink, qint32 ingredient, const QVariant &amount) {
        if (amount.isNull())
            store.db->ExecuteSql("INSERT INTO DrinkInfo (DrinkID, IngID) VALUES (?, ?)", drink, ingredient);
        else
            store.db->ExecuteSql("INSERT INTO DrinkInfo (DrinkID, IngID, Amount) VALUES (?, ?, ?)", drink, ingredient,
                EncodeText(amount.toString()));
    };
    // Screwdriver: "1 1/2 oz" Vodka, and Orange Juice with no amount. recipeLinesShowAsStored
    // expects "1 1/2 oz Vodka" and a bare "Orange Juice".
    line(1, 1, QStringLiteral("1 1/2 oz"));
    line(1, 2, QVariant());
    // Mojito: an amount with a bar in it, and a lime line whose amount is only blanks. The pane is
    // expected to show "12 oz Vodka" and "  Lime".
    line(6, 1, QStringLiteral("1|2 oz"));
    line(6, 5, QStringLiteral("  "));
    // MARTINI is the only favorite. SCREWDRIVER is marked submitted, which hides Submit Drink for
    // it. MARTINI alone uses glass 2.
    store.db->ExecuteSql("UPDATE Drinks SET Favorite = 1 WHERE ID = 8");
    store.db->ExecuteSql("UPDATE Drinks SET Submitted = 1 WHERE ID = 1");
    store.db->ExecuteSql("UPDATE Drinks SET GlassType = 2 WHERE ID = 8");
    // Glass 1 gets a picture in init(); glass 2 gets none, which the recipe tests rely on.
    store.db->ExecuteSql("INSERT INTO GlassTypes (GlassID, GlassType) VALUES (1, 'Highball Glass'), "
                         "(2, 'Cocktail Glass')");
}

// The all-drinks view in its expected order. "7 AND 7" comes first because a digit sorts before
// the letters.
const QStringList kAllDrinks = { u"7 AND 7"_s, u"GIN AND TONIC"_s, u"LIME AND ORANGE"_s, u"MARTINI"_s, u"MOJITO"_s,
    u"NOTHING YET"_s, u"SCREWDRIVER"_s, u"TONIC AND LIME"_s };

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

public:
    TestMainWindow() = default;

private slots:
    // Saving the view on exit is switched off, so every test opens on all drinks unless it sets
    // the flag itself. SubmitDrinkID is static, so it outlives each window and is cleared here for
    // the checks on it.
    void init()
    {
        GuiTestEnvironment::reset();
        GuiTestEnvironment::setSetting(QStringLiteral("saveDrinkListInExit"), QStringLiteral("0"));
        MainWindow::SubmitDrinkID = 0;
        m_store = std::make_unique<StoreFixture>();
        fillBar(*m_store);
        // One glass picture; glass 2 has none.
        QDir().mkpath(m_store->dir() + QStringLiteral("/Images"));
        // The picture holds PNG data but is renamed to glass 1's .gif name, so the pane has to
        // read it by its content.
        QImage picture(24, 30, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        QVERIFY(picture.save(m_store->dir() + QStringLiteral("/Images/1.gif.png"), "PNG"));
        QVERIFY(QFile::rename(
            m_store->dir() + QStringLiteral("/Images/1.gif.png"), m_store->dir() + QStringLiteral("/Images/1.gif")));
    }

    // The window is built on a reference to the store's database, so it must go before the store
    // does.
    void cleanup()
    {
        m_window.reset();
        m_store.reset();
    }

    void savedViewIsRestoredOnlyWhenAsked_data()
    {
        QTest::addColumn<QString>("saveOnExit");
        QTest::addColumn<QString>("selection");
        QTest::addColumn<QString>("checkedEntry");
        QTest::addColumn<QStringList>("expected");
        // The selection numbers are the ones the views write when chosen: 3 for non-alcoholic and
        // 5 for favorites (see eachViewListsItsDrinks_data).
        QTest::newRow("restored non-alcoholic") << u"1"_s << u"3"_s << u"mnuView_SearchAllNonAlcoholicDrinks"_s
                                                << QStringList { u"LIME AND ORANGE"_s, u"TONIC AND LIME"_s };
        QTest::newRow("restored favorites")
            << u"1"_s << u"5"_s << u"mnuView_ShowFavorites"_s << QStringList { u"MARTINI"_s };
        // With saving off, the stored selection 3 is ignored and the window opens on all drinks.
        QTest::newRow("ignored") << u"0"_s << u"3"_s << u"mnuView_ShowAllDrinks"_s << kAllDrinks;
    }

    void savedViewIsRestoredOnlyWhenAsked()
    {
        QFETCH(QString, saveOnExit);
        QFETCH(QString, selection);
        QFETCH(QString, checkedEntry);
        QFETCH(QStringList, expected);
        // The settings must be in place before openWindow, since the window reads them while it
        // loads.
        GuiTestEnvironment::setSetting(QStringLiteral("saveDrinkListInExit"), saveOnExit);
        GuiTestEnvironment::setSetting(QStringLiteral("saveDrinkListSelection"), selection);
        openWindow();
        QCOMPARE(listedNames(), expected);
        QVERIFY(action(checkedEntry)->isChecked());
        QCOMPARE(action(u"mnuView_SaveDrinkListOnExit"_s)->isChecked(), saveOnExit == u"1");
    }

    void saveDrinkListOnExitIsWrittenWhenToggled()
    {
        openWindow();
        // Each trigger flips the option and writes the setting at once, first to 1 and then back
        // to 0.
        triggerAction(m_window.get(), "mnuView_SaveDrinkListOnExit");
        QCOMPARE(GuiTestEnvironment::setting(u"saveDrinkListInExit"_s), u"1"_s);
        triggerAction(m_window.get(), "mnuView_SaveDrinkListOnExit");
        QCOMPARE(GuiTestEnvironment::setting(u"saveDrinkListInExit"_s), u"0"_s);
    }

    void eachViewListsItsDrinks_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("all") << u"mnuView_ShowAllDrinks"_s << u"1"_s << kAllDrinks;
        // In stock are vodka, orange juice and lime. The listed drinks use only those, like
        // SCREWDRIVER (1, 2) and MOJITO (1, 5). GIN AND TONIC, TONIC AND LIME and MARTINI each
        // need gin or tonic. NOTHING YET has no lines and is not listed.
        QTest::newRow("stock") << u"mnuView_SearchDrinksAvailableWithCurrentStock"_s << u"2"_s
                               << QStringList { u"7 AND 7"_s, u"LIME AND ORANGE"_s, u"MOJITO"_s, u"SCREWDRIVER"_s };
        // A drink is non-alcoholic when all its lines are: TONIC AND LIME (3, 5) and LIME AND
        // ORANGE (5, 2). NOTHING YET, with no lines, is left out here too.
        QTest::newRow("non-alcoholic") << u"mnuView_SearchAllNonAlcoholicDrinks"_s << u"3"_s
                                       << QStringList { u"LIME AND ORANGE"_s, u"TONIC AND LIME"_s };
        // Of the two non-alcoholic drinks, only LIME AND ORANGE can be made from stock, because
        // tonic water is not stocked.
        QTest::newRow("both") << u"mnuView_SearchNonAlcoholicDrinksAvailableWithCurrentStock"_s << u"4"_s
                              << QStringList { u"LIME AND ORANGE"_s };
        QTest::newRow("favorites") << u"mnuView_ShowFavorites"_s << u"5"_s << QStringList { u"MARTINI"_s };
    }

    // Computed from the recipes the first time, read from the stored flags the second time.
    void eachViewListsItsDrinks()
    {
        QFETCH(QString, entry);
        QFETCH(QString, number);
        QFETCH(QStringList, expected);
        openWindow();
        // The same entry is triggered twice so that both the computing pass and the stored-flags
        // pass are checked against one expected list.
        for (int visit = 0; visit < 2; ++visit) {
            triggerAction(m_window.get(), entry.toLatin1().constData());
            QCOMPARE(listedNames(), expected);
            QCOMPARE(GuiTestEnvironment::setting(u"saveDrinkListSelection"_s), number);
            QVERIFY(action(entry)->isChecked());
            QVERIFY(statusPanel(1).startsWith(u"Drinks loaded in "_s));
            // Exit being enabled shows the fill has finished; closeIsRefusedDuringALongFill checks
            // the refusal while it runs.
            QVERIFY(action(u"mnuExit"_s)->isEnabled());
        }
        QVERIFY(MessageBox::asked().isEmpty());
    }

    void cachedViewFollowsStockChanges()
    {
        openWindow();
        triggerAction(m_window.get(), "mnuView_SearchDrinksAvailableWithCurrentStock");
        // Gin is now in stock, which would make MARTINI, but the stock view's cached flags are
        // left as they were.
        m_store->setInStock(4, true);
        triggerAction(m_window.get(), "mnuView_SearchDrinksAvailableWithCurrentStock");
        QVERIFY(!listedNames().contains(u"MARTINI"_s)); // cache still current: nobody marked it stale
        // Only once the stock views are marked stale does the next visit compute the flags again
        // and list MARTINI.
        m_store->db->MarkStockViewsStale();
        triggerAction(m_window.get(), "mnuView_SearchDrinksAvailableWithCurrentStock");
        QVERIFY(listedNames().contains(u"MARTINI"_s));
    }

    // With substitutes counted, vodka in stock stands in for gin (same group): the martini can be made, and its recipe
    // says with what. Turned off, the view is the cached one again, whose flags the option never touched.
    void substitutesCountWhenAsked()
    {
        // Giving vodka and gin the same Substitute value puts them in one group.
        m_store->db->ExecuteSql("UPDATE Ingredients SET Substitute = '9' WHERE ID IN (1, 4)");
        openWindow();
        triggerAction(m_window.get(), "mnuView_SearchDrinksAvailableWithCurrentStock");
        QVERIFY(!listedNames().contains(u"MARTINI"_s));

        triggerAction(m_window.get(), "mnuView_CountSubstitutes");
        QVERIFY(action(u"mnuView_CountSubstitutes"_s)->isChecked());
        QCOMPARE(GuiTestEnvironment::setting(u"countSubstitutes"_s), u"1"_s);
        QVERIFY(listedNames().contains(u"MARTINI"_s));
        // Tonic has no substitute and is not in stock, so the gin may be covered but the drink
        // still cannot be made.
        QVERIFY(listedNames().contains(u"GIN AND TONIC"_s) == false); // tonic water is not in stock
        select(u"MARTINI"_s);
        auto *ingredients = m_window->findChild<QListWidget *>(u"lstIngredients"_s);
        QCOMPARE(ingredients->item(0)->text(), u"1 oz Gin — using Vodka"_s);

        triggerAction(m_window.get(), "mnuView_CountSubstitutes");
        QVERIFY(!listedNames().contains(u"MARTINI"_s));
        // The drink's stored stock flag is still 0, so the substitute pass wrote no flags.
        QCOMPARE(m_store->scalar("SELECT CurrentStock FROM Drinks WHERE ID = 8"), 0);
    }

    void emptyStockIsExplained_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("emptyStock");
        QTest::addColumn<QString>("message");
        QTest::newRow("stock") << u"mnuView_SearchDrinksAvailableWithCurrentStock"_s
                               << u"UPDATE Ingredients SET CurrentStock = 0"_s
                               << u"You need at least one ingredient in the current stock list to use this feature"_s;
        // Only the non-alcoholic stock is emptied. Vodka stays in stock, yet this view still has
        // nothing to work with and says so in its own words.
        QTest::newRow("both") << u"mnuView_SearchNonAlcoholicDrinksAvailableWithCurrentStock"_s
                              << u"UPDATE Ingredients SET CurrentStock = 0 WHERE NonAlcohol = 1"_s
                              << u"You need at least one non-alcoholic ingredient in the current stock list to use "
                                 "this feature"_s;
    }

    void emptyStockIsExplained()
    {
        QFETCH(QString, entry);
        QFETCH(QString, emptyStock);
        QFETCH(QString, message);
        // The stock is emptied before the window opens, so the view meets an empty stock on its
        // first fill.
        m_store->db->ExecuteSql(emptyStock.toUtf8().constData());
        openWindow();
        triggerAction(m_window.get(), entry.toLatin1().constData());
        QCOMPARE(listedNames(), QStringList());
        QCOMPARE(MessageBox::asked().size(), 1);
        QCOMPARE(MessageBox::asked().front().prompt, message);
        QCOMPARE(MessageBox::asked().front().title, u"Stock List Is Empty"_s);
        QCOMPARE(MessageBox::asked().front().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }

    void searchSelectsTheFirstMatch_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("selected");
        // keyClicks types one letter at a time, and the search runs after each letter. "M" is a
        // capital, so it goes through the letter index straight to MARTINI at row 3.
        QTest::newRow("capital through the letter index") << u"M"_s << u"MARTINI"_s;
        QTest::newRow("lower case from the top") << u"mo"_s << u"MOJITO"_s;
        QTest::newRow("digit from the top") << u"7"_s << u"7 AND 7"_s;
        QTest::newRow("several words") << u"lime and"_s << u"LIME AND ORANGE"_s;
        // "T", "To" up to "Tonic" each select TONIC AND LIME. From "TonicX" on nothing matches,
        // and the last match stays selected.
        QTest::newRow("no match keeps the selection") << u"TonicXYZ"_s << u"TONIC AND LIME"_s;
    }

    void searchSelectsTheFirstMatch()
    {
        QFETCH(QString, typed);
        QFETCH(QString, selected);
        openWindow();
        auto *search = m_window->findChild<QLineEdit *>(u"txtSearch"_s);
        QTest::keyClicks(search, typed);
        QCOMPARE(m_window->selectedDrinkName(), selected);
        QCOMPARE(m_window->findChild<QLabel *>(u"lblDrink"_s)->text(), selected);
        // A search that finds nothing says so on the box and the status bar, and forgets it once one matches.
        const bool noMatch = QString::fromLatin1(QTest::currentDataTag()).startsWith(u"no match");
        QCOMPARE(search->property("noMatch").toBool(), noMatch);
        QCOMPARE(statusPanel(1) == u"No drink matches \"%1\"."_s.arg(typed), noMatch);
        // Ctrl+A in the box selects its text, so the "gi" typed next replaces it and matches GIN
        // AND TONIC, which clears the no-match state.
        QTest::keyClick(search, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(search, u"gi"_s);
        QVERIFY(!search->property("noMatch").toBool());
        QVERIFY(!statusPanel(1).startsWith(u"No drink matches"_s));
    }

    // Ctrl+N adds a drink, as Ctrl+A has always done where no text takes the keys; the menu shows Ctrl+N.
    void addDrinkAnswersTheNewItemKey()
    {
        openWindow();
        QAction *add = action(u"mnuAdd"_s);
        // Ctrl+N is the shortcut the menu shows; Ctrl+A stays on as a second one.
        QCOMPARE(add->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
        QVERIFY(add->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_A)));
    }

    void letterIndexPointsAtEachLettersFirstDrink()
    {
        openWindow();
        const LetterIndex::Table &table = m_window->letterIndex().table();
        // The table is indexed by letter with A as 1, so 'G' - 64 is 7. GIN AND TONIC is row 1,
        // after "7 AND 7". MARTINI is row 3, TONIC AND LIME row 7, and A has no drink, giving 0.
        QCOMPARE(table['G' - 64], 1);
        QCOMPARE(table['M' - 64], 3);
        QCOMPARE(table['T' - 64], 7);
        QCOMPARE(table['A' - 64], 0);
    }

    // The counter, the pane and the Edit entries follow the selection, not the list's current row: Ctrl+click on
    // the selected drink deselects it.
    void selectionDrivesCounterPaneAndCommands()
    {
        openWindow();
        auto *list = drinkList();
        list->setCurrentIndex(list->model()->index(2, 0));
        // Row 2 is LIME AND ORANGE. The counter counts from 1, so it shows "3 Drink of 8".
        QCOMPARE(statusPanel(3), u"3 Drink of 8"_s);
        QCOMPARE(shownDrink(), u"LIME AND ORANGE"_s);
        QVERIFY(action(u"mnuDelete"_s)->isEnabled());

        const QRect item = list->visualRect(list->model()->index(2, 0));
        // A Ctrl+click on the selected row deselects it but leaves the current index where it was.
        // The counter falls back to the total, and the pane and the drink commands empty out.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, item.center());
        QVERIFY(list->currentIndex().isValid());
        QCOMPARE(statusPanel(3), u"8 drinks"_s);
        QCOMPARE(shownDrink(), QString());
        QCOMPARE(m_window->selectedDrinkName(), QString());
        for (const QString &name : { u"mnuDelete"_s, u"mnuAddShoppingList"_s, u"mnuMarkAsFavorite"_s,
                 u"mnuRemoveFromFavorites"_s, u"mnuSubmitDrink"_s })
            QVERIFY2(!action(name)->isEnabled(), qPrintable(name));
    }

    void recipeLinesShowAsStored_data()
    {
        QTest::addColumn<QString>("drink");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("glass");
        QTest::addColumn<bool>("picture");
        QTest::newRow("amount and empty amount")
            << u"SCREWDRIVER"_s << QStringList { u"1 1/2 oz Vodka"_s, u"Orange Juice"_s } << u"Highball Glass"_s
            << true;
        QTest::newRow("bar removed, blank amount, trimmed name")
            << u"MOJITO"_s << QStringList { u"12 oz Vodka"_s, u"  Lime"_s } << u"Highball Glass"_s << true;
        QTest::newRow("no picture for the glass")
            << u"MARTINI"_s << QStringList { u"1 oz Gin"_s } << u"Cocktail Glass"_s << false;
    }

    void recipeLinesShowAsStored()
    {
        QFETCH(QString, drink);
        QFETCH(QStringList, lines);
        QFETCH(QString, glass);
        QFETCH(bool, picture);
        openWindow();
        select(drink);
        auto *ingredients = m_window->findChild<QListWidget *>(u"lstIngredients"_s);
        QStringList shown;
        for (int row = 0; row < ingredients->count(); ++row)
            shown << ingredients->item(row)->text();
        QCOMPARE(shown, lines);
        QCOMPARE(m_window->findChild<QLabel *>(u"lblGlassType"_s)->text(), glass);
        // Glass 1 has the picture from init(), and MARTINI's glass 2 has none, so the label's
        // pixmap is null only for MARTINI.
        QCOMPARE(m_window->findChild<QLabel *>(u"picglass"_s)->pixmap().isNull(), !picture);
        QCOMPARE(m_window->findChild<QPlainTextEdit *>(u"lblDescription"_s)->toPlainText(), QString());
    }

    // Under the lines, how strong the drink is; a line of unknown strength is named, never guessed.
    void recipeShowsItsStrength()
    {
        openWindow();
        select(u"SCREWDRIVER"_s);
        auto *pane = m_window->findChild<RecipePane *>();
        // Vodka has no ABV stored, so the strength is not worked out and the ingredient lacking it
        // is named.
        QCOMPARE(pane->shownStrength(), u"Strength unknown (Vodka has none)"_s);
        m_store->db->ExecuteSql("UPDATE Ingredients SET ABV = 40 WHERE ID = 1");
        // The pane reads the recipe when the selection changes, so it moves away and back to pick
        // up the new ABV.
        select(u"MARTINI"_s);
        select(u"SCREWDRIVER"_s);
        QVERIFY2(pane->shownStrength().contains(u"40% ABV"_s), qPrintable(pane->shownStrength()));
    }

    // A star clicked rates the drink on show (one undo step); the filter beside the views narrows the list to a tag,
    // a rating, a strength, and together to what passes all.
    void ratingsTagsAndTheFilter()
    {
        m_store->db->ExecuteSql("UPDATE Ingredients SET ABV = 40 WHERE ID = 1");
        // The personal record is given as a rating, notes and tags. MOJITO gets a tag of "Summer"
        // with a capital, which the filter below still matches to "summer".
        DrinkPersonal::write(*m_store->db, 1, { 4, u"Fresh juice only."_s, { u"brunch"_s, u"summer"_s } });
        DrinkPersonal::write(*m_store->db, 6, { 0, QString(), { u"Summer"_s } });
        openWindow();
        select(u"SCREWDRIVER"_s);
        auto *pane = m_window->findChild<RecipePane *>();
        QCOMPARE(pane->shownRating(), 4);
        QCOMPARE(pane->shownTags(), u"Tags: brunch, summer"_s);
        QCOMPARE(pane->shownNotes(), u"Notes: Fresh juice only."_s);
        // The second star sets the rating to 2, both in the store and on the pane, and one Undo
        // brings back 4.
        m_window->findChild<QToolButton *>(u"cmdStar2"_s)->click();
        QCOMPARE(DrinkPersonal::read(*m_store->db, 1).rating, 2);
        QCOMPARE(pane->shownRating(), 2);
        triggerAction(m_window.get(), "mnuUndo");
        QCOMPARE(DrinkPersonal::read(*m_store->db, 1).rating, 4);

        // setCurrentIndex does not emit activated, which Qt sends only for user choices, so the
        // lambda emits it by hand as a user's choice would. MatchFixedString finds the entry
        // whatever the letter case.
        const auto choose = [this](const char *box, const QString &text) {
            auto *combo = m_window->findChild<QComboBox *>(QLatin1StringView(box));
            const int index = combo->findText(text, Qt::MatchFixedString);
            QVERIFY2(index >= 0, qPrintable(text));
            combo->setCurrentIndex(index);
            emit combo->activated(index);
        };
        choose("cboTagFilter", u"summer"_s);
        QCOMPARE(listedNames(), (QStringList { u"MOJITO"_s, u"SCREWDRIVER"_s }));
        // The four-star choice keeps SCREWDRIVER at 4 and drops MOJITO, whose rating is 0.
        choose("cboRatingFilter", u"\u2605\u2605\u2605\u2605\u2606 or more"_s);
        QCOMPARE(listedNames(), QStringList { u"SCREWDRIVER"_s });
        choose("cboTagFilter", u"All tags"_s);
        choose("cboRatingFilter", u"Any rating"_s);
        QCOMPARE(listedNames(), kAllDrinks);
        // Vodka at 40%, the juice without an amount: the screwdriver and the 7 and 7 are all vodka.
        choose("cboStrengthFilter", u"Strong (20% ABV or more)"_s);
        QCOMPARE(listedNames(), (QStringList { u"7 AND 7"_s, u"SCREWDRIVER"_s }));
        // The strong filter stays on. MARTINI, the one favorite, is all gin, which has no ABV
        // here, so nothing passes and the list says why.
        triggerAction(m_window.get(), "mnuView_ShowFavorites");
        QVERIFY(listedNames().isEmpty());
        QCOMPARE(drinkList()->placeholderText(), u"No drink of this view passes the filter."_s);
    }

    // Strongest first, drinks of one strength by name, those of no known strength last; a search still finds a drink
    // by the start of its name, and a drink saved takes its place by strength.
    void sortedByStrength()
    {
        // Vodka at 40% and gin at 47%.
        m_store->db->ExecuteSql("UPDATE Ingredients SET ABV = 40 WHERE ID = 1");
        m_store->db->ExecuteSql("UPDATE Ingredients SET ABV = 47 WHERE ID = 4");
        openWindow();
        triggerAction(m_window.get(), "mnuView_SortByStrength");
        QCOMPARE(GuiTestEnvironment::setting(u"sortByStrength"_s), u"1"_s);
        // MARTINI is all gin, so it is first. "7 AND 7" and SCREWDRIVER are both all vodka at 40%
        // and go by name, with the digit first. MOJITO and NOTHING YET have no known strength and
        // close the list.
        QCOMPARE(listedNames(),
            (QStringList { u"MARTINI"_s, u"7 AND 7"_s, u"SCREWDRIVER"_s, u"GIN AND TONIC"_s, u"LIME AND ORANGE"_s,
                u"TONIC AND LIME"_s, u"MOJITO"_s, u"NOTHING YET"_s }));
        // Even out of name order, typing "scr" still finds the drink by the start of its name.
        QTest::keyClicks(m_window->findChild<QLineEdit *>(u"txtSearch"_s), u"scr"_s);
        QCOMPARE(m_window->selectedDrinkName(), u"SCREWDRIVER"_s);

        // Modify Drink opens a modal form that runs its own event loop. A zero timer set first
        // fires inside that loop and fills in the form while it is open.
        QTimer::singleShot(0, this, [] {
            auto *window = qobject_cast<DrinkForm *>(QApplication::activeModalWidget());
            QVERIFY(window);
            window->nameBox()->setText(u"Double Screwdriver"_s);
            window->amountBox(1)->setText(u"3 oz"_s);
            window->findChild<QPushButton *>(u"cmdUpdate"_s)->click();
        });
        triggerAction(m_window.get(), "mnuModifyDrink");
        // Renamed to DOUBLE SCREWDRIVER, still all vodka at 40%, it sorts after "7 AND 7" by name
        // and keeps third place.
        QCOMPARE(listedNames().mid(0, 3), (QStringList { u"MARTINI"_s, u"7 AND 7"_s, u"DOUBLE SCREWDRIVER"_s }));
        QCOMPARE(m_window->selectedDrinkName(), u"DOUBLE SCREWDRIVER"_s);

        // Turning the option off goes back to name order, where "7 AND 7" is first.
        triggerAction(m_window.get(), "mnuView_SortByStrength");
        QCOMPARE(listedNames().first(), u"7 AND 7"_s);
    }

    // A screen reader names every control of the window.
    void everyControlHasAName()
    {
        openWindow();
        // A drink is selected first so the recipe pane's controls hold content when they are
        // checked.
        select(u"MARTINI"_s);
        const QStringList unnamed = unnamedControls(m_window.get());
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u", "_s)));
    }

    void editEntriesFollowTheSelectedDrink()
    {
        openWindow();
        select(u"MARTINI"_s);
        QVERIFY(action(u"mnuRemoveFromFavorites"_s)->isVisible());
        QVERIFY(!action(u"mnuMarkAsFavorite"_s)->isVisible());
        QVERIFY(action(u"mnuSubmitDrink"_s)->isVisible());
        // MARTINI is not marked submitted, so choosing it makes it the drink offered for
        // submission.
        QCOMPARE(MainWindow::SubmitDrinkID, 8);

        select(u"SCREWDRIVER"_s);
        QVERIFY(!action(u"mnuRemoveFromFavorites"_s)->isVisible());
        QVERIFY(action(u"mnuMarkAsFavorite"_s)->isVisible());
        QVERIFY(!action(u"mnuSubmitDrink"_s)->isVisible());
        QCOMPARE(MainWindow::SubmitDrinkID, 8); // keeps the last unsubmitted drink
        QCOMPARE(m_window->selectedDrinkId(), 1);
    }

    void closeIsRefusedDuringALongFill()
    {
        {
            SqlTransaction transaction(m_store->db->database());
            // Six hundred drinks go in under one transaction with a single commit, so filling the
            // store stays fast.
            for (int id = 100; id < 700; ++id)
                m_store->addDrink(id, QStringLiteral("PUNCH %1").arg(id), { 2 });
            transaction.commit();
        }
        openWindow();
        bool closedDuringFill = false;
        // The zero timer can only fire while ShowAllDrinks is still running if the fill handles
        // events as it goes. That is when the close request comes in and must be refused.
        QTimer::singleShot(0, m_window.get(), [&] { closedDuringFill = m_window->close(); });
        m_window->ShowAllDrinks(false);
        QVERIFY(!closedDuringFill);
        QVERIFY(m_window->isVisible());
        QCOMPARE(MessageBox::asked().size(), 1);
        QCOMPARE(MessageBox::asked().front().prompt, u"Please wait for processing to complete and try again"_s);
        QCOMPARE(MessageBox::asked().front().title, u"Can not exit at this time"_s);
        // 8 drinks from fillBar plus the 600 added, ids 100 to 699.
        QCOMPARE(m_window->drinkListModel()->rowCount(), 608);

        // Once the fill is done the window closes normally.
        QVERIFY(m_window->close());
    }

    void menuBarHasEveryEntry()
    {
        openWindow();
        // Separators are written as "-" so the menu order, separators included, can be compared as
        // one list.
        const auto captions = [this](const char *menu) {
            QStringList result;
            for (QAction *entry : m_window->findChild<QMenu *>(QLatin1StringView(menu))->actions())
                result << (entry->isSeparator() ? u"-"_s : entry->text());
            return result;
        };
        QCOMPARE(captions("mnuFile"),
            (QStringList { u"&Print"_s, u"Print Pre&view"_s, u"-"_s, u"&Restore from Backup..."_s, u"-"_s,
                u"&Import Recipes..."_s, u"&Export Recipes..."_s, u"Import from &Web Page..."_s, u"-"_s,
                u"Export &Bar..."_s, u"Import B&ar..."_s, u"-"_s, u"E&xit"_s }));
        QCOMPARE(captions("mnuTools"),
            (QStringList { u"&Undo"_s, u"&Redo"_s, u"-"_s, u"&Add Drink"_s, u"&Delete Drink"_s, u"&Modify Drink"_s,
                u"Add &Ingredients To Shopping List"_s, u"Add to Fa&vorites"_s, u"Remove From Fav&orites"_s,
                u"&Submit Drink"_s, u"Set Drink &Picture..."_s, u"Remove Drin&k Picture"_s, u"&Find Drink"_s, u"-"_s,
                u"&Edit Current Stock"_s, u"Edit Shopping &List"_s, u"Edit Ingredie&nts"_s, u"-"_s, u"&Change Colors"_s,
                u"Add/Remove Pic&ture"_s }));
        QCOMPARE(captions("mnuTool"),
            (QStringList { u"&Check For Program and Drink Updates"_s, u"Calculate &Blood Alcohol Level"_s, u"-"_s,
                u"&Measurement Sizes"_s, u"Con&version Calculator"_s, u"-"_s, u"&Ingredient Substitutes"_s,
                u"Bartender &Tips"_s, u"-"_s, u"&What To Buy Next"_s, u"Plan A P&arty"_s, u"-"_s,
                u"Protect Recipes with a &Passphrase..."_s, u"&Offer to Submit New Drinks"_s }));
        QCOMPARE(captions("mnuHelp"), (QStringList { u"Content"_s, u"-"_s, u"&About"_s }));
        QCOMPARE(action(u"mnuSubmitDrink"_s)->shortcut(), QKeySequence(u"Ctrl+S"_s));
        QCOMPARE(action(u"mnuPrint"_s)->shortcut(), QKeySequence(u"Ctrl+P"_s));
    }

    void deleteAsksFirst_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("no") << int(QMessageBox::No) << false;
        QTest::newRow("yes") << int(QMessageBox::Yes) << true;
    }

    void deleteAsksFirst()
    {
        QFETCH(int, answer);
        QFETCH(bool, deleted);
        openWindow();
        select(u"SCREWDRIVER"_s);
        // The answer is queued before the trigger; the message box returns it in place of a user's
        // click.
        MessageBox::setNextAnswer(QMessageBox::StandardButton(answer));
        triggerAction(m_window.get(), "mnuDelete");
        QCOMPARE(MessageBox::asked().size(), 1);
        QCOMPARE(MessageBox::asked().front().prompt, u"Are you sure you want to permanently delete this drink?"_s);
        QCOMPARE(MessageBox::asked().front().title, u"Delete Confirmation"_s);
        QCOMPARE(MessageBox::asked().front().buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(listedNames().contains(u"SCREWDRIVER"_s), !deleted);
        QCOMPARE(m_store->scalar("SELECT COUNT(*) FROM Drinks WHERE ID = 1"), deleted ? 0 : 1);
        // SCREWDRIVER has the two lines fillBar inserted, and a confirmed delete removes them with
        // the drink.
        QCOMPARE(m_store->scalar("SELECT COUNT(*) FROM DrinkInfo WHERE DrinkID = 1"), deleted ? 0 : 2);
        QCOMPARE(m_store->scalar("SELECT COUNT(*) FROM Ingredients"), 5); // ingredients stay
    }

    void deleteWithoutSelectionDoesNothing()
    {
        openWindow();
        QVERIFY(!action(u"mnuDelete"_s)->isEnabled());
        // Even when triggered directly while disabled, the entry must not ask anything or change
        // the list.
        action(u"mnuDelete"_s)->trigger();
        QVERIFY(MessageBox::asked().isEmpty());
        QCOMPARE(listedNames(), kAllDrinks);
    }

    // After a delete the drink that moves into its place is selected and shown, with its true position.
    void deleteSelectsTheDrinkInItsPlace_data()
    {
        QTest::addColumn<QString>("deleted");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("counter");
        // LIME AND ORANGE was row 2 of 8. MARTINI moves into row 2, so the counter shows "3 Drink
        // of 7".
        QTest::newRow("from the middle") << u"LIME AND ORANGE"_s << u"MARTINI"_s << u"3 Drink of 7"_s;
        // TONIC AND LIME was the last row, 7. With no row there any more, the new last drink,
        // SCREWDRIVER at row 6, is selected and shown as "7 Drink of 7".
        QTest::newRow("the last") << u"TONIC AND LIME"_s << u"SCREWDRIVER"_s << u"7 Drink of 7"_s;
    }

    void deleteSelectsTheDrinkInItsPlace()
    {
        QFETCH(QString, deleted);
        QFETCH(QString, selected);
        QFETCH(QString, counter);
        openWindow();
        select(deleted);
        MessageBox::setNextAnswer(QMessageBox::Yes);
        triggerAction(m_window.get(), "mnuDelete");
        QVERIFY(!listedNames().contains(deleted));
        QCOMPARE(m_window->selectedDrinkName(), selected);
        QCOMPARE(shownDrink(), selected);
        QCOMPARE(statusPanel(3), counter);
        // Only MARTINI is a favorite, so the pair of favorite entries must swap to match the drink
        // that moved in.
        const bool favorite = selected == u"MARTINI";
        QCOMPARE(action(u"mnuRemoveFromFavorites"_s)->isVisible(), favorite);
        QCOMPARE(action(u"mnuMarkAsFavorite"_s)->isVisible(), !favorite);
        // The letter index follows the shorter list: a search by first letter still lands on the right drink.
        QTest::keyClicks(m_window->findChild<QLineEdit *>(u"txtSearch"_s), u"S"_s);
        QCOMPARE(m_window->selectedDrinkName(), u"SCREWDRIVER"_s);
    }

    void favoritesComeAndGo()
    {
        openWindow();
        select(u"MOJITO"_s);
        triggerAction(m_window.get(), "mnuMarkAsFavorite");
        QCOMPARE(m_store->scalar("SELECT Favorite FROM Drinks WHERE ID = 6"), 1);
        QVERIFY(action(u"mnuRemoveFromFavorites"_s)->isVisible());
        QVERIFY(!action(u"mnuMarkAsFavorite"_s)->isVisible());

        // Removing in another view keeps the list.
        triggerAction(m_window.get(), "mnuRemoveFromFavorites");
        QCOMPARE(listedNames(), kAllDrinks);
        QCOMPARE(m_store->scalar("SELECT Favorite FROM Drinks WHERE ID = 6"), 0);
        QVERIFY(action(u"mnuMarkAsFavorite"_s)->isVisible());
    }

    // A drink's own picture is set from a file (one the exchange would not take is made into a JPEG that it
    // would), shown above its glass, removed again, and both steps go back with Undo; a file that is no picture
    // is refused with its reason.
    void drinkPicturesComeAndGo()
    {
        QTemporaryDir folder;
        // A 2000 x 1500 bitmap is stored as a JPEG of 1024 x 768, the same 4:3 shape, scaled down.
        QImage photo(2000, 1500, QImage::Format_RGB32);
        photo.fill(Qt::darkRed);
        const QString bmp = folder.filePath(u"negroni.bmp"_s);
        QVERIFY(photo.save(bmp, "BMP"));
        openWindow();
        select(u"MOJITO"_s);
        auto *pane = m_window->findChild<RecipePane *>();
        QVERIFY(!pane->showsDrinkPicture());
        QVERIFY(!action(u"mnuRemoveDrinkPicture"_s)->isVisible());

        FileDialog::setNextFileName(bmp);
        triggerAction(m_window.get(), "mnuSetDrinkPicture");
        const QByteArray stored = DrinkPictures::read(*m_store->db, 6);
        QCOMPARE(DrinkPicture::kindOf(stored), std::optional(u"jpg"_s));
        QVERIFY(DrinkPicture::isAcceptable(stored));
        QCOMPARE(QImage::fromData(stored).size(), QSize(1024, 768));
        QVERIFY(pane->showsDrinkPicture());
        QVERIFY(action(u"mnuRemoveDrinkPicture"_s)->isVisible());

        triggerAction(m_window.get(), "mnuRemoveDrinkPicture");
        QVERIFY(DrinkPictures::read(*m_store->db, 6).isEmpty());
        QVERIFY(!pane->showsDrinkPicture());
        // The first Undo brings back the removed picture and the second takes away the one that
        // was set, leaving the drink with none.
        triggerAction(m_window.get(), "mnuUndo");
        QCOMPARE(DrinkPictures::read(*m_store->db, 6), stored);
        triggerAction(m_window.get(), "mnuUndo");
        QVERIFY(DrinkPictures::read(*m_store->db, 6).isEmpty());

        const QString text = folder.filePath(u"notes.jpg"_s);
        QFile notes(text);
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.write("not a picture at all");
        notes.close();
        FileDialog::setNextFileName(text);
        // The answer is queued so that the box showing the refusal returns at once.
        MessageBox::setNextAnswer(QMessageBox::Ok);
        triggerAction(m_window.get(), "mnuSetDrinkPicture");
        QVERIFY(MessageBox::asked().last().prompt.contains(u"is not a picture Pourwell can read"_s));
        QVERIFY(DrinkPictures::read(*m_store->db, 6).isEmpty());
    }

    // Recipes come in from a file and show in the list; the view goes out as schema.org recipes; a file that is no
    // recipe file says why and changes nothing.
    void recipesInAndOutThroughFiles()
    {
        openWindow();
        QTemporaryDir folder;
        const QString page = folder.filePath(u"page.json"_s);
        QFile file(page);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // One recipe, written as JSON-LD. It is expected to arrive as PAPER PLANE, with the name
        // in capitals like the other names.
        file.write("{\"@type\": \"Recipe\", \"name\": \"Paper Plane\", \"recipeIngredient\": [\"3/4 oz Bourbon\"]}");
        file.close();
        FileDialog::setNextFileName(page);
        MessageBox::setNextAnswer(QMessageBox::Ok);
        triggerAction(m_window.get(), "mnuImportRecipes");
        QCOMPARE(MessageBox::asked().last().prompt, u"1 drink added."_s);
        QVERIFY(listedNames().contains(u"PAPER PLANE"_s));

        triggerAction(m_window.get(), "mnuView_ShowFavorites");
        const QString exported = folder.filePath(u"favorites"_s);
        FileDialog::setNextFileName(exported);
        // The export adds ".jsonld" to the chosen name and writes the drinks of the view on show,
        // here the favorites.
        triggerAction(m_window.get(), "mnuExportRecipes");
        QFile written(exported + u".jsonld"_s);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QList<WebRecipe> recipes = readJsonLdRecipes(written.readAll(), u"favorites"_s);
        QStringList names;
        for (const WebRecipe &recipe : recipes)
            names.append(recipe.drink.name);
        QVERIFY(!names.isEmpty());
        QCOMPARE(names, listedNames());

        // The count is taken first so the failed import can be shown to have added nothing.
        const qint64 drinks = m_store->scalar("SELECT COUNT(*) FROM Drinks");
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("<html>");
        file.close();
        FileDialog::setNextFileName(page);
        MessageBox::setNextAnswer(QMessageBox::Ok);
        triggerAction(m_window.get(), "mnuImportRecipes");
        QVERIFY(MessageBox::asked().last().prompt.startsWith(u"Nothing was imported. "_s + page));
        QCOMPARE(m_store->scalar("SELECT COUNT(*) FROM Drinks"), drinks);
    }

    // The bar goes out whole, and comes back in place of what is there only when the user agrees to what it holds.
    void theWholeBarOutAndBackIn()
    {
        openWindow();
        QTemporaryDir folder;
        const QString archive = folder.filePath(u"bar"_s);
        FileDialog::setNextFileName(archive);
        // The first box asks whether to use a passphrase and gets No. The second reports the
        // result and gets Ok. The export adds ".zip" to the chosen name.
        MessageBox::setNextAnswer(QMessageBox::No); // without a passphrase
        MessageBox::setNextAnswer(QMessageBox::Ok);
        triggerAction(m_window.get(), "mnuExportBar");
        QVERIFY(QFile::exists(archive + u".zip"_s));
        QVERIFY(MessageBox::asked().last().prompt.contains(u"The archive is not encrypted"_s));
        QVERIFY(!BarArchive::isEncrypted(archive + u".zip"_s));
        const QStringList before = listedNames();

        // SCREWDRIVER is deleted after the export, so a restore can be seen by its coming back.
        m_store->db->ExecuteSql("DELETE FROM Drinks WHERE Name = ?", EncodeText(u"SCREWDRIVER"_s));
        FileDialog::setNextFileName(archive + u".zip"_s);
        // The user declines the replacement, so the deleted drink stays missing.
        MessageBox::setNextAnswer(QMessageBox::No);
        triggerAction(m_window.get(), "mnuImportBar");
        QVERIFY2(MessageBox::asked().last().prompt.startsWith(
                     u"Replace your whole bar with the one in bar.zip? It holds "_s),
            qPrintable(MessageBox::asked().last().prompt));
        QCOMPARE(m_store->db->FindDrinkId(u"SCREWDRIVER"_s), -1);

        FileDialog::setNextFileName(archive + u".zip"_s);
        MessageBox::setNextAnswer(QMessageBox::Yes);
        triggerAction(m_window.get(), "mnuImportBar");
        QCOMPARE(MessageBox::asked().last().prompt, u"The bar is in place."_s);
        QCOMPARE(listedNames(), before);

        // With a passphrase, typed twice, the archive opens only with it.
        const QString closed = folder.filePath(u"closed.zip"_s);
        FileDialog::setNextFileName(closed);
        // This time Yes to a passphrase, which is then typed and confirmed, hence two identical
        // answers, and Ok to the closing report.
        MessageBox::setNextAnswer(QMessageBox::Yes);
        PassphraseDialog::setNextAnswer(u"lime & salt"_s);
        PassphraseDialog::setNextAnswer(u"lime & salt"_s);
        MessageBox::setNextAnswer(QMessageBox::Ok);
        triggerAction(m_window.get(), "mnuExportBar");
        QVERIFY2(MessageBox::asked().last().prompt.contains(u"encrypted with your passphrase"_s),
            qPrintable(MessageBox::asked().last().prompt));
        QVERIFY(BarArchive::isEncrypted(closed));
        m_store->db->ExecuteSql("DELETE FROM Drinks WHERE Name = ?", EncodeText(u"SCREWDRIVER"_s));
        FileDialog::setNextFileName(closed);
        // A wrong passphrase is refused with a message, and the store is left as it was.
        PassphraseDialog::setNextAnswer(u"lime & sugar"_s);
        MessageBox::setNextAnswer(QMessageBox::Ok);
        triggerAction(m_window.get(), "mnuImportBar");
        QVERIFY2(MessageBox::asked().last().prompt.contains(u"The passphrase given does not open"_s),
            qPrintable(MessageBox::asked().last().prompt));
        QCOMPARE(m_store->db->FindDrinkId(u"SCREWDRIVER"_s), -1);
        FileDialog::setNextFileName(closed);
        PassphraseDialog::setNextAnswer(u"lime & salt"_s);
        MessageBox::setNextAnswer(QMessageBox::Yes);
        triggerAction(m_window.get(), "mnuImportBar");
        QCOMPARE(MessageBox::asked().last().prompt, u"The bar is in place."_s);
        QCOMPARE(listedNames(), before);
    }

    // In the favorites view a removed favorite leaves the list; the next one is selected and shown, and the
    // last one leaves an empty list that says why.
    void removingFavoritesInTheirView()
    {
        m_store->db->ExecuteSql("UPDATE Drinks SET Favorite = 1 WHERE ID = 6");
        openWindow();
        triggerAction(m_window.get(), "mnuView_ShowFavorites");
        // MOJITO was made a favorite before the window opened, so the view lists two drinks.
        QCOMPARE(listedNames(), (QStringList { u"MARTINI"_s, u"MOJITO"_s }));
        select(u"MARTINI"_s);
        triggerAction(m_window.get(), "mnuRemoveFromFavorites");
        // MARTINI leaves the view, MOJITO moves into its place and is selected, so the counter
        // reads "1 Drink of 1".
        QCOMPARE(listedNames(), QStringList { u"MOJITO"_s });
        QCOMPARE(statusPanel(3), u"1 Drink of 1"_s);
        QCOMPARE(shownDrink(), u"MOJITO"_s);
        QVERIFY(action(u"mnuRemoveFromFavorites"_s)->isVisible());
        QVERIFY(action(u"mnuRemoveFromFavorites"_s)->isEnabled());

        triggerAction(m_window.get(), "mnuRemoveFromFavorites");
        QCOMPARE(listedNames(), QStringList());
        QCOMPARE(statusPanel(3), u"0 drinks"_s);
        QCOMPARE(shownDrink(), QString());
        QVERIFY(!action(u"mnuRemoveFromFavorites"_s)->isEnabled());
        QVERIFY(!drinkList()->placeholderText().isEmpty());
    }

    // A drink on show stays selected when the next view lists it too; otherwise nothing is selected.
    void selectionSurvivesAViewThatListsTheDrink()
    {
        openWindow();
        select(u"LIME AND ORANGE"_s);
        triggerAction(m_window.get(), "mnuView_SearchAllNonAlcoholicDrinks");
        QCOMPARE(m_window->selectedDrinkName(), u"LIME AND ORANGE"_s);
        // LIME AND ORANGE is the first of the two non-alcoholic drinks, hence "1 Drink of 2".
        QCOMPARE(statusPanel(3), u"1 Drink of 2"_s);
        QCOMPARE(shownDrink(), u"LIME AND ORANGE"_s);
        triggerAction(m_window.get(), "mnuView_ShowFavorites");
        QCOMPARE(m_window->selectedDrinkName(), QString());
        QCOMPARE(shownDrink(), QString());
    }

    // An empty view clears the pane and says in the list why it is empty.
    void emptyViewSaysWhy_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("setUp");
        QTest::addColumn<QString>("says");
        QTest::newRow("no favorites") << u"mnuView_ShowFavorites"_s << u"UPDATE Drinks SET Favorite = 0"_s
                                      << u"favorites"_s;
        QTest::newRow("empty stock") << u"mnuView_SearchDrinksAvailableWithCurrentStock"_s
                                     << u"UPDATE Ingredients SET CurrentStock = 0"_s << u"stock is empty"_s;
    }

    void emptyViewSaysWhy()
    {
        QFETCH(QString, entry);
        QFETCH(QString, setUp);
        QFETCH(QString, says);
        // The change is made before the window opens. SCREWDRIVER is still listed under all drinks
        // and can be shown first.
        m_store->db->ExecuteSql(setUp.toUtf8().constData());
        openWindow();
        select(u"SCREWDRIVER"_s);
        QCOMPARE(shownDrink(), u"SCREWDRIVER"_s);
        triggerAction(m_window.get(), entry.toLatin1().constData());
        QCOMPARE(listedNames(), QStringList());
        QCOMPARE(statusPanel(3), u"0 drinks"_s);
        QCOMPARE(shownDrink(), QString());
        QVERIFY2(drinkList()->placeholderText().contains(says), qPrintable(drinkList()->placeholderText()));
    }

    // Only the drink's ingredients that are not in stock go on the shopping list.
    void missingIngredientsGoOnTheShoppingList_data()
    {
        QTest::addColumn<QString>("drink");
        QTest::addColumn<QString>("listed");
        // Neither gin (4) nor tonic (3) is in stock, so both go on the list, read back in id
        // order.
        QTest::newRow("one missing") << u"GIN AND TONIC"_s << u"3,4"_s;
        // Lime and orange juice are both in stock, so nothing is added and no message is shown.
        QTest::newRow("all in stock") << u"LIME AND ORANGE"_s << QString();
    }

    void missingIngredientsGoOnTheShoppingList()
    {
        QFETCH(QString, drink);
        QFETCH(QString, listed);
        openWindow();
        select(drink);
        triggerAction(m_window.get(), "mnuAddShoppingList");
        SqlQuery rows = m_store->db->OpenReadRecordset("SELECT ID FROM Ingredients WHERE ShoppingList = 1 ORDER BY ID");
        QStringList ids;
        while (rows.next())
            ids << QString::number(rows.int64(0));
        QCOMPARE(ids.join(u','), listed);
        QVERIFY(MessageBox::asked().isEmpty());
    }

    void rightButtonOpensTheEditMenu_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("opens");
        QTest::newRow("right") << int(Qt::RightButton) << true;
        QTest::newRow("left") << int(Qt::LeftButton) << false;
    }

    void rightButtonOpensTheEditMenu()
    {
        QFETCH(int, button);
        QFETCH(bool, opens);
        openWindow();
        auto *ingredients = m_window->findChild<QListWidget *>(u"lstIngredients"_s);
        auto *menu = m_window->findChild<QMenu *>(u"mnuTools"_s);
        // The click lands near the list's top-left corner, inside its viewport.
        QTest::mouseClick(ingredients->viewport(), Qt::MouseButton(button), {}, QPoint(5, 5));
        QCOMPARE(menu->isVisible(), opens);
        // The menu is closed so a popup left open does not get in the way of the next test.
        menu->hide();
    }

    void slideshowShowsAPictureFromTheList()
    {
        QImage slide(40, 20, QImage::Format_RGB32);
        slide.fill(Qt::red);
        QVERIFY(slide.save(m_store->dir() + u"/Images/slide.png"_s));
        QFile list(m_store->dir() + u"/custom.dat"_s);
        QVERIFY(list.open(QIODevice::WriteOnly));
        // The list file names pictures relative to the store folder, with backslashes and a CRLF
        // line end.
        list.write("\\Images\\slide.png\r\n");
        list.close();
        openWindow();
        QVERIFY(!m_window->findChild<QLabel *>(u"Image1"_s)->pixmap().isNull());
    }

    // New colors reach every window open at the time: the main window and the ones that stay open beside it.
    void changedColorsRepaintEveryOpenWindowAtOnce()
    {
        openWindow();
        // The three entries each open a window that stays open beside the main one; popups are
        // left out of the count.
        for (const char *entry : { "mnuFind", "mnuMeasurement", "mnuContent" })
            triggerAction(m_window.get(), entry);
        QStringList open;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && window != m_window.get() && window->windowType() != Qt::Popup)
                open.append(window->objectName());
        }
        QCOMPARE(open.size(), 3);

        const QColor olive(0x55, 0x6b, 0x2f);
        const QColor cream(0xff, 0xf8, 0xdc);
        // The colour dialog is modal, so the zero timer picks both colours and presses OK from
        // inside it.
        QTimer::singleShot(0, this, [olive, cream] {
            auto *dialog = QApplication::activeModalWidget();
            QVERIFY(dialog && dialog->objectName() == u"frmColor");
            ColorDialog::setNextColor(olive);
            dialog->findChild<QPushButton *>(u"cmdBackGround"_s)->click();
            ColorDialog::setNextColor(cream);
            dialog->findChild<QPushButton *>(u"cmdListTextBox"_s)->click();
            dialog->findChild<QPushButton *>(u"cmdOK"_s)->click();
        });
        triggerAction(m_window.get(), "mnuColor");
        QCOMPARE(m_window->palette().color(QPalette::Window), olive);
        // The colour is stored with blue in the high byte and red in the low: red 0x55, green 0x6b
        // and blue 0x2f are stored as 0x2f6b55.
        QCOMPARE(GuiTestEnvironment::setting(u"Background"_s), QString::number(0x2f6b55));
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (!open.contains(window->objectName()) || !window->isVisible())
                continue;
            QCOMPARE(window->palette().color(QPalette::Window), olive);
            for (const QLabel *label : window->findChildren<QLabel *>())
                QCOMPARE(label->palette().color(QPalette::Window), olive);
            for (const QAbstractItemView *list : window->findChildren<QAbstractItemView *>())
                QCOMPARE(list->palette().color(QPalette::Base), cream);
        }
        // The extra windows are closed so they do not carry into later tests.
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (open.contains(window->objectName()))
                window->close();
        }
    }

    // Ctrl+A selects the text of a text field that has the keyboard; anywhere else it is Add Drink.
    void controlAIsSelectAllInTextAndAddDrinkElsewhere()
    {
        openWindow();
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        QString opened;
        // Each call sets a zero timer that records the name of whatever modal window then opens
        // and closes it, so the key press returns.
        const auto recordDialog = [this, &opened] {
            QTimer::singleShot(0, this, [&opened] {
                if (QWidget *dialog = QApplication::activeModalWidget()) {
                    opened = dialog->objectName();
                    dialog->close();
                }
            });
        };
        auto *search = m_window->findChild<QLineEdit *>(u"txtSearch"_s);
        search->setFocus();
        QTest::keyClicks(search, u"mar"_s);
        QTest::keyClick(search, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(search->selectedText(), u"mar"_s);
        // Ctrl+A in the box only selected text; no dialog was opened.
        QVERIFY(opened.isEmpty());

        drinkList()->setFocus();
        recordDialog();
        QTest::keyClick(drinkList(), Qt::Key_A, Qt::ControlModifier);
        // With the keyboard on the drink list, Ctrl+A opens the Add Drink form.
        QCOMPARE(opened, u"frmAddDrink"_s);
    }

    // Enter on the drink list takes the keyboard into the chosen drink's recipe, which a screen reader reads whole.
    void enterOnTheListGoesIntoTheRecipe()
    {
        openWindow();
        m_window->show();
        select(u"MARTINI"_s);
        drinkList()->setFocus();
        QTest::keyClick(drinkList(), Qt::Key_Return);
        QWidget *focused = m_window->focusWidget();
        QVERIFY(focused);
        QCOMPARE(focused->objectName(), u"lblDescription"_s);
        QVERIFY(focused->accessibleDescription().contains(u"MARTINI"_s));
    }

    // A start on a file of more drinks than are read at once shows the first screen of names, then the whole list
    // once the window has painted; a search typed meanwhile finds its drink in the whole list.
    void largeFileShowsAFirstScreenThenTheRest()
    {
        {
            SqlTransaction transaction(m_store->db->database());
            // Ids 1001 to 1250 with names padded to three digits, "ZOMBIE 001" to "ZOMBIE 250", so
            // name order is number order. With fillBar's 8 drinks, the total is 258.
            for (int drink = 1; drink <= 250; ++drink)
                m_store->db->ExecuteSql("INSERT INTO Drinks (ID, Name, GlassType) VALUES (?, ?, 1)", 1000 + drink,
                    EncodeText(u"ZOMBIE %1"_s.arg(drink, 3, 10, QChar(u'0'))));
            transaction.commit();
        }
        const int total = int(m_store->scalar("SELECT COUNT(*) FROM Drinks"));
        m_window = std::make_unique<MainWindow>(*m_store->db, m_store->dir());
        // The limit must be set before load; with 100 read at once, 258 drinks are more than that.
        m_window->setDrinksReadAtOnce(100);
        m_window->load(nullptr);
        // Before the first paint only FirstScreen::kRows names are in the model, and the favorites
        // view stays disabled until the rest arrive.
        QCOMPARE(m_window->drinkListModel()->rowCount(), FirstScreen::kRows);
        QCOMPARE(statusPanel(1), u"Loading Please Wait....."_s);
        QVERIFY(!action(u"mnuView_ShowFavorites"_s)->isEnabled());
        auto *search = m_window->findChild<QLineEdit *>(u"txtSearch"_s);
        // The search is typed while only the first screen is loaded. It is checked against the
        // whole list once that is in.
        QTest::keyClicks(search, u"zombie 24"_s);

        m_window->show();
        QTRY_COMPARE(m_window->drinkListModel()->rowCount(), total);
        QVERIFY(action(u"mnuView_ShowFavorites"_s)->isEnabled());
        // "zombie 24" matches ZOMBIE 240 to 249 whatever the case, and 240 is the first of them.
        QCOMPARE(m_window->selectedDrinkName(), u"ZOMBIE 240"_s);
        QVERIFY(statusPanel(1).startsWith(u"Drinks loaded in"_s));
        // All 8 other names sort before Z, so the Z's start at row 258 - 250 = 8.
        QCOMPARE(m_window->letterIndex().startFor(u"Z"_s), total - 250);
        QCOMPARE(m_window->progressCount(), QString::number(total));
    }

    // A file of exactly as many drinks as are read at once is read whole before the first paint, and counted.
    void fileAtTheReadAtOnceLimitIsReadWhole()
    {
        const int total = int(m_store->scalar("SELECT COUNT(*) FROM Drinks"));
        m_window = std::make_unique<MainWindow>(*m_store->db, m_store->dir());
        // The limit equals the drink count (8 here), and that is still few enough to be read whole
        // at once.
        m_window->setDrinksReadAtOnce(total);
        m_window->load(nullptr);
        QCOMPARE(m_window->drinkListModel()->rowCount(), total);
        QVERIFY(action(u"mnuView_ShowFavorites"_s)->isEnabled());
        QCOMPARE(m_window->progressCount(), QString::number(total));
    }

    // The drink list keeps its room while it is hidden for a refill, so the search box above it stays put.
    void searchBoxStaysPutWhileAViewRefills()
    {
        openWindow();
        auto *search = m_window->findChild<QLineEdit *>(u"txtSearch"_s);
        const QPoint before = search->mapTo(m_window.get(), QPoint());
        drinkList()->hide();
        // The layout is activated at once so any change in room shows up before the position is
        // compared.
        search->parentWidget()->layout()->activate();
        QCOMPARE(search->mapTo(m_window.get(), QPoint()), before);
        drinkList()->show();
    }

    // The list a view replaces is freed only once the new one has been painted: freeing a large list takes longer
    // than showing the new one. A list that is not painted keeps it meanwhile.
    void replacedListIsFreedAfterThePaint()
    {
        openWindow();
        DrinkListModel *model = m_window->drinkListModel();
        m_window->ShowFavorites(false);
        // Just after the switch, the old list is still held.
        QVERIFY(model->holdsReplaced());
        QTRY_VERIFY(!model->holdsReplaced());

        drinkList()->hide();
        m_window->ShowAllDrinks(false);
        // While the list is hidden, nothing is painted, so after 50 ms the replaced list is still
        // held. Showing the list lets it be freed.
        QTest::qWait(50);
        QVERIFY(model->holdsReplaced());
        drinkList()->show();
        QTRY_VERIFY(!model->holdsReplaced());
        QCOMPARE(listedNames(), kAllDrinks);
    }

    // Entries whose windows do not exist yet are greyed out rather than silent.
    void everyEntryHasItsCommand()
    {
        openWindow();
        select(u"MARTINI"_s);
        for (const char *name : { "mnuSubmitDrink", "mnuUpdateDatabase", "mnuPrint", "mnuExit", "mnuAdd", "mnuDelete",
                 "mnuModifyDrink", "mnuAddShoppingList", "mnuRemoveFromFavorites", "mnuEditStock", "mnuShoppingList",
                 "mnuEdit_EditIngredients", "mnuColor", "mnuAddCustom", "mnuView_ShowAllDrinks", "mnuContent",
                 "mnuAbout", "mnuView_CountSubstitutes", "mnuView_SortByStrength", "mnuBuyNext", "mnuPartyPlanner" })
            QVERIFY2(action(QLatin1StringView(name))->isEnabled(), name);
    }

    // The exchange entries open their windows: Submit Drink always asks, the update reports a service it can't reach.
    void exchangeEntriesOpenTheirWindows()
    {
        openWindow();
        select(u"MARTINI"_s);
        // "neverAsk" is set to 1, and opening Submit Drink is expected to set it back to 0.
        GuiTestEnvironment::setSetting(u"neverAsk"_s, u"1"_s);
        QString opened;
        QTimer::singleShot(0, this, [&opened] {
            QWidget *window = QApplication::activeModalWidget();
            QVERIFY(window);
            opened = window->objectName();
            // The submit window is modal; the zero timer notes its name and cancels it so the
            // trigger returns.
            window->findChild<QPushButton *>(u"CancelButton"_s)->click();
        });
        triggerAction(m_window.get(), "mnuSubmitDrink");
        QCOMPARE(opened, u"frmSubmit"_s);
        QCOMPARE(GuiTestEnvironment::setting(u"neverAsk"_s), u"0"_s);

        // The exchange is pointed at a local address where the connection is expected to fail. The
        // failure is reported in one box, and no modal window is left open.
        GuiTestEnvironment::setSetting(u"exchangeAddress"_s, u"http://127.0.0.1:1"_s);
        MessageBox::clearAsked();
        triggerAction(m_window.get(), "mnuUpdateDatabase");
        QCOMPARE(MessageBox::asked().size(), 1);
        QCOMPARE(MessageBox::asked().front().title, u"Pourwell unable to connect with the drink database"_s);
        QVERIFY(!QApplication::activeModalWidget());
    }

    // The five views are one exclusive group, reached with Ctrl+1 to Ctrl+5 in menu order.
    void viewsAreOneGroupWithShortcuts()
    {
        openWindow();
        // This is menu order, which differs from the numbers saved for the views: favorites is
        // Ctrl+2 here but is saved as 5.
        const QStringList views { u"mnuView_ShowAllDrinks"_s, u"mnuView_ShowFavorites"_s,
            u"mnuView_SearchDrinksAvailableWithCurrentStock"_s, u"mnuView_SearchAllNonAlcoholicDrinks"_s,
            u"mnuView_SearchNonAlcoholicDrinksAvailableWithCurrentStock"_s };
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        for (int i = 0; i < views.size(); ++i) {
            QCOMPARE(action(views[i])->shortcut(), QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_1 + i)));
            QVERIFY(action(views[i])->actionGroup() && action(views[i])->actionGroup()->isExclusive());
            QTest::keyClick(m_window.get(), Qt::Key(Qt::Key_1 + i), Qt::ControlModifier);
            for (int j = 0; j < views.size(); ++j)
                QCOMPARE(action(views[j])->isChecked(), i == j);
        }
        // The last key, Ctrl+5, leaves the non-alcoholic-in-stock view, which lists only LIME AND
        // ORANGE.
        QCOMPARE(listedNames(), QStringList { u"LIME AND ORANGE"_s });
    }

    void ingredientListTakesNoKeyboardFocus()
    {
        openWindow();
        QCOMPARE(m_window->findChild<QListWidget *>(u"lstIngredients"_s)->focusPolicy(), Qt::NoFocus);
    }

    // A drink typed into the add window appears in the list (or in the rebuilt view), selected, and is offered for
    // submission. A view that would hide it gives way to all drinks and says so.
    void addedDrinkAppearsSelected_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<int>("listed");
        QTest::addColumn<QString>("shownView");
        // 8 drinks plus the new one.
        QTest::newRow("all drinks") << u"mnuView_ShowAllDrinks"_s << 9 << u"mnuView_ShowAllDrinks"_s;
        // The new drink uses only vodka and orange juice, both in stock, so the rebuilt stock view
        // has 4 + 1 = 5.
        QTest::newRow("in stock, rebuilt") << u"mnuView_SearchDrinksAvailableWithCurrentStock"_s << 5
                                           << u"mnuView_SearchDrinksAvailableWithCurrentStock"_s;
        QTest::newRow("favorites, would hide it") << u"mnuView_ShowFavorites"_s << 9 << u"mnuView_ShowAllDrinks"_s;
        QTest::newRow("non-alcoholic, would hide it")
            << u"mnuView_SearchAllNonAlcoholicDrinks"_s << 9 << u"mnuView_ShowAllDrinks"_s;
    }

    void addedDrinkAppearsSelected()
    {
        QFETCH(QString, view);
        QFETCH(int, listed);
        QFETCH(QString, shownView);
        openWindow();
        triggerAction(m_window.get(), view.toLatin1().constData());
        qint32 offered = 0;
        // The callback records the id the window offers for submission in place of the real offer.
        m_window->setSubmissionOffer([&offered](qint32 id) { offered = id; });
        QTimer::singleShot(0, this, [] {
            auto *window = qobject_cast<DrinkForm *>(QApplication::activeModalWidget());
            QVERIFY(window && window->objectName() == u"frmAddDrink");
            window->nameBox()->setText(u"Vodka Orange"_s);
            window->glassList()->setCurrentText(u"Highball Glass"_s);
            window->amountBox(1)->setText(u"2 oz"_s);
            // The ingredients are typed in capitals and small letters. They still have to match
            // the stored Vodka and Orange Juice, or the drink would not count as in stock.
            window->ingredientBox(1)->setEditText(u"VODKA"_s);
            window->ingredientBox(2)->setEditText(u"orange juice"_s);
            window->descriptionBox()->setPlainText(u"Build over ice."_s);
            window->findChild<QPushButton *>(u"cmdSave"_s)->click();
        });
        triggerAction(m_window.get(), "mnuAdd");
        QCOMPARE(listedNames().size(), listed);
        QVERIFY(action(shownView)->isChecked());
        // Only when the view had to give way does the status panel say that all drinks are shown.
        QCOMPARE(statusPanel(1).contains(u"showing all drinks"_s), shownView != view);
        QCOMPARE(m_window->selectedDrinkName(), u"VODKA ORANGE"_s);
        QCOMPARE(shownDrink(), u"VODKA ORANGE"_s);
        QVERIFY(offered > 0);
        QCOMPARE(MainWindow::SubmitDrinkID, offered);
        QVERIFY(m_window->findChild<QProgressBar *>(u"ProgressBar1"_s)->isHidden());
    }

    void modifiedDrinkReplacesItsRow()
    {
        openWindow();
        select(u"SCREWDRIVER"_s);
        QTimer::singleShot(0, this, [] {
            auto *window = qobject_cast<DrinkForm *>(QApplication::activeModalWidget());
            QVERIFY(window && window->objectName() == u"frmModifyDrink");
            window->nameBox()->setText(u"Screwdriver Deluxe"_s);
            window->findChild<QPushButton *>(u"cmdUpdate"_s)->click();
        });
        triggerAction(m_window.get(), "mnuModifyDrink");
        QVERIFY(!listedNames().contains(u"SCREWDRIVER"_s));
        QVERIFY(listedNames().contains(u"SCREWDRIVER DELUXE"_s));
        // The renamed drink replaces its row, so the count stays at 8.
        QCOMPARE(listedNames().size(), 8);
        QCOMPARE(m_window->selectedDrinkName(), u"SCREWDRIVER DELUXE"_s);
        QCOMPARE(shownDrink(), u"SCREWDRIVER DELUXE"_s);
    }

    // Every kind of change goes back with Edit > Undo and comes again with Redo, exactly: a deleted drink with its id,
    // lines, favourite mark and glass; a modified drink as it was; favourite marks; the stock. More than twenty
    // steps back, then all of them forward again.
    void undoAndRedoEveryStep()
    {
        // Dumps the drinks, their lines and the stock and shopping flags as text rows, so a whole
        // store can be compared after each Undo and Redo.
        const auto state = [this] {
            QStringList rows;
            for (const char *sql :
                { "SELECT * FROM Drinks ORDER BY ID", "SELECT * FROM DrinkInfo ORDER BY DrinkID, rowid",
                    "SELECT ID, CurrentStock, ShoppingList FROM Ingredients ORDER BY ID" }) {
                SqlQuery query = m_store->db->OpenReadRecordset(sql);
                while (query.next()) {
                    QStringList values;
                    for (int column = 0; column < query.columnCount(); ++column)
                        values << query.value(column).toString();
                    rows << values.join(u'|');
                }
            }
            return rows;
        };
        openWindow();
        QVERIFY(!action(u"mnuUndo"_s)->isEnabled());
        QList<QStringList> states { state() };

        select(u"SCREWDRIVER"_s);
        triggerAction(m_window.get(), "mnuMarkAsFavorite");
        states << state();
        QTimer::singleShot(0, this, [] {
            auto *window = qobject_cast<DrinkForm *>(QApplication::activeModalWidget());
            QVERIFY(window);
            window->nameBox()->setText(u"Screwdriver Deluxe"_s);
            window->findChild<QPushButton *>(u"cmdUpdate"_s)->click();
        });
        triggerAction(m_window.get(), "mnuModifyDrink");
        states << state();
        QTimer::singleShot(0, this, [] {
            auto *window = qobject_cast<IngredientListWindow *>(QApplication::activeModalWidget());
            QVERIFY(window);
            // The first ingredient not yet in stock is added to the stock.
            window->others()->item(0)->setSelected(true);
            window->findChild<QPushButton *>(u"cmdAdd"_s)->click();
            window->findChild<QPushButton *>(u"cmdSave"_s)->click();
        });
        triggerAction(m_window.get(), "mnuEditStock");
        states << state();
        select(u"MARTINI"_s); // a favourite, with a glass of its own
        MessageBox::setNextAnswer(QMessageBox::Yes);
        triggerAction(m_window.get(), "mnuDelete");
        QVERIFY(!listedNames().contains(u"MARTINI"_s));
        states << state();
        select(u"MOJITO"_s);
        // Eighteen toggles on MOJITO, which starts without a mark, so even steps mark it and odd
        // steps remove it. With the four steps before, that gives 22 undo steps and 23 saved
        // states.
        for (int toggle = 0; toggle < 18; ++toggle) {
            triggerAction(m_window.get(), toggle % 2 == 0 ? "mnuMarkAsFavorite" : "mnuRemoveFromFavorites");
            states << state();
        }
        // The last toggle, number 17, is odd, so the entry names a removal.
        QCOMPARE(action(u"mnuUndo"_s)->text(), u"&Undo Remove From Favorites"_s);

        // Starting from the next-to-last state, each Undo must reproduce the state saved one step
        // earlier, down to the first.
        for (qsizetype step = states.size() - 2; step >= 0; --step) {
            triggerAction(m_window.get(), "mnuUndo");
            QCOMPARE(state(), states[step]);
        }
        QVERIFY(!action(u"mnuUndo"_s)->isEnabled());
        QVERIFY(listedNames().contains(u"MARTINI"_s));
        QVERIFY(listedNames().contains(u"SCREWDRIVER"_s));
        // Each Redo must step forward through the same states, up to the last.
        for (qsizetype step = 1; step < states.size(); ++step) {
            triggerAction(m_window.get(), "mnuRedo");
            QCOMPARE(state(), states[step]);
        }
        QVERIFY(!action(u"mnuRedo"_s)->isEnabled());
        QVERIFY(!listedNames().contains(u"MARTINI"_s));
    }

    // With an empty stock the stock view has nothing; three ingredients stocked in the stock window make it list
    // exactly the drinks they make, at once.
    void stockWindowFeedsTheStockView()
    {
        m_store->db->ExecuteSql("UPDATE Ingredients SET CurrentStock = 0");
        openWindow();
        triggerAction(m_window.get(), "mnuView_SearchDrinksAvailableWithCurrentStock");
        QCOMPARE(listedNames(), QStringList());
        QTimer::singleShot(0, this, [] {
            auto *window = qobject_cast<IngredientListWindow *>(QApplication::activeModalWidget());
            QVERIFY(window);
            QListWidget *others = window->others();
            for (int row = 0; row < others->count(); ++row)
                others->item(row)->setSelected(
                    QStringList { u"Vodka"_s, u"Orange Juice"_s, u"  Lime  "_s }.contains(others->item(row)->text()));
            window->findChild<QPushButton *>(u"cmdAdd"_s)->click();
            window->findChild<QPushButton *>(u"cmdSave"_s)->click();
        });
        triggerAction(m_window.get(), "mnuEditStock");
        // The same three ingredients as fillBar's stock give the same four drinks.
        QCOMPARE(listedNames(), (QStringList { u"7 AND 7"_s, u"LIME AND ORANGE"_s, u"MOJITO"_s, u"SCREWDRIVER"_s }));
    }

    // File > Print lists the drinks of the view; index cards select each printed drink in the main list, and the
    // last one stays selected.
    void printWindowWorksOnTheView()
    {
        PrintRecorder recorder;
        openWindow();
        triggerAction(m_window.get(), "mnuView_SearchAllNonAlcoholicDrinks");
        QStringList offered;
        QTimer::singleShot(0, this, [&offered] {
            auto *window = qobject_cast<PrintSelectionWindow *>(QApplication::activeModalWidget());
            QVERIFY(window);
            for (int row = 0; row < window->drinkList()->count(); ++row)
                offered << window->drinkList()->item(row)->text();
            // All drinks of the view are selected and printed as index cards; the printer dialog's
            // answer is queued first.
            window->drinkList()->selectAll();
            PrinterDialog::setNextAnswer(true);
            window->findChild<QPushButton *>(u"cmdPrintIndex"_s)->click();
            window->accept();
        });
        triggerAction(m_window.get(), "mnuPrint");
        QCOMPARE(offered, listedNames());
        // Two jobs, one for each non-alcoholic drink. The main list ends on the last printed one,
        // TONIC AND LIME.
        QCOMPARE(recorder.jobs().size(), 2);
        QCOMPARE(m_window->selectedDrinkName(), u"TONIC AND LIME"_s);
        QVERIFY(PrintRecorder::text(recorder.jobs().front()).contains(u"LIME AND ORANGE"_s));
    }

    // The print window starts with the drink on show chosen; Print Preview shows that recipe at once.
    void printingStartsFromTheDrinkOnShow()
    {
        PrintRecorder recorder;
        openWindow();
        select(u"MARTINI"_s);
        QStringList chosen;
        QTimer::singleShot(0, this, [&chosen] {
            auto *window = qobject_cast<PrintSelectionWindow *>(QApplication::activeModalWidget());
            QVERIFY(window);
            for (const QListWidgetItem *item : window->drinkList()->selectedItems())
                chosen << item->text();
            window->accept();
        });
        triggerAction(m_window.get(), "mnuPrint");
        QCOMPARE(chosen, QStringList { u"MARTINI"_s });

        PrinterDialog::clearAsked();
        triggerAction(m_window.get(), "mnuPrintPreview");
        QCOMPARE(PrinterDialog::previewsShown(), 1);
        QCOMPARE(recorder.jobs().size(), 1);
        const QString previewed = PrintRecorder::text(recorder.jobs().front());
        QVERIFY2(previewed.contains(u"MARTINI"_s) && previewed.contains(u"Gin"_s), qPrintable(previewed));
        QVERIFY(!previewed.contains(u"SCREWDRIVER"_s));
    }

    // A new user's window fits the screen's free area (the offscreen screen is 800 x 600) and is centred.
    void firstStartFitsTheScreen()
    {
        openWindow();
        const QRect area = m_window->screen()->availableGeometry();
        QVERIFY2(area.contains(m_window->frameGeometry()),
            qPrintable(
                u"%1,%2 %3x%4"_s.arg(m_window->x()).arg(m_window->y()).arg(m_window->width()).arg(m_window->height())));
        // The window's centre may be up to 8 pixels off the centre of the free area.
        QVERIFY(qAbs(m_window->geometry().center().x() - area.center().x()) <= 8);
        QVERIFY(m_window->minimumSizeHint().width() <= area.width());
        QVERIFY(m_window->minimumSizeHint().height() <= area.height());
    }

    // Size, position and the divider come back at the next start; a geometry that no longer fits the screen
    // is pulled back inside it.
    void placementIsRemembered_data()
    {
        QTest::addColumn<QRect>("placed");
        QTest::addColumn<bool>("fits");
        QTest::newRow("inside the screen") << QRect(40, 60, 700, 500) << true;
        // The rectangle lies wholly outside the 800 x 600 offscreen screen, so only containment is
        // checked, not the exact geometry.
        QTest::newRow("off the screen") << QRect(2600, 1900, 1500, 1200) << false;
    }

    void placementIsRemembered()
    {
        QFETCH(QRect, placed);
        QFETCH(bool, fits);
        openWindow();
        m_window->setGeometry(placed);
        auto *splitter = m_window->findChild<QSplitter *>(u"splitMain"_s);
        // The second pane gets what is left of the width after 300 and the handle. The sizes are
        // then read back, since the splitter may adjust them.
        splitter->setSizes({ 300, placed.width() - 300 - splitter->handleWidth() });
        const QList<int> sizes = splitter->sizes();
        // Closing writes the placement, and a new window is opened to read it.
        QVERIFY(m_window->close());
        m_window.reset();

        openWindow();
        const QRect area = m_window->screen()->availableGeometry();
        if (fits) {
            QCOMPARE(m_window->geometry(), placed);
            QCOMPARE(m_window->findChild<QSplitter *>(u"splitMain"_s)->sizes(), sizes);
        } else {
            QVERIFY(area.contains(m_window->frameGeometry()));
        }
    }

    void maximisedStateIsRemembered()
    {
        openWindow();
        m_window->showMaximized();
        QTRY_VERIFY(m_window->isMaximized());
        QVERIFY(m_window->close());
        m_window.reset();
        openWindow();
        QVERIFY(m_window->isMaximized());
    }

    // F1 opens the manual also from another of the program's windows.
    void f1OpensTheManualFromAnyWindow()
    {
        openWindow();
        // A plain window that the main window does not own; F1 pressed in it must still open the
        // manual as the main window's frmHelp.
        QWidget other;
        other.setWindowTitle(u"Find"_s);
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QTest::keyClick(&other, Qt::Key_F1);
        auto *help = m_window->findChild<QWidget *>(u"frmHelp"_s);
        QVERIFY(help && help->isVisible());
        help->close();
    }

    // On a narrow window the pictures give up their room first; on a wide one the glass picture grows.
    void recipeKeepsItsRoomBeforeThePictures()
    {
        openWindow();
        select(u"SCREWDRIVER"_s);
        auto *recipe = m_window->findChild<QWidget *>(u"paneRecipe"_s);
        auto *pictures = m_window->findChild<QWidget *>(u"panePictures"_s);
        auto *glass = m_window->findChild<QLabel *>(u"picglass"_s);
        m_window->resize(1800, 1000);
        QCoreApplication::processEvents();
        const int widePictures = pictures->width();
        // On a wide window the recipe is held to about 80 average characters, and the rest of the
        // width goes to the pictures.
        QVERIFY(recipe->width() <= recipe->fontMetrics().averageCharWidth() * 80); // a readable line
        const int wideGlass = glass->width();
        m_window->resize(760, 560);
        QCoreApplication::processEvents();
        QVERIFY(pictures->width() < widePictures);
        QVERIFY(wideGlass > glass->width());
        QVERIFY(recipe->width() > pictures->width());
        // On the narrow window the pictures shrink to their minimum before the recipe gives up any
        // room.
        QCOMPARE(pictures->width(), pictures->minimumWidth());
    }

private:
    // The load runs before show, so the list is filled before the first paint; the wait makes sure
    // the window is on screen before the test goes on.
    void openWindow()
    {
        m_window = std::make_unique<MainWindow>(*m_store->db, m_store->dir());
        m_window->load(nullptr);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    QStringList listedNames() const { return m_window->drinkListModel()->names(); }
    DrinkListView *drinkList() const { return m_window->findChild<DrinkListView *>(u"lstDrinks"_s); }
    QString shownDrink() const { return m_window->findChild<QLabel *>(u"lblDrink"_s)->text(); }

    // A missing action aborts the run with its name rather than failing later on a null pointer.
    QAction *action(const QString &name) const
    {
        auto *found = m_window->findChild<QAction *>(name);
        if (!found)
            qFatal("no action %s", qPrintable(name));
        return found;
    }

    // Panel 1 holds status messages and panel 3 holds the drink counter.
    QString statusPanel(int number) const
    {
        return m_window->findChild<QLabel *>(QStringLiteral("StatusBar1_Panel%1").arg(number))->text();
    }

    // The row comes from the model's names, which are in the same order as the list's rows. A name
    // that is not listed fails the test.
    void select(const QString &name)
    {
        auto *list = m_window->findChild<QListView *>(u"lstDrinks"_s);
        const int row = int(listedNames().indexOf(name));
        QVERIFY2(row >= 0, qPrintable(name));
        list->setCurrentIndex(list->model()->index(row, 0));
    }

    // The environment is declared first, so it is built before the store and the window and is
    // destroyed after them.
    GuiTestEnvironment m_environment;
    std::unique_ptr<StoreFixture> m_store;
    std::unique_ptr<MainWindow> m_window;
};

// Creates the application that the widgets need before running the tests.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
