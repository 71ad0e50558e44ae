// SPDX-License-Identifier: GPL-3.0-or-later
#include "planning/PartyPlannerWindow.h"

#include "appearance/RankedFilter.h"
#include "appearance/SchemeRule.h"
#include "appearance/WindowParts.h"
#include "exchange/CsvTable.h"
#include "platform/widgets/ErrorBoundary.h"
#include "platform/widgets/FileDialog.h"
#include "platform/widgets/MessageBox.h"
#include "printing/HostDocument.h"
#include "store/IngredientLists.h"

#include <QAbstractListModel>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPrinter>
#include <QPushButton>
#include <QSaveFile>
#include <QSortFilterProxyModel>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <utility>

namespace {

// The main window's drinks, without copying their names into a second list.
class ListedDrinksModel : public QAbstractListModel
{
public:
    // The model keeps a reference, not a copy, so the list must outlive it; here it is the
    // window's own m_listed.
    explicit ListedDrinksModel(const CompactDrinkList &drinks, QObject *parent)
        : QAbstractListModel(parent)
        , m_drinks(drinks)
    { }

    // The list is flat: a valid parent has no rows.
    int rowCount(const QModelIndex &parent) const override { return parent.isValid() ? 0 : int(m_drinks.size()); }
    QVariant data(const QModelIndex &index, int role) const override
    {
        // UserRole gives the row in the full list. The value rides along when the filter is shown,
        // so addChosenDrinks can map any shown index back to m_listed.
        if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::UserRole))
            return {};
        return role == Qt::UserRole ? QVariant(index.row()) : QVariant(m_drinks.nameAt(index.row()));
    }

private:
    const CompactDrinkList &m_drinks;
};

// The order matches the combo box items, whose index picks the size.
constexpr int kBottleSizes[] = { 700, 750, 1000 };

QString shownName(const PartyNeed &need)
{
    return need.optional ? need.ingredient + PartyPlannerWindow::tr(" (optional)") : need.ingredient;
}

} // namespace

PartyPlannerWindow::PartyPlannerWindow(DBLib &db, CompactDrinkList listed, QWidget *parent)
    : QDialog(parent)
    , m_db(db)
    , m_listed(std::move(listed))
{
    setObjectName(QStringLiteral("frmPartyPlanner"));
    setWindowTitle(tr("Plan A Party"));
    buildControls();
    applyColorScheme(this, ColorScheme::current());
    // Computing once here fills the shopping table for the empty party before the window shows.
    recompute();
}

