// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/DrinkViews.h"

#include "store/DBLib.h"
#include "store/StockPlanning.h"

#include <QCoreApplication>

namespace {

// The context of these texts for translators.
struct Texts {
    // This gives Texts a static tr under the "DrinkViews" context, so the strings below translate
    // without any class deriving from QObject.
    Q_DECLARE_TR_FUNCTIONS(DrinkViews)
};

} // namespace

QString DrinkViews::stockEmptyTitle()
{
    return Texts::tr("Stock List Is Empty");
}

std::optional<DrinkView> drinkViewFromNumber(int number)
{
    // A number from AllDrinks's value to Favorites's value is cast straight to the enum; any other
    // gives nullopt.
    if (number < int(DrinkView::AllDrinks) || number > int(DrinkView::Favorites))
        return std::nullopt;
    return DrinkView(number);
}

bool isAvailabilityView(DrinkView view)
{
    return view == DrinkView::CurrentStock || view == DrinkView::NonAlcoholic
        || view == DrinkView::CurrentStockNonAlcoholic;
}

bool dependsOnStock(DrinkView view)
{
    return view == DrinkView::CurrentStock || view == DrinkView::CurrentStockNonAlcoholic;
}

bool dependsOnIngredientMarks(DrinkView view)
{
    return view == DrinkView::NonAlcoholic || view == DrinkView::CurrentStockNonAlcoholic;
}

// AllDrinks and Favorites fall to the default and get CurrentStock; plan handles those two before
// it calls this.
ViewFlag availabilityFlag(DrinkView view)
{
    switch (view) {
    case DrinkView::NonAlcoholic:
        return ViewFlag::NonAlcoholic;
    case DrinkView::CurrentStockNonAlcoholic:
        return ViewFlag::CurrentStockNonAlcoholic;
    default:
        return ViewFlag::CurrentStock;
    }
}

namespace {

ViewPlan stockEmpty(ViewPlan plan, ViewFlag flag)
{
    plan.source = ViewPlan::Source::StockEmpty;
    // read returns an empty list for this source. The message is chosen by whether the view asks
    // for non-alcoholic stock.
    plan.emptyStockMessage = flag == ViewFlag::CurrentStock
        ? Texts::tr("You need at least one ingredient in the current stock list to use this feature")
        : QStringLiteral("You need at least one non-alcoholic ingredient in the current stock list to use "
                         "this feature");
    return plan;
}

} // namespace

AvailabilityIndex::Rule DrinkViews::indexRule(DrinkView view) const
{
    using Rule = AvailabilityIndex::Rule;
    // The non-alcoholic view never counts substitutes; the two stock views pick the rule with or
    // without them by m_countSubstitutes.
    switch (availabilityFlag(view)) {
    case ViewFlag::NonAlcoholic:
        return Rule::NonAlcoholic;
    case ViewFlag::CurrentStockNonAlcoholic:
        return m_countSubstitutes ? Rule::BothWithSubstitutes : Rule::Both;
    case ViewFlag::CurrentStock:
        break;
    }
    return m_countSubstitutes ? Rule::StockWithSubstitutes : Rule::Stock;
}

// The checks run in order. All drinks and favorites are counted directly; then the availability
// index answers when present; then a current view cache if substitutes do not count. After that an
// empty stock gives the stock-empty plan, substitutes are worked out, or the view is computed from
// scratch.
ViewPlan DrinkViews::plan(DrinkView view)
{
    const QString drinks = QStringLiteral("Drinks");
    ViewPlan plan;
    plan.view = view;
    if (view == DrinkView::AllDrinks) {
        plan.source = ViewPlan::Source::AllDrinks;
        plan.count = m_db.GetCount(drinks, QString());
        return plan;
    }
    if (view == DrinkView::Favorites) {
        plan.source = ViewPlan::Source::Favorites;
        plan.count = m_db.GetCount(drinks, QStringLiteral("Favorite"));
        return plan;
    }

    const ViewFlag flag = availabilityFlag(view);
    // Substitutes only matter for what the stock holds, so the non-alcoholic view alone ignores
    // them.
    const bool substitutesCount = m_countSubstitutes && flag != ViewFlag::NonAlcoholic;
    if (const AvailabilityIndex *index = m_db.availabilityIndex()) {
        // The non-alcoholic view needs no stock, so only the stock views can be empty.
        if (flag != ViewFlag::NonAlcoholic && m_db.countViewIngredients(flag) == 0)
            return stockEmpty(plan, flag);
        plan.source = ViewPlan::Source::Index;
        plan.count = double(index->count(indexRule(view)));
        return plan;
    }
    // The view cache holds availability without substitutes, so it is used only when they do not
    // count.
    if (!substitutesCount && m_db.IsViewCacheCurrent(flag)) {
        plan.source = ViewPlan::Source::Cache;
        plan.count = m_db.GetCount(drinks, flagKey(flag) + QStringLiteral("Known"));
        return plan;
    }
    if (flag != ViewFlag::NonAlcoholic && m_db.countViewIngredients(flag) == 0)
        return stockEmpty(plan, flag);
    if (substitutesCount) {
        plan.source = ViewPlan::Source::WithSubstitutes;
        // Every drink is counted, not the result, so the count is a size for progress only.
        plan.count = m_db.GetCount(drinks, QString());
        return plan;
    }
    plan.source = ViewPlan::Source::Compute;
    // The size of the progress bar. For the stock views it is the number of drinks, which the engine counts from
    // an index, rather than the number of recipe lines in stock, whose count costs more than the view itself.
    if (flag == ViewFlag::CurrentStockNonAlcoholic && m_db.IsViewCacheCurrent(ViewFlag::NonAlcoholic))
        plan.count = m_db.GetCount(drinks, QStringLiteral("NonAlcoholicKnown"));
    else
        plan.count = m_db.GetCount(drinks, QString());
    return plan;
}

CompactDrinkList DrinkViews::read(const ViewPlan &plan, const ProgressCallback &progress)
{
    // The plans of these sources count exactly the drinks that will be read.
    const auto expected = qsizetype(plan.count);
    switch (plan.source) {
    case ViewPlan::Source::AllDrinks:
        // The index holds every drink in the list's order: the list shares its names instead of reading them again.
        if (const AvailabilityIndex *index = m_db.availabilityIndex())
            return index->allDrinks();
        // Without the index the drinks are read from the database, with the count as the expected
        // size.
        return m_db.readAllDrinks(progress, expected);
    case ViewPlan::Source::Favorites:
        return m_db.readFavorites(progress, expected);
    case ViewPlan::Source::Cache:
        return m_db.readCachedView(availabilityFlag(plan.view), progress, expected);
    case ViewPlan::Source::Compute:
        // This gets no expected size, since a Compute plan counts progress steps, not the drinks
        // found.
        return m_db.computeView(availabilityFlag(plan.view), progress);
    case ViewPlan::Source::WithSubstitutes:
        return StockPlanning::makeableWithSubstitutes(m_db, plan.view == DrinkView::CurrentStockNonAlcoholic);
    case ViewPlan::Source::Index:
        // If the index is absent when the plan is read, the view is worked out instead.
        if (const AvailabilityIndex *index = m_db.availabilityIndex())
            return index->drinks(indexRule(plan.view));
        return m_db.computeView(availabilityFlag(plan.view), progress);
    case ViewPlan::Source::StockEmpty:
        break;
    }
    // StockEmpty ends here with an empty list.
    return {};
}
