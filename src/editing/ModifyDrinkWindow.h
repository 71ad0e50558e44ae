// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editing/DrinkForm.h"
#include "store/DrinkListEntry.h"

#include <optional>

// frmModifyDrink: the add-drink window filled with a stored recipe. Update replaces the drink by the edited one
// (a new id, favourite and submitted marks back at their defaults) and closes the window.
class ModifyDrinkWindow : public DrinkForm
{
    Q_OBJECT

public:
    ModifyDrinkWindow(DBLib &db, ProgressReport *progress, QWidget *parent = nullptr);

    // Reads the ingredient names and the drink into the window; false when the drink no longer exists.
    bool loadDrink(const DrinkListEntry &drink);

    // The stored drink that replaced the loaded one, once Update has succeeded.
    std::optional<DrinkListEntry> saved() const { return m_saved; }

protected:
    void save() override;

private:
    QString m_loadedName;
    qint32 m_oldId = 0;
    std::optional<DrinkListEntry> m_saved;
};
