/*
 * Builds the caption labels and push buttons that the tool windows share, each with the given
 * object name; the buttons never become the default on their own, so only a button set as default
 * answers Enter.
 */
#include "tools/ToolWindow.h"

#include "appearance/SchemeRule.h"

#include <QLabel>
#include <QPushButton>

namespace ToolWindow {

QLabel *caption(const char *objectName, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1StringView(objectName));
    markAsCaption(label);
    return label;
}

QPushButton *button(const char *objectName, const QString &text, QWidget *parent)
{
    auto *result = new QPushButton(text, parent);
    result->setObjectName(QLatin1StringView(objectName));
    result->setAutoDefault(false);
    return result;
}

} // namespace ToolWindow
