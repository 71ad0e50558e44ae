// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/BloodAlcoholWindow.h"

#include "appearance/ColorScheme.h"
#include "appearance/SchemeRule.h"
#include "appearance/WindowParts.h"
#include "platform/widgets/ErrorBoundary.h"
#include "platform/widgets/MessageBox.h"
#include "recipes/RecipeAmount.h"

#include <QComboBox>
#include <QCompleter>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStringListModel>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

using namespace BloodAlcohol;

namespace {

// The weights the scroll bar runs through, in each unit.
struct WeightRange {
    int least;
    int most;
    int step;
};
// Pounds from 90 to 350 in steps of 5; kilograms from 40 to 160 in steps of 2.
constexpr WeightRange kPoundsRange { 90, 350, 5 };
constexpr WeightRange kKilogramsRange { 40, 160, 2 };

const WeightRange &rangeOf(WeightUnit unit)
{
    return unit == WeightUnit::Pounds ? kPoundsRange : kKilogramsRange;
}

QLineEdit *numberBox(const char *objectName, const QString &text, QWidget *parent)
{
    auto *box = new QLineEdit(text, parent);
    box->setObjectName(QLatin1StringView(objectName));
    // Twelve characters still allow numbers beyond 32 bits, which wholeNumber then rejects.
    box->setMaxLength(12);
    return box;
}

} // namespace

// m_db stays null here, so buildControls leaves out the drinks-had group, and its controls stay
// null.
BloodAlcoholWindow::BloodAlcoholWindow(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmBAL"));
    setWindowTitle(tr("Calculate Blood Alcohol Level"));
    buildControls();
    applyColorScheme(this, ColorScheme::current());
}

// m_db is set before buildControls so that the drinks-had group is built; m_txtDrinkHad exists
// only after that, so its text is set afterwards.
BloodAlcoholWindow::BloodAlcoholWindow(DBLib &db, const QString &shownDrink, QWidget *parent)
    : QDialog(parent)
    , m_db(&db)
{
    setObjectName(QStringLiteral("frmBAL"));
    setWindowTitle(tr("Calculate Blood Alcohol Level"));
    buildControls();
    m_txtDrinkHad->setText(shownDrink);
    applyColorScheme(this, ColorScheme::current());
}

