// SPDX-License-Identifier: GPL-3.0-or-later
#include "lists/IngredientListWindow.h"

#include "appearance/ColorScheme.h"
#include "appearance/RankedFilter.h"
#include "appearance/SchemeRule.h"
#include "appearance/WindowParts.h"
#include "exchange/DrinkFileReader.h"
#include "exchange/ListCsv.h"
#include "platform/widgets/ErrorBoundary.h"
#include "platform/widgets/FileDialog.h"
#include "platform/widgets/MessageBox.h"
#include "printing/HostDocument.h"
#include "store/TextNormalization.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>

namespace {

// Holds the ingredient's id beside its shown name. Two items with the same name are told apart by
// it, as moveToCurrentStock does.
constexpr int IdRole = Qt::UserRole + 1;
using RankedFilter::numberInOrder;
using RankedFilter::OrderRole;

// The first item that the filter shows, the best match.
QListWidgetItem *topMatch(QListWidget *list)
{
    // Returns the first row the filter leaves visible. Returns null when the list is empty or the
    // filter hides every row.
    for (int row = 0; row < list->count(); ++row) {
        if (!list->item(row)->isHidden())
            return list->item(row);
    }
    return nullptr;
}

// The selected items that the filter shows, top to bottom.
QList<QListWidgetItem *> chosenItems(QListWidget *list)
{
    // Hidden rows are skipped even when selected, so a move never carries items the filter keeps
    // out of sight. Rows with blank text are skipped as well.
    QList<QListWidgetItem *> chosen;
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem *item = list->item(row);
        if (item->isSelected() && !item->isHidden() && !item->text().trimmed().isEmpty())
            chosen.append(item);
    }
    return chosen;
}

// After items left a list, the one now in the place of the first of them is chosen, so the next move is a key away.
void chooseNear(QListWidget *list, int row)
{
    list->clearSelection();
    if (list->count() == 0)
        return;
    // Clamped to the last row. With 5 items, removing rows 3 and 4 leaves 3 items, so row 3
    // becomes row 2.
    list->setCurrentRow(std::min(row, list->count() - 1), QItemSelectionModel::ClearAndSelect);
}

} // namespace

IngredientListWindow::IngredientListWindow(DBLib &db, List list, QWidget *parent)
    : QDialog(parent)
    , m_db(db)
    , m_list(list)
{
    const bool stock = list == List::CurrentStock;
    setObjectName(stock ? QStringLiteral("frmCurrentStock") : QStringLiteral("frmShoppingList"));
    setWindowTitle(stock ? tr("Current Stock") : tr("Shopping List"));
    buildControls();
    applyColorScheme(this, ColorScheme::current());
    // Filling runs through ErrorBoundary::run, as every button's action does through guarded
    // below.
    ErrorBoundary::run(this, [this] { fill(); });
    // Type a name, press Enter, and it is on the list.
    m_filterList->setFocus();
}

