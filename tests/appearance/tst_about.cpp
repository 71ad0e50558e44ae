// SPDX-License-Identifier: GPL-3.0-or-later
#include "appearance/AboutWindow.h"
#include "appearance/ColorScheme.h"
#include "appearance/HelpWindow.h"
#include "appearance/SystemInfoWindow.h"
#include "common/GuiTestSupport.h"
#include "i18n/Translations.h"
#include "platform/SqlDatabase.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

using namespace Qt::StringLiterals;

namespace {

// Looks up a descendant by type and object name; findChild returns null when nothing matches, and
// most callers here dereference the result at once.
template <typename T> T *child(const QWidget &window, const char *name)
{
    return window.findChild<T *>(QLatin1StringView(name));
}

// QTreeWidgetItemIterator walks the tree depth first, nested entries included, and stops when it
// yields null. The resulting order is what everyContentsEntryOpensItsPage pairs, index for index,
// with HelpWindow::pages().
QList<QTreeWidgetItem *> contentsItems(const HelpWindow &window)
{
    QList<QTreeWidgetItem *> items;
    for (QTreeWidgetItemIterator it(child<QTreeWidget>(window, "treeContents")); *it; ++it)
        items.append(*it);
    return items;
}

// A file that cannot be opened gives an empty string, so callers treat empty as missing. The bytes
// are decoded as UTF-8.
QString readResource(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

class TestAbout : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function, so each one starts from the same reset GUI environment.
    void init() { GuiTestEnvironment::reset(); }

    void aboutShowsNameVersionAndNotice()
    {
        // The window gets the temporary data folder's path;
        // systemInfoOpensOverTheBoxAndLeavesItOpen checks that the same path comes back in the
        // system information text.
        AboutWindow about(m_dataFolder.path(), nullptr);
        QCOMPARE(about.objectName(), u"frmAbout"_s);
        QCOMPARE(about.windowTitle(), u"About Pourwell"_s);
        QVERIFY(about.isModal());
        QCOMPARE(child<QLabel>(about, "lblTitle")->text(), u"Pourwell Version 8.5.0"_s);
        QVERIFY(!child<QLabel>(about, "Image1")->pixmap().isNull());
        QVERIFY(child<QLabel>(about, "lblDisclaimer")->text().contains(u"copyright"_s));
        QCOMPARE(child<QPushButton>(about, "cmdOK")->text(), u"OK"_s);
        QCOMPARE(child<QPushButton>(about, "cmdSysInfo")->text(), u"&System Info..."_s);
    }

    void aboutPaintsItselfInTheCurrentScheme()
    {
        // The scope guard puts the saved scheme back even when a QCOMPARE fails, because a failing
        // QCOMPARE returns from this function and the guard's destructor still runs.
        const ColorScheme saved = ColorScheme::current();
        const auto restore = qScopeGuard([&] { ColorScheme::current() = saved; });
        // 0x00BBGGRR: a dark green background, navy titles, a tan button face.
        ColorScheme::current() = { 0x003000, 0xFFFFFF, 0x800000, 0x8CB4D2, 0xFFFFFF };

        AboutWindow about(m_dataFolder.path(), nullptr);
        // Decoded as 0x00BBGGRR, 0x003000 is green 0x30; 0x800000 gives blue 0x80 for the titles;
        // 0x8CB4D2 gives red 0xD2, green 0xB4 and blue 0x8C for the buttons.
        const QColor background(0x00, 0x30, 0x00);
        QCOMPARE(about.palette().color(QPalette::Window), background);
        for (const char *label : { "lblTitle", "lblDisclaimer" })
            QCOMPARE(child<QLabel>(about, label)->palette().color(QPalette::WindowText), QColor(0x00, 0x00, 0x80));
        for (const char *button : { "cmdOK", "cmdSysInfo" })
            QCOMPARE(child<QPushButton>(about, button)->palette().color(QPalette::Button), QColor(0xD2, 0xB4, 0x8C));
        // The separator stays etched whatever the background.
        about.show();
        // Only the top-left pixel is sampled: it must be the etched gray even though the window
        // behind it is dark green.
        const QImage line = child<QWidget>(about, "Line1")->grab().toImage();
        QCOMPARE(line.pixelColor(0, 0), QColor(0x80, 0x80, 0x80));
    }

    void separatorIsGrayOverWhite()
    {
        AboutWindow about(m_dataFolder.path(), nullptr);
        about.show();
        auto *line = child<QWidget>(about, "Line1");
        QVERIFY(line);
        // The separator is two pixels tall: a gray row over a white row. Both rows are checked at
        // the left edge, the middle and the right edge.
        QCOMPARE(line->height(), 2);
        const QImage image = line->grab().toImage();
        for (const int x : { 0, image.width() / 2, image.width() - 1 }) {
            QCOMPARE(image.pixelColor(x, 0), QColor(0x80, 0x80, 0x80));
            QCOMPARE(image.pixelColor(x, 1), QColor(0xFF, 0xFF, 0xFF));
        }
    }

    void okClosesTheBox()
    {
        AboutWindow about(m_dataFolder.path(), nullptr);
        about.show();
        QTest::mouseClick(child<QPushButton>(about, "cmdOK"), Qt::LeftButton);
        QVERIFY(!about.isVisible());
        // The OK button both hides the dialog and sets its result to Accepted.
        QCOMPARE(about.result(), int(QDialog::Accepted));
    }

    void systemInfoOpensOverTheBoxAndLeavesItOpen()
    {
        AboutWindow about(m_dataFolder.path(), nullptr);
        about.setCipherVersion(u"4.5.6 community"_s);
        about.show();
        QString shown;
        bool wasModal = false;
        // A zero-delay timer queued before the click can only run while the click is still being
        // handled if the click enters an event loop, as a modal dialog's exec does. The lambda
        // inspects the dialog and then closes it, so the click can return.
        QTimer::singleShot(0, &about, [&] {
            auto *info = about.findChild<SystemInfoWindow *>();
            // A failing QVERIFY here returns only from the lambda. wasModal then stays false, and
            // the check after the click reports the failure.
            QVERIFY(info);
            wasModal = info->isModal() && info->isVisible();
            shown = info->text();
            QTest::mouseClick(child<QPushButton>(*info, "cmdClose"), Qt::LeftButton);
        });
        QTest::mouseClick(child<QPushButton>(about, "cmdSysInfo"), Qt::LeftButton);
        QVERIFY(wasModal);
        QVERIFY(shown.contains(u"4.5.6 community"_s));
        // The path is compared with native separators, so it shows backslashes on Windows.
        QVERIFY(shown.contains(QDir::toNativeSeparators(m_dataFolder.path())));
        QVERIFY(about.isVisible());
    }

    void systemInfoListsVersionsAndPlaces_data()
    {
        QTest::addColumn<QString>("cipherVersion");
        QTest::addColumn<QString>("shownCipher");
        // A given cipher version is shown as passed in. An empty one is shown as "unknown".
        QTest::newRow("known cipher") << u"4.5.6 community"_s << u"4.5.6 community"_s;
        QTest::newRow("cipher not given") << QString() << u"unknown"_s;
    }

    void systemInfoListsVersionsAndPlaces()
    {
        QFETCH(QString, cipherVersion);
        QFETCH(QString, shownCipher);
        SystemInfoWindow info(m_dataFolder.path(), cipherVersion, nullptr);
        QCOMPARE(info.objectName(), u"frmSysInfo"_s);
        auto *text = child<QPlainTextEdit>(info, "txtSysInfo");
        QVERIFY(text->isReadOnly());
        QCOMPARE(text->toPlainText(), info.text());

        const QStringList lines = info.text().split(u'\n');
        // Returns the rest of the first line that starts with the name plus a space, trimmed. For
        // example, "Program   Pourwell 8.5.0" gives "Pourwell 8.5.0". It returns an empty string
        // when no line matches.
        const auto valueOf = [&](const QString &name) {
            for (const QString &line : lines) {
                if (line.startsWith(name + u' '))
                    return line.mid(name.size()).trimmed();
            }
            return QString();
        };
        QCOMPARE(valueOf(u"Program"_s), u"Pourwell 8.5.0"_s);
        // The runtime Qt version from qVersion() and the compile-time QT_VERSION_STR are listed
        // separately, because they can differ.
        QCOMPARE(valueOf(u"Qt (running)"_s), QString::fromLatin1(qVersion()));
        QCOMPARE(valueOf(u"Qt (built with)"_s), QStringLiteral(QT_VERSION_STR));
        QCOMPARE(valueOf(u"SQLCipher"_s), shownCipher);
        QCOMPARE(valueOf(u"SQLite"_s), SqlDatabase::engineVersion());
        QVERIFY(!SqlDatabase::engineVersion().isEmpty());
        QCOMPARE(valueOf(u"Data folder"_s), QDir::toNativeSeparators(m_dataFolder.path()));
        // Only the tail of the settings path is checked, since the folder in front of it depends
        // on the platform and the user.
        QVERIFY(valueOf(u"Settings file"_s).endsWith(QDir::toNativeSeparators(u"Zentu Software/Pourwell.conf"_s)));
        QVERIFY(valueOf(u"Screen"_s).contains(u" DPI"_s));
        QVERIFY(!valueOf(u"CPU architecture"_s).isEmpty());
    }

    void copyPutsTheWholeTextOnTheClipboard()
    {
        SystemInfoWindow info(m_dataFolder.path(), QString(), nullptr);
        // Clearing first means leftover clipboard text cannot make the comparison pass.
        QGuiApplication::clipboard()->clear();
        QTest::mouseClick(child<QPushButton>(info, "cmdCopy"), Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), info.text());
    }

