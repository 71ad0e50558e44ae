// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/IngredientEditorWindow.h"

#include "appearance/ColorScheme.h"
#include "appearance/RankedFilter.h"
#include "appearance/SchemeRule.h"
#include "appearance/WindowParts.h"
#include "platform/SqlTransaction.h"
#include "platform/widgets/ErrorBoundary.h"
#include "platform/widgets/MessageBox.h"
#include "store/DBLib.h"
#include "store/IngredientCatalog.h"
#include "store/IngredientFamilies.h"
#include "store/RecipeBackups.h"
#include "windows/ProgressReport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Grid columns. The id column is hidden and holds the key the side fields act on.
enum Column { NameColumn = 0, NonAlcoholicColumn = 1, StrengthColumn = 2, IdColumn = 3 };

// The grid stores this translated text, so countsAsYes compares against the same translation
// rather than a fixed word.
QString yesNoText(bool value)
{
    return value ? IngredientEditorWindow::tr("Yes") : IngredientEditorWindow::tr("No");
}

bool countsAsYes(const QString &text)
{
    return text == yesNoText(true);
}

// Empty for an unknown strength. Otherwise the value has at most four significant digits in the
// user's locale, so 40 shows "40" and 37.5 shows "37,5" under a comma-decimal locale.
QString strengthText(std::optional<double> abv)
{
    return abv ? QLocale().toString(*abv, 'g', 4) : QString();
}

QString instructions()
{
    return IngredientEditorWindow::tr(
        "In order to delete an ingredient it can not exist in any existing drink recipe.\n\n"
        "Tip: Use Find (CTRL+F) feature to find drinks that contain a particular ingredient.");
}

} // namespace

