// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/DrinkFileReader.h"
#include "exchange/WebPageRecipes.h"

#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// JSON written with single quotes, which keeps the fixtures readable.
QByteArray json(const char *text)
{
    // Every single quote becomes a double quote, including any inside values, so fixture names
    // must not contain one.
    return QByteArray(text).replace('\'', '"');
}

QByteArray recipe(const char *name)
{
    // Each recipe carries two ingredient lines, which findsTheRecipesOfAPage checks on the first
    // recipe found.
    return json("{'@context': 'https://schema.org', '@type': 'Recipe', 'name': '") + name
        + json("', 'recipeIngredient': ['2 oz Gin', '1 oz Lime juice']}");
}

// The type attribute defaults to the JSON-LD media type; tests pass another value to show which
// types are skipped.
QByteArray block(const QByteArray &content, const char *type = "application/ld+json")
{
    return QByteArray("<script type=\"") + type + "\">" + content + "</script>\n";
}

QByteArray page(const QByteArray &head, const QByteArray &body = QByteArray())
{
    // The body always ends with a paragraph that holds an entity, so every page has ordinary HTML
    // around its blocks.
    return "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Drinks</title>\n" + head + "</head><body>"
        + body + "<p>Shake &amp; strain.</p></body></html>\n";
}

} // namespace

class TestWebPageRecipes : public QObject
{
    Q_OBJECT

private slots:
    void findsTheRecipesOfAPage_data()
    {
        QTest::addColumn<QByteArray>("html");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("unreadBlocks");

        QTest::newRow("one recipe") << page(block(recipe("Gimlet"))) << QStringList { u"Gimlet"_s } << 0;
        QTest::newRow("several blocks, head and body") << page(block(recipe("Gimlet")), block(recipe("Daiquiri")))
                                                       << QStringList { u"Gimlet"_s, u"Daiquiri"_s } << 0;
        QTest::newRow("a graph beside the site's own description")
            << page(block(json("{'@context': 'https://schema.org', '@graph': [{'@type': 'WebSite', 'name': 'Bar'}, ")
                   + recipe("Gimlet") + "]}"))
            << QStringList { u"Gimlet"_s } << 0;
        QTest::newRow("blocks of breadcrumbs and a type with parameters")
            << page(block(json("{'@type': 'BreadcrumbList', 'itemListElement': []}"))
                   + block(recipe("Gimlet"), "Application/LD+JSON; charset=utf-8"))
            << QStringList { u"Gimlet"_s } << 0;
        // The first block is cut off mid-object. It is counted as unread, while the good block
        // beside it is still read.
        QTest::newRow("a broken block beside a good one")
            << page(block("{\"@type\": \"Recipe\", ") + block(recipe("Gimlet"))) << QStringList { u"Gimlet"_s } << 1;
        // The recipe inside an HTML comment and the one in a text/javascript script are both
        // ignored, so only Gimlet is found.
        QTest::newRow("a block in a comment or a script of another kind is none") << page("<!-- "
            + block(recipe("Hidden")) + " -->" + block(recipe("Gimlet")) + block(recipe("Script"), "text/javascript"))
                                                                                  << QStringList { u"Gimlet"_s } << 0;
        QByteArray scripts;
        for (int i = 0; i < 10000; ++i)
            scripts += "<script>var n" + QByteArray::number(i) + " = 1;</script>";
        QTest::newRow("ten thousand scripts of the page's own")
            << page(scripts + block(recipe("Gimlet"))) << QStringList { u"Gimlet"_s } << 0;
        // 500 nested div/p pairs and 20000 unclosed li elements stay readable, whereas 100000
        // nested divs are refused in refusesPagesWithoutRecipes.
        QTest::newRow("nested a few hundred levels, elements left open") << page(QByteArray(),
            QByteArray("<div><p>").repeated(500) + QByteArray("<li>").repeated(20000) + block(recipe("Gimlet")))
                                                                         << QStringList { u"Gimlet"_s } << 0;
    }

    void findsTheRecipesOfAPage()
    {
        QFETCH(QByteArray, html);
        QFETCH(QStringList, names);
        QFETCH(int, unreadBlocks);
        const WebPageRecipes read = readWebPageRecipes(html, u"page.html"_s);
        QStringList found;
        for (const WebRecipe &recipe : read.recipes)
            found.append(recipe.drink.name);
        QCOMPARE(found, names);
        QCOMPARE(read.unreadBlocks.size(), unreadBlocks);
        if (!read.recipes.isEmpty())
            QCOMPARE(read.recipes.first().drink.lines.size(), 2);
    }