void PartyPlannerWindow::buildControls()
{
    m_filter = new QLineEdit(this);
    m_filter->setObjectName(QStringLiteral("txtFilter"));
    m_filter->setPlaceholderText(tr("Filter the drinks"));
    m_filter->setClearButtonEnabled(true);
    WindowParts::nameTextBox(m_filter, tr("Filter the drinks"), tr("Clear the filter"));
    // The view starts on the plain model; the filter proxy is attached only once text is typed.
    m_listedModel = new ListedDrinksModel(m_listed, this);
    m_filtered = new RankedFilterModel(this);
    m_drinks = new QListView(this);
    m_drinks->setObjectName(QStringLiteral("lstDrinks"));
    m_drinks->setModel(m_listedModel);
    m_drinks->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Uniform sizes spare the view from measuring each of a possibly huge number of rows.
    m_drinks->setUniformItemSizes(true);
    m_drinks->setAccessibleName(tr("Drinks"));

    m_partyGrid = new QTableWidget(0, 2, this);
    m_partyGrid->setObjectName(QStringLiteral("grdParty"));
    m_partyGrid->setAccessibleName(tr("Drinks for the party"));
    m_partyGrid->setHorizontalHeaderLabels({ tr("Drink"), tr("Servings") });
    m_partyGrid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_partyGrid->verticalHeader()->hide();
    m_partyGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The servings are edited through spin boxes placed in the cells, not through the cells
    // themselves.
    m_partyGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);

    m_guests = new QSpinBox(this);
    m_guests->setObjectName(QStringLiteral("spnGuests"));
    m_guests->setRange(1, 10000);
    m_guests->setValue(10);
    m_perGuest = new QSpinBox(this);
    m_perGuest->setObjectName(QStringLiteral("spnDrinksPerGuest"));
    m_perGuest->setRange(1, 50);
    m_perGuest->setValue(2);
    m_bottle = new QComboBox(this);
    m_bottle->setObjectName(QStringLiteral("cboBottleSize"));
    m_bottle->addItems({ tr("700 ml"), tr("750 ml"), tr("1 l") });
    // Index 1 makes 750 ml the default bottle.
    m_bottle->setCurrentIndex(1);

    m_shopping = new QTableWidget(0, 3, this);
    m_shopping->setObjectName(QStringLiteral("grdShopping"));
    m_shopping->setAccessibleName(tr("What to buy"));
    m_shopping->setHorizontalHeaderLabels({ tr("Ingredient"), tr("To Buy"), tr("In Stock") });
    m_shopping->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_shopping->verticalHeader()->hide();
    m_shopping->setEditTriggers(QAbstractItemView::NoEditTriggers);

    auto *add = WindowParts::button("cmdAdd", tr("&Add >"), this);
    auto *remove = WindowParts::button("cmdRemove", tr("< &Remove"), this);
    auto *spread = WindowParts::button("cmdSpread", tr("Spread &Evenly"), this);
    auto *toList = WindowParts::button("cmdShoppingList", tr("Add to S&hopping List"), this);
    auto *print = WindowParts::button("cmdPrint", tr("&Print"), this);
    auto *pdf = WindowParts::button("cmdExportPdf", tr("Save as P&DF..."), this);
    auto *csv = WindowParts::button("cmdExportCsv", tr("Save as CS&V..."), this);
    auto *close = WindowParts::button("cmdClose", tr("&Close"), this);

    auto *pick = new QVBoxLayout;
    pick->addWidget(m_filter);
    pick->addWidget(m_drinks, 1);
    auto *moves = new QVBoxLayout;
    moves->addStretch();
    moves->addWidget(add);
    moves->addWidget(remove);
    moves->addStretch();
    auto *guests = new QFormLayout;
    guests->addRow(tr("Guests:"), m_guests);
    guests->addRow(tr("Drinks per guest:"), m_perGuest);
    guests->addRow(QString(), spread);
    guests->addRow(tr("Bottle size:"), m_bottle);
    auto *chosen = new QVBoxLayout;
    chosen->addWidget(m_partyGrid, 1);
    chosen->addLayout(guests);
    auto *top = new QHBoxLayout;
    top->addLayout(pick, 1);
    top->addLayout(moves);
    top->addLayout(chosen, 1);
    auto *commands = new QHBoxLayout;
    commands->addWidget(toList);
    commands->addWidget(print);
    commands->addWidget(pdf);
    commands->addWidget(csv);
    commands->addStretch();
    commands->addWidget(close);
    auto *caption = new QLabel(tr("What to buy"), this);
    markAsCaption(caption);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(caption);
    layout->addWidget(m_shopping, 1);
    layout->addLayout(commands);
    resize(760, 640);

    connect(m_filter, &QLineEdit::textChanged, this, &PartyPlannerWindow::filterDrinks);
    // Enter adds the best match.
    connect(m_filter, &QLineEdit::returnPressed, this, [this] {
        if (m_drinks->model()->rowCount() == 0)
            return;
        m_drinks->selectionModel()->setCurrentIndex(
            m_drinks->model()->index(0, 0), QItemSelectionModel::ClearAndSelect);
        ErrorBoundary::run(this, [this] { addChosenDrinks(); });
    });
    connect(m_drinks, &QListView::doubleClicked, this, [this] { addChosenDrinks(); });
    WindowParts::onEnter(m_drinks, [this] { ErrorBoundary::run(this, [this] { addChosenDrinks(); }); });
    connect(add, &QPushButton::clicked, this, [this] { ErrorBoundary::run(this, [this] { addChosenDrinks(); }); });
    connect(remove, &QPushButton::clicked, this, [this] { removeChosenDrinks(); });
    connect(spread, &QPushButton::clicked, this, [this] { spreadEvenly(); });
    // Only the bottle size recomputes at once; changing guests or drinks per guest has no effect
    // until Spread Evenly is pressed.
    connect(m_bottle, &QComboBox::currentIndexChanged, this, [this] { recompute(); });
    connect(toList, &QPushButton::clicked, this, [this] {
        ErrorBoundary::run(this, [this] {
            // The message uses %n so translators can give the plural form for the count added.
            const int added = addMissingToShoppingList();
            MessageBox::show(this,
                added == 0 ? tr("The bar has everything the party needs.")
                           : tr("%n ingredients were put on the shopping list.", nullptr, added),
                windowTitle());
        });
    });
    connect(print, &QPushButton::clicked, this, [this] { ErrorBoundary::run(this, [this] { this->print(); }); });
    connect(pdf, &QPushButton::clicked, this, [this] { ErrorBoundary::run(this, [this] { exportPdf(); }); });
    connect(csv, &QPushButton::clicked, this, [this] { ErrorBoundary::run(this, [this] { exportCsv(); }); });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

