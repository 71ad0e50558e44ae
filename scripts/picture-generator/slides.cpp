// SPDX-License-Identifier: GPL-3.0-or-later
#include "slides.h"

#include "garnish.h"
#include "glasses.h"
#include "props.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>

#include <cmath>

namespace Pictures {

namespace {

constexpr qreal kWidth = kSlideSize.width();
constexpr qreal kHeight = kSlideSize.height();
// The wall is painted above this y and the counter below it.
constexpr qreal kCounterY = 320; // where the bar top meets the wall
constexpr qreal kGlassFloor = 292; // the lowest point of a glass in its own 240 x 300 frame

// The wall: a vertical gradient, a pool of light and a few out-of-focus lights.
void paintWall(QPainter &p, QColor top, QColor bottom, QColor glow, quint32 seed)
{
    QLinearGradient wall(0, 0, 0, kCounterY);
    wall.setColorAt(0, top);
    wall.setColorAt(1, bottom);
    p.fillRect(QRectF(0, 0, kWidth, kCounterY), wall);
    // The light is centred across the slide at 55% of the wall height, with a radius of half the
    // width, and fades from alpha 120 to nothing.
    QRadialGradient light(QPointF(kWidth * 0.5, kCounterY * 0.55), kWidth * 0.5);
    light.setColorAt(0, QColor(glow.red(), glow.green(), glow.blue(), 120));
    light.setColorAt(1, QColor(glow.red(), glow.green(), glow.blue(), 0));
    p.fillRect(QRectF(0, 0, kWidth, kCounterY), light);
    // A fixed seed for each slide gives the same blurred lights on every run, and different seeds
    // give each slide its own pattern. Positions stay in the top 80% of the wall and radii between
    // 8 and 30.
    QRandomGenerator random(seed);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 14; ++i) {
        const QPointF at(random.bounded(kWidth), random.bounded(kCounterY * 0.8));
        const qreal r = 8 + random.bounded(22.0);
        QRadialGradient bokeh(at, r);
        bokeh.setColorAt(0, QColor(255, 255, 255, 40));
        bokeh.setColorAt(0.8, QColor(glow.red(), glow.green(), glow.blue(), 34));
        bokeh.setColorAt(1, QColor(255, 255, 255, 0));
        p.setBrush(bokeh);
        p.drawEllipse(at, r, r);
    }
}

// The bar top: polished wood with a bright front edge.
void paintCounter(QPainter &p, QColor wood)
{
    QLinearGradient top(0, kCounterY, 0, kHeight);
    top.setColorAt(0, wood.lighter(125));
    top.setColorAt(0.6, wood);
    top.setColorAt(1, wood.darker(160));
    p.fillRect(QRectF(0, kCounterY, kWidth, kHeight - kCounterY), top);
    p.setPen(QPen(QColor(0, 0, 0, 40), 1));
    for (int i = 0; i < 7; ++i) {
        // Seven grain lines, 11 px apart, run from 8 to 74 px below the counter top.
        const qreal y = kCounterY + 8 + i * 11;
        QPainterPath grain(QPointF(0, y));
        grain.cubicTo(QPointF(kWidth * 0.3, y - 4), QPointF(kWidth * 0.6, y + 5), QPointF(kWidth, y - 2));
        p.drawPath(grain);
    }
    p.setPen(QPen(QColor(255, 255, 255, 70), 2));
    p.drawLine(QPointF(0, kCounterY + 1), QPointF(kWidth, kCounterY + 1));
}

void paintShadow(QPainter &p, QPointF at, qreal halfWidth)
{
    QRadialGradient shadow(at, halfWidth);
    shadow.setColorAt(0, QColor(0, 0, 0, 90));
    shadow.setColorAt(1, QColor(0, 0, 0, 0));
    p.save();
    // Scaling y by 0.22 around at, by translating there and back, flattens the round shadow and
    // its gradient into an ellipse still centred on at. A half width of 40 gives half axes of 40
    // and 8.8.
    p.translate(at);
    p.scale(1, 0.22);
    p.translate(-at);
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawEllipse(at, halfWidth, halfWidth);
    p.restore();
}

// A glass picture standing with its base at `floor`, scaled by `scale`.
void placeGlass(QPainter &p, PaintGlass paint, const Drink &drink, QPointF floor, qreal scale, qreal footprint)
{
    // The shadow falls 10 px to the right of the glass, and its width scales with the glass.
    paintShadow(p, floor + QPointF(10, 0), footprint * scale);
    p.save();
    // The translate places the point (120, kGlassFloor) of the glass's frame on floor after
    // scaling. For floor (270, 364) and scale 1.08, the offset is (140.4, 48.64), and 1.08 * (120,
    // 292) + offset = (270, 364).
    p.translate(floor.x() - 120 * scale, floor.y() - kGlassFloor * scale);
    p.scale(scale, scale);
    paint(p, drink);
    p.restore();
}

void paintMartiniSlide(QPainter &p)
{
    // Each slide paints from back to front: wall, counter, then each prop's shadow before the
    // prop, so later items cover earlier ones.
    paintWall(p, QColor(12, 22, 48), QColor(40, 62, 110), QColor(120, 160, 255), 11);
    paintCounter(p, QColor(70, 40, 24));
    paintShadow(p, QPointF(470, 352), 40);
    paintBottle(p, QPointF(460, 352), 230, BottleShape::Liquor, QColor(190, 220, 230), QColor(236, 232, 214));
    // Fields not named in the designated initializer keep the default values given by Drink.
    const Drink martini { .liquid = QColor(222, 232, 196, 150), .level = 0.78, .garnish = Garnish::Olive };
    placeGlass(p, paintCocktailGlass, martini, QPointF(270, 364), 1.08, 60);
    paintOlive(p, QPointF(110, 356), 11, -10);
    paintOlive(p, QPointF(140, 362), 11, 15);
    paintPick(p, QPointF(80, 370), QPointF(170, 350), QColor(200, 40, 40));
}

void paintMargaritaSlide(QPainter &p)
{
    paintWall(p, QColor(150, 60, 40), QColor(240, 170, 90), QColor(255, 220, 150), 23);
    paintCounter(p, QColor(120, 80, 48));
    const Drink margarita {
        .liquid = QColor(196, 222, 112, 205), .level = 0.8, .garnish = Garnish::SaltRim | Garnish::LimeWheel
    };
    placeGlass(p, paintMargaritaGlass, margarita, QPointF(320, 366), 1.08, 62);
    // Lime halves and a dish of salt on the bar.
    paintShadow(p, QPointF(140, 362), 40);
    paintCitrusWheel(p, QPointF(130, 344), 26, QColor(70, 146, 36), QColor(170, 212, 80), 90);
    paintLimeWedge(p, QPointF(190, 366), 22, 10);
    // save and restore keep the dish's pen and brush from leaking into later drawing. The inner
    // ellipse is the salt.
    p.save();
    p.setPen(QPen(QColor(60, 60, 70), 1.5));
    QLinearGradient dish(470, 0, 560, 0);
    dish.setColorAt(0, QColor(120, 140, 170));
    dish.setColorAt(0.4, QColor(210, 224, 240));
    dish.setColorAt(1, QColor(90, 110, 140));
    p.setBrush(dish);
    p.drawEllipse(QRectF(470, 340, 90, 26));
    p.setBrush(QColor(250, 250, 246));
    p.drawEllipse(QRectF(478, 343, 74, 16));
    p.restore();
}

void paintMojitoSlide(QPainter &p)
{
    paintWall(p, QColor(10, 70, 70), QColor(80, 170, 150), QColor(200, 255, 220), 37);
    paintCounter(p, QColor(96, 66, 44));
    const Drink mojito { .liquid = QColor(226, 242, 206, 150),
        .level = 0.84,
        .ice = 6,
        .straw = QColor(40, 160, 70),
        .garnish = Garnish::Mint | Garnish::LimeWedge };
    placeGlass(p, paintHighballGlass, mojito, QPointF(320, 368), 1.05, 48);
    paintMintSprig(p, QPointF(150, 372), 70, -75);
    paintMintLeaf(p, QPointF(200, 378), 26, 200);
    paintLimeWedge(p, QPointF(480, 360), 24, -15);
    paintLimeWedge(p, QPointF(520, 372), 22, 20);
}

void paintTikiSlide(QPainter &p)
{
    paintWall(p, QColor(70, 30, 110), QColor(250, 140, 80), QColor(255, 200, 120), 41);
    // A low sun and palm fronds against the evening sky.
    QRadialGradient sun(QPointF(480, 250), 80);
    sun.setColorAt(0, QColor(255, 236, 150));
    sun.setColorAt(0.7, QColor(255, 190, 90, 200));
    sun.setColorAt(1, QColor(255, 160, 80, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sun);
    p.drawEllipse(QPointF(480, 250), 80, 80);
    p.setBrush(QColor(40, 20, 50, 200));
    // The seven fronds turn about (-10, 10), just off the top left corner, at 8 to 74 degrees. In
    // y-down coordinates a positive rotation is clockwise, so they fan down across the sky.
    for (int i = 0; i < 7; ++i) {
        p.save();
        p.translate(-10, 10);
        p.rotate(8 + i * 11);
        QPainterPath frond(QPointF(0, 0));
        frond.quadTo(QPointF(120, -30), QPointF(230, 20));
        frond.quadTo(QPointF(120, 0), QPointF(0, 12));
        p.drawPath(frond);
        p.restore();
    }
    paintCounter(p, QColor(140, 90, 50));
    // The three layer shares, 0.35 + 0.3 + 0.35, add up to 1.
    const Drink tiki { .level = 0.86,
        .layers = { { QColor(214, 40, 44, 225), 0.35 }, { QColor(246, 104, 30, 220), 0.3 },
            { QColor(252, 164, 40, 215), 0.35 } },
        .straw = QColor(40, 170, 80),
        .garnish = Garnish::Umbrella | Garnish::Pineapple | Garnish::Cherry };
    placeGlass(p, paintHurricaneGlass, tiki, QPointF(300, 372), 1.15, 50);
    paintShadow(p, QPointF(480, 368), 34);
    paintCitrusWheel(p, QPointF(470, 352), 28, QColor(240, 130, 10), QColor(255, 170, 50), 70);
    paintCherry(p, QPointF(150, 372), 9, -20);
    paintCherry(p, QPointF(172, 378), 9, 25);
}

void paintToolsSlide(QPainter &p)
{
    paintWall(p, QColor(30, 34, 42), QColor(80, 88, 104), QColor(200, 210, 230), 53);
    paintCounter(p, QColor(60, 44, 36));
    paintShadow(p, QPointF(150, 356), 60);
    paintShaker(p, QPointF(150, 356), 260);
    paintShadow(p, QPointF(300, 350), 34);
    paintJigger(p, QPointF(300, 350), 120);
    paintShadow(p, QPointF(460, 356), 80);
    paintStrainer(p, QPointF(440, 346), 56);
    // The spoon is drawn last, lying across the front of the counter over the jigger's and
    // strainer's shadows.
    paintBarSpoon(p, QPointF(260, 388), QPointF(600, 368));
}

void paintBottlesSlide(QPainter &p)
{
    paintWall(p, QColor(40, 20, 10), QColor(120, 70, 30), QColor(255, 200, 120), 67);
    // A lit shelf behind the bottles.
    p.fillRect(QRectF(0, 300, kWidth, 20), QColor(90, 54, 30));
    p.fillRect(QRectF(0, 300, kWidth, 3), QColor(255, 220, 160, 160));
    paintCounter(p, QColor(84, 50, 28));
    struct Placed {
        qreal x;
        qreal height;
        BottleShape shape;
        QColor glass;
        QColor label;
    };
    const Placed bottles[] = {
        { 60, 250, BottleShape::Wine, QColor(40, 90, 40), QColor(236, 226, 200) },
        { 140, 220, BottleShape::Liquor, QColor(200, 120, 40), QColor(20, 20, 24) },
        { 220, 200, BottleShape::Liqueur, QColor(30, 80, 170), QColor(240, 220, 140) },
        { 300, 240, BottleShape::Liquor, QColor(210, 230, 236), QColor(200, 40, 40) },
        { 380, 210, BottleShape::Beer, QColor(110, 60, 20), QColor(250, 200, 60) },
        { 460, 230, BottleShape::Liqueur, QColor(150, 30, 60), QColor(250, 240, 230) },
        { 550, 255, BottleShape::Wine, QColor(90, 20, 30), QColor(236, 220, 180) },
    };
    // The bottles are drawn from left to right, each shadow just before its bottle, so a bottle
    // overlaps the one to its left.
    for (const Placed &bottle : bottles) {
        paintShadow(p, QPointF(bottle.x + 6, 356), 34);
        paintBottle(p, QPointF(bottle.x, 356), bottle.height, bottle.shape, bottle.glass, bottle.label);
    }
}

void paintWineSlide(QPainter &p)
{
    paintWall(p, QColor(50, 10, 20), QColor(150, 60, 70), QColor(255, 190, 170), 71);
    paintCounter(p, QColor(90, 56, 36));
    paintShadow(p, QPointF(130, 352), 40);
    paintBottle(p, QPointF(120, 352), 270, BottleShape::Wine, QColor(60, 16, 26), QColor(240, 228, 200));
    placeGlass(
        p, paintRedWineGlass, Drink { .liquid = QColor(124, 10, 34, 235), .level = 0.32 }, QPointF(300, 366), 1.0, 56);
    placeGlass(p, paintWhiteWineGlass, Drink { .liquid = QColor(242, 226, 140, 195), .level = 0.42 }, QPointF(470, 370),
        1.0, 50);
    // A small bunch of grapes.
    p.save();
    // The gradient is set up around the origin because each grape is translated to its own centre.
    // One brush then gives every grape a highlight up and to the left.
    QRadialGradient grape(QPointF(-3, -3), 10);
    grape.setColorAt(0, QColor(170, 110, 190));
    grape.setColorAt(1, QColor(60, 20, 80));
    p.setPen(QPen(QColor(40, 10, 50), 1));
    // Row r holds 4 - r grapes, each row moved half a grape (7.5 px) right and 12 px down. This
    // gives a downward-pointing bunch of 4 + 3 + 2 + 1 = 10 grapes.
    for (int row = 0; row < 4; ++row) {
        for (int i = 0; i <= 3 - row; ++i) {
            p.save();
            p.translate(560 + i * 15 + row * 7.5, 340 + row * 12);
            p.setBrush(grape);
            p.drawEllipse(QPointF(0, 0), 8.5, 8.5);
            p.restore();
        }
    }
    p.restore();
}

void paintBeerSlide(QPainter &p)
{
    paintWall(p, QColor(50, 30, 16), QColor(150, 100, 50), QColor(255, 210, 140), 83);
    paintCounter(p, QColor(100, 64, 36));
    const QColor foam(252, 248, 236);
    placeGlass(p, paintBeerMug,
        Drink {
            .liquid = QColor(232, 150, 24, 225), .level = 0.8, .topping = foam, .toppingDepth = 20, .bubbles = true },
        QPointF(230, 368), 1.0, 70);
    placeGlass(p, paintBeerPilsner,
        Drink {
            .liquid = QColor(244, 196, 40, 215), .level = 0.84, .topping = foam, .toppingDepth = 24, .bubbles = true },
        QPointF(410, 368), 1.0, 40);
    paintShadow(p, QPointF(540, 360), 30);
    paintBottle(p, QPointF(535, 360), 230, BottleShape::Beer, QColor(100, 60, 16), QColor(236, 60, 40));
}

} // namespace

QList<Slide> slides()
{
    // The names become the output file names (slide1.png and on), so the order here sets the
    // slideshow numbering.
    return {
        { QStringLiteral("slide1"), paintMartiniSlide },
        { QStringLiteral("slide2"), paintMargaritaSlide },
        { QStringLiteral("slide3"), paintMojitoSlide },
        { QStringLiteral("slide4"), paintTikiSlide },
        { QStringLiteral("slide5"), paintToolsSlide },
        { QStringLiteral("slide6"), paintBottlesSlide },
        { QStringLiteral("slide7"), paintWineSlide },
        { QStringLiteral("slide8"), paintBeerSlide },
    };
}

} // namespace Pictures
