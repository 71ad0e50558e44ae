// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/FindWindow.h"

#include "appearance/ColorScheme.h"
#include "appearance/SchemeRule.h"
#include "appearance/WindowParts.h"
#include "platform/widgets/ErrorBoundary.h"
#include "platform/widgets/MessageBox.h"
#include "store/DBLib.h"
#include "store/DrinkSearch.h"
#include "store/IngredientCatalog.h"
#include "windows/WindowKit.h"

#include <QComboBox>
#include <QCompleter>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSet>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Each result row keeps its drink id under this role, apart from the name it shows.
constexpr int IdRole = Qt::UserRole + 1;
// Nobody types a longer piece of a name; the engine's patterns have a length limit of their own.
constexpr int kLongestSearchText = 200;

} // namespace

FindWindow::FindWindow(DBLib &db, FindTarget target, QWidget *parent)
    : QDialog(parent)
    , m_db(db)
    , m_target(std::move(target))
{
    setObjectName(QStringLiteral("frmFind"));
    setWindowTitle(tr("Find"));
    setModal(false);
    buildControls();
    applyColorScheme(this, ColorScheme::current());
    // After addItems the list already sits on its first entry, so this raises no change signal;
    // switchInput is called directly to enable the right box.
    m_cmbFind->setCurrentIndex(Drinks);
    switchInput();
    ErrorBoundary::run(this, [this] { fillIngredients(); });
    // One types what to find at once; the category is a Shift+Tab away.
    m_txtSearch->setFocus();
}

FindWindow *FindWindow::open(DBLib &db, FindTarget target, QWidget *parent)
{
    return WindowKit::showOne<FindWindow>(parent, [&] { return new FindWindow(db, std::move(target), parent); });
}

void FindWindow::buildControls()
{
    auto *label1 = WindowParts::caption("Label1", tr("Search In:"), this);
    auto *label3 = WindowParts::caption("Label3", tr("Ingredients:"), this);
    auto *label2 = WindowParts::caption("Label2", tr("Click on Drink:"), this);

    m_cmbFind = new QComboBox(this);
    m_cmbFind->setObjectName(QStringLiteral("cmbFind"));
    m_cmbFind->addItems({ tr("Drinks"), tr("Directions"), tr("Ingredients") });
    label1->setBuddy(m_cmbFind);

    m_txtSearch = new QLineEdit(this);
    m_txtSearch->setObjectName(QStringLiteral("TextSearch"));
    m_txtSearch->setMaxLength(kLongestSearchText);
    m_txtSearch->setPlaceholderText(tr("Text to find"));
    m_txtSearch->setClearButtonEnabled(true);
    m_txtSearch->setAccessibleName(tr("Text to find"));
    // The clear button is a QToolButton child that setClearButtonEnabled creates, so this search
    // has to follow that call.
    for (QToolButton *clear : m_txtSearch->findChildren<QToolButton *>())
        clear->setAccessibleName(tr("Clear the text"));

    // Typing part of a name offers the ingredients that contain it.
    m_cmbIngredients = new QComboBox(this);
    m_cmbIngredients->setObjectName(QStringLiteral("cmbIngredients"));
    // Editable, with NoInsert, so typed text is never added as a new entry; the completer's popup
    // matches anywhere in a name, in any letter case.
    m_cmbIngredients->setEditable(true);
    m_cmbIngredients->setInsertPolicy(QComboBox::NoInsert);
    m_cmbIngredients->completer()->setCompletionMode(QCompleter::PopupCompletion);
    m_cmbIngredients->completer()->setFilterMode(Qt::MatchContains);
    m_cmbIngredients->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    label3->setBuddy(m_cmbIngredients);
    m_cmbIngredients->lineEdit()->setAccessibleName(tr("Ingredient"));

    auto *cmdFind = WindowParts::button("cmdFind", tr("Find"), this);
    cmdFind->setDefault(true);
    auto *command1 = WindowParts::button("Command1", tr("&Close"), this);

    m_lstFind = new QListWidget(this);
    m_lstFind->setObjectName(QStringLiteral("lstFind"));
    // Every result is one drink name on one line, so the list need not measure each of them.
    m_lstFind->setUniformItemSizes(true);
    label2->setBuddy(m_lstFind);
    m_lstFind->setAccessibleName(tr("Drinks found"));

    auto *statusBar = new QStatusBar(this);
    statusBar->setObjectName(QStringLiteral("StatusBar1"));
    statusBar->setSizeGripEnabled(false);
    m_status = new QLabel(statusBar);
    m_status->setObjectName(QStringLiteral("StatusBar1_Panel1"));
    m_progress = new QProgressBar(statusBar);
    m_progress->setObjectName(QStringLiteral("ProgressBar1"));
    m_progress->setTextVisible(false);
    m_progress->setMaximumWidth(120);
    // Shown only while a search runs.
    m_progress->hide();
    statusBar->addWidget(m_status, 1);
    statusBar->addPermanentWidget(m_progress);

    connect(m_cmbFind, &QComboBox::currentIndexChanged, this, &FindWindow::switchInput);
    connect(cmdFind, &QPushButton::clicked, this, &FindWindow::find);
    connect(command1, &QPushButton::clicked, this, &QDialog::close);
    // A single click and activation (Enter or a double click) both select the drink in the main
    // window.
    connect(m_lstFind, &QListWidget::itemClicked, this, &FindWindow::showResult);
    connect(m_lstFind, &QListWidget::itemActivated, this, &FindWindow::showResult);

    auto *form = new QGridLayout;
    form->addWidget(label1, 0, 0);
    form->addWidget(m_cmbFind, 0, 1);
    form->addWidget(m_txtSearch, 1, 1);
    form->addWidget(label3, 2, 0);
    form->addWidget(m_cmbIngredients, 2, 1);
    form->setColumnStretch(1, 1);

    auto *findRow = new QHBoxLayout;
    findRow->addStretch(1);
    findRow->addWidget(cmdFind);

    auto *closeRow = new QHBoxLayout;
    closeRow->addStretch(1);
    closeRow->addWidget(command1);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(findRow);
    layout->addWidget(label2);
    layout->addWidget(m_lstFind, 1);
    layout->addLayout(closeRow);
    layout->addWidget(statusBar);
    resize(360, 460);
}

