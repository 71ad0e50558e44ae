// SPDX-License-Identifier: GPL-3.0-or-later
#include "planning/BuyNextWindow.h"

#include "appearance/WindowParts.h"

#include "appearance/SchemeRule.h"
#include "platform/Settings.h"
#include "platform/widgets/ErrorBoundary.h"
#include "store/DBLib.h"
#include "store/IngredientLists.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Where an ingredient's entry is in m_entries; its drinks are listed when it is first opened.
constexpr int kEntryRole = Qt::UserRole;
// This role marks an ingredient whose drinks have already been added as children, so opening it
// again adds no duplicates.
constexpr int kFilledRole = Qt::UserRole + 1;

// A count of 1 gives "1 drink"; a count of 3 gives "3 drinks".
QString drinksText(qsizetype count)
{
    return count == 1 ? QStringLiteral("1 drink") : QStringLiteral("%1 drinks").arg(count);
}

} // namespace

// The constructor only builds and wires the widgets. Both lists stay empty until load() reads the
// rankings.
BuyNextWindow::BuyNextWindow(DBLib &db, QWidget *parent)
    : QDialog(parent)
    , m_db(db)
    , m_summary(new QLabel(this))
    , m_tree(new QTreeWidget(this))
    , m_closerCaption(new QLabel(tr("Brings most drinks one step closer:"), this))
    , m_closerTree(new QTreeWidget(this))
    , m_status(new QLabel(this))
{
    setObjectName(QStringLiteral("frmBuyNext"));
    setWindowTitle(tr("What To Buy Next"));
    m_summary->setObjectName(QStringLiteral("lblSummary"));
    m_summary->setWordWrap(true);
    markAsCaption(m_summary);
    m_tree->setObjectName(QStringLiteral("treeBuyNext"));
    m_tree->setAccessibleName(tr("Ingredients that complete a drink"));
    m_tree->setHeaderLabels({ tr("Ingredient"), tr("Completes") });
    // Extended selection lets several ingredients go to the shopping list in one press.
    m_tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The name column takes the spare width; load() sizes the count column to its contents.
    m_tree->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_tree->header()->setStretchLastSection(false);
    m_closerCaption->setObjectName(QStringLiteral("lblStepCloser"));
    markAsCaption(m_closerCaption);
    m_closerTree->setObjectName(QStringLiteral("treeStepCloser"));
    m_closerTree->setAccessibleName(tr("Ingredients that bring drinks closer"));
    m_closerTree->setHeaderLabels({ tr("Ingredient"), tr("Two away") });
    m_closerTree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The lower list never gets children, so no expand decoration is drawn.
    m_closerTree->setRootIsDecorated(false);
    m_closerTree->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_closerTree->header()->setStretchLastSection(false);
    m_status->setObjectName(QStringLiteral("lblStatus"));

    auto *add = new QPushButton(tr("&Add to Shopping List"), this);
    add->setObjectName(QStringLiteral("cmdAddToShoppingList"));
    auto *close = new QPushButton(tr("Close"), this);
    close->setObjectName(QStringLiteral("cmdClose"));
    // Enter in either tree is wired below to add the selection, so it does not reach this default
    // button.
    close->setDefault(true);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_status, 1);
    buttons->addWidget(add);
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_summary);
    // The upper list gets three parts of the spare height and the lower list two.
    layout->addWidget(m_tree, 3);
    layout->addWidget(m_closerCaption);
    layout->addWidget(m_closerTree, 2);
    layout->addLayout(buttons);
    resize(480, 620);
    applyColorScheme(this, ColorScheme::current());

    // Expanding an ingredient reads its drinks on demand; any error is shown through
    // ErrorBoundary.
    connect(m_tree, &QTreeWidget::itemExpanded, this,
        [this](QTreeWidgetItem *item) { ErrorBoundary::run(this, [&] { fillDrinks(item); }); });
    connect(add, &QPushButton::clicked, this,
        [this] { ErrorBoundary::run(this, [this] { addSelectedToShoppingList(); }); });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    for (QTreeWidget *tree : { m_tree, m_closerTree })
        WindowParts::onEnter(tree, [this] { ErrorBoundary::run(this, [this] { addSelectedToShoppingList(); }); });
}

