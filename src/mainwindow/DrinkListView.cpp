// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/DrinkListView.h"

#include <QPainter>

DrinkListView::DrinkListView(QWidget *parent)
    : QListView(parent)
{ }

void DrinkListView::setPlaceholderText(const QString &text)
{
    m_placeholder = text;
    // The placeholder is painted onto the viewport, so the viewport is the part that must repaint
    // for a new text to show or an old one to go.
    viewport()->update();
}

void DrinkListView::paintEvent(QPaintEvent *event)
{
    QListView::paintEvent(event);
    // The list paints first, so the note lies over its empty area; with rows, or with no text set,
    // nothing is added, and a view with no model counts as empty.
    if (m_placeholder.isEmpty() || (model() && model()->rowCount() > 0))
        return;
    QPainter painter(viewport());
    QColor text = palette().color(QPalette::Text);
    // The text color at 70% opacity.
    text.setAlphaF(0.7f);
    painter.setPen(text);
    // Keeps 12 pixels clear on every side; the text sits centered at the top and wraps to the
    // width.
    painter.drawText(viewport()->rect().adjusted(12, 12, -12, -12), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
        m_placeholder);
}
