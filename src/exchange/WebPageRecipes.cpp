// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/WebPageRecipes.h"

#include "exchange/DrinkFileReader.h"
#include "exchange/Windows1252.h"

#include <QSet>
#include <QStringConverter>

#include <gumbo.h>

#include <QCoreApplication>
#include <memory>

namespace {

// The context of these texts for translators.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(WebPageRecipes)
};

// As many as a drink file may hold.
constexpr qsizetype kMostRecipesOnAPage = 32767;

struct PageScan {
    QList<QByteArray> blocks;
    bool microdataRecipe = false;
};

bool isJsonLdScript(const GumboElement &element)
{
    if (element.tag != GUMBO_TAG_SCRIPT)
        return false;
    const GumboAttribute *type = gumbo_get_attribute(&element.attributes, "type");
    if (!type)
        return false;
    // "application/ld+json", in any case, perhaps with parameters ("; charset=utf-8").
    const QByteArray value = QByteArray(type->value).split(';').first().trimmed().toLower();
    return value == "application/ld+json";
}

bool isMicrodataRecipe(const GumboElement &element)
{
    const GumboAttribute *type = gumbo_get_attribute(&element.attributes, "itemtype");
    return type && QByteArray(type->value).contains("schema.org/Recipe");
}

QByteArray textOf(const GumboElement &element)
{
    QByteArray text;
    for (unsigned int i = 0; i < element.children.length; ++i) {
        const auto *child = static_cast<const GumboNode *>(element.children.data[i]);
        if (child->type == GUMBO_NODE_TEXT || child->type == GUMBO_NODE_CDATA || child->type == GUMBO_NODE_WHITESPACE)
            text += child->v.text.text;
    }
    return text;
}

// Walks the tree with a stack of its own: a page may nest elements deeper than a call stack goes.
PageScan scan(const GumboNode *root)
{
    PageScan found;
    QList<const GumboNode *> pending { root };
    while (!pending.isEmpty()) {
        const GumboNode *node = pending.takeLast();
        if (node->type != GUMBO_NODE_ELEMENT && node->type != GUMBO_NODE_TEMPLATE)
            continue;
        const GumboElement &element = node->v.element;
        if (isJsonLdScript(element)) {
            if (found.blocks.size() >= WebPageRecipes::kMostBlocks)
                throw std::length_error("blocks");
            found.blocks.append(textOf(element));
            continue;
        }
        found.microdataRecipe = found.microdataRecipe || isMicrodataRecipe(element);
        // Last child first on the stack, so blocks come out in page order.
        for (unsigned int i = element.children.length; i > 0; --i)
            pending.append(static_cast<const GumboNode *>(element.children.data[i - 1]));
    }
    return found;
}

// The parser builds its tree in time that grows with the square of the nesting: each new element is checked against
// every open one. A page of a hundred thousand unclosed elements would keep it busy for minutes. This estimate of
// that work (the open elements counted at each start tag) is one pass over the bytes; pages as people write them stay
// far below the bound.
constexpr qint64 kMostTreeWork = 100'000'000;
// The parser checks each attribute of an element against the ones before it: time that grows with the square of
// their number (half a million on one element would take hours). Elements as people write them have a few.
constexpr qsizetype kMostAttributes = 2000;

// The parser's tree takes a few hundred bytes for each element and attribute, far more than their text: a page of a
// few megabytes of bare tags would take gigabytes. Pages with recipes, even long ones, have a few tens of thousands.
constexpr qint64 kMostParts = 150'000;

struct PageShape {
    qint64 treeWork = 0;
    qsizetype mostAttributes = 0; // on one element, counted by their '=' signs
    qint64 parts = 0; // elements and attributes
};

PageShape shapeOf(const QByteArray &page)
{
    const QByteArray html = page.toLower(); // tag names in any case
    // Elements that are never open after their start tag, or are closed by the next of their kind.
    static const QSet<QByteArray> unnested { "area", "base", "br", "col", "embed", "hr", "img", "input", "link", "meta",
        "source", "track", "wbr", "p", "li", "dt", "dd", "option", "tr", "td", "th", "tbody", "thead" };
    static const QSet<QByteArray> rawText { "script", "style", "textarea", "title", "xmp", "iframe", "noembed",
        "noframes", "noscript", "plaintext" };
    const auto isLetter = [](char c) { return c >= 'a' && c <= 'z'; };
    PageShape shape;
    qint64 &work = shape.treeWork;
    qint64 open = 0;
    qsizetype at = 0;
    while ((at = html.indexOf('<', at)) >= 0) {
        if (html.mid(at, 4) == "<!--") {
            const qsizetype end = html.indexOf("-->", at + 4);
            at = end < 0 ? html.size() : end + 3;
            continue;
        }
        if (at + 1 < html.size() && html[at + 1] == '/') {
            open = qMax<qint64>(0, open - 1);
            at += 2;
            continue;
        }
        qsizetype end = at + 1;
        while (end < html.size() && (isLetter(html[end]) || (end > at + 1 && html[end] >= '0' && html[end] <= '9')))
            ++end;
        if (end == at + 1) {
            ++at;
            continue;
        }
        const QByteArray name = html.mid(at + 1, end - at - 1);
        work += open;
        if (rawText.contains(name)) {
            const qsizetype close = html.indexOf(QByteArray("</" + name), end);
            at = close < 0 ? html.size() : close;
            continue;
        }
        const qsizetype tagEnd = html.indexOf('>', end);
        if (!unnested.contains(name) && !(tagEnd > 0 && html[tagEnd - 1] == '/'))
            ++open;
        const QByteArrayView attributes = QByteArrayView(html).sliced(end, (tagEnd < 0 ? html.size() : tagEnd) - end);
        const qsizetype attributeCount = attributes.count('=');
        shape.mostAttributes = qMax(shape.mostAttributes, attributeCount);
        shape.parts += 1 + attributeCount;
        at = tagEnd < 0 ? html.size() : tagEnd;
        if (work > kMostTreeWork || shape.mostAttributes > kMostAttributes || shape.parts > kMostParts)
            break;
    }
    return shape;
}

