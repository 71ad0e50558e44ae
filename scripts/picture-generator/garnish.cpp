// SPDX-License-Identifier: GPL-3.0-or-later
#include "garnish.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace Pictures {

namespace {

// Round joins and caps soften the ends and corners of these small strokes; 1.2 pixels is the usual
// outline width.
QPen thinPen(QColor colour, qreal width = 1.2)
{
    QPen pen(colour, width);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

// Segments of citrus flesh between `from` and `to` degrees around the centre.
void paintSegments(QPainter &p, qreal radius, QColor flesh, qreal from, qreal to, int count)
{
    // Each segment gets an equal slot of the span: 0 to 360 in 9 gives 40 degrees, and the lime
    // wedge's 180 to 360 in 4 gives 45.
    const qreal step = (to - from) / count;
    for (int i = 0; i < count; ++i) {
        QPainterPath segment;
        segment.moveTo(0, 0);
        // Moving to the centre first makes arcTo join it with a straight edge, so each segment is
        // a pie slice. Starting 3 degrees into the slot and sweeping 6 less leaves a gap on each
        // side where the pith beneath shows, so a 40 degree slot shows 34 degrees of flesh.
        segment.arcTo(QRectF(-radius, -radius, 2 * radius, 2 * radius), from + i * step + 3, step - 6);
        segment.closeSubpath();
        // The juice is lighter at the centre and reaches the plain flesh colour at the segment's
        // outer radius.
        QRadialGradient juice(0, 0, radius);
        juice.setColorAt(0, flesh.lighter(125));
        juice.setColorAt(1, flesh);
        p.setPen(Qt::NoPen);
        p.setBrush(juice);
        p.drawPath(segment);
    }
}

} // namespace

// The wheel is built back to front: a rind disc at the full radius, pale pith at 0.86 of it and
// flesh segments out to 0.8. For radius 20 that leaves a 2.8 pixel rind ring and a 1.2 pixel pith
// band. save and restore undo the transform and the pen and brush changes for the caller.
void paintCitrusWheel(QPainter &p, QPointF centre, qreal radius, QColor rind, QColor flesh, qreal angle)
{
    p.save();
    p.translate(centre);
    p.rotate(angle);
    p.setPen(thinPen(rind.darker(150)));
    p.setBrush(rind);
    p.drawEllipse(QPointF(0, 0), radius, radius);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(252, 250, 230));
    p.drawEllipse(QPointF(0, 0), radius * 0.86, radius * 0.86);
    paintSegments(p, radius * 0.8, flesh, 0, 360, 9);
    // The slit that holds the wheel on a rim.
    p.setPen(thinPen(rind.darker(170), 1.4));
    // In the turned coordinates the slit runs down from just below the centre to the edge, so
    // `angle` sets where it points.
    p.drawLine(QPointF(0, radius * 0.1), QPointF(0, radius));
    p.restore();
}

void paintLimeWedge(QPainter &p, QPointF centre, qreal radius, qreal angle)
{
    const QColor rind(74, 150, 40);
    const QColor flesh(176, 214, 92);
    p.save();
    p.translate(centre);
    p.rotate(angle);
    const QRectF box(-radius, -radius, 2 * radius, 2 * radius);
    QPainterPath wedge;
    wedge.moveTo(-radius, 0);
    // Starting at the left end and sweeping 180 degrees through the bottom, then closing along the
    // diameter, gives the lower half disc with the cut edge on top before rotation.
    wedge.arcTo(box, 180, 180);
    wedge.closeSubpath();
    p.setPen(thinPen(rind.darker(150)));
    p.setBrush(rind);
    p.drawPath(wedge);
    QPainterPath pith;
    // The pith is the same half disc inset by 13% of the radius, so it starts at 0.87 radii to
    // meet its own arc, and the segments at 0.8 stay inside it.
    pith.moveTo(-radius * 0.87, 0);
    pith.arcTo(box.adjusted(radius * 0.13, radius * 0.13, -radius * 0.13, -radius * 0.13), 180, 180);
    pith.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 246, 214));
    p.drawPath(pith);
    paintSegments(p, radius * 0.8, flesh, 180, 360, 4);
    p.restore();
}

