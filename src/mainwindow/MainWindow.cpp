#include "mainwindow/MainWindow.h"

#include "appearance/ColorScheme.h"
#include "store/DBLib.h"
#include "mainwindow/DrinkListModel.h"
#include "platform/widgets/MessageBox.h"
#include "appearance/SchemeRule.h"
#include "mainwindow/Slideshow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

qint32 MainWindow::SubmitDrinkID = 0;

namespace {

QLabel *heading(const char *objectName, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1StringView(objectName));
    markAsCaption(label);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace

MainWindow::MainWindow(DBLib &db, const QString &dataFolder, QWidget *parent)
    : QMainWindow(parent)
    , m_db(db)
    , m_dataFolder(dataFolder)
    , m_model(new DrinkListModel(this))
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QCoreApplication::applicationName());
    buildWidgets();
    buildMenus();

    m_timerClearPerformance = new QTimer(this);
    m_timerClearPerformance->setObjectName(QStringLiteral("TimerClearPerformance"));
    m_timerClearPerformance->setInterval(10'000);
    connect(m_timerClearPerformance, &QTimer::timeout, this, [this] {
        if (m_statusPanels[0]->text().contains(QStringLiteral("Drinks loaded in ")))
            m_statusPanels[0]->clear();
        m_timerClearPerformance->stop();
    });
    resize(1100, 720);
}

MainWindow::~MainWindow() = default;

void MainWindow::buildWidgets()
{
    auto *splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("splitMain"));
    splitter->setChildrenCollapsible(false);

    // Left: search box over the drink list.
    auto *left = new QWidget(splitter);
    left->setObjectName(QStringLiteral("paneDrinkList"));
    m_txtSearch = new QLineEdit(left);
    m_txtSearch->setObjectName(QStringLiteral("txtSearch"));
    m_txtSearch->setPlaceholderText(tr("Search drinks"));
    m_txtSearch->setClearButtonEnabled(true);
    m_lstDrinks = new QListView(left);
    m_lstDrinks->setObjectName(QStringLiteral("lstDrinks"));
    m_lstDrinks->setModel(m_model);
    m_lstDrinks->setUniformItemSizes(true);
    m_lstDrinks->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lstDrinks->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_lstDrinks->setMinimumWidth(240);
    auto *leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(8, 8, 4, 8);
    leftLayout->addWidget(m_txtSearch);
    leftLayout->addWidget(m_lstDrinks, 1);

    // Right: the recipe of the selected drink.
    auto *right = new QWidget(splitter);
    right->setObjectName(QStringLiteral("paneDetail"));
    auto *label1 = heading("Label1", tr("Drink"), right);
    m_lblDrink = new QLabel(right);
    m_lblDrink->setObjectName(QStringLiteral("lblDrink"));
    m_lblDrink->setWordWrap(true);
    QFont nameFont = m_lblDrink->font();
    nameFont.setPointSizeF(nameFont.pointSizeF() * 1.6);
    nameFont.setBold(true);
    m_lblDrink->setFont(nameFont);
    auto *label3 = heading("Label3", tr("Ingredients"), right);
    m_lstIngredients = new QListWidget(right);
    m_lstIngredients->setObjectName(QStringLiteral("lstIngredients"));
    m_lstIngredients->setSelectionMode(QAbstractItemView::NoSelection);
    auto *label4 = heading("Label4", tr("Directions"), right);
    m_lblDescription = new QPlainTextEdit(right);
    m_lblDescription->setObjectName(QStringLiteral("lblDescription"));
    m_lblDescription->setReadOnly(true);
    auto *label2 = heading("Label2", tr("Glass"), right);
    m_lblGlassType = new QLabel(right);
    m_lblGlassType->setObjectName(QStringLiteral("lblGlassType"));
    m_lblGlassType->setAlignment(Qt::AlignCenter);
    m_picglass = new QLabel(right);
    m_picglass->setObjectName(QStringLiteral("picglass"));
    m_picglass->setFixedSize(160, 200);
    m_picglass->setScaledContents(true);
    m_image1 = new QLabel(right);
    m_image1->setObjectName(QStringLiteral("Image1"));
    m_image1->setMinimumSize(249, 153);
    m_image1->setAlignment(Qt::AlignCenter);
    m_slideshow = new Slideshow(m_image1, m_dataFolder, this);

    auto *glassColumn = new QVBoxLayout;
    glassColumn->addWidget(label2, 0, Qt::AlignHCenter);
    glassColumn->addWidget(m_picglass, 0, Qt::AlignHCenter);
    glassColumn->addWidget(m_lblGlassType);
    glassColumn->addStretch(1);
    glassColumn->addWidget(m_image1);

    auto *grid = new QGridLayout(right);
    grid->setContentsMargins(12, 8, 12, 8);
    grid->setVerticalSpacing(6);
    grid->setHorizontalSpacing(16);
    grid->addWidget(label1, 0, 0);
    grid->addWidget(m_lblDrink, 1, 0);
    grid->addWidget(label3, 2, 0);
    grid->addWidget(m_lstIngredients, 3, 0);
    grid->addWidget(label4, 4, 0);
    grid->addWidget(m_lblDescription, 5, 0);
    grid->addLayout(glassColumn, 0, 1, 6, 1);
    grid->setRowStretch(3, 3);
    grid->setRowStretch(5, 2);
    grid->setColumnStretch(0, 1);

    splitter->addWidget(left);
    splitter->addWidget(right);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    setCentralWidget(splitter);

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

    connect(m_lstDrinks->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &MainWindow::showSelectedDrink);
    connect(m_model, &QAbstractItemModel::modelReset, this, &MainWindow::showSelectedDrink);
    connect(m_txtSearch, &QLineEdit::textEdited, this, &MainWindow::searchDrinks);

    // A right button anywhere on the recipe opens the Edit menu.
    for (QWidget *widget : std::initializer_list<QWidget *>{right, label1, label2, label3, label4, m_lblDrink,
                                                            m_lblGlassType, m_picglass, m_image1, m_progressBar}) {
        widget->installEventFilter(this);
    }
    m_lstIngredients->viewport()->installEventFilter(this);
    m_lblDescription->viewport()->installEventFilter(this);
    m_lblDescription->setContextMenuPolicy(Qt::NoContextMenu);
    m_lstDrinks->viewport()->installEventFilter(this);
}

