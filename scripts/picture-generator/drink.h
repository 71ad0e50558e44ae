// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "vessel.h"

#include <QColor>
#include <QFlags>
#include <QList>

class QPainter;

namespace Pictures {

enum class Garnish {
    Olive = 1 << 0,
    Cherry = 1 << 1,
    LimeWedge = 1 << 2,
    LemonWheel = 1 << 3,
    LimeWheel = 1 << 4,
    OrangeSlice = 1 << 5,
    Mint = 1 << 6,
    Umbrella = 1 << 7,
    SaltRim = 1 << 8,
    OrangePeel = 1 << 9,
    Pineapple = 1 << 10,
};
Q_DECLARE_FLAGS(Garnishes, Garnish)
Q_DECLARE_OPERATORS_FOR_FLAGS(Garnishes)

// One band of a layered drink.
struct Layer {
    QColor colour;
    qreal share; // of the drink's height
};

// What is in and on a glass.
struct Drink {
    QColor liquid {}; // invalid for an empty glass
    qreal level = 0.75; // height of the surface: 0 at the inside floor, 1 at the rim
    QList<Layer> layers {}; // bands from the bottom up, drawn instead of `liquid` when given
    QColor topping {}; // foam or cream floating on the drink
    qreal toppingDepth = 0; // in pixels
    bool bubbles = false;
    int ice = 0; // number of ice cubes
    QColor straw {}; // invalid for no straw
    Garnishes garnish {};
    qreal garnishSize = 1.0; // scale of the garnishes, for glasses much smaller or larger than usual
};

// Everything seen through the glass: draw after Vessel::paintBack and before Vessel::paintFront.
void pour(QPainter &p, const Vessel &vessel, const Drink &drink);

// Everything on and above the rim: draw after Vessel::paintFront.
void dress(QPainter &p, const Vessel &vessel, const Drink &drink);

// Part of the inside from `top` down to `bottom`, with the curved front edge that a surface shows at `bottom`.
QPainterPath liquidBand(const Vessel &vessel, qreal top, qreal bottom);

} // namespace Pictures
