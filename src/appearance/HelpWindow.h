// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QTabWidget;
class QTextBrowser;
class QTreeWidget;
class QTreeWidgetItem;
class QUrl;

// The manual: a contents tab listing its pages and a page tab that shows them, with working links.
// The pages are HTML files built into the program (qrc:/help/).
class HelpWindow : public QWidget
{
    Q_OBJECT

public:
    explicit HelpWindow(QWidget *parent = nullptr);

    // Opens the manual on its contents tab, creating the window the first time and raising it later.
    static void showHelp(QWidget *parent);

    // The manual's pages in contents order, as file names under qrc:/help/.
    static QStringList pages();
    static QUrl pageUrl(const QString &page);

    // Shows one page (a file name from pages(), optionally with #anchor) on the page tab.
    void showPage(const QString &page);
    void showContents();

private:
    void fillContents();
    void openItem(QTreeWidgetItem *item);
    void followSource(const QUrl &source);

    QTabWidget *m_tabs;
    QTreeWidget *m_contents;
    QTextBrowser *m_page;
};
