// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QSize>
#include <QString>

class QPainter;

namespace Pictures {

inline constexpr QSize kSlideSize(640, 400);

using PaintSlide = void (*)(QPainter &);

struct Slide {
    QString name; // written as <name>.jpg
    PaintSlide paint;
};

// The slideshow pictures, in the order of the shipped list.
QList<Slide> slides();

} // namespace Pictures