IngredientEditorWindow::IngredientEditorWindow(DBLib &db, ProgressReport *progress, QWidget *parent)
    : QDialog(parent)
    , m_db(db)
    , m_progress(progress)
{
    setObjectName(QStringLiteral("frmModifyIngredients"));
    setWindowTitle(tr("Modify Ingredients"));

    // Cells are never edited in place; changes go through the side fields and Update.
    m_grid = new QTableWidget(0, 4, this);
    m_grid->setObjectName(QStringLiteral("MSFlexGrid1"));
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->verticalHeader()->hide();
    m_grid->setWordWrap(false);
    m_grid->setAccessibleName(tr("Ingredients"));
    // currentCellChanged covers keyboard moves. cellClicked also reloads the fields when the row
    // that is already current is clicked again.
    connect(m_grid, &QTableWidget::currentCellChanged, this, [this] { showCurrentRow(); });
    connect(m_grid, &QTableWidget::cellClicked, this, [this] { showCurrentRow(); });

    // The same ranked filter as the stock and shopping lists: best matches first, the rest hidden.
    m_filter = new QLineEdit(this);
    m_filter->setObjectName(QStringLiteral("txtFilter"));
    m_filter->setPlaceholderText(tr("Filter"));
    m_filter->setClearButtonEnabled(true);
    WindowParts::nameTextBox(m_filter, tr("Filter the ingredients"), tr("Clear the filter"));
    connect(m_filter, &QLineEdit::textChanged, this, [this](const QString &text) { applyFilter(text); });
    // Enter picks the first visible row, which is the best match after ranking.
    connect(m_filter, &QLineEdit::returnPressed, this, [this] { chooseTopMatch(); });

    auto *label1 = WindowParts::caption("Label1", tr("Ingredient:"), this);
    m_lblIngredient = WindowParts::label("lblIngredient", QString(), this);
    m_lblIngredient->setWordWrap(true);
    auto *lblNonAlcoholic = WindowParts::caption("lblNonAlcoholic", tr("Non-Alcoholic:"), this);
    m_nonAlcoholic = new QComboBox(this);
    m_nonAlcoholic->setObjectName(QStringLiteral("ComboNonAlcoholic"));
    // Index 0 is No and 1 is Yes, and update writes index 1 as non-alcoholic. Starting at -1 makes
    // update refuse until a row has been shown.
    m_nonAlcoholic->addItems({ tr("No"), tr("Yes") });
    m_nonAlcoholic->setCurrentIndex(-1);
    lblNonAlcoholic->setBuddy(m_nonAlcoholic);
    auto *lblStrength = WindowParts::caption("lblStrength", tr("Strength (% ABV):"), this);
    m_strength = new QLineEdit(this);
    m_strength->setObjectName(QStringLiteral("txtStrength"));
    m_strength->setPlaceholderText(tr("unknown"));
    lblStrength->setBuddy(m_strength);
    // Families of bottles: a line asking for the family is made with any kind of it.
    auto *lblKindOf = WindowParts::caption("lblKindOf", tr("Kind of:"), this);
    m_kindOf = new QComboBox(this);
    m_kindOf->setObjectName(QStringLiteral("cmbKindOf"));
    lblKindOf->setBuddy(m_kindOf);
    m_lblKinds = WindowParts::label("lblKinds", QString(), this);
    m_lblKinds->setWordWrap(true);
    m_anyKind = new QCheckBox(tr("Its kinds stand in for each &other"), this);
    m_anyKind->setObjectName(QStringLiteral("chkAnyKind"));
    m_anyKind->setToolTip(tr("A recipe asking for one kind of this family can be made with another"));
    m_alwaysOnHand = new QCheckBox(tr("Al&ways on hand"), this);
    m_alwaysOnHand->setObjectName(QStringLiteral("chkAlwaysOnHand"));
    m_alwaysOnHand->setToolTip(tr("Never keeps a drink off the list of what the bar can make (water, ice)"));
    auto *lblOtherNames = WindowParts::caption("lblOtherNames", tr("Other names:"), this);
    m_otherNames = new QLineEdit(this);
    m_otherNames->setObjectName(QStringLiteral("txtOtherNames"));
    m_otherNames->setPlaceholderText(tr("separated by commas"));
    lblOtherNames->setBuddy(m_otherNames);
    m_update = new QPushButton(tr("Update"), this);
    m_update->setObjectName(QStringLiteral("CommandUpdate"));
    // Update and Delete stay disabled until a row is shown.
    m_update->setEnabled(false);
    m_delete = new QPushButton(tr("&Delete"), this);
    m_delete->setObjectName(QStringLiteral("CommandDelete"));
    m_delete->setEnabled(false);
    auto *labelInstructions = WindowParts::label("LabelInstructions", QString(), this);
    labelInstructions->setWordWrap(true);
    // The hidden box holds the shown ingredient's id as text; selectedId reads it back.
    m_txtID = new QLineEdit(this);
    m_txtID->setObjectName(QStringLiteral("txtID"));
    m_txtID->setAccessibleName(tr("Ingredient ID"));
    m_txtID->hide();
    connect(m_update, &QPushButton::clicked, this, [this] { ErrorBoundary::run(this, [this] { update(); }); });
    connect(m_delete, &QPushButton::clicked, this, [this] { ErrorBoundary::run(this, [this] { remove(); }); });

    auto *fields = new QGridLayout;
    fields->addWidget(label1, 0, 0);
    fields->addWidget(m_lblIngredient, 0, 1);
    fields->addWidget(lblNonAlcoholic, 1, 0);
    fields->addWidget(m_nonAlcoholic, 1, 1);
    fields->addWidget(lblStrength, 2, 0);
    fields->addWidget(m_strength, 2, 1);
    fields->addWidget(lblKindOf, 3, 0);
    fields->addWidget(m_kindOf, 3, 1);
    fields->addWidget(m_lblKinds, 4, 1);
    fields->addWidget(m_anyKind, 5, 1);
    fields->addWidget(m_alwaysOnHand, 6, 1);
    fields->addWidget(lblOtherNames, 7, 0);
    fields->addWidget(m_otherNames, 7, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_update);
    buttons->addWidget(m_delete);
    buttons->addStretch(1);
    auto *side = new QVBoxLayout;
    side->addLayout(fields);
    side->addLayout(buttons);
    side->addSpacing(12);
    side->addWidget(labelInstructions);
    side->addStretch(1);
    auto *gridSide = new QVBoxLayout;
    gridSide->addWidget(m_filter);
    gridSide->addWidget(m_grid, 1);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(gridSide, 3);
    layout->addLayout(side, 2);

    ErrorBoundary::run(this, [this] { LoadIngredientGrid(); });
    labelInstructions->setText(instructions());
    // The width is the name and Non-Alcoholic column widths (3500 + 1200 twips) plus 360 pixels;
    // the height is 480 pixels.
    resize(Twips::toPixels(this, 3500 + 1200) + 360, 480);
}

