// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tools/BloodAlcohol.h"
#include "tools/DrinksHad.h"

#include <QDialog>

class DBLib;
class QComboBox;
class QSpinBox;
class QStringListModel;
class QTableWidget;
class QLabel;
class QLineEdit;
class QScrollBar;

// frmBAL: estimates a drinker's blood alcohol level from sex, weight, drinks and hours, and says what to expect at
// that level. Keeps nothing. Opened on a recipe database, it also takes the drinks actually had, by name and count,
// and counts the alcohol their recipes hold.
class BloodAlcoholWindow : public QDialog
{
    Q_OBJECT

public:
    explicit BloodAlcoholWindow(QWidget *parent = nullptr);
    // With the drinks of the database to pick from; the drink on show is offered first.
    BloodAlcoholWindow(DBLib &db, const QString &shownDrink, QWidget *parent = nullptr);

    // What cmdAddDrinkHad does: the named drink, as many as the count box says, joins the drinks had.
    bool addDrinkHad();
    const QList<DrinksHad::Drink> &drinksHad() const { return m_had; }

    // What cmdCalculate does.
    void calculate();

private:
    void buildControls();
    QWidget *buildDrinksHad();
    void suggestDrinks(const QString &typed);
    void removeDrinkHad();
    void showDrinksHad();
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
    DBLib *m_db = nullptr;
    QLineEdit *m_txtDrinkHad = nullptr;
    QSpinBox *m_spnDrinkCount = nullptr;
    QTableWidget *m_lstDrinksHad = nullptr;
    QStringListModel *m_suggestions = nullptr;
    QList<DrinksHad::Drink> m_had;
    BloodAlcohol::WeightUnit m_shownUnit = BloodAlcohol::WeightUnit::Pounds;
};
