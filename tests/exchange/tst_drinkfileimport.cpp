// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/StoreFixture.h"
#include "exchange/DrinkFileExport.h"
#include "exchange/DrinkFileImport.h"
#include "exchange/RecipeFiles.h"
#include "store/TextEncoding.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Builds a drink file from (name, glass, lines) with lines as "amount|type|noAlcohol|substitute", as every version
// writes them; "amount|type|noAlcohol|substitute|Y" marks the line optional, as this version writes a garnish.
QByteArray drinkFile(const QList<std::pair<QString, QStringList>> &drinks)
{
    // The XML declaration names UTF-8 to match the toUtf8 bytes appended below. Names and fields
    // go in unescaped, so a caller wanting an ampersand passes "&amp;". The fixed directions read
    // back as "Shake & strain.", which the "utf-8 accents" row expects.
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"utf-8\" ?><drinks>";
    for (const auto &[name, lines] : drinks) {
        xml += "<drink><name>" + name.toUtf8()
            + "</name><directions>Shake &amp; strain.</directions>"
              "<glassType>5</glassType><ingredients>";
        // Every line becomes one ingredient element whose fields come from the '|'-separated parts
        // in order.
        for (const QString &line : lines) {
            // QStringList::value returns an empty string past the end, so "2 oz|Gin|N|" gives an
            // empty substitute element rather than a missing one. "1 wedge|Lime|Y||Y" splits into
            // five parts, the fifth being the optional mark.
            const QStringList part = line.split(u'|');
            // The optional element is written only when a fifth part exists, so four-part lines
            // produce the markup of files without the mark.
            xml += "<ingredient><amount>" + part.value(0).toUtf8() + "</amount><type>" + part.value(1).toUtf8()
                + "</type><noAlcohol>" + part.value(2).toUtf8() + "</noAlcohol><substitute>" + part.value(3).toUtf8()
                + "</substitute>"
                + (part.size() > 4 ? QByteArray("<optional>" + part.value(4).toUtf8() + "</optional>") : QByteArray())
                + "</ingredient>";
        }
        xml += "</ingredients></drink>";
    }
    return xml + "</drinks>";
}

} // namespace

// Each slot builds its own StoreFixture, so no slot sees drinks or ingredients left by another and
// ids start from 1 in an empty store.
class TestDrinkFileImport : public QObject
{
    Q_OBJECT

private slots:
    // Checks a single new drink: its name is unescaped and upper-cased, its lines are stored in
    // file order, and new ingredients take the file's alcohol and substitute marks.
    void addsNewDrinksWithTheirLinesInOrder()
    {
        StoreFixture store;
        DrinkFileImport import(*store.db);
        const auto result
            = import.addNewRecordsFromText(drinkFile({ { QStringLiteral("Gin &amp; Tonic"),
                                               { QStringLiteral("2 oz|Gin|N|"), QStringLiteral("4 oz|Tonic Water|Y|7"),
                                                   QStringLiteral("1 wedge|Lime|Y||Y") } } }),
                QStringLiteral("test"));
        QCOMPARE(result.added, 1);
        // Lines of a file without the mark are required; the garnish is optional.
        QCOMPARE(
            store.scalar("SELECT group_concat(Optional, '') FROM (SELECT Optional FROM DrinkInfo ORDER BY rowid)"), 1);
        // The file's "Gin &amp; Tonic" arrives as "Gin & Tonic" and is found under its upper-case
        // form. It gets id 1 because the store starts empty.
        const qint32 id = store.db->FindDrinkId(QStringLiteral("GIN & TONIC"));
        QCOMPARE(id, 1);
        // Ordering by DrinkInfo.rowid checks that lines are inserted in the order the file lists
        // them. Amounts are stored encoded, hence DecodeText below.
        SqlQuery lines = store.db->OpenReadRecordset(
            "SELECT Ingredients.Ingredient, DrinkInfo.Amount FROM DrinkInfo INNER JOIN Ingredients "
            "ON DrinkInfo.IngID = Ingredients.ID WHERE DrinkID = ? ORDER BY DrinkInfo.rowid",
            id);
        QStringList stored;
        while (lines.next())
            stored << lines.text(0) + u'|' + DecodeText(lines.text(1));
        QCOMPARE(stored, (QStringList { u"Gin|2 oz"_s, u"Tonic Water|4 oz"_s, u"Lime|1 wedge"_s }));
        // "Tonic Water|Y|7" must give NonAlcohol 1 with substitute '7'. Gin's empty substitute
        // field must be stored as NULL, not as an empty string.
        QCOMPARE(store.scalar("SELECT NonAlcohol = 1 AND Substitute = '7' FROM Ingredients WHERE Ingredient = "
                              "'Tonic Water'"),
            1);
        QCOMPARE(
            store.scalar("SELECT NonAlcohol = 0 AND Substitute IS NULL FROM Ingredients WHERE Ingredient = 'Gin'"), 1);
    }

