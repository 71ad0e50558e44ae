// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editing/DrinkForm.h"
#include "store/DrinkListEntry.h"

#include <optional>

// frmAddDrink: a new recipe. A successful save closes the window; saved() then tells the new drink.
class AddDrinkWindow : public DrinkForm
{
    Q_OBJECT

public:
    AddDrinkWindow(DBLib &db, ProgressReport *progress, QWidget *parent = nullptr);

    // The new drink's id and stored name, once Save has succeeded.
    std::optional<DrinkListEntry> saved() const { return m_saved; }

protected:
    void save() override;

private:
    std::optional<DrinkListEntry> m_saved;
};
