// SPDX-License-Identifier: GPL-3.0-or-later
#include "appearance/AboutWindow.h"

#include "appearance/ColorScheme.h"
#include "appearance/SchemeRule.h"
#include "appearance/SystemInfoWindow.h"
#include "platform/SettingsLocation.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadialGradient>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The etched separator: a gray line over a white one, whatever the color scheme says.
class EtchedLine : public QWidget
{
public:
    explicit EtchedLine(QWidget *parent)
        : QWidget(parent)
    {
        // Two pixels high, one for each row that paintEvent fills; it stretches across the dialog.
        setFixedHeight(2);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        // Fixed colors, not the palette's, so the line looks the same under every color scheme.
        painter.fillRect(0, 0, width(), 1, QColor(0x80, 0x80, 0x80));
        painter.fillRect(0, 1, width(), 1, QColor(0xFF, 0xFF, 0xFF));
    }
};

QString disclaimerText()
{
    // The notice is translated in two parts around the organization's name, so the name is put in
    // as it is and never translated.
    return AboutWindow::tr("This program is protected by copyright law. Copying, selling or passing on this "
                           "program or any part of it without the written permission of ")
        + SettingsLocation::organization()
        + AboutWindow::tr(" is not allowed and may lead to claims for damages and to criminal prosecution.");
}

} // namespace

AboutWindow::AboutWindow(const QString &dataFolder, QWidget *parent)
    : QDialog(parent)
    , m_dataFolder(dataFolder)
{
    setObjectName(QStringLiteral("frmAbout"));
    setModal(true);
    const QString title = QCoreApplication::applicationName();
    setWindowTitle(tr("About ") + title);

    auto *logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("Image1"));
    logo->setAccessibleName(tr("Pourwell logo"));
    // Painted at the dialog's device pixel ratio, so the 72-pixel logo is sharp on high-density
    // screens.
    logo->setPixmap(paintLogo(72, devicePixelRatioF()));
    logo->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    auto *lblTitle = new QLabel(title + tr(" Version ") + QStringLiteral(POURWELL_VERSION), this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont titleFont = lblTitle->font();
    // The title font is 1.4 times the dialog's point size, for example 9 pt becomes 12.6 pt.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.4);
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);
    lblTitle->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    markAsCaption(lblTitle);

    auto *line = new EtchedLine(this);
    line->setObjectName(QStringLiteral("Line1"));

    auto *lblDisclaimer = new QLabel(disclaimerText(), this);
    lblDisclaimer->setObjectName(QStringLiteral("lblDisclaimer"));
    lblDisclaimer->setWordWrap(true);
    lblDisclaimer->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    markAsCaption(lblDisclaimer);

    auto *cmdOK = new QPushButton(tr("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    auto *cmdSysInfo = new QPushButton(tr("&System Info..."), this);
    cmdSysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    // Without auto-default, Enter presses OK, the default button, and never System Info.
    cmdSysInfo->setAutoDefault(false);
    connect(cmdSysInfo, &QPushButton::clicked, this, &AboutWindow::StartSysInfo);

    auto *top = new QHBoxLayout;
    top->setSpacing(16);
    top->addWidget(logo);
    // Stretch factor 1 gives the title all the width the logo leaves.
    top->addWidget(lblTitle, 1);

    auto *buttons = new QVBoxLayout;
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdSysInfo);
    buttons->addStretch();

    auto *bottom = new QHBoxLayout;
    bottom->setSpacing(16);
    // The disclaimer takes the spare width, and the button column keeps its own width.
    bottom->addWidget(lblDisclaimer, 1);
    bottom->addLayout(buttons);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(12);
    layout->addLayout(top);
    layout->addWidget(line);
    layout->addLayout(bottom);

    applyColorScheme(this, ColorScheme::current());
    // Tall enough for the disclaimer wrapped at that width, in whichever language it is shown.
    resize(440, std::max(sizeHint().height(), this->layout()->totalHeightForWidth(440)));
}

void AboutWindow::StartSysInfo()
{
    // A modal dialog on the stack; exec() returns when it closes. m_cipherVersion is empty unless
    // setCipherVersion was called.
    SystemInfoWindow info(m_dataFolder, m_cipherVersion, this);
    info.exec();
}

QPixmap AboutWindow::paintLogo(int size, qreal devicePixelRatio)
{
    // The pixmap is sized in device pixels: 72 logical at a ratio of 1.5 gives 108 by 108.
    const int pixels = qRound(size * devicePixelRatio);
    QPixmap pixmap(pixels, pixels);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    // Transparent, so the corners outside the round badge show the dialog behind them.
    pixmap.fill(Qt::transparent);

    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Drawn on a 100 x 100 grid whatever the size.
    painter.scale(size / 100.0, size / 100.0);

    // The centre at (40, 35), up and to the left of the badge's middle, makes the top left the
    // lightest part. Radius 70 reaches past the badge's edge at 48.
    QRadialGradient badge(QPointF(40, 35), 70);
    badge.setColorAt(0, QColor(0x2F, 0x5F, 0x8F));
    badge.setColorAt(1, QColor(0x14, 0x2C, 0x47));
    painter.setPen(Qt::NoPen);
    painter.setBrush(badge);
    // A radius of 48 around the middle leaves a 2-unit margin, so the antialiased edge is not cut
    // off.
    painter.drawEllipse(QPointF(50, 50), 48, 48);

    // The drink: the lower part of the V-shaped bowl.
    QLinearGradient drink(QPointF(50, 33), QPointF(50, 58));
    drink.setColorAt(0, QColor(0xF6, 0xC1, 0x5A));
    drink.setColorAt(1, QColor(0xE0, 0x74, 0x2A));
    painter.setBrush(drink);
    // At y = 33 the bowl's sides are about 20.1 units from the middle; the 20.4 used here reaches
    // under the 2.6-wide outline, so no gap shows. The point at (50, 57) is the bowl's bottom.
    painter.drawPolygon(QPolygonF({ QPointF(29.6, 33), QPointF(70.4, 33), QPointF(50, 57) }));

    // The olive on its pick, half in the drink.
    painter.setPen(QPen(QColor(0xE8, 0xD9, 0xB5), 1.8, Qt::SolidLine, Qt::RoundCap));
    // The pick and olive are painted after the drink, over it; the glass's outline is painted
    // last, over them all.
    painter.drawLine(QPointF(64, 16), QPointF(47, 46));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x7A, 0x9A, 0x2E));
    painter.drawEllipse(QPointF(55.5, 31), 5.5, 5.5);
    painter.setBrush(QColor(0xC0, 0x39, 0x2B));
    // A small red spot on the olive, a little up and to the right of its centre.
    painter.drawEllipse(QPointF(57.5, 29.5), 1.8, 1.8);

    // The glass: bowl, stem and foot in one white outline.
    QPainterPath glass;
    glass.moveTo(24, 26);
    glass.lineTo(76, 26);
    glass.lineTo(50, 57);
    // Closes only the bowl's triangle. The stem and the foot are open subpaths, and with NoBrush
    // nothing is filled.
    glass.closeSubpath();
    glass.moveTo(50, 57);
    glass.lineTo(50, 78);
    glass.moveTo(37, 80);
    // The control point (50, 75) bends the foot's curve upward between its ends at y = 80.
    glass.quadTo(50, 75, 63, 80);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0xF4, 0xF7, 0xFA), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(glass);
    return pixmap;
}
