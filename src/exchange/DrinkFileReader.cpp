// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/DrinkFileReader.h"

#include "exchange/DrinkPicture.h"
#include "exchange/Windows1252.h"
#include "store/TextNormalization.h"

#include <QCoreApplication>
#include <QFile>

#include <pugixml.hpp>

#include <cstring>
#include <limits>

namespace {

// The context of these texts for translators.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(DrinkFileReader)
};

// Files larger than this, or with more drinks, are refused before they are read.
constexpr qint64 kLargestFile = 64 * 1024 * 1024;
constexpr int kMostDrinks = 32767;
// An error message quotes at most this much of a value.
constexpr qsizetype kQuotedLength = 80;

QString quoted(const QString &value)
{
    return value.size() <= kQuotedLength ? value : value.left(kQuotedLength) + QStringLiteral("…");
}

// All the text of an element: text after a comment or inside markup belongs to it too.
QString allTextOf(const pugi::xml_node &node)
{
    QString text;
    for (const pugi::xml_node &child : node.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
            text += QString::fromUtf8(child.value());
        else if (child.type() == pugi::node_element)
            text += allTextOf(child);
    }
    return text;
}

QString textOf(const pugi::xml_node &parent, const char *name)
{
    return allTextOf(parent.child(name));
}

// A line's strength, from an <abv> that holds a number from 0 to 100 (a point for decimals, as XML writes them).
std::optional<double> strengthOf(const pugi::xml_node &ingredient)
{
    if (!ingredient.child("abv"))
        return std::nullopt;
    bool number = false;
    const double abv = textOf(ingredient, "abv").trimmed().toDouble(&number);
    if (!number || !(abv >= 0.0 && abv <= 100.0))
        return std::nullopt;
    return abv;
}

// The encoding an XML declaration names, lower case; empty without one.
QByteArray declaredEncoding(const QByteArray &xml)
{
    if (!xml.startsWith("<?xml"))
        return {};
    const qsizetype end = xml.indexOf("?>");
    const QByteArray declaration = xml.left(end < 0 ? 0 : end);
    const qsizetype at = declaration.indexOf("encoding");
    if (at < 0)
        return {};
    const qsizetype open = declaration.indexOf('=', at);
    if (open < 0)
        return {};
    QByteArray value = declaration.mid(open + 1).trimmed();
    if (value.isEmpty() || (value[0] != '"' && value[0] != '\''))
        return {};
    const char quote = value[0];
    value = value.mid(1);
    return value.left(value.indexOf(quote)).toLower();
}

// The document as UTF-8 for the parser: UTF-8 files must be valid, windows-1252 and Latin-1 files are converted,
// and other encodings are refused, so no character is ever stored as a replacement mark.
QByteArray asUtf8(const QByteArray &xml, const QString &sourceName)
{
    if (xml.startsWith("\xFF\xFE") || xml.startsWith("\xFE\xFF"))
        return xml; // UTF-16 with its byte order mark: the parser decodes it
    const QByteArray encoding = declaredEncoding(xml);
    QString text;
    if (encoding.isEmpty() || encoding == "utf-8" || encoding == "utf8") {
        if (!xml.isValidUtf8())
            throw DrinkFileError(Texts::tr("%1 is not valid UTF-8 text.").arg(sourceName));
        return xml;
    }
    if (encoding == "windows-1252" || encoding == "cp1252")
        text = fromWindows1252(xml);
    else if (encoding == "iso-8859-1" || encoding == "latin1" || encoding == "latin-1")
        text = QString::fromLatin1(xml);
    else
        throw DrinkFileError(Texts::tr("%1 is written in the encoding \"%2\", which Pourwell cannot read.")
                                 .arg(sourceName, quoted(QString::fromLatin1(encoding))));
    if (text.contains(QChar(0xFFFD)))
        throw DrinkFileError(Texts::tr("%1 holds bytes that mean nothing in its encoding.").arg(sourceName));
    // The declaration must now say what the bytes are.
    const qsizetype end = text.indexOf(QStringLiteral("?>"));
    return QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>") + text.mid(end + 2).toUtf8();
}

// A character reference to NUL (&#0;, &#x00;, …) would silently cut a text short.
bool refersToNul(const QByteArray &xml)
{
    for (qsizetype at = xml.indexOf("&#"); at >= 0; at = xml.indexOf("&#", at + 2)) {
        qsizetype digit = at + 2;
        if (digit < xml.size() && (xml[digit] == 'x' || xml[digit] == 'X'))
            ++digit;
        const qsizetype first = digit;
        while (digit < xml.size() && xml[digit] == '0')
            ++digit;
        if (digit > first && digit < xml.size() && xml[digit] == ';')
            return true;
    }
    return false;
}

// A drink file is four levels deep; markup inside a text adds a few more. Deeper documents are refused
// before any recursive reading of a text could exhaust the stack.
constexpr int kDeepestNesting = 32;

