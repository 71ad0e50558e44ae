// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPointF>

class QPainter;

namespace Pictures {

// Bottles and bar tools for the slideshow, each standing or lying with its base at the given point.

enum class BottleShape { Wine, Liquor, Liqueur, Beer };

void paintBottle(QPainter &p, QPointF base, qreal height, BottleShape shape, QColor glass, QColor label);
void paintShaker(QPainter &p, QPointF base, qreal height);
void paintJigger(QPainter &p, QPointF base, qreal height);
void paintStrainer(QPainter &p, QPointF centre, qreal radius);
void paintBarSpoon(QPainter &p, QPointF bowlEnd, QPointF discEnd);

} // namespace Pictures
