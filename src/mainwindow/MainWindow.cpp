// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/MainWindow.h"
#include "windows/ProgressReport.h"

#include "appearance/ColorScheme.h"
#include "appearance/SchemeRule.h"
#include "appearance/WindowParts.h"
#include "appearance/WindowPlacement.h"
#include "mainwindow/DrinkListModel.h"
#include "mainwindow/DrinkListView.h"
#include "mainwindow/RecipePane.h"
#include "mainwindow/Slideshow.h"
#include "platform/Settings.h"
#include "platform/widgets/MessageBox.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProgressBar>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QUndoStack>
#include <QVBoxLayout>

qint32 MainWindow::SubmitDrinkID = 0;

namespace {

// The size a new user's window opens at, when the screen has room for it.
constexpr QSize kPreferredSize(1100, 720);

} // namespace

MainWindow::MainWindow(DBLib &db, const QString &dataFolder, QWidget *parent)
    : QMainWindow(parent)
    , m_db(db)
    , m_views(db)
    , m_dataFolder(dataFolder)
    , m_model(new DrinkListModel(this))
    , m_undoStack(new QUndoStack(this))
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QCoreApplication::applicationName());
    m_menu = std::make_unique<MainMenu>(menuBar());
    buildWidgets();
    connectCommands();
    connectUndo();

    m_timerClearPerformance = new QTimer(this);
    m_timerClearPerformance->setObjectName(QStringLiteral("TimerClearPerformance"));
    m_timerClearPerformance->setInterval(10'000);
    connect(m_timerClearPerformance, &QTimer::timeout, this, [this] {
        // Only the load time goes: a message that took its place since stays.
        if (!m_loadTimeShown.isEmpty() && m_statusPanels[0]->text() == m_loadTimeShown)
            m_statusPanels[0]->clear();
        m_loadTimeShown.clear();
        m_timerClearPerformance->stop();
    });
    updateCommandStates();
}

void MainWindow::showNotice(const QString &text)
{
    m_statusPanels[0]->setText(text);
}

MainWindow::~MainWindow()
{
    // The stack empties itself when it goes, with the menu already gone: it has nothing more to tell the window.
    disconnect(m_undoStack, nullptr, this, nullptr);
}

void MainWindow::buildWidgets()
{
    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_splitter->setObjectName(QStringLiteral("splitMain"));
    m_splitter->setChildrenCollapsible(false);

    // Left: search box over the drink list.
    auto *left = new QWidget(m_splitter);
    left->setObjectName(QStringLiteral("paneDrinkList"));
    m_txtSearch = new QLineEdit(left);
    m_txtSearch->setObjectName(QStringLiteral("txtSearch"));
    m_txtSearch->setPlaceholderText(tr("Search drinks"));
    m_txtSearch->setClearButtonEnabled(true);
    m_txtSearch->setAccessibleName(tr("Search drinks"));
    // The box's clear button, which shows once something is typed.
    for (QToolButton *clear : m_txtSearch->findChildren<QToolButton *>())
        clear->setAccessibleName(tr("Clear the search"));
    m_lstDrinks = new DrinkListView(left);
    m_lstDrinks->setObjectName(QStringLiteral("lstDrinks"));
    m_lstDrinks->setModel(m_model);
    m_lstDrinks->setAccessibleName(tr("Drinks"));
    m_lstDrinks->setUniformItemSizes(true);
    m_lstDrinks->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lstDrinks->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_lstDrinks->setMinimumWidth(180);
    // The list is hidden while a view refills; it keeps its room so the search box above it stays put.
    QSizePolicy listPolicy = m_lstDrinks->sizePolicy();
    listPolicy.setRetainSizeWhenHidden(true);
    m_lstDrinks->setSizePolicy(listPolicy);
    auto *leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(8, 8, 4, 8);
    leftLayout->addWidget(m_txtSearch);
    leftLayout->addWidget(buildFilterRow(left));
    leftLayout->addWidget(m_lstDrinks, 1);

    // Right: the recipe of the selected drink.
    m_recipe = new RecipePane(m_dataFolder, m_splitter);
    m_slideshow = new Slideshow(m_recipe->slideshowArea(), m_dataFolder, this);
    // The list shows the chosen drink's recipe as it is chosen; Enter takes the keyboard (and a screen reader) into
    // it, and Shift+Tab back.
    WindowParts::onEnter(m_lstDrinks, [this] {
        if (selectedDrink())
            m_recipe->focusRecipe();
    });

    m_splitter->addWidget(left);
    m_splitter->addWidget(m_recipe);
    m_splitter->setStretchFactor(0, 0);
    m_splitter->setStretchFactor(1, 1);
    setCentralWidget(m_splitter);

    // Status bar: activity, spare, position counter; the progress bar only shows during fills.
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    for (int i = 0; i < 3; ++i) {
        m_statusPanels[i] = new QLabel(this);
        m_statusPanels[i]->setObjectName(QStringLiteral("StatusBar1_Panel%1").arg(i + 1));
    }
    m_progressBar = new QProgressBar(this);
    m_progressBar->setObjectName(QStringLiteral("ProgressBar1"));
    m_progressBar->setMaximumWidth(240);
    m_progressBar->setTextVisible(false);
    m_progressBar->hide();
    statusBar()->addWidget(m_statusPanels[0], 1);
    statusBar()->addWidget(m_progressBar);
    statusBar()->addPermanentWidget(m_statusPanels[1]);
    statusBar()->addPermanentWidget(m_statusPanels[2]);
    m_progressReport = new ProgressReport(this);
    m_progressReport->showOn(m_progressBar, m_statusPanels[0]);

    connect(
        m_lstDrinks->selectionModel(), &QItemSelectionModel::selectionChanged, this, &MainWindow::showSelectedDrink);
    connect(m_model, &QAbstractItemModel::modelReset, this, &MainWindow::showSelectedDrink);
    connect(m_txtSearch, &QLineEdit::textEdited, this, &MainWindow::searchDrinks);
    connect(m_recipe, &RecipePane::editMenuRequested, this, &MainWindow::popupEditMenu);
    connect(m_recipe, &RecipePane::ratingChosen, this, &MainWindow::rateSelectedDrink);
    connect(m_splitter, &QSplitter::splitterMoved, this,
        [this] { Settings::MainWindowSplitter.set(m_splitter->saveState()); });

    m_lstDrinks->viewport()->installEventFilter(this);
    m_progressBar->installEventFilter(this);
    m_txtSearch->installEventFilter(this);
}