void IngredientListWindow::buildControls()
{
    const bool stock = m_list == List::CurrentStock;
    auto *label1 = WindowParts::caption("Label1", tr("Ingredients"), this);
    auto *label2 = WindowParts::caption(
        "Label2", stock ? tr("Ingredients in Stock:") : tr("Ingredients in Shopping List"), this);

    // Extended selection lets Shift and Ctrl pick several rows, which chosenItems then collects
    // for a single move.
    const auto makeList = [this](const char *name) {
        auto *list = new QListWidget(this);
        list->setObjectName(QLatin1StringView(name));
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
        return list;
    };
    m_lstList = makeList("lstList");
    m_lstList->setAccessibleName(tr("Ingredients"));
    m_lstStock = makeList("lstStock");
    m_lstStock->setAccessibleName(stock ? tr("Ingredients in stock") : tr("Ingredients in the shopping list"));
    const auto makeFilter = [this](const char *name) {
        auto *filter = new QLineEdit(this);
        filter->setObjectName(QLatin1StringView(name));
        filter->setPlaceholderText(tr("Filter"));
        filter->setClearButtonEnabled(true);
        return filter;
    };
    m_filterList = makeFilter("txtFilterList");
    WindowParts::nameTextBox(m_filterList, tr("Filter the ingredients"), tr("Clear the filter"));
    m_filterStock = makeFilter("txtFilterStock");
    WindowParts::nameTextBox(m_filterStock,
        stock ? tr("Filter the ingredients in stock") : tr("Filter the shopping list"), tr("Clear the filter"));
    m_countList = new QLabel(this);
    m_countList->setObjectName(QStringLiteral("lblListCount"));
    m_countStock = new QLabel(this);
    m_countStock->setObjectName(QStringLiteral("lblStockCount"));

    auto *cmdAdd = WindowParts::button("cmdAdd", tr("&Add to Stock"), this);
    auto *cmdRemove = WindowParts::button("cmdRemove", tr("&Remove from Stock"), this);
    auto *cmdSave = WindowParts::button("cmdSave", tr("&Save"), this);
    auto *cmdCancel = WindowParts::button("cmdCancel", tr("&Cancel"), this);
    auto *cmdPrintList
        = WindowParts::button("cmdPrintList", stock ? tr("&Print Ingredient List") : tr("&Print Shopping List"), this);
    auto *cmdExportPdf = WindowParts::button("cmdExportPdf", tr("Export as P&DF..."), this);
    auto *cmdExportCsv = WindowParts::button("cmdExportCsv", tr("Export as CS&V..."), this);
    auto *cmdImportCsv = WindowParts::button("cmdImportCsv", tr("&Import from CSV..."), this);
    auto *cmdClearList = WindowParts::button("cmdClearList", tr("C&lear List"), this);
    auto *cmdMove = WindowParts::button("cmdMoveToCurrentStock", tr("&Move Shopping List to Current Stock"), this);

    // Turns a member function into a slot that runs it inside ErrorBoundary::run. Every command
    // except Cancel is wired through it.
    const auto guarded = [this](void (IngredientListWindow::*step)()) {
        return [this, step] { ErrorBoundary::run(this, [this, step] { (this->*step)(); }); };
    };
    connect(cmdAdd, &QPushButton::clicked, this, guarded(&IngredientListWindow::addToList));
    connect(cmdRemove, &QPushButton::clicked, this, guarded(&IngredientListWindow::removeFromList));
    connect(m_lstList, &QListWidget::itemDoubleClicked, this, guarded(&IngredientListWindow::addToList));
    connect(m_lstStock, &QListWidget::itemDoubleClicked, this, guarded(&IngredientListWindow::removeFromList));
    WindowParts::onEnter(m_lstList, guarded(&IngredientListWindow::addToList));
    WindowParts::onEnter(m_lstStock, guarded(&IngredientListWindow::removeFromList));
    connect(cmdSave, &QPushButton::clicked, this, guarded(&IngredientListWindow::saveAndClose));
    // Cancel leaves without writing. Only "Move Shopping List to Current Stock" has already
    // written anything by then.
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdPrintList, &QPushButton::clicked, this, guarded(&IngredientListWindow::printList));
    connect(cmdClearList, &QPushButton::clicked, this, guarded(&IngredientListWindow::clearList));
    connect(cmdExportPdf, &QPushButton::clicked, this, guarded(&IngredientListWindow::exportPdf));
    connect(cmdMove, &QPushButton::clicked, this, guarded(&IngredientListWindow::moveToCurrentStock));
    connect(cmdExportCsv, &QPushButton::clicked, this, guarded(&IngredientListWindow::exportCsv));
    connect(cmdImportCsv, &QPushButton::clicked, this, guarded(&IngredientListWindow::importCsv));
    // Each filter box re-ranks only its own list, on every keystroke.
    connect(m_filterList, &QLineEdit::textChanged, this, [this](const QString &text) { applyFilter(m_lstList, text); });
    connect(
        m_filterStock, &QLineEdit::textChanged, this, [this](const QString &text) { applyFilter(m_lstStock, text); });
    // Enter in a filter moves its best match across.
    const auto moveTopMatch = [this](QListWidget *list, void (IngredientListWindow::*move)()) {
        return [this, list, move] {
            QListWidgetItem *top = topMatch(list);
            if (!top)
                return;
            // ClearAndSelect leaves only the top match selected, so the move takes that one item
            // and nothing selected earlier.
            list->setCurrentItem(top, QItemSelectionModel::ClearAndSelect);
            ErrorBoundary::run(this, [this, move] { (this->*move)(); });
        };
    };
    connect(m_filterList, &QLineEdit::returnPressed, this, moveTopMatch(m_lstList, &IngredientListWindow::addToList));
    connect(m_filterStock, &QLineEdit::returnPressed, this,
        moveTopMatch(m_lstStock, &IngredientListWindow::removeFromList));

    auto *moves = new QVBoxLayout;
    moves->addStretch(1);
    moves->addWidget(cmdAdd);
    moves->addWidget(cmdRemove);
    moves->addStretch(1);

    // Column 1 holds the Add and Remove buttons between the two lists. Columns 0 and 2 stretch
    // equally, so both lists share the extra width.
    auto *lists = new QGridLayout;
    lists->addWidget(label1, 0, 0);
    lists->addWidget(label2, 0, 2);
    lists->addWidget(m_filterList, 1, 0);
    lists->addWidget(m_filterStock, 1, 2);
    lists->addWidget(m_lstList, 2, 0);
    lists->addLayout(moves, 2, 1);
    lists->addWidget(m_lstStock, 2, 2);
    lists->addWidget(m_countList, 3, 0);
    lists->addWidget(m_countStock, 3, 2);
    lists->setColumnStretch(0, 1);
    lists->setColumnStretch(2, 1);

    auto *commands = new QHBoxLayout;
    commands->addWidget(cmdPrintList);
    commands->addWidget(cmdExportPdf);
    commands->addWidget(cmdExportCsv);
    commands->addWidget(cmdImportCsv);
    commands->addWidget(cmdClearList);
    commands->addWidget(cmdMove);
    commands->addStretch(1);
    commands->addWidget(cmdSave);
    commands->addWidget(cmdCancel);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(lists, 1);
    layout->addLayout(commands);
    resize(760, 520);

    // Tab reads the window as it is laid out: down each list's column, then along the buttons.
    const QList<QWidget *> reading = { m_filterList, m_lstList, cmdAdd, cmdRemove, m_filterStock, m_lstStock,
        cmdPrintList, cmdExportPdf, cmdExportCsv, cmdImportCsv, cmdClearList, cmdMove, cmdSave, cmdCancel };
    // Chains each widget to the next one in the reading list.
    for (qsizetype i = 1; i < reading.size(); ++i)
        setTabOrder(reading[i - 1], reading[i]);
}

