// SPDX-License-Identifier: GPL-3.0-or-later
#include "glasses.h"

#include "garnish.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QRandomGenerator>

#include <cmath>
#include <numbers>

namespace Pictures {

namespace {

// Pixel x of the glass axis shared by most pictures. The beer mug, Irish coffee cup and pitcher
// use a smaller x of their own, leaving room for a handle on the right.
constexpr qreal kCentre = 120;
// Default y of the foot for stemmed glasses; the Irish coffee cup passes 266 instead.
constexpr qreal kFootY = 274;

// The front edge of a flat round base seen from above, from its right end to the axis.
void appendBase(QList<ProfilePoint> &profile, qreal y, qreal r)
{
    // The four points sit at 0, 30, 60 and 90 degrees round the base's ellipse. Their radii are r,
    // r·cos 30 and r·cos 60, each dropping r·kPerspective·sin of the angle below `y`. For r = 40
    // the radii are 40, 34.6, 20 and 0, ending on the axis at the ellipse's lowest point.
    profile.append({ y, r, true });
    profile.append({ y + r * kPerspective * 0.5, r * 0.866 });
    profile.append({ y + r * kPerspective * 0.866, r * 0.5 });
    profile.append({ y + r * kPerspective, 0 });
}

// A straight-sided glass with a round base: the rim, then the base.
QList<ProfilePoint> tumblerProfile(qreal rimY, qreal rimR, qreal baseY, qreal baseR)
{
    // Only the rim and the base are given. For the highball, a rim of radius 46 at y 56 and a base
    // of 44 at y 280 make a slightly tapering glass.
    QList<ProfilePoint> profile = { { rimY, rimR, true } };
    appendBase(profile, baseY, baseR);
    return profile;
}

void paintStemAndFoot(QPainter &p, qreal cx, qreal bowlBottom, qreal stemR, qreal footR, qreal footY = kFootY)
{
    // The foot is painted first and the stem over it. The stem starts 3 pixels above `bowlBottom`
    // so that its top is hidden under the bowl, which every caller paints after this.
    paintFoot(p, cx, footY, footR);
    paintStem(p, cx, bowlBottom - 3, footY, stemR, stemR * 1.15);
}

void paintVessel(QPainter &p, const Vessel &vessel, const Drink &drink)
{
    // Callers add their own decoration after this and call dress last, so garnishes on the rim
    // cover everything else.
    vessel.paintBack(p);
    pour(p, vessel, drink);
    vessel.paintFront(p);
}

// A head of foam that has risen just above the rim.
void paintFoamCrown(QPainter &p, const Vessel &vessel, qreal height)
{
    // The crown starts from the rim ellipse, widened by 2 pixels and stretched 3 down, and gains
    // seven puffs spaced evenly across it at t = (i + 0.5) / 7.
    const qreal r = vessel.rimR + 2;
    QPainterPath crown;
    crown.addEllipse(horizontalCircle(vessel.cx, vessel.rimY, r).adjusted(0, 0, 0, 3));
    const int bumps = 7;
    for (int i = 0; i < bumps; ++i) {
        const qreal t = (i + 0.5) / bumps;
        const qreal x = vessel.cx - r + 2 * r * t;
        // (i * 5) % 3 cycles 0, 2, 1, so puff heights repeat as 0.45, 0.75 and 0.6 of `height`;
        // with height 18 that is 8.1, 13.5 and 10.8 pixels.
        const qreal bump = height * (0.45 + 0.15 * ((i * 5) % 3));
        QPainterPath puff;
        // Each puff reaches r/7 + 4 either side of its centre while the centres are 2r/7 apart, so
        // neighbours overlap by 8 pixels and the union has no gaps.
        puff.addEllipse(QPointF(x, vessel.rimY - height * 0.35), r / bumps + 4, bump);
        crown = crown.united(puff);
    }
    QPainterPath drip;
    // A rounded strip right of centre, starting 4 pixels above the rim and reaching below it, is
    // the foam running down the outside.
    drip.addRoundedRect(QRectF(vessel.cx + r * 0.45, vessel.rimY - 4, 10, height * 0.9 + 8), 5, 5);
    crown = crown.united(drip);
    QLinearGradient foam(0, vessel.rimY - height, 0, vessel.rimY + height);
    foam.setColorAt(0, QColor(255, 255, 252));
    foam.setColorAt(1, QColor(240, 230, 205));
    p.save();
    p.setPen(QPen(QColor(190, 176, 140), 1.3));
    p.setBrush(foam);
    // simplified merges the overlapping subpaths, so the outline pen follows only the crown's
    // outer edge.
    p.drawPath(crown.simplified());
    // Seeding from the rim radius gives the same speckles on every run for the same glass. Of 40
    // random points in the bounding box, only those inside the crown get a dot, so fewer than 40
    // may appear.
    QRandomGenerator random(static_cast<quint32>(vessel.rimR));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(200, 186, 150, 170), 0.8));
    const QRectF box = crown.boundingRect();
    for (int i = 0; i < 40; ++i) {
        const QPointF at(box.left() + random.bounded(box.width()), box.top() + random.bounded(box.height()));
        if (crown.contains(at))
            p.drawEllipse(at, 1.3, 1.3);
    }
    p.restore();
}

