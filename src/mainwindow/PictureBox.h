// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

// A picture that scales with the room it is given, keeping its proportions: shrunk to fit a small box,
// enlarged in a big one up to largestScale times its own size (1 never enlarges it).
class PictureBox : public QLabel
{
    Q_OBJECT

public:
    PictureBox(QSize preferred, qreal largestScale, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QSize m_preferred;
    qreal m_largestScale;
};
