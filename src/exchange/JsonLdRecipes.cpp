// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/JsonLdRecipes.h"

#include "exchange/DrinkFileReader.h"
#include "exchange/DrinkPicture.h"
#include "recipes/RecipeAmount.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The context of these texts for translators.
struct Texts {
    // Gives Texts::tr, with JsonLdRecipes as the translation context for every message below.
    Q_DECLARE_TR_FUNCTIONS(JsonLdRecipes)
};

} // namespace

using namespace Qt::StringLiterals;

namespace {

// The same bound readWholeFile applies by default, so a path and a byte array are held to one
// size.
constexpr qint64 kLargestDocument = 64 * 1024 * 1024;
constexpr int kMostRecipes = 32767;
// Applies to drink names and to ingredient names alike.
constexpr qsizetype kLongestName = 255;
// Containers hold recipes a few levels down at most (a page, its graph, a list, its items).
constexpr int kDeepestRecipe = 8;

// Our own lines, with every part as it was stored; other programs ignore the term.
const QString kLinesTerm = QStringLiteral("pourwell:lines");
// Written only by a writer set to Notes::Written; personalOf keeps it on reading only when it
// passes the clean-text check.
const QString kNotesTerm = QStringLiteral("pourwell:notes");
// Keywords beyond these are a page's search terms rather than tags a person gave.
constexpr qsizetype kMostTags = 30;
constexpr qsizetype kLongestTag = 60;

// @type may be one text or an array; any entry of "Recipe", "schema:Recipe" or an IRI ending in
// schema.org/Recipe counts, so both the http and https forms pass.
bool isRecipe(const QJsonObject &object)
{
    const QJsonValue type = object.value(u"@type");
    const auto recipe = [](const QJsonValue &value) {
        const QString name = value.toString();
        return name == u"Recipe" || name == u"schema:Recipe" || name.endsWith(u"schema.org/Recipe");
    };
    if (type.isArray()) {
        const QJsonArray types = type.toArray();
        return std::any_of(types.begin(), types.end(), recipe);
    }
    return recipe(type);
}

// Every Recipe object, in document order, from the places documents put them.
void collectRecipes(const QJsonValue &value, int depth, QList<QJsonObject> &recipes)
{
    // The depth bound limits recursion on deeply nested input. Descent stops only once more than
    // kMostRecipes are held, so the list can reach one over the limit and readJsonLdRecipes can
    // still report the excess.
    if (depth > kDeepestRecipe || recipes.size() > kMostRecipes)
        return;
    if (value.isArray()) {
        for (const QJsonValue &element : value.toArray())
            collectRecipes(element, depth + 1, recipes);
        return;
    }
    if (!value.isObject())
        return;
    const QJsonObject object = value.toObject();
    // A Recipe's own members are not searched, so a recipe nested inside another is not collected.
    if (isRecipe(object)) {
        recipes.append(object);
        return;
    }
    // Only these four keys are followed; a recipe under any other key is not found.
    for (const char16_t *key : { u"@graph", u"itemListElement", u"item", u"mainEntity" }) {
        if (object.contains(key))
            collectRecipes(object.value(key), depth + 1, recipes);
    }
}

// Texts of a value that may be one text or a list of them; objects give their "text" or "name".
QStringList textsOf(const QJsonValue &value)
{
    QStringList texts;
    const auto add = [&texts](const QJsonValue &element) {
        // An object gives "text", or "name" when that is empty or absent. A number or boolean
        // gives an empty text through toString and is dropped after trimming.
        QString text = element.isObject() ? element.toObject().value(u"text").toString() : element.toString();
        if (text.isEmpty() && element.isObject())
            text = element.toObject().value(u"name").toString();
        text = text.trimmed();
        if (!text.isEmpty())
            texts.append(text);
    };
    if (value.isArray()) {
        for (const QJsonValue &element : value.toArray())
            add(element);
    } else {
        add(value);
    }
    return texts;
}

// Instructions: a text, a list of texts or steps, or sections of steps; one step a line.
QStringList stepsOf(const QJsonValue &value, int depth = 0)
{
    if (depth > kDeepestRecipe)
        return {};
    // A plain text is one step, with any line breaks it holds kept inside it.
    if (value.isString())
        return { value.toString().trimmed() };
    QStringList steps;
    // A single object, such as one step, is wrapped so it is handled as a list of one.
    const QJsonArray elements = value.isArray() ? value.toArray() : QJsonArray { value };
    for (const QJsonValue &element : elements) {
        const QJsonObject object = element.toObject();
        // A section holds its steps in itemListElement; they are read one level deeper and
        // flattened into this list in order.
        if (object.contains(u"itemListElement"))
            steps += stepsOf(object.value(u"itemListElement"), depth + 1);
        else
            steps += textsOf(element);
    }
    // Drops blank steps that a plain text gave at a deeper level, since the text branch returns
    // its trimmed text unfiltered.
    steps.removeAll(QString());
    return steps;
}

// The picture of a data URL; pictures elsewhere are not fetched.
QByteArray pictureOf(const QJsonValue &image)
{
    // For an array, only its first entry is taken as the URL; for an object, contentUrl is used,
    // else url.
    QString url = image.isArray() ? image.toArray().first().toString() : image.toString();
    if (image.isObject())
        url = image.toObject().value(u"contentUrl").toString(image.toObject().value(u"url").toString());
    const qsizetype comma = url.indexOf(u',');
    // Only a base64 data URL with an image media type is read, as in "data:image/png;base64,…".
    // The declared type is not relied on, because isAcceptable judges the decoded bytes
    // themselves.
    if (!url.startsWith(u"data:image/") || comma < 0 || !url.left(comma).endsWith(u";base64"))
        return {};
    const auto decoded = QByteArray::fromBase64Encoding(url.mid(comma + 1).toLatin1());
    // A decoding error, or bytes of no accepted kind or size, leave the drink without a picture
    // rather than refusing it.
    return decoded && DrinkPicture::isAcceptable(decoded.decoded) ? decoded.decoded : QByteArray();
}

bool meansNonAlcoholic(const QStringList &categories)
{
    return std::any_of(categories.begin(), categories.end(), [](const QString &category) {
        // Case, hyphens and blanks are ignored: "Non-Alcoholic" folds to "nonalcoholic", and
        // "Alcohol free" to "alcoholfree".
        const QString folded = category.toCaseFolded().remove(u'-').remove(u' ');
        return folded == u"nonalcoholic" || folded == u"mocktail" || folded == u"alcoholfree";
    });
}

// How many lines a recipe gives, before any is worked on.
qsizetype lineCountOf(const QJsonObject &recipe)
{
    // Counts without building lines, so webRecipeOf can refuse an oversized recipe before linesOf
    // does any work. A non-array ingredient value counts as one line.
    const QJsonArray own = recipe.value(kLinesTerm).toArray();
    if (!own.isEmpty())
        return own.size();
    QJsonValue written = recipe.value(u"recipeIngredient");
    if (written.isUndefined())
        written = recipe.value(u"ingredients");
    return written.isArray() ? written.toArray().size() : 1;
}

QList<ExchangedDrink::Line> linesOf(const QJsonObject &recipe, bool nonAlcoholic)
{
    QList<ExchangedDrink::Line> lines;
    const QJsonArray own = recipe.value(kLinesTerm).toArray();
    if (!own.isEmpty()) {
        for (const QJsonValue &element : own) {
            const QJsonObject line = element.toObject();
            // A missing or non-numeric abv gives -1, which falls outside 0 to 100 and leaves the
            // line's abv unset.
            const double abv = line.value(u"abv").toDouble(-1);
            lines.append({ line.value(u"amount").toString(), line.value(u"ingredient").toString(),
                line.value(u"noAlcohol").toBool(), line.value(u"substitute").toString(),
                line.value(u"optional").toBool(),
                abv >= 0.0 && abv <= 100.0 ? std::optional<double>(abv) : std::nullopt });
        }
        return lines;
    }
    QJsonValue written = recipe.value(u"recipeIngredient");
    if (written.isUndefined())
        written = recipe.value(u"ingredients"); // the term's older name
    // Each text is split into amount, name and optional flag. Every line takes the recipe's
    // non-alcoholic category and has no substitute.
    for (const QString &text : textsOf(written)) {
        const IngredientLineParts parts = splitIngredientLine(text);
        lines.append({ parts.amount, parts.name, nonAlcoholic, QString(), parts.optional });
    }
    return lines;
}

// A number written as a number or as a text ("4.5"); not a number otherwise.
double numberOf(const QJsonValue &value)
{
    if (value.isDouble())
        return value.toDouble();
    bool ok = false;
    const double number = value.toString().trimmed().toDouble(&ok);
    // NaN fails every comparison, so an unreadable rating value, best or worst later leaves the
    // rating unset.
    return ok ? number : std::numeric_limits<double>::quiet_NaN();
}

bool isCleanText(const QString &text, bool lineBreaksAllowed)
{
    return forbiddenCharacter(text, lineBreaksAllowed) < 0;
}

// A rating is the user's only when it is one rating, as this program writes it; a page's average of many is the
// crowd's. It is brought to five stars whatever scale it names. Keywords become tags, within reason.
DrinkPersonal::Marks personalOf(const QJsonObject &recipe)
{
    DrinkPersonal::Marks marks;
    QStringList keywords;
    const QJsonValue given = recipe.value(u"keywords");
    // Keywords may be a list, comma-separated text, or a list of such texts. All are joined with
    // commas, so tagsFromText sees one comma-separated text.
    for (const QString &text : textsOf(given))
        keywords += text.split(u',');
    for (const QString &tag : DrinkPersonal::tagsFromText(keywords.join(u','))) {
        // A tag over 60 characters or holding a forbidden character is skipped; past 30 tags, the
        // rest are dropped.
        if (tag.size() <= kLongestTag && isCleanText(tag, false) && marks.tags.size() < kMostTags)
            marks.tags.append(tag);
    }
    const QJsonObject rating = recipe.value(u"aggregateRating").toObject();
    const double value = numberOf(rating.value(u"ratingValue"));
    // A missing bound means the usual 1 to 5 scale.
    const double best = rating.contains(u"bestRating") ? numberOf(rating.value(u"bestRating")) : 5.0;
    const double worst = rating.contains(u"worstRating") ? numberOf(rating.value(u"worstRating")) : 1.0;
    // Only a count of exactly one is taken. The value is scaled by best alone, and worst only
    // bounds it: 8 of best 10 gives lround(8 × kMostStars / 10). The clamp lifts a 0 to one star.
    if (numberOf(rating.value(u"ratingCount")) == 1.0 && best > worst && value >= worst && value <= best)
        marks.rating
            = std::clamp(int(std::lround(value * DrinkPersonal::kMostStars / best)), 1, DrinkPersonal::kMostStars);
    const QString notes = recipe.value(kNotesTerm).toString();
    // Notes holding a forbidden character are dropped silently instead of refusing the recipe.
    if (isCleanText(notes, true))
        marks.notes = notes;
    return marks;
}

// `what()` names the recipe in a message; it is put into words only for a fault.
template <typename Describe> WebRecipe webRecipeOf(const QJsonObject &recipe, Describe &&what, bool ingredientsRequired)
{
    WebRecipe read;
    ExchangedDrink &drink = read.drink;
    // simplified collapses inner runs of whitespace, so "  Gin   Fizz " becomes "Gin Fizz" before
    // the empty and length checks.
    drink.name = recipe.value(u"name").toString().simplified();
    if (drink.name.isEmpty())
        throw DrinkFileError(Texts::tr("%1 has no name.").arg(what()));
    if (drink.name.size() > kLongestName)
        throw DrinkFileError(Texts::tr("%1 has a name longer than %2 characters.").arg(what()).arg(kLongestName));
    // A lambda, so the message is composed only when a check below throws.
    const auto named = [&] { return QStringLiteral("%1 (\"%2\")").arg(what(), drink.name); };
    requireCleanText(drink.name, false, [&] { return Texts::tr("%1: its name").arg(named()); });
    // Steps are joined one per line; a recipe without instructions gets empty directions, which is
    // no fault.
    drink.directions = stepsOf(recipe.value(u"recipeInstructions")).join(u'\n');
    requireCleanText(drink.directions, true, [&] { return Texts::tr("%1: its instructions").arg(named()); });
    read.nonAlcoholic = meansNonAlcoholic(textsOf(recipe.value(u"recipeCategory")));
    // Checked before linesOf, so an oversized recipe is refused without building its lines.
    if (lineCountOf(recipe) > ExchangedDrink::kMostLines)
        throw DrinkFileError(
            Texts::tr("%1 has more than %2 ingredients.").arg(named()).arg(ExchangedDrink::kMostLines));
    drink.lines = linesOf(recipe, read.nonAlcoholic);
    // An archive reading with ingredientsRequired false lets a drink without lines through.
    if (drink.lines.isEmpty() && ingredientsRequired)
        throw DrinkFileError(Texts::tr("%1 has no ingredients.").arg(named()));
    int number = 0;
    for (const ExchangedDrink::Line &line : std::as_const(drink.lines)) {
        ++number;
        // number is captured by reference, so which() names the line being checked when a check
        // throws.
        const auto which = [&] { return QStringLiteral("%1, ingredient %2").arg(named()).arg(number); };
        // A name of blanks only counts as none; the name itself is kept untrimmed.
        if (line.type.trimmed().isEmpty())
            throw DrinkFileError(Texts::tr("%1 names no ingredient.").arg(which()));
        if (line.type.size() > kLongestName)
            throw DrinkFileError(Texts::tr("%1 has a name longer than %2 characters.").arg(which()).arg(kLongestName));
        // The amount alone may hold line breaks; the name and substitute must be single-line.
        requireCleanText(line.type, false, [&] { return Texts::tr("%1: its name").arg(which()); });
        requireCleanText(line.amount, true, [&] { return Texts::tr("%1: its amount").arg(which()); });
        requireCleanText(line.substitute, false, [&] { return Texts::tr("%1: its substitute").arg(which()); });
    }
    const QStringList tools = textsOf(recipe.value(u"tool"));
    // Only the first tool is taken as the glass, and it is passed on by name.
    read.glass = tools.isEmpty() ? QString() : tools.first();
    drink.picture = pictureOf(recipe.value(u"image"));
    read.personal = personalOf(recipe);
    return read;
}

// Line and column of a byte offset, for a message a person can follow to the place.
QString placeOf(const QByteArray &json, qsizetype offset)
{
    const QByteArray before = json.left(offset);
    const qsizetype line = before.count('\n') + 1;
    const qsizetype column = offset - (before.lastIndexOf('\n') + 1) + 1;
    return QStringLiteral("line %1, column %2").arg(line).arg(column);
}

} // namespace

