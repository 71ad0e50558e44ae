// SPDX-License-Identifier: GPL-3.0-or-later
#include "drink.h"

#include "garnish.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Pictures {

namespace {

// Returns a copy of the colour with only its alpha replaced, since the argument is taken by value.
QColor withAlpha(QColor colour, int alpha)
{
    colour.setAlpha(alpha);
    return colour;
}

qreal surfaceY(const Vessel &vessel, const Drink &drink)
{
    return vessel.levelY(drink.level);
}

qreal topY(const Vessel &vessel, const Drink &drink)
{
    // Screen y grows downward, so the topping's upper edge lies toppingDepth above the liquid
    // surface; with no topping both are the same y.
    return surfaceY(vessel, drink) - drink.toppingDepth;
}

// Colour of the drink as seen across the glass: deeper at the sides.
QLinearGradient liquidGradient(const Vessel &vessel, QColor colour)
{
    // The gradient runs from 1.2 rim radii left of the centre to as far right, a little wider than
    // the glass, so the dark ends fall just outside the walls. With cx 100 and rimR 50 it spans x
    // 40 to 160.
    const qreal r = vessel.rimR * 1.2;
    QLinearGradient gradient(vessel.cx - r, 0, vessel.cx + r, 0);
    gradient.setColorAt(0.0, colour.darker(140));
    gradient.setColorAt(0.35, colour.lighter(112));
    gradient.setColorAt(0.6, colour);
    gradient.setColorAt(1.0, colour.darker(135));
    return gradient;
}

void paintSurface(QPainter &p, const Vessel &vessel, qreal y, QColor colour)
{
    const QRectF surface = vessel.innerEllipse(y);
    // Near a pointed floor the cross-section shrinks to almost nothing, and an ellipse under 2
    // pixels wide would only show as a dot of outline.
    if (surface.width() < 2)
        return;
    p.setPen(QPen(withAlpha(colour.darker(125), 200), 1.0));
    p.setBrush(withAlpha(colour.lighter(122), colour.alpha()));
    p.drawEllipse(surface);
    p.setPen(QPen(QColor(255, 255, 255, 140), 1.4, Qt::SolidLine, Qt::RoundCap));
    // Qt takes arc angles in sixteenths of a degree, so this is a highlight from 30 to 90 degrees
    // on an ellipse inset 12% at each side and 20% from the top.
    p.drawArc(
        surface.adjusted(surface.width() * 0.12, surface.height() * 0.2, -surface.width() * 0.12, 0), 30 * 16, 60 * 16);
}

void paintLiquid(QPainter &p, const Vessel &vessel, const Drink &drink)
{
    const qreal surface = surfaceY(vessel, drink);
    QList<Layer> layers = drink.layers;
    // A drink without layers is one band of its liquid colour filling the whole depth.
    if (layers.isEmpty())
        layers.append({ drink.liquid, 1.0 });
    qreal bottom = vessel.floorY;
    p.setPen(Qt::NoPen);
    for (const Layer &layer : layers) {
        // Bands stack from the floor up, each share being a fraction of the whole floor-to-surface
        // depth. With floorY 300, surface 200 and shares 0.5 and 0.5, the bands are 250–300 and
        // then 200–250.
        const qreal top = bottom - layer.share * (vessel.floorY - surface);
        p.setBrush(liquidGradient(vessel, layer.colour));
        p.drawPath(liquidBand(vessel, top, bottom));
        bottom = top;
    }
    // The visible surface takes the colour of the uppermost layer.
    paintSurface(p, vessel, surface, layers.last().colour);
}

void paintBubbles(QPainter &p, const Vessel &vessel, const Drink &drink, QRandomGenerator &random)
{
    const qreal surface = surfaceY(vessel, drink);
    // Bubbles keep 6 pixels below the surface so none sits on the surface ellipse.
    const QPainterPath region = liquidBand(vessel, surface + 6, vessel.floorY);
    const QRectF box = region.boundingRect();
    p.setBrush(QColor(255, 255, 255, 70));
    p.setPen(QPen(QColor(255, 255, 255, 190), 0.9));
    for (int i = 0; i < 60; ++i) {
        const QPointF at(box.left() + random.bounded(box.width()), box.top() + random.bounded(box.height()));
        // Points are drawn over the band's bounding box and those outside the band are skipped, so
        // fewer than 60 bubbles appear. Both coordinates are still drawn from the generator, which
        // keeps the sequence fixed for later use.
        if (!region.contains(at))
            continue;
        // Bubble radii fall between 0.8 and 2.4 pixels.
        const qreal r = 0.8 + random.bounded(1.6);
        p.drawEllipse(at, r, r);
    }
}

void paintTopping(QPainter &p, const Vessel &vessel, const Drink &drink, QRandomGenerator &random)
{
    const qreal bottom = surfaceY(vessel, drink);
    const qreal top = topY(vessel, drink);
    const QPainterPath band = liquidBand(vessel, top, bottom);
    // The cream gradient runs 6 pixels past the surface, so its darkest tone is never fully
    // reached inside the band.
    QLinearGradient cream(0, top, 0, bottom + 6);
    cream.setColorAt(0, drink.topping.lighter(104));
    cream.setColorAt(1, drink.topping.darker(110));
    p.setPen(Qt::NoPen);
    p.setBrush(cream);
    p.drawPath(band);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withAlpha(drink.topping.darker(125), 150), 0.8));
    const QRectF box = band.boundingRect();
    for (int i = 0; i < 40; ++i) {
        const QPointF at(box.left() + random.bounded(box.width()), box.top() + random.bounded(box.height()));
        if (band.contains(at))
            p.drawEllipse(at, 1.2, 1.2);
    }
    // The topping's own upper surface is drawn last, over the speckles.
    paintSurface(p, vessel, top, drink.topping);
}

