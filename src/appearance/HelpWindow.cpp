// SPDX-License-Identifier: GPL-3.0-or-later
#include "appearance/HelpWindow.h"
#include "appearance/WindowPlacement.h"

#include "appearance/ColorScheme.h"
#include "appearance/SchemeRule.h"
#include "i18n/Translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The contents tree: each page with its depth under the page above it.
struct ContentsEntry {
    const char *page;
    // 0 puts the page at the top level, and n hangs it under the nearest earlier entry of depth
    // n-1. fillContents needs each depth to exceed the previous entry's by at most one.
    int depth;
};

// This order is the order of the contents tree and of pages().
constexpr ContentsEntry kContents[] = {
    { "index.html", 0 },
    { "main-window.html", 0 },
    { "views.html", 1 },
    { "searching.html", 1 },
    { "recipe-pane.html", 1 },
    { "strength.html", 2 },
    { "ratings-and-tags.html", 2 },
    { "slideshow.html", 1 },
    { "edit-menu.html", 0 },
    { "stock-and-shopping.html", 0 },
    { "ingredients.html", 0 },
    { "printing.html", 0 },
    { "updates.html", 0 },
    { "recipe-files.html", 0 },
    { "tools.html", 0 },
    { "blood-alcohol.html", 1 },
    { "buy-next.html", 0 },
    { "substitutes-in-stock.html", 1 },
    { "party-planner.html", 1 },
    { "colors.html", 0 },
    { "data.html", 0 },
};

// Each tree item keeps its page's file name under this role; openItem and followSource read it
// back.
constexpr int kPageRole = Qt::UserRole;

// The manual in the language the program speaks, page by page: a page not yet translated is read in English.
QString pagePath(const QString &page)
{
    // With Translations::current() giving "de", tools.html is looked up as help/de/tools.html, and
    // help/tools.html is used if that resource is absent. The result has no scheme prefix; callers
    // add ":/" or "qrc:/".
    const QString translated = QStringLiteral("help/%1/%2").arg(Translations::current(), page);
    return QFile::exists(QStringLiteral(":/") + translated) ? translated : QStringLiteral("help/") + page;
}

