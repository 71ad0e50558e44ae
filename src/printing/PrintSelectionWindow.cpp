// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/PrintSelectionWindow.h"

#include "appearance/ColorScheme.h"
#include "appearance/SchemeRule.h"
#include "appearance/WindowParts.h"
#include "platform/Settings.h"
#include "platform/widgets/ErrorBoundary.h"
#include "platform/widgets/MessageBox.h"
#include "platform/widgets/PrintOutput.h"
#include "platform/widgets/PrinterDialog.h"
#include "printing/LinePrinter.h"
#include "printing/PdfExport.h"
#include "printing/PrintQueue.h"
#include "store/DBLib.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPageSize>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace {

// Used when the printer is invalid after the dialog, or when a line job does not become active.
void reportPrinterUnavailable(QWidget *parent)
{
    MessageBox::show(parent, PrintSelectionWindow::tr("Nothing could be printed: the printer is not available."),
        QString(), QMessageBox::Ok, QMessageBox::Warning);
}

} // namespace

PrintSelectionWindow::PrintSelectionWindow(
    DBLib &db, const DrinkList &drinks, const QString &dataFolder, ShowDrink showDrink, QWidget *parent)
    : QDialog(parent)
    , m_db(db)
    , m_drinks(drinks)
    , m_queueFile(QDir(dataFolder).filePath(QStringLiteral("print.que")))
    , m_showDrink(std::move(showDrink))
{
    setObjectName(QStringLiteral("frmPrintList"));
    setWindowTitle(tr("Drink Print Selection"));

    m_lstPrintDrinks = new QListWidget(this);
    m_lstPrintDrinks->setObjectName(QStringLiteral("lstPrintDrinks"));
    m_lstPrintDrinks->setAccessibleName(tr("Drinks to print"));
    m_lstPrintDrinks->setSelectionMode(QAbstractItemView::MultiSelection);
    // Items are added in m_drinks order, so list row n is m_drinks[n]. selectedRows,
    // queueSelected, selectedRecipeCards, drawCard and m_showDrink all index by that row.
    for (const DrinkListEntry &drink : m_drinks)
        m_lstPrintDrinks->addItem(drink.name);

    m_cmdPrintRegular = WindowParts::button("cmdPrintRegular", tr("&Print Selected Drinks"), this);
    m_cmdPrintIndex = WindowParts::button("cmdPrintIndex", tr("Print Selected Drinks to  3X5 &Index Cards"), this);
    m_optionLeft = new QRadioButton(tr("Left Side Printing"), this);
    m_optionLeft->setObjectName(QStringLiteral("OptionLeftPrint"));
    // Left is the default; cardSide() reads only the Right button, so anything other than Right
    // counts as Left.
    m_optionLeft->setChecked(true);
    m_optionRight = new QRadioButton(tr("Right Side Printing"), this);
    m_optionRight->setObjectName(QStringLiteral("OptionRightPrint"));
    // Beside the line-by-line layout, a laid-out card to keep; the choice is remembered.
    m_recipeStyle = new QComboBox(this);
    m_recipeStyle->setObjectName(QStringLiteral("cmbRecipeStyle"));
    m_recipeStyle->setAccessibleName(tr("Recipe layout"));
    m_recipeStyle->addItem(tr("Line by line"), QStringLiteral("lines"));
    m_recipeStyle->addItem(tr("Recipe card"), QStringLiteral("card"));
    // findData gives -1 when the stored style is neither "lines" nor "card" (for example, nothing
    // stored yet), and std::max turns that into index 0, "Line by line".
    m_recipeStyle->setCurrentIndex(std::max(0, m_recipeStyle->findData(Settings::RecipePrintStyle.get())));
    m_recipePaper = new QComboBox(this);
    m_recipePaper->setObjectName(QStringLiteral("cmbRecipePaper"));
    m_recipePaper->setAccessibleName(tr("Recipe card paper"));
    m_recipePaper->addItem(tr("A4"), RecipeCard::keyOf(RecipeCard::Paper::A4));
    m_recipePaper->addItem(tr("Letter"), RecipeCard::keyOf(RecipeCard::Paper::Letter));
    m_recipePaper->addItem(tr("4 \u00D7 6 in card"), RecipeCard::keyOf(RecipeCard::Paper::Card4x6));
    const QString paper = Settings::RecipeCardPaper.get();
    // Used only when no paper has been stored: Letter for a United States or Canada locale, A4
    // elsewhere.
    const RecipeCard::Paper usual
        = QLocale().territory() == QLocale::UnitedStates || QLocale().territory() == QLocale::Canada
        ? RecipeCard::Paper::Letter
        : RecipeCard::Paper::A4;
    // A stored key that matches no item gives -1, which falls back to index 0, A4.
    m_recipePaper->setCurrentIndex(
        std::max(0, m_recipePaper->findData(paper.isEmpty() ? RecipeCard::keyOf(usual) : paper)));
    // Index 1 is the "card" item; the paper choice matters only for that layout.
    m_recipePaper->setEnabled(m_recipeStyle->currentIndex() == 1);
    auto *lblRecipeStyle = WindowParts::caption("lblRecipeStyle", tr("La&yout:"), this);
    lblRecipeStyle->setBuddy(m_recipeStyle);
    auto *lblRecipePaper = WindowParts::caption("lblRecipePaper", tr("Paper si&ze:"), this);
    lblRecipePaper->setBuddy(m_recipePaper);
    // Connected only after both combo boxes are set from the settings, so restoring them does not
    // write the settings back.
    connect(m_recipeStyle, &QComboBox::currentIndexChanged, this, [this] {
        m_recipePaper->setEnabled(recipeCardsChosen());
        rememberRecipeStyle();
    });
    connect(m_recipePaper, &QComboBox::currentIndexChanged, this, [this] { rememberRecipeStyle(); });
    auto *previewRegular = WindowParts::button("cmdPreviewRegular", tr("Pre&view..."), this);
    auto *exportRegular = WindowParts::button("cmdExportRegular", tr("&Export as PDF..."), this);
    auto *previewIndex = WindowParts::button("cmdPreviewIndex", tr("P&review..."), this);
    auto *exportIndex = WindowParts::button("cmdExportIndex", tr("Export as P&DF..."), this);
    // Only these controls depend on a selection. Select All, Clear All, Exit, the list and the two
    // combo boxes stay usable with nothing selected.
    m_needSelection = { m_cmdPrintRegular, m_cmdPrintIndex, m_optionLeft, m_optionRight, previewRegular, exportRegular,
        previewIndex, exportIndex };
    // Wraps a step so that each click runs it through ErrorBoundary::run with this window as the
    // parent.
    const auto guarded = [this](auto step) { return [this, step] { ErrorBoundary::run(this, step); }; };
    connect(previewRegular, &QPushButton::clicked, this, guarded([this] { preview(Kind::Recipes); }));
    connect(exportRegular, &QPushButton::clicked, this, guarded([this] { exportPdf(Kind::Recipes); }));
    connect(previewIndex, &QPushButton::clicked, this, guarded([this] { preview(Kind::Cards); }));
    connect(exportIndex, &QPushButton::clicked, this, guarded([this] { exportPdf(Kind::Cards); }));
    auto *command1 = WindowParts::button("Command1", tr("Select &All"), this);
    auto *command2 = WindowParts::button("Command2", tr("&Clear All"), this);
    auto *command3 = WindowParts::button("Command3", tr("E&xit/Close"), this);

    connect(m_cmdPrintRegular, &QPushButton::clicked, this,
        [this] { ErrorBoundary::run(this, [this] { printRegular(); }); });
    connect(
        m_cmdPrintIndex, &QPushButton::clicked, this, [this] { ErrorBoundary::run(this, [this] { printCards(); }); });
    // These act on the list directly; the resulting itemSelectionChanged then updates
    // m_needSelection.
    connect(command1, &QPushButton::clicked, m_lstPrintDrinks, &QListWidget::selectAll);
    connect(command2, &QPushButton::clicked, m_lstPrintDrinks, &QListWidget::clearSelection);
    connect(command3, &QPushButton::clicked, this, &QDialog::accept);
    // The print controls follow the selection the moment it changes (the first home polled it twice a second).
    connect(m_lstPrintDrinks, &QListWidget::itemSelectionChanged, this, &PrintSelectionWindow::refreshEnabled);

    // Builds a horizontal row of two widgets; the row is handed to the side layout by addLayout.
    const auto pair = [](QWidget *first, QWidget *second) {
        auto *row = new QHBoxLayout;
        row->addWidget(first);
        row->addWidget(second);
        return row;
    };
    auto *side = new QVBoxLayout;
    side->addWidget(m_cmdPrintRegular);
    auto *recipeChoices = new QGridLayout;
    recipeChoices->addWidget(lblRecipeStyle, 0, 0);
    recipeChoices->addWidget(m_recipeStyle, 0, 1);
    recipeChoices->addWidget(lblRecipePaper, 1, 0);
    recipeChoices->addWidget(m_recipePaper, 1, 1);
    side->addLayout(recipeChoices);
    side->addLayout(pair(previewRegular, exportRegular));
    side->addSpacing(12);
    side->addWidget(m_cmdPrintIndex);
    side->addLayout(pair(previewIndex, exportIndex));
    side->addWidget(m_optionLeft);
    side->addWidget(m_optionRight);
    side->addStretch(1);
    side->addWidget(command1);
    side->addWidget(command2);
    side->addWidget(command3);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(m_lstPrintDrinks, 1);
    layout->addLayout(side);

    applyColorScheme(this, ColorScheme::current());
    // The list starts with nothing selected, so this call disables every control in
    // m_needSelection.
    refreshEnabled();
    // Wide enough for the longest button's whole caption, in every language.
    m_cmdPrintIndex->setMinimumWidth(m_cmdPrintIndex->sizeHint().width());
    // At least 560 pixels wide, or wider if the layout needs it, and 480 high.
    resize(std::max(560, sizeHint().width()), 480);
}