void BloodAlcoholWindow::buildControls()
{
    auto *lblWeight = WindowParts::caption("lblWeight", tr("Weight:"), this);
    auto *lblDrinks = WindowParts::caption("lblDrinks", tr("Number Of Drinks:"), this);
    auto *lblHours = WindowParts::caption("lblHours", tr("Hours Since First Drink:"), this);
    auto *lblSex = WindowParts::caption("lblSex", tr("Sex:"), this);
    auto *lblBAL = WindowParts::caption("lblBAL", tr("BAL:"), this);
    auto *label5 = WindowParts::caption("Label5", tr("12 oz Beer, 5 oz wine, or 1.25 oz hard liquor"), this);
    label5->setWordWrap(true); // one line in English, two in longer languages
    auto *label7 = WindowParts::caption("Label7",
        tr("This should be used as an estimate.  If you drink and need to drive have a designated driver."), this);
    label7->setWordWrap(true);
    auto *lblNotForDriving = WindowParts::caption("lblNotForDriving",
        tr("The result is a rough estimate and no guide to whether anyone can drive safely."), this);
    lblNotForDriving->setWordWrap(true);
    m_lblDescription = WindowParts::caption("lblDescription", QString(), this);
    m_lblDescription->setWordWrap(true);
    // Keeps two lines of room for the description even while it is empty, before any level has
    // been shown.
    m_lblDescription->setMinimumHeight(m_lblDescription->fontMetrics().lineSpacing() * 2);

    // 90 is the bar's starting value and the lowest weight in its pound range.
    m_txtWeight = numberBox("txtWeight", QStringLiteral("90"), this);
    lblWeight->setBuddy(m_txtWeight);
    // Up is heavier.
    m_vScroll1 = new QScrollBar(Qt::Vertical, this);
    m_vScroll1->setObjectName(QStringLiteral("VScroll1"));
    m_vScroll1->setInvertedAppearance(true);
    // Inverted controls make the wheel and the arrow keys follow the inverted appearance, so "up"
    // also means heavier from the keyboard.
    m_vScroll1->setInvertedControls(true);
    // The bar starts in pounds; unitChosen swaps the range when kilograms are chosen.
    m_vScroll1->setRange(kPoundsRange.least, kPoundsRange.most);
    m_vScroll1->setSingleStep(kPoundsRange.step);
    m_vScroll1->setPageStep(kPoundsRange.step);
    // Set before any connection is made, so the box is not written.
    m_vScroll1->setValue(90);
    m_vScroll1->setFixedHeight(m_txtWeight->sizeHint().height());
    m_cmbUnit = new QComboBox(this);
    m_cmbUnit->setObjectName(QStringLiteral("cmbUnit"));
    // Index 0 is pounds and 1 is kilograms, as unit() reads them.
    m_cmbUnit->addItems({ tr("lb"), tr("kg") });
    m_cmbUnit->setToolTip(tr("Pounds or kilograms"));

    m_txtDrinks = numberBox("txtDrinks", QStringLiteral("1"), this);
    lblDrinks->setBuddy(m_txtDrinks);
    m_txtHours = numberBox("txtHours", QStringLiteral("1"), this);
    lblHours->setBuddy(m_txtHours);
    m_cmbSex = new QComboBox(this);
    m_cmbSex->setObjectName(QStringLiteral("cmbSex"));
    m_cmbSex->addItems({ tr("Male"), tr("Female") });
    // Index 0 is male and 1 is female, as calculate reads them; it starts on female, like
    // Drinker's default.
    m_cmbSex->setCurrentIndex(1);
    lblSex->setBuddy(m_cmbSex);

    auto *cmdCalculate = WindowParts::button("cmdCalculate", tr("Calculate"), this);
    cmdCalculate->setDefault(true);
    m_txtBAL = new QLineEdit(this);
    m_txtBAL->setObjectName(QStringLiteral("txtBAL"));
    // Read-only: only showLevel writes the result.
    m_txtBAL->setReadOnly(true);
    lblBAL->setBuddy(m_txtBAL);

    // The bar writes the box, and typing moves the bar with its signals blocked, so the two never
    // feed each other.
    connect(m_vScroll1, &QScrollBar::valueChanged, this, &BloodAlcoholWindow::weightScrolled);
    connect(m_txtWeight, &QLineEdit::textEdited, this, &BloodAlcoholWindow::weightTyped);
    // Connected before the locale check, so choosing kilograms there already runs unitChosen: 90
    // lb becomes 41 kg, and the bar takes the kilogram range.
    connect(m_cmbUnit, &QComboBox::currentIndexChanged, this, &BloodAlcoholWindow::unitChosen);
    // Kilograms where the country weighs in them (the bare "C" locale names no country).
    if (QLocale().language() != QLocale::C && QLocale().measurementSystem() == QLocale::MetricSystem)
        m_cmbUnit->setCurrentIndex(1);
    connect(cmdCalculate, &QPushButton::clicked, this, &BloodAlcoholWindow::calculate);

    auto *weightRow = new QHBoxLayout;
    weightRow->addWidget(m_txtWeight, 1);
    weightRow->addWidget(m_vScroll1);
    weightRow->addWidget(m_cmbUnit);

    auto *form = new QGridLayout;
    form->addWidget(lblWeight, 0, 0);
    form->addLayout(weightRow, 0, 1);
    form->addWidget(lblDrinks, 1, 0);
    form->addWidget(m_txtDrinks, 1, 1);
    form->addWidget(label5, 2, 1);
    form->addWidget(lblHours, 3, 0);
    form->addWidget(m_txtHours, 3, 1);
    form->addWidget(lblSex, 4, 0);
    form->addWidget(m_cmbSex, 4, 1);
    form->addWidget(cmdCalculate, 5, 1, Qt::AlignRight);
    form->addWidget(lblBAL, 6, 0);
    form->addWidget(m_txtBAL, 6, 1);
    form->setColumnStretch(1, 1);

    auto *layout = new QVBoxLayout(this);
    // Without a database, m_lstDrinksHad and the other drinks-had controls stay null; unitChosen
    // and addDrinkHad check for that.
    if (m_db)
        layout->addWidget(buildDrinksHad());
    layout->addLayout(form);
    layout->addWidget(m_lblDescription);
    layout->addWidget(label7);
    layout->addWidget(lblNotForDriving);
    layout->addStretch(1);
    // Wrapped texts need the height their width gives them; a window never shorter than that keeps the two
    // notes apart.
    setMinimumWidth(420);
    resize(420, 380);
    // Run after the layout is complete, since it measures the layout's height.
    fitHeightToText();
}