    // Three drinks are offered. "Daiquiri" matches the bar's "DAIQUIRI" and is skipped. "mai tai"
    // is added with id 2. "MAI TAI", later in the same file, matches the drink just added and is
    // skipped, so the result is 1 added and 2 skipped.
    void skipsDrinksThatExistInAnyLetterCase()
    {
        StoreFixture store;
        store.addIngredient(1, QStringLiteral("Rum"));
        store.addDrink(1, QStringLiteral("DAIQUIRI"), { 1 });
        DrinkFileImport import(*store.db);
        const auto result = import.addNewRecordsFromText(
            drinkFile({ { QStringLiteral("Daiquiri"), { QStringLiteral("2 oz|Rum|N|") } },
                { QStringLiteral("mai tai"), { QStringLiteral("2 oz|Rum|N|") } },
                { QStringLiteral("MAI TAI"), { QStringLiteral("1 oz|Orgeat|Y|") } } }),
            QStringLiteral("test"));
        QCOMPARE(result.added, 1);
        QCOMPARE(result.skipped, 2);
        QCOMPARE(store.db->FindDrinkId(QStringLiteral("MAI TAI")), 2);
        // Orgeat appears only in the skipped drink, so no ingredient is created for it.
        QCOMPARE(store.db->FindIngredientId(QStringLiteral("Orgeat")), -1);
        // Two lines in total: the one the fixture gave DAIQUIRI and the one from the added mai
        // tai.
        QCOMPARE(store.scalar("SELECT COUNT(*) FROM DrinkInfo"), 2);
    }

    // Each row gives a conflict policy, every drink name with its first amount as it should be
    // stored afterwards, and the summary text. The bar starts with PALOMA and PALOMA (2), each
    // holding "1 oz".
    void aDrinkOfATakenNameIsSkippedRenamedOrReplaced_data()
    {
        QTest::addColumn<int>("onConflict");
        QTest::addColumn<QStringList>("drinks"); // every drink afterwards, with its first line's amount
        QTest::addColumn<QString>("summary");
        // Skip: the file's Paloma is left out and only Rosita is added, so the bar's two drinks
        // keep "1 oz".
        QTest::newRow("skip") << int(DrinkFileImport::OnConflict::Skip)
                              << QStringList { u"PALOMA:1 oz"_s, u"PALOMA (2):1 oz"_s, u"ROSITA:3 oz"_s }
                              << u"1 drink added, 1 skipped because a drink of the same name exists."_s;
        // Rename: PALOMA and PALOMA (2) are both taken, so the file's Paloma is stored as PALOMA
        // (3) with its own "2 oz".
        QTest::newRow("rename") << int(DrinkFileImport::OnConflict::Rename)
                                << QStringList { u"PALOMA:1 oz"_s, u"PALOMA (2):1 oz"_s, u"PALOMA (3):2 oz"_s,
                                       u"ROSITA:3 oz"_s }
                                << u"2 drinks added, 1 of them under a new name."_s;
        // Replace: PALOMA now holds the file's "2 oz" while PALOMA (2) is untouched. The replaced
        // drink still counts among the two added.
        QTest::newRow("replace") << int(DrinkFileImport::OnConflict::Replace)
                                 << QStringList { u"PALOMA:2 oz"_s, u"PALOMA (2):1 oz"_s, u"ROSITA:3 oz"_s }
                                 << u"2 drinks added, 1 of them in place of a drink of the same name."_s;
    }