void PrintSelectionWindow::refreshEnabled()
{
    const bool any = !m_lstPrintDrinks->selectedItems().isEmpty();
    for (QWidget *control : std::as_const(m_needSelection))
        control->setEnabled(any);
}

QList<int> PrintSelectionWindow::selectedRows() const
{
    QList<int> rows;
    // Rows come back in list order, not in the order they were clicked, so everything prints in
    // list order.
    for (int row = 0; row < m_lstPrintDrinks->count(); ++row) {
        if (m_lstPrintDrinks->item(row)->isSelected())
            rows.append(row);
    }
    return rows;
}

std::optional<QStringList> PrintSelectionWindow::queueSelected()
{
    QStringList queue;
    QStringList missing;
    // Each selected drink is read again from the database. Drinks that can no longer be read are
    // collected and reported together in one warning.
    for (const int row : selectedRows()) {
        const DrinkListEntry &drink = m_drinks.at(row);
        if (const std::optional<RecipeText> recipe = readRecipeText(m_db, drink.id))
            queue << PrintQueue::record(*recipe);
        else
            missing << drink.name;
    }
    if (!missing.isEmpty())
        MessageBox::show(this,
            tr("These drinks are no longer in the recipe database and are left out:\n") + missing.join(u'\n'),
            QString(), QMessageBox::Ok, QMessageBox::Warning);
    // Returns nothing when every selected drink was missing; the warning above has then already
    // been shown.
    if (queue.isEmpty())
        return std::nullopt;
    // Written whole or not at all, read back line by line, and gone again once it has been printed.
    QString error;
    // From here on, every return removes the queue file, including a failed write or read, so the
    // file exists only while this call runs.
    const auto removeQueue = qScopeGuard([this] { QFile::remove(m_queueFile); });
    if (!PrintQueue::write(m_queueFile, queue, &error)) {
        MessageBox::show(this, tr("The print queue file could not be written: ") + error, QString(), QMessageBox::Ok,
            QMessageBox::Critical);
        return std::nullopt;
    }
    // The lines returned are the ones read back from the file, so the printout shows exactly what
    // the file held.
    std::optional<QStringList> lines = PrintQueue::read(m_queueFile, &error);
    if (!lines)
        MessageBox::show(this, tr("The print queue file could not be read: ") + error, QString(), QMessageBox::Ok,
            QMessageBox::Critical);
    return lines;
}