    void aPageInLatin1KeepsItsAccents_data()
    {
        QTest::addColumn<QByteArray>("meta");
        QTest::newRow("iso-8859-1") << QByteArray("<meta charset=\"iso-8859-1\">");
        QTest::newRow("windows-1252") << QByteArray("<meta charset=windows-1252>");
        QTest::newRow("in http-equiv") << QByteArray(
            "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">");
    }

    // A page in one of the Latin code pages keeps its accents, and windows-1252's quotes and dashes.
    void aPageInLatin1KeepsItsAccents()
    {
        QFETCH(QByteArray, meta);
        const QByteArray html
            = "<html><head>" + meta + block(recipe("Caf\xe9 Br\xfblot \x96 Smith\x92s")) + "</head></html>";
        const WebPageRecipes read = readWebPageRecipes(html, u"page.html"_s);
        QCOMPARE(read.recipes.value(0).drink.name, u"Café Brûlot – Smith’s"_s);
    }

    void refusesPagesWithoutRecipes_data()
    {
        QTest::addColumn<QByteArray>("html");
        QTest::addColumn<QString>("message");

        QTest::newRow("no block") << page(QByteArray(), "<h1>Gimlet</h1>")
                                  << u"page.html holds no schema.org Recipe."_s;
        QTest::newRow("microdata only")
            << page(QByteArray(),
                   "<div itemscope itemtype=\"https://schema.org/Recipe\"><h1 itemprop=\"name\">Gimlet</h1></div>")
            << u"page.html marks its recipe up as microdata, which is not read; only recipes in JSON-LD blocks are."_s;
        QTest::newRow("broken JSON") << page(block("{\n\"@type\": \"Recipe\",\n\"name\": }"))
                                     << u"page.html, JSON-LD block 1 is not readable JSON: * at line 3, column *."_s;
        QTest::newRow("a recipe without ingredients")
            << page(block(json("{'@type': 'Recipe', 'name': 'Gimlet'}")))
            << u"page.html, JSON-LD block 1: recipe 1 (\"Gimlet\") has no ingredients."_s;
        QByteArray blocks;
        // The loop runs kMostBlocks + 1 times, one block more than a page may hold.
        for (int i = 0; i <= WebPageRecipes::kMostBlocks; ++i)
            blocks += block(recipe("Gimlet"));
        QTest::newRow("too many blocks") << page(blocks) << u"page.html holds more than 1000 JSON-LD blocks."_s;
        QTest::newRow("nested a hundred thousand levels deep")
            << page(QByteArray(), "<SCRIPT></SCRIPT>" + QByteArray("<div>").repeated(100000) + block(recipe("Gimlet")))
            << u"page.html nests its elements too deeply to be read."_s;
        QByteArray attributes;
        for (int i = 0; i < 500000; ++i)
            attributes += " a" + QByteArray::number(i) + "=1";
        QTest::newRow("half a million attributes on one element")
            << page(QByteArray(), "<div" + attributes + ">x</div>" + block(recipe("Gimlet")))
            << u"page.html has an element with more attributes than a web page with recipes can have (2000)."_s;
        QTest::newRow("more elements than a page with recipes")
            << page(QByteArray(), QByteArray("<i>x</i>").repeated(150001) + block(recipe("Gimlet")))
            << u"page.html has more elements and attributes than a web page with recipes can have (150000)."_s;
        // The page is made of spaces only and is one byte over kLargestPage, so its size alone
        // causes the refusal.
        QTest::newRow("larger than a page can be") << QByteArray(WebPageRecipes::kLargestPage + 1,
            ' ') << u"page.html is larger than a web page with recipes can be (16 MiB)."_s;
    }

    void refusesPagesWithoutRecipes()
    {
        QFETCH(QByteArray, html);
        QFETCH(QString, message);
        try {
            readWebPageRecipes(html, u"page.html"_s);
            // A page that is read without throwing fails the test, because every row expects a
            // refusal.
            QFAIL("the page was read");
        } catch (const DrinkFileError &error) {
            // (The JSON reader's own words differ between Qt versions.)
            const QRegularExpression pattern(
                u'^' + QRegularExpression::escape(message).replace(u"\\*"_s, u".*"_s) + u'$');
            QVERIFY2(pattern.match(error.message()).hasMatch(), qPrintable(error.message()));
        }
    }
};

QTEST_GUILESS_MAIN(TestWebPageRecipes)
#include "tst_webpagerecipes.moc"
