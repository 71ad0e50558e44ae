// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QProgressBar;

// frmSplash: the window shown while the program opens its database and fills the drink list.
class SplashWindow : public QWidget
{
    Q_OBJECT

public:
    explicit SplashWindow(QWidget *parent = nullptr);

    QProgressBar *progressBar() const { return m_progress; }

private:
    QProgressBar *m_progress;
};
