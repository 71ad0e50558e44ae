// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QList>
#include <QString>

#include <optional>

class QWidget;

// Windows pick colours here instead of calling QColorDialog themselves, so tests can script the chosen colour.
class ColorDialog
{
public:
    struct Asked {
        QColor initial;
        QString title;
    };

    // The chosen colour, or nothing when the user cancelled.
    static std::optional<QColor> getColor(QWidget *parent, const QColor &initial, const QString &title = {});

    // Queues the answer of a later call; std::nullopt scripts a cancel.
    static void setNextColor(std::optional<QColor> color);
    // Every call since the last clear, scripted or not.
    static QList<Asked> asked();
    // Forgets the calls and drops any queued colours.
    static void clearAsked();
    // In test mode an unscripted call builds no dialog and counts as cancelled.
    static void setTestMode(bool on);
};
