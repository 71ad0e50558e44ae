// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/StoreFixture.h"
#include "exchange/DrinkFileReader.h"
#include "exchange/JsonLdRecipes.h"
#include "exchange/WebRecipeStore.h"
#include "store/ReferenceTables.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// JSON written with single quotes, which keeps the fixtures readable.
QByteArray json(const char *text)
{
    // Every single quote becomes a double quote, so no fixture value can hold an apostrophe; it
    // would turn into a string delimiter and break the JSON.
    return QByteArray(text).replace('\'', '"');
}

// A minimal recipe with a name and one ingredient line, which is enough to pass the reader's
// checks; several rows reuse it inside arrays, item lists and graphs.
const QByteArray kSour = json("{'@type': 'Recipe', 'name': 'Whiskey Sour', 'recipeIngredient': ['2 oz Bourbon']}");

// Keeps the order in which the reader returned the drinks, so comparing these lists also checks
// that recipes come back in document order.
QStringList namesOf(const QList<WebRecipe> &recipes)
{
    QStringList names;
    for (const WebRecipe &recipe : recipes)
        names.append(recipe.drink.name);
    return names;
}

// Returns the text of the DrinkFileError the reader throws; a document read without error gives an
// empty string, which none of the expected patterns matches, so that row fails.
QString messageOf(const QByteArray &document)
{
    try {
        readJsonLdRecipes(document, u"bar.json"_s);
    } catch (const DrinkFileError &error) {
        return error.message();
    }
    return QString();
}

// Every drink with its glass and lines, and every ingredient with its marks, as one text to compare stores by.
QString contentsOf(StoreFixture &store)
{
    QStringList rows;
    // The LEFT JOIN keeps drinks with no glass as an empty column, while the inner joins leave out
    // drinks without lines; ordering by i.rowid keeps each drink's lines in the order they were
    // added.
    SqlQuery drinks = store.db->OpenReadRecordset(
        "SELECT d.Name, g.GlassType, d.Description, i.Amount, n.Ingredient, i.Optional FROM Drinks d "
        "LEFT JOIN GlassTypes g ON g.GlassID = d.GlassType JOIN DrinkInfo i ON i.DrinkID = d.ID "
        "JOIN Ingredients n ON n.ID = i.IngID ORDER BY d.Name, i.rowid");
    // Name, description and amount are stored encoded and go through DecodeText; glass and
    // ingredient names are compared as stored.
    while (drinks.next())
        rows.append(QStringList { DecodeText(drinks.text(0)), drinks.text(1), DecodeText(drinks.text(2)),
            DecodeText(drinks.text(3)), drinks.text(4), drinks.text(5) }
                        .join(u'|'));
    // IFNULL makes a NULL substitute and an empty one compare the same; these rows include
    // ingredients that no drink uses.
    SqlQuery ingredients = store.db->OpenReadRecordset(
        "SELECT Ingredient, NonAlcohol, IFNULL(Substitute, '') FROM Ingredients ORDER BY Ingredient");
    while (ingredients.next())
        rows.append(QStringList { ingredients.text(0), ingredients.text(1), ingredients.text(2) }.join(u'|'));
    return rows.join(u'\n');
}

// Source and target stores get the same glasses under the same ids, so a glass named on export
// resolves to the same row on import.
void addGlasses(StoreFixture &store)
{
    ReferenceTables::addGlassType(*store.db, 5, u"Cocktail Glass"_s);
    ReferenceTables::addGlassType(*store.db, 10, u"Highball Glass"_s);
    ReferenceTables::addGlassType(*store.db, 23, u"Unknown Glass"_s);
}

} // namespace