void IngredientEditorWindow::LoadIngredientGrid()
{
    applyColorScheme(this, ColorScheme::current());
    m_grid->setHorizontalHeaderLabels({ tr("Name"), tr("Non-Alcoholic"), tr("ABV %"), tr("ID") });
    m_grid->setColumnWidth(NameColumn, Twips::toPixels(this, 3500));
    // Never narrower than its header, which would be cut off.
    m_grid->setColumnWidth(NonAlcoholicColumn,
        qMax(Twips::toPixels(this, 1200), m_grid->horizontalHeader()->sectionSizeHint(NonAlcoholicColumn)));
    // The strength column takes just its header's width.
    m_grid->setColumnWidth(StrengthColumn, m_grid->horizontalHeader()->sectionSizeHint(StrengthColumn));
    // The id stays in the grid for showCurrentRow but is never shown.
    m_grid->setColumnHidden(IdColumn, true);

    const QList<IngredientCatalog::Entry> entries = IngredientCatalog::readAll(m_db);
    // The range is entries + 2 and row n reports n + 1, so with 10 entries the bar ends at 11 of
    // 12 before reportFinish.
    reportStart(m_progress, QString(), 0, int(entries.size()) + 2);
    // All rows are made before their items, so for a moment rows have no id cell; showCurrentRow
    // skips such a row.
    m_grid->setRowCount(int(entries.size()));
    int row = 0;
    for (const IngredientCatalog::Entry &entry : entries) {
        m_grid->setItem(row, NameColumn, new RankedTableItem(entry.name));
        m_grid->setItem(row, NonAlcoholicColumn, new QTableWidgetItem(yesNoText(entry.nonAlcoholic)));
        m_grid->setItem(row, StrengthColumn, new QTableWidgetItem(strengthText(entry.abv)));
        m_grid->setItem(row, IdColumn, new QTableWidgetItem(QString::number(entry.id)));
        ++row;
        reportAdvance(m_progress, row + 1);
    }
    reportFinish(m_progress);
    m_kindOf->clear();
    // The first entry has data -1 and means no family. Every other entry carries an ingredient id,
    // the value familyMarks reads back.
    m_kindOf->addItem(tr("(no family)"), -1);
    for (const IngredientCatalog::Entry &entry : entries)
        m_kindOf->addItem(entry.name, entry.id);
    RankedFilter::numberInOrder(m_grid, NameColumn);
    // A reload keeps the filter the user had typed.
    if (!m_filter->text().trimmed().isEmpty())
        applyFilter(m_filter->text());
}

void IngredientEditorWindow::applyFilter(const QString &text)
{
    // Ranking reorders the rows, so the remembered index is refreshed from the grid's current row.
    // A value of -1, meaning nothing shown, stays -1.
    RankedFilter::rankRows(m_grid, NameColumn, text);
    // The ingredient on show keeps its place in the sorted grid.
    if (m_currentRow >= 0)
        m_currentRow = m_grid->currentRow();
}

void IngredientEditorWindow::chooseTopMatch()
{
    // After ranking, the first row that is not hidden is the best match. When every row is hidden,
    // nothing happens.
    for (int row = 0; row < m_grid->rowCount(); ++row) {
        if (!m_grid->isRowHidden(row)) {
            m_grid->setCurrentCell(row, NameColumn);
            m_grid->scrollToItem(m_grid->item(row, NameColumn));
            showCurrentRow();
            return;
        }
    }
}

