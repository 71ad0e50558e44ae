// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

// The three cached availability views of the drink list. Each has a Yes/No column of that name
// in Drinks and a column with "Update" appended in Settings telling whether the cache is current.
enum class ViewFlag {
    CurrentStock,
    NonAlcoholic,
    CurrentStockNonAlcoholic,
};

// The column name, which is also the flag key: "CurrentStock", "NonAlcoholic", "CurrentStockNonAlcoholic".
QString flagKey(ViewFlag flag);
std::optional<ViewFlag> viewFlagFromKey(const QString &key);