void BloodAlcoholWindow::fitHeightToText()
{
    // At its narrowest the window's wrapped texts take the most lines: that height suits every width.
    setMinimumHeight(layout()->totalHeightForWidth(minimumWidth()));
    // The window only grows to fit; one the user has made taller is left as it is.
    if (height() < minimumHeight())
        resize(width(), minimumHeight());
}

WeightUnit BloodAlcoholWindow::unit() const
{
    return m_cmbUnit->currentIndex() == 1 ? WeightUnit::Kilograms : WeightUnit::Pounds;
}

void BloodAlcoholWindow::weightScrolled(int value)
{
    // setText does not emit textEdited, so weightTyped is not called back.
    m_txtWeight->setText(QString::number(value));
}

// A typed weight the bar can show moves the bar along, without writing back into the box.
void BloodAlcoholWindow::weightTyped(const QString &text)
{
    const std::optional<qint64> weight = wholeNumber(text);
    // A weight the bar cannot show, such as 400 lb, stays in the box while the bar stays where it
    // was.
    if (!weight || *weight < m_vScroll1->minimum() || *weight > m_vScroll1->maximum())
        return;
    // Without the blocker, setValue would emit valueChanged and rewrite the box, turning a typed
    // "180.4" into "180" mid-edit.
    const QSignalBlocker quiet(m_vScroll1);
    m_vScroll1->setValue(int(*weight));
}

// The weight in the box follows to the new unit, and the bar takes that unit's range.
void BloodAlcoholWindow::unitChosen()
{
    const WeightUnit to = unit();
    // m_shownUnit is the unit of the weight now in the box; the exchange hands back the old unit
    // to convert from.
    const WeightUnit from = std::exchange(m_shownUnit, to);
    const WeightRange &range = rangeOf(to);
    const std::optional<qint64> weight = wholeNumber(m_txtWeight->text());
    {
        // Blocked because a new range clamps the bar's value, which would otherwise write the
        // clamped value into the box before conversion: 300 lb would become "160".
        const QSignalBlocker quiet(m_vScroll1);
        m_vScroll1->setRange(range.least, range.most);
        m_vScroll1->setSingleStep(range.step);
        m_vScroll1->setPageStep(range.step);
    }
    // Text that is not a number, or is not above zero, is left as typed.
    if (weight && *weight > 0) {
        const qint64 converted = convertWeight(*weight, from, to);
        m_txtWeight->setText(QString::number(converted));
        // setText emits no textEdited, so the bar is moved by calling weightTyped directly.
        weightTyped(m_txtWeight->text());
    }
    // The alcohol of the drinks had follows the units: millilitres beside kilograms, ounces beside pounds.
    if (m_lstDrinksHad)
        showDrinksHad();
}

std::optional<qint64> BloodAlcoholWindow::readBox(QLineEdit *box, qint64 least, const QString &problem)
{
    const std::optional<qint64> value = wholeNumber(box->text());
    // least is 1 for the weight and 0 for the drinks and hours.
    if (value && *value >= least)
        return value;
    // Clears the earlier result so that it is not shown beside input that was just rejected.
    showLevel(QString(), QString());
    MessageBox::show(this, problem, windowTitle(), QMessageBox::Ok, QMessageBox::Warning);
    box->setFocus();
    box->selectAll();
    return std::nullopt;
}