    void helpOpensOnTheContentsTabOnce()
    {
        QWidget owner;
        HelpWindow::showHelp(&owner);
        const QList<HelpWindow *> opened = owner.findChildren<HelpWindow *>();
        // showHelp creates the help window as a child of the owner, which is why findChildren
        // finds it. isWindow shows it is still a separate top-level window.
        QCOMPARE(opened.size(), 1);
        HelpWindow *help = opened.first();
        QCOMPARE(help->objectName(), u"frmHelp"_s);
        QVERIFY(help->isVisible());
        QVERIFY(help->isWindow());
        auto *tabs = child<QTabWidget>(*help, "tabHelp");
        QCOMPARE(tabs->tabText(0), u"Contents"_s);
        QVERIFY(tabs->widget(0)->isAncestorOf(child<QTreeWidget>(*help, "treeContents")));
        QVERIFY(tabs->widget(1)->isAncestorOf(child<QTextBrowser>(*help, "txtHelpPage")));
        QCOMPARE(tabs->currentIndex(), 0);

        // Asked again while a page is being read: the same window, back on its contents.
        help->showPage(u"tools.html"_s);
        QCOMPARE(tabs->currentIndex(), 1);
        HelpWindow::showHelp(&owner);
        // The second call reuses the same window object rather than opening another, and switches
        // it back to the contents tab.
        QCOMPARE(owner.findChildren<HelpWindow *>(), opened);
        QCOMPARE(tabs->currentIndex(), 0);
    }