void PrintSelectionWindow::drawRecipes(LinePrinter &job, const QStringList &queue)
{
    job.emptyLine();
    for (const QString &line : queue)
        job.printLine(4, line);
}

bool PrintSelectionWindow::recipeCardsChosen() const
{
    // Compares the item data rather than the index, so the result does not depend on the order of
    // the items.
    return m_recipeStyle->currentData().toString() == u"card";
}

RecipeCard::Paper PrintSelectionWindow::recipeCardPaper() const
{
    return RecipeCard::paperOf(m_recipePaper->currentData().toString());
}

// Both choices are stored together whenever either combo box changes.
void PrintSelectionWindow::rememberRecipeStyle()
{
    Settings::RecipePrintStyle.set(m_recipeStyle->currentData().toString());
    Settings::RecipeCardPaper.set(m_recipePaper->currentData().toString());
}

std::optional<QList<RecipeCard::Content>> PrintSelectionWindow::selectedRecipeCards()
{
    QList<RecipeCard::Content> cards;
    QStringList missing;
    for (const int row : selectedRows()) {
        const DrinkListEntry &drink = m_drinks.at(row);
        const std::optional<RecipeText> recipe = readRecipeText(m_db, drink.id);
        // The strength and the picture as the recipe pane shows them.
        const std::optional<PaneText> pane = m_showDrink ? m_showDrink(row) : std::nullopt;
        if (!recipe) {
            missing << drink.name;
            continue;
        }
        // Fields follow Content's order: name, lines, directions, strength, glass, picture.
        cards.append({ recipe->name, recipe->lines, recipe->directions, pane ? pane->strength : QString(),
            recipe->glassName, pane ? pane->picture : QImage() });
    }
    if (!missing.isEmpty())
        MessageBox::show(this,
            tr("These drinks are no longer in the recipe database and are left out:\n") + missing.join(u'\n'),
            QString(), QMessageBox::Ok, QMessageBox::Warning);
    if (cards.isEmpty())
        return std::nullopt;
    return cards;
}