void BloodAlcoholWindow::calculate()
{
    const std::optional<qint64> weight
        = readBox(m_txtWeight, 1, tr("Please enter the weight as a number greater than zero."));
    if (!weight)
        return;
    // The drinks had, when some are listed, say how much alcohol there was; the count of drinks is then not read.
    const std::optional<qint64> drinks = !m_had.isEmpty()
        ? std::optional<qint64>(0)
        : readBox(m_txtDrinks, 0, tr("Please enter the number of drinks as a number of zero or more."));
    // The boxes are read in order and the first bad one stops the calculation, so only one message
    // is shown.
    if (!drinks)
        return;
    const std::optional<qint64> hours
        = readBox(m_txtHours, 0, tr("Please enter the hours since the first drink as a number of zero or more."));
    if (!hours)
        return;

    // Every field is set except alcoholOunces, which stays nullopt unless drinks are listed.
    Drinker drinker;
    drinker.sex = m_cmbSex->currentIndex() == 0 ? Sex::Male : Sex::Female;
    drinker.weight = *weight;
    drinker.unit = unit();
    drinker.drinks = *drinks;
    drinker.hours = *hours;
    if (!m_had.isEmpty())
        drinker.alcoholOunces = DrinksHad::alcoholOunces(m_had);
    const Level level = estimate(drinker);
    // A negative level means the body has burnt more than was drunk; "0.0000" and the sober text
    // are shown.
    if (level < 0)
        showLevel(soberLevelText(), soberDescription());
    else
        showLevel(formatLevel(level), describe(level));
}

void BloodAlcoholWindow::showLevel(const QString &level, const QString &description)
{
    m_txtBAL->setText(level);
    m_lblDescription->setText(description);
    // The new description may wrap onto more lines, so the height is checked again.
    fitHeightToText();
}

QWidget *BloodAlcoholWindow::buildDrinksHad()
{
    auto *group = new QGroupBox(tr("Drinks Had"), this);
    group->setObjectName(QStringLiteral("fraDrinksHad"));
    m_txtDrinkHad = new QLineEdit(group);
    m_txtDrinkHad->setObjectName(QStringLiteral("txtDrinkHad"));
    m_txtDrinkHad->setPlaceholderText(tr("Drink name"));
    m_txtDrinkHad->setAccessibleName(tr("Drink had"));
    // Suggestions come from the name index as the user types: a million names are never all read.
    m_suggestions = new QStringListModel(this);
    // Matches case-insensitively against the list that suggestDrinks refills on every edit.
    auto *completer = new QCompleter(m_suggestions, m_txtDrinkHad);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    m_txtDrinkHad->setCompleter(completer);
    connect(m_txtDrinkHad, &QLineEdit::textEdited, this, &BloodAlcoholWindow::suggestDrinks);
    m_spnDrinkCount = new QSpinBox(group);
    m_spnDrinkCount->setObjectName(QStringLiteral("spnDrinkCount"));
    // From 1 to 50 per add; addDrinkHad caps a drink's total at 99.
    m_spnDrinkCount->setRange(1, 50);
    m_spnDrinkCount->setAccessibleName(tr("How many"));
    auto *add = WindowParts::button("cmdAddDrinkHad", tr("&Add"), group);
    auto *remove = WindowParts::button("cmdRemoveDrinkHad", tr("&Remove"), group);
    connect(add, &QPushButton::clicked, this, &BloodAlcoholWindow::addDrinkHad);
    connect(remove, &QPushButton::clicked, this, &BloodAlcoholWindow::removeDrinkHad);
    // Enter in the name box adds the drink, just as the Add button does.
    connect(m_txtDrinkHad, &QLineEdit::returnPressed, this, &BloodAlcoholWindow::addDrinkHad);

    // The columns are name, count and alcohol; showDrinksHad fills them row for row from m_had.
    m_lstDrinksHad = new QTableWidget(0, 3, group);
    m_lstDrinksHad->setObjectName(QStringLiteral("lstDrinksHad"));
    m_lstDrinksHad->setAccessibleName(tr("Drinks had"));
    m_lstDrinksHad->setHorizontalHeaderLabels({ tr("Drink"), tr("Count"), tr("Alcohol") });
    m_lstDrinksHad->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_lstDrinksHad->verticalHeader()->hide();
    // Not editable, so a row changes only through Add and Remove, and table rows stay index for
    // index with m_had, which removeDrinkHad relies on.
    m_lstDrinksHad->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_lstDrinksHad->setSelectionBehavior(QAbstractItemView::SelectRows);
    // At most about seven lines tall.
    m_lstDrinksHad->setMaximumHeight(m_lstDrinksHad->fontMetrics().lineSpacing() * 7);
    auto *note = WindowParts::caption("lblDrinksHad",
        tr("With drinks listed here, the alcohol their recipes hold counts in place of the number of drinks."), group);
    note->setWordWrap(true);

    auto *entry = new QHBoxLayout;
    entry->addWidget(m_txtDrinkHad, 1);
    entry->addWidget(m_spnDrinkCount);
    entry->addWidget(add);
    entry->addWidget(remove);
    auto *layout = new QVBoxLayout(group);
    layout->addLayout(entry);
    layout->addWidget(m_lstDrinksHad);
    layout->addWidget(note);
    return group;
}