    void everyContentsEntryOpensItsPage_data()
    {
        QTest::addColumn<int>("entry");
        const QStringList pages = HelpWindow::pages();
        // One row per page, named after the page file. The row's value indexes both pages() and
        // the contents tree.
        for (int i = 0; i < pages.size(); ++i)
            QTest::newRow(qPrintable(pages.at(i))) << i;
    }

    void everyContentsEntryOpensItsPage()
    {
        QFETCH(int, entry);
        HelpWindow help;
        const QList<QTreeWidgetItem *> items = contentsItems(help);
        QCOMPARE(items.size(), HelpWindow::pages().size());
        QTreeWidgetItem *item = items.at(entry);

        // Emitting itemActivated directly stands in for a double-click or Enter on the entry,
        // without needing the window to be shown.
        emit child<QTreeWidget>(help, "treeContents")->itemActivated(item, 0);
        QCOMPARE(child<QTabWidget>(help, "tabHelp")->currentIndex(), 1);
        auto *page = child<QTextBrowser>(help, "txtHelpPage");
        QCOMPARE(page->source(), HelpWindow::pageUrl(HelpWindow::pages().at(entry)));
        QVERIFY(!page->documentTitle().trimmed().isEmpty());
        // The tree entry must equal the page's title with its whitespace collapsed, so the
        // contents are titled by the pages themselves.
        QCOMPARE(item->text(0), page->documentTitle().simplified());
        // More than 200 characters of text rules out a page that loads but is nearly empty.
        QVERIFY(page->toPlainText().size() > 200);
    }

