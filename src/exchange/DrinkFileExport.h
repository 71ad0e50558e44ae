// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/ExchangeRecipes.h"

#include <QByteArray>
#include <QList>

// Writes drinks as one drink file (UTF-8), in the vocabulary the import reads and submissions send:
// <drinks><drink><name/><directions/><glassType/><ingredients><ingredient><amount/><type/><noAlcohol/>
// <substitute/></ingredient>…</ingredients></drink>…</drinks>.
QByteArray drinkFileOf(const QList<ExchangedDrink> &drinks);