void MainWindow::applyColors()
{
    const ColorScheme &scheme = ColorScheme::current();
    applyColorScheme(this, scheme);
    // Here only the search box and the drink list take the list color; the recipe's ingredient
    // list and directions sit on the window's background.
    const QColor background = ColorScheme::toColor(scheme.Background);
    const QColor text = readableTextColor(ColorScheme::toColor(scheme.Text), background);
    for (QWidget *widget : std::initializer_list<QWidget *>{m_lstIngredients, m_lblDescription}) {
        QPalette p = widget->palette();
        p.setColor(QPalette::Base, background);
        p.setColor(QPalette::Text, text);
        widget->setPalette(p);
    }
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    auto *exit = findChild<QAction *>(QStringLiteral("mnuExit"));
    if (exit && !exit->isEnabled()) {
        event->ignore();
        MessageBox::show(this, QStringLiteral("Please wait for processing to complete and try again"),
                         QStringLiteral("Can not exit at this time"), QMessageBox::Ok);
        return;
    }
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
    const bool onDrinkList = watched == m_lstDrinks->viewport();
    const QEvent::Type trigger = onDrinkList ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease;
    if (event->type() == trigger && static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
        popupEditMenu();
        // The drink list keeps its selection: the menu acts on the drink already shown.
        return onDrinkList;
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::popupEditMenu()
{
    m_editMenu->popup(QCursor::pos());
}

void MainWindow::reportError(const QString &message)
{
    MessageBox::show(this, message, QString(), QMessageBox::Ok, QMessageBox::Critical);
}