// The parser reads UTF-8; a page that says (by its byte order mark or its meta tag) it is written otherwise, in an
// encoding Qt knows, is turned into UTF-8 first.
QByteArray asUtf8(const QByteArray &html)
{
    const std::optional<QStringConverter::Encoding> encoding = QStringConverter::encodingForHtml(html);
    // Qt has no windows-1252 of its own, and a page that says Latin-1 is read as windows-1252 by every browser.
    const auto saysWindows1252 = [&html] {
        const QByteArray head = html.left(4096).toLower();
        return head.contains("windows-1252") || head.contains("cp1252");
    };
    if ((encoding && *encoding == QStringConverter::Latin1) || (!encoding && saysWindows1252()))
        return fromWindows1252(html).toUtf8();
    if (!encoding || *encoding == QStringConverter::Utf8)
        return html;
    QStringDecoder decode(*encoding);
    return QString(decode(html)).toUtf8();
}

} // namespace

WebPageRecipes readWebPageRecipes(const QByteArray &html, const QString &sourceName)
{
    if (html.size() > WebPageRecipes::kLargestPage)
        throw DrinkFileError(Texts::tr("%1 is larger than a web page with recipes can be (16 MiB).").arg(sourceName));
    const QByteArray page = asUtf8(html);
    const PageShape shape = shapeOf(page);
    if (shape.treeWork > kMostTreeWork)
        throw DrinkFileError(Texts::tr("%1 nests its elements too deeply to be read.").arg(sourceName));
    if (shape.mostAttributes > kMostAttributes)
        throw DrinkFileError(
            Texts::tr("%1 has an element with more attributes than a web page with recipes can have (%2).")
                .arg(sourceName)
                .arg(kMostAttributes));
    if (shape.parts > kMostParts)
        throw DrinkFileError(
            Texts::tr("%1 has more elements and attributes than a web page with recipes can have (%2).")
                .arg(sourceName)
                .arg(kMostParts));
    GumboOptions options = kGumboDefaultOptions;
    options.max_errors = 0; // the page's own faults are of no use here, and each one costs memory
    const std::unique_ptr<GumboOutput, void (*)(GumboOutput *)> output(
        gumbo_parse_with_options(&options, page.constData(), size_t(page.size())),
        [](GumboOutput *parsed) { gumbo_destroy_output(&kGumboDefaultOptions, parsed); });
    if (!output)
        throw DrinkFileError(Texts::tr("%1 could not be read as a web page.").arg(sourceName));

    PageScan found;
    try {
        found = scan(output->root);
    } catch (const std::length_error &) {
        throw DrinkFileError(
            Texts::tr("%1 holds more than %2 JSON-LD blocks.").arg(sourceName).arg(WebPageRecipes::kMostBlocks));
    }

    WebPageRecipes read;
    for (qsizetype i = 0; i < found.blocks.size(); ++i) {
        const QString block = QStringLiteral("%1, JSON-LD block %2").arg(sourceName).arg(i + 1);
        try {
            read.recipes += readJsonLdRecipes(found.blocks[i], block, { .noRecipeIsAFault = false });
        } catch (const DrinkFileError &error) {
            read.unreadBlocks.append(QString::fromUtf8(error.what()));
        }
    }
    if (read.recipes.size() > kMostRecipesOnAPage)
        throw DrinkFileError(Texts::tr("%1 holds more than %2 recipes.").arg(sourceName).arg(kMostRecipesOnAPage));
    if (!read.recipes.isEmpty())
        return read;
    if (!read.unreadBlocks.isEmpty())
        throw DrinkFileError(read.unreadBlocks.join(u'\n'));
    if (found.microdataRecipe)
        throw DrinkFileError(Texts::tr("%1 marks its recipe up as microdata, which is not read; only recipes in "
                                       "JSON-LD blocks are.")
                                 .arg(sourceName));
    throw DrinkFileError(Texts::tr("%1 holds no schema.org Recipe.").arg(sourceName));
}
