// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drink.h"

#include <QList>
#include <QSize>
#include <QString>

class QPainter;

namespace Pictures {

// Every glass is drawn in a 240 x 300 frame standing on its foot near the bottom edge, centred at x = 120.
inline constexpr QSize kGlassPictureSize(240, 300);

using PaintGlass = void (*)(QPainter &, const Drink &);

struct GlassPicture {
    int id; // the glass id; its picture is <id>.gif
    QString name;
    PaintGlass paint;
    Drink drink; // a typical drink for the glass
};

// The 25 glasses, in id order.
QList<GlassPicture> glassPictures();

// The stand-in for a missing picture: an empty glass and the words "No picture", on an opaque background.
void paintNoPicture(QPainter &p);

void paintBeerMug(QPainter &p, const Drink &drink);
void paintBeerPilsner(QPainter &p, const Drink &drink);
void paintBrandySnifter(QPainter &p, const Drink &drink);
void paintChampagneGlass(QPainter &p, const Drink &drink);
void paintCocktailGlass(QPainter &p, const Drink &drink);
void paintCollinsGlass(QPainter &p, const Drink &drink);
void paintCordialGlass(QPainter &p, const Drink &drink);
void paintCoupetteGlass(QPainter &p, const Drink &drink);
void paintFishBowl(QPainter &p, const Drink &drink);
void paintHighballGlass(QPainter &p, const Drink &drink);
void paintHurricaneGlass(QPainter &p, const Drink &drink);
void paintIrishCoffeeCup(QPainter &p, const Drink &drink);
void paintMargaritaGlass(QPainter &p, const Drink &drink);
void paintMasonJar(QPainter &p, const Drink &drink);
void paintOldFashionedGlass(QPainter &p, const Drink &drink);
void paintParfaitGlass(QPainter &p, const Drink &drink);
void paintPitcher(QPainter &p, const Drink &drink);
void paintPousseCafeCup(QPainter &p, const Drink &drink);
void paintPunchBowl(QPainter &p, const Drink &drink);
void paintRedWineGlass(QPainter &p, const Drink &drink);
void paintSherryGlass(QPainter &p, const Drink &drink);
void paintShotGlass(QPainter &p, const Drink &drink);
void paintUnknownGlass(QPainter &p, const Drink &drink);
void paintWhiskeySourGlass(QPainter &p, const Drink &drink);
void paintWhiteWineGlass(QPainter &p, const Drink &drink);

} // namespace Pictures
