// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/GuiTestSupport.h"
#include "common/PrintedText.h"
#include "common/StoreFixture.h"
#include "printing/PrintQueue.h"
#include "printing/PrintSelectionWindow.h"
#include "store/DrinkDetail.h"
#include "store/ReferenceTables.h"

#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Words of five letters and a space, cut to the length asked for.
QString words(int length)
{
    // Appends "abcde " until the text is at least the length asked for, then cuts it; words(8)
    // gives "abcde ab", so there is a space after every fifth letter and the text can end
    // mid-word.
    QString text;
    while (text.size() < length)
        text += u"abcde "_s;
    return text.left(length);
}

} // namespace

// The print queue's layout, and real print jobs read back from PDF.
class TestPrinting : public QObject
{
    Q_OBJECT

private slots:
    // Each test gets a fresh store with three drinks; only SCREWDRIVER (ID 3) gets ingredient
    // lines and a description, so the tests that look at recipe content use list row 2.
    void init()
    {
        // Resets the shared GUI test state before the store is built, so every test starts from
        // the same point.
        GuiTestEnvironment::reset();
        m_store = std::make_unique<StoreFixture>();
        ReferenceTables::addGlassType(*m_store->db, 1, u"Highball Glass"_s);
        m_store->addIngredient(1, u"Vodka"_s);
        m_store->addIngredient(2, u"Orange Juice"_s);
        m_store->addDrink(1, u"GIMLET"_s, {});
        m_store->addDrink(2, u"MUDSLIDE"_s, {});
        m_store->addDrink(3, u"SCREWDRIVER"_s, {});
        m_store->db->ExecuteSql(
            "INSERT INTO DrinkInfo (DrinkID, IngID, Amount) VALUES (3, 1, ?), (3, 2, NULL)", EncodeText(u"1 1/2 oz"_s));
        m_store->db->ExecuteSql("UPDATE Drinks SET Description = ? WHERE ID = 3", EncodeText(u"Build over ice."_s));
        // Mirrors the rows added above by ID and name, in list order; tests index it by row, so
        // row 0 is GIMLET and row 2 is SCREWDRIVER.
        m_drinks = { { 1, u"GIMLET"_s }, { 2, u"MUDSLIDE"_s }, { 3, u"SCREWDRIVER"_s } };
    }

    // Dropping the fixture here lets the next init build a new store.
    void cleanup() { m_store.reset(); }

    void directionsWrapAtSeventy_data()
    {
        QTest::addColumn<QString>("directions");
        QTest::addColumn<QStringList>("lines");
        // The text is 59 x's, then a space at index 59, then 11 y's: 71 characters. The expected
        // break keeps the space at the end of the first 60-character line.
        const QString spaceAt60 = QString(59, u'x') + u' ' + QString(11, u'y');
        QTest::newRow("71 with a space at 60") << spaceAt60 << QStringList { spaceAt60.left(60), spaceAt60.mid(60) };
        QTest::newRow("ten characters") << u"Stir well."_s << QStringList { u"Stir well."_s };
        // An empty text is expected to give no lines at all, not one empty line.
        QTest::newRow("empty") << QString() << QStringList();
        const QString run(150, u'z');
        // With no space to break at, 150 characters are cut hard at 70: that gives 70, then 70,
        // then 10.
        QTest::newRow("no space at all") << run << QStringList { run.left(70), run.mid(70, 70), run.mid(140) };
    }

    void directionsWrapAtSeventy()
    {
        QFETCH(QString, directions);
        QFETCH(QStringList, lines);
        // wrapDirections is static, so it is checked without a window or store.
        QCOMPARE(PrintQueue::wrapDirections(directions), lines);
    }

