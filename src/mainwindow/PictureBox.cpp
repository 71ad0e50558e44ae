// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/PictureBox.h"

#include <QPainter>

PictureBox::PictureBox(QSize preferred, qreal largestScale, QWidget *parent)
    : QLabel(parent)
    , m_preferred(preferred)
    , m_largestScale(largestScale)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Height-for-width makes layouts ask heightForWidth for the height of a given width.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QSize PictureBox::sizeHint() const
{
    return m_preferred;
}

QSize PictureBox::minimumSizeHint() const
{
    // Example: a preferred size of 160x200 gives a minimum of 80x100.
    return m_preferred / 2;
}

int PictureBox::heightForWidth(int width) const
{
    // Keeps the preferred proportions: with 160x200, a width of 240 gives 240*200/160 = 300. A
    // preferred width of 0 gives a square.
    return m_preferred.width() > 0 ? width * m_preferred.height() / m_preferred.width() : width;
}

void PictureBox::paintEvent(QPaintEvent *)
{
    const QPixmap shown = pixmap();
    if (shown.isNull())
        return;
    // Fit inside the box, never enlarged beyond the limit.
    QSizeF size = shown.deviceIndependentSize();
    // Example: a 100x100 pixmap with a scale limit of 1.5 is bounded by 150x150. In a 400x300 box
    // it draws at 150x150; in a 120x80 box it draws at 80x80.
    size.scale(contentsRect().size().toSizeF().boundedTo(size * m_largestScale), Qt::KeepAspectRatio);
    QRectF target(QPointF(), size);
    target.moveCenter(QRectF(contentsRect()).center());
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(target, shown, shown.rect());
}