void paintCherry(QPainter &p, QPointF centre, qreal radius, qreal stemAngle)
{
    p.save();
    p.translate(centre);
    // Stem first so the fruit covers its end.
    p.save();
    // The inner save keeps this rotation to the stem; the fruit is drawn upright after the
    // restore.
    p.rotate(stemAngle);
    // The stem starts 0.6 radii above the centre, inside the fruit whose top dip is at 0.7, so its
    // end is hidden.
    QPainterPath stem(QPointF(0, -radius * 0.6));
    stem.cubicTo(QPointF(radius * 0.2, -radius * 1.6), QPointF(radius * 0.9, -radius * 2.2),
        QPointF(radius * 1.3, -radius * 2.7));
    // The stem is 18% of the radius wide but at least 1.4 pixels: the punch bowl's radius 6 gives
    // 1.08, so 1.4 is used.
    p.setPen(thinPen(QColor(96, 70, 30), std::max(1.4, radius * 0.18)));
    p.setBrush(Qt::NoBrush);
    p.drawPath(stem);
    p.restore();
    // The gradient's centre sits up and to the left, so the fruit is lit from there and darkens
    // towards its lower right.
    QRadialGradient fruit(QPointF(-radius * 0.35, -radius * 0.35), radius * 1.3);
    fruit.setColorAt(0, QColor(255, 110, 120));
    fruit.setColorAt(0.45, QColor(205, 18, 40));
    fruit.setColorAt(1, QColor(110, 0, 16));
    p.setPen(thinPen(QColor(90, 0, 12)));
    p.setBrush(fruit);
    QPainterPath body;
    // Three cubics run from the top dip round the right side, across the bottom and up the left
    // back to the dip, closing a slightly heart-shaped outline a little over two radii wide.
    body.moveTo(0, -radius * 0.7);
    body.cubicTo(
        QPointF(radius * 0.6, -radius * 1.15), QPointF(radius * 1.15, -radius * 0.5), QPointF(radius, radius * 0.2));
    body.cubicTo(
        QPointF(radius * 0.85, radius * 0.95), QPointF(-radius * 0.85, radius * 0.95), QPointF(-radius, radius * 0.2));
    body.cubicTo(
        QPointF(-radius * 1.15, -radius * 0.5), QPointF(-radius * 0.6, -radius * 1.15), QPointF(0, -radius * 0.7));
    p.drawPath(body);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 190));
    p.drawEllipse(QPointF(-radius * 0.4, -radius * 0.3), radius * 0.18, radius * 0.28);
    p.restore();
}

void paintOlive(QPainter &p, QPointF centre, qreal radius, qreal angle)
{
    p.save();
    p.translate(centre);
    p.rotate(angle);
    QRadialGradient skin(QPointF(-radius * 0.4, -radius * 0.35), radius * 1.5);
    skin.setColorAt(0, QColor(190, 206, 96));
    skin.setColorAt(0.5, QColor(112, 142, 40));
    skin.setColorAt(1, QColor(56, 78, 16));
    p.setPen(thinPen(QColor(44, 62, 14)));
    p.setBrush(skin);
    // The ellipse has a half-length of 1.25 radii and a half-height of one radius.
    p.drawEllipse(QPointF(0, 0), radius * 1.25, radius);
    // The pimiento in the pitted end.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(214, 40, 30));
    // Centred one radius out, the pimiento overlaps the olive's right end at 1.25 radii; `angle`
    // turns that end.
    p.drawEllipse(QPointF(radius * 1.0, 0), radius * 0.3, radius * 0.42);
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawEllipse(QPointF(-radius * 0.45, -radius * 0.45), radius * 0.35, radius * 0.16);
    p.restore();
}

