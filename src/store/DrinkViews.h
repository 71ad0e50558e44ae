// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/AvailabilityIndex.h"
#include "store/CompactDrinkList.h"
#include "store/DrinkListEntry.h"
#include "store/ViewFlag.h"

#include <QString>

#include <optional>

class DBLib;

// The five views of the drink list, numbered as the settings remember them (saveDrinkListSelection).
enum class DrinkView { AllDrinks = 1, CurrentStock = 2, NonAlcoholic = 3, CurrentStockNonAlcoholic = 4, Favorites = 5 };

// The view of that number, if it is one.
std::optional<DrinkView> drinkViewFromNumber(int number);
// The three views that ask which drinks can be made, and their cached flag.
bool isAvailabilityView(DrinkView view);
// Whether a view lists other drinks when the stock changes, or when the ingredients' marks (non-alcoholic) do.
bool dependsOnStock(DrinkView view);
bool dependsOnIngredientMarks(DrinkView view);
ViewFlag availabilityFlag(DrinkView view);

// How a view will be filled, decided before any name is read.
struct ViewPlan {
    enum class Source {
        AllDrinks, // every drink
        Favorites, // the favorites
        Cache, // an availability view read from its cached flags
        Compute, // an availability view worked out from the recipes, then cached
        StockEmpty, // an availability view that has no ingredient to work with: empty, caches untouched
        WithSubstitutes, // a stock view with substitutes counted as in stock: worked out, caches untouched
        Index, // an availability view answered from memory (AvailabilityIndex)
    };

    DrinkView view = DrinkView::AllDrinks;
    Source source = Source::AllDrinks;
    // The number that sizes the progress bar (for the availability views also the count they report).
    double count = 0;
    // Why a stock view is empty, for the user; only with Source::StockEmpty.
    QString emptyStockMessage;
};

// Decides and reads the drinks of a view: whether an availability view can use its cache, which count
// sizes its progress, and when the stock is too empty to offer anything.
class DrinkViews
{
public:
    static QString stockEmptyTitle();

    explicit DrinkViews(DBLib &db)
        : m_db(db)
    { }

    // Whether the stock views count an ingredient as in stock when one of its substitute group is.
    void setCountSubstitutes(bool on) { m_countSubstitutes = on; }

    ViewPlan plan(DrinkView view);
    // The drinks of a planned view. Computing a view also stores its flags.
    CompactDrinkList read(const ViewPlan &plan, const ProgressCallback &progress = {});

private:
    // The index's rule for an availability view as the substitutes are counted now.
    AvailabilityIndex::Rule indexRule(DrinkView view) const;

    DBLib &m_db;
    bool m_countSubstitutes = false;
};