// The page's own <title>, so the contents never disagree with the pages.
QString pageTitle(const QString &page)
{
    // The title is read from the same copy, translated or English, that the browser will show.
    QFile file(QStringLiteral(":/") + pagePath(page));
    if (!file.open(QIODevice::ReadOnly))
        return page;
    // The pattern is compiled once. It is non-greedy, ignores case and crosses lines, so <TITLE>
    // or a title split over lines is still found, and simplified() folds the blanks.
    static const QRegularExpression title(QStringLiteral("<title>(.*?)</title>"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = title.match(QString::fromUtf8(file.readAll()));
    return match.hasMatch() ? match.captured(1).simplified() : page;
}

QString fileNameOf(const QUrl &url)
{
    // This takes the last path segment: qrc:/help/de/tools.html gives tools.html, which is how a
    // page in any language maps to its contents entry.
    return url.path().section(u'/', -1);
}

} // namespace

// The pages live in a static library, whose resources are only linked in when asked for by name.
static void initHelpResources()
{
    Q_INIT_RESOURCE(help);
}

HelpWindow::HelpWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    // This is also called from pages() and pageUrl(), which can run before any window exists.
    initHelpResources();
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(QCoreApplication::applicationName() + tr(" Help"));

    m_contents = new QTreeWidget(this);
    m_contents->setObjectName(QStringLiteral("treeContents"));
    m_contents->setAccessibleName(tr("Contents"));
    m_contents->setHeaderHidden(true);
    m_contents->setColumnCount(1);
    // itemActivated covers activating an entry by mouse or keyboard; the Display button does the
    // same for the current entry.
    connect(m_contents, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem *item) { openItem(item); });

    auto *cmdDisplay = new QPushButton(tr("&Display"), this);
    cmdDisplay->setObjectName(QStringLiteral("cmdDisplay"));
    connect(cmdDisplay, &QPushButton::clicked, this, [this] { openItem(m_contents->currentItem()); });

    auto *contentsTab = new QWidget(this);
    contentsTab->setObjectName(QStringLiteral("tabContents"));
    auto *contentsLayout = new QVBoxLayout(contentsTab);
    contentsLayout->addWidget(m_contents);
    auto *contentsButtons = new QHBoxLayout;
    contentsButtons->addStretch();
    contentsButtons->addWidget(cmdDisplay);
    contentsLayout->addLayout(contentsButtons);

    m_page = new QTextBrowser(this);
    m_page->setObjectName(QStringLiteral("txtHelpPage"));
    m_page->setAccessibleName(tr("Help page"));
    m_page->setOpenExternalLinks(false);
    // Links are followed here, not by the browser: a translated page may link to one that is read in English.
    m_page->setOpenLinks(false);
    connect(m_page, &QTextBrowser::anchorClicked, this, [this](const QUrl &link) {
        // Relative links resolve against the page shown: tools.html#top from
        // qrc:/help/de/index.html gives qrc:/help/de/tools.html#top.
        const QUrl target = m_page->source().resolved(link);
        // Any link outside the resources goes to the browser unchanged.
        if (target.scheme() != u"qrc") {
            m_page->setSource(target);
            return;
        }
        // Resource links are rebuilt from the file name alone, so pagePath picks the translated or
        // English copy. The fragment is carried over so anchors still land.
        QUrl page = pageUrl(fileNameOf(target));
        page.setFragment(target.fragment());
        m_page->setSource(page);
    });
    // Every page change, whether by link, Back, Forward or showPage, moves the contents' current
    // entry.
    connect(m_page, &QTextBrowser::sourceChanged, this, &HelpWindow::followSource);

    auto *cmdBack = new QPushButton(tr("&Back"), this);
    cmdBack->setObjectName(QStringLiteral("cmdBack"));
    // The button stays disabled until the browser reports history in that direction.
    cmdBack->setEnabled(false);
    connect(cmdBack, &QPushButton::clicked, m_page, &QTextBrowser::backward);
    connect(m_page, &QTextBrowser::backwardAvailable, cmdBack, &QPushButton::setEnabled);

    auto *cmdForward = new QPushButton(tr("&Forward"), this);
    cmdForward->setObjectName(QStringLiteral("cmdForward"));
    cmdForward->setEnabled(false);
    connect(cmdForward, &QPushButton::clicked, m_page, &QTextBrowser::forward);
    connect(m_page, &QTextBrowser::forwardAvailable, cmdForward, &QPushButton::setEnabled);

    auto *cmdContents = new QPushButton(tr("&Contents"), this);
    cmdContents->setObjectName(QStringLiteral("cmdContents"));
    connect(cmdContents, &QPushButton::clicked, this, &HelpWindow::showContents);

    auto *pageTab = new QWidget(this);
    pageTab->setObjectName(QStringLiteral("tabPage"));
    auto *pageLayout = new QVBoxLayout(pageTab);
    auto *pageButtons = new QHBoxLayout;
    pageButtons->addWidget(cmdContents);
    pageButtons->addWidget(cmdBack);
    pageButtons->addWidget(cmdForward);
    pageButtons->addStretch();
    pageLayout->addLayout(pageButtons);
    pageLayout->addWidget(m_page);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tabHelp"));
    m_tabs->addTab(contentsTab, tr("Contents"));
    // Index 0 is the contents and 1 the page; showContents and showPage rely on this.
    m_tabs->addTab(pageTab, tr("Page"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);

    // The pages bring their own colors; the frame around them follows the scheme.
    applyColorScheme(this, ColorScheme::current());
    // The contents are filled before the first page is set, so followSource has items to select
    // when sourceChanged fires.
    fillContents();
    m_page->setSource(pageUrl(QStringLiteral("index.html")));
    // The start page is not a step Back can return to.
    m_page->clearHistory();
    resize(780, 600);

    // Escape closes the manual, as it does a dialog.
    auto *close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // In the window context the key works wherever the focus is in this window.
    close->setContext(Qt::WindowShortcut);
    connect(close, &QShortcut::activated, this, &QWidget::close);
}