void BuyNextWindow::load()
{
    // The setting is read once and kept in m_substitutes, so the drinks listed later under an
    // entry are counted the same way as the ranking, even if the setting changes in between.
    const bool substitutes = Settings::CountSubstitutes.get();
    m_substitutes = substitutes;
    m_entries = StockPlanning::buyNext(m_db, substitutes);
    // Only purchases that complete something belong in the first list.
    m_entries.removeIf([](const StockPlanning::BuyNextEntry &entry) { return entry.completes == 0; });
    m_tree->clear();
    QList<QTreeWidgetItem *> items;
    items.reserve(m_entries.size());
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        const StockPlanning::BuyNextEntry &entry = m_entries.at(i);
        auto *item = new QTreeWidgetItem({ entry.ingredient, drinksText(entry.completes) });
        item->setData(0, kEntryRole, int(i));
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        // The indicator shows before any child exists; without it the item could not be expanded,
        // and fillDrinks would never run.
        item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
        items.append(item);
    }
    m_tree->addTopLevelItems(items);
    m_tree->resizeColumnToContents(1);
    const qsizetype useful = m_entries.size();

    // This list is not filtered, so an entry with a count of 0 is still shown.
    m_closer = StockPlanning::stepCloser(m_db, substitutes);
    m_closerTree->clear();
    QList<QTreeWidgetItem *> closer;
    closer.reserve(m_closer.size());
    for (qsizetype i = 0; i < m_closer.size(); ++i) {
        auto *item = new QTreeWidgetItem({ m_closer.at(i).ingredient, drinksText(m_closer.at(i).drinks) });
        item->setData(0, kEntryRole, int(i));
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        closer.append(item);
    }
    m_closerTree->addTopLevelItems(closer);
    m_closerTree->resizeColumnToContents(1);
    const QString counted = substitutes ? tr(" (substitutes count as in stock)") : QString();
    // For zero entries there is a fixed text. For one entry there is a singular text. Otherwise
    // the count is formatted for the locale, so 1234 shows as "1,234" in an English locale.
    m_summary->setText(useful == 0 ? tr("No single ingredient would complete another drink.")
            : useful == 1
            ? tr("1 ingredient would complete at least one more drink%1. Open it to see its drinks.").arg(counted)
            : tr("%1 ingredients would each complete at least one more drink%2. Open one to see its drinks.")
                  .arg(QLocale().toString(useful))
                  .arg(counted));
}

void BuyNextWindow::fillDrinks(QTreeWidgetItem *item)
{
    // Drink rows have a parent and are skipped, as are ingredients that were already filled.
    if (item->parent() || item->data(0, kFilledRole).toBool())
        return;
    // The item is marked before the read, so a second expand signal cannot start a second fill.
    item->setData(0, kFilledRole, true);
    const StockPlanning::BuyNextEntry &entry = m_entries.at(item->data(0, kEntryRole).toInt());
    // Read when opened: at a million drinks, the names behind every entry would cost more than the ranking.
    const QList<StockPlanning::UnlockedDrink> completed
        = StockPlanning::drinksCompletedBy(m_db, entry.ingredientId, m_substitutes);
    QList<QTreeWidgetItem *> drinks;
    drinks.reserve(completed.size());
    for (const StockPlanning::UnlockedDrink &drink : completed) {
        auto *child = new QTreeWidgetItem({ drink.name });
        // Drink rows are enabled but not selectable, so the selection only ever holds ingredients.
        child->setFlags(Qt::ItemIsEnabled);
        drinks.append(child);
    }
    item->addChildren(drinks);
}

void BuyNextWindow::addSelectedToShoppingList()
{
    // The set keeps each ingredient id once. The second loop only adds a name when its id is not
    // already chosen, so an ingredient selected in both lists is named once.
    QSet<qint32> chosen;
    QStringList names;
    for (QTreeWidgetItem *item : m_tree->selectedItems()) {
        if (item->parent())
            continue;
        const StockPlanning::BuyNextEntry &entry = m_entries.at(item->data(0, kEntryRole).toInt());
        chosen.insert(entry.ingredientId);
        names.append(entry.ingredient);
    }
    for (QTreeWidgetItem *item : m_closerTree->selectedItems()) {
        const StockPlanning::StepCloserEntry &entry = m_closer.at(item->data(0, kEntryRole).toInt());
        if (!chosen.contains(entry.ingredientId))
            names.append(entry.ingredient);
        chosen.insert(entry.ingredientId);
    }
    // With nothing selected, only the status changes and the shopping list is not written.
    if (chosen.isEmpty()) {
        m_status->setText(tr("Select the ingredients to add first."));
        return;
    }
    // The current list is joined with the choice and saved whole. For example, a list of {3, 5}
    // with {5, 7} chosen saves {3, 5, 7}.
    QSet<qint32> list;
    for (const IngredientLists::Item &item : IngredientLists::read(m_db, IngredientLists::List::ShoppingList).listed)
        list.insert(item.id);
    IngredientLists::save(m_db, IngredientLists::List::ShoppingList, list | chosen);
    m_status->setText(tr("Added to the shopping list: %1.").arg(names.join(QStringLiteral(", "))));
}