    void longDirectionsBreakAtTheirLastSpace()
    {
        const QString text = words(150);
        const QStringList lines = PrintQueue::wrapDirections(text);
        // Joining the lines must give back the input, so wrapping must keep every character, the
        // spaces it breaks at included.
        QCOMPARE(lines.join(QString()), text);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            QVERIFY(lines[i].size() <= 70);
            // Every line except the last must end in the space it was broken at.
            if (i + 1 < lines.size())
                QVERIFY(lines[i].endsWith(u' '));
        }
    }

    void queueRecordLayout()
    {
        // The expected record has one empty entry before and two after. The name is at column 4
        // and the amount lines at column 5, but the line with no amount is at column 6.
        // "Description:" is at 5, the directions at 7, then a line of seven blanks, then the glass
        // at 5.
        const std::optional<RecipeText> recipe = readRecipeText(*m_store->db, 3);
        QVERIFY(recipe);
        QCOMPARE(PrintQueue::record(*recipe),
            (QStringList { QString(), u"    SCREWDRIVER"_s, u"     1 1/2 oz Vodka"_s, u"      Orange Juice"_s,
                u"     Description:"_s, u"       Build over ice."_s, u"       "_s, u"     Glass Type: Highball Glass"_s,
                QString(), QString() }));
    }

    void cardPiecesBreakSeventySixCharactersOn()
    {
        // words(76) ends "abcd", and its last space is at index 71; then 24 q's follow, for 100
        // characters. A single piece is expected, so a space before column 76 does not cause a
        // break.
        const QString noLateSpace = words(76) + QString(24, u'q');
        QCOMPARE(PrintSelectionWindow::cardPieces(noLateSpace).size(), 1);
        const QString two = QString(80, u'a') + u' ' + u"end"_s;
        // With 80 a's, the space at index 80 is expected to end the first piece, and it stays on
        // that piece.
        QCOMPARE(PrintSelectionWindow::cardPieces(two), (QStringList { QString(80, u'a') + u' ', u"end"_s }));
    }

    void printControlsFollowTheSelection()
    {
        // The empty last argument builds the window without a pane callback.
        PrintSelectionWindow window(*m_store->db, m_drinks, m_store->dir(), {});
        QCOMPARE(window.windowTitle(), u"Drink Print Selection"_s);
        QCOMPARE(window.drinkList()->count(), 3);
        auto *index = window.findChild<QPushButton *>(u"cmdPrintIndex"_s);
        // The double space is kept exactly as the label has it; the & marks the mnemonic letter.
        QCOMPARE(index->text(), u"Print Selected Drinks to  3X5 &Index Cards"_s);
        QVERIFY(!index->isEnabled());
        QVERIFY(window.findChild<QRadioButton *>(u"OptionLeftPrint"_s)->isChecked());
        // Clicking Command1 is expected to enable both print buttons, and Command2 to disable the
        // index button again. QTRY_VERIFY keeps checking until its timeout, because the change may
        // only arrive through the event loop.
        window.findChild<QPushButton *>(u"Command1"_s)->click();
        QTRY_VERIFY(index->isEnabled());
        QVERIFY(window.findChild<QPushButton *>(u"cmdPrintRegular"_s)->isEnabled());
        window.findChild<QPushButton *>(u"Command2"_s)->click();
        QTRY_VERIFY(!index->isEnabled());
    }

    // Three recipes in one job per copy, in the queue's layout; the queue file does not outlive the job.
    void regularPrinting_data()
    {
        // The cancelled row refuses the printer dialog and expects no job; the other rows expect
        // one job for each copy.
        QTest::addColumn<bool>("accept");
        QTest::addColumn<int>("copies");
        QTest::newRow("cancelled") << false << 1;
        QTest::newRow("one copy") << true << 1;
        QTest::newRow("two copies") << true << 2;
    }

    void regularPrinting()
    {
        QFETCH(bool, accept);
        QFETCH(int, copies);
        PrintRecorder recorder;
        PrintSelectionWindow window(*m_store->db, m_drinks, m_store->dir(), {});
        window.drinkList()->selectAll();
        // This sets what the next printer dialog will answer, so it must come before the click
        // that opens the dialog.
        PrinterDialog::setNextAnswer(accept, copies);
        window.findChild<QPushButton *>(u"cmdPrintRegular"_s)->click();
        QCOMPARE(recorder.jobs().size(), accept ? copies : 0);
        // The queue file must be gone after the click in every row, including the cancelled one.
        QVERIFY(!QFile::exists(QDir(m_store->dir()).filePath(u"print.que"_s)));
        for (const QString &job : recorder.jobs()) {
            const QStringList lines = PrintRecorder::lines(job);
            QCOMPARE(lines.size(), 12);
            QCOMPARE(lines[0].trimmed(), u"GIMLET"_s);
            QCOMPARE(lines[3].trimmed(), u"MUDSLIDE"_s);
            QCOMPARE(lines[6].trimmed(), u"SCREWDRIVER"_s);
            QCOMPARE(lines[7].trimmed(), u"1 1/2 oz Vodka"_s);
            QCOMPARE(lines[10].trimmed(), u"Build over ice."_s);
            QCOMPARE(lines[11].trimmed(), u"Glass Type: Highball Glass"_s);
            // Name at column 5, lines at 6, directions at 8 (all shifted alike by the job's column 4).
            QCOMPARE(lines[7].indexOf(u'1') - lines[6].indexOf(u'S'), 1);
            // The offsets are measured from the name's first letter, so the job's own left margin
            // cancels out: amounts start 1 column to the right of the name, and directions 3
            // columns to the right.
            QCOMPARE(lines[10].indexOf(u'B') - lines[6].indexOf(u'S'), 3);
        }
    }

    // One card job per selected drink, drawn from what the recipe pane shows.
    void indexCards()
    {
        PrintRecorder recorder;
        QList<int> shown;
        // Records every row it is asked to show and builds the pane text from the stored detail,
        // with no strength text and no image; it returns nullopt if the drink can't be read.
        const auto showDrink = [&](int row) -> std::optional<PrintSelectionWindow::PaneText> {
            shown << row;
            const auto detail = readDrinkDetail(*m_store->db, m_drinks.at(row).id);
            if (!detail)
                return std::nullopt;
            return PrintSelectionWindow::PaneText { detail->lines, detail->directions, detail->glassName, {}, {} };
        };
        PrintSelectionWindow window(*m_store->db, m_drinks, m_store->dir(), showDrink);
        window.drinkList()->item(0)->setSelected(true);
        window.drinkList()->item(2)->setSelected(true);
        PrinterDialog::setNextAnswer(true);
        window.findChild<QPushButton *>(u"cmdPrintIndex"_s)->click();
        // Only the selected rows are asked for, in list order, and each gives its own job, so job
        // 1 is SCREWDRIVER.
        QCOMPARE(shown, (QList<int> { 0, 2 }));
        QCOMPARE(recorder.jobs().size(), 2);
        const QStringList card = PrintRecorder::lines(recorder.jobs().at(1));
        QCOMPARE(card.first().trimmed(), u"SCREWDRIVER"_s);
        // Accepts the vodka line either as a whole line exactly as read back, or anywhere in the
        // joined text.
        QVERIFY(
            card.contains(u"1 1/2 oz Vodka"_s, Qt::CaseSensitive) || card.join(u'\n').contains(u"1 1/2 oz Vodka"_s));
        QVERIFY(card.join(u'\n').contains(u"Description:"_s));
        QVERIFY(card.join(u'\n').contains(u"Build over ice."_s));
        // The glass line must come last on the card.
        QCOMPARE(card.last().trimmed(), u"Glass Type: Highball Glass"_s);
    }

    // A garnish prints as the pane shows it, in either layout; the recipe card (chosen, and remembered for the next
    // time) carries the name, the lines, the directions, the strength and the glass on a 4 x 6 card.
    void recipeCardsAndOptionalLines()
    {
        // Marks Orange Juice as optional in SCREWDRIVER; both layouts are expected to print it as
        // "Orange Juice (optional)".
        m_store->db->ExecuteSql("UPDATE DrinkInfo SET Optional = 1 WHERE DrinkID = 3 AND IngID = 2");
        PrintRecorder recorder;
        const auto showDrink = [&](int row) -> std::optional<PrintSelectionWindow::PaneText> {
            const auto detail = readDrinkDetail(*m_store->db, m_drinks.at(row).id);
            // Every row gets the same fixed strength text and a null image, which the card is
            // expected to print.
            return PrintSelectionWindow::PaneText { detail->lines, detail->directions, detail->glassName,
                u"\u2248 1 standard drink (US 14 g)"_s, QImage() };
        };
        {
            // The first window closes at the end of this block, before a second window is opened
            // and expected to show the choices remembered from this one.
            PrintSelectionWindow window(*m_store->db, m_drinks, m_store->dir(), showDrink);
            window.drinkList()->item(2)->setSelected(true);
            PrinterDialog::setNextAnswer(true);
            window.findChild<QPushButton *>(u"cmdPrintRegular"_s)->click();
            // value(0) returns an empty path when no job was recorded, so this check fails cleanly
            // instead of reading out of range.
            QVERIFY(PrintRecorder::text(recorder.jobs().value(0)).contains(u"Orange Juice (optional)"_s));

            auto *style = window.findChild<QComboBox *>(u"cmbRecipeStyle"_s);
            auto *paper = window.findChild<QComboBox *>(u"cmbRecipePaper"_s);
            // Both combo boxes are set by their item data "card", not by their visible text.
            style->setCurrentIndex(style->findData(u"card"_s));
            paper->setCurrentIndex(paper->findData(u"card"_s));
            PrinterDialog::setNextAnswer(true);
            window.findChild<QPushButton *>(u"cmdPrintRegular"_s)->click();
        }
        QCOMPARE(recorder.jobs().size(), 2);
        // Compared without blanks: the heading's letters stand apart in the text pdftotext reads back.
        const QString card = PrintRecorder::text(recorder.jobs().at(1)).remove(u' ').remove(u'\n');
        for (QString part : { u"SCREWDRIVER"_s, u"1 1/2 oz Vodka"_s, u"Orange Juice (optional)"_s, u"Build over ice."_s,
                 u"1 standard drink (US 14 g)"_s, u"Glass: Highball Glass"_s })
            QVERIFY2(card.contains(part.remove(u' ')), qPrintable(part + u" not in: "_s + card));
        QProcess pdfinfo;
        // pdfinfo reports the page size; 288 x 432 pts is 4 x 6 inches at 72 points per inch.
        pdfinfo.start(u"pdfinfo"_s, { recorder.jobs().at(1) });
        // Waits up to 30 seconds for pdfinfo to finish.
        QVERIFY(pdfinfo.waitForFinished(30000));
        QVERIFY(QString::fromUtf8(pdfinfo.readAllStandardOutput()).contains(u"288 x 432 pts"_s));

        PrintSelectionWindow again(*m_store->db, m_drinks, m_store->dir(), showDrink);
        // A new window is expected to start with the card style and the card paper chosen above.
        QCOMPARE(again.findChild<QComboBox *>(u"cmbRecipeStyle"_s)->currentData().toString(), u"card"_s);
        QCOMPARE(again.findChild<QComboBox *>(u"cmbRecipePaper"_s)->currentData().toString(), u"card"_s);
    }

    void cardsStayOnTheCard_data()
    {
        QTest::addColumn<bool>("rightSide");
        QTest::newRow("left side") << false;
        QTest::newRow("right side") << true;
    }

    // Long directions wrap inside the five-inch card and go on to a second card of the same drink; the side option
    // puts the card's text at that side of an 8.5-inch feed.
    void cardsStayOnTheCard()
    {
        QFETCH(bool, rightSide);
        QString directions;
        // Forty copies of a 30-character phrase make 1200 characters. They are followed by a
        // hyphenated run with no spaces, longer than a card line can hold, and then " end.".
        for (int i = 0; i < 40; ++i)
            directions += u"Stir gently with cracked ice, "_s;
        directions += u"Supercalifragilisticexpialidocious-and-then-some-more-letters-than-a-card-line-holds end."_s;
        m_store->db->ExecuteSql("UPDATE Drinks SET Description = ? WHERE ID = 3", EncodeText(directions));
        PrintRecorder recorder;
        const auto showDrink = [&](int row) -> std::optional<PrintSelectionWindow::PaneText> {
            const auto detail = readDrinkDetail(*m_store->db, m_drinks.at(row).id);
            return PrintSelectionWindow::PaneText { detail->lines, detail->directions, detail->glassName, {}, {} };
        };
        PrintSelectionWindow window(*m_store->db, m_drinks, m_store->dir(), showDrink);
        window.findChild<QRadioButton *>(rightSide ? u"OptionRightPrint"_s : u"OptionLeftPrint"_s)->setChecked(true);
        window.drinkList()->item(2)->setSelected(true);
        PrinterDialog::setNextAnswer(true);
        window.findChild<QPushButton *>(u"cmdPrintIndex"_s)->click();
        QCOMPARE(recorder.jobs().size(), 1);

        // Each word read back from the PDF comes with its page and its box in points.
        const QList<PrintRecorder::Word> words = PrintRecorder::words(recorder.jobs().front());
        QVERIFY(!words.isEmpty());
        // The card's face: 5 inches wide at the left or the right of the 8.5-inch feed, in points.
        const double cardLeft = rightSide ? 3.5 * 72 : 0;
        const double cardRight = cardLeft + 5 * 72;
        int lastPage = 0;
        for (const PrintRecorder::Word &word : words) {
            // Only the right edge has a half-point tolerance; the left edge must be at or past the
            // card's left edge.
            QVERIFY2(word.box.left() >= cardLeft && word.box.right() <= cardRight + 0.5,
                qPrintable(u"%1 at %2 to %3"_s.arg(word.text).arg(word.box.left()).arg(word.box.right())));
            lastPage = std::max(lastPage, word.page);
        }
        // The directions must spill onto a second page, whose heading reads "SCREWDRIVER
        // (continued)".
        QVERIFY(lastPage >= 2);
        const QString text = PrintRecorder::text(recorder.jobs().front());
        QVERIFY(text.contains(u"SCREWDRIVER (continued)"_s));
        // The "end." after the run with no spaces must still be printed.
        QVERIFY(text.contains(u"end."_s));
        QVERIFY(text.contains(u"Glass Type: Highball Glass"_s));
    }

    // A recipe line too long for the card goes on indented under itself, so it does not read as a line of its own.
    void wrappedCardLinesHangUnderTheirLine()
    {
        // Renames Orange Juice to a name too long for one card line, so the line has to wrap.
        m_store->db->ExecuteSql("UPDATE Ingredients SET Ingredient = ? WHERE ID = 2",
            u"Freshly Squeezed Blood Orange Juice From Sicilian Oranges Picked In The Early Morning Sun"_s);
        PrintRecorder recorder;
        const auto showDrink = [&](int row) -> std::optional<PrintSelectionWindow::PaneText> {
            const auto detail = readDrinkDetail(*m_store->db, m_drinks.at(row).id);
            return PrintSelectionWindow::PaneText { detail->lines, detail->directions, detail->glassName, {}, {} };
        };
        PrintSelectionWindow window(*m_store->db, m_drinks, m_store->dir(), showDrink);
        window.drinkList()->item(2)->setSelected(true);
        PrinterDialog::setNextAnswer(true);
        window.findChild<QPushButton *>(u"cmdPrintIndex"_s)->click();
        const QStringList lines = PrintRecorder::text(recorder.jobs().value(0)).split(u'\n');
        const auto first = std::find_if(
            lines.cbegin(), lines.cend(), [](const QString &line) { return line.contains(u"Freshly Squeezed"_s); });
        QVERIFY(first != lines.cend() && std::next(first) != lines.cend());
        // Counts the blanks that trimmed() removes from both ends; the continuation is expected to
        // be two columns deeper than its first line.
        const auto indent = [](const QString &line) { return line.size() - QString(line).trimmed().size(); };
        QCOMPARE(indent(*std::next(first)) - indent(*first), 2);
    }

    // Both kinds can be previewed and exported as PDF; the cards then come one to a page.
    void previewAndExport_data()
    {
        QTest::addColumn<QString>("kind");
        // The kind is appended to the button names, giving cmdPreviewRegular, cmdExportIndex and
        // so on.
        QTest::newRow("recipes") << u"Regular"_s;
        QTest::newRow("cards") << u"Index"_s;
    }

    void previewAndExport()
    {
        QFETCH(QString, kind);
        PrintRecorder recorder;
        const auto showDrink = [&](int row) -> std::optional<PrintSelectionWindow::PaneText> {
            const auto detail = readDrinkDetail(*m_store->db, m_drinks.at(row).id);
            return PrintSelectionWindow::PaneText { detail->lines, detail->directions, detail->glassName, {}, {} };
        };
        PrintSelectionWindow window(*m_store->db, m_drinks, m_store->dir(), showDrink);
        window.drinkList()->selectAll();
        // Clears the printer dialog's records before the click, so previewsShown counts only this
        // preview.
        PrinterDialog::clearAsked();
        window.findChild<QPushButton *>(u"cmdPreview"_s + kind)->click();
        QCOMPARE(PrinterDialog::previewsShown(), 1);
        // The recorder also captures the preview, as a single job.
        QCOMPARE(recorder.jobs().size(), 1);
        const QString previewed = PrintRecorder::text(recorder.jobs().front());
        for (const DrinkListEntry &drink : m_drinks)
            QVERIFY2(previewed.contains(drink.name), qPrintable(previewed));
        // pdftotext ends every page with a form feed, so this counts pages: three for cards (one
        // per drink) and one for recipes.
        QCOMPARE(previewed.count(u'\f'), kind == u"Index" ? 3 : 1);

        QTemporaryDir out;
        const QString file = out.filePath(u"drinks.pdf"_s);
        // An empty file name acts as a cancelled save dialog, and no file may be written.
        FileDialog::setNextFileName(QString()); // cancelled
        window.findChild<QPushButton *>(u"cmdExport"_s + kind)->click();
        QVERIFY(!QFile::exists(file));
        FileDialog::setNextFileName(file);
        window.findChild<QPushButton *>(u"cmdExport"_s + kind)->click();
        // The exported PDF must read back the same as the preview.
        QCOMPARE(PrintRecorder::text(file), previewed);
        QCOMPARE(recorder.jobs().size(), 1); // an export is no print job
    }

    void missingDrinkIsReported()
    {
        PrintRecorder recorder;
        PrintSelectionWindow window(*m_store->db, m_drinks, m_store->dir(), {});
        // The drink is deleted after the window is built, so the list still shows MUDSLIDE but
        // printing can no longer read it.
        m_store->db->ExecuteSql("DELETE FROM Drinks WHERE ID = 2");
        window.drinkList()->selectAll();
        PrinterDialog::setNextAnswer(true);
        window.findChild<QPushButton *>(u"cmdPrintRegular"_s)->click();
        // Exactly one message must name the missing drink, and the job still prints without it.
        QCOMPARE(MessageBox::asked().size(), 1);
        QVERIFY(MessageBox::asked().front().prompt.contains(u"MUDSLIDE"_s));
        QCOMPARE(recorder.jobs().size(), 1);
        QVERIFY(!PrintRecorder::text(recorder.jobs().front()).contains(u"MUDSLIDE"_s));
    }

private:
    // Declared before m_store, so it is constructed before the store and destroyed after it.
    GuiTestEnvironment m_environment;
    std::unique_ptr<StoreFixture> m_store;
    DrinkList m_drinks;
};

// QTEST_MAIN creates a full QApplication, which the widget tests need.
QTEST_MAIN(TestPrinting)
#include "tst_printing.moc"