class TestJsonLdRecipes : public QObject
{
    Q_OBJECT

private slots:
    // Recipes are found wherever pages and programs put them, and nothing else is taken for one.
    void findsRecipesWhereDocumentsPutThem_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QStringList>("names");
        const QByteArray fizz
            = json("{'@type': ['Recipe', 'HowTo'], 'name': 'Gin Fizz', 'recipeIngredient': '2 oz Gin'}");
        QTest::newRow("one recipe") << kSour << QStringList { u"Whiskey Sour"_s };
        // Recipes in a top-level array come back in document order; fizz also gives @type as a
        // list that includes another type, and its recipeIngredient as one string instead of a
        // list.
        QTest::newRow("an array") << "[" + kSour + "," + fizz + "]" << QStringList { u"Whiskey Sour"_s, u"Gin Fizz"_s };
        // The first element wraps the recipe in a ListItem's item and the second is a bare recipe,
        // so both forms are accepted within one list.
        QTest::newRow("an item list")
            << json("{'@context': 'https://schema.org', '@type': 'ItemList', 'itemListElement': ["
                    "{'@type': 'ListItem', 'position': 1, 'item':")
                + kSour + "}, " + fizz + "]}"
            << QStringList { u"Whiskey Sour"_s, u"Gin Fizz"_s };
        // The recipe is the mainEntity of a WebPage inside @graph, next to a WebSite node that
        // must not be taken for a recipe.
        QTest::newRow("a graph")
            << json("{'@context': 'https://schema.org', '@graph': [{'@type': 'WebSite', 'name': 'x'},"
                    "{'@type': 'WebPage', 'mainEntity':")
                + kSour + "}]}"
            << QStringList { u"Whiskey Sour"_s };
        // Only the quoted type value is replaced, so the recipe differs from kSour only in naming
        // its type by the full schema.org IRI.
        QTest::newRow("a full type name") << QByteArray(kSour).replace("\"Recipe\"", "\"http://schema.org/Recipe\"")
                                          << QStringList { u"Whiskey Sour"_s };
    }

    void findsRecipesWhereDocumentsPutThem()
    {
        QFETCH(QByteArray, document);
        QFETCH(QStringList, names);
        QCOMPARE(namesOf(readJsonLdRecipes(document, u"bar.json"_s)), names);
    }

    // What a recipe page writes becomes a drink: lines split into amount and name, steps one a line, the glass by
    // name, a picture from a data URL, and a non-alcoholic category marking its ingredients.
    void readsARecipePage()
    {
        // These bytes are compared whole with the picture that is read back, so the base64 in the
        // data URL must decode to exactly them.
        const QByteArray png
            = QByteArray::fromHex("89504e470d0a1a0a0000000d4948445200000001000000010806000000"
                                  "1f15c4890000000d49444154789c6300010000050001a5f645400000000049454e44ae426082");
        // The name has extra spaces, the steps mix a plain step, a section and a bare string, and
        // the tools mix an object and a string; only one tool names a glass.
        const QByteArray document
            = json("{'@type': 'Recipe', 'name': '  Virgin   Mojito ',"
                   "'recipeCategory': ['Drink', 'Non-alcoholic'],"
                   "'recipeIngredient': ['8 mint leaves', '½ oz lime juice', 'Top with soda water', 'Crushed ice'],"
                   "'recipeInstructions': [{'@type': 'HowToStep', 'text': 'Muddle the mint.'},"
                   "{'@type': 'HowToSection', 'itemListElement': [{'@type': 'HowToStep', 'text': 'Add ice.'}, 'Top "
                   "up.']}],"
                   "'tool': [{'@type': 'HowToTool', 'name': 'Highball Glass'}, 'Muddler'],"
                   "'image': {'@type': 'ImageObject', 'url': 'data:image/png;base64,")
            + png.toBase64() + json("'}}");
        const QList<WebRecipe> recipes = readJsonLdRecipes(document, u"page.json"_s);
        QCOMPARE(recipes.size(), 1);
        const WebRecipe &recipe = recipes.first();
        // "  Virgin   Mojito " is trimmed and its inner run of spaces collapsed to one.
        QCOMPARE(recipe.drink.name, u"Virgin Mojito"_s);
        // The section's items are flattened into the list in place, and the steps are joined with
        // one newline each.
        QCOMPARE(recipe.drink.directions, u"Muddle the mint.\nAdd ice.\nTop up."_s);
        QCOMPARE(recipe.glass, u"Highball Glass"_s);
        // The mark comes from 'Non-alcoholic' among the categories.
        QVERIFY(recipe.nonAlcoholic);
        QCOMPARE(recipe.drink.picture, png);
        QStringList lines;
        for (const ExchangedDrink::Line &line : recipe.drink.lines)
            lines.append(line.amount + u'|' + line.type + (line.noAlcohol ? u"|N/A"_s : u"|"_s));
        // "8 mint leaves" splits into "8" and "mint leaves"; "½ oz lime juice" keeps its unit with
        // the amount; "Top with soda water" yields the amount "Top with"; "Crushed ice" has no
        // amount. Every line carries the category's mark.
        QCOMPARE(lines,
            (QStringList { u"8|mint leaves|N/A"_s, u"½ oz|lime juice|N/A"_s, u"Top with|soda water|N/A"_s,
                u"|Crushed ice|N/A"_s }));
    }

    // A document that cannot be imported says which file and where, and why.
    void refusesWhatIsNoRecipe_data()
    {
        QTest::addColumn<QByteArray>("document");
        // The expected message is a wildcard pattern, in which * stands for any text.
        QTest::addColumn<QString>("message");
        // The engine's words for the fault vary between Qt versions; the file and the place do not.
        QTest::newRow("malformed") << QByteArray("{\"@type\": \"Recipe\",\n  \"name\": }")
                                   << u"bar.json is not readable JSON: * at line 2, column 1*."_s;
        // The document is valid JSON but holds only a WebPage.
        QTest::newRow("no recipe") << QByteArray(json("{'@type': 'WebPage', 'name': 'Home'}"))
                                   << u"bar.json holds no schema.org Recipe."_s;
        // Recipes are counted from 1, and one without a name is known only by its number.
        QTest::newRow("no name") << QByteArray(json("[{'@type': 'Recipe', 'recipeIngredient': ['Gin']}]"))
                                 << u"bar.json: recipe 1 has no name."_s;
        // Once a recipe has a name, the message quotes it after the number.
        QTest::newRow("no ingredients") << QByteArray(json("{'@type': 'Recipe', 'name': 'Air'}"))
                                        << u"bar.json: recipe 1 (\"Air\") has no ingredients."_s;
        // The second recipe has a 10 MiB name; the message gives only its number and does not
        // quote it.
        QTest::newRow("a huge name") << "[" + kSour + json(", {'@type': 'Recipe', 'name': '")
                + QByteArray(10 * 1024 * 1024, 'x') + json("', 'recipeIngredient': ['Gin']}]")
                                     << u"bar.json: recipe 2 has a name longer than 255 characters."_s;
        QTest::newRow("a control character")
            << QByteArray(json("{'@type': 'Recipe', 'name': 'Sour', 'recipeIngredient': ['2 oz Gin\\u001b[2J']}"))
            << u"bar.json: recipe 1 (\"Sour\"), ingredient 1: its name holds the control character U+001B."_s;
        QByteArray lines;
        // Runs from 0 through kMostLines, which makes one more line than a drink may hold.
        for (int i = 0; i <= ExchangedDrink::kMostLines; ++i)
            lines += ", '1 oz Gin'";
        // mid(2) drops the leading ", " of the first line; json() runs after joining because the
        // lines are written with single quotes.
        QTest::newRow("more lines than a drink holds") << QByteArray(
            json(QByteArray("{'@type': 'Recipe', 'name': 'Punch', 'recipeIngredient': [" + lines.mid(2) + "]}")
                     .constData())) << u"bar.json: recipe 1 (\"Punch\") has more than 200 ingredients."_s;
        QByteArray many = "[";
        // Counting 0 through 32767 gives 32768 recipes, one more than the limit the message names.
        for (int i = 0; i <= 32767; ++i)
            many += kSour + ",";
        // The trailing comma is overwritten to close the array.
        many.back() = ']';
        QTest::newRow("too many recipes") << many << u"bar.json holds more than 32767 recipes."_s;
    }

    void refusesWhatIsNoRecipe()
    {
        QFETCH(QByteArray, document);
        QFETCH(QString, message);
        const QString got = messageOf(document);
        // On a mismatch, the message that was actually thrown is printed.
        QVERIFY2(QRegularExpression::fromWildcard(message).match(got).hasMatch(), qPrintable(got));
    }

    // Ingredients are found whatever their case and accents, a new one is made once however it is spelled, the
    // glass is found by its name with or without "glass", and a drink that exists is left alone.
    void addsRecipesToTheStore()
    {
        StoreFixture store;
        addGlasses(store);
        // The accented spelling is stored, so the import's "BENEDICTINE" must match it regardless
        // of case and accents.
        store.addIngredient(1, u"Bénédictine"_s);
        // A drink already named this, in upper case, is what kSour's "Whiskey Sour" has to match.
        store.addDrink(1, u"WHISKEY SOUR"_s, { 1 });
        // Bobby Burns names its glass as "highball" and creates Crème de Cassis; Kir spells that
        // ingredient in lower case without accents and names "Flute", which none of the glasses
        // matches; kSour comes last.
        const QByteArray document
            = json(
                  "[{'@type': 'Recipe', 'name': 'Bobby Burns', 'tool': 'highball',"
                  "'recipeIngredient': ['1 Bar Spoon BENEDICTINE', '1 oz Crème de Cassis']},"
                  "{'@type': 'Recipe', 'name': 'Kir', 'recipeIngredient': ['1/2 oz creme de cassis'], 'tool': 'Flute'},"
                  "")
            + kSour + "]";
        const DrinkFileImport::Result result
            = WebRecipeStore::addRecipes(*store.db, readJsonLdRecipes(document, u"bar.json"_s));
        QCOMPARE(result.added, 2);
        // The sour is skipped because its name is already present, whatever its case.
        QCOMPARE(result.skipped, 1);
        // Names are stored in upper case, and the new ingredient has one row, with each word
        // capitalized. Kir, whose glass was not found, gets Unknown Glass. The existing sour keeps
        // its fixture line and has no glass.
        QCOMPARE(contentsOf(store),
            u"BOBBY BURNS|Highball Glass||1 Bar Spoon|Bénédictine|0\n"
            "BOBBY BURNS|Highball Glass||1 oz|Crème De Cassis|0\n"
            "KIR|Unknown Glass||1/2 oz|Crème De Cassis|0\n"
            "WHISKEY SOUR|||1 oz|Bénédictine|0\n"
            "Bénédictine|0|\n"
            "Crème De Cassis|0|"_s);
    }

    // Exported and read into an empty database, the drinks come back with the same lines and ingredients, even
    // amounts no reader could split from their names.
    void roundTripKeepsEverything()
    {
        StoreFixture source;
        addGlasses(source);
        source.addIngredient(1, u"Gin"_s);
        // The third argument marks an ingredient non-alcoholic; Gin is left alcoholic.
        source.addIngredient(2, u"Tonic Water"_s, true);
        source.addIngredient(3, u"Salt"_s, true);
        // Gin's substitute has to survive the trip, since contentsOf compares the Substitute
        // column.
        source.db->ExecuteSql("UPDATE Ingredients SET Substitute = 'Gin' WHERE ID = 1");
        source.addDrink(1, u"GIN & TONIC"_s, { 1, 2 });
        source.db->ExecuteSql("UPDATE Drinks SET GlassType = 10, Description = ? WHERE ID = 1",
            EncodeText(u"Build over ice.\nStir once."_s));
        // An optional line whose amount "For rim" could not be told from a name in the plain
        // ingredient text.
        source.db->AddDrinkInfoRow(1, 3, u"For rim"_s, true);
        source.addDrink(2, u"SALTY TONIC"_s, { 2, 3 });
        // Amounts are stored encoded, as contentsOf decodes them.
        source.db->ExecuteSql("UPDATE DrinkInfo SET Amount = ? WHERE DrinkID = 2 AND IngID = 3", EncodeText(u"2"_s));
        source.db->ExecuteSql("UPDATE Drinks SET GlassType = 5 WHERE ID = 2");
        QList<WebRecipe> recipes;
        for (const qint32 id : { 1, 2 })
            recipes.append(*WebRecipeStore::recipeOf(*source.db, id));
        // Drink 1 contains Gin, so it is not marked.
        QVERIFY(!recipes[0].nonAlcoholic);
        // Drink 2 uses only the two marked ingredients, so the whole drink counts as
        // non-alcoholic.
        QVERIFY(recipes[1].nonAlcoholic);
        const QByteArray exported = jsonLdOf(recipes);

        StoreFixture target;
        addGlasses(target);
        // The target has no ingredients, so the import must create all three with their marks and
        // the substitute for the dumps to match.
        QCOMPARE(WebRecipeStore::addRecipes(*target.db, readJsonLdRecipes(exported, u"export.json"_s)).added, 2);
        QCOMPARE(contentsOf(target), contentsOf(source));
    }

    // The rating and tags travel with the recipe, the notes only where asked (a bar's archive); a drink of a name the
    // bar already has keeps its own.
    void ratingsAndTagsTravel()
    {
        StoreFixture source;
        addGlasses(source);
        source.addIngredient(1, u"Gin"_s);
        source.addDrink(1, u"GIMLET"_s, { 1 });
        source.addDrink(2, u"MARTINI"_s, { 1 });
        // Marks are given as rating, notes and tags.
        DrinkPersonal::write(*source.db, 1, { 4, u"Half the cordial."_s, { u"house special"_s, u"summer"_s } });
        DrinkPersonal::write(*source.db, 2, { 2, QString(), { u"stirred"_s } });
        // One reader serves both drinks from the same store.
        WebRecipeStore::RecipeReader reader(*source.db);
        const QList<WebRecipe> recipes { *reader.recipeOf(1), *reader.recipeOf(2) };
        // The writer wraps every recipe in an ItemList as a ListItem's item; the first of these is
        // the gimlet.
        const QJsonObject gimlet = QJsonDocument::fromJson(jsonLdOf(recipes))
                                       .object()
                                       .value(u"itemListElement")
                                       .toArray()
                                       .first()
                                       .toObject()
                                       .value(u"item")
                                       .toObject();
        // The tags are joined with ", " into the keywords text.
        QCOMPARE(gimlet.value(u"keywords").toString(), u"house special, summer"_s);
        QCOMPARE(gimlet.value(u"aggregateRating").toObject().value(u"ratingValue").toInt(), 4);
        // A count of 1 marks the rating as one person's, which is what lets the reader take it
        // back as the user's own.
        QCOMPARE(gimlet.value(u"aggregateRating").toObject().value(u"ratingCount").toInt(), 1);
        // Without the Notes argument the notes stay out of the document.
        QVERIFY(!gimlet.contains(u"pourwell:notes"));

        StoreFixture target;
        addGlasses(target);
        target.addIngredient(1, u"Gin"_s);
        // The martini exists here under another id, with no marks.
        target.addDrink(7, u"MARTINI"_s, { 1 });
        const QByteArray archived = jsonLdOf(recipes, JsonLdWriter::Notes::Written);
        // Only the gimlet is added; the martini is skipped by its name.
        QCOMPARE(WebRecipeStore::addRecipes(*target.db, readJsonLdRecipes(archived, u"drinks.jsonld"_s)).added, 1);
        QCOMPARE(DrinkPersonal::read(*target.db, target.db->FindDrinkId(u"GIMLET"_s)),
            (DrinkPersonal::Marks { 4, u"Half the cordial."_s, { u"house special"_s, u"summer"_s } }));
        // The archived rating 2 and the tag "stirred" do not overwrite the martini that was
        // already there.
        QVERIFY(DrinkPersonal::read(*target.db, 7).isEmpty());
    }

    // A page's rating of many voters is not the user's; one rating on another scale is brought to five stars.
    // Keywords become tags, as a list or one text, within reason.
    void ratingsAndKeywordsFromElsewhere_data()
    {
        QTest::addColumn<QByteArray>("terms");
        QTest::addColumn<int>("rating");
        QTest::addColumn<QStringList>("tags");
        QTest::newRow("a crowd's average")
            << json("'aggregateRating': {'ratingValue': 4.6, 'ratingCount': 1287}") << 0 << QStringList {};
        QTest::newRow("one of ten, as text")
            << json("'aggregateRating': {'ratingValue': '8', 'bestRating': '10', 'ratingCount': 1}") << 4
            << QStringList {};
        QTest::newRow("out of its scale")
            << json("'aggregateRating': {'ratingValue': 9, 'ratingCount': 1}") << 0 << QStringList {};
        QTest::newRow("keywords as a list")
            << json("'keywords': ['gin', 'Summer', 'summer']") << 0 << QStringList { u"gin"_s, u"Summer"_s };
        QTest::newRow("a keyword too long to be a tag")
            << QByteArray("\"keywords\": \"brunch, ") + QByteArray(200, 'x') + "\"" << 0 << QStringList { u"brunch"_s };
    }

    void ratingsAndKeywordsFromElsewhere()
    {
        QFETCH(QByteArray, terms);
        QFETCH(int, rating);
        QFETCH(QStringList, tags);
        const QByteArray recipe
            = json("{'@type': 'Recipe', 'name': 'Sour', 'recipeIngredient': ['2 oz Bourbon'], ") + terms + "}";
        const QList<WebRecipe> read = readJsonLdRecipes(recipe, u"page.json"_s);
        QCOMPARE(read.size(), 1);
        QCOMPARE(read.first().personal.rating, rating);
        QCOMPARE(read.first().personal.tags, tags);
    }

    // Other programs read the lines as text: amount then name.
    void writesSchemaOrgTerms()
    {
        WebRecipe recipe;
        recipe.drink.name = u"MARGARITA"_s;
        recipe.drink.directions = u"Shake."_s;
        recipe.drink.lines = { { u"1 1/2 oz"_s, u"Tequila"_s, false, QString(), false },
            { QString(), u"Salt"_s, true, QString(), true } };
        recipe.glass = u"Cocktail Glass"_s;
        // A single recipe is still wrapped in an ItemList.
        const QJsonObject list = QJsonDocument::fromJson(jsonLdOf({ recipe })).object();
        QCOMPARE(list.value(u"@type").toString(), u"ItemList"_s);
        const QJsonObject item = list.value(u"itemListElement").toArray().first().toObject().value(u"item").toObject();
        QCOMPARE(item.value(u"@type").toString(), u"Recipe"_s);
        // Amount and name are joined with one space.
        QCOMPARE(item.value(u"recipeIngredient").toArray(), (QJsonArray { u"1 1/2 oz Tequila"_s, u"Salt"_s }));
        QCOMPARE(item.value(u"recipeInstructions").toString(), u"Shake."_s);
        // With nonAlcoholic not set here, the category written is "Cocktail".
        QCOMPARE(item.value(u"recipeCategory").toString(), u"Cocktail"_s);
        QCOMPARE(item.value(u"tool").toArray(), QJsonArray { u"Cocktail Glass"_s });
        // An empty picture writes no image key at all.
        QVERIFY(!item.contains(u"image"));
    }
};

// The tests show no widgets, so a GUI-less application is enough.
QTEST_GUILESS_MAIN(TestJsonLdRecipes)
#include "tst_jsonldrecipes.moc"