// A slice of citrus floating flat on a surface.
void paintFloatingSlice(QPainter &p, QPointF centre, qreal radius, QColor rind, QColor flesh)
{
    p.save();
    p.translate(centre);
    // Squashing the height to 0.38 lays the wheel flat on the surface. The scale comes after the
    // translate, so `centre` stays where it was given.
    p.scale(1, 0.38);
    paintCitrusWheel(p, QPointF(0, 0), radius, rind, flesh, 0);
    p.restore();
}

// Moulded facets on a glass: vertical panels that catch the light.
void paintPanels(QPainter &p, const Vessel &vessel, qreal top, qreal bottom, int count)
{
    p.save();
    // The clip keeps the facet lines inside the glass's outline.
    p.setClipPath(vessel.outline);
    for (int i = 1; i < count; ++i) {
        // t steps evenly from -1 + 2/count to 1 - 2/count, and the sine bunches the lines towards
        // the edges as on a cylinder. For count 6 and rim radius 58, the lines fall at -50.2, -29,
        // 0, 29 and 50.2 pixels from the axis.
        const qreal t = -1 + 2.0 * i / count;
        const qreal x = vessel.cx + vessel.rimR * std::sin(t * std::numbers::pi / 2);
        p.setPen(QPen(QColor(255, 255, 255, 120), 2.2));
        p.drawLine(QPointF(x - 1.5, top), QPointF(x - 1.5, bottom));
        p.setPen(QPen(QColor(60, 90, 120, 60), 1.2));
        p.drawLine(QPointF(x + 1, top), QPointF(x + 1, bottom));
    }
    p.restore();
}

} // namespace

void paintBeerMug(QPainter &p, const Drink &drink)
{
    const qreal cx = 104;
    // The handle is painted before the body, so the glass is drawn over the places where the
    // handle meets it.
    paintHandle(p, QPointF(cx + 50, 100), QPointF(cx + 50, 232), 62, 17);
    const Vessel vessel = Vessel::turned(cx, tumblerProfile(66, 58, 268, 55), 252, 5);
    paintVessel(p, vessel, drink);
    paintPanels(p, vessel, 92, 246, 6);
    // The crown appears only when the drink has a topping depth. Its height is fixed at 18 pixels
    // rather than taken from that depth.
    if (drink.toppingDepth > 0)
        paintFoamCrown(p, vessel, 18);
    dress(p, vessel, drink);
}