bool nestedTooDeep(pugi::xml_document &document)
{
    struct DepthCheck : pugi::xml_tree_walker {
        bool tooDeep = false;
        bool for_each(pugi::xml_node &) override
        {
            tooDeep = depth() > kDeepestNesting;
            return !tooDeep;
        }
    } check;
    document.traverse(check);
    return check.tooDeep;
}

// Drinks and their lines are told apart by position, not by element name: only element children count.
template <typename Visit> void forEachElement(const pugi::xml_node &parent, Visit visit)
{
    for (const pugi::xml_node &child : parent.children()) {
        if (child.type() == pugi::node_element)
            visit(child);
    }
}

qint16 glassIdOf(const pugi::xml_node &drink, const QString &where)
{
    bool ok = false;
    const int value = textOf(drink, "glassType").trimmed().toInt(&ok);
    if (!ok || value < std::numeric_limits<qint16>::min() || value > std::numeric_limits<qint16>::max())
        throw DrinkFileError(
            Texts::tr("%1: the glass type of \"%2\" is not a glass number.").arg(where, quoted(textOf(drink, "name"))));
    return qint16(value);
}

// `what()` names the node, composed only for a message.
template <typename Describe>
void requireChildren(const pugi::xml_node &node, std::initializer_list<const char *> names, Describe &&what)
{
    for (const char *name : names) {
        if (!node.child(name))
            throw DrinkFileError(Texts::tr("%1 has no <%2> element.").arg(what(), QLatin1StringView(name)));
    }
}

// A drink's <picture>: the bytes, base64-encoded, or the name of a published picture; either may be missing.
template <typename Describe> std::pair<QByteArray, QString> pictureOf(const pugi::xml_node &drink, Describe &&what)
{
    const pugi::xml_node element = drink.child("picture");
    if (!element)
        return {};
    const QString text = allTextOf(element).trimmed();
    if (std::strcmp(element.attribute("encoding").value(), "base64") != 0) {
        if (!DrinkPicture::isPictureName(text))
            throw DrinkFileError(Texts::tr("%1: its picture is not named as the exchange names pictures.").arg(what()));
        return { {}, text };
    }
    // Base64 wrapped over lines is still base64.
    const QByteArray base64 = text.toLatin1().simplified().replace(' ', QByteArray());
    const auto decoded = QByteArray::fromBase64Encoding(base64, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || !DrinkPicture::isAcceptable(decoded.decoded))
        throw DrinkFileError(
            Texts::tr("%1: its picture is not a JPEG, PNG, GIF or WebP picture of at most 512 KiB.").arg(what()));
    return { decoded.decoded, {} };
}

// Everything the import will read must be there before the first row is written.
void validate(const pugi::xml_node &root, const QString &sourceName)
{
    int drinkNumber = 0;
    forEachElement(root, [&](const pugi::xml_node &drink) {
        ++drinkNumber;
        // Where a fault lies is put into words only for a fault: a clean file of thousands of drinks composes none.
        const auto what = [&] { return QStringLiteral("%1: drink %2").arg(sourceName).arg(drinkNumber); };
        if (drinkNumber > kMostDrinks)
            throw DrinkFileError(Texts::tr("%1 holds more than %2 drinks.").arg(sourceName).arg(kMostDrinks));
        requireChildren(drink, { "name", "glassType", "directions", "ingredients" }, what);
        if (textOf(drink, "name").trimmed().isEmpty())
            throw DrinkFileError(Texts::tr("%1 has no name.").arg(what()));
        requireCleanText(textOf(drink, "name"), false, [&] { return Texts::tr("%1: its name").arg(what()); });
        requireCleanText(
            textOf(drink, "directions"), true, [&] { return Texts::tr("%1: its directions").arg(what()); });
        glassIdOf(drink, sourceName);
        pictureOf(drink, what);
        int lineNumber = 0;
        forEachElement(drink.child("ingredients"), [&](const pugi::xml_node &ingredient) {
            if (++lineNumber > ExchangedDrink::kMostLines)
                throw DrinkFileError(
                    Texts::tr("%1 has more than %2 ingredients.").arg(what()).arg(ExchangedDrink::kMostLines));
            const auto line = [&] { return QStringLiteral("%1, ingredient %2").arg(what()).arg(lineNumber); };
            requireChildren(ingredient, { "type", "amount" }, line);
            if (textOf(ingredient, "type").trimmed().isEmpty())
                throw DrinkFileError(Texts::tr("%1 names no ingredient.").arg(line()));
            requireCleanText(textOf(ingredient, "type"), false, [&] { return Texts::tr("%1: its name").arg(line()); });
            requireCleanText(
                textOf(ingredient, "amount"), true, [&] { return Texts::tr("%1: its amount").arg(line()); });
            requireCleanText(
                textOf(ingredient, "substitute"), false, [&] { return Texts::tr("%1: its substitute").arg(line()); });
            if (ingredient.child("abv") && !strengthOf(ingredient))
                throw DrinkFileError(Texts::tr("%1: its strength (<abv>) is not a number from 0 to 100.").arg(line()));
        });
    });
}

} // namespace

