// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QListView>

// The drink list. When a view has no drinks, it says why in the list area instead of showing a blank box.
class DrinkListView : public QListView
{
    Q_OBJECT

public:
    explicit DrinkListView(QWidget *parent = nullptr);

    // The line shown while the list is empty.
    void setPlaceholderText(const QString &text);
    QString placeholderText() const { return m_placeholder; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_placeholder;
};
