// SPDX-License-Identifier: GPL-3.0-or-later
#include "appearance/WindowParts.h"

#include "appearance/SchemeRule.h"

#include <QLabel>
#include <QPushButton>

namespace WindowParts {

QLabel *caption(const char *objectName, const QString &text, QWidget *parent)
{
    QLabel *result = label(objectName, text, parent);
    markAsCaption(result);
    return result;
}

QLabel *label(const char *objectName, const QString &text, QWidget *parent)
{
    auto *result = new QLabel(text, parent);
    result->setObjectName(QLatin1StringView(objectName));
    return result;
}

QPushButton *button(const char *objectName, const QString &text, QWidget *parent)
{
    auto *result = new QPushButton(text, parent);
    result->setObjectName(QLatin1StringView(objectName));
    result->setAutoDefault(false);
    return result;
}

} // namespace WindowParts

namespace Twips {

int toPixels(const QWidget *widget, int twips)
{
    return int(twips * widget->logicalDpiX() / kPerInch);
}

double fromPixels(double pixels, double dotsPerInch)
{
    return pixels * kPerInch / dotsPerInch;
}

} // namespace Twips
