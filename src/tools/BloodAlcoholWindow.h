// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tools/BloodAlcohol.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QScrollBar;

// frmBAL: estimates a drinker's blood alcohol level from sex, weight, drinks and hours, and says what to expect at
// that level. Uses no database and keeps nothing.
class BloodAlcoholWindow : public QDialog
{
    Q_OBJECT

public:
    explicit BloodAlcoholWindow(QWidget *parent = nullptr);

    // What cmdCalculate does.
    void calculate();

private:
    void buildControls();
    // Keeps the window tall enough for its wrapped texts at its width.
    void fitHeightToText();
    void weightScrolled(int value);
    void weightTyped(const QString &text);
    void unitChosen();
    BloodAlcohol::WeightUnit unit() const;
    // Reads a box as a whole number of at least `least`; otherwise says what is wanted and leaves the box ready to
    // be corrected.
    std::optional<qint64> readBox(QLineEdit *box, qint64 least, const QString &problem);
    void showLevel(const QString &level, const QString &description);

    QLineEdit *m_txtWeight;
    QScrollBar *m_vScroll1;
    QComboBox *m_cmbUnit;
    QLineEdit *m_txtDrinks;
    QLineEdit *m_txtHours;
    QComboBox *m_cmbSex;
    QLineEdit *m_txtBAL;
    QLabel *m_lblDescription;
    BloodAlcohol::WeightUnit m_shownUnit = BloodAlcohol::WeightUnit::Pounds;
};