void paintPick(QPainter &p, QPointF from, QPointF to, QColor colour)
{
    p.save();
    // Two strokes, first wide and dark, then narrow and light, give the stick a dark edge and a
    // light core; the end ball keeps a fixed 3.6 pixel radius whatever the pick's length.
    p.setPen(thinPen(colour.darker(140), 3.2));
    p.drawLine(from, to);
    p.setPen(thinPen(colour.lighter(130), 1.2));
    p.drawLine(from, to);
    // A little ball on the end that stays out of the drink.
    p.setPen(thinPen(colour.darker(160)));
    p.setBrush(colour);
    p.drawEllipse(from, 3.6, 3.6);
    p.restore();
}

void paintStraw(QPainter &p, QPointF bottom, QPointF top, qreal width, QColor colour)
{
    p.save();
    const QPointF along = top - bottom;
    const qreal length = std::hypot(along.x(), along.y());
    p.translate(bottom);
    // Turning by the straw's direction, converted from radians to degrees, lays it along the
    // positive x axis from `bottom`, so its body is a plain rectangle of the full length.
    p.rotate(std::atan2(along.y(), along.x()) * 180 / std::numbers::pi);
    const QRectF body(0, -width / 2, length, width);
    // A gradient across the width, light on one side and dark on the other, makes the straw look
    // round.
    QLinearGradient shade(0, -width / 2, 0, width / 2);
    shade.setColorAt(0, colour.lighter(140));
    shade.setColorAt(0.5, colour);
    shade.setColorAt(1, colour.darker(130));
    p.setPen(thinPen(colour.darker(160), 1.0));
    p.setBrush(shade);
    p.drawRect(body);
    // White spiral stripes.
    p.setClipRect(body);
    p.setPen(QPen(QColor(255, 255, 255, 220), width * 0.45));
    // Stripes start one width before the bottom and run one width past the top so partial stripes
    // cover both ends, and the clip trims them at the edges. Width 6 gives a stripe every 9.6
    // pixels, each slanting 4.8 pixels along.
    for (qreal x = -width; x < length + width; x += width * 1.6)
        p.drawLine(QPointF(x, -width / 2), QPointF(x + width * 0.8, width / 2));
    p.restore();
}

void paintMintLeaf(QPainter &p, QPointF base, qreal length, qreal angle)
{
    p.save();
    p.translate(base);
    p.rotate(angle);
    // Two mirrored cubics run from the base to the tip at `length` on the x axis, reaching 0.3
    // lengths either side. An angle of -90 points the leaf straight up, since positive angles turn
    // clockwise on screen.
    QPainterPath leaf(QPointF(0, 0));
    leaf.cubicTo(QPointF(length * 0.15, -length * 0.42), QPointF(length * 0.75, -length * 0.38), QPointF(length, 0));
    leaf.cubicTo(QPointF(length * 0.75, length * 0.38), QPointF(length * 0.15, length * 0.42), QPointF(0, 0));
    QLinearGradient green(0, -length * 0.3, 0, length * 0.3);
    green.setColorAt(0, QColor(120, 196, 84));
    green.setColorAt(1, QColor(36, 112, 38));
    p.setPen(thinPen(QColor(24, 84, 28), 1.0));
    p.setBrush(green);
    p.drawPath(leaf);
    p.setPen(thinPen(QColor(200, 240, 170, 200), 0.9));
    p.drawLine(QPointF(length * 0.05, 0), QPointF(length * 0.9, 0));
    for (qreal t = 0.25; t < 0.85; t += 0.2) {
        p.drawLine(QPointF(length * t, 0), QPointF(length * (t + 0.12), -length * 0.16));
        p.drawLine(QPointF(length * t, 0), QPointF(length * (t + 0.12), length * 0.16));
    }
    p.restore();
}