void HelpWindow::showHelp(QWidget *parent)
{
    // The QPointer becomes null once the window is deleted, and the next call then builds a new
    // one.
    static QPointer<HelpWindow> window;
    if (!window) {
        // The first caller's parent is kept; later calls with another parent reuse this window.
        window = new HelpWindow(parent);
        // Without a parent nobody else would delete it.
        if (!parent)
            QObject::connect(qApp, &QCoreApplication::aboutToQuit, window, &QObject::deleteLater);
    }
    // Every call lands on the contents tab, even when the window is already open on a page.
    window->showContents();
    // Opened for the first time (or closed since): over the window that asked, inside the screen.
    if (!window->isVisible())
        WindowPlacement::centreOver(window, parent ? parent->window() : nullptr);
    window->show();
    window->raise();
    // Raising and activating bring an already open window to the front rather than only showing
    // it.
    window->activateWindow();
}

QStringList HelpWindow::pages()
{
    initHelpResources();
    QStringList names;
    for (const ContentsEntry &entry : kContents)
        names.append(QString::fromLatin1(entry.page));
    return names;
}

QUrl HelpWindow::pageUrl(const QString &page)
{
    initHelpResources();
    // With no translation of index.html, this gives qrc:/help/index.html.
    return QUrl(QStringLiteral("qrc:/") + pagePath(page));
}

void HelpWindow::showPage(const QString &page)
{
    m_page->setSource(pageUrl(page));
    m_tabs->setCurrentIndex(1);
}

void HelpWindow::showContents()
{
    m_tabs->setCurrentIndex(0);
    // With focus in the tree, the arrow keys and Enter work at once.
    m_contents->setFocus();
}

void HelpWindow::fillContents()
{
    // parents holds the chain of items from the top level down to the last entry. Cutting it to
    // entry.depth leaves exactly the ancestors the new item hangs under.
    QList<QTreeWidgetItem *> parents;
    for (const ContentsEntry &entry : kContents) {
        const QString page = QString::fromLatin1(entry.page);
        parents.resize(entry.depth);
        // After strength.html at depth 2, parents is [main-window, recipe-pane, strength].
        // ratings-and-tags.html, also at depth 2, cuts it to [main-window, recipe-pane] and hangs
        // under recipe-pane; slideshow.html, at depth 1, cuts it to [main-window].
        auto *item = parents.isEmpty() ? new QTreeWidgetItem(m_contents) : new QTreeWidgetItem(parents.last());
        // pageTitle reads each file, so building the tree opens every page once.
        item->setText(0, pageTitle(page));
        item->setData(0, kPageRole, page);
        parents.append(item);
    }
    m_contents->expandAll();
    // The first entry is current from the start, so Display works before anything is clicked.
    m_contents->setCurrentItem(m_contents->topLevelItem(0));
}

void HelpWindow::openItem(QTreeWidgetItem *item)
{
    // A null item, as from Display with nothing current, does nothing.
    if (item)
        showPage(item->data(0, kPageRole).toString());
}

// Keeps the contents' current entry on the page being read, however it was reached.
void HelpWindow::followSource(const QUrl &source)
{
    const QString page = fileNameOf(source);
    // The walk covers items at every depth, and the first whose page matches becomes current; the
    // fragment plays no part. A page outside the contents, or an external link, leaves the current
    // entry as it was.
    for (QTreeWidgetItemIterator it(m_contents); *it; ++it) {
        if ((*it)->data(0, kPageRole).toString() == page) {
            m_contents->setCurrentItem(*it);
            return;
        }
    }
}
