// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exchange/JsonLdRecipes.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The recipes a web page embeds for search engines: its <script type="application/ld+json"> blocks, found by an HTML
// parser (so a block inside a comment, or text that only looks like a tag, is not one).
struct WebPageRecipes {
    QList<WebRecipe> recipes;
    // Blocks that could not be read, each with its place and why; the others' recipes still count.
    QStringList unreadBlocks;

    static constexpr qint64 kLargestPage = 16 * 1024 * 1024;
    static constexpr int kMostBlocks = 1000;
};

// Throws DrinkFileError naming the page when it is larger than kLargestPage, holds more than kMostBlocks JSON-LD
// blocks, or no recipe at all (saying why: no block, only unreadable ones, or recipes marked up as microdata, which
// is not read).
WebPageRecipes readWebPageRecipes(const QByteArray &html, const QString &sourceName);
