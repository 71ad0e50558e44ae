// SPDX-License-Identifier: GPL-3.0-or-later
#include "appearance/WindowParts.h"

#include "appearance/SchemeRule.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>

namespace WindowParts {

QLabel *caption(const char *objectName, const QString &text, QWidget *parent)
{
    QLabel *result = label(objectName, text, parent);
    // applyColorScheme looks for this mark, so it must be set before the scheme is applied to the
    // window.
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

void onEnter(QAbstractItemView *list, const std::function<void()> &act)
{
    for (const Qt::Key key : { Qt::Key_Return, Qt::Key_Enter }) {
        // With WidgetShortcut the keys act only while the list itself has focus. Both Return and
        // the keypad Enter are bound, and each call adds two more shortcuts owned by the list.
        auto *shortcut = new QShortcut(QKeySequence(key), list, nullptr, nullptr, Qt::WidgetShortcut);
        QObject::connect(shortcut, &QShortcut::activated, list, act);
    }
}

void nameTextBox(QLineEdit *box, const QString &name, const QString &clearName)
{
    // Only a clear button that already exists gets a name, so call this after the clear button has
    // been enabled.
    box->setAccessibleName(name);
    // The clear button is the box's own tool button, made when it is enabled.
    for (QToolButton *clear : box->findChildren<QToolButton *>())
        clear->setAccessibleName(clearName);
}

} // namespace WindowParts

namespace Twips {

int toPixels(const QWidget *widget, int twips)
{
    // The int product is divided as a double and truncated: at 96 DPI, 1440 twips give 96 pixels
    // and 100 twips give 6.
    return int(twips * widget->logicalDpiX() / kPerInch);
}

double fromPixels(double pixels, double dotsPerInch)
{
    return pixels * kPerInch / dotsPerInch;
}

} // namespace Twips