void IngredientEditorWindow::showCurrentRow()
{
    const int row = m_grid->currentRow();
    // With no current row, or a row whose items are not filled yet, there is nothing to show.
    if (row < 0 || !m_grid->item(row, IdColumn))
        return;
    ShowIngredient(m_grid->item(row, IdColumn)->text().toInt(), m_grid->item(row, NameColumn)->text(),
        m_grid->item(row, NonAlcoholicColumn)->text());
    // The strength box is filled from the grid cell after ShowIngredient, which leaves that box
    // alone.
    m_strength->setText(m_grid->item(row, StrengthColumn) ? m_grid->item(row, StrengthColumn)->text() : QString());
}

void IngredientEditorWindow::ShowIngredient(qint32 id, const QString &name, const QString &yesNoText)
{
    // m_currentRow is the grid row that update writes back to and remove deletes.
    m_currentRow = m_grid->currentRow();
    m_txtID->setText(QString::number(id));
    m_lblIngredient->setText(name);
    m_nonAlcoholic->setCurrentIndex(countsAsYes(yesNoText) ? 1 : 0);
    m_update->setEnabled(true);
    // Both read the database and run under ErrorBoundary, after the name, id and Non-Alcoholic
    // choice are already shown.
    ErrorBoundary::run(this, [&] {
        RefreshDeleteButton(id);
        showFamily(id);
    });
}

void IngredientEditorWindow::showFamily(qint32 id)
{
    const IngredientFamilies::Marks marks = IngredientFamilies::read(m_db, id);
    // An ingredient with no family looks up -1 and lands on "(no family)" at index 0. An id not in
    // the list makes findData give -1, which max also turns into 0.
    m_kindOf->setCurrentIndex(std::max(0, m_kindOf->findData(marks.kindOf.value_or(-1))));
    m_anyKind->setChecked(marks.anyKind);
    m_alwaysOnHand->setChecked(marks.alwaysOnHand);
    m_otherNames->setText(marks.otherNames.join(QStringLiteral(", ")));
    const QStringList kinds = IngredientFamilies::kindsOf(m_db, id);
    // The line is blank when kindsOf returns no names.
    m_lblKinds->setText(kinds.isEmpty() ? QString() : tr("Kinds: %1").arg(kinds.join(QStringLiteral(", "))));
}

IngredientFamilies::Marks IngredientEditorWindow::familyMarks() const
{
    IngredientFamilies::Marks marks;
    // Data -1, the "(no family)" entry, leaves kindOf empty.
    if (const int family = m_kindOf->currentData().toInt(); family >= 0)
        marks.kindOf = family;
    marks.anyKind = m_anyKind->isChecked();
    marks.alwaysOnHand = m_alwaysOnHand->isChecked();
    // Each comma-separated piece is kept only if it has non-space text, with its spaces collapsed:
    // " Dry  vermouth ,, " gives one name, "Dry vermouth".
    for (const QString &name : m_otherNames->text().split(u',', Qt::SkipEmptyParts)) {
        if (!name.trimmed().isEmpty())
            marks.otherNames.append(name.simplified());
    }
    return marks;
}

void IngredientEditorWindow::RefreshDeleteButton(qint32 id)
{
    // Deleting is offered only when no recipe uses the ingredient; remove checks again when
    // clicked.
    m_delete->setEnabled(!IngredientCatalog::usedByARecipe(m_db, id));
}

qint32 IngredientEditorWindow::selectedId() const
{
    bool ok = false;
    const qint32 id = m_txtID->text().toInt(&ok);
    // Returns -1 when the hidden box is empty or not a number, which update and remove treat as
    // nothing chosen.
    return ok ? id : -1;
}

void IngredientEditorWindow::backUpOnce()
{
    // The ingredients as they were when the window opened, before its first change: one copy per visit, not per
    // click, since a copy is the whole recipe file.
    if (m_backedUp)
        return;
    // If make() throws, the flag stays false and the next change tries again.
    RecipeBackups(m_db.database()).make();
    m_backedUp = true;
}