QListWidgetItem *IngredientListWindow::makeItem(const IngredientLists::Item &ingredient)
{
    // Only the id is set here. fill and the moves give the item its OrderRole afterwards.
    auto *item = new RankedListItem(ingredient.name);
    item->setData(IdRole, ingredient.id);
    return item;
}

void IngredientListWindow::insertSorted(QListWidget *list, QListWidgetItem *item)
{
    // Placed by name among the others, whatever order a filter shows them in.
    int row = 0;
    double order = -1;
    for (int i = 0; i < list->count(); ++i) {
        const double other = list->item(i)->data(OrderRole).toDouble();
        if (compareNames(list->item(i)->text(), item->text()) <= 0 && other > order)
            order = other;
        if (compareNames(list->item(i)->text(), item->text()) <= 0)
            row = i + 1;
    }
    item->setData(OrderRole, order + 0.5);
    list->insertItem(row, item);
    numberInOrderUnlessFiltered(list);
}

void IngredientListWindow::numberInOrderUnlessFiltered(QListWidget *list) const
{
    // Any list other than m_lstList is treated as the stock list, so its filter box is
    // m_filterStock.
    const QLineEdit *filter = list == m_lstList ? m_filterList : m_filterStock;
    if (filter->text().trimmed().isEmpty())
        numberInOrder(list);
}

void IngredientListWindow::fill()
{
    // The ingredients on the list go to lstStock and the rest to lstList, each in the order read
    // returns them.
    const IngredientLists::Contents contents = IngredientLists::read(m_db, m_list);
    for (const IngredientLists::Item &ingredient : contents.listed)
        m_lstStock->addItem(makeItem(ingredient));
    for (const IngredientLists::Item &ingredient : contents.others)
        m_lstList->addItem(makeItem(ingredient));
    numberInOrder(m_lstStock);
    numberInOrder(m_lstList);
    // Each non-empty list starts with its first row current, so the keyboard has a place to begin.
    if (m_lstList->count() > 0)
        m_lstList->setCurrentRow(0);
    if (m_lstStock->count() > 0)
        m_lstStock->setCurrentRow(0);
    updateCounts();
}