    // A drink whose name the bar has: left out, added under the first free name, or put in place of the bar's.
    void aDrinkOfATakenNameIsSkippedRenamedOrReplaced()
    {
        // The policy travels as an int in the data table and is cast back to OnConflict when the
        // importer is built.
        QFETCH(int, onConflict);
        QFETCH(QStringList, drinks);
        QFETCH(QString, summary);
        StoreFixture store;
        store.addIngredient(1, u"Tequila"_s);
        store.addDrink(1, u"PALOMA"_s, { 1 });
        store.addDrink(2, u"PALOMA (2)"_s, { 1 });
        DrinkFileImport import(*store.db, DrinkFileImport::OnConflict(onConflict));
        const QByteArray file
            = drinkFile({ { u" Paloma "_s, { u"2 oz|Tequila|N|"_s } }, { u"Rosita"_s, { u"3 oz|Tequila|N|"_s } } });
        // namesTaken works on drinks parsed by readDrinkFile before anything is written. It
        // reports only PALOMA, as Rosita is free.
        QCOMPARE(import.namesTaken(readDrinkFile(file, u"test"_s)), QStringList { u"PALOMA"_s });
        QCOMPARE(DrinkFileImport::summary(import.addNewRecordsFromText(file, u"test"_s)), summary);
        QStringList stored;
        SqlQuery query = store.db->OpenReadRecordset("SELECT d.Name, i.Amount FROM Drinks d JOIN DrinkInfo i "
                                                     "ON i.DrinkID = d.ID ORDER BY d.ID");
        while (query.next())
            stored << DecodeText(query.text(0)) + u':' + DecodeText(query.text(1));
        // Both lists are sorted, so the comparison does not depend on which ids the import handed
        // out.
        stored.sort();
        drinks.sort();
        QCOMPARE(stored, drinks);
        // Whatever the policy, the store's flag check must find nothing to report after the
        // import.
        QVERIFY(store.db->checkViewFlags().isEmpty());
    }

    // Names the bar knows another way land on its bottles, and the summary says which.
    void namesLandOnTheBarsBottlesAndSaySo()
    {
        StoreFixture store;
        store.addIngredient(1, u"Tequila"_s);
        store.addIngredient(2, u"Lime Juice"_s, true);
        DrinkFileImport import(*store.db);
        const auto result = import.addNewRecordsFromText(
            drinkFile({ { u"Tequila Sour"_s,
                { u"2 oz|Blanco Tequila|N|"_s, u"1 oz|fresh lime juice|Y|"_s, u"1 oz|Agave Syrup|Y|"_s } } }),
            u"test"_s);
        // "Blanco Tequila" resolves to Tequila and "fresh lime juice" to Lime Juice. Only Agave
        // Syrup matches nothing, giving two plus one ingredients.
        QCOMPARE(store.scalar("SELECT COUNT(*) FROM Ingredients"), 3); // only the agave syrup is new
        // The summary lists each name taken as an existing bottle, in the order the lines appear.
        QCOMPARE(DrinkFileImport::summary(result),
            u"1 drink added. Taken as bottles the bar has: Blanco Tequila as Tequila, fresh lime juice as Lime Juice."_s);
    }

    // An ingredient is created once, with the file's marks; an existing one keeps its own.
    void createsMissingIngredientsOnce()
    {
        // Drink A brings Falernum marked "y|" and lime juice marked "Y|3". Drink B brings Falernum
        // again marked "Y|9".
        StoreFixture store;
        store.addIngredient(1, QStringLiteral("Lime Juice"), false, false);
        DrinkFileImport import(*store.db);
        import.addNewRecordsFromText(drinkFile({ { QStringLiteral("A"),
                                                     { QStringLiteral("1 oz|Falernum|y|"),
                                                         QStringLiteral("1 oz|lime juice|Y|3") } },
                                         { QStringLiteral("B"),
                                             { QStringLiteral("1 oz|Falernum|Y|9") } } }),
            QStringLiteral("test"));
        // Falernum is created once, as ID 2, and "lime juice" resolves to the existing Lime Juice,
        // so there are two ingredients.
        QCOMPARE(store.scalar("SELECT COUNT(*) FROM Ingredients"), 2);
        // Falernum keeps the marks of its first occurrence. The lowercase "y" leaves NonAlcohol at
        // 0 and the empty substitute gives NULL, and drink B's "Y|9" changes neither.
        QCOMPARE(store.scalar("SELECT NonAlcohol = 0 AND Substitute IS NULL FROM Ingredients WHERE ID = 2"), 1);
        // Lime Juice keeps its own marks although drink A's line carries "Y|3".
        QCOMPARE(store.scalar("SELECT NonAlcohol = 0 AND Substitute IS NULL FROM Ingredients WHERE ID = 1"), 1);
        // Both drinks' Falernum lines point at the single ingredient created.
        QCOMPARE(store.scalar("SELECT COUNT(*) FROM DrinkInfo WHERE IngID = 2"), 2);
    }

