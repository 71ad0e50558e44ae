// SPDX-License-Identifier: GPL-3.0-or-later
#include "vessel.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPathStroker>

#include <algorithm>

namespace Pictures {

QColor glassOutline()
{
    return QColor(48, 70, 92);
}

QColor glassEdgeTint()
{
    return QColor(132, 170, 198, 150);
}

QColor glassMiddleTint()
{
    return QColor(214, 232, 244, 70);
}

namespace {

// Round joins and caps keep the outline from spiking at sharp corners of the profile. The default
// width of 2.2 is for the vessel's silhouette; solid parts pass 1.8.
QPen outlinePen(qreal width = 2.2)
{
    QPen pen(glassOutline(), width);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

// Glass material across a shape: darker at both sides, where the light passes through more glass.
QLinearGradient materialGradient(const QRectF &box)
{
    // Both ends of the gradient lie at y 0, so the tint depends on x alone and repeats at every
    // height. The brightest stop sits at 0.4 rather than at the centre, so the clearest band is a
    // little left of the middle.
    QLinearGradient gradient(box.left(), 0, box.right(), 0);
    gradient.setColorAt(0.0, glassEdgeTint());
    gradient.setColorAt(0.22, glassMiddleTint());
    gradient.setColorAt(0.4, QColor(240, 248, 252, 60));
    gradient.setColorAt(0.75, glassMiddleTint());
    gradient.setColorAt(1.0, glassEdgeTint());
    return gradient;
}

// Front half of a horizontal circle, from its left end to its right end.
QPainterPath frontArc(const QRectF &box)
{
    QPainterPath arc;
    // Qt counts angles anticlockwise from three o'clock, so 180 is the left end. Sweeping +180
    // passes through 270, the lower half, which is the near edge when a circle is seen from above.
    arc.arcMoveTo(box, 180);
    arc.arcTo(box, 180, 180);
    return arc;
}

QPainterPath backArc(const QRectF &box)
{
    // Same start as frontArc, but the sweep is negative and passes through 90, the upper half,
    // which is the far edge.
    QPainterPath arc;
    arc.arcMoveTo(box, 180);
    arc.arcTo(box, 180, -180);
    return arc;
}

} // namespace

QRectF horizontalCircle(qreal cx, qreal y, qreal r)
{
    // Example: cx 100, y 80, r 50 gives the box (50, 70, 100, 20), which is as wide as the circle
    // and a fifth as tall.
    return QRectF(cx - r, y - r * kPerspective, 2 * r, 2 * r * kPerspective);
}

QPainterPath smoothCurve(const QList<QPointF> &points, const QList<bool> &corners)
{
    QPainterPath path;
    const qsizetype n = points.size();
    if (n == 0)
        return path;
    path.moveTo(points[0]);
    // corners must be at least as long as points. corners[0] and corners[n-1] are never read,
    // because the end tests short-circuit. With one point the path is only a moveTo.
    for (qsizetype i = 0; i + 1 < n; ++i) {
        const QPointF a = points[i];
        const QPointF b = points[i + 1];
        const bool sharpA = i == 0 || corners[i];
        const bool sharpB = i + 2 == n || corners[i + 1];
        const QPointF before = sharpA ? a : points[i - 1];
        const QPointF after = sharpB ? b : points[i + 2];
        // A smooth point gets the Catmull-Rom tangent (next − previous)/2, and a Bézier control
        // lies a third of the tangent away, hence /6. A sharp point aims its control a third along
        // the chord. Example: points (0,0), (10,0), (10,10) give c1 = (3.33, 0) and c2 = (10,0) −
        // (10,10)/6 = (8.33, −1.67).
        const QPointF c1 = sharpA ? a + (b - a) / 3 : a + (b - before) / 6;
        const QPointF c2 = sharpB ? b - (b - a) / 3 : b - (after - a) / 6;
        path.cubicTo(c1, c2, b);
    }
    return path;
}

QPainterPath turnedShape(qreal cx, const QList<ProfilePoint> &profile, bool rimArc)
{
    QList<QPointF> points;
    QList<bool> corners;
    // The right half runs in profile order, which is top to bottom for a vessel whose profile
    // starts at the rim. The left half then runs back up in reverse, so the points trace one loop.
    // The bottom joint is smoothed like any other unless it is a corner.
    for (const ProfilePoint &point : profile) {
        points.append(QPointF(cx + point.r, point.y));
        corners.append(point.corner);
    }
    for (auto it = profile.crbegin(); it != profile.crend(); ++it) {
        if (it->r == 0)
            continue; // a point on the axis is shared by both halves
        points.append(QPointF(cx - it->r, it->y));
        corners.append(it->corner);
    }
    QPainterPath shape = smoothCurve(points, corners);
    // The path now ends at the left rim point. An arc starting at 180 with a negative sweep
    // travels over the far side of the rim ellipse to the right rim point, where the path began.
    // This needs a non-empty profile.
    if (rimArc) {
        const ProfilePoint rim = profile.first();
        shape.arcTo(horizontalCircle(cx, rim.y, rim.r), 180, -180);
    }
    shape.closeSubpath();
    return shape;
}

qreal halfWidthOf(const QPainterPath &path, qreal cx, qreal y)
{
    const QRectF box = path.boundingRect();
    QPainterPath strip;
    // A strip one pixel high, wider than the path's bounding box, is intersected with the path.
    // The width of what is left is the path's width at y. If y lies outside the path, the hit is
    // empty and the result is 0.
    strip.addRect(QRectF(box.left() - 1, y - 0.5, box.width() + 2, 1.0));
    const QRectF hit = path.intersected(strip).boundingRect();
    if (hit.isEmpty())
        return 0;
    // The larger side is taken so that a shape that is not symmetric about cx is not
    // under-measured. Example: a hit from x 60 to 140 with cx 100 gives 40.
    return std::max(cx - hit.left(), hit.right() - cx);
}

void paintGlassShape(QPainter &p, const QPainterPath &shape)
{
    // save and restore keep this pen and brush from leaking into the caller's later drawing.
    p.save();
    p.setPen(outlinePen(1.8));
    p.setBrush(materialGradient(shape.boundingRect()));
    p.drawPath(shape);
    p.restore();
}

void paintStem(QPainter &p, qreal cx, qreal top, qreal bottom, qreal rTop, qreal rBottom)
{
    const qreal length = bottom - top;
    // The stem flares to 2.2 × rTop at the top and 2.6 × rBottom at the bottom. It narrows within
    // min(8, 15% of length); for a length of 40 that is 6. The middle is 0.45 × (rTop + rBottom),
    // a little under the average of the two radii.
    const QList<ProfilePoint> profile = {
        { top, rTop * 2.2, true },
        { top + std::min(8.0, length * 0.15), rTop },
        { top + length * 0.5, (rTop + rBottom) * 0.45 },
        { bottom - std::min(8.0, length * 0.15), rBottom },
        { bottom, rBottom * 2.6, true },
    };
    // Without rimArc the top is closed by a straight line, since a solid stem has no opening.
    const QPainterPath stem = turnedShape(cx, profile, false);
    paintGlassShape(p, stem);
    // A bright line down the solid glass.
    p.save();
    p.setPen(QPen(QColor(255, 255, 255, 170), std::max(1.0, rTop * 0.5), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(cx - rTop * 0.35, top + length * 0.12), QPointF(cx - rBottom * 0.35, bottom - length * 0.12));
    p.restore();
}

void paintFoot(QPainter &p, qreal cx, qreal y, qreal r)
{
    // The disc is at least 3 pixels thick, otherwise 7% of r; r 60 gives 4.2.
    const qreal thickness = std::max(3.0, r * 0.07);
    QPainterPath foot;
    foot.addEllipse(horizontalCircle(cx, y, r));
    QPainterPath lower;
    lower.addEllipse(horizontalCircle(cx, y + thickness, r));
    QPainterPath side;
    side.addRect(QRectF(cx - r, y, 2 * r, thickness));
    // The top ellipse, the same ellipse moved down by the thickness, and the rectangle joining
    // their widest points merge into one disc with a visible side.
    foot = foot.united(lower).united(side);
    paintGlassShape(p, foot);
    p.save();
    p.setPen(QPen(QColor(glassOutline().red(), glassOutline().green(), glassOutline().blue(), 150), 1.2));
    p.drawPath(frontArc(horizontalCircle(cx, y, r)));
    p.setPen(QPen(QColor(255, 255, 255, 190), 1.6, Qt::SolidLine, Qt::RoundCap));
    // drawArc takes sixteenths of a degree. 200° to 250° is a short stretch of the lower-left
    // front of a smaller, inset ellipse.
    p.drawArc(horizontalCircle(cx, y, r * 0.8), 200 * 16, 50 * 16);
    p.restore();
}

void paintHandle(QPainter &p, QPointF top, QPointF bottom, qreal reach, qreal thickness)
{
    // drop lifts the first control point above top and lowers the second below bottom by 12% of
    // the span, so the loop bulges beyond both ends rather than being a flat D.
    const qreal drop = (bottom.y() - top.y()) * 0.12;
    QPainterPath centre(top);
    centre.cubicTo(QPointF(top.x() + reach, top.y() - drop), QPointF(bottom.x() + reach, bottom.y() + drop), bottom);
    QPainterPathStroker stroker;
    stroker.setWidth(thickness);
    stroker.setCapStyle(Qt::FlatCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    // Flat caps leave square ends where the handle meets the body. simplified() merges any overlap
    // of the stroke with itself into one outline before it is filled.
    paintGlassShape(p, stroker.createStroke(centre).simplified());
    p.save();
    p.setPen(QPen(QColor(255, 255, 255, 180), std::max(1.5, thickness * 0.18), Qt::SolidLine, Qt::RoundCap));
    QPainterPath shine(QPointF(top.x() + reach * 0.3, top.y() - drop * 0.1));
    shine.cubicTo(QPointF(top.x() + reach * 0.8, top.y()), QPointF(bottom.x() + reach * 0.85, bottom.y() - drop),
        QPointF(bottom.x() + reach * 0.55, bottom.y() - drop * 0.4));
    p.drawPath(shine);
    p.restore();
}

Vessel Vessel::turned(qreal cx, const QList<ProfilePoint> &profile, qreal floorY, qreal wall)
{
    Vessel vessel;
    vessel.cx = cx;
    // Rim values come from the first profile point, so the profile must be non-empty and start at
    // the rim. floorY is taken from the caller, not derived from the outline.
    vessel.rimY = profile.first().y;
    vessel.rimR = profile.first().r;
    vessel.floorY = floorY;
    vessel.wall = wall;
    vessel.outline = turnedShape(cx, profile, true);
    vessel.bottomY = vessel.outline.boundingRect().bottom();
    QPainterPathStroker stroker;
    stroker.setWidth(2 * wall);
    stroker.setJoinStyle(Qt::RoundJoin);
    // A stroke of width 2 × wall centred on the outline reaches wall inward. Subtracting it
    // shrinks the silhouette by the wall on every side, the closed rim included, which leaves the
    // inside space that innerHalfWidth measures.
    vessel.cavity = vessel.outline.subtracted(stroker.createStroke(vessel.outline)).simplified();
    return vessel;
}

qreal Vessel::innerHalfWidth(qreal y) const
{
    return halfWidthOf(cavity, cx, y);
}

QRectF Vessel::innerEllipse(qreal y) const
{
    return horizontalCircle(cx, y, innerHalfWidth(y));
}

qreal Vessel::levelY(qreal share) const
{
    // This is linear between floor and rim, and y grows downward. Example: floorY 300, rimY 100
    // and share 0.25 give 250.
    return floorY - share * (floorY - rimY);
}

void Vessel::paintBack(QPainter &p) const
{
    p.save();
    // Fill only: the outline pen is drawn last, by paintFront, over whatever has been painted
    // inside in between.
    p.setPen(Qt::NoPen);
    p.setBrush(materialGradient(outline.boundingRect()));
    p.drawPath(outline);
    p.restore();
}

void Vessel::paintFront(QPainter &p) const
{
    p.save();
    // The streaks and the base band are clipped to the silhouette. The base rectangle is
    // deliberately four rim radii wide and relies on this clip.
    p.setClipPath(outline);

    // Light caught by the walls: a long streak on the left, a short faint one on the right.
    const qreal top = rimY + (floorY - rimY) * 0.1;
    const qreal bottom = floorY - (floorY - rimY) * 0.1;
    QPainterPath leftStreak;
    QPainterPath rightStreak;
    constexpr int kSteps = 24;
    // There are 25 samples from 10% to 90% of the inside height, so each streak follows the wall's
    // local width. The left streak uses all of them, at 72% of the half-width. The right streak
    // starts at sample 6 and continues through 17, at 80% of the half-width.
    for (int i = 0; i <= kSteps; ++i) {
        const qreal y = top + (bottom - top) * i / kSteps;
        const qreal r = halfWidthOf(outline, cx, y);
        const QPointF left(cx - r * 0.72, y);
        const QPointF right(cx + r * 0.8, y);
        if (i == 0)
            leftStreak.moveTo(left);
        else
            leftStreak.lineTo(left);
        if (i == kSteps / 4)
            rightStreak.moveTo(right);
        else if (i > kSteps / 4 && i < kSteps * 3 / 4)
            rightStreak.lineTo(right);
    }
    // Example: rimR 40 gives 4.8; rimR 100 would give 12, clamped to 7.
    const qreal streakWidth = std::clamp(rimR * 0.12, 2.5, 7.0);
    p.setPen(QPen(QColor(255, 255, 255, 150), streakWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(leftStreak);
    p.setPen(QPen(QColor(255, 255, 255, 110), streakWidth * 0.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(rightStreak);

    // A thick base shows as a band of solid glass under the inside floor.
    if (bottomY - floorY > 6) {
        QPainterPath base;
        base.addRect(QRectF(cx - rimR * 2, floorY, rimR * 4, bottomY - floorY + 1));
        QPainterPath floorBulge;
        floorBulge.addEllipse(innerEllipse(floorY));
        // Cutting the whole floor ellipse out of the rectangle makes the band's top edge follow
        // the front half of the curved floor.
        base = base.subtracted(floorBulge);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(150, 185, 210, 70));
        p.drawPath(base);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(glassOutline().red(), glassOutline().green(), glassOutline().blue(), 120), 1.2));
        p.drawPath(frontArc(innerEllipse(floorY)));
        p.setPen(QPen(QColor(255, 255, 255, 200), 1.5));
        // The white glint is the same front arc moved 3 pixels down, so it reads as light inside
        // the solid base.
        p.drawPath(frontArc(innerEllipse(floorY).translated(0, 3)));
    }
    // The clip ends here so that the rim lines, which lie on the outline's edge, are not cut in
    // half.
    p.restore();

    // The rim: the outer front edge, the inner edge of the wall, and a glint.
    p.save();
    p.setBrush(Qt::NoBrush);
    const QRectF outerRim = horizontalCircle(cx, rimY, rimR);
    // The radius is kept at least 1 so that the ellipse stays drawable when the wall is as thick
    // as the rim radius.
    const QRectF innerRim = horizontalCircle(cx, rimY, std::max(1.0, rimR - wall));
    p.setPen(QPen(QColor(glassOutline().red(), glassOutline().green(), glassOutline().blue(), 110), 1.0));
    p.drawPath(backArc(innerRim));
    p.setPen(outlinePen(1.6));
    p.drawPath(frontArc(outerRim));
    p.setPen(QPen(QColor(255, 255, 255, 210), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(frontArc(innerRim.translated(0, 1.5)));
    p.restore();

    p.save();
    p.setPen(outlinePen());
    p.setBrush(Qt::NoBrush);
    // The full silhouette is drawn last, at the default 2.2 width, so it covers the ends of every
    // highlight.
    p.drawPath(outline);
    p.restore();
}

} // namespace Pictures
