// SPDX-License-Identifier: GPL-3.0-or-later
// The web page window against pages of its own making, served on 127.0.0.1: what it lists, what it adds, and the
// pages and answers it refuses.
#include "common/GuiTestSupport.h"
#include "common/StoreFixture.h"
#include "platform/network/HttpClient.h"
#include "store/RecipeBackups.h"
#include "webimport/WebPageImportWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <httplib.h>

#include <thread>

using namespace Qt::StringLiterals;

namespace {

// One schema.org Recipe in JSON-LD with two ingredients, which the window lists as "(2
// ingredients)".
QByteArray recipeBlock(const char *name, const char *ingredient)
{
    return QByteArray(
               "<script type=\"application/ld+json\">{\"@context\": \"https://schema.org\", \"@type\": \"Recipe\", "
               "\"name\": \"")
        + name + "\", \"recipeIngredient\": [\"2 oz " + ingredient + "\", \"1/2 oz Lime juice\"]}</script>";
}

// One recipe in the head and one in the body, so both places are searched.
const QByteArray kTwoRecipes = "<html><head>" + recipeBlock("Gimlet", "Gin") + "</head><body>"
    + recipeBlock("Daiquiri", "White rum") + "</body></html>";

// Pages, and answers that misbehave, on a free local port.
class PageServer
{
public:
    PageServer()
    {
        m_server.Get("/two.html", [](const httplib::Request &, httplib::Response &response) {
            response.set_content(kTwoRecipes.toStdString(), "text/html; charset=utf-8");
        });
        m_server.Get("/broken.html", [](const httplib::Request &, httplib::Response &response) {
            // The JSON stops after a key, so it cannot be parsed.
            response.set_content("<script type=\"application/ld+json\">{\"@type\": </script>", "text/html");
        });
        // Moved to another host name for the same server: a site moving its pages is followed.
        m_server.Get("/moved", [this](const httplib::Request &, httplib::Response &response) {
            // This reads m_port, which is set at bind time before listening starts, so it is valid
            // by the time a request comes in.
            response.set_redirect(QStringLiteral("http://localhost:%1/two.html").arg(m_port).toStdString());
        });
        m_server.Get("/to-file",
            [](const httplib::Request &, httplib::Response &response) { response.set_redirect("file:///etc/passwd"); });
        m_server.Get(
            "/missing.html", [](const httplib::Request &, httplib::Response &response) { response.status = 404; });
        // Fifty megabytes of page, sent without announcing its length.
        m_server.Get("/huge.html", [](const httplib::Request &, httplib::Response &response) {
            // The page is sent in 64 KiB blocks, 800 of them for 50 MiB, and is then closed;
            // chunked sending leaves out Content-Length.
            response.set_chunked_content_provider(
                "text/html", [sent = qint64(0)](size_t, httplib::DataSink &sink) mutable {
                    const std::string block(64 * 1024, ' ');
                    if (sent >= 50 * 1024 * 1024) {
                        sink.done();
                        return true;
                    }
                    sent += qint64(block.size());
                    return sink.write(block.data(), block.size());
                });
        });
        m_port = m_server.bind_to_any_port("127.0.0.1");
        // The server listens on its own thread, so the test thread's event loop stays free for the
        // window's requests.
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
    }

    ~PageServer()
    {
        // stop() must come first: listening does not return until it is called, so join() alone
        // would never end.
        m_server.stop();
        m_thread.join();
    }

    QString address(const char *path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(QLatin1StringView(path));
    }

private:
    httplib::Server m_server;
    std::thread m_thread;
    int m_port = -1;
};

QStringList listed(WebPageImportWindow &window)
{
    QStringList items;
    auto *list = window.findChild<QListWidget *>(u"lstRecipes"_s);
    for (int row = 0; row < list->count(); ++row)
        items.append(list->item(row)->text());
    return items;
}

QString statusOf(WebPageImportWindow &window)
{
    return window.findChild<QLabel *>(u"lblStatus"_s)->text();
}

QPushButton *button(WebPageImportWindow &window, const char *name)
{
    return window.findChild<QPushButton *>(QString::fromLatin1(name));
}

void readAddress(WebPageImportWindow &window, const QString &address)
{
    window.findChild<QLineEdit *>(u"txtAddress"_s)->setText(address);
    button(window, "cmdRead")->click();
}

// Drink names read from the database, decoded and sorted by name, so the comparisons do not depend
// on insert order.
QStringList drinkNames(StoreFixture &store)
{
    QStringList names;
    SqlQuery drinks = store.db->OpenReadRecordset("SELECT Name FROM Drinks ORDER BY Name");
    while (drinks.next())
        names.append(DecodeText(drinks.text(0)));
    return names;
}

} // namespace