// Without a filter the list shows the drinks as they were given: ranking them through a proxy would first map
// every one of them, a million at a large bar.
void PartyPlannerWindow::filterDrinks(const QString &typed)
{
    // Text that is only whitespace counts as no filter.
    const bool filtering = !typed.trimmed().isEmpty();
    if (filtering) {
        if (!m_filtered->sourceModel())
            m_filtered->setSourceModel(m_listedModel);
        m_filtered->setTyped(typed);
    }
    QAbstractItemModel *shown = filtering ? static_cast<QAbstractItemModel *>(m_filtered) : m_listedModel;
    // The model is swapped only when it changes, so typing within a filter keeps the current model
    // and its selection model.
    if (m_drinks->model() != shown) {
        QItemSelectionModel *replaced = m_drinks->selectionModel();
        m_drinks->setModel(shown);
        delete replaced; // the view does not own its selection model
    }
    // The proxy is detached after the view has left it, so it holds no mapping of the full list
    // while unused.
    if (!filtering)
        m_filtered->setSourceModel(nullptr);
}

void PartyPlannerWindow::addChosenDrinks()
{
    // Each selected index maps back through UserRole to the full list, whether the plain model or
    // the filter is shown.
    for (const QModelIndex &index : m_drinks->selectionModel()->selectedIndexes())
        addDrink(m_listed.at(index.data(Qt::UserRole).toInt()));
}

void PartyPlannerWindow::addDrink(const DrinkListEntry &drink)
{
    // A drink already in the party is ignored.
    for (const PartyDrink &chosen : std::as_const(m_party)) {
        if (chosen.id == drink.id)
            return;
    }
    // The drink's planning lines are read once, when it is added; its servings start at 0 until
    // spreadEvenly below sets them.
    m_party.append({ drink.id, drink.name, 0, StockPlanning::planningLines(m_db, drink.id) });
    const int row = m_partyGrid->rowCount();
    m_partyGrid->insertRow(row);
    m_partyGrid->setItem(row, 0, new QTableWidgetItem(drink.name));
    auto *servings = new QSpinBox(m_partyGrid);
    servings->setRange(0, 100000);
    m_partyGrid->setCellWidget(row, 1, servings);
    // The row is found by looking for the spin box, because removals shift the rows; m_party stays
    // in step with the grid's rows.
    connect(servings, &QSpinBox::valueChanged, this, [this, servings] {
        for (int r = 0; r < m_partyGrid->rowCount(); ++r) {
            if (m_partyGrid->cellWidget(r, 1) == servings)
                m_party[r].servings = servings->value();
        }
        recompute();
    });
    // Adding a drink spreads all servings again, replacing any set by hand.
    spreadEvenly();
}

void PartyPlannerWindow::removeChosenDrinks()
{
    QList<int> rows;
    for (const QModelIndex &index : m_partyGrid->selectionModel()->selectedRows())
        rows.append(index.row());
    // Rows are removed from the highest down, so the lower indexes stay valid: for rows 1 and 3,
    // row 3 goes first.
    std::sort(rows.rbegin(), rows.rend());
    for (const int row : rows) {
        m_partyGrid->removeRow(row);
        m_party.removeAt(row);
    }
    spreadEvenly();
}

void PartyPlannerWindow::setServings(int row, int servings)
{
    // Setting the spin box fires its valueChanged, which updates m_party and recomputes.
    if (auto *spin = qobject_cast<QSpinBox *>(m_partyGrid->cellWidget(row, 1)))
        spin->setValue(servings);
}

void PartyPlannerWindow::spreadEvenly()
{
    const QList<int> servings = spreadServings(m_guests->value(), m_perGuest->value(), int(m_party.size()));
    for (int row = 0; row < servings.size(); ++row) {
        auto *spin = qobject_cast<QSpinBox *>(m_partyGrid->cellWidget(row, 1));
        // Signals are blocked so each spin box does not recompute on its own; one recompute
        // follows the loop.
        const QSignalBlocker quiet(spin);
        spin->setValue(servings[row]);
        m_party[row].servings = servings[row];
    }
    recompute();
}

int PartyPlannerWindow::bottleMilliliters() const
{
    // The index is clamped, so no selection (-1) gives 700 ml.
    return kBottleSizes[qBound(0, m_bottle->currentIndex(), 2)];
}

void PartyPlannerWindow::setBottleSize(int milliliters)
{
    // A size not in the table leaves the selection unchanged.
    for (int i = 0; i < 3; ++i) {
        if (kBottleSizes[i] == milliliters)
            m_bottle->setCurrentIndex(i);
    }
}