void PrintSelectionWindow::printRegular()
{
    // For recipe cards, the cards are gathered before the printer dialog, so a missing-drink
    // warning comes first. The page is set up before the dialog, so the dialog opens on the card
    // paper.
    if (recipeCardsChosen()) {
        const std::optional<QList<RecipeCard::Content>> cards = selectedRecipeCards();
        if (!cards)
            return;
        QPrinter printer;
        RecipeCard::setUpPage(printer, recipeCardPaper());
        if (!PrinterDialog::exec(this, printer))
            return;
        PrintOutput::beginJob(printer);
        if (!printer.isValid()) {
            reportPrinterUnavailable(this);
            return;
        }
        RecipeCard::print(printer, *cards, recipeCardPaper());
        return;
    }
    const std::optional<QStringList> queue = queueSelected();
    if (!queue)
        return;
    QPrinter printer;
    if (!PrinterDialog::exec(this, printer))
        return;
    // Each copy is a job of its own.
    const int copies = std::max(1, printer.copyCount());
    printer.setCopyCount(1);
    for (int copy = 0; copy < copies; ++copy) {
        LinePrinter job(printer);
        // Stops at the first job that is not active; copies already sent stay sent.
        if (!job.isActive()) {
            reportPrinterUnavailable(this);
            return;
        }
        drawRecipes(job, *queue);
        job.end();
    }
}

