// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/RatingStars.h"

#include "store/DrinkPersonal.h"

#include <QHBoxLayout>
#include <QToolButton>

#include <algorithm>

RatingStars::RatingStars(QWidget *parent)
    : QWidget(parent)
{
    // The array must hold exactly one button for each possible star count.
    static_assert(std::tuple_size_v<decltype(m_stars)> == DrinkPersonal::kMostStars);
    setObjectName(QStringLiteral("ctlRating"));
    setAccessibleName(tr("Your rating"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (int stars = 1; stars <= DrinkPersonal::kMostStars; ++stars) {
        auto *star = new QToolButton(this);
        star->setObjectName(QStringLiteral("cmdStar%1").arg(stars));
        star->setAutoRaise(true);
        star->setAccessibleName(stars == 1 ? tr("Rate 1 star") : tr("Rate %n stars", nullptr, stars));
        star->setToolTip(star->accessibleName());
        connect(star, &QToolButton::clicked, this, [this, stars] {
            // Clicking the star equal to the current rating clears it: with a rating of 3, star 3
            // gives 0 and star 4 gives 4.
            const int chosen = stars == m_rating ? 0 : stars;
            setRating(chosen);
            // setRating runs first, so rating() already returns the chosen value when listeners
            // handle the signal.
            emit ratingChosen(chosen);
        });
        // Star n is stored at index n-1.
        m_stars[std::size_t(stars - 1)] = star;
        layout->addWidget(star);
    }
    layout->addStretch(1);
    // Starts unrated, which also gives every button its hollow-star text.
    setRating(0);
}

void RatingStars::setRating(int stars)
{
    // Out-of-range values are clamped: -1 becomes 0, and anything above kMostStars becomes
    // kMostStars.
    m_rating = std::clamp(stars, 0, DrinkPersonal::kMostStars);
    for (int at = 1; at <= DrinkPersonal::kMostStars; ++at)
        m_stars[std::size_t(at - 1)]->setText(at <= m_rating ? QStringLiteral("\u2605") : QStringLiteral("\u2606"));
    setToolTip(m_rating == 0 ? tr("Not rated") : DrinkPersonal::starsText(m_rating));
}
