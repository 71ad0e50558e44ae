// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPointF>

class QPainter;

namespace Pictures {

// Garnishes and small props, each drawn in its own coordinates around the given point.

// A round slice of citrus seen face on; `angle` turns the cut slit that sits on a rim.
void paintCitrusWheel(QPainter &p, QPointF centre, qreal radius, QColor rind, QColor flesh, qreal angle);
// A wedge of lime (half a wheel, cut along its diameter), turned by `angle` degrees.
void paintLimeWedge(QPainter &p, QPointF centre, qreal radius, qreal angle);
void paintCherry(QPainter &p, QPointF centre, qreal radius, qreal stemAngle);
void paintOlive(QPainter &p, QPointF centre, qreal radius, qreal angle);
void paintPick(QPainter &p, QPointF from, QPointF to, QColor colour);
void paintStraw(QPainter &p, QPointF bottom, QPointF top, qreal width, QColor colour);
void paintMintSprig(QPainter &p, QPointF base, qreal size, qreal angle);
void paintMintLeaf(QPainter &p, QPointF base, qreal length, qreal angle);
// A paper cocktail umbrella; `tip` is the top of the canopy and the stick runs down to `stickEnd`.
void paintUmbrella(QPainter &p, QPointF tip, QPointF stickEnd, qreal radius, QColor colour);
void paintOrangePeel(QPainter &p, QPointF top, qreal length);
void paintPineappleWedge(QPainter &p, QPointF centre, qreal size, qreal angle);
void paintIceCube(QPainter &p, QPointF centre, qreal size, qreal angle);

} // namespace Pictures
