// SPDX-License-Identifier: GPL-3.0-or-later
// The five views of the drink list, the common frame they run in, and the incremental search.
#include "mainwindow/DrinkListModel.h"
#include "mainwindow/DrinkListView.h"
#include "mainwindow/FirstScreen.h"
#include "mainwindow/MainWindow.h"

#include "mainwindow/Slideshow.h"
#include "mainwindow/SplashWindow.h"
#include "platform/Settings.h"
#include "platform/widgets/ErrorBoundary.h"
#include "platform/widgets/MessageBox.h"
#include "recipes/DrinkStrengthCache.h"
#include "store/AvailabilityIndexLoader.h"
#include "store/DBLib.h"
#include "store/ViewFlagWriter.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <ranges>
#include <utility>

namespace {

// How often, at most, a fill moves its progress bar and lets pending events run. Each repaint of a bar costs more
// than reading thousands of names, so a fill that is done within this time shows none.
constexpr qint64 kProgressIntervalMs = 50;

// Runs a task once, as soon as the next paint of a widget is done.
class AfterNextPaint : public QObject
{
public:
    AfterNextPaint(QWidget *widget, std::function<void()> task)
        : QObject(widget)
        , m_task(std::move(task))
    {
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && m_task) {
            // The paint comes first: the task runs once the event loop has finished the window's repaint.
            QTimer::singleShot(0, watched, std::exchange(m_task, {}));
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> m_task;
};

} // namespace

void MainWindow::load(SplashWindow *splash)
{
    m_splash = splash;
    setWindowTitle(QCoreApplication::applicationName());
    applyColors();
    placeWindow();
    m_slideshow->LoadPictureList();
    m_slideshow->ShowRandomPicture();
    // A small file's drinks are counted here; a large one's only once its list is read after the first paint.
    const qint64 drinks = m_db.countDrinksUpTo(m_drinksReadAtOnce + 1);
    m_progressCount = QString::number(drinks);

    const bool restoreView = Settings::SaveDrinkListOnExit.get();
    m_menu->mnuView_SaveDrinkListOnExit->setChecked(restoreView);
    if (restoreView)
        m_view = drinkViewFromNumber(Settings::DrinkListSelection.get()).value_or(DrinkView::AllDrinks);
    RefreshViewChecks();

    m_lstDrinks->hide();
    const bool firstScreenOnly = m_view == DrinkView::AllDrinks && drinks > m_drinksReadAtOnce;
    if (firstScreenOnly)
        showFirstScreen();
    else
        LoadDrinks(true);
    m_lstDrinks->show();
    BuildLetterIndex();
    m_txtSearch->setFocus();
    if (m_splash)
        m_splash->close();
    m_splash = nullptr;
    if (firstScreenOnly)
        new AfterNextPaint(m_lstDrinks->viewport(), [this] { fillAfterFirstScreen(); });
    new AfterNextPaint(m_lstDrinks->viewport(), [this] { startAvailabilityIndex(); });

    // The benchmark times a start up to the first paint of the filled window: asked so through the environment,
    // the program says on its standard output when that paint is done, and quits.
    if (qEnvironmentVariableIsSet("POURWELL_REPORT_FIRST_PAINT")) {
        new AfterNextPaint(m_lstDrinks->viewport(), [this] {
            std::printf("first paint: %d drinks listed\n", m_model->rowCount());
            std::fflush(stdout);
            quitWhenIdle();
        });
    }
}

// Quits once no fill runs: a close asked for during one is refused with a message, which nobody would answer here.
void MainWindow::quitWhenIdle()
{
    if (m_viewRunning)
        QTimer::singleShot(10, this, [this] { quitWhenIdle(); });
    else
        QCoreApplication::quit();
}

void MainWindow::startAvailabilityIndex()
{
    if (!m_indexLoader) {
        m_indexLoader = new AvailabilityIndexLoader(m_db, this);
        // Said only when it takes a while; a small bar's is built before anyone could read it.
        const QString building = tr("Working out which drinks can be made…");
        connect(m_indexLoader, &AvailabilityIndexLoader::building, this, [this, building] {
            QTimer::singleShot(500, this, [this, building] {
                if (m_indexLoader->isBuilding() && m_statusPanels[0]->text().isEmpty())
                    m_statusPanels[0]->setText(building);
            });
        });
        // The views' stored flags are put right from the index for other readers of the file, off the way.
        auto *flagWriter = new ViewFlagWriter(m_db, this);
        connect(m_indexLoader, &AvailabilityIndexLoader::ready, this, [this, building, flagWriter] {
            if (m_statusPanels[0]->text() == building)
                m_statusPanels[0]->clear();
            flagWriter->schedule();
        });
    }
    m_indexLoader->start();
}

// The first names of the list, at once; the menus stay locked until the rest is read.
void MainWindow::showFirstScreen()
{
    DisableMenus();
    ErrorBoundary::run(this, [&] { m_model->setDrinks(m_db.readFirstDrinks(FirstScreen::kRows)); });
    m_statusPanels[0]->setText(tr("Loading Please Wait....."));
}

// The whole list replaces the first screen; a search typed meanwhile is looked up again in all of it.
void MainWindow::fillAfterFirstScreen()
{
    showView(DrinkView::AllDrinks, false, WhileReading::KeepShown);
    // The view has just counted them all.
    m_progressCount = QString::number(m_viewCount);
    if (!m_txtSearch->text().isEmpty())
        searchDrinks();
}

void MainWindow::LoadDrinks(bool outputToSplashScreen)
{
    showView(m_view, outputToSplashScreen);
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
void MainWindow::showView(DrinkView view, bool outputToSplashScreen, WhileReading whileReading)
{
    QElapsedTimer elapsed;
    elapsed.start();
    // The favorites are few and read without yielding, so they lock nothing.
    const bool longRunning = view != DrinkView::Favorites;
    const bool availability = isAvailabilityView(view);
    if (longRunning)
        DisableMenus();
    m_view = view;
    // Each write of the settings goes to disk at once, which takes longer than reading thousands of names.
    if (Settings::DrinkListSelection.get() != int(view))
        Settings::DrinkListSelection.set(int(view));
    RefreshViewChecks();

    QProgressBar *bar = (outputToSplashScreen && m_splash) ? m_splash->progressBar() : m_progressBar;
    m_progressBar->setVisible(true);
    m_progressBar->setMinimum(1);
    bar->setMinimum(1);
    if (availability)
        m_statusPanels[0]->setText(tr("Searching for possible drinks please wait....."));
    // The drink on show stays selected when the new view lists it too.
    const std::optional<DrinkListEntry> previous = selectedDrink();
    if (whileReading == WhileReading::Clear)
        m_model->clear();
    m_lstDrinks->setPlaceholderText(QString());

    // Waiting events run at the first report, so a close asked for meanwhile is answered (and refused) at once; after
    // that they run, and the bar moves, at most every kProgressIntervalMs. The locked menus keep the user from
    // starting another fill meanwhile.
    QElapsedTimer sinceUpdate;
    const auto progress = [bar, longRunning, &sinceUpdate](int rows) {
        if (sinceUpdate.isValid() && sinceUpdate.elapsed() < kProgressIntervalMs)
            return;
        if (sinceUpdate.isValid())
            bar->setValue(qMin(rows, bar->maximum()));
        if (longRunning)
            QCoreApplication::processEvents();
        sinceUpdate.start();
    };

    CompactDrinkList drinks;
    ViewPlan plan;
    const bool read = ErrorBoundary::run(this, [&] {
        m_views.setCountSubstitutes(Settings::CountSubstitutes.get());
        plan = m_views.plan(view);
        if (plan.source == ViewPlan::Source::StockEmpty) {
            MessageBox::show(this, plan.emptyStockMessage, DrinkViews::stockEmptyTitle(), QMessageBox::Ok);
            return;
        }
        // The first strength filter or sort after an upgrade (or a large import) works every drink out: said, with
        // the bar moving, rather than a window that seems to hang.
        if ((m_filter.strength != DrinkFilter::Strength::Any || m_menu->mnuView_SortByStrength->isChecked())
            && DrinkStrengthCache::fillIsDue(m_db)) {
            m_statusPanels[0]->setText(tr("Working out the strength of every drink, please wait....."));
            bar->setMaximum(1000);
            DrinkStrengthCache::makeCurrent(m_db, progress);
            m_statusPanels[0]->setText(availability ? tr("Searching for possible drinks please wait.....") : QString());
        }
        const int maximum = int(qMin(plan.count + (view == DrinkView::Favorites ? 2 : 100), 2.0e9));
        m_progressBar->setMaximum(maximum);
        if (m_splash)
            m_splash->progressBar()->setMaximum(maximum);
        drinks = readView(plan, progress);
        if (m_menu->mnuView_SortByStrength->isChecked())
            orderByStrength(drinks);
    });
    m_viewCount = qint64(plan.count);
    if (availability)
        m_progressCount = QString::number(m_viewCount);
    m_model->setDrinks(std::move(drinks),
        m_menu->mnuView_SortByStrength->isChecked() ? DrinkListModel::Order::AsGiven : DrinkListModel::Order::ByName);
    // Freeing the list just replaced takes longer than showing the new one: it waits until the list has painted.
    if (m_model->holdsReplaced())
        new AfterNextPaint(m_lstDrinks->viewport(), [model = m_model] { model->releaseReplaced(); });
    m_lstDrinks->setPlaceholderText(!read ? tr("The drinks could not be read.")
            : m_filter.isActive() && plan.source != ViewPlan::Source::StockEmpty
            ? tr("No drink of this view passes the filter.")
            : emptyViewText(plan));
    if (previous)
        selectRow(m_model->rowOf(previous->id));

    m_progressBar->hide();
    if (longRunning)
        EnableMenus();
    BuildLetterIndex();
    refreshTagFilter();
    m_loadTimeShown = loadTimeText(elapsed.elapsed());
    m_statusPanels[0]->setText(m_loadTimeShown);
}

// "Drinks loaded in 1.25 Seconds"; under a second, in milliseconds, where "0 Seconds" would say nothing.
QString MainWindow::loadTimeText(qint64 milliseconds)
{
    if (milliseconds < 1)
        return tr("Drinks loaded in under 1 Millisecond");
    if (milliseconds == 1)
        return tr("Drinks loaded in 1 Millisecond");
    if (milliseconds < 1000)
        return tr("Drinks loaded in %n Milliseconds", nullptr, int(milliseconds));
    return tr("Drinks loaded in %1 Seconds").arg(QLocale().toString(milliseconds / 1000.0));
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
    // Only first letters count: those are read without decoding whole names.
    struct FirstLetter {
        QChar letter;
        bool isEmpty() const { return letter.isNull(); }
        QChar front() const { return letter; }
    };
    // A list in another order than by name has no letters to start from: a search reads it all.
    const CompactDrinkList &drinks = m_model->compactDrinks();
    m_letterIndex.build(std::views::iota(qsizetype(0), m_model->inNameOrder() ? drinks.size() : 0),
        [&drinks](qsizetype row) { return FirstLetter { drinks.firstCharAt(row) }; });
}

void MainWindow::searchDrinks()
{
    const QString typed = m_txtSearch->text();
    int row = m_model->findPrefix(typed.trimmed(), m_letterIndex.startFor(typed));
    if (row < 0)
        row = m_model->findLoosely(typed.trimmed());
    if (row >= 0)
        selectRow(row);
    // Nothing of that name: the box says so, and the drink on show stays chosen.
    const bool noMatch = row < 0 && !typed.trimmed().isEmpty();
    if (m_txtSearch->property("noMatch").toBool() != noMatch) {
        m_txtSearch->setProperty("noMatch", noMatch);
        m_txtSearch->setStyleSheet(noMatch ? QStringLiteral("QLineEdit { border: 2px solid #c0392b; }") : QString());
    }
    const QString told = noMatch ? tr("No drink matches \"%1\".").arg(typed.trimmed()) : QString();
    m_txtSearch->setToolTip(told);
    m_txtSearch->setAccessibleDescription(told);
    // The first panel says it too, and forgets it again unless other news has taken its place meanwhile.
    const QString toldBefore = m_statusPanels[0]->property("noMatch").toString();
    if (noMatch || (!toldBefore.isEmpty() && m_statusPanels[0]->text() == toldBefore))
        m_statusPanels[0]->setText(told);
    m_statusPanels[0]->setProperty("noMatch", told);
}