void paintBeerPilsner(QPainter &p, const Drink &drink)
{
    // The wall narrows from the rim to a waist at y 236, then flares again above the base.
    QList<ProfilePoint> profile = {
        { 22, 44, true },
        { 60, 40 },
        { 130, 31 },
        { 200, 24 },
        { 236, 22 },
        { 252, 26 },
        { 266, 31 },
    };
    appendBase(profile, 274, 33);
    const Vessel vessel = Vessel::turned(kCentre, profile, 232, 3);
    paintVessel(p, vessel, drink);
    if (drink.toppingDepth > 0)
        paintFoamCrown(p, vessel, 14);
    dress(p, vessel, drink);
}

void paintBrandySnifter(QPainter &p, const Drink &drink)
{
    // Stemmed glasses end their profile at radius 0 on the axis instead of a flat base. The stem
    // and foot are painted first, so the bowl covers the stem's top.
    paintStemAndFoot(p, kCentre, 234, 5.5, 56);
    const Vessel vessel = Vessel::turned(kCentre,
        { { 78, 46, true }, { 100, 60 }, { 140, 78 }, { 180, 76 }, { 212, 56 }, { 230, 24 }, { 236, 0 } }, 232, 3);
    paintVessel(p, vessel, drink);
    dress(p, vessel, drink);
}

void paintChampagneGlass(QPainter &p, const Drink &drink)
{
    paintStemAndFoot(p, kCentre, 172, 3.2, 46);
    const Vessel vessel = Vessel::turned(
        kCentre, { { 18, 27, true }, { 55, 29 }, { 110, 26 }, { 150, 18 }, { 166, 7 }, { 172, 0 } }, 168, 2.5);
    paintVessel(p, vessel, drink);
    dress(p, vessel, drink);
}

void paintCocktailGlass(QPainter &p, const Drink &drink)
{
    paintStemAndFoot(p, kCentre, 152, 3.4, 56);
    const Vessel vessel
        = Vessel::turned(kCentre, { { 54, 90, true }, { 146, 6, true }, { 150, 3 }, { 152, 0 } }, 146, 2.5);
    paintVessel(p, vessel, drink);
    dress(p, vessel, drink);
}

void paintCollinsGlass(QPainter &p, const Drink &drink)
{
    const Vessel vessel = Vessel::turned(kCentre, tumblerProfile(40, 36, 280, 35), 266, 3.5);
    paintVessel(p, vessel, drink);
    dress(p, vessel, drink);
}

void paintCordialGlass(QPainter &p, const Drink &drink)
{
    paintStemAndFoot(p, kCentre, 165, 3, 40);
    const Vessel vessel
        = Vessel::turned(kCentre, { { 100, 31, true }, { 128, 28 }, { 150, 18 }, { 161, 6 }, { 165, 0 } }, 162, 2.5);
    paintVessel(p, vessel, drink);
    dress(p, vessel, drink);
}

void paintCoupetteGlass(QPainter &p, const Drink &drink)
{
    paintStemAndFoot(p, kCentre, 150, 4, 54);
    const Vessel vessel
        = Vessel::turned(kCentre, { { 96, 84, true }, { 112, 80 }, { 130, 62 }, { 145, 26 }, { 150, 0 } }, 147, 2.5);
    paintVessel(p, vessel, drink);
    dress(p, vessel, drink);
}

void paintFishBowl(QPainter &p, const Drink &drink)
{
    QList<ProfilePoint> profile = {
        { 42, 64, true },
        { 62, 84 },
        { 100, 108 },
        { 150, 112 },
        { 200, 100 },
        { 238, 72 },
        { 254, 46 },
        { 262, 38 },
    };
    appendBase(profile, 276, 46);
    const Vessel vessel = Vessel::turned(kCentre, profile, 254, 4);
    paintVessel(p, vessel, drink);
    dress(p, vessel, drink);
}

void paintHighballGlass(QPainter &p, const Drink &drink)
{
    const Vessel vessel = Vessel::turned(kCentre, tumblerProfile(56, 46, 280, 44), 264, 4);
    paintVessel(p, vessel, drink);
    dress(p, vessel, drink);
}

