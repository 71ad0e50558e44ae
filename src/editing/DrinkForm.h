// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/RecipeEditing.h"
#include "windows/ProgressReport.h"

#include <QDialog>

#include <array>

class DBLib;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStringListModel;

// What the add-drink and modify-drink windows share: a name, a glass, twelve rows of amount and ingredient, the
// directions, a save button and Exit; the load of the ingredient names and the checks before a save.
class DrinkForm : public QDialog
{
    Q_OBJECT

public:
    // Reads the glass names and the ingredient names once and offers them: the glasses in the glass list, the
    // ingredients in all twelve rows (see CopyListToCombo).
    void load();

    // One row's check: false after it has asked for the ingredient of a row that has an amount.
    bool CheckForEmptyIngredients(QComboBox *inListBox, QLineEdit *inTextBox);
    // Offers a newly created ingredient in all twelve rows.
    void AddIngredientToLists(const QString &name);

    QLineEdit *nameBox() const { return m_txtName; }
    QComboBox *glassList() const { return m_cmbGlass; }
    QLineEdit *amountBox(int row) const { return m_amounts.at(std::size_t(row - 1)); }
    QComboBox *ingredientBox(int row) const { return m_ingredients.at(std::size_t(row - 1)); }
    QCheckBox *optionalBox(int row) const { return m_optional.at(std::size_t(row - 1)); }
    QPlainTextEdit *descriptionBox() const { return m_txtDescription; }
    // The rating, tags and notes of a loaded drink.
    void showPersonal(const DrinkPersonal::Marks &marks);

protected:
    DrinkForm(DBLib &db, ProgressReport *progress, const char *objectName, const QString &caption, const char *saveName,
        const QString &saveCaption, QWidget *parent);

    // The checks of a save in their order: name, glass, rows, description. checkName decides what a valid name
    // is for this window and shows its own messages.
    bool validate(const std::function<bool()> &checkName);
    // Asks for a name when the box is empty.
    bool checkNameGiven();
    // Warns that a drink of that name exists; the focus goes to the name box.
    void reportRepeatedName();
    // The recipe as typed, with the given name.
    RecipeEditing::Draft draft(const QString &name) const;

    virtual void save() = 0;

    DBLib &m_db;
    ProgressReport *m_progress;

private:
    void buildControls(const char *saveName, const QString &saveCaption);

    QLineEdit *m_txtName;
    QComboBox *m_cmbGlass;
    std::array<QLineEdit *, RecipeEditing::kRows> m_amounts {};
    std::array<QComboBox *, RecipeEditing::kRows> m_ingredients {};
    std::array<QCheckBox *, RecipeEditing::kRows> m_optional {};
    QPlainTextEdit *m_txtDescription;
    QComboBox *m_cmbRating;
    QLineEdit *m_txtTags;
    QPlainTextEdit *m_txtNotes;
    QPushButton *m_cmdSave;
    QPushButton *m_cmdExit;
    // The ingredient names, read once per load and shared by the twelve rows.
    QStringListModel *m_lstHold;
};

// Offers every name of the list in the combo box and returns how many it offers.
int CopyListToCombo(QStringListModel *list, QComboBox *combo);