// A text that no drink may hold: a control character (ESC sequences, &#1;), or a replacement mark, which is what a
// reference to half a surrogate pair (&#xD800;) turns into. Tabs and line breaks belong in directions and amounts,
// not in names.
int forbiddenCharacter(const QString &text, bool lineBreaksAllowed)
{
    for (const QChar ch : text) {
        const char16_t code = ch.unicode();
        const bool lineBreak = code == u'\t' || code == u'\n' || code == u'\r';
        // U+0080 to U+009F pass: the exchange's desktop submissions count windows-1252 bytes in them, and the
        // service maps them after reading.
        if ((code < 0x20 && !(lineBreaksAllowed && lineBreak)) || code == 0x7F || code == 0xFFFD || ch.isSurrogate())
            return code;
    }
    return -1;
}

void refuseUncleanText(int code, const QString &what)
{
    if (code == 0xFFFD)
        throw DrinkFileError(Texts::tr("%1 holds a character that is no character (a lone surrogate such as "
                                       "&#xD800;, or a replacement mark).")
                                 .arg(what));
    throw DrinkFileError(Texts::tr("%1 holds the control character U+%2.")
                             .arg(what, QStringLiteral("%1").arg(code, 4, 16, QLatin1Char('0')).toUpper()));
}

void requireCleanText(const QString &text, bool lineBreaksAllowed, const QString &what)
{
    requireCleanText(text, lineBreaksAllowed, [&what] { return what; });
}

DrinkFileError::DrinkFileError(const QString &message)
    : std::runtime_error(shownText(message).toStdString())
{ }

QList<ExchangedDrink> readDrinkFile(const QByteArray &xml, const QString &sourceName)
{
    if (xml.size() > kLargestFile)
        throw DrinkFileError(Texts::tr("%1 is larger than a drink file can be (64 MiB).").arg(sourceName));
    if (refersToNul(xml))
        throw DrinkFileError(Texts::tr("%1 holds a NUL character (&#0;).").arg(sourceName));
    const QByteArray utf8 = asUtf8(xml, sourceName);
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(utf8.constData(), size_t(utf8.size()));
    if (!parsed)
        throw DrinkFileError(Texts::tr("%1 is not a readable drink file: %2 at byte %3.")
                                 .arg(sourceName, QString::fromUtf8(parsed.description()))
                                 .arg(parsed.offset));
    if (nestedTooDeep(document))
        throw DrinkFileError(Texts::tr("%1 nests its elements deeper than a drink file does.").arg(sourceName));
    const pugi::xml_node root = document.document_element();
    // Drinks are told apart by position, whatever their root is called; a root that is not <drinks> and holds no
    // element at all is some other XML file, not an empty drink list.
    if (std::strcmp(root.name(), "drinks") != 0
        && !root.find_child([](const pugi::xml_node &node) { return node.type() == pugi::node_element; }))
        throw DrinkFileError(Texts::tr("%1 is not a drink file: its root element <%2> holds no drinks.")
                                 .arg(sourceName, QString::fromUtf8(root.name())));
    validate(root, sourceName);

    QList<ExchangedDrink> drinks;
    forEachElement(root, [&](const pugi::xml_node &element) {
        ExchangedDrink drink;
        drink.name = textOf(element, "name");
        drink.directions = textOf(element, "directions");
        drink.glassType = glassIdOf(element, sourceName);
        forEachElement(element.child("ingredients"), [&](const pugi::xml_node &ingredient) {
            drink.lines.append({ textOf(ingredient, "amount"), textOf(ingredient, "type"),
                textOf(ingredient, "noAlcohol") == u"Y", textOf(ingredient, "substitute"),
                textOf(ingredient, "optional").trimmed() == u"Y", strengthOf(ingredient) });
        });
        const auto [picture, pictureName] = pictureOf(element, [&sourceName] { return sourceName; });
        drink.picture = picture;
        drink.pictureName = pictureName;
        drinks.append(std::move(drink));
    });
    return drinks;
}

QByteArray readWholeFile(const QString &path, const QString &kind, qint64 largest)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw DrinkFileError(QStringLiteral("%1: %2").arg(path, file.errorString()));
    const QString tooLarge
        = Texts::tr("%1 is larger than %2 can be (%3 MiB).").arg(path, kind).arg(largest / (1024 * 1024));
    if (file.size() > largest)
        throw DrinkFileError(tooLarge);
    // A pipe or a device reports no size (or the wrong one) and may never end: read at most one byte more than a
    // file may hold, and refuse the rest.
    QByteArray bytes;
    char buffer[64 * 1024];
    while (bytes.size() <= largest) {
        const qint64 read = file.read(buffer, qint64(sizeof buffer));
        if (read < 0)
            throw DrinkFileError(QStringLiteral("%1: %2").arg(path, file.errorString()));
        if (read == 0)
            break;
        bytes.append(buffer, qsizetype(read));
    }
    if (bytes.size() > largest)
        throw DrinkFileError(tooLarge);
    return bytes;
}

QList<ExchangedDrink> readDrinkFile(const QString &path)
{
    return readDrinkFile(readWholeFile(path, Texts::tr("a drink file")), path);
}