void paintIce(QPainter &p, const Vessel &vessel, const Drink &drink)
{
    const qreal surface = surfaceY(vessel, drink);
    const qreal width = vessel.innerHalfWidth(surface);
    // Cube size follows the glass width at the surface, held between 12 and 34. An inner half
    // width of 40 gives 24.
    const qreal size = std::clamp(width * 0.6, 12.0, 34.0);
    for (int i = 0; i < drink.ice; ++i) {
        const int row = i / 3;
        const int column = i % 3;
        const qreal x = vessel.cx + (column - 1) * size * 0.85 + (row % 2) * size * 0.3;
        const qreal y = surface + size * (0.15 + 0.85 * row) + (column == 1 ? size * 0.2 : 0);
        // Cubes fill rows of three downward from the surface, with odd rows shifted right and the
        // middle cube set lower. With size 24, cube 4 sits 7.2 right of centre and 28.8 below the
        // surface. Its tilt, (i*37)%50-25, stays within -25 to 24 degrees and is the same every
        // time.
        paintIceCube(p, QPointF(x, y), size, (i * 37) % 50 - 25);
    }
}

// Props that reach from inside the glass to above its rim, drawn in two passes: the part inside the glass's
// silhouette before the drink and the glass front, the rest after them.
void paintCrossingProps(QPainter &p, const Vessel &vessel, const Drink &drink)
{
    const qreal size = drink.garnishSize;
    const qreal surface = surfaceY(vessel, drink);
    const qreal depth = vessel.floorY - vessel.rimY;
    if (drink.straw.isValid()) {
        const qreal y = vessel.floorY - depth * 0.08;
        const QPointF bottom(vessel.cx + vessel.innerHalfWidth(y) * 0.3, y);
        // Kept inside the picture for glasses that reach near its top.
        const QPointF top(vessel.cx + vessel.rimR * 0.55 + 22 * size, std::max(vessel.rimY - 75 * size, 6.0));
        paintStraw(p, bottom, top, 6.5 * size, drink.straw);
    }
    if (drink.garnish & Garnish::Olive) {
        const QPointF from(vessel.cx + vessel.rimR * 0.7 + 18 * size, vessel.rimY - 48 * size);
        const QPointF to(vessel.cx - vessel.rimR * 0.12, surface + (vessel.floorY - surface) * 0.6);
        paintPick(p, from, to, QColor(200, 40, 40));
        const QPointF along = to - from;
        const qreal angle = std::atan2(along.y(), along.x()) * 180 / std::numbers::pi;
        // The olives sit 60% and 84% along the pick and turn with it, atan2 giving the pick's
        // angle in degrees.
        paintOlive(p, from + along * 0.6, 9.5 * size, angle);
        paintOlive(p, from + along * 0.84, 9.5 * size, angle);
    }
    if (drink.garnish & Garnish::Umbrella) {
        const QPointF stickEnd(vessel.cx - vessel.rimR * 0.1, surface + 14 * size);
        // The stick end and tip are worked out again in paintRimGarnish for the canopy, so both
        // places must keep the same numbers.
        const QPointF tip(vessel.cx - vessel.rimR - 4 * size, vessel.rimY - 52 * size);
        p.save();
        p.setPen(QPen(QColor(150, 110, 60), 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(tip, stickEnd);
        p.restore();
    }
    if (drink.garnish & Garnish::Mint) {
        paintMintSprig(p, QPointF(vessel.cx - vessel.rimR * 0.25, vessel.rimY + 22 * size), 62 * size, -14);
        paintMintSprig(p, QPointF(vessel.cx - vessel.rimR * 0.05, vessel.rimY + 20 * size), 52 * size, 12);
    }
}

void paintGarnishInDrink(QPainter &p, const Vessel &vessel, const Drink &drink)
{
    const qreal size = drink.garnishSize;
    const qreal top = topY(vessel, drink);
    if (drink.garnish & Garnish::Mint) {
        const qreal surface = surfaceY(vessel, drink);
        const qreal width = vessel.innerHalfWidth(surface);
        for (int i = 0; i < 5; ++i) {
            const qreal depth = (vessel.floorY - surface) * (0.2 + 0.13 * (i % 3));
            const QPointF at(vessel.cx + width * (-0.6 + 0.3 * i), surface + depth);
            // Five leaves spread from -0.6 to 0.6 of the half width at depths of 0.2, 0.33 and
            // 0.46 of the liquid, taken in turn, and are turned from -60 to 100 degrees.
            paintMintLeaf(p, at, 16 * size, 40.0 * i - 60);
        }
    }
    if (drink.garnish & Garnish::Cherry) {
        const qreal width = vessel.innerHalfWidth(top);
        // The cherry rests just above the topping, or on the liquid when there is no topping.
        paintCherry(p, QPointF(vessel.cx - width * 0.3, top - 2 * size), 8 * size, 20);
    }
}

void paintRimGarnish(QPainter &p, const Vessel &vessel, const Drink &drink)
{
    const qreal size = drink.garnishSize;
    const QPointF rightRim(vessel.cx + vessel.rimR, vessel.rimY);
    if (drink.garnish & Garnish::SaltRim) {
        const QRectF rim = horizontalCircle(vessel.cx, vessel.rimY, vessel.rimR);
        p.save();
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(250, 250, 246, 235), 4.5));
        p.drawEllipse(rim);
        // A fixed seed gives every salted rim the same 160 grains. Each grain is jittered up to
        // 2.5 pixels around the rim ellipse, which is flattened by kPerspective, and every third
        // grain is grey.
        QRandomGenerator grains(7);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 160; ++i) {
            const qreal angle = grains.bounded(2 * std::numbers::pi);
            const QPointF at(vessel.cx + std::cos(angle) * vessel.rimR + grains.bounded(5.0) - 2.5,
                vessel.rimY + std::sin(angle) * vessel.rimR * kPerspective + grains.bounded(5.0) - 2.5);
            p.setBrush(i % 3 == 0 ? QColor(200, 200, 196) : QColor(255, 255, 255));
            p.drawEllipse(at, 1.3, 1.3);
        }
        p.restore();
    }
    if (drink.garnish & Garnish::OrangePeel)
        paintOrangePeel(p, rightRim + QPointF(-8 * size, -4 * size), 46 * size);
    if (drink.garnish & Garnish::Pineapple)
        paintPineappleWedge(p, QPointF(vessel.cx + vessel.rimR * 0.7, vessel.rimY - 14 * size), 52 * size, 18);
    const qreal wheel = 19 * size;
    // The lemon, lime and orange wheels share one spot on the right rim.
    if (drink.garnish & Garnish::LemonWheel)
        paintCitrusWheel(
            p, rightRim + QPointF(-wheel * 0.25, -wheel * 0.62), wheel, QColor(236, 200, 20), QColor(252, 232, 90), -8);
    if (drink.garnish & Garnish::LimeWheel)
        paintCitrusWheel(
            p, rightRim + QPointF(-wheel * 0.25, -wheel * 0.62), wheel, QColor(70, 146, 36), QColor(170, 212, 80), -8);
    if (drink.garnish & Garnish::OrangeSlice)
        paintCitrusWheel(
            p, rightRim + QPointF(-wheel * 0.25, -wheel * 0.62), wheel, QColor(240, 130, 10), QColor(255, 170, 50), -8);
    if (drink.garnish & Garnish::LimeWedge)
        paintLimeWedge(p, rightRim + QPointF(-4 * size, -6 * size), 20 * size, -30);
    if (drink.garnish & Garnish::Umbrella) {
        const QPointF stickEnd(vessel.cx - vessel.rimR * 0.1, surfaceY(vessel, drink) + 14 * size);
        const QPointF tip(vessel.cx - vessel.rimR - 4 * size, vessel.rimY - 52 * size);
        // The canopy is placed 20% of the way from the tip toward the stick end that
        // paintCrossingProps draws.
        paintUmbrella(p, tip, tip + (stickEnd - tip) * 0.2, 40 * size, QColor(236, 60, 120));
    }
}

} // namespace