void IngredientEditorWindow::update()
{
    const qint32 id = selectedId();
    // Nothing is done without a chosen ingredient and a Yes/No choice.
    if (id < 0 || m_currentRow < 0 || m_nonAlcoholic->currentIndex() < 0)
        return;
    // The Yes/No text is kept for the grid cell, which must match what yesNoText writes.
    const QString choice = m_nonAlcoholic->currentText();
    // The strength as typed in the user's locale ("40", "13,5"); empty while unknown.
    std::optional<double> abv;
    if (const QString typed = m_strength->text().trimmed(); !typed.isEmpty()) {
        bool number = false;
        // Parsed in the user's locale, so "13,5" reads as 13.5 under a comma-decimal locale. Text
        // that is not a number, or a value isStrength rejects, stops the update with a warning.
        const double value = QLocale().toDouble(typed, &number);
        if (!number || !IngredientCatalog::isStrength(value)) {
            MessageBox::show(this,
                tr("The strength must be a number from 0 to 100 (percent alcohol by volume), or empty "
                   "when it is not known."),
                windowTitle(), QMessageBox::Ok, QMessageBox::Warning);
            return;
        }
        abv = value;
    }
    const IngredientFamilies::Marks family = familyMarks();
    // problemWith returns an empty string when the family settings are acceptable, and otherwise
    // the message to show; in that case nothing is written.
    if (const QString problem = IngredientFamilies::problemWith(m_db, id, family); !problem.isEmpty()) {
        MessageBox::show(this, problem, windowTitle(), QMessageBox::Ok, QMessageBox::Warning);
        return;
    }
    // The backup is taken before the first write, after all checks have passed.
    backUpOnce();
    // The non-alcoholic flag, the strength and the family are written inside one transaction,
    // committed only after all three writes.
    SqlTransaction both(m_db.database());
    IngredientCatalog::setNonAlcoholic(m_db, id, m_nonAlcoholic->currentIndex() == 1);
    IngredientCatalog::setStrength(m_db, id, abv);
    if (family != IngredientFamilies::read(m_db, id))
        IngredientFamilies::write(m_db, id, family);
    both.commit();
    // Records that this visit changed something, only once a commit has happened.
    m_marksChanged = true;
    if (QTableWidgetItem *cell = m_grid->item(m_currentRow, NonAlcoholicColumn))
        cell->setText(choice);
    if (QTableWidgetItem *cell = m_grid->item(m_currentRow, StrengthColumn))
        cell->setText(strengthText(abv));
    // The box is rewritten in the stored form, so "40.0" becomes "40".
    m_strength->setText(strengthText(abv));
}

void IngredientEditorWindow::remove()
{
    const qint32 id = selectedId();
    if (id < 0 || m_currentRow < 0)
        return;
    // The backup comes before the delete is tried, even if the ingredient turns out to be in use.
    backUpOnce();
    if (!IngredientCatalog::deleteUnused(m_db, id)) {
        // A recipe uses it (perhaps one saved since the row was chosen): the rule of the instructions.
        MessageBox::show(this, instructions(), tr("Ingredient In Use"), QMessageBox::Ok);
        RefreshDeleteButton(id);
        return;
    }
    // Nothing is chosen until the next row selection.
    const QSignalBlocker blocker(m_grid);
    // With the grid's signals blocked, removing the row and clearing the current cell cannot call
    // showCurrentRow and load a neighbouring ingredient into the fields.
    m_grid->removeRow(m_currentRow);
    m_grid->clearSelection();
    m_grid->setCurrentCell(-1, -1);
    m_currentRow = -1;
    m_txtID->clear();
    m_lblIngredient->clear();
    // The fields go back to their state before any row was shown, so Update and Delete wait for a
    // new selection.
    m_nonAlcoholic->setCurrentIndex(-1);
    m_update->setEnabled(false);
    m_delete->setEnabled(false);
}