void FindWindow::fillIngredients()
{
    for (const IngredientCatalog::Entry &ingredient : IngredientCatalog::readAll(m_db))
        m_cmbIngredients->addItem(ingredient.name, ingredient.id);
    // Nothing is chosen at first, so the box starts empty instead of showing the first ingredient.
    m_cmbIngredients->setCurrentIndex(-1);
    m_cmbIngredients->clearEditText();
}

// The box of the chosen category takes input; the other rests.
void FindWindow::switchInput()
{
    // Drinks and Description both read the text box; only Ingredients reads the ingredient box.
    const bool byIngredient = m_cmbFind->currentIndex() == Ingredients;
    m_cmbIngredients->setEnabled(byIngredient);
    m_txtSearch->setEnabled(!byIngredient);
}

void FindWindow::find()
{
    // Cleared first, so a search that fails or stops leaves no results from the one before.
    m_lstFind->clear();
    if (m_cmbFind->currentIndex() < 0) {
        MessageBox::show(
            this, tr("Please Enter Category to Search"), tr("Category to Search not Selected"), QMessageBox::Ok);
        return;
    }
    setStatus(tr("Searching Please Wait"));
    // A range of 0 to 0 makes the bar a busy indicator. The search runs in this call, so repaint()
    // draws the bar and the status now, before the search holds the window.
    m_progress->setRange(0, 0);
    m_progress->show();
    m_progress->repaint();

    bool stopped = false;
    QList<qint32> found;
    const bool searched
        = ErrorBoundary::run(this, [&] { found = search(Category(m_cmbFind->currentIndex()), stopped); });
    m_progress->hide();
    // A failed search, or one that search() stopped after its own message, clears the status and
    // lists nothing.
    if (!searched || stopped) {
        setStatus(QString());
        return;
    }
    listFound(found);
    setStatus(tr("Searching Completed"));
}

QList<qint32> FindWindow::search(Category category, bool &stopped)
{
    switch (category) {
    case Drinks:
        return DrinkSearch::findText(m_db, DrinkSearch::Field::Name, m_txtSearch->text());
    case Description:
        return DrinkSearch::findText(m_db, DrinkSearch::Field::Directions, m_txtSearch->text());
    case Ingredients:
        break;
    }
    const QString ingredient = m_cmbIngredients->currentText().trimmed();
    if (ingredient.isEmpty()) {
        // Tells find() that the message has been shown and that nothing is to be listed.
        stopped = true;
        MessageBox::show(
            this, tr("Please Select Ingredient to Search"), tr("Ingredient to Search not Selected"), QMessageBox::Ok);
        return {};
    }
    // A name typed in any letter case or accent form finds its ingredient; an unknown one finds no drink.
    const qint32 ingredientId = m_db.GetIngredientId(ingredient);
    return ingredientId == -1 ? QList<qint32>() : DrinkSearch::findIngredient(m_db, ingredientId);
}

// The drinks found that the main window lists, in its order.
void FindWindow::listFound(const QList<qint32> &ids)
{
    if (ids.isEmpty())
        return;
    // Keeps only the drinks the main window lists now, in its order; the set makes the lookup by
    // id cheap however many drinks are found.
    const DrinkList found = m_target.listedAmong(QSet<qint32>(ids.cbegin(), ids.cend()));
    QStringList names;
    names.reserve(found.size());
    for (const DrinkListEntry &drink : found)
        names.append(drink.name);
    // All rows in one insertion: the view lays itself out once, not once for each of thousands of drinks.
    const int first = m_lstFind->count();
    m_lstFind->addItems(names);
    for (qsizetype i = 0; i < found.size(); ++i)
        m_lstFind->item(first + int(i))->setData(IdRole, found.at(i).id);
}

// A result the main window no longer lists (its view changed meanwhile) selects nothing.
void FindWindow::showResult(QListWidgetItem *item)
{
    // selectDrink reports whether the drink is still listed; that answer is not used here.
    if (item)
        m_target.selectDrink(item->data(IdRole).toInt());
}

void FindWindow::setStatus(const QString &text)
{
    m_status->setText(text);
    // Painted at once, for the same reason as the progress bar in find().
    m_status->repaint();
}