    void clickingALinkOpensItsPageAndMovesTheContentsAlong()
    {
        HelpWindow help;
        help.show();
        help.showPage(u"index.html"_s);
        auto *page = child<QTextBrowser>(help, "txtHelpPage");
        auto *tree = child<QTreeWidget>(help, "treeContents");

        // The first link with this text on the start page leads to the views.
        QTextCursor link = page->document()->find(u"Choosing which drinks are listed"_s);
        QVERIFY(!link.isNull());
        // Moves the cursor four characters into the match, so the click lands inside the link text
        // rather than on its edge.
        link.setPosition(link.selectionStart() + 4);
        page->setTextCursor(link);
        // Scrolls the link into view, so the cursor rectangle lies inside the viewport that the
        // click is sent to.
        page->ensureCursorVisible();
        // cursorRect is in viewport coordinates, which is why the click goes to the viewport and
        // not to the browser widget.
        QTest::mouseClick(page->viewport(), Qt::LeftButton, {}, page->cursorRect(link).center());

        QCOMPARE(page->source(), HelpWindow::pageUrl(u"views.html"_s));
        QCOMPARE(tree->currentItem()->text(0), page->documentTitle());
        QTest::mouseClick(child<QPushButton>(help, "cmdBack"), Qt::LeftButton);
        QCOMPARE(page->source(), HelpWindow::pageUrl(u"index.html"_s));
        QCOMPARE(tree->currentItem()->text(0), u"Welcome to Pourwell"_s);
    }

