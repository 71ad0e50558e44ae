// SPDX-License-Identifier: GPL-3.0-or-later
#include "props.h"

#include "vessel.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace Pictures {

namespace {

// Polished steel across a shape: a bright band left of centre, dark edges.
QLinearGradient steel(qreal left, qreal right)
{
    // The gradient runs along x only, at y 0, so it shades any shape between left and right
    // whatever its height on the page.
    QLinearGradient gradient(left, 0, right, 0);
    gradient.setColorAt(0.0, QColor(86, 92, 104));
    gradient.setColorAt(0.25, QColor(236, 240, 245));
    gradient.setColorAt(0.45, QColor(176, 182, 192));
    gradient.setColorAt(0.8, QColor(120, 126, 138));
    gradient.setColorAt(1.0, QColor(70, 76, 88));
    return gradient;
}

QPen steelEdge()
{
    QPen pen(QColor(50, 56, 66), 1.5);
    // Round joins keep the sharp corners of the steel outlines from ending in spikes.
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// Profile of each bottle shape, as shares of its height from the lip down to the base.
QList<ProfilePoint> bottleProfile(BottleShape shape, qreal h)
{
    // Each point gives a distance down from the lip and a radius, both as shares of h. For a wine
    // bottle of h = 250, the lip radius is 0.05 * 250 = 12.5 and the body radius is 0.125 * 250 =
    // 31.25, from 125 to 245 below the lip. The last point, {h, 0}, brings the outline back to the
    // axis at the base.
    switch (shape) {
    case BottleShape::Wine:
        return { { 0, 0.05 * h, true }, { 0.03 * h, 0.05 * h, true }, { 0.04 * h, 0.043 * h }, { 0.3 * h, 0.048 * h },
            { 0.42 * h, 0.115 * h }, { 0.5 * h, 0.125 * h }, { 0.98 * h, 0.125 * h, true }, { h, 0.11 * h }, { h, 0 } };
    case BottleShape::Liquor:
        return { { 0, 0.055 * h, true }, { 0.1 * h, 0.055 * h, true }, { 0.1 * h, 0.045 * h, true },
            { 0.3 * h, 0.05 * h }, { 0.36 * h, 0.14 * h }, { 0.4 * h, 0.16 * h, true }, { 0.98 * h, 0.16 * h, true },
            { h, 0.14 * h }, { h, 0 } };
    case BottleShape::Liqueur:
        return { { 0, 0.05 * h, true }, { 0.09 * h, 0.05 * h, true }, { 0.1 * h, 0.04 * h, true },
            { 0.25 * h, 0.05 * h }, { 0.45 * h, 0.17 * h }, { 0.7 * h, 0.2 * h }, { 0.94 * h, 0.17 * h },
            { h, 0.12 * h }, { h, 0 } };
    case BottleShape::Beer:
        return { { 0, 0.045 * h, true }, { 0.035 * h, 0.045 * h, true }, { 0.04 * h, 0.038 * h },
            { 0.2 * h, 0.045 * h }, { 0.38 * h, 0.12 * h }, { 0.45 * h, 0.13 * h }, { 0.98 * h, 0.13 * h, true },
            { h, 0.12 * h }, { h, 0 } };
    }
    // Reached only for a value outside the four shapes; the bottle then gets an empty profile.
    return {};
}

} // namespace

void paintBottle(QPainter &p, QPointF base, qreal height, BottleShape shape, QColor glass, QColor label)
{
    // The profile is measured from the lip, so each y is moved down by top. For example, a base at
    // y 352 with height 230 puts the lip at y 122.
    const qreal top = base.y() - height;
    QList<ProfilePoint> profile = bottleProfile(shape, height);
    for (ProfilePoint &point : profile)
        point.y += top;
    const QPainterPath bottle = turnedShape(base.x(), profile, false);
    // The body gradient spans the whole width of the outline, so the dark edges fall on the widest
    // part.
    const QRectF box = bottle.boundingRect();
    // Paired with the restore at the end, which also removes the clip set for the label.
    p.save();
    QLinearGradient body(box.left(), 0, box.right(), 0);
    body.setColorAt(0, glass.darker(220));
    body.setColorAt(0.28, glass.lighter(150));
    body.setColorAt(0.5, glass);
    body.setColorAt(1, glass.darker(260));
    p.setPen(QPen(glass.darker(300), 1.6));
    p.setBrush(body);
    p.drawPath(bottle);

    // Cap or foil over the neck.
    const qreal neck = profile[1].r;
    // A wine bottle gets a longer foil, for example 0.16 * 270 = 43.2 px against 0.1 * 230 = 23 px
    // for a liquor bottle.
    const qreal capHeight = shape == BottleShape::Wine ? height * 0.16 : height * 0.1;
    QLinearGradient cap(base.x() - neck, 0, base.x() + neck, 0);
    const QColor capColour = shape == BottleShape::Wine ? label.darker(130) : QColor(60, 60, 66);
    cap.setColorAt(0, capColour.darker(160));
    cap.setColorAt(0.3, capColour.lighter(150));
    cap.setColorAt(1, capColour.darker(180));
    p.setBrush(cap);
    p.setPen(QPen(capColour.darker(220), 1.2));
    // The rectangle is 1 px wider on each side and starts 1 px higher, so it covers the outline
    // stroke at the lip.
    p.drawRoundedRect(QRectF(base.x() - neck - 1, top - 1, 2 * neck + 2, capHeight), 2, 2);

    // The label: a band round the body, its lower edge curving with the bottle.
    const qreal bodyR = halfWidthOf(bottle, base.x(), base.y() - height * 0.3);
    // With a liquor bottle of height 230 standing at y 352, the label runs from y 255.4 down to
    // 319.8.
    const qreal labelTop = base.y() - height * (shape == BottleShape::Liqueur ? 0.5 : 0.42);
    const qreal labelBottom = base.y() - height * 0.14;
    QPainterPath band;
    band.moveTo(base.x() - bodyR, labelTop);
    // The control point sits bodyR * 0.3 below both ends, so each edge of the band sags in the
    // middle as if it were wrapped round the bottle.
    band.quadTo(QPointF(base.x(), labelTop + bodyR * 0.3), QPointF(base.x() + bodyR, labelTop));
    band.lineTo(base.x() + bodyR, labelBottom);
    band.quadTo(QPointF(base.x(), labelBottom + bodyR * 0.3), QPointF(base.x() - bodyR, labelBottom));
    band.closeSubpath();
    // Clipping to the outline trims the straight sides of the band and bars where the bottle
    // narrows.
    p.setClipPath(bottle);
    QLinearGradient paper(base.x() - bodyR, 0, base.x() + bodyR, 0);
    paper.setColorAt(0, label.darker(150));
    paper.setColorAt(0.3, label.lighter(115));
    paper.setColorAt(1, label.darker(170));
    p.setPen(Qt::NoPen);
    p.setBrush(paper);
    p.drawPath(band);
    // Lettering hinted by bars.
    const qreal middle = (labelTop + labelBottom) / 2 + bodyR * 0.15;
    p.setBrush(label.darker(240));
    p.drawRoundedRect(QRectF(base.x() - bodyR * 0.55, middle - 5, bodyR * 1.1, 7), 3, 3);
    p.setBrush(label.darker(170));
    p.drawRoundedRect(QRectF(base.x() - bodyR * 0.4, middle + 7, bodyR * 0.8, 4), 2, 2);
    p.drawRoundedRect(QRectF(base.x() - bodyR * 0.3, middle - 15, bodyR * 0.6, 4), 2, 2);

    // Reflections down the glass.
    p.setPen(QPen(QColor(255, 255, 255, 150), std::max(2.0, bodyR * 0.14), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(base.x() - bodyR * 0.62, base.y() - height * 0.62 + bodyR * 0.4),
        QPointF(base.x() - bodyR * 0.62, base.y() - height * 0.06));
    p.setPen(QPen(QColor(255, 255, 255, 90), std::max(1.5, bodyR * 0.06), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(base.x() + bodyR * 0.7, base.y() - height * 0.55 + bodyR * 0.4),
        QPointF(base.x() + bodyR * 0.7, base.y() - height * 0.1));
    p.restore();
}

void paintShaker(QPainter &p, QPointF base, qreal height)
{
    const qreal x = base.x();
    // For a height of 260 standing at y 356: r = 52, the tin top is at y 205.2 and the cap top at
    // y 132.4.
    const qreal r = height * 0.2;
    const qreal tinTop = base.y() - height * 0.58;
    const qreal capTop = base.y() - height * 0.86;
    p.save();
    p.setPen(steelEdge());

    // The tin, narrower at its base.
    QPainterPath tin;
    tin.moveTo(x - r, tinTop);
    tin.lineTo(x + r, tinTop);
    // The tin narrows to 0.78r at the base, and the quad control point below the base rounds its
    // bottom.
    tin.lineTo(x + r * 0.78, base.y() - r * 0.12);
    tin.quadTo(QPointF(x, base.y() + r * 0.12), QPointF(x - r * 0.78, base.y() - r * 0.12));
    tin.closeSubpath();
    p.setBrush(steel(x - r, x + r));
    p.drawPath(tin);

    // The strainer top, tapering to the spout.
    QPainterPath shoulder;
    // The shoulder starts 2 px below the tin top so no gap shows between the two parts. It is
    // 1.02r wide so it overhangs the tin.
    shoulder.moveTo(x - r * 1.02, tinTop + 2);
    shoulder.lineTo(x - r * 1.02, tinTop - height * 0.06);
    shoulder.cubicTo(QPointF(x - r, tinTop - height * 0.16), QPointF(x - r * 0.45, capTop + height * 0.08),
        QPointF(x - r * 0.38, capTop + height * 0.04));
    shoulder.lineTo(x + r * 0.38, capTop + height * 0.04);
    shoulder.cubicTo(QPointF(x + r * 0.45, capTop + height * 0.08), QPointF(x + r, tinTop - height * 0.16),
        QPointF(x + r * 1.02, tinTop - height * 0.06));
    shoulder.lineTo(x + r * 1.02, tinTop + 2);
    shoulder.closeSubpath();
    p.setBrush(steel(x - r, x + r));
    p.drawPath(shoulder);

    // The cap over the spout.
    QPainterPath cap;
    // The cap is drawn after the shoulder so that it covers the end of the spout.
    cap.addRoundedRect(QRectF(x - r * 0.42, base.y() - height, r * 0.84, height * 0.15), 5, 5);
    p.setBrush(steel(x - r * 0.42, x + r * 0.42));
    p.drawPath(cap);

    // Rolled edges where the parts meet.
    p.setPen(QPen(QColor(60, 66, 76), 2));
    p.drawLine(QPointF(x - r * 1.02, tinTop), QPointF(x + r * 1.02, tinTop));
    p.setPen(QPen(QColor(255, 255, 255, 170), 1.2));
    p.drawLine(QPointF(x - r * 1.0, tinTop + 3), QPointF(x + r * 1.0, tinTop + 3));
    // Condensation beads on the cold tin.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 110));
    // fmod of a multiple of i gives fractions that look scattered but are the same on every run.
    // For i = 3, bx uses 1.11 -> 0.11 and by uses 1.83 -> 0.83.
    for (int i = 0; i < 14; ++i) {
        const qreal bx = x - r * 0.6 + std::fmod(i * 0.37, 1.0) * r * 1.3;
        const qreal by = tinTop + 12 + std::fmod(i * 0.61, 1.0) * height * 0.48;
        p.drawEllipse(QPointF(bx, by), 1.6, 2.2);
    }
    p.restore();
}

void paintJigger(QPainter &p, QPointF base, qreal height)
{
    const qreal x = base.x();
    // Both cups meet at a waist 0.4 of the height above the base, where each is 0.1 * height wide.
    const qreal waist = base.y() - height * 0.4;
    const qreal bigR = height * 0.26;
    const qreal smallR = height * 0.2;
    p.save();
    p.setPen(steelEdge());
    // The small cup stands on its rim; the large cup points up.
    QPainterPath lower;
    lower.moveTo(x - smallR, base.y());
    lower.lineTo(x - height * 0.05, waist);
    lower.lineTo(x + height * 0.05, waist);
    lower.lineTo(x + smallR, base.y());
    // A sweep of -180 degrees from 0 runs clockwise on screen, from the right end under the base
    // to the left, and gives the small cup its rounded rim.
    lower.arcTo(horizontalCircle(x, base.y(), smallR), 0, -180);
    lower.closeSubpath();
    p.setBrush(steel(x - smallR, x + smallR));
    p.drawPath(lower);
    const qreal top = base.y() - height;
    QPainterPath upper;
    upper.moveTo(x - bigR, top);
    upper.lineTo(x - height * 0.05, waist);
    upper.lineTo(x + height * 0.05, waist);
    upper.lineTo(x + bigR, top);
    upper.closeSubpath();
    p.setBrush(steel(x - bigR, x + bigR));
    p.drawPath(upper);
    const QRectF rim = horizontalCircle(x, top, bigR);
    p.setBrush(QColor(60, 66, 78));
    p.drawEllipse(rim);
    p.setPen(QPen(QColor(230, 234, 240), 1.4));
    p.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree. The arc runs from 200 to 340 degrees, so the highlight
    // lies along the lower, near edge inside the rim.
    p.drawArc(rim.adjusted(2, 2, -2, -2), 200 * 16, 140 * 16);
    p.setPen(QPen(QColor(40, 44, 52), 2.4));
    // The band is slightly wider than the waist (0.055 against 0.05) so it covers the seam between
    // the cups.
    p.drawLine(QPointF(x - height * 0.055, waist), QPointF(x + height * 0.055, waist));
    p.restore();
}

void paintStrainer(QPainter &p, QPointF centre, qreal radius)
{
    p.save();
    // After this translate all coordinates are relative to the centre of the plate.
    p.translate(centre);
    // The handle first, lying to the right.
    QPainterPath handle;
    // The handle is drawn first and starts at 0.7 radius, inside the plate, so the plate covers
    // its inner end.
    handle.addRoundedRect(
        QRectF(radius * 0.7, -radius * 0.09, radius * 1.5, radius * 0.18), radius * 0.09, radius * 0.09);
    p.setPen(steelEdge());
    QLinearGradient handleShine(0, -radius * 0.09, 0, radius * 0.09);
    handleShine.setColorAt(0, QColor(236, 240, 245));
    handleShine.setColorAt(1, QColor(100, 106, 118));
    p.setBrush(handleShine);
    p.drawPath(handle);
    // The perforated plate, seen from above.
    const QRectF plate(-radius, -radius * 0.42, 2 * radius, radius * 0.84);
    p.setBrush(steel(-radius, radius));
    p.drawEllipse(plate);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 44, 52));
    // Rings of 8, 16 and 24 holes (48 in all) are placed at 0.22, 0.44 and 0.66 of the radius
    // across. Their vertical spread of 0.09 per ring keeps about the plate's 0.42 flattening.
    for (int ring = 1; ring <= 3; ++ring) {
        const int holes = ring * 8;
        for (int i = 0; i < holes; ++i) {
            const qreal angle = 2 * std::numbers::pi * i / holes;
            p.drawEllipse(
                QPointF(std::cos(angle) * radius * 0.22 * ring, std::sin(angle) * radius * 0.09 * ring), 2.2, 1.2);
        }
    }
    // The spring coiled round the front edge.
    p.setBrush(Qt::NoBrush);
    const int coils = 26;
    // The loop draws 27 coils, at angles from 0.05 pi to 0.95 pi. Their sines are positive, so in
    // y-down coordinates they all sit on the front, lower half of the rim, 2 px lower still.
    for (int i = 0; i <= coils; ++i) {
        const qreal angle = std::numbers::pi * (0.05 + 0.9 * i / coils);
        const QPointF at(std::cos(angle) * radius * 0.98, std::sin(angle) * radius * 0.42 + 2);
        p.setPen(QPen(QColor(60, 66, 76), 1.6));
        p.drawEllipse(at, radius * 0.07, radius * 0.1);
        p.setPen(QPen(QColor(240, 244, 248), 0.9));
        p.drawArc(
            QRectF(at.x() - radius * 0.06, at.y() - radius * 0.09, radius * 0.12, radius * 0.18), 60 * 16, 100 * 16);
    }
    p.restore();
}

void paintBarSpoon(QPainter &p, QPointF bowlEnd, QPointF discEnd)
{
    const QPointF along = discEnd - bowlEnd;
    const qreal length = std::hypot(along.x(), along.y());
    p.save();
    p.translate(bowlEnd);
    // The rotation puts the bowl at the origin and the disc along the positive x axis, length
    // away. For (260, 388) to (600, 368), length is about 340.6 and the angle about -3.4 degrees.
    p.rotate(std::atan2(along.y(), along.x()) * 180 / std::numbers::pi);
    // Twisted shaft: a bright stripe crossing a steel rod.
    const qreal shaftStart = length * 0.1;
    p.setPen(QPen(QColor(70, 76, 88), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(shaftStart, 0), QPointF(length, 0));
    p.setPen(QPen(QColor(200, 206, 214), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(shaftStart, 0), QPointF(length, 0));
    p.setPen(QPen(QColor(250, 252, 255), 1.2));
    // Short slanted strokes every 6 px give the twist. They stop 10 px short of each end of the
    // shaft.
    for (qreal x = shaftStart + 10; x < length - 10; x += 6)
        p.drawLine(QPointF(x, -1.8), QPointF(x + 3, 1.8));
    // The bowl at one end, the muddling disc at the other.
    p.setPen(steelEdge());
    p.setBrush(steel(-length * 0.02, length * 0.1));
    QPainterPath bowl;
    bowl.moveTo(shaftStart + 2, -1.5);
    bowl.cubicTo(QPointF(length * 0.06, -8), QPointF(-2, -9), QPointF(-3, 0));
    bowl.cubicTo(QPointF(-2, 9), QPointF(length * 0.06, 8), QPointF(shaftStart + 2, 1.5));
    bowl.closeSubpath();
    p.drawPath(bowl);
    // The disc is drawn 2 px past the end of the shaft so it caps it.
    p.drawEllipse(QPointF(length + 2, 0), 4, 9);
    p.restore();
}

} // namespace Pictures