class TestWebPageImportWindow : public QObject
{
    Q_OBJECT

    GuiTestEnvironment m_environment;
    // One server is shared by every test function; it starts with the test object, before the data
    // functions ask for its addresses.
    PageServer m_server;

private slots:
    void init() { GuiTestEnvironment::reset(); }

    void importsTheRecipesChosenFromAPage()
    {
        StoreFixture store;
        WebPageImportWindow window(*store.db);
        // /moved redirects to localhost on the same port, so following it reaches the two-recipe
        // page.
        readAddress(window, m_server.address("/moved"));
        // The status text is the failure message, so a failed read explains itself.
        QVERIFY2(listed(window).size() == 2, qPrintable(statusOf(window)));
        QCOMPARE(listed(window), (QStringList { u"Gimlet (2 ingredients)"_s, u"Daiquiri (2 ingredients)"_s }));
        QCOMPARE(statusOf(window), u"2 recipes found."_s);

        auto *list = window.findChild<QListWidget *>(u"lstRecipes"_s);
        // Only Daiquiri is unchecked, and Gimlet stays checked, so importing is still possible.
        list->item(1)->setCheckState(Qt::Unchecked);
        QVERIFY(button(window, "cmdImport")->isEnabled());
        button(window, "cmdImport")->click();

        QCOMPARE(window.result(), int(QDialog::Accepted));
        QCOMPARE(window.addedDrinks(), 1);
        QCOMPARE(drinkNames(store), QStringList { u"GIMLET"_s }); // names are kept in capitals
        // The import left exactly one recipe backup.
        QCOMPARE(RecipeBackups(store.db->database()).list().size(), 1);
        list->item(0)->setCheckState(Qt::Unchecked);
        // With no recipe checked, the import button is disabled.
        QVERIFY(!button(window, "cmdImport")->isEnabled());
        // Typed without its scheme, an address is still one.
        readAddress(window, m_server.address("/two.html").remove(u"http://"_s));
        QCOMPARE(listed(window).size(), 2);
    }

    void readsASavedPage()
    {
        StoreFixture store;
        QTemporaryDir folder;
        QFile saved(folder.filePath(u"gimlet.html"_s));
        QVERIFY(saved.open(QIODevice::WriteOnly));
        saved.write(kTwoRecipes);
        saved.close();
        // The saved file's path is handed to FileDialog before the window exists; the cmdSavedPage
        // click then lists the same two recipes.
        FileDialog::setNextFileName(saved.fileName());
        WebPageImportWindow window(*store.db);
        button(window, "cmdSavedPage")->click();
        QCOMPARE(listed(window).size(), 2);
    }

    void tellsWhyNothingCameFromAPage_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("status");

        // Statuses are matched with contains, so each row gives only the telling part of the
        // message.
        QTest::newRow("redirect to a file") << m_server.address(
            "/to-file") << u"The page redirected to file:///etc/passwd, which is not a web address."_s;
        QTest::newRow("a fifty-megabyte page")
            << m_server.address("/huge.html") << u"The answer is larger than expected (over 16 MiB)."_s;
        QTest::newRow("broken JSON") << m_server.address("/broken.html") << u"is not readable JSON"_s;
        QTest::newRow("no page there") << m_server.address("/missing.html") << u"the site answered 404."_s;
        // The ftp address is refused for its scheme, so the server never sees it.
        QTest::newRow("not a web address")
            << u"ftp://127.0.0.1/drinks.html"_s << u"is not a web address (http or https) or a saved page."_s;
    }

    void tellsWhyNothingCameFromAPage()
    {
        QFETCH(QString, address);
        QFETCH(QString, status);
        StoreFixture store;
        WebPageImportWindow window(*store.db);
        readAddress(window, address);
        QVERIFY2(statusOf(window).contains(status), qPrintable(statusOf(window)));
        QVERIFY(listed(window).isEmpty());
        QVERIFY(!button(window, "cmdImport")->isEnabled());
        // After a failed read the list is empty and the import button is off, but reading can be
        // tried again.
        QVERIFY(button(window, "cmdRead")->isEnabled());
    }
};

QTEST_MAIN(TestWebPageImportWindow)
#include "tst_webpageimportwindow.moc"