    void everyLinkAndImageOfTheManualResolves()
    {
        const QStringList pages = HelpWindow::pages();
        QStringList onDisk = QDir(u":/help"_s).entryList({ u"*.html"_s }, QDir::Files);
        QStringList listed = pages;
        onDisk.sort();
        listed.sort();
        // Both lists are sorted before comparing, so only which pages exist matters, not their
        // order.
        QCOMPARE(onDisk, listed); // no page is left out of the contents

        // Captures the double-quoted value of every href or src attribute, in any letter case,
        // with optional spaces around the equals sign.
        static const QRegularExpression reference(
            u"(?:href|src)\\s*=\\s*\"([^\"]*)\""_s, QRegularExpression::CaseInsensitiveOption);
        QStringList broken;
        int checked = 0;
        // The English pages, and each language's translations of them beside the English pictures.
        QStringList read;
        for (const QString &page : pages)
            read << u"help/"_s + page;
        for (const QString &language : Translations::available()) {
            const QStringList translated
                = QDir(u":/help/"_s + language).entryList({ u"*.html"_s }, QDir::Files, QDir::Name);
            QCOMPARE(translated, listed); // every page in every language
            for (const QString &page : translated) {
                QVERIFY2(pages.contains(page), qPrintable(language + u'/' + page));
                read << u"help/"_s + language + u'/' + page;
            }
        }
        for (const QString &page : std::as_const(read)) {
            // Drops the file name to get the page's folder. For example, "help/de/index.html"
            // gives ":/help/de/".
            const QString folder = u":/"_s + page.section(u'/', 0, -2) + u'/';
            const QString html = readResource(u":/"_s + page);
            QVERIFY2(!html.isEmpty(), qPrintable(page));
            for (auto it = reference.globalMatch(html); it.hasNext();) {
                const QString target = it.next().captured(1);
                ++checked;
                // A colon marks a scheme such as http: or mailto:, which would take the reader
                // outside the bundled manual.
                if (target.contains(u':')) {
                    broken.append(page + u": leaves the manual: "_s + target);
                    continue;
                }
                const QString file = target.section(u'#', 0, 0);
                const QString anchor = target.section(u'#', 1);
                // A translated page's link to a page not translated yet leads to the English one.
                QString path = file.isEmpty() ? u":/"_s + page : QDir::cleanPath(folder + file);
                if (!QFile::exists(path) && file.endsWith(u".html"_s))
                    path = u":/help/"_s + file;
                if (!QFile::exists(path)) {
                    broken.append(page + u": missing "_s + target);
                    continue;
                }
                // An anchor counts as present when the target file contains name="anchor"
                // literally.
                if (!anchor.isEmpty() && !readResource(path).contains(u"name=\""_s + anchor + u'"'))
                    broken.append(page + u": no anchor "_s + target);
            }
        }
        // Requiring more links than pages ensures the regular expression actually matched, so an
        // empty scan cannot pass.
        QVERIFY(checked > pages.size());
        // Every broken reference is collected first and then reported together in one failure
        // message.
        QVERIFY2(broken.isEmpty(), qPrintable(broken.join(u'\n')));
    }

    // In German or Spanish the manual opens in that language, its contents titled by the translated pages; a page
    // not translated yet is read in English.
    void theManualSpeaksTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &language : Translations::available())
            QTest::newRow(qPrintable(language)) << language;
    }

    void theManualSpeaksTheLanguage()
    {
        QFETCH(QString, language);
        // Read from a throwaway window before any translation is installed, this is the English
        // start page's title.
        const QString english = HelpWindow().findChild<QTextBrowser *>(u"txtHelpPage"_s)->documentTitle();
        QVERIFY(Translations::install(*QCoreApplication::instance(), language));
        {
            HelpWindow help;
            auto *page = child<QTextBrowser>(help, "txtHelpPage");
            QCOMPARE(page->source(), QUrl(u"qrc:/help/"_s + language + u"/index.html"_s));
            QVERIFY(page->documentTitle() != english);
            QCOMPARE(contentsItems(help).first()->text(0), page->documentTitle());
            for (const QString &name : HelpWindow::pages()) {
                // A page counts as translated when its file exists in the language folder. pageUrl
                // must point there, or else to the English file at the help root.
                const bool translated = QFile::exists(u":/help/"_s + language + u'/' + name);
                QCOMPARE(HelpWindow::pageUrl(name).path(),
                    translated ? QString(u"/help/"_s + language + u'/' + name) : QString(u"/help/"_s + name));
                // A link leads to the page in the language, or in English where it is not translated, anchor kept.
                help.showPage(u"index.html"_s);
                // Emitting anchorClicked with a bare page name and a #top anchor mimics clicking a
                // relative link on the start page.
                emit page->anchorClicked(QUrl(name + u"#top"_s));
                QCOMPARE(page->source().path(), HelpWindow::pageUrl(name).path());
                QCOMPARE(page->source().fragment(), u"top"_s);
            }
        }
        Translations::removeAll(*QCoreApplication::instance());
        // Once the translators are removed, pageUrl leads to English again, so the language is
        // looked up on each call rather than fixed.
        QCOMPARE(HelpWindow::pageUrl(u"index.html"_s), QUrl(u"qrc:/help/index.html"_s));
    }

private:
    // Both members live for the whole run. The temporary folder is created once, shared by every
    // test and removed with the object.
    GuiTestEnvironment m_environment;
    QTemporaryDir m_dataFolder;
};

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