void paintMintSprig(QPainter &p, QPointF base, qreal size, qreal angle)
{
    p.save();
    p.translate(base);
    p.rotate(angle);
    p.setPen(thinPen(QColor(60, 110, 40), std::max(1.5, size * 0.05)));
    p.drawLine(QPointF(0, 0), QPointF(0, -size));
    // Pairs of leaves, smaller towards the tip, and one at the top.
    for (int i = 0; i < 3; ++i) {
        // Pairs sit at 0.3, 0.57 and 0.84 of the height with leaves 0.55, 0.45 and 0.35 of `size`
        // long. Their angles start at -150 and -30 and turn 8 degrees towards straight up with
        // each pair.
        const qreal y = -size * (0.3 + 0.27 * i);
        const qreal leaf = size * (0.55 - 0.1 * i);
        paintMintLeaf(p, QPointF(0, y), leaf, -150 + 8 * i);
        paintMintLeaf(p, QPointF(0, y), leaf, -30 - 8 * i);
    }
    paintMintLeaf(p, QPointF(0, -size), size * 0.36, -90);
    p.restore();
}

void paintUmbrella(QPainter &p, QPointF tip, QPointF stickEnd, qreal radius, QColor colour)
{
    p.save();
    p.setPen(thinPen(QColor(150, 110, 60), 2.4));
    p.drawLine(tip, stickEnd);
    const QPointF along = stickEnd - tip;
    p.translate(tip);
    // The stick was drawn untransformed. Subtracting 90 degrees points the local positive y axis
    // from the tip towards the stick's end, the direction the canopy is built along.
    p.rotate(std::atan2(along.y(), along.x()) * 180 / std::numbers::pi - 90);
    // The canopy: a shallow dome with a scalloped lower edge, cut into panels of alternating shade.
    const qreal depth = radius * 0.55;
    const int panels = 6;
    for (int i = 0; i < panels; ++i) {
        // Six equal panels span -radius to radius, 10 pixels each for radius 30. Each is a
        // triangle from the tip whose lower edge is pulled up by a control point 0.12 radii
        // higher, giving the scalloped hem.
        const qreal x0 = -radius + 2 * radius * i / panels;
        const qreal x1 = -radius + 2 * radius * (i + 1) / panels;
        QPainterPath panel(QPointF(0, 0));
        panel.lineTo(x0, depth);
        panel.quadTo(QPointF((x0 + x1) / 2, depth - radius * 0.12), QPointF(x1, depth));
        panel.closeSubpath();
        p.setPen(thinPen(colour.darker(150), 1.0));
        p.setBrush(i % 2 == 0 ? colour : colour.lighter(135));
        p.drawPath(panel);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 220));
    p.drawEllipse(QPointF(0, 0), 2.5, 2.5);
    p.restore();
}

void paintOrangePeel(QPainter &p, QPointF top, qreal length)
{
    p.save();
    p.translate(top);
    QPainterPath peel(QPointF(0, 0));
    // A loose corkscrew: each turn swings out to the right and back behind.
    const int turns = 2;
    // The peel hangs down from `top`. Each of the two turns covers half the length, swinging out
    // right and back left past the axis before rejoining it, so the path ends at (0, length).
    for (int i = 0; i < turns; ++i) {
        const qreal y0 = length * i / turns;
        const qreal y1 = length * (i + 1) / turns;
        const qreal step = y1 - y0;
        peel.cubicTo(QPointF(length * 0.35, y0 + step * 0.05), QPointF(length * 0.38, y0 + step * 0.55),
            QPointF(length * 0.05, y0 + step * 0.6));
        peel.cubicTo(QPointF(-length * 0.2, y0 + step * 0.65), QPointF(-length * 0.12, y1), QPointF(0, y1));
    }
    // With no brush the open path is only stroked. The three strokes, from wide and dark to thin
    // and pale, give the ribbon an edge, an orange face and a sheen.
    p.setBrush(Qt::NoBrush);
    p.setPen(thinPen(QColor(180, 80, 0), 7.5));
    p.drawPath(peel);
    p.setPen(thinPen(QColor(255, 150, 30), 5.5));
    p.drawPath(peel);
    p.setPen(thinPen(QColor(255, 214, 130), 1.2));
    p.drawPath(peel);
    p.restore();
}

