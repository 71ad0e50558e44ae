// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/SplashWindow.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

// The window flags make this a top-level splash window that stays above other windows; the
// progress bar is created in the initializer list so progressBar() can hand it out as soon as the
// window exists.
SplashWindow::SplashWindow(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::WindowStaysOnTopHint)
    , m_progress(new QProgressBar(this))
{
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(QCoreApplication::applicationName());

    auto *title = new QLabel(QCoreApplication::applicationName(), this);
    title->setObjectName(QStringLiteral("lblProductName"));
    QFont titleFont = title->font();
    // The title is drawn at 2.4 times the label's default point size, in bold.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 2.4);
    titleFont.setBold(true);
    title->setFont(titleFont);
    title->setAlignment(Qt::AlignCenter);

    auto *tagline = new QLabel(tr("A bartender's companion"), this);
    tagline->setObjectName(QStringLiteral("lblTagline"));
    tagline->setAlignment(Qt::AlignCenter);

    auto *version = new QLabel(tr("Version %1").arg(QCoreApplication::applicationVersion()), this);
    version->setObjectName(QStringLiteral("lblVersion"));
    version->setAlignment(Qt::AlignCenter);

    m_progress->setObjectName(QStringLiteral("ProgressBar1"));
    // Only the minimum is set here; the maximum stays at the widget's default of 100 unless a
    // caller of progressBar() changes it.
    m_progress->setMinimum(1);
    m_progress->setTextVisible(false);

    // The margins and spacing are in pixels, and the window is never narrower than 420 pixels.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(36, 28, 36, 24);
    layout->setSpacing(10);
    layout->addWidget(title);
    layout->addWidget(tagline);
    layout->addSpacing(12);
    layout->addWidget(version);
    layout->addWidget(m_progress);
    setMinimumWidth(420);
}
