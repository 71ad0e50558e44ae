// The five views of the drink list, the common frame they run in, and the incremental search.
#include "mainwindow/MainWindow.h"

#include "store/DBLib.h"
#include "platform/DatabaseError.h"
#include "mainwindow/DrinkListModel.h"
#include "platform/widgets/MessageBox.h"
#include "platform/ModuleRegistry.h"
#include "mainwindow/Slideshow.h"
#include "mainwindow/SplashWindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QProgressBar>
#include <QTimer>

namespace {

const QString kStockEmptyTitle = QStringLiteral("Stock List Is Empty");

} // namespace

void MainWindow::load(SplashWindow *splash)
{
    m_splash = splash;
    setWindowTitle(QCoreApplication::applicationName());
    applyColors();
    m_slideshow->LoadPictureList();
    m_slideshow->ShowRandomPicture();
    m_progressCount = QString::number(qint64(m_db.GetCount(QStringLiteral("Drinks"), QString())));

    auto *saveOnExit = findChild<QAction *>(QStringLiteral("mnuView_SaveDrinkListOnExit"));
    if (ModuleRegistry::ReadRegistry(QStringLiteral("saveDrinkListInExit")).trimmed() == u"1") {
        saveOnExit->setChecked(true);
        RefreshViewChecks();
    } else {
        saveOnExit->setChecked(false);
    }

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
    const auto checked = [this](const char *name) {
        auto *action = findChild<QAction *>(QLatin1StringView(name));
        return action && action->isChecked();
    };
    if (checked("mnuView_ShowAllDrinks"))
        ShowAllDrinks(outputToSplashScreen);
    else if (checked("mnuView_SearchAllNonAlcoholicDrinks"))
        ShowNonAlcoholic(outputToSplashScreen);
    else if (checked("mnuView_SearchDrinksAvailableWithCurrentStock"))
        ShowCurrentStock(outputToSplashScreen);
    else if (checked("mnuView_SearchNonAlcoholicDrinksAvailableWithCurrentStock"))
        ShowCurrentStockNonAlcoholic(outputToSplashScreen);
    else if (checked("mnuView_ShowFavorites"))
        ShowFavorites(outputToSplashScreen);
}

void MainWindow::runViewMenu(void (MainWindow::*view)(bool))
{
    m_lstDrinks->hide();
    (this->*view)(false);
    m_lstDrinks->show();
    m_timerClearPerformance->start();
}

void MainWindow::runView(View view, bool outputToSplashScreen, bool longRunning, bool availability,
                         const Fill &fill)
{
    QElapsedTimer elapsed;
    elapsed.start();
    if (longRunning)
        DisableMenus();
    ModuleRegistry::WriteRegistry(QStringLiteral("saveDrinkListSelection"), QString::number(int(view)));
    RefreshViewChecks();

    QProgressBar *bar = (outputToSplashScreen && m_splash) ? m_splash->progressBar() : m_progressBar;
    m_progressBar->setVisible(true);
    m_progressBar->setMinimum(1);
    bar->setMinimum(1);
    if (availability)
        m_statusPanels[0]->setText(QStringLiteral("Searching for possible drinks please wait....."));
    m_model->clear();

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
    try {
        drinks = fill(progress);
    } catch (const DatabaseError &error) {
        reportError(error.describe());
    }
    m_model->setDrinks(std::move(drinks));

    m_progressBar->hide();
    if (longRunning)
        EnableMenus();
    BuildLetterIndex();
    m_statusPanels[0]->setText(QStringLiteral("Drinks loaded in ") + QString::number(elapsed.elapsed() / 1000.0) +
                               QStringLiteral(" Seconds"));
}

void MainWindow::setProgressMaximum(double count, int extra)
{
    const int maximum = int(qMin(count + extra, 2.0e9));
    m_progressBar->setMaximum(maximum);
    if (m_splash)
        m_splash->progressBar()->setMaximum(maximum);
}