// Example: 200 characters with spaces at 80 and 170. The search from 76 finds 80, so the first
// piece is characters 0–80. The search from 157 finds 170, so the second piece is 81–170. The
// search from 247 finds nothing, so the remaining characters 171–199 become the last piece.
QStringList PrintSelectionWindow::cardPieces(const QString &directions)
{
    constexpr qsizetype kReach = 76;
    QStringList pieces;
    qsizetype start = 0;
    while (start < directions.size()) {
        const qsizetype space = directions.indexOf(u' ', start + kReach);
        if (space < 0)
            break;
        pieces << directions.mid(start, space - start + 1);
        start = space + 1;
    }
    // Empty directions skip the loop and still yield one empty piece, so the card always gets at
    // least one directions line.
    if (start < directions.size() || pieces.isEmpty())
        pieces << directions.mid(start);
    return pieces;
}

void PrintSelectionWindow::setUpCardPage(QPrinter &printer, CardSide side)
{
    // A 5 x 3 inch card fed lengthwise into a printer whose paper path is a letter sheet wide (8.5 inches), set
    // against the left or the right edge of the feed: the page is the width of the path and three inches high, and
    // the margins leave exactly the card's face, a fifth of an inch inside its edges, for the text. So no blank
    // lines are needed to reach the card, and Left and Right Side Printing put the text where the card lies.
    constexpr double kFeedWidth = 8.5;
    constexpr double kCardWidth = 5;
    constexpr double kInside = 0.2;
    // 8.5 − 5 + 0.2 = 3.7 inches. With 0.2 on the other side, the text is 8.5 − 3.9 = 4.6 inches
    // wide, the card's 5 inches less 0.2 on each side, and 3 − 0.4 = 2.6 inches high.
    const double beside = kFeedWidth - kCardWidth + kInside;
    printer.setPageSize(QPageSize(QSizeF(kFeedWidth, 3), QPageSize::Inch, QStringLiteral("Index Card 3x5 Feed")));
    // Portrait keeps the 8.5 × 3 inch page as given instead of turning it.
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setPageMargins(side == CardSide::Left ? QMarginsF(kInside, kInside, beside, kInside)
                                                  : QMarginsF(beside, kInside, kInside, kInside),
        QPageLayout::Inch);
}

PrintSelectionWindow::CardSide PrintSelectionWindow::cardSide() const
{
    return m_optionRight->isChecked() ? CardSide::Right : CardSide::Left;
}

bool PrintSelectionWindow::drawCard(LinePrinter &job, int row)
{
    // Cards are drawn from what m_showDrink returns, not from the database. Without m_showDrink,
    // every card is reported as missing.
    const std::optional<PaneText> pane = m_showDrink ? m_showDrink(row) : std::nullopt;
    if (!pane) {
        MessageBox::show(this, tr("The drink %1 is no longer in the recipe database.").arg(m_drinks.at(row).name),
            QString(), QMessageBox::Ok, QMessageBox::Warning);
        return false;
    }
    // Whatever does not fit on the card goes on to the next card of the same drink, headed so.
    const QString name = m_drinks.at(row).name;
    job.setContinuation(5, name + tr(" (continued)"));
    job.printWrapped(5, name);
    for (const QString &line : pane->ingredientLines)
        job.printWrapped(6, line, 2);
    job.emptyLine();
    job.printLine(6, tr("Description:"));
    for (const QString &piece : cardPieces(pane->directions))
        job.printWrapped(6, piece);
    job.printLine(6, QStringLiteral(" "));
    job.printWrapped(6, tr("Glass Type: ") + pane->glassName);
    // Set back to an empty heading once the drink is drawn, so the continuation heading applies
    // only to this drink's lines.
    job.setContinuation(1, QString());
    return true;
}

