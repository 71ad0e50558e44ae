// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

class QPainter;

namespace Pictures {

// Height of a horizontal circle seen from slightly above, as a share of its width.
inline constexpr qreal kPerspective = 0.2;

// The colours of the glass material, shared by every picture so that the set looks alike.
QColor glassOutline();
QColor glassEdgeTint();
QColor glassMiddleTint();

// One point of a turned shape's right-hand profile: height y and distance r from the axis.
// A corner point bends sharply; the others are joined by a smooth curve.
struct ProfilePoint {
    qreal y;
    qreal r;
    bool corner = false;
};

// Smooth curve through the points (Catmull-Rom as cubic Béziers); the ends and corner points bend sharply.
QPainterPath smoothCurve(const QList<QPointF> &points, const QList<bool> &corners);

// Closed shape of a profile and its mirror image about the axis cx. With rimArc the top is closed by the back half
// of the rim ellipse, as an opening seen from above; otherwise by a straight line.
QPainterPath turnedShape(qreal cx, const QList<ProfilePoint> &profile, bool rimArc);

// Bounding box of a horizontal circle of radius r centred at (cx, y), as seen from slightly above.
QRectF horizontalCircle(qreal cx, qreal y, qreal r);

// Half the width of a path at height y, measured from cx.
qreal halfWidthOf(const QPainterPath &path, qreal cx, qreal y);

// Fills a solid glass part (stem, foot, handle) with the glass material and outlines it.
void paintGlassShape(QPainter &p, const QPainterPath &shape);

// A stem from the bottom of a bowl at `top` down to a foot at `bottom`, flaring at both ends.
void paintStem(QPainter &p, qreal cx, qreal top, qreal bottom, qreal rTop, qreal rBottom);

// A round foot: a thin disc whose top surface is centred at (cx, y).
void paintFoot(QPainter &p, qreal cx, qreal y, qreal r);

// A handle looping out to the right from `top` to `bottom` by `reach`.
void paintHandle(QPainter &p, QPointF top, QPointF bottom, qreal reach, qreal thickness);

// The part of a glass that holds the drink: its silhouette, the inside of its walls and its rim.
struct Vessel {
    QPainterPath outline;
    QPainterPath cavity;
    qreal cx = 0;
    qreal rimY = 0;
    qreal rimR = 0;
    qreal floorY = 0; // lowest point of the inside; above the outline's bottom for a thick base
    qreal bottomY = 0; // lowest point of the outline
    qreal wall = 0;

    // A turned vessel from its outer profile (rim first); `wall` is the wall thickness.
    static Vessel turned(qreal cx, const QList<ProfilePoint> &profile, qreal floorY, qreal wall);

    qreal innerHalfWidth(qreal y) const;
    QRectF innerEllipse(qreal y) const;
    // Height of the drink's surface for a share of the inside, 0 at the floor and 1 at the rim.
    qreal levelY(qreal share) const;

    void paintBack(QPainter &p) const;
    void paintFront(QPainter &p) const;
};

} // namespace Pictures