void paintHurricaneGlass(QPainter &p, const Drink &drink)
{
    paintStemAndFoot(p, kCentre, 242, 7, 50);
    const Vessel vessel = Vessel::turned(kCentre,
        { { 34, 45, true }, { 56, 41 }, { 96, 31 }, { 136, 34 }, { 178, 48 }, { 205, 46 }, { 228, 28 }, { 240, 10 },
            { 243, 0 } },
        238, 3);
    paintVessel(p, vessel, drink);
    dress(p, vessel, drink);
}

void paintIrishCoffeeCup(QPainter &p, const Drink &drink)
{
    const qreal cx = 106;
    // The foot sits at y 266, higher than the default, to suit this shorter stem.
    paintStemAndFoot(p, cx, 196, 6, 48, 266);
    // The handle is painted before the body, so the body covers its joins.
    paintHandle(p, QPointF(cx + 48, 78), QPointF(cx + 42, 168), 50, 12);
    const Vessel vessel
        = Vessel::turned(cx, { { 52, 53, true }, { 110, 51 }, { 165, 45 }, { 188, 30 }, { 196, 0 } }, 192, 3.5);
    paintVessel(p, vessel, drink);
    dress(p, vessel, drink);
}

void paintMargaritaGlass(QPainter &p, const Drink &drink)
{
    paintStemAndFoot(p, kCentre, 156, 3.6, 56);
    const Vessel vessel = Vessel::turned(kCentre,
        { { 56, 94, true }, { 68, 86 }, { 82, 62 }, { 92, 40 }, { 100, 34 }, { 116, 40 }, { 136, 34 }, { 150, 16 },
            { 156, 0 } },
        152, 2.5);
    paintVessel(p, vessel, drink);
    dress(p, vessel, drink);
}

void paintMasonJar(QPainter &p, const Drink &drink)
{
    // The neck keeps radius 46 from y 36 to 62. A shoulder then widens to the 58 pixel body, which
    // runs down to the base.
    QList<ProfilePoint> profile = { { 36, 46, true }, { 62, 46, true }, { 72, 54 }, { 84, 58 }, { 250, 58 } };
    appendBase(profile, 272, 56);
    const Vessel vessel = Vessel::turned(kCentre, profile, 262, 4);
    paintVessel(p, vessel, drink);
    // The screw thread round the neck.
    p.save();
    // The clip keeps the thread marks inside the jar's outline.
    p.setClipPath(vessel.outline);
    for (int i = 0; i < 3; ++i) {
        // Three turns start at y 42 and sit 6.5 pixels apart. Each arc covers 190 to 340 degrees
        // of an ellipse 96 wide and 16 tall, its lower front part; drawArc takes angles in
        // sixteenths of a degree.
        const qreal y = 42 + i * 6.5;
        const QRectF turn(kCentre - 48, y - 8, 96, 16);
        p.setPen(QPen(QColor(60, 90, 120, 150), 2.2));
        p.drawArc(turn, 190 * 16, 150 * 16);
        p.setPen(QPen(QColor(255, 255, 255, 190), 1.2));
        // Each highlight sits 1.8 pixels lower than its turn, over a shorter span from 200 to 330
        // degrees.
        p.drawArc(turn.translated(0, 1.8), 200 * 16, 130 * 16);
    }
    p.restore();
    dress(p, vessel, drink);
}

void paintOldFashionedGlass(QPainter &p, const Drink &drink)
{
    const Vessel vessel = Vessel::turned(kCentre, tumblerProfile(128, 66, 272, 62), 248, 5);
    paintVessel(p, vessel, drink);
    dress(p, vessel, drink);
}

void paintParfaitGlass(QPainter &p, const Drink &drink)
{
    paintStemAndFoot(p, kCentre, 222, 5, 48);
    const Vessel vessel = Vessel::turned(kCentre,
        { { 24, 46, true }, { 40, 42 }, { 80, 34 }, { 150, 27 }, { 200, 23 }, { 214, 14 }, { 222, 0 } }, 218, 3);
    paintVessel(p, vessel, drink);
    dress(p, vessel, drink);
}

