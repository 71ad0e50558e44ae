// SPDX-License-Identifier: GPL-3.0-or-later
// The filter beside the views: the list narrowed to drinks with a tag, a rating or a strength, and put in order of
// strength when asked.
#include "mainwindow/DrinkListModel.h"
#include "mainwindow/DrinkListView.h"
#include "mainwindow/MainWindow.h"
#include "platform/widgets/ErrorBoundary.h"
#include "recipes/DrinkStrengthCache.h"
#include "store/DBLib.h"
#include "store/DrinkPersonal.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>

namespace {

// Builds one filter box. The tooltip also names the box and its popup list for accessibility, and
// the box is sized from six characters rather than from its longest entry.
QComboBox *filterBox(const char *name, const QString &toolTip, QWidget *parent)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(QLatin1StringView(name));
    box->setToolTip(toolTip);
    box->setAccessibleName(toolTip);
    box->view()->setAccessibleName(toolTip);
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(6);
    return box;
}

} // namespace

// In each box, index 0 means no narrowing. The tag box tells this by index alone, since its items
// carry no data. The rating items carry the least number of stars, with 0 for any rating. The
// strength items carry a DrinkFilter::Strength value.
QWidget *MainWindow::buildFilterRow(QWidget *parent)
{
    auto *row = new QWidget(parent);
    row->setObjectName(QStringLiteral("paneFilter"));
    m_cboTagFilter = filterBox("cboTagFilter", tr("Only drinks with this tag"), row);
    m_cboTagFilter->addItem(tr("All tags"));
    m_cboRatingFilter = filterBox("cboRatingFilter", tr("Only drinks rated this well"), row);
    m_cboRatingFilter->addItem(tr("Any rating"), 0);
    // The top star count is listed alone. Each lower count reads "or more", since it also lets
    // higher ratings through.
    for (int stars = DrinkPersonal::kMostStars; stars >= 1; --stars)
        m_cboRatingFilter->addItem(stars == DrinkPersonal::kMostStars
                ? DrinkPersonal::starsText(stars)
                : tr("%1 or more").arg(DrinkPersonal::starsText(stars)),
            stars);
    m_cboStrengthFilter = filterBox("cboStrengthFilter", tr("Only drinks of this strength"), row);
    m_cboStrengthFilter->addItem(tr("Any strength"), int(DrinkFilter::Strength::Any));
    m_cboStrengthFilter->addItem(tr("Light (under 10% ABV)"), int(DrinkFilter::Strength::Light));
    m_cboStrengthFilter->addItem(tr("Medium (10 to 20% ABV)"), int(DrinkFilter::Strength::Medium));
    m_cboStrengthFilter->addItem(tr("Strong (20% ABV or more)"), int(DrinkFilter::Strength::Strong));

    auto *layout = new QGridLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    // One box a row: side by side, the rating and strength boxes cut their words short in longer languages
    // ("Cualquier valorac").
    layout->addWidget(m_cboTagFilter, 0, 0);
    layout->addWidget(m_cboRatingFilter, 1, 0);
    layout->addWidget(m_cboStrengthFilter, 2, 0);
    // activated fires only on a user's choice. When refreshTagFilter or clearFilter set a box in
    // code, they start no reload.
    for (QComboBox *box : { m_cboTagFilter, m_cboRatingFilter, m_cboStrengthFilter })
        connect(box, &QComboBox::activated, this, &MainWindow::filterChanged);
    return row;
}

// Builds a DrinkFilter from the three boxes. Choosing the entry already in force compares equal
// and reads nothing again. Otherwise the list is hidden while LoadDrinks refills it.
void MainWindow::filterChanged()
{
    DrinkFilter chosen;
    chosen.tag = m_cboTagFilter->currentIndex() > 0 ? m_cboTagFilter->currentText() : QString();
    chosen.leastStars = m_cboRatingFilter->currentData().toInt();
    chosen.strength = DrinkFilter::Strength(m_cboStrengthFilter->currentData().toInt());
    if (chosen == m_filter)
        return;
    m_filter = chosen;
    m_lstDrinks->hide();
    LoadDrinks(false);
    m_lstDrinks->show();
}

// Keeps the "All tags" entry at index 0 and rebuilds the rest, with signals blocked. The tag is
// matched with MatchFixedString, so case does not matter. When the chosen tag is no longer in use,
// findText gives -1 and qMax shows "All tags".
void MainWindow::refreshTagFilter()
{
    QStringList tags;
    ErrorBoundary::run(this, [&] { tags = DrinkPersonal::allTags(m_db); });
    const QSignalBlocker quiet(m_cboTagFilter);
    while (m_cboTagFilter->count() > 1)
        m_cboTagFilter->removeItem(1);
    m_cboTagFilter->addItems(tags);
    const int chosen = m_filter.tag.isEmpty() ? 0 : m_cboTagFilter->findText(m_filter.tag, Qt::MatchFixedString);
    m_cboTagFilter->setCurrentIndex(qMax(chosen, 0));
}

// Resets the filter and the boxes with signals blocked, and reloads nothing. The caller fills the
// list afterwards, as showSavedDrink does through runViewMenu.
void MainWindow::clearFilter()
{
    m_filter = {};
    for (QComboBox *box : { m_cboTagFilter, m_cboRatingFilter, m_cboStrengthFilter }) {
        const QSignalBlocker quiet(box);
        box->setCurrentIndex(0);
    }
}

// Without an active filter, the view is read as planned. With one, the ids of passing drinks are
// worked out first. Any other view is read in full, and then only those ids are kept.
CompactDrinkList MainWindow::readView(const ViewPlan &plan, const ProgressCallback &progress)
{
    if (!m_filter.isActive())
        return m_views.read(plan, progress);
    const QList<qint32> passing = DrinkFilters::passing(m_db, m_filter);
    // Over every drink, the few that pass are read by id instead of every name.
    if (plan.view == DrinkView::AllDrinks)
        return DrinkFilters::readDrinks(m_db, passing);
    return m_views.read(plan, progress).keepingIds(passing);
}

void MainWindow::rateSelectedDrink(int stars)
{
    // selectedDrinkId gives 0 when no drink is selected.
    const qint32 id = selectedDrinkId();
    if (id == 0)
        return;
    // An undo step like any change to a drink: a click by mistake costs nothing.
    ErrorBoundary::run(this, [&] {
        const UndoSnapshots::Drink before = UndoSnapshots::takeDrink(m_db, id);
        DrinkPersonal::setRating(m_db, id, stars);
        recordDrinkChange(tr("Rate Drink"), { before }, { UndoSnapshots::takeDrink(m_db, id) }, id);
    });
    // Runs even when the rating failed inside the boundary, so the pane shows what the database
    // holds.
    showSelectedDrink();
}

// Puts the drinks in list order first, then sorts stably by cached strength, strongest first.
void MainWindow::orderByStrength(CompactDrinkList &drinks)
{
    drinks.putInListOrder();
    const QHash<qint32, double> strengths = DrinkStrengthCache::allStrengths(m_db);
    // Suppose a is 30 and b has no known strength: (a, b) gives true and (b, a) gives false, so a
    // comes first. Two unknowns give false both ways and keep their order.
    drinks.stableSortByIds([&strengths](qint32 a, qint32 b) {
        const auto first = strengths.constFind(a);
        const auto second = strengths.constFind(b);
        if (second == strengths.constEnd())
            return first != strengths.constEnd();
        return first != strengths.constEnd() && *first > *second;
    });
}