void IngredientListWindow::addToList()
{
    const QList<QListWidgetItem *> chosen = chosenItems(m_lstList);
    if (chosen.isEmpty())
        return;
    // Taken before the items leave, so chooseNear can select what moves up into that place.
    const int firstRow = m_lstList->row(chosen.front());
    // Just below the item chosen on the list (at the top when none is), in the order they had.
    QListWidgetItem *below = m_lstStock->currentItem();
    // The current item counts only while it is also selected; otherwise the items go to the top.
    int at = below && below->isSelected() ? m_lstStock->row(below) + 1 : 0;
    const double above = at > 0 ? m_lstStock->item(at - 1)->data(OrderRole).toDouble() : -1.0;
    double step = 0;
    for (QListWidgetItem *item : chosen) {
        m_lstList->takeItem(m_lstList->row(item));
        item->setSelected(false);
        // Spreads k items evenly above the neighbour's order. After an item with order 4, three
        // items get 4.25, 4.5 and 4.75, which stays below 5 when the list is numbered in steps of
        // one.
        step += 1.0 / double(chosen.size() + 1);
        item->setData(OrderRole, above + step);
        m_lstStock->insertItem(at++, item);
        // Clears any hidden state left from the other list's filter. applyFilter below then
        // applies this list's own filter.
        item->setHidden(false);
    }
    numberInOrderUnlessFiltered(m_lstStock);
    m_changed = true;
    chooseNear(m_lstList, firstRow);
    applyFilter(m_lstStock, m_filterStock->text());
    updateCounts();
}

void IngredientListWindow::removeFromList()
{
    const QList<QListWidgetItem *> chosen = chosenItems(m_lstStock);
    if (chosen.isEmpty())
        return;
    const int firstRow = m_lstStock->row(chosen.front());
    for (QListWidgetItem *item : chosen) {
        m_lstStock->takeItem(m_lstStock->row(item));
        item->setSelected(false);
        // Each item goes back to its alphabetical place, not to the end of the list.
        insertSorted(m_lstList, item);
    }
    m_changed = true;
    chooseNear(m_lstStock, firstRow);
    applyFilter(m_lstList, m_filterList->text());
    updateCounts();
}

void IngredientListWindow::clearList()
{
    // Both lists are rebuilt from every ingredient, with nothing on the list. The database is
    // untouched until Save.
    m_lstList->clear();
    m_lstStock->clear();
    m_changed = true;
    for (const IngredientLists::Item &ingredient : IngredientLists::everyIngredient(m_db))
        m_lstList->addItem(makeItem(ingredient));
    numberInOrder(m_lstList);
    applyFilter(m_lstList, m_filterList->text());
    updateCounts();
}

void IngredientListWindow::moveToCurrentStock()
{
    if (m_list == List::CurrentStock) {
        // The taken-over ingredients also move into the window's stock list, so a later Save keeps them.
        const QList<IngredientLists::Item> moved = IngredientLists::moveShoppingListToStock(m_db);
        for (const IngredientLists::Item &ingredient : moved) {
            // Names are matched exactly, and then the id is checked, because two items can carry
            // the same name.
            const QList<QListWidgetItem *> found = m_lstList->findItems(ingredient.name, Qt::MatchExactly);
            for (QListWidgetItem *item : found) {
                if (item->data(IdRole).toInt() == ingredient.id) {
                    // The order is set past the stock list's count by a wide margin before the
                    // item is appended.
                    item->setData(OrderRole, double(m_lstStock->count()) + 1e6);
                    m_lstStock->addItem(m_lstList->takeItem(m_lstList->row(item)));
                }
            }
        }
        if (!moved.isEmpty()) {
            m_changed = true;
            m_stockWritten = true;
        }
    } else {
        // In the shopping-list window, the ids come from the window's list as it stands, saved or
        // not. After writing, that list is emptied in the window too.
        QSet<qint32> ids;
        for (int row = 0; row < m_lstStock->count(); ++row)
            ids.insert(m_lstStock->item(row)->data(IdRole).toInt());
        IngredientLists::moveToStock(m_db, ids);
        m_lstStock->clear();
        m_stockWritten = true;
    }
    updateCounts();
}

void IngredientListWindow::saveAndClose()
{
    // Every item counts, including those a filter hides.
    QSet<qint32> ids;
    for (int row = 0; row < m_lstStock->count(); ++row)
        ids.insert(m_lstStock->item(row)->data(IdRole).toInt());
    const bool stock = m_list == List::CurrentStock;
    const int changed = IngredientLists::save(m_db, m_list, ids);
    // Only the stock window marks the stock as written. It does so when this window moved anything
    // or when save reports changed rows.
    if (stock && (m_changed || changed > 0))
        m_stockWritten = true;
    accept();
}

HostDocument IngredientListWindow::listDocument() const
{
    HostDocument document(listTitle());
    QList<QStringList> rows;
    // The second column is left empty, to be ticked on paper.
    for (int row = 0; row < m_lstStock->count(); ++row)
        rows.append({ m_lstStock->item(row)->text(), QString() });
    document.addParagraph(rows.size() == 1 ? tr("1 ingredient") : tr("%Ln ingredients", nullptr, int(rows.size())));
    document.addTable({ tr("Ingredient"), m_list == List::CurrentStock ? tr("Checked") : tr("Bought") }, rows);
    return document;
}

