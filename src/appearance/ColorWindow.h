// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "appearance/ColorScheme.h"

#include <QDialog>

#include <array>

class DBLib;
class QComboBox;
class QFrame;
class QLineEdit;

// frmColor, "Color Scheme": the user picks the five colors of the scheme, starting from the current
// one, a named scheme or the default scheme. Previews hold the candidate colors until OK, which saves
// them to the settings and makes them the current scheme; Cancel changes nothing.
class ColorWindow : public QDialog
{
    Q_OBJECT

public:
    ColorWindow(DBLib &db, QWidget *parent = nullptr);

    // The candidate colors, as the five previews show them.
    ColorScheme previews() const;

    // The color dialog opens on the color last chosen in it during the run; this forgets that color.
    static void forgetChosenColor();

signals:
    // After OK has saved the scheme and made it current; open windows recolor themselves from it.
    void schemeApplied(const ColorScheme &scheme);

private:
    void pickColor(QFrame *preview);
    void showPreviews(const ColorScheme &scheme);
    void resetToDefault();
    void loadNamedScheme(int index);
    void saveNamedScheme();
    void fillSchemeList(const QString &selected);
    void applyAndClose();
    bool eventFilter(QObject *watched, QEvent *event) override;

    DBLib &m_db;
    // One preview per scheme field, in the order Background, Text, Title, Button, TextListBox.
    std::array<QFrame *, 5> m_previews {};
    QComboBox *m_schemes = nullptr;
    QLineEdit *m_schemeName = nullptr;
};
