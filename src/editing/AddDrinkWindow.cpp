// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/AddDrinkWindow.h"

#include "store/DBLib.h"
#include "store/TextNormalization.h"

#include <QLineEdit>

AddDrinkWindow::AddDrinkWindow(DBLib &db, ProgressReport *progress, QWidget *parent)
    : DrinkForm(db, progress, "frmAddDrink", tr("Add Drink"), "cmdSave", tr("Save"), parent)
{ }

void AddDrinkWindow::save()
{
    const bool valid = validate([this] {
        if (!checkNameGiven())
            return false;
        // Names are stored upper case; the box shows what will be stored.
        nameBox()->setText(storedDrinkName(nameBox()->text()));
        // The box now holds the stored form, so the lookup tests the name the drink would be saved
        // under; FindDrinkId gives -1 when no drink has it.
        if (m_db.FindDrinkId(nameBox()->text()) != -1) {
            reportRepeatedName();
            return false;
        }
        return true;
    });
    if (!valid)
        return;
    const QString name = nameBox()->text();
    const RecipeEditing::Saved saved = RecipeEditing::addDrink(m_db, draft(name));
    for (const QString &ingredient : saved.newIngredients)
        AddIngredientToLists(ingredient);
    // Set before accept() so a caller reading saved() after the dialog closes finds the new drink.
    m_saved = DrinkListEntry { saved.id, name };
    accept();
}