    // Names in other alphabets and accent forms are the same names: no look-alike twins, no second drink.
    void importMatchesNamesWhateverTheirForm()
    {
        StoreFixture store;
        store.addIngredient(1, QStringLiteral("Crème De Cacao"));
        // The bar's name uses a precomposed Ñ, while the file below spells it with n plus a
        // combining tilde.
        store.addDrink(1, QStringLiteral("CAIPIRIÑA"), { 1 });
        DrinkFileImport import(*store.db);
        const auto result = import.addNewRecordsFromText(
            drinkFile({ { QStringLiteral("caipirin\u0303a"), { QStringLiteral("2 oz|Cachaça|N|") } },
                { QStringLiteral("Brandy Alexander"),
                    { QStringLiteral("1 oz|CRE\u0300ME DE CACAO|N|"), QStringLiteral("1 oz|crème de cacao|N|") } } }),
            QStringLiteral("test"));
        QCOMPARE(result.added, 1);
        QCOMPARE(result.skipped, 1);
        QCOMPARE(store.scalar("SELECT COUNT(*) FROM Ingredients"), 1);
        // Three lines point at ingredient 1: the fixture drink's line and both lines of Brandy
        // Alexander.
        QCOMPARE(store.scalar("SELECT COUNT(*) FROM DrinkInfo WHERE IngID = 1"), 3);
    }

    void drinkWithoutLinesGetsItsFlagsComputed()
    {
        StoreFixture store;
        // This setting is turned on so that the import computes each new drink's NonAlcoholic
        // flag.
        store.db->ExecuteSql("UPDATE Settings SET NonAlcoholicUpdate = 1");
        DrinkFileImport import(*store.db);
        import.addNewRecordsFromText(drinkFile({ { QStringLiteral("Empty"), {} },
                                         { QStringLiteral("Water"),
                                             { QStringLiteral("1 glass|Water|Y|") } } }),
            QStringLiteral("test"));
        QCOMPARE(store.scalar("SELECT COUNT(*) FROM Drinks"), 2);
        // The drink with no lines still gets its flag computed, and the result is 0.
        QCOMPARE(store.scalar("SELECT NonAlcoholic FROM Drinks WHERE ID = 1"), 0);
        // A drink whose only line is marked non-alcoholic gets the flag 1.
        QCOMPARE(store.scalar("SELECT NonAlcoholic FROM Drinks WHERE ID = 2"), 1);
    }