QList<WebRecipe> readJsonLdRecipes(const QByteArray &json, const QString &sourceName, JsonLdReading reading)
{
    // Checked before parsing, so an oversized document is never parsed.
    if (json.size() > kLargestDocument)
        throw DrinkFileError(Texts::tr("%1 is larger than a recipe file can be (64 MiB).").arg(sourceName));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        throw DrinkFileError(Texts::tr("%1 is not readable JSON: %2 at %3.")
                                 .arg(sourceName, error.errorString(), placeOf(json, error.offset)));
    QList<QJsonObject> found;
    // The top level may be an array or an object; both are searched from depth 0.
    collectRecipes(document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object()), 0, found);
    if (found.isEmpty() && reading.noRecipeIsAFault)
        throw DrinkFileError(Texts::tr("%1 holds no schema.org Recipe.").arg(sourceName));
    // Reachable because collectRecipes stops only after holding one recipe over the limit.
    if (found.size() > kMostRecipes)
        throw DrinkFileError(Texts::tr("%1 holds more than %2 recipes.").arg(sourceName).arg(kMostRecipes));
    QList<WebRecipe> recipes;
    recipes.reserve(found.size());
    for (qsizetype i = 0; i < found.size(); ++i)
        recipes.append(webRecipeOf(
            found[i], [&] { return QStringLiteral("%1: recipe %2").arg(sourceName).arg(i + 1); },
            reading.ingredientsRequired));
    return recipes;
}

