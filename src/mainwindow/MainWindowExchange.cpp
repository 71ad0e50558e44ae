// SPDX-License-Identifier: GPL-3.0-or-later
// The drink exchange: updates from the service, and the user's drinks sent to it.
#include "exchange/client/SubmitWindow.h"
#include "exchange/client/UpdateWindow.h"
#include "mainwindow/MainWindow.h"
#include "windows/WindowKit.h"

void MainWindow::checkForUpdates()
{
    UpdateWindow window(m_db, m_dataFolder, this);
    WindowKit::run(window);
    if (window.mergedUpdates())
        LoadDrinks(false);
    // The newer program is on its way from the browser: this one closes for it.
    if (window.newVersionChosen())
        close();
}

void MainWindow::submitSelectedDrink()
{
    const auto drink = selectedDrink();
    if (!drink || drink->name.trimmed().isEmpty())
        return;
    SubmitWindow::offerSelectedDrink(m_db, drink->id, this);
    showSelectedDrink();
}

void MainWindow::offerSubmission(qint32 drinkId)
{
    SubmitWindow::offerNewDrink(m_db, drinkId, this);
    showSelectedDrink();
}
