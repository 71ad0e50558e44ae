// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/DrinkForm.h"

#include "appearance/ColorScheme.h"
#include "appearance/SchemeRule.h"
#include "appearance/WindowParts.h"
#include "platform/widgets/ErrorBoundary.h"
#include "platform/widgets/MessageBox.h"
#include "store/DBLib.h"
#include "store/ReferenceTables.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringListModel>
#include <QVBoxLayout>

namespace { } // namespace

// Setting the shared list as the model would otherwise select one of its rows. Clearing the index
// and putting back the typed text keeps what the user had entered, so a reload leaves an unsaved
// row as it was. The count returned is the number of names in the list.
int CopyListToCombo(QStringListModel *list, QComboBox *combo)
{
    // The rows share one list: a name added to it is offered in every row at once.
    const QString typed = combo->currentText();
    combo->setModel(list);
    combo->setCurrentIndex(-1);
    combo->setEditText(typed);
    return combo->count();
}

// m_lstHold is made in the initializer list, before buildControls runs, because each row's
// completer is built on it.
DrinkForm::DrinkForm(DBLib &db, ProgressReport *progress, const char *objectName, const QString &caption,
    const char *saveName, const QString &saveCaption, QWidget *parent)
    : QDialog(parent)
    , m_db(db)
    , m_progress(progress)
    , m_lstHold(new QStringListModel(this))
{
    setObjectName(QLatin1StringView(objectName));
    setWindowTitle(caption);
    m_lstHold->setObjectName(QStringLiteral("lstHold"));
    buildControls(saveName, saveCaption);
    applyColorScheme(this, ColorScheme::current());
}