void IngredientListWindow::printList()
{
    listDocument().printWithDialog(this);
}

void IngredientListWindow::exportPdf()
{
    listDocument().exportPdf(this, m_list == List::CurrentStock ? tr("Current Stock.pdf") : tr("Shopping List.pdf"));
}

QString IngredientListWindow::listTitle() const
{
    return m_list == List::CurrentStock ? tr("Current Stock List") : tr("Shopping List");
}

void IngredientListWindow::exportCsv()
{
    QString file = FileDialog::getSaveFileName(this, listTitle(),
        QDir::home().filePath(m_list == List::CurrentStock ? tr("Current Stock.csv") : tr("Shopping List.csv")),
        tr("Spreadsheet (*.csv)"));
    // An empty name means the dialog was cancelled.
    if (file.isEmpty())
        return;
    // The suffix is added only when none was typed: "list" becomes "list.csv", while "list.txt"
    // stays as it is.
    if (QFileInfo(file).suffix().isEmpty())
        file += QStringLiteral(".csv");
    // The list as the window shows it, saved or not, alphabetical.
    QStringList names;
    for (int row = 0; row < m_lstStock->count(); ++row)
        names.append(m_lstStock->item(row)->text());
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) { return compareNames(a, b) < 0; });
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // export leaves any existing file as it was.
    QSaveFile out(file);
    const QByteArray csv = ListCsv::ingredientNames(names);
    // A short write counts as a failure, just as a failed open or commit does.
    if (!out.open(QIODevice::WriteOnly) || out.write(csv) != csv.size() || !out.commit())
        MessageBox::show(this, tr("The list was not exported. %1: %2").arg(file, out.errorString()), listTitle(),
            QMessageBox::Ok, QMessageBox::Warning);
}

void IngredientListWindow::importCsv()
{
    const QString file
        = FileDialog::getOpenFileName(this, listTitle(), QDir::homePath(), tr("Spreadsheet (*.csv);;All files (*)"));
    if (file.isEmpty())
        return;
    ListCsv::NamesFound named;
    try {
        // Reading or parsing may throw. The message is then shown and nothing moves.
        named = ListCsv::findIngredients(m_db, readWholeFile(file, tr("a list")), file);
    } catch (const std::exception &error) {
        MessageBox::show(this, QString::fromUtf8(error.what()), listTitle(), QMessageBox::Ok, QMessageBox::Warning);
        return;
    }
    // The named ingredients move onto the window's list, as Add would move them; Save keeps them.
    QSet<qint32> ids;
    for (const IngredientLists::Item &item : named.found)
        ids.insert(item.id);
    // Clearing the filter fires textChanged, which unhides every row, so chosenItems can see all
    // the found ingredients.
    m_filterList->clear(); // a filtered-out ingredient would stay behind
    for (int row = 0; row < m_lstList->count(); ++row)
        m_lstList->item(row)->setSelected(ids.contains(m_lstList->item(row)->data(IdRole).toInt()));
    if (m_lstStock->currentItem())
        m_lstStock->currentItem()->setSelected(false);
    // Marks the window changed; nothing is written until Save.
    addToList();
    if (!named.unknown.isEmpty())
        MessageBox::show(this,
            tr("No ingredient has these names, so they were not added: %1.")
                .arg(shownText(named.unknown.join(QStringLiteral(", ")))),
            listTitle(), QMessageBox::Ok, QMessageBox::Information);
}

void IngredientListWindow::applyFilter(QListWidget *list, const QString &filter)
{
    RankedFilter::rankItems(list, filter);
    // An empty filter goes back to numbering; otherwise the list scrolls to its best match.
    if (filter.trimmed().isEmpty())
        numberInOrder(list);
    else if (QListWidgetItem *top = topMatch(list))
        list->scrollToItem(top);
    updateCounts();
}

void IngredientListWindow::updateCounts()
{
    const auto describe = [](QListWidget *list) {
        int shown = 0;
        for (int row = 0; row < list->count(); ++row)
            shown += list->item(row)->isHidden() ? 0 : 1;
        // When a filter hides some rows, the label reads like "3 of 10 ingredients".
        if (shown != list->count())
            return tr("%1 of %n ingredients", nullptr, list->count()).arg(shown);
        return list->count() == 1 ? tr("1 ingredient") : tr("%n ingredients", nullptr, list->count());
    };
    m_countList->setText(describe(m_lstList));
    m_countStock->setText(describe(m_lstStock));
}