void PartyPlannerWindow::recompute()
{
    // The shopping table is rebuilt from the whole party each time; setRowCount trims or extends
    // it, and each cell gets a new item.
    m_needs = planParty(m_party, bottleMilliliters());
    m_shopping->setRowCount(int(m_needs.size()));
    for (int row = 0; row < m_needs.size(); ++row) {
        const PartyNeed &need = m_needs.at(row);
        m_shopping->setItem(row, 0, new QTableWidgetItem(shownName(need)));
        m_shopping->setItem(row, 1, new QTableWidgetItem(describeNeed(need, bottleMilliliters())));
        m_shopping->setItem(row, 2, new QTableWidgetItem(need.inStock ? tr("in stock") : QString()));
    }
    m_shopping->resizeColumnToContents(0);
}

int PartyPlannerWindow::addMissingToShoppingList()
{
    QSet<qint32> list;
    for (const IngredientLists::Item &item : IngredientLists::read(m_db, IngredientLists::List::ShoppingList).listed)
        list.insert(item.id);
    int added = 0;
    for (const PartyNeed &need : std::as_const(m_needs)) {
        // A garnish is listed to buy, but the party does not need it.
        if (!need.inStock && !need.optional && !list.contains(need.ingredientId)) {
            list.insert(need.ingredientId);
            ++added;
        }
    }
    if (added > 0)
        IngredientLists::save(m_db, IngredientLists::List::ShoppingList, list);
    return added;
}

HostDocument PartyPlannerWindow::planDocument() const
{
    HostDocument document(tr("Party Shopping List"));
    // The total is the sum of the servings as set, which may differ from guests times drinks per
    // guest after hand edits.
    int servings = 0;
    for (const PartyDrink &drink : m_party)
        servings += drink.servings;
    document.addParagraph(tr("%1 guests, %2 drinks each: %3 drinks in all, in %4 bottles.")
                              .arg(m_guests->value())
                              .arg(m_perGuest->value())
                              .arg(servings)
                              .arg(m_bottle->currentText()));
    document.addHeading(tr("Drinks"));
    QList<QStringList> drinks;
    for (const PartyDrink &drink : m_party)
        drinks.append({ drink.name, QString::number(drink.servings) });
    document.addTable({ tr("Drink"), tr("Servings") }, drinks);
    document.addHeading(tr("What to buy"));
    QList<QStringList> bottles;
    for (const PartyNeed &need : m_needs)
        bottles.append(
            { shownName(need), describeNeed(need, bottleMilliliters()), need.inStock ? tr("in stock") : QString() });
    document.addTable({ tr("Ingredient"), tr("Amount"), tr("In Stock") }, bottles);
    return document;
}

void PartyPlannerWindow::print()
{
    planDocument().printWithDialog(this);
}

void PartyPlannerWindow::exportPdf()
{
    planDocument().exportPdf(this, QStringLiteral("Party Shopping List.pdf"));
}

void PartyPlannerWindow::exportCsv()
{
    // The dialog starts in the home folder with a default file name; an empty result means it was
    // cancelled.
    QString file = FileDialog::getSaveFileName(this, windowTitle(),
        QDir::home().filePath(QStringLiteral("Party Shopping List.csv")), QStringLiteral("Spreadsheet (*.csv)"));
    if (file.isEmpty())
        return;
    // A suffix is added only when none was typed: "plan" becomes "plan.csv", while "plan.txt"
    // stays.
    if (QFileInfo(file).suffix().isEmpty())
        file += QStringLiteral(".csv");
    // The drinks with their servings, a blank row, then what to buy: the plan as the window shows it.
    QList<QStringList> rows { { tr("Drink"), tr("Servings") } };
    for (const PartyDrink &drink : m_party)
        rows.append({ drink.name, QString::number(drink.servings) });
    rows.append(QStringList());
    rows.append({ tr("Ingredient"), tr("To Buy"), tr("In Stock") });
    for (const PartyNeed &need : m_needs)
        rows.append({ shownName(need), describeNeed(need, bottleMilliliters()), need.inStock ? tr("Yes") : tr("No") });
    const QByteArray document = CsvTable::document(rows);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // save leaves any existing file as it was.
    QSaveFile out(file);
    // A short write counts as a failure as well, and the message names the file and the device's
    // error.
    if (!out.open(QIODevice::WriteOnly) || out.write(document) != document.size() || !out.commit())
        MessageBox::show(this, tr("The plan was not saved. %1: %2").arg(file, out.errorString()), windowTitle(),
            QMessageBox::Ok, QMessageBox::Warning);
}