void paintPineappleWedge(QPainter &p, QPointF centre, qreal size, qreal angle)
{
    p.save();
    p.translate(centre);
    p.rotate(angle);
    // Leaves standing up from the rind, then the wedge of fruit below.
    for (int i = -2; i <= 2; ++i) {
        QPainterPath leaf(QPointF(i * size * 0.08, -size * 0.1));
        leaf.quadTo(QPointF(i * size * 0.2, -size * 0.6), QPointF(i * size * 0.28, -size * (0.95 - 0.1 * std::abs(i))));
        leaf.quadTo(QPointF(i * size * 0.1, -size * 0.5), QPointF(i * size * 0.08 + size * 0.08, -size * 0.1));
        p.setPen(thinPen(QColor(30, 90, 30)));
        p.setBrush(QColor(70, 150, 60));
        p.drawPath(leaf);
    }
    QPainterPath wedge(QPointF(-size * 0.55, -size * 0.1));
    wedge.quadTo(QPointF(0, -size * 0.25), QPointF(size * 0.55, -size * 0.1));
    wedge.lineTo(0, size * 0.7);
    wedge.closeSubpath();
    QLinearGradient fruit(0, -size * 0.2, 0, size * 0.7);
    fruit.setColorAt(0, QColor(250, 214, 70));
    fruit.setColorAt(1, QColor(255, 240, 150));
    p.setPen(thinPen(QColor(170, 120, 20)));
    p.setBrush(fruit);
    p.drawPath(wedge);
    // Restroking the fruit's top curve with a pen 8% of `size` wide thickens only that edge into
    // the rind.
    QPainterPath rind(QPointF(-size * 0.55, -size * 0.1));
    rind.quadTo(QPointF(0, -size * 0.25), QPointF(size * 0.55, -size * 0.1));
    p.setPen(thinPen(QColor(150, 100, 20), size * 0.08));
    p.drawPath(rind);
    p.restore();
}

void paintIceCube(QPainter &p, QPointF centre, qreal size, qreal angle)
{
    p.save();
    p.translate(centre);
    p.rotate(angle);
    // A translucent gradient fills the front face so the drink behind it shows through; the
    // corners are rounded by 18% of `size`.
    const QRectF face(-size / 2, -size / 2, size, size);
    QLinearGradient light(face.topLeft(), face.bottomRight());
    light.setColorAt(0, QColor(255, 255, 255, 170));
    light.setColorAt(0.6, QColor(230, 244, 252, 90));
    light.setColorAt(1, QColor(200, 226, 240, 130));
    p.setPen(thinPen(QColor(255, 255, 255, 230), 1.4));
    p.setBrush(light);
    p.drawRoundedRect(face, size * 0.18, size * 0.18);
    // The top face, seen from slightly above.
    QPainterPath top;
    // The top face is a slanted quad lifted 0.22 of `size` and leaning right, a square seen from a
    // little above.
    top.moveTo(face.topLeft() + QPointF(size * 0.1, 0));
    top.lineTo(face.topLeft() + QPointF(size * 0.28, -size * 0.22));
    top.lineTo(face.topRight() + QPointF(size * 0.12, -size * 0.22));
    top.lineTo(face.topRight() - QPointF(size * 0.06, 0));
    top.closeSubpath();
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawPath(top);
    p.setPen(thinPen(QColor(255, 255, 255, 200), 2));
    p.drawLine(face.topLeft() + QPointF(size * 0.2, size * 0.25), face.topLeft() + QPointF(size * 0.2, size * 0.7));
    p.restore();
}

} // namespace Pictures