// One printer dialog serves all the cards. Each selected drink then prints as a job of its own,
// and printing stops at the first job that is not active.
void PrintSelectionWindow::printCards()
{
    QPrinter printer;
    if (!PrinterDialog::exec(this, printer))
        return;
    for (const int row : selectedRows()) {
        // The page is set up on the printer before the job is created on it, using the Left or
        // Right option as it stands at that moment.
        setUpCardPage(printer, cardSide());
        LinePrinter job(printer);
        if (!job.isActive()) {
            reportPrinterUnavailable(this);
            return;
        }
        // The result is not checked: a missing drink has already been reported, and the loop goes
        // on to the next row.
        drawCard(job, row);
        job.end();
    }
}

// queue is used only for Recipes. Cards read the selected rows again at draw time.
void PrintSelectionWindow::drawSelection(LinePrinter &job, Kind kind, const QStringList &queue)
{
    if (kind == Kind::Recipes) {
        drawRecipes(job, queue);
        return;
    }
    // One card to a page.
    for (const int row : selectedRows()) {
        job.newPage();
        drawCard(job, row);
    }
}

void PrintSelectionWindow::preview(Kind kind)
{
    if (kind == Kind::Recipes && recipeCardsChosen()) {
        const std::optional<QList<RecipeCard::Content>> cards = selectedRecipeCards();
        if (!cards)
            return;
        QPrinter printer;
        RecipeCard::setUpPage(printer, recipeCardPaper());
        PrinterDialog::preview(
            this, printer, [&](QPrinter *target) { RecipeCard::print(*target, *cards, recipeCardPaper()); });
        return;
    }
    std::optional<QStringList> queue;
    // Only Recipes goes through queueSelected, and it returns before any preview opens when
    // nothing is left to print. Cards leave queue empty and never touch the queue file.
    if (kind == Kind::Recipes && !(queue = queueSelected()))
        return;
    QPrinter printer;
    if (kind == Kind::Cards)
        setUpCardPage(printer, cardSide());
    // The callback captures by reference, so queue and this window are read when the preview
    // draws.
    PrinterDialog::preview(this, printer, [&](QPrinter *target) {
        LinePrinter job(*target, LinePrinter::Output::AsIs);
        drawSelection(job, kind, queue.value_or(QStringList()));
    });
}

void PrintSelectionWindow::exportPdf(Kind kind)
{
    if (kind == Kind::Recipes && recipeCardsChosen()) {
        const std::optional<QList<RecipeCard::Content>> cards = selectedRecipeCards();
        if (!cards)
            return;
        const QString file = askPdfFileName(this, QStringLiteral("Recipes.pdf"));
        if (file.isEmpty())
            return;
        // The recipe-card PDF bypasses exportAsPdf and draws straight into a high-resolution PDF
        // printer set up for the chosen paper.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        RecipeCard::setUpPage(printer, recipeCardPaper());
        RecipeCard::print(printer, *cards, recipeCardPaper());
        // RecipeCard::print returns nothing, so success is judged by the file: if it is missing or
        // empty, it is reported as not written.
        if (!QFileInfo(file).isFile() || QFileInfo(file).size() == 0)
            reportPdfNotWritten(this, file);
        return;
    }
    std::optional<QStringList> queue;
    if (kind == Kind::Recipes && !(queue = queueSelected()))
        return;
    exportAsPdf(
        this, kind == Kind::Recipes ? QStringLiteral("Recipes.pdf") : QStringLiteral("Cards.pdf"),
        [kind, side = cardSide()](QPrinter &printer) {
            if (kind == Kind::Cards)
                setUpCardPage(printer, side);
        },
        [&](LinePrinter &job) { drawSelection(job, kind, queue.value_or(QStringList())); });
}
