// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <array>

class QToolButton;

// Five stars to click: the n-th gives n stars, the star of the rating already given takes it back to none.
class RatingStars : public QWidget
{
    Q_OBJECT

public:
    explicit RatingStars(QWidget *parent = nullptr);

    int rating() const { return m_rating; }
    // Shows a rating without telling anyone.
    void setRating(int stars);

signals:
    void ratingChosen(int stars);

private:
    std::array<QToolButton *, 5> m_stars {};
    int m_rating = 0;
};
