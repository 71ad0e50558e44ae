// SPDX-License-Identifier: GPL-3.0-or-later
// Edit > Undo and Redo: deleted and modified drinks, favourite marks, the stock and the shopping list.
#include "mainwindow/DrinkListModel.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/UndoStep.h"

#include <QAction>
#include <QUndoStack>

void MainWindow::connectUndo()
{
    // Once the limit is reached, QUndoStack drops the oldest step to make room for a new one.
    m_undoStack->setUndoLimit(kUndoSteps);
    setCommand(m_menu->mnuUndo, [this] { m_undoStack->undo(); });
    setCommand(m_menu->mnuRedo, [this] { m_undoStack->redo(); });
    // indexChanged fires after each push, undo and redo, so the entry texts and enabled states
    // follow the stack.
    connect(m_undoStack, &QUndoStack::indexChanged, this, [this] {
        m_menu->mnuUndo->setText(
            m_undoStack->canUndo() ? MainMenu::tr("&Undo %1").arg(m_undoStack->undoText()) : MainMenu::tr("&Undo"));
        m_menu->mnuRedo->setText(
            m_undoStack->canRedo() ? MainMenu::tr("&Redo %1").arg(m_undoStack->redoText()) : MainMenu::tr("&Redo"));
        updateCommandStates();
    });
}

void MainWindow::recordDrinkChange(const QString &text, const QList<UndoSnapshots::Drink> &before,
    const QList<UndoSnapshots::Drink> &after, qint32 shownAfter)
{
    // The drink shown after an undo is the first one in the before snapshot. It is -1 when that
    // snapshot is empty, as for an added drink.
    const qint32 shownBefore = before.isEmpty() ? -1 : before.first().id;
    // Which direction ran last decides the drink to show; the step reads it when it is done.
    auto shown = std::make_shared<qint32>(shownAfter);
    m_undoStack->push(new UndoStep(
        text,
        [this, before, after, shown, shownBefore] {
            UndoSnapshots::replaceDrinks(m_db, after, before);
            *shown = shownBefore;
        },
        [this, before, after, shown, shownAfter] {
            UndoSnapshots::replaceDrinks(m_db, before, after);
            *shown = shownAfter;
        },
        [this, shown] { showAfterUndo(*shown); }));
}

void MainWindow::recordListsChange(
    const QString &text, const UndoSnapshots::Lists &before, const UndoSnapshots::Lists &after)
{
    // A step that changes neither list is never pushed, so it cannot appear as an empty Undo
    // entry.
    if (before.stock == after.stock && before.shopping == after.shopping)
        return;
    const bool stockChanged = before.stock != after.stock;
    m_undoStack->push(new UndoStep(
        text, [this, before] { UndoSnapshots::putLists(m_db, before); },
        [this, after] { UndoSnapshots::putLists(m_db, after); },
        [this, stockChanged] {
            // Only a stock change reloads the views built on it; a change to the shopping list
            // alone reloads nothing.
            if (stockChanged)
                reloadViewsBuiltOn(true, false);
        }));
}

void MainWindow::showAfterUndo(qint32 drinkId)
{
    const auto selected = selectedDrink();
    LoadDrinks(false);
    // If the wanted drink is not in the reloaded list, for example after undoing an add, the drink
    // that was selected before stays selected when it is still listed.
    const qint32 wanted = drinkId >= 0 && m_model->rowOf(drinkId) >= 0 ? drinkId : (selected ? selected->id : -1);
    if (wanted >= 0 && m_model->rowOf(wanted) >= 0)
        selectRow(m_model->rowOf(wanted));
    showSelectedDrink();
}
