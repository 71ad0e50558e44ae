// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/ModifyDrinkWindow.h"

#include "store/DBLib.h"
#include "store/TextNormalization.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

ModifyDrinkWindow::ModifyDrinkWindow(DBLib &db, ProgressReport *progress, QWidget *parent)
    : DrinkForm(db, progress, "frmModifyDrink", tr("Modify Drink"), "cmdUpdate", tr("Update"), parent)
{ }

bool ModifyDrinkWindow::loadDrink(const DrinkListEntry &drink)
{
    const std::optional<RecipeEditing::Loaded> loaded = RecipeEditing::loadDrink(m_db, drink.id);
    if (!loaded)
        return false;
    load();
    // The name as the list shows it; an unchanged name is not looked up again.
    m_loadedName = drink.name;
    m_oldId = loaded->id;
    nameBox()->setText(m_loadedName);
    descriptionBox()->setPlainText(loaded->directions);
    glassList()->setCurrentIndex(glassList()->findText(loaded->glass));
    for (int row = 1; row <= int(loaded->rows.size()); ++row) {
        amountBox(row)->setText(loaded->rows.at(row - 1).amount);
        ingredientBox(row)->setEditText(loaded->rows.at(row - 1).ingredient);
        optionalBox(row)->setChecked(loaded->rows.at(row - 1).optional);
    }
    showPersonal(loaded->personal);
    return true;
}

void ModifyDrinkWindow::save()
{
    const bool valid = validate([this] {
        if (!checkNameGiven())
            return false;
        // Compared as it will be stored (trimmed, upper case): the drink's own name in other letters is no
        // repeat, and a trailing blank does not slip a second drink of a taken name past the check.
        const QString stored = storedDrinkName(nameBox()->text());
        if (stored != storedDrinkName(m_loadedName) && m_db.FindDrinkId(stored) != -1) {
            reportRepeatedName();
            return false;
        }
        return true;
    });
    if (!valid)
        return;
    const QString name = storedDrinkName(nameBox()->text());
    const RecipeEditing::Saved saved = RecipeEditing::replaceDrink(m_db, m_oldId, draft(name));
    for (const QString &ingredient : saved.newIngredients)
        AddIngredientToLists(ingredient);
    m_saved = DrinkListEntry { saved.id, name };
    accept();
}