QList<WebRecipe> readJsonLdRecipes(const QString &path)
{
    // readWholeFile's default bound equals kLargestDocument, so the size refusal comes from the
    // file read.
    return readJsonLdRecipes(readWholeFile(path, Texts::tr("a recipe file")), path);
}

QString ingredientLineText(const ExchangedDrink::Line &line)
{
    const QString amount = line.amount.simplified();
    // "1 1/2 oz" and "Gin" give "1 1/2 oz Gin". The amount's whitespace is simplified, while the
    // ingredient name is used as stored.
    return amount.isEmpty() ? line.type : amount + u' ' + line.type;
}

void JsonLdWriter::add(const WebRecipe &recipe)
{
    const ExchangedDrink &drink = recipe.drink;
    // Each recipe carries both the plain recipeIngredient texts for other programs and the
    // pourwell:lines parts, which linesOf prefers on reading back.
    QJsonObject item { { u"@type"_s, u"Recipe"_s }, { u"name"_s, drink.name } };
    QJsonArray written;
    QJsonArray own;
    for (const ExchangedDrink::Line &line : drink.lines) {
        written.append(ingredientLineText(line));
        QJsonObject parts { { u"amount"_s, line.amount }, { u"ingredient"_s, line.type } };
        // Flags and the substitute are written only when set; linesOf reads their absence as false
        // or empty, so lines round-trip unchanged.
        if (line.noAlcohol)
            parts.insert(u"noAlcohol", true);
        if (!line.substitute.isEmpty())
            parts.insert(u"substitute", line.substitute);
        if (line.optional)
            parts.insert(u"optional", true);
        if (line.abv)
            parts.insert(u"abv", *line.abv);
        own.append(parts);
    }
    item.insert(u"recipeIngredient", written);
    item.insert(kLinesTerm, own);
    if (!drink.directions.trimmed().isEmpty())
        item.insert(u"recipeInstructions", drink.directions);
    // "Non-alcoholic" folds to "nonalcoholic", which meansNonAlcoholic recognises on reading back.
    item.insert(u"recipeCategory", recipe.nonAlcoholic ? u"Non-alcoholic"_s : u"Cocktail"_s);
    if (!recipe.glass.isEmpty())
        item.insert(u"tool", QJsonArray { recipe.glass });
    // A picture of no known kind, including an empty one, is left out; a jpg is labelled
    // image/jpeg.
    if (const std::optional<QString> kind = DrinkPicture::kindOf(drink.picture))
        item.insert(u"image",
            QString(QStringLiteral("data:image/%1;base64,").arg(*kind == u"jpg" ? u"jpeg"_s : *kind)
                + QString::fromLatin1(drink.picture.toBase64())));
    const DrinkPersonal::Marks &personal = recipe.personal;
    if (!personal.tags.isEmpty())
        item.insert(u"keywords", DrinkPersonal::textOfTags(personal.tags));
    if (personal.rating > 0)
        item.insert(u"aggregateRating",
            QJsonObject { { u"@type"_s, u"AggregateRating"_s }, { u"ratingValue"_s, personal.rating },
                { u"bestRating"_s, DrinkPersonal::kMostStars }, { u"worstRating"_s, 1 }, { u"ratingCount"_s, 1 } });
    if (m_notes == Notes::Written && !personal.notes.isEmpty())
        item.insert(kNotesTerm, personal.notes);
    // Positions count from 1, in the order recipes are added.
    const QJsonObject listItem { { u"@type"_s, u"ListItem"_s }, { u"position"_s, m_count + 1 }, { u"item"_s, item } };
    // Written at the depth the document gives it (an object's array), then cut out of its wrapping.
    const QByteArray wrapped
        = QJsonDocument(QJsonObject { { u"x"_s, QJsonArray { listItem } } }).toJson(QJsonDocument::Indented);
    // Indented output places an element of a member's array at eight spaces, as document() places
    // its items. The slice runs from just after "[\n" to just before the line closing that array,
    // so it is the item's text without a trailing newline.
    const qsizetype start = wrapped.indexOf("[\n") + 2;
    const qsizetype end = wrapped.lastIndexOf("\n    ]");
    // Items are separated by a comma and newline, with none before the first, so the spliced text
    // stays a valid JSON array.
    if (m_count > 0)
        m_itemsText += ",\n";
    m_itemsText += QByteArrayView(wrapped).sliced(start, end - start);
    ++m_count;
}