    // Every row here must make the import throw DrinkFileError and leave the store empty, as
    // badFilesChangeNothing checks.
    void badFilesChangeNothing_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::newRow("not xml") << QByteArray("<drinks><drink><name>X</name>");
        // The first drink is valid and only the second lacks a glass, yet nothing at all may be
        // stored.
        QTest::newRow("missing glass") << QByteArray(
            "<drinks><drink><name>OK</name><directions/><glassType>1</glassType><ingredients/></drink>"
            "<drink><name>X</name><directions/><ingredients/></drink></drinks>");
        QTest::newRow("glass not a number")
            << QByteArray("<drinks><drink><name>X</name><directions/><glassType>tall</glassType><ingredients/>"
                          "</drink></drinks>");
        QTest::newRow("line without amount")
            << QByteArray("<drinks><drink><name>X</name><directions/><glassType>1</glassType><ingredients>"
                          "<ingredient><type>Gin</type></ingredient></ingredients></drink></drinks>");
        QTest::newRow("blank name") << QByteArray(
            "<drinks><drink><name>  </name><directions/><glassType>1</glassType><ingredients/></drink></drinks>");
        // A character reference to NUL inside directions.
        QTest::newRow("NUL character") << QByteArray("<drinks><drink><name>X</name><directions>Stir&#0;then shake"
                                                     "</directions><glassType>1</glassType><ingredients/></drink>"
                                                     "</drinks>");
        // The byte 0xE8 alone is not valid UTF-8, and the file declares no other encoding.
        QTest::newRow("invalid UTF-8") << QByteArray("<drinks><drink><name>Cr\xe8me</name><directions/><glassType>1"
                                                     "</glassType><ingredients/></drink></drinks>");
        QTest::newRow("unknown encoding") << QByteArray(
            "<?xml version=\"1.0\" encoding=\"koi8-r\"?><drinks><drink><name>X</name><directions/><glassType>1"
            "</glassType><ingredients/></drink></drinks>");
        QByteArray many = "<drinks>";
        // 32768 entries, one more than 32767.
        for (int i = 0; i < 32768; ++i)
            many += "<d><name>D" + QByteArray::number(i)
                + "</name><directions/><glassType>1</glassType><ingredients/></d>";
        QTest::newRow("more than 32767 drinks") << many + "</drinks>";
        // One ingredient line more than ExchangedDrink::kMostLines.
        QTest::newRow("more lines than a drink holds")
            << "<drinks><drink><name>PUNCH</name><directions/><glassType>1</glassType><ingredients>"
                + QByteArray("<ingredient><amount>1 oz</amount><type>Gin</type></ingredient>")
                      .repeated(ExchangedDrink::kMostLines + 1)
                + "</ingredients></drink></drinks>";
        // Characters no drink may hold, named with their place.
        QTest::newRow("lone surrogate reference")
            << QByteArray("<drinks><drink><name>X&#xD800;</name><directions/>"
                          "<glassType>1</glassType><ingredients/></drink></drinks>");
        QTest::newRow("control character reference in a name")
            << QByteArray("<drinks><drink><name>X&#1;</name><directions/><glassType>1</glassType><ingredients/>"
                          "</drink></drinks>");
        QTest::newRow("escape sequence in an ingredient")
            << QByteArray("<drinks><drink><name>X</name><directions/><glassType>1</glassType><ingredients>"
                          "<ingredient><amount>1 oz</amount><type>Gin&#27;[31m</type></ingredient></ingredients>"
                          "</drink></drinks>");
        // A line feed reference in a name is refused, while directionsKeepTabsAndLineBreaks
        // accepts the same reference in directions.
        QTest::newRow("line break in a name") << QByteArray("<drinks><drink><name>X&#10;Y</name><directions/>"
                                                            "<glassType>1</glassType><ingredients/></drink></drinks>");
        // A picture the exchange would not carry: other bytes, broken base64, too large, a name that is no name.
        const auto withPicture = [](const QByteArray &picture) -> QByteArray {
            return "<drinks><drink><name>X</name><directions/><glassType>1</glassType><ingredients/>" + picture
                + "</drink></drinks>";
        };
        // Valid base64 whose decoded bytes do not begin with the PNG signature.
        QTest::newRow("picture of other bytes")
            << withPicture("<picture encoding=\"base64\">" + QByteArray("MZ executable").toBase64() + "</picture>");
        QTest::newRow("picture not base64") << withPicture("<picture encoding=\"base64\">iVBO*&amp;%</picture>");
        // The PNG signature followed by 512 KiB of filler, so the decoded picture is eight bytes
        // over 512 KiB.
        QTest::newRow("picture over 512 KiB") << withPicture("<picture encoding=\"base64\">"
            + QByteArray(QByteArray("\x89PNG\r\n\x1A\n") + QByteArray(512 * 1024, 'x')).toBase64() + "</picture>");
        // A picture element holding a relative path instead of a picture name.
        QTest::newRow("picture named as a path") << withPicture("<picture>../../etc/passwd</picture>");
        // 200000 nested elements inside directions.
        const int depth = 200000;
        QTest::newRow("markup nested 200000 deep") << "<drinks><drink><name>X</name><directions>"
                + QByteArray("<b>").repeated(depth) + QByteArray("</b>").repeated(depth)
                + "</directions><glassType>1</glassType><ingredients/></drink></drinks>";
    }

    // The texts of a file reach the database exactly: all of an element's text, older code pages converted.
    void textsArriveWhole_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("directions");
        QTest::addColumn<QString>("ingredient");
        // Text split by an XML comment must reach the database joined: "Pour the cassis" plus ",
        // then the wine.". The ingredient is stored capitalised word by word as "Crème De Cassis".
        QTest::newRow("comment inside directions")
            << QByteArray("<drinks><drink><name>Kir</name><directions>Pour the cassis<!-- first -->, then the wine."
                          "</directions><glassType>1</glassType><ingredients><ingredient><amount>1 oz</amount>"
                          "<type>Crème de cassis</type><noAlcohol>N</noAlcohol><substitute/></ingredient>"
                          "</ingredients></drink></drinks>")
            << QStringLiteral("KIR") << QStringLiteral("Pour the cassis, then the wine.")
            << QStringLiteral("Crème De Cassis");
        // In windows-1252 the byte 0x96 is an en dash and 0x92 a right single quotation mark, so
        // both texts must arrive converted to those characters.
        QTest::newRow("windows-1252") << QByteArray(
            "<?xml version=\"1.0\" encoding=\"windows-1252\"?><drinks><drink><name>Sazerac</name>"
            "<directions>Rinse \x96 stir.</directions><glassType>1</glassType><ingredients><ingredient>"
            "<amount>3 dashes</amount><type>Peychaud\x92s Bitters</type><noAlcohol>N</noAlcohol>"
            "<substitute/></ingredient></ingredients></drink></drinks>")
                                      << QStringLiteral("SAZERAC") << QStringLiteral("Rinse – stir.")
                                      << QStringLiteral("Peychaud’s Bitters");
        // Names arrive upper-cased, while "Kahlúa", already capitalised, is stored unchanged.
        QTest::newRow("utf-8 accents") << drinkFile(
            { { QStringLiteral("Black Russian"), { QStringLiteral("1 oz|Kahlúa|N|") } } })
                                       << QStringLiteral("BLACK RUSSIAN") << QStringLiteral("Shake & strain.")
                                       << QStringLiteral("Kahlúa");
    }

    void textsArriveWhole()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QString, name);
        QFETCH(QString, directions);
        QFETCH(QString, ingredient);
        StoreFixture store;
        DrinkFileImport import(*store.db);
        // Each row holds exactly one drink, so exactly one must be added.
        QCOMPARE(import.addNewRecordsFromText(xml, QStringLiteral("test")).added, 1);
        SqlQuery drink = store.db->OpenReadRecordset("SELECT Name, Description FROM Drinks");
        QVERIFY(drink.next());
        QCOMPARE(DecodeText(drink.text(0)), name);
        QCOMPARE(DecodeText(drink.text(1)), directions);
        // The row's only ingredient is the first created in an empty store, so it has id 1.
        QCOMPARE(store.db->GetIngredientName(1), ingredient);
    }

    // An error names the file and quotes at most 80 characters of a value.
    void errorsQuoteShortly()
    {
        StoreFixture store;
        DrinkFileImport import(*store.db);
        // A 500-character name, with an invalid glass value below, forces an error whose quote of
        // the name must be shortened.
        const QByteArray longName(500, 'N');
        try {
            import.addNewRecordsFromText("<drinks><drink><name>" + longName
                    + "</name><directions/><glassType>tall</glassType><ingredients/></drink></drinks>",
                QStringLiteral("drinks.xml"));
            QFAIL("no error");
        } catch (const DrinkFileError &error) {
            QVERIFY(error.message().startsWith(QStringLiteral("drinks.xml")));
            // A quote of at most 80 characters plus the file name keeps the message under 200. The
            // full 500-character name would exceed that.
            QVERIFY2(error.message().size() < 200, qPrintable(error.message()));
        }
    }

    void badFilesChangeNothing()
    {
        QFETCH(QByteArray, xml);
        StoreFixture store;
        DrinkFileImport import(*store.db);
        QVERIFY_THROWS_EXCEPTION(DrinkFileError, import.addNewRecordsFromText(xml, QStringLiteral("test")));
        // The sum of drinks and ingredients is 0 only when neither table got a row, which proves
        // the refused file was not partly stored.
        QCOMPARE(store.scalar("SELECT (SELECT COUNT(*) FROM Drinks) + (SELECT COUNT(*) FROM Ingredients)"), 0);
    }

    // Tabs and line breaks belong in directions.
    void directionsKeepTabsAndLineBreaks()
    {
        StoreFixture store;
        DrinkFileImport import(*store.db);
        QCOMPARE(
            import
                .addNewRecordsFromText("<drinks><drink><name>X</name><directions>Stir.&#10;&#9;Strain.</directions>"
                                       "<glassType>1</glassType><ingredients/></drink></drinks>",
                    QStringLiteral("test"))
                .added,
            1);
    }

    void endlessInputIsCutShort_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("said");
        // Each format has its own size limit, and the message names the path, the kind of file and
        // that limit.
        QTest::newRow("a drink file") << int(RecipeFiles::Format::DrinkFile)
                                      << u"/dev/zero is larger than a drink file can be (64 MiB)."_s;
        QTest::newRow("a web page") << int(RecipeFiles::Format::WebPage)
                                    << u"/dev/zero is larger than a web page can be (16 MiB)."_s;
    }

    // A device or a pipe is read no further than a file of its kind can be long.
    void endlessInputIsCutShort()
    {
        QFETCH(int, format);
        QFETCH(QString, said);
        StoreFixture store;
        try {
            // /dev/zero never ends, so the import can only stop at the format's size limit.
            RecipeFiles::import(*store.db, u"/dev/zero"_s, RecipeFiles::Format(format));
            QFAIL("no error");
        } catch (const DrinkFileError &error) {
            QCOMPARE(error.message(), said);
        }
    }

    void missingFileIsReported()
    {
        StoreFixture store;
        DrinkFileImport import(*store.db);
        // The path lies in the fixture's folder, but no file was created there.
        QVERIFY_THROWS_EXCEPTION(
            DrinkFileError, import.AddNewRecordsToDatabase(store.dir() + QStringLiteral("/missing.xml")));
    }

    // What the writer writes, the reader reads back exactly: line breaks with their CR, markup characters, accents.
    void writtenDrinksReadBackExactly()
    {
        ExchangedDrink drink;
        // The name carries &, < and >, and the directions carry CRLF line breaks, a tab and
        // typographic quotes, so writing must escape them and reading must restore them unchanged.
        drink.name = QStringLiteral("Gin & Tonic <No. 2>");
        drink.directions = QStringLiteral("Build over ice.\r\nTop with “tonic” > 5 cl.\r\n\tDone.");
        drink.glassType = 7;
        drink.lines = { { QStringLiteral("1½ oz"), QStringLiteral("Peychaud’s Gin"), false, QStringLiteral("3") },
            { QStringLiteral("top"), QStringLiteral("Jalapeño Tonic"), true, QString() } };
        // Without optional lines or a picture the file is exactly what earlier versions wrote; a garnish adds one
        // element, a picture another.
        QVERIFY(!drinkFileOf({ drink }).contains("optional"));
        QVERIFY(!drinkFileOf({ drink }).contains("picture"));
        QVERIFY(!drinkFileOf({ drink }).contains("abv"));
        drink.lines[1].optional = true;
        drink.lines[0].abv = 41.2;
        drink.lines[1].abv = 0.0;
        // The picture starts with the PNG signature. The (data, 11) constructor keeps the embedded
        // NUL byte among the 11 bytes that follow.
        drink.picture = QByteArray("\x89PNG\r\n\x1A\n") + QByteArray("\0\1\2 pixels", 11);
        // The copy carries no picture bytes, only a picture name of 64 'a' characters plus ".png".
        ExchangedDrink published = drink;
        published.picture.clear();
        published.pictureName = QString(64, u'a') + u".png"_s;
        const QByteArray written = drinkFileOf({ drink, published });
        // Both drinks have their second line marked optional, so the mark is written twice.
        QCOMPARE(written.count("<optional>Y</optional>"), 2);
        const QList<ExchangedDrink> read = readDrinkFile(written, QStringLiteral("written"));
        QCOMPARE(read.size(), 2);
        // The first drink comes back with its bytes and no name, the second with its name and no
        // bytes.
        QCOMPARE(read[0].picture, drink.picture);
        QVERIFY(read[0].pictureName.isEmpty());
        QVERIFY(read[1].picture.isEmpty());
        QCOMPARE(read[1].pictureName, published.pictureName);
        QCOMPARE(read[0].name, drink.name);
        QCOMPARE(read[0].directions, drink.directions);
        QCOMPARE(read[0].glassType, 7);
        QCOMPARE(read[0].lines.size(), 2);
        // Every field of both lines must survive, including the strengths 41.2 and 0.0 and the
        // optional mark.
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(read[0].lines[i].amount, drink.lines[i].amount);
            QCOMPARE(read[0].lines[i].type, drink.lines[i].type);
            QCOMPARE(read[0].lines[i].noAlcohol, drink.lines[i].noAlcohol);
            QCOMPARE(read[0].lines[i].substitute, drink.lines[i].substitute);
            QCOMPARE(read[0].lines[i].optional, drink.lines[i].optional);
            QCOMPARE(read[0].lines[i].abv, drink.lines[i].abv);
        }
    }

    // A strength in the file fills one the bar does not know, and never changes one it knows; new ingredients take
    // it. A strength outside 0 to 100 refuses the file.
    void strengthsComeWithTheirIngredients()
    {
        StoreFixture store;
        // Gin is given no strength, while Campari's is set to 25 below.
        store.addIngredient(1, u"Gin"_s);
        store.addIngredient(2, u"Campari"_s);
        store.db->ExecuteSql("UPDATE Ingredients SET ABV = 25 WHERE ID = 2");
        // The replacements give Gin 47 and Campari 28.5. The third pattern only matches at the end
        // of the last ingredient, so Sweet Vermouth gets 16.
        const QByteArray xml
            = drinkFile({ { u"NEGRONI"_s,
                            QStringList { u"1 oz|Gin|N|"_s, u"1 oz|Campari|N|"_s, u"1 oz|Sweet Vermouth|N|"_s } } })
                  .replace("<type>Gin</type><noAlcohol>N</noAlcohol><substitute></substitute>",
                      "<type>Gin</type><noAlcohol>N</noAlcohol><substitute></substitute><abv>47</abv>")
                  .replace("<type>Campari</type><noAlcohol>N</noAlcohol><substitute></substitute>",
                      "<type>Campari</type><noAlcohol>N</noAlcohol><substitute></substitute><abv>28.5</abv>")
                  .replace("<substitute></substitute></ingredient></ingredients>",
                      "<substitute></substitute><abv>16</abv></ingredient></ingredients>");
        DrinkFileImport(*store.db).addNewRecordsFromText(xml, u"negroni.xml"_s);
        SqlQuery strengths = store.db->OpenReadRecordset("SELECT Ingredient, ABV FROM Ingredients ORDER BY ID");
        QStringList found;
        while (strengths.next())
            found.append(strengths.text(0) + u'=' + strengths.text(1));
        // Gin, which had no strength, takes the file's 47. Campari keeps its 25 over the file's
        // 28.5. The newly created Sweet Vermouth takes 16.
        QCOMPARE(found, (QStringList { u"Gin=47.0"_s, u"Campari=25.0"_s, u"Sweet Vermouth=16.0"_s }));

        // A second, empty store, so the refused file can be shown to create nothing.
        StoreFixture other;
        QByteArray tooStrong = xml;
        tooStrong.replace("<abv>47</abv>", "<abv>147</abv>");
        try {
            DrinkFileImport(*other.db).addNewRecordsFromText(tooStrong, u"negroni.xml"_s);
            QFAIL("the file was read");
        } catch (const DrinkFileError &error) {
            // Drinks and ingredients are counted from 1 in the message, so the Gin line is "drink
            // 1, ingredient 1".
            QCOMPARE(error.message(),
                u"negroni.xml: drink 1, ingredient 1: its strength (<abv>) is not a number from 0 to 100."_s);
        }
        // Sweet Vermouth's valid line is not stored either, because the whole file is refused.
        QCOMPARE(other.scalar("SELECT COUNT(*) FROM Ingredients"), 0);
    }
};

QTEST_GUILESS_MAIN(TestDrinkFileImport)
#include "tst_drinkfileimport.moc"