void MainWindow::applyColors()
{
    const ColorScheme &scheme = ColorScheme::current();
    applyColorScheme(this, scheme);
    m_recipe->applyColors(scheme);
}

void MainWindow::placeWindow()
{
    if (!WindowPlacement::restore(this, Settings::MainWindowGeometry.get()))
        WindowPlacement::placeFirstTime(this, kPreferredSize);
    const QByteArray splitter = Settings::MainWindowSplitter.get();
    if (splitter.isEmpty() || !m_splitter->restoreState(splitter))
        m_splitter->setSizes({ qMax(220, width() / 4), width() });
}

void MainWindow::saveWindowPlacement() const
{
    Settings::MainWindowGeometry.set(saveGeometry());
    Settings::MainWindowSplitter.set(m_splitter->saveState());
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (m_viewRunning) {
        event->ignore();
        MessageBox::show(this, tr("Please wait for processing to complete and try again"),
            tr("Can not exit at this time"), QMessageBox::Ok);
        return;
    }
    saveWindowPlacement();
    event->accept();
    UnloadForms();
}

void MainWindow::UnloadForms()
{
    QWidgetList open;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget != this)
            open.append(widget);
    }
    // Last opened first; a window that refuses to close stops the rest.
    for (auto it = open.crbegin(); it != open.crend(); ++it) {
        if (!(*it)->close())
            return;
    }
    if (isVisible())
        hide();
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Down from the search box goes on into the list, at the drink the search found (or the first).
    if (watched == m_txtSearch && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->keyCombination() == QKeyCombination(Qt::Key_Down)) {
        if (m_model->rowCount() > 0) {
            if (!m_lstDrinks->currentIndex().isValid())
                selectRow(0);
            m_lstDrinks->setFocus(Qt::TabFocusReason);
        }
        return true;
    }
    const bool onDrinkList = watched == m_lstDrinks->viewport();
    const QEvent::Type trigger = onDrinkList ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease;
    if ((onDrinkList || watched == m_progressBar) && event->type() == trigger
        && static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
        popupEditMenu();
        // The drink list keeps its selection: the menu acts on the drink already shown.
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::popupEditMenu()
{
    m_menu->editMenu->popup(QCursor::pos());
}
