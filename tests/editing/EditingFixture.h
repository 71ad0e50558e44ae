// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/StoreFixture.h"
#include "editing/DrinkForm.h"
#include "store/ReferenceTables.h"

#include <QFile>
#include <QRegularExpression>

// A recipe database with the 25 glasses of the editing windows and a few ingredients:
//   1 Vodka (in stock), 2 Orange Juice (no alcohol, in stock), 3 Crème De Cacao, 4 Lime Juice (no alcohol).
inline void fillEditingBar(StoreFixture &store)
{
    // The glasses of the starter data, as a new installation has them.
    QFile glasses(qEnvironmentVariable("POURWELL_SOURCE_DIR") + QStringLiteral("/data/glasstypes.xml"));
    QVERIFY(glasses.open(QIODevice::ReadOnly));
    static const QRegularExpression glass(QStringLiteral("<glass id=\"(\\d+)\">([^<]+)</glass>"));
    for (auto it = glass.globalMatch(QString::fromUtf8(glasses.readAll())); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        ReferenceTables::addGlassType(*store.db, match.captured(1).toInt(), match.captured(2));
    }
    store.db->AddIngredientRow(QStringLiteral("Vodka"), QString(), QStringLiteral("False"));
    store.db->AddIngredientRow(QStringLiteral("Orange Juice"), QString(), QStringLiteral("True"));
    store.db->AddIngredientRow(QStringLiteral("Crème De Cacao"), QString(), QStringLiteral("False"));
    store.db->AddIngredientRow(QStringLiteral("Lime Juice"), QString(), QStringLiteral("True"));
    store.setInStock(1, true);
    store.setInStock(2, true);
}

// Makes every later write of a drink row fail, as a full disk or a damaged file would.
inline void failDrinkWrites(StoreFixture &store)
{
    store.db->database().executeScript(
        "CREATE TRIGGER FailDrinkWrites BEFORE INSERT ON Drinks BEGIN SELECT RAISE(ABORT, 'disk I/O error'); END;");
}