void MainWindow::ShowAllDrinks(bool outputToSplashScreen)
{
    runView(AllDrinks, outputToSplashScreen, true, false, [this](const auto &progress) {
        const double count = m_db.GetCount(QStringLiteral("Drinks"), QString());
        setProgressMaximum(count, 100);
        return m_db.ReadAllDrinks(progress);
    });
}

void MainWindow::ShowFavorites(bool outputToSplashScreen)
{
    runView(Favorites, outputToSplashScreen, false, false, [this](const auto &progress) {
        const double count = m_db.GetCount(QStringLiteral("Drinks"), QStringLiteral("Favorite"));
        setProgressMaximum(count, 2);
        return m_db.ReadFavorites(progress);
    });
}

void MainWindow::ShowCurrentStock(bool outputToSplashScreen)
{
    runView(CurrentStock, outputToSplashScreen, true, true,
            [this](const auto &progress) { return fillAvailability(ViewFlag::CurrentStock, progress); });
}

void MainWindow::ShowNonAlcoholic(bool outputToSplashScreen)
{
    runView(NonAlcoholic, outputToSplashScreen, true, true,
            [this](const auto &progress) { return fillAvailability(ViewFlag::NonAlcoholic, progress); });
}

void MainWindow::ShowCurrentStockNonAlcoholic(bool outputToSplashScreen)
{
    runView(CurrentStockNonAlcoholic, outputToSplashScreen, true, true, [this](const auto &progress) {
        return fillAvailability(ViewFlag::CurrentStockNonAlcoholic, progress);
    });
}

DrinkList MainWindow::fillAvailability(ViewFlag flag, const std::function<void(int)> &progress)
{
    const QString drinks = QStringLiteral("Drinks");
    const QString key = flagKey(flag);
    double count = 0;
    DrinkList result;
    if (m_db.IsViewCacheCurrent(flag)) {
        count = m_db.GetCount(drinks, key + QStringLiteral("Known"));
        setProgressMaximum(count, 100);
        result = m_db.ReadCachedView(flag, progress);
    } else if (flag != ViewFlag::NonAlcoholic && m_db.CountViewIngredients(flag) == 0) {
        MessageBox::show(this,
                         flag == ViewFlag::CurrentStock
                             ? QStringLiteral("You need at least one ingredient in the current stock list to use this "
                                              "feature")
                             : QStringLiteral("You need at least one non-alcoholic ingredient in the current stock "
                                              "list to use this feature"),
                         kStockEmptyTitle, QMessageBox::Ok);
    } else {
        if (flag == ViewFlag::CurrentStock)
            count = m_db.GetCount(drinks, QStringLiteral("CurrentStock"));
        else if (flag == ViewFlag::NonAlcoholic)
            count = m_db.GetCount(drinks, QString());
        else if (m_db.IsViewCacheCurrent(ViewFlag::NonAlcoholic))
            count = m_db.GetCount(drinks, QStringLiteral("NonAlcoholicKnown"));
        else
            count = m_db.GetCount(drinks, QStringLiteral("CurrentStockNoAlcohol"));
        setProgressMaximum(count, 100);
        result = m_db.ComputeView(flag, progress);
    }
    m_progressCount = QString::number(qint64(count));
    return result;
}

void MainWindow::BuildLetterIndex()
{
    m_letterIndex.build(m_model->drinks(), [](const DrinkListEntry &drink) -> const QString & { return drink.name; });
}

void MainWindow::searchDrinks()
{
    const QString typed = m_txtSearch->text();
    const int row = m_model->findPrefix(typed.trimmed(), m_letterIndex.startFor(typed));
    if (row >= 0) {
        m_lstDrinks->setCurrentIndex(m_model->index(row));
        m_lstDrinks->scrollTo(m_model->index(row), QAbstractItemView::PositionAtCenter);
    }
}
