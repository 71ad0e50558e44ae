// The five views of the drink list, the common frame they run in, and the incremental search.
#include "mainwindow/DrinkListModel.h"
#include "mainwindow/DrinkListView.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Slideshow.h"
#include "mainwindow/SplashWindow.h"
#include "platform/Settings.h"
#include "platform/widgets/ErrorBoundary.h"
#include "platform/widgets/MessageBox.h"
#include "store/DBLib.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTimer>

void MainWindow::load(SplashWindow *splash)
{
    m_splash = splash;
    setWindowTitle(QCoreApplication::applicationName());
    applyColors();
    placeWindow();
    m_slideshow->LoadPictureList();
    m_slideshow->ShowRandomPicture();
    m_progressCount = QString::number(qint64(m_db.GetCount(QStringLiteral("Drinks"), QString())));

    const bool restoreView = Settings::SaveDrinkListOnExit.get();
    m_menu->mnuView_SaveDrinkListOnExit->setChecked(restoreView);
    if (restoreView)
        RefreshViewChecks();

    m_lstDrinks->hide();
    LoadDrinks(true);
    m_lstDrinks->show();
    BuildLetterIndex();
    m_txtSearch->setFocus();
    if (m_splash)
        m_splash->close();
    m_splash = nullptr;
}

void MainWindow::LoadDrinks(bool outputToSplashScreen)
{
    const MainMenu &m = *m_menu;
    if (m.mnuView_ShowAllDrinks->isChecked())
        ShowAllDrinks(outputToSplashScreen);
    else if (m.mnuView_SearchAllNonAlcoholicDrinks->isChecked())
        ShowNonAlcoholic(outputToSplashScreen);
    else if (m.mnuView_SearchDrinksAvailableWithCurrentStock->isChecked())
        ShowCurrentStock(outputToSplashScreen);
    else if (m.mnuView_SearchNonAlcoholicDrinksAvailableWithCurrentStock->isChecked())
        ShowCurrentStockNonAlcoholic(outputToSplashScreen);
    else if (m.mnuView_ShowFavorites->isChecked())
        ShowFavorites(outputToSplashScreen);
}

void MainWindow::ShowAllDrinks(bool outputToSplashScreen)
{
    showView(DrinkView::AllDrinks, outputToSplashScreen);
}

void MainWindow::ShowFavorites(bool outputToSplashScreen)
{
    showView(DrinkView::Favorites, outputToSplashScreen);
}

void MainWindow::ShowCurrentStock(bool outputToSplashScreen)
{
    showView(DrinkView::CurrentStock, outputToSplashScreen);
}

void MainWindow::ShowNonAlcoholic(bool outputToSplashScreen)
{
    showView(DrinkView::NonAlcoholic, outputToSplashScreen);
}

void MainWindow::ShowCurrentStockNonAlcoholic(bool outputToSplashScreen)
{
    showView(DrinkView::CurrentStockNonAlcoholic, outputToSplashScreen);
}

void MainWindow::runViewMenu(DrinkView view)
{
    m_lstDrinks->hide();
    showView(view, false);
    m_lstDrinks->show();
    m_timerClearPerformance->start();
}

// The common frame of every view: menus locked while a long view runs, the view remembered, progress shown,
// the list refilled, the timing reported. The store decides and reads the drinks; this only shows them.
void MainWindow::showView(DrinkView view, bool outputToSplashScreen)
{
    QElapsedTimer elapsed;
    elapsed.start();
    // The favorites are few and read without yielding, so they lock nothing.
    const bool longRunning = view != DrinkView::Favorites;
    const bool availability = isAvailabilityView(view);
    if (longRunning)
        DisableMenus();
    Settings::DrinkListSelection.set(int(view));
    RefreshViewChecks();

    QProgressBar *bar = (outputToSplashScreen && m_splash) ? m_splash->progressBar() : m_progressBar;
    m_progressBar->setVisible(true);
    m_progressBar->setMinimum(1);
    bar->setMinimum(1);
    if (availability)
        m_statusPanels[0]->setText(QStringLiteral("Searching for possible drinks please wait....."));
    // The drink on show stays selected when the new view lists it too.
    const std::optional<DrinkListEntry> previous = selectedDrink();
    m_model->clear();
    m_lstDrinks->setPlaceholderText(QString());

    QElapsedTimer sinceYield;
    const auto progress = [bar, longRunning, &sinceYield](int rows) {
        bar->setValue(qMin(rows, bar->maximum()));
        // Let the window breathe during long fills (the locked menus keep the user from starting
        // another), but not more often than a screen refresh: yielding is what makes a fill slow.
        if (longRunning && (!sinceYield.isValid() || sinceYield.elapsed() >= 15)) {
            QCoreApplication::processEvents();
            sinceYield.start();
        }
    };

    DrinkList drinks;
    ViewPlan plan;
    const bool read = ErrorBoundary::run(this, [&] {
        plan = m_views.plan(view);
        if (plan.source == ViewPlan::Source::StockEmpty) {
            MessageBox::show(this, plan.emptyStockMessage, DrinkViews::stockEmptyTitle(), QMessageBox::Ok);
            return;
        }
        const int maximum = int(qMin(plan.count + (view == DrinkView::Favorites ? 2 : 100), 2.0e9));
        m_progressBar->setMaximum(maximum);
        if (m_splash)
            m_splash->progressBar()->setMaximum(maximum);
        drinks = m_views.read(plan, progress);
    });
    if (availability)
        m_progressCount = QString::number(qint64(plan.count));
    m_model->setDrinks(std::move(drinks));
    m_lstDrinks->setPlaceholderText(read ? emptyViewText(plan) : tr("The drinks could not be read."));
    if (previous)
        selectRow(m_model->rowOf(previous->id));

    m_progressBar->hide();
    if (longRunning)
        EnableMenus();
    BuildLetterIndex();
    m_statusPanels[0]->setText(
        QStringLiteral("Drinks loaded in ") + QString::number(elapsed.elapsed() / 1000.0) + QStringLiteral(" Seconds"));
}

// Why a view has nothing to list, in the list itself.
QString MainWindow::emptyViewText(const ViewPlan &plan) const
{
    if (plan.source == ViewPlan::Source::StockEmpty) {
        return plan.view == DrinkView::CurrentStock
            ? tr("The current stock is empty. Add the bottles you have with Edit > Edit Current Stock.")
            : tr("No non-alcoholic ingredient is in the current stock. Add some with Edit > Edit Current Stock.");
    }
    switch (plan.view) {
    case DrinkView::AllDrinks:
        return tr("The recipe database holds no drinks yet.");
    case DrinkView::Favorites:
        return tr("No favorites yet. Select a drink and choose Edit > Add to Favorites.");
    case DrinkView::CurrentStock:
        return tr("No drink can be made from the current stock alone.");
    case DrinkView::NonAlcoholic:
        return tr("No drink is made of non-alcoholic ingredients only.");
    case DrinkView::CurrentStockNonAlcoholic:
        return tr("No non-alcoholic drink can be made from the current stock alone.");
    }
    return {};
}

void MainWindow::BuildLetterIndex()
{
    m_letterIndex.build(m_model->drinks(), [](const DrinkListEntry &drink) -> const QString & { return drink.name; });
}

void MainWindow::searchDrinks()
{
    const QString typed = m_txtSearch->text();
    const int row = m_model->findPrefix(typed.trimmed(), m_letterIndex.startFor(typed));
    if (row >= 0)
        selectRow(row);
}