void BloodAlcoholWindow::suggestDrinks(const QString &typed)
{
    QStringList names;
    // On every edit, at most 50 names starting with the typed text replace the suggestions.
    ErrorBoundary::run(this, [&] { names = DrinksHad::namesStartingWith(*m_db, typed, 50); });
    m_suggestions->setStringList(names);
}

bool BloodAlcoholWindow::addDrinkHad()
{
    // With no database or only blanks typed, nothing is added and false is returned.
    if (!m_db || m_txtDrinkHad->text().trimmed().isEmpty())
        return false;
    std::variant<DrinksHad::Drink, QString> found;
    // If run returns false, the list is left unchanged.
    if (!ErrorBoundary::run(this, [&] { found = DrinksHad::find(*m_db, m_txtDrinkHad->text()); }))
        return false;
    // find gives either the drink or a message; the message is shown and the name is kept so it
    // can be corrected.
    if (const QString *problem = std::get_if<QString>(&found)) {
        MessageBox::show(this, *problem, windowTitle(), QMessageBox::Ok, QMessageBox::Warning);
        m_txtDrinkHad->setFocus();
        return false;
    }
    DrinksHad::Drink drink = std::get<DrinksHad::Drink>(found);
    // The spin box count replaces whatever count find gave.
    drink.count = m_spnDrinkCount->value();
    // The same drink again adds to its count.
    auto same
        = std::find_if(m_had.begin(), m_had.end(), [&](const DrinksHad::Drink &had) { return had.id == drink.id; });
    // Drinks are matched by id, and the sum is capped: 60 and then 50 more give 99.
    if (same != m_had.end())
        same->count = std::min(same->count + drink.count, 99);
    else
        m_had.append(drink);
    // The entry is reset for the next drink only after a successful add.
    m_txtDrinkHad->clear();
    m_spnDrinkCount->setValue(1);
    showDrinksHad();
    return true;
}

void BloodAlcoholWindow::removeDrinkHad()
{
    const int row = m_lstDrinksHad->currentRow();
    // currentRow is -1 with no selection; the bound check also covers a table that does not match
    // m_had.
    if (row < 0 || row >= m_had.size())
        return;
    m_had.removeAt(row);
    showDrinksHad();
}

void BloodAlcoholWindow::showDrinksHad()
{
    const QLocale locale;
    // setRowCount drops the rows of removed drinks, and every remaining cell is recreated.
    m_lstDrinksHad->setRowCount(int(m_had.size()));
    for (int row = 0; row < m_had.size(); ++row) {
        const DrinksHad::Drink &drink = m_had.at(row);
        // Kilograms show whole millilitres, and pounds show ounces to one decimal, divided by
        // Measures::kOunce; unitChosen calls this again when the unit changes.
        const QString alcohol = unit() == WeightUnit::Kilograms
            ? tr("%1 ml").arg(locale.toString(drink.count * drink.alcoholMl, 'f', 0))
            : tr("%1 oz").arg(locale.toString(drink.count * drink.alcoholMl / Measures::kOunce, 'f', 1));
        const QStringList cells { drink.name, QString::number(drink.count), alcohol };
        for (int column = 0; column < cells.size(); ++column)
            m_lstDrinksHad->setItem(row, column, new QTableWidgetItem(cells.at(column)));
    }
    // The drinks box is disabled while drinks are listed, because calculate does not read it then.
    m_txtDrinks->setEnabled(m_had.isEmpty());
}
