// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QAccessibleInterface>
#include <QStringList>
#include <QWidget>

#include <functional>

// The controls of a window that a screen reader would announce without a name: every interactive control of the
// window's accessibility tree (buttons, boxes, lists, tables, sliders, tabs) whose name is empty, by object name.
// Hidden controls count too: they show in some state of the window.
inline QStringList unnamedControls(QWidget *window)
{
    static const QList<QAccessible::Role> interactive { QAccessible::PushButton, QAccessible::CheckBox,
        QAccessible::RadioButton, QAccessible::ComboBox, QAccessible::EditableText, QAccessible::List,
        QAccessible::Table, QAccessible::Tree, QAccessible::Slider, QAccessible::SpinBox, QAccessible::PageTab,
        QAccessible::ButtonMenu, QAccessible::ButtonDropDown };
    QStringList unnamed;
    const std::function<void(QAccessibleInterface *, int)> walk = [&](QAccessibleInterface *node, int depth) {
        if (!node || depth > 40)
            return;
        // A drop-down's list opens as a popup of its box, which carries the name.
        const bool dropDown = node->object() && node->object()->inherits("QComboBoxListView");
        if (interactive.contains(node->role()) && !dropDown && node->text(QAccessible::Name).trimmed().isEmpty()) {
            QObject *object = node->object();
            const QString parent = object && object->parent() ? object->parent()->objectName() : QString();
            unnamed << (object && !object->objectName().isEmpty()
                    ? object->objectName()
                    : QStringLiteral("(a %1 in %2)")
                          .arg(QLatin1StringView(object ? object->metaObject()->className() : "control"), parent));
        }
        // The rows of lists and tables are their content, named by what they show.
        if (node->role() == QAccessible::List || node->role() == QAccessible::Table
            || node->role() == QAccessible::Tree)
            return;
        for (int i = 0; i < node->childCount(); ++i)
            walk(node->child(i), depth + 1);
    };
    walk(QAccessible::queryAccessibleInterface(window), 0);
    unnamed.removeDuplicates();
    return unnamed;
}