QByteArray JsonLdWriter::document() const
{
    // The items' place is kept by one that names itself, then their text goes in its line.
    static const QString placeholder = QStringLiteral("pourwell:items");
    // The context maps the prefix pourwell to urn:pourwell:, so the pourwell: terms expand to full
    // IRIs for JSON-LD readers.
    const QJsonObject document {
        { u"@context"_s,
            QJsonArray { u"https://schema.org"_s, QJsonObject { { u"pourwell"_s, u"urn:pourwell:"_s } } } },
        { u"@type"_s, u"ItemList"_s }, { u"numberOfItems"_s, m_count },
        { u"itemListElement"_s, m_count > 0 ? QJsonArray { placeholder } : QJsonArray {} }
    };
    QByteArray text = QJsonDocument(document).toJson(QJsonDocument::Indented);
    // With nothing added, itemListElement is written as an empty array and needs no splicing.
    if (m_count == 0)
        return text;
    // The placeholder's line exactly as Indented writes it: eight spaces and the quoted text. It
    // is replaced without its newline, so the array's closing bracket stays on its own line.
    const QByteArray line = "        \"" + placeholder.toUtf8() + "\"";
    const qsizetype at = text.indexOf(line);
    return text.replace(at, line.size(), m_itemsText);
}

QByteArray jsonLdOf(const QList<WebRecipe> &recipes, JsonLdWriter::Notes notes)
{
    // Each recipe is turned into text as it is added, so only the writer's accumulated item text
    // is held, not a tree of JSON values.
    JsonLdWriter writer(notes);
    for (const WebRecipe &recipe : recipes)
        writer.add(recipe);
    return writer.document();
}