void paintPitcher(QPainter &p, const Drink &drink)
{
    const qreal cx = 104;
    paintHandle(p, QPointF(cx + 60, 74), QPointF(cx + 66, 214), 56, 15);
    QList<ProfilePoint> profile = { { 40, 60, true }, { 60, 62 }, { 140, 72 }, { 230, 70 }, { 262, 64 } };
    appendBase(profile, 276, 62);
    Vessel vessel = Vessel::turned(cx, profile, 264, 4);
    // The pouring lip, pinched out of the rim on the left.
    const QPointF tip(cx - 80, 27);
    QPainterPath spout(QPointF(cx - 36, 30));
    spout.quadTo(QPointF(cx - 62, 33), tip);
    spout.quadTo(QPointF(cx - 70, 44), QPointF(cx - 61, 62));
    spout.lineTo(cx - 36, 50);
    spout.closeSubpath();
    // The lip is merged into the outline before paintVessel. The vessel handed on, and anything
    // clipping to its outline, therefore includes the lip.
    vessel.outline = vessel.outline.united(spout).simplified();
    paintVessel(p, vessel, drink);
    // The front edge of the lip, running from the rim out to the tip.
    p.save();
    // The lip's front edge is stroked over the glass, in the outline colour from glassOutline.
    p.setPen(QPen(glassOutline(), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath lip(QPointF(cx - 52, 49));
    lip.quadTo(QPointF(cx - 66, 42), tip);
    p.drawPath(lip);
    p.restore();
    // Floating slices are added only when the drink has a plain liquid, a few pixels below the
    // surface height given by levelY. A layered or empty drink gets none.
    if (drink.liquid.isValid()) {
        const qreal surface = vessel.levelY(drink.level);
        paintFloatingSlice(p, QPointF(cx - 22, surface + 2), 20, QColor(236, 200, 20), QColor(252, 232, 90));
        paintFloatingSlice(p, QPointF(cx + 26, surface + 5), 18, QColor(236, 200, 20), QColor(252, 232, 90));
    }
    dress(p, vessel, drink);
}

void paintPousseCafeCup(QPainter &p, const Drink &drink)
{
    paintStemAndFoot(p, kCentre, 190, 3, 40);
    const Vessel vessel
        = Vessel::turned(kCentre, { { 40, 25, true }, { 120, 23 }, { 170, 19 }, { 184, 11 }, { 190, 0 } }, 186, 2.5);
    paintVessel(p, vessel, drink);
    dress(p, vessel, drink);
}

void paintPunchBowl(QPainter &p, const Drink &drink)
{
    // paintFoot and paintStem are called directly here for a wider stem, with widths 15 and 18,
    // running from the bowl at 218 down to the foot at 266.
    paintFoot(p, kCentre, 266, 70);
    paintStem(p, kCentre, 218, 266, 15, 18);
    const Vessel vessel = Vessel::turned(
        kCentre, { { 108, 112, true }, { 126, 110 }, { 170, 90 }, { 204, 58 }, { 218, 30 }, { 224, 0 } }, 220, 4);
    paintVessel(p, vessel, drink);
    if (drink.liquid.isValid()) {
        const qreal surface = vessel.levelY(drink.level);
        paintFloatingSlice(p, QPointF(kCentre - 48, surface + 2), 18, QColor(240, 130, 10), QColor(255, 170, 50));
        paintFloatingSlice(p, QPointF(kCentre + 8, surface + 8), 16, QColor(236, 200, 20), QColor(252, 232, 90));
        paintFloatingSlice(p, QPointF(kCentre + 56, surface - 1), 17, QColor(240, 130, 10), QColor(255, 170, 50));
        // The cherry floats just above the surface, between the slices, with its stem turned 30
        // degrees.
        paintCherry(p, QPointF(kCentre - 14, surface - 4), 6, 30);
    }
    dress(p, vessel, drink);
}

void paintRedWineGlass(QPainter &p, const Drink &drink)
{
    paintStemAndFoot(p, kCentre, 192, 3.6, 56);
    const Vessel vessel = Vessel::turned(kCentre,
        { { 44, 46, true }, { 70, 58 }, { 110, 66 }, { 150, 60 }, { 178, 36 }, { 190, 10 }, { 192, 0 } }, 188, 2.5);
    paintVessel(p, vessel, drink);
    dress(p, vessel, drink);
}

void paintSherryGlass(QPainter &p, const Drink &drink)
{
    paintStemAndFoot(p, kCentre, 182, 3, 40);
    const Vessel vessel = Vessel::turned(
        kCentre, { { 82, 24, true }, { 100, 26 }, { 135, 32 }, { 160, 28 }, { 176, 14 }, { 182, 0 } }, 178, 2.5);
    paintVessel(p, vessel, drink);
    dress(p, vessel, drink);
}

void paintShotGlass(QPainter &p, const Drink &drink)
{
    // The rim sits at y 168 and the base at 276, so the short glass stands on the same floor as
    // the taller ones.
    const Vessel vessel = Vessel::turned(kCentre, tumblerProfile(168, 44, 276, 37), 250, 5);
    paintVessel(p, vessel, drink);
    dress(p, vessel, drink);
}

void paintUnknownGlass(QPainter &p, const Drink &drink)
{
    const Vessel vessel = Vessel::turned(kCentre, tumblerProfile(70, 58, 276, 50), 262, 4);
    paintVessel(p, vessel, drink);
    // If this font family is not installed, Qt picks a substitute, so the mark may look different
    // on another machine.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(120);
    QPainterPath mark;
    // The text becomes a path so it can be stroked and filled like a shape. It is then moved so
    // the centre of its bounding box lands at (kCentre, 172).
    mark.addText(0, 0, font, QStringLiteral("?"));
    const QRectF box = mark.boundingRect();
    mark.translate(kCentre - box.center().x(), 172 - box.center().y());
    p.save();
    // A wide white stroke first makes a halo. The blue fill with a dark outline then covers its
    // inner half, so the mark stays readable over the glass.
    p.setPen(QPen(QColor(255, 255, 255, 230), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(mark);
    p.setPen(QPen(QColor(30, 50, 90), 1.5));
    p.setBrush(QColor(52, 92, 150));
    p.drawPath(mark);
    p.restore();
    dress(p, vessel, drink);
}

void paintWhiskeySourGlass(QPainter &p, const Drink &drink)
{
    paintStemAndFoot(p, kCentre, 180, 3.6, 46);
    const Vessel vessel
        = Vessel::turned(kCentre, { { 108, 46, true }, { 120, 41 }, { 150, 34 }, { 172, 20 }, { 180, 0 } }, 177, 2.5);
    paintVessel(p, vessel, drink);
    dress(p, vessel, drink);
}

void paintWhiteWineGlass(QPainter &p, const Drink &drink)
{
    paintStemAndFoot(p, kCentre, 186, 3.2, 50);
    const Vessel vessel = Vessel::turned(
        kCentre, { { 40, 38, true }, { 75, 43 }, { 120, 44 }, { 155, 36 }, { 178, 16 }, { 186, 0 } }, 182, 2.5);
    paintVessel(p, vessel, drink);
    dress(p, vessel, drink);
}

QList<GlassPicture> glassPictures()
{
    // The liquid colours carry alpha below 255, so the back of the glass shows through the drink.
    const QColor beer(232, 150, 24, 225);
    const QColor foam(252, 248, 236);
    // The entries use designated initialisers, which C++ requires in Drink's declaration order.
    // Layered drinks leave `liquid` unset, and their shares add up to 1. The number before each
    // name runs from 1 to 25 in the alphabetical order of the names.
    return {
        { 1, QStringLiteral("Beer Mug"), paintBeerMug,
            { .liquid = beer, .level = 0.8, .topping = foam, .toppingDepth = 20, .bubbles = true } },
        { 2, QStringLiteral("Beer Pilsner"), paintBeerPilsner,
            { .liquid = QColor(244, 196, 40, 215),
                .level = 0.84,
                .topping = foam,
                .toppingDepth = 24,
                .bubbles = true } },
        { 3, QStringLiteral("Brandy Snifter"), paintBrandySnifter,
            { .liquid = QColor(176, 84, 20, 225), .level = 0.27 } },
        { 4, QStringLiteral("Champagne Glass"), paintChampagneGlass,
            { .liquid = QColor(246, 218, 120, 205), .level = 0.82, .bubbles = true } },
        { 5, QStringLiteral("Cocktail Glass"), paintCocktailGlass,
            { .liquid = QColor(222, 232, 196, 150), .level = 0.78, .garnish = Garnish::Olive } },
        { 6, QStringLiteral("Collins Glass"), paintCollinsGlass,
            { .liquid = QColor(246, 234, 168, 205),
                .level = 0.86,
                .ice = 6,
                .straw = QColor(220, 40, 40),
                .garnish = Garnish::LemonWheel | Garnish::Cherry,
                .garnishSize = 0.9 } },
        { 7, QStringLiteral("Cordial Glass"), paintCordialGlass,
            { .liquid = QColor(150, 20, 64, 225), .level = 0.72 } },
        { 8, QStringLiteral("Coupette Glass"), paintCoupetteGlass,
            { .liquid = QColor(240, 116, 140, 215), .level = 0.72, .garnish = Garnish::LimeWheel } },
        { 9, QStringLiteral("Fish Bowl"), paintFishBowl,
            { .liquid = QColor(40, 140, 222, 205),
                .level = 0.74,
                .ice = 5,
                .straw = QColor(250, 200, 0),
                .garnish = Garnish::OrangeSlice | Garnish::Cherry,
                .garnishSize = 1.2 } },
        { 10, QStringLiteral("Highball Glass"), paintHighballGlass,
            { .liquid = QColor(120, 56, 22, 225),
                .level = 0.84,
                .ice = 6,
                .straw = QColor(30, 120, 220),
                .garnish = Garnish::LimeWedge } },
        { 11, QStringLiteral("Hurricane Glass"), paintHurricaneGlass,
            { .level = 0.86,
                .layers = { { QColor(214, 40, 44, 225), 0.35 }, { QColor(246, 104, 30, 220), 0.3 },
                    { QColor(252, 164, 40, 215), 0.35 } },
                .straw = QColor(40, 170, 80),
                .garnish = Garnish::OrangeSlice | Garnish::Cherry } },
        { 12, QStringLiteral("Irish Coffee Cup"), paintIrishCoffeeCup,
            { .liquid = QColor(76, 38, 16, 238),
                .level = 0.76,
                .topping = QColor(252, 246, 230),
                .toppingDepth = 26 } },
        { 13, QStringLiteral("Margarita Glass"), paintMargaritaGlass,
            { .liquid = QColor(196, 222, 112, 205), .level = 0.8, .garnish = Garnish::SaltRim | Garnish::LimeWheel } },
        { 14, QStringLiteral("Mason Jar"), paintMasonJar,
            { .liquid = QColor(186, 104, 34, 215),
                .level = 0.8,
                .ice = 6,
                .straw = QColor(60, 170, 80),
                .garnish = Garnish::LemonWheel } },
        { 15, QStringLiteral("Old Fashioned Glass"), paintOldFashionedGlass,
            { .liquid = QColor(196, 104, 28, 225),
                .level = 0.6,
                .ice = 2,
                .garnish = Garnish::OrangePeel | Garnish::Cherry } },
        { 16, QStringLiteral("Parfait Glass"), paintParfaitGlass,
            { .level = 0.84,
                .layers = { { QColor(196, 30, 52, 240), 0.2 }, { QColor(250, 244, 228, 240), 0.2 },
                    { QColor(206, 150, 80, 240), 0.2 }, { QColor(226, 86, 110, 240), 0.2 },
                    { QColor(250, 244, 228, 240), 0.2 } },
                .topping = QColor(255, 252, 244),
                .toppingDepth = 18,
                .garnish = Garnish::Cherry } },
        { 17, QStringLiteral("Pitcher"), paintPitcher,
            { .liquid = QColor(250, 228, 110, 205), .level = 0.8, .ice = 3 } },
        { 18, QStringLiteral("Pousse-Cafe Cup"), paintPousseCafeCup,
            { .level = 0.9,
                .layers = { { QColor(190, 20, 40, 235), 0.2 }, { QColor(96, 50, 22, 235), 0.2 },
                    { QColor(60, 170, 70, 230), 0.2 }, { QColor(40, 110, 220, 230), 0.2 },
                    { QColor(250, 206, 60, 225), 0.2 } } } },
        { 19, QStringLiteral("Punch Bowl"), paintPunchBowl, { .liquid = QColor(222, 50, 64, 215), .level = 0.74 } },
        { 20, QStringLiteral("Red Wine Glass"), paintRedWineGlass,
            { .liquid = QColor(124, 10, 34, 235), .level = 0.32 } },
        { 21, QStringLiteral("Sherry Glass"), paintSherryGlass,
            { .liquid = QColor(222, 162, 62, 220), .level = 0.58 } },
        { 22, QStringLiteral("Shot Glass"), paintShotGlass,
            { .liquid = QColor(238, 184, 64, 220), .level = 0.82, .garnish = Garnish::LimeWedge, .garnishSize = 0.9 } },
        { 23, QStringLiteral("Unknown Glass"), paintUnknownGlass,
            { .liquid = QColor(190, 206, 222, 120), .level = 0.5 } },
        { 24, QStringLiteral("Whiskey Sour Glass"), paintWhiskeySourGlass,
            { .liquid = QColor(238, 190, 72, 220),
                .level = 0.74,
                .topping = QColor(252, 248, 232),
                .toppingDepth = 9,
                .garnish = Garnish::OrangeSlice | Garnish::Cherry,
                .garnishSize = 0.85 } },
        { 25, QStringLiteral("White Wine Glass"), paintWhiteWineGlass,
            { .liquid = QColor(242, 226, 140, 195), .level = 0.42 } },
    };
}

void paintNoPicture(QPainter &p)
{
    // The background fills the whole picture size, with a dashed rounded border inset by 6 pixels.
    const QRectF frame(0, 0, kGlassPictureSize.width(), kGlassPictureSize.height());
    QLinearGradient background(0, 0, 0, frame.height());
    background.setColorAt(0, QColor(246, 247, 249));
    background.setColorAt(1, QColor(226, 230, 236));
    p.fillRect(frame, background);
    p.save();
    p.setPen(QPen(QColor(170, 178, 190), 2, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(frame.adjusted(6, 6, -6, -6), 12, 12);
    p.restore();

    p.save();
    // The empty white wine glass is scaled to 0.75 and shifted. Its axis stays at x 30 + 0.75 ×
    // 120 = 120, and its foot at 6 + 0.75 × 274 = 211.5 sits above the caption band that starts at
    // y 228.
    p.translate(30, 6);
    p.scale(0.75, 0.75);
    // A default Drink has an invalid liquid, so the glass is drawn empty.
    paintWhiteWineGlass(p, Drink {});
    p.restore();

    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(26);
    p.setFont(font);
    p.setPen(QColor(96, 106, 120));
    // The caption is centred across the full width in a band 48 pixels tall, using the font and
    // pen set just above.
    p.drawText(QRectF(0, 228, frame.width(), 48), Qt::AlignCenter, QStringLiteral("No picture"));
}

} // namespace Pictures