void DrinkForm::buildControls(const char *saveName, const QString &saveCaption)
{
    auto *label1 = WindowParts::caption("Label1", tr("Drink Name:"), this);
    m_txtName = new QLineEdit(this);
    m_txtName->setObjectName(QStringLiteral("txtName"));
    label1->setBuddy(m_txtName);
    auto *label3 = WindowParts::caption("Label3", tr("Glasstype:"), this);
    m_cmbGlass = new QComboBox(this);
    m_cmbGlass->setObjectName(QStringLiteral("cmbGlass"));
    label3->setBuddy(m_cmbGlass);
    m_cmbGlass->setMaxVisibleItems(25);
    auto *label2 = WindowParts::caption(
        "Label2", tr("Amount       Ingredients                                            Directions"), this);

    auto *rows = new QGridLayout;
    rows->setHorizontalSpacing(6);
    rows->setVerticalSpacing(4);
    for (int row = 1; row <= RecipeEditing::kRows; ++row) {
        auto *amount = new QLineEdit(this);
        amount->setObjectName(QStringLiteral("txtAmount%1").arg(row));
        amount->setAccessibleName(tr("Amount %1").arg(row));
        amount->setToolTip(tr("Enter Amount (ex. 1/2 oz)"));
        // Room for about fourteen average characters, enough for an amount such as "1 1/2 oz".
        amount->setMaximumWidth(fontMetrics().averageCharWidth() * 14);
        auto *ingredient = new QComboBox(this);
        ingredient->setObjectName(QStringLiteral("cmbIngredient%1").arg(row));
        ingredient->setEditable(true);
        ingredient->setAccessibleName(tr("Ingredient %1").arg(row));
        ingredient->lineEdit()->setAccessibleName(ingredient->accessibleName());
        // NoInsert keeps typed names out of the shared list; a new ingredient reaches it only
        // through AddIngredientToLists after a save.
        ingredient->setInsertPolicy(QComboBox::NoInsert);
        ingredient->setMinimumContentsLength(24);
        ingredient->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        // Completes as you type, from anywhere in the name, whatever the letter case.
        auto *completer = new QCompleter(m_lstHold, ingredient);
        completer->setCaseSensitivity(Qt::CaseInsensitive);
        completer->setFilterMode(Qt::MatchContains);
        completer->setCompletionMode(QCompleter::PopupCompletion);
        ingredient->setCompleter(completer);
        auto *optional = new QCheckBox(tr("Optional"), this);
        optional->setObjectName(QStringLiteral("chkOptional%1").arg(row));
        optional->setToolTip(tr("A garnish or extra: the drink can be made without it"));
        // Row numbers start at 1 in object names and accessors, but the arrays are indexed from 0,
        // so row 1 is slot 0.
        m_amounts[std::size_t(row - 1)] = amount;
        m_ingredients[std::size_t(row - 1)] = ingredient;
        m_optional[std::size_t(row - 1)] = optional;
        rows->addWidget(amount, row - 1, 0);
        rows->addWidget(ingredient, row - 1, 1);
        rows->addWidget(optional, row - 1, 2);
    }
    auto *labelRating = WindowParts::caption("lblRating", tr("Rating:"), this);
    m_cmbRating = new QComboBox(this);
    m_cmbRating->setObjectName(QStringLiteral("cmbRating"));
    labelRating->setBuddy(m_cmbRating);
    // Index 0 is "Not rated" and index n holds n stars, so the combo index is the rating itself
    // (see draft and showPersonal).
    m_cmbRating->addItem(tr("Not rated"));
    for (int stars = 1; stars <= DrinkPersonal::kMostStars; ++stars)
        m_cmbRating->addItem(DrinkPersonal::starsText(stars));
    auto *labelTags = WindowParts::caption("lblTags", tr("Tags:"), this);
    m_txtTags = new QLineEdit(this);
    m_txtTags->setObjectName(QStringLiteral("txtTags"));
    labelTags->setBuddy(m_txtTags);
    m_txtTags->setPlaceholderText(tr("summer, house special"));
    m_txtTags->setToolTip(tr("Words to find the drink by, separated by commas"));
    auto *labelNotes = WindowParts::caption("lblNotes", tr("Notes:"), this);
    m_txtNotes = new QPlainTextEdit(this);
    m_txtNotes->setObjectName(QStringLiteral("txtNotes"));
    m_txtNotes->setAccessibleName(tr("Notes"));
    m_txtNotes->setToolTip(tr("Your own notes on the drink; they stay with you and are not shared"));
    // Tab moves to the next control instead of typing a tab into the notes.
    m_txtNotes->setTabChangesFocus(true);
    // A fixed height of about three lines keeps the notes from taking the room that the stretching
    // ingredient rows use.
    m_txtNotes->setFixedHeight(fontMetrics().lineSpacing() * 3 + 12);

    m_txtDescription = new QPlainTextEdit(this);
    m_txtDescription->setObjectName(QStringLiteral("txtDescription"));
    m_txtDescription->setAccessibleName(tr("Directions"));
    m_txtDescription->setToolTip(tr("Enter Directions (Order of ingredients, Shaken not Stirred, etc)"));
    m_txtDescription->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_txtDescription->setTabChangesFocus(true);
    // The directions box spans every ingredient row in column 3. With stretch 2 against the
    // ingredient column's 1, it gets twice the spare width the ingredients get.
    rows->addWidget(m_txtDescription, 0, 3, RecipeEditing::kRows, 1);
    rows->setColumnStretch(1, 1);
    rows->setColumnStretch(3, 2);

    m_cmdSave = new QPushButton(saveCaption, this);
    m_cmdSave->setObjectName(QLatin1StringView(saveName));
    // Save is the default button, so Enter in a single-line box saves; Exit is kept from becoming
    // the default when it has focus.
    m_cmdSave->setDefault(true);
    m_cmdExit = new QPushButton(tr("E&xit"), this);
    m_cmdExit->setObjectName(QStringLiteral("cmdExit"));
    m_cmdExit->setAutoDefault(false);
    // A save that fails (a database error) leaves the window open with everything typed; nothing is half-written.
    connect(m_cmdSave, &QPushButton::clicked, this, [this] { ErrorBoundary::run(this, [this] { save(); }); });
    connect(m_cmdExit, &QPushButton::clicked, this, &QDialog::reject);

    auto *top = new QGridLayout;
    top->addWidget(label1, 0, 0);
    top->addWidget(m_txtName, 0, 1);
    top->addWidget(label3, 1, 0);
    top->addWidget(m_cmbGlass, 1, 1);
    top->addWidget(labelRating, 0, 2);
    top->addWidget(m_cmbRating, 0, 3);
    top->addWidget(labelTags, 1, 2);
    top->addWidget(m_txtTags, 1, 3);
    top->setColumnStretch(1, 1);
    top->setColumnStretch(3, 1);
    auto *notes = new QHBoxLayout;
    notes->addWidget(labelNotes, 0, Qt::AlignTop);
    notes->addWidget(m_txtNotes, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_cmdSave);
    buttons->addWidget(m_cmdExit);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(label2);
    layout->addLayout(rows, 1);
    layout->addLayout(notes);
    layout->addLayout(buttons);

    // Name, glass, each row's amount then ingredient, the directions, Save, Exit.
    QWidget *previous = m_txtName;
    // Each call links the last widget to the next. The chain actually runs name, glass, rating,
    // tags, then amount, ingredient and Optional for each row, then directions, notes, Save and
    // Exit.
    const auto chain = [&previous](QWidget *next) {
        setTabOrder(previous, next);
        previous = next;
    };
    chain(m_cmbGlass);
    chain(m_cmbRating);
    chain(m_txtTags);
    for (std::size_t i = 0; i < m_amounts.size(); ++i) {
        chain(m_amounts[i]);
        chain(m_ingredients[i]);
        chain(m_optional[i]);
    }
    chain(m_txtDescription);
    chain(m_txtNotes);
    chain(m_cmdSave);
    chain(m_cmdExit);
}