QPainterPath liquidBand(const Vessel &vessel, qreal top, qreal bottom)
{
    const QRectF box = vessel.cavity.boundingRect();
    QPainterPath band;
    // The band starts as a rectangle across the cavity's full width; the final intersection trims
    // it to the glass's inner shape.
    band.addRect(QRectF(box.left(), top, box.width(), bottom - top));
    const QRectF curve = vessel.innerEllipse(bottom);
    if (curve.width() > 1) {
        QPainterPath front;
        front.addEllipse(curve);
        QPainterPath lowerHalf;
        // Only the lower half of the ellipse at the band's bottom is added, which rounds the
        // bottom edge as seen from above. The extra pixel at each side keeps the ellipse's ends
        // from being cut.
        lowerHalf.addRect(QRectF(curve.left() - 1, bottom, curve.width() + 2, curve.height()));
        band = band.united(front.intersected(lowerHalf));
    }
    return vessel.cavity.intersected(band);
}

void pour(QPainter &p, const Vessel &vessel, const Drink &drink)
{
    // The seed comes from the rim's geometry, so the same glass always gets the same bubbles and
    // speckles. rimY 100 and rimR 40 give 3140. Bubbles and topping draw from this one generator
    // in turn, so turning bubbles on changes the topping's speckles.
    QRandomGenerator random(static_cast<quint32>(vessel.rimY * 31 + vessel.rimR));
    p.save();
    p.setClipPath(vessel.outline);
    // Clipped to the glass outline, this draws only the props' inner parts, before the drink
    // paints over them.
    paintCrossingProps(p, vessel, drink);
    if (drink.liquid.isValid() || !drink.layers.isEmpty()) {
        paintLiquid(p, vessel, drink);
        if (drink.bubbles)
            paintBubbles(p, vessel, drink, random);
        if (drink.toppingDepth > 0)
            paintTopping(p, vessel, drink, random);
    }
    // Ice is clipped to the cavity and is drawn whether or not there is liquid.
    p.setClipPath(vessel.cavity);
    paintIce(p, vessel, drink);
    p.restore();
    p.save();
    // Garnish in the drink is drawn without a clip, so the cherry can rest above the surface.
    paintGarnishInDrink(p, vessel, drink);
    p.restore();
}

void dress(QPainter &p, const Vessel &vessel, const Drink &drink)
{
    p.save();
    QPainterPath outside;
    // A rectangle 400 pixels larger on every side, minus the outline, gives a clip that lets only
    // the props' parts outside the glass through. This is the second of the two passes.
    outside.addRect(vessel.outline.boundingRect().adjusted(-400, -400, 400, 400));
    p.setClipPath(outside.subtracted(vessel.outline));
    paintCrossingProps(p, vessel, drink);
    p.restore();
    p.save();
    paintRimGarnish(p, vessel, drink);
    p.restore();
}

} // namespace Pictures