// The glass list is cleared first so a second load does not double it; no glass is chosen until
// the user picks one.
void DrinkForm::load()
{
    // The glasses come from the recipe database, as the starter data lists them.
    m_cmbGlass->clear();
    m_cmbGlass->addItems(ReferenceTables::glassNames(m_db));
    m_cmbGlass->setCurrentIndex(-1);
    // The progress runs from 1 to 15. It reports 2 once the names are read, then row n reports n +
    // 3, so row 1 reports 4 and row 12 reaches 15.
    reportStart(m_progress, tr("Loading Please Wait....."), 1, 15);
    const QStringList names = RecipeEditing::ingredientNames(m_db);
    reportAdvance(m_progress, 2);
    // Setting the string list once updates every row and completer, since all of them share this
    // model.
    m_lstHold->setStringList(names);
    for (int row = 1; row <= RecipeEditing::kRows; ++row) {
        reportAdvance(m_progress, row == 1 ? 4 : row + 3);
        CopyListToCombo(m_lstHold, ingredientBox(row));
    }
    reportFinish(m_progress);
}

// Passes when the amount is blank or an ingredient is named, so a row with only an ingredient, or
// an empty row, is accepted. Only an amount without an ingredient stops the save, whichever button
// closes the message.
bool DrinkForm::CheckForEmptyIngredients(QComboBox *inListBox, QLineEdit *inTextBox)
{
    if (inTextBox->text().trimmed().isEmpty() || !inListBox->currentText().trimmed().isEmpty())
        return true;
    MessageBox::show(this, tr("Please Enter Ingredient"), tr("Ingredient"), QMessageBox::Ok | QMessageBox::Cancel);
    inListBox->setFocus();
    return false;
}

// Appends at the end without re-sorting, so the name shows after the names read by load().
void DrinkForm::AddIngredientToLists(const QString &name)
{
    // One shared list: appending once offers the name in all twelve rows.
    const int row = m_lstHold->rowCount();
    m_lstHold->insertRows(row, 1);
    m_lstHold->setData(m_lstHold->index(row), name);
}

// Only whitespace counts as empty. On failure the focus goes to the name box so the user can type
// at once.
bool DrinkForm::checkNameGiven()
{
    if (!m_txtName->text().trimmed().isEmpty())
        return true;
    MessageBox::show(this, tr("Please Enter Drink Name"), tr("Drink Name"), QMessageBox::Ok);
    m_txtName->setFocus();
    return false;
}

void DrinkForm::reportRepeatedName()
{
    MessageBox::show(this, tr("Drink Name already chosen, Please select another"), tr("Repeated drink name"),
        QMessageBox::Ok | QMessageBox::Cancel);
    m_txtName->setFocus();
}

// Stops at the first failed check, which has already shown its message and moved the focus. The
// rows are checked from 1 upward, so the first offending row gets the focus.
bool DrinkForm::validate(const std::function<bool()> &checkName)
{
    if (!checkName())
        return false;
    if (m_cmbGlass->currentText().trimmed().isEmpty()) {
        MessageBox::show(this, tr("Please Enter Glass Type"), tr("Glass Type"), QMessageBox::Ok);
        m_cmbGlass->setFocus();
        return false;
    }
    for (int row = 1; row <= RecipeEditing::kRows; ++row) {
        if (!CheckForEmptyIngredients(ingredientBox(row), amountBox(row)))
            return false;
    }
    // Blank directions do not stop a save by themselves; only an answer other than Yes does.
    if (m_txtDescription->toPlainText().trimmed().isEmpty()
        && MessageBox::show(this, tr("Directions Are Blank Do You Wish To Continue"), tr("Empty Directions"),
               QMessageBox::Yes | QMessageBox::No)
            != QMessageBox::Yes)
        return false;
    return true;
}

// Reads the controls without checking them; AddDrinkWindow calls it only after validate has
// passed. Every row goes into the draft, blank ones too, in row order.
RecipeEditing::Draft DrinkForm::draft(const QString &name) const
{
    RecipeEditing::Draft recipe;
    recipe.name = name;
    recipe.glass = m_cmbGlass->currentText();
    recipe.directions = m_txtDescription->toPlainText();
    for (int row = 1; row <= RecipeEditing::kRows; ++row)
        recipe.rows.append(
            { amountBox(row)->text(), ingredientBox(row)->currentText(), optionalBox(row)->isChecked() });
    // A rating combo with nothing chosen (-1) counts as 0, not rated. The tags are converted from
    // the comma-separated text by DrinkPersonal::tagsFromText.
    recipe.personal = { m_cmbRating->currentIndex() < 0 ? 0 : m_cmbRating->currentIndex(), m_txtNotes->toPlainText(),
        DrinkPersonal::tagsFromText(m_txtTags->text()) };
    return recipe;
}

void DrinkForm::showPersonal(const DrinkPersonal::Marks &marks)
{
    // The rating is used as the combo index directly: 0 shows "Not rated", and 3 shows three
    // stars.
    m_cmbRating->setCurrentIndex(marks.rating);
    m_txtTags->setText(DrinkPersonal::textOfTags(marks.tags));
    m_txtNotes->setPlainText(marks.notes);
}
