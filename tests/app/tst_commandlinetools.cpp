// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLineTools.h"
#include "common/PortableProgram.h"
#include "common/StoreFixture.h"
#include "store/DrinkDetail.h"
#include "store/DrinkNeeds.h"
#include "store/DrinkWords.h"
#include "store/RecipeBackups.h"

#include <QDir>
#include <QProcess>

#include <QBuffer>
#include <QTest>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace {

// Two drinks with accented and typographic characters and an escaped ampersand, so that the tests
// can check the text survives import and export unchanged. Champagne's substitute value 3 is
// checked after a round trip.
const QByteArray kClassics = R"(<?xml version="1.0" encoding="utf-8" ?>
<drinks>
 <drink><name>Kir Royale</name><directions>Pour the cassis, top with champagne &amp; serve.</directions>
  <glassType>4</glassType><ingredients>
   <ingredient><amount>1/2 oz</amount><type>Crème de cassis</type><noAlcohol>N</noAlcohol><substitute/></ingredient>
   <ingredient><amount>5 oz</amount><type>Champagne</type><noAlcohol>N</noAlcohol><substitute>3</substitute></ingredient>
  </ingredients></drink>
 <drink><name>Sazerac</name><directions>Rinse with absinthe – stir the rest.</directions>
  <glassType>15</glassType><ingredients>
   <ingredient><amount>3 dashes</amount><type>Peychaud’s Bitters</type><noAlcohol>N</noAlcohol><substitute/></ingredient>
   <ingredient><amount>1 oz</amount><type>Kahlúa</type><noAlcohol>N</noAlcohol><substitute/></ingredient>
  </ingredients></drink>
</drinks>
)";

// Returns the file's full path, or an empty string when it cannot be opened; how much was written
// is not checked.
QString writeFile(const QString &dir, const QString &name, const QByteArray &content)
{
    QFile file(dir + u'/' + name);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(content);
    return file.fileName();
}

} // namespace

// pourwell --import and --export: drink files for scripts, all or nothing.
class TestCommandLineTools : public QObject
{
    Q_OBJECT

private slots:
    void importReportsAndExportReadsBack()
    {
        StoreFixture store;
        const QString file = writeFile(store.dir(), u"classics.xml"_s, kClassics);
        QString out;
        QString err;
        QTextStream outStream(&out);
        QTextStream errStream(&err);
        // The same file twice in one call: the first pass adds both drinks, and the second skips
        // both because skipping is the default on a clash. Each file gets its own output line and
        // the status stays 0.
        QCOMPARE(CommandLineTools::importFiles(*store.db, { file, file }, outStream, errStream), 0);
        QCOMPARE(out,
            file + u": 2 drinks added.\n"_s + file
                + u": 0 drinks added, 2 skipped because a drink of the same name exists.\n"_s);

        QBuffer exported;
        exported.open(QIODevice::WriteOnly);
        // Names are matched without regard to case: "sazerac" and "KIR ROYALE" both find their
        // drinks.
        QCOMPARE(CommandLineTools::exportDrinks(*store.db, { u"sazerac"_s, u"KIR ROYALE"_s }, exported, errStream), 0);

        // The exported file brings both drinks into another database exactly as they were.
        StoreFixture other;
        const QString copy = writeFile(other.dir(), u"exported.xml"_s, exported.data());
        QCOMPARE(CommandLineTools::importFiles(*other.db, { copy }, outStream, errStream), 0);
        const auto sazerac = readRecipeText(*other.db, other.db->FindDrinkId(u"SAZERAC"_s));
        QVERIFY(sazerac);
        QCOMPARE(sazerac->directions, u"Rinse with absinthe – stir the rest."_s);
        QCOMPARE(sazerac->lines.at(0).second, u"Peychaud’s Bitters"_s);
        QCOMPARE(sazerac->lines.at(1).second, u"Kahlúa"_s);
        const auto kir = readRecipeText(*other.db, other.db->FindDrinkId(u"KIR ROYALE"_s));
        // The file's "Crème de cassis" comes back as "Crème De Cassis", each word capitalised,
        // with the accent kept.
        QCOMPARE(kir->lines.at(0).second, u"Crème De Cassis"_s);
        QCOMPARE(kir->directions, u"Pour the cassis, top with champagne & serve."_s);
        // The substitute number travels through export and import along with the text.
        QCOMPARE(other.scalar("SELECT Substitute FROM Ingredients WHERE Ingredient = 'Champagne'"), 3);
    }

    // Every drink out as schema.org recipes, the format told by the file's name, and into another database.
    void recipesTravelAsJsonLd()
    {
        StoreFixture store;
        const QString file = writeFile(store.dir(), u"classics.xml"_s, kClassics);
        QString out;
        QString err;
        QTextStream outStream(&out);
        QTextStream errStream(&err);
        QCOMPARE(CommandLineTools::importFiles(*store.db, { file }, outStream, errStream), 0);
        QBuffer exported;
        exported.open(QIODevice::WriteOnly);
        // An empty name list exports every drink, and the file name ending in .jsonld picks the
        // format when none is named.
        QCOMPARE(CommandLineTools::exportDrinks(*store.db, {}, exported, errStream, { {}, u"bar.jsonld"_s, true }), 0);
        QVERIFY(exported.data().contains("\"@type\": \"Recipe\""));

        StoreFixture other;
        const QString copy = writeFile(other.dir(), u"bar.jsonld"_s, exported.data());
        out.clear();
        QCOMPARE(CommandLineTools::importFiles(*other.db, { copy }, outStream, errStream), 0);
        QCOMPARE(out, copy + u": 2 drinks added.\n"_s);
        const auto kir = readRecipeText(*other.db, other.db->FindDrinkId(u"KIR ROYALE"_s));
        QVERIFY(kir);
        QCOMPARE(kir->lines.at(0).second, u"Crème De Cassis"_s);
        // Named outright, the format wins over the name: a drink file read as JSON-LD is refused.
        QCOMPARE(CommandLineTools::importFiles(*other.db, { file }, outStream, errStream, u"jsonld"_s), 1);
        QVERIFY(err.contains(u"is not readable JSON"_s));
        // An unknown format name is a usage error with status 2, unlike unreadable content, which
        // gives 1.
        QCOMPARE(CommandLineTools::importFiles(*other.db, { copy }, outStream, errStream, u"yaml"_s), 2);
        QVERIFY(err.contains(u"there is no format \"yaml\""_s));
    }

    // Spreadsheets: the drink list and the stock out as CSV, and the stock in from a list of names.
    void listsTravelAsCsv()
    {
        StoreFixture store;
        const QString file = writeFile(store.dir(), u"classics.xml"_s, kClassics);
        QString out;
        QString err;
        QTextStream outStream(&out);
        QTextStream errStream(&err);
        QCOMPARE(CommandLineTools::importFiles(*store.db, { file }, outStream, errStream), 0);
        QBuffer drinks;
        drinks.open(QIODevice::WriteOnly);
        // Here the first option field names the format outright, so no file name is needed.
        QCOMPARE(CommandLineTools::exportDrinks(
                     *store.db, { u"Sazerac"_s }, drinks, errStream, { u"csv"_s, QString(), false }),
            0);
        // The CSV output begins with fixed leading bytes and then a quoted header row.
        QVERIFY(drinks.data().startsWith("\xEF\xBB\xBF\"Name\",\"Glass\",\"Ingredients\""));
        // The drink appears as SAZERAC, though the drink file spelled it Sazerac.
        QVERIFY(drinks.data().contains("\"SAZERAC\""));

        // The stock file has no header line: one name per line, and the Gin line carries control
        // characters.
        const QString stock = writeFile(store.dir(), u"bar.csv"_s, "Champagne\nMoonshine\nGin\x1b[2J\x07\n");
        out.clear();
        // Unknown names give status 1 and an error, yet the known one is still put in stock, as
        // the out line shows; unlike drink import, this is not all or nothing.
        QCOMPARE(CommandLineTools::importStock(*store.db, stock, outStream, errStream), 1);
        QCOMPARE(out, u"in stock: Champagne\n"_s);
        QVERIFY(err.contains(u"no ingredient is named \"Moonshine\""_s));
        // A name from the file cannot clear or recolour the terminal it is printed on.
        QVERIFY2(err.contains(u"no ingredient is named \"Gin\\x1b[2J\\x07\""_s), qPrintable(err));
        QBuffer list;
        list.open(QIODevice::WriteOnly);
        QCOMPARE(CommandLineTools::exportList(*store.db, u"stock"_s, list, errStream), 0);
        // The stock list comes out with quoted fields and CRLF line ends, holding only the one
        // name marked in stock above.
        QCOMPARE(list.data(), QByteArray("\xEF\xBB\xBF\"Ingredient\"\r\n\"Champagne\"\r\n"));
        // An unknown list name is a usage error, status 2.
        QCOMPARE(CommandLineTools::exportList(*store.db, u"cellar"_s, list, errStream), 2);
    }

    // One document cut off mid-element, and one well-formed document whose root is not a drink
    // list.
    void badFileChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("cut short") << QByteArray("<drinks><drink>");
        QTest::newRow("not a drink list") << QByteArray("<x/>");
    }

    // A bad file among good ones: the reason is printed, the exit status is 1 and nothing is imported.
    void badFileChangesNothing()
    {
        QFETCH(QByteArray, content);
        StoreFixture store;
        const QString good = writeFile(store.dir(), u"good.xml"_s, kClassics);
        const QString bad = writeFile(store.dir(), u"bad.xml"_s, content);
        QString out;
        QString err;
        QTextStream outStream(&out);
        QTextStream errStream(&err);
        // The good file comes first, yet its drinks are not kept either, because a failure in any
        // file rolls back the whole import.
        QCOMPARE(CommandLineTools::importFiles(*store.db, { good, bad }, outStream, errStream), 1);
        QVERIFY(err.contains(u"bad.xml"_s));
        // Ingredients are checked as well as drinks, so no part of the good file's import is left
        // behind.
        QCOMPARE(store.scalar("SELECT COUNT(*) FROM Drinks"), 0);
        QCOMPARE(store.scalar("SELECT COUNT(*) FROM Ingredients"), 0);
    }

    void listPrintsAViewAsTheWindowListsIt_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("printed");
        // The expected output of each view, one name per line, in the order the command prints
        // them.
        QTest::newRow("all") << u"all"_s << u"7 AND 7\nGIMLET\nvodka tonic\n"_s;
        QTest::newRow("can make") << u"can-make"_s << u"7 AND 7\nvodka tonic\n"_s;
        // Every drink holds vodka or gin, so this view is empty; an empty list still gives status
        // 0 and no error.
        QTest::newRow("non-alcoholic") << u"non-alcoholic"_s << QString();
        // The capitalised "Favorites" is accepted as the view name.
        QTest::newRow("favorites") << u"Favorites"_s << u"GIMLET\n"_s;
    }

    // The lime wedge is optional, so the vodka tonic is made from stock.
    void listPrintsAViewAsTheWindowListsIt()
    {
        QFETCH(QString, view);
        QFETCH(QString, printed);
        StoreFixture store;
        store.addIngredient(1, u"Vodka"_s, false, true);
        store.addIngredient(2, u"Tonic"_s, true, true);
        store.addIngredient(3, u"Lime Wedge"_s, true, false);
        store.addIngredient(4, u"Gin"_s, false, false);
        store.addDrink(1, u"vodka tonic"_s, { 1, 2 });
        // The extra row for the lime wedge ends in true. Lime Wedge is not in stock, so vodka
        // tonic appears in can-make only because that row does not count against it.
        store.db->AddDrinkInfoRow(1, 3, u"1"_s, true);
        store.addDrink(2, u"GIMLET"_s, { 4 });
        store.addDrink(3, u"7 AND 7"_s, { 1 });
        // The favourite is set straight in the table, since only the stored flag matters to the
        // view.
        store.db->ExecuteSql("UPDATE Drinks SET Favorite = 1 WHERE ID = 2");
        QString out;
        QString err;
        QTextStream outStream(&out);
        QTextStream errStream(&err);
        QCOMPARE(CommandLineTools::listView(*store.db, view, outStream, errStream), 0);
        QCOMPARE(out, printed);
        // Even a successful listing must write nothing to the error stream.
        QCOMPARE(err, QString());
    }

    // --check finds a flag that disagrees with the recipes in a view that claims to be current, names the drink,
    // and leaves the view to be worked out afresh.
    void checkNamesAndMendsAWrongFlag()
    {
        StoreFixture store;
        store.addIngredient(1, u"Gin"_s, false, false);
        store.addDrink(1, u"GIN RICKEY"_s, { 1 });
        // Computing the view stores it as current. With Gin not in stock, GIN RICKEY is not
        // flagged, so the first check finds nothing.
        store.db->computeView(ViewFlag::CurrentStock);
        QString out;
        QString err;
        QTextStream outStream(&out);
        QTextStream errStream(&err);
        QCOMPARE(CommandLineTools::check(*store.db, outStream, errStream), 0);
        // The stored flag is changed behind the store's back, so the cached view claims a drink
        // that the recipes cannot make.
        store.db->ExecuteSql("UPDATE Drinks SET CurrentStock = 1 WHERE ID = 1");
        QCOMPARE(CommandLineTools::check(*store.db, outStream, errStream), 1);
        QVERIFY2(err.contains(u"can-make: drink 1 (GIN RICKEY) is flagged wrongly"_s), qPrintable(err));
        // Check marks the view stale instead of trusting the flag. Working it out again gives the
        // correct empty result, so the third check passes.
        QVERIFY(!store.db->IsViewCacheCurrent(ViewFlag::CurrentStock));
        QVERIFY(store.db->computeView(ViewFlag::CurrentStock).isEmpty());
        QCOMPARE(CommandLineTools::check(*store.db, outStream, errStream), 0);

        // What a drink lacks, as kept for planning, is checked the same way.
        DrinkNeeds::makeCurrent(store.db->database());
        QCOMPARE(CommandLineTools::check(*store.db, outStream, errStream), 0);
        // Setting Missing to 0 claims that GIN RICKEY lacks nothing, though its Gin is not in
        // stock.
        store.db->ExecuteSql("UPDATE DrinkNeeds SET Missing = 0 WHERE DrinkID = 1");
        // The error text is cleared so that the check below sees only this run's message.
        err.clear();
        QCOMPARE(CommandLineTools::check(*store.db, outStream, errStream), 1);
        QVERIFY2(err.contains(u"what drink 1 lacks from the stock is stored wrongly"_s), qPrintable(err));
        QVERIFY(!DrinkNeeds::isCurrent(store.db->database()));
        QCOMPARE(CommandLineTools::check(*store.db, outStream, errStream), 0);

        // And so is the index of words that finding drinks reads.
        DrinkWords::makeCurrent(store.db->database());
        // Overwriting the indexed name for drink 1 makes the word index disagree with the drink's
        // real name.
        store.db->ExecuteSql("UPDATE DrinkWords SET Name = 'gin fizz' WHERE docid = 1");
        err.clear();
        QCOMPARE(CommandLineTools::check(*store.db, outStream, errStream), 1);
        QVERIFY2(err.contains(u"the words of drink 1 are indexed wrongly"_s), qPrintable(err));
        QVERIFY(!DrinkWords::isCurrent(store.db->database()));
        QCOMPARE(CommandLineTools::check(*store.db, outStream, errStream), 0);
    }

    void unknownDrinkIsNotExported()
    {
        StoreFixture store;
        QString err;
        QTextStream errStream(&err);
        QBuffer exported;
        exported.open(QIODevice::WriteOnly);
        // An unknown name gives status 1 and writes nothing at all, not a partial file.
        QCOMPARE(CommandLineTools::exportDrinks(*store.db, { u"Nothing Like It"_s }, exported, errStream), 1);
        QVERIFY(exported.data().isEmpty());
        QVERIFY(err.contains(u"Nothing Like It"_s));
    }

    // --backup writes a whole copy; --restore brings it back, keeping what it replaced in Backups; a file that is
    // no backup changes nothing. An import is backed up before it merges.
    void backupAndRestore()
    {
        StoreFixture store;
        store.addDrink(1, u"MOJITO"_s, {});
        QString out;
        QString err;
        QTextStream outStream(&out);
        QTextStream errStream(&err);
        const QString copy = store.dir() + u"/copy.dat"_s;
        QCOMPARE(CommandLineTools::backUp(*store.db, copy, outStream, errStream), 0);
        store.db->ExecuteSql("DELETE FROM Drinks");
        const QString notABackup = writeFile(store.dir(), u"classics.xml"_s, kClassics);
        // A drink file is not a backup: status 1, and the emptied Drinks table stays empty.
        QCOMPARE(CommandLineTools::restore(*store.db, notABackup, outStream, errStream), 1);
        QVERIFY(err.contains(u"nothing was restored"_s));
        QCOMPARE(store.scalar("SELECT count(*) FROM Drinks"), 0);
        // The real backup brings MOJITO back.
        QCOMPARE(CommandLineTools::restore(*store.db, copy, outStream, errStream), 0);
        QCOMPARE(store.scalar("SELECT count(*) FROM Drinks"), 1);

        RecipeBackups backups(store.db->database());
        const qsizetype before = backups.list().size();
        // The drink file is accepted as an import, and a backup is taken before the merge.
        QCOMPARE(CommandLineTools::importFiles(*store.db, { notABackup }, outStream, errStream), 0);
        QCOMPARE(backups.list().size(), before + 1);
        // The new entry holds the one drink present before the merge, so the list starts with the
        // latest backup.
        QCOMPARE(backups.list().first().drinks, 1);
    }

    // The installed program with protected recipes: the passphrase comes from POURWELL_PASSPHRASE; a wrong one, or
    // none and no terminal to ask on, ends with status 1 and a message.
    void protectedRecipesOpenWithThePassphrase_data()
    {
        QTest::addColumn<QString>("passphrase"); // "<unset>" leaves the variable out
        QTest::addColumn<int>("exitCode");
        QTest::newRow("right") << u"open sesame"_s << 0;
        QTest::newRow("wrong") << u"open sesame!"_s << 1;
        // The "<unset>" row checks the case where there is no variable at all, not an empty
        // passphrase.
        QTest::newRow("none") << u"<unset>"_s << 1;
    }

    void protectedRecipesOpenWithThePassphrase()
    {
        QFETCH(QString, passphrase);
        QFETCH(int, exitCode);
        // A program of its own whose data folder is its folder, as a portable copy keeps it.
        QTemporaryDir folder;
        const QString program = folder.filePath(u"pourwell"_s);
        // The built program is copied from POURWELL_BINARY_DIR into the temporary folder, where
        // the database beside it is the one it opens.
        QVERIFY(QFile::copy(qEnvironmentVariable("POURWELL_BINARY_DIR") + u"/pourwell"_s, program));
        QVERIFY(QDir(folder.path()).mkpath(u"starter"_s));
        writeFile(folder.filePath(u"starter"_s), u"Pourwell.dat"_s, "starter");
        {
            // The inner block destroys the database object before the program runs and before its
            // bytes are read.
            auto db = DBLib::createDrinkDatabase(folder.filePath(u"Pourwell.dat"_s), StoreFixture::key());
            db->ExecuteSql("INSERT INTO Drinks (ID, Name, GlassType) VALUES (1, ?, 1)", EncodeText(u"MOJITO"_s));
            // The file is re-keyed from the fixture key to the passphrase that the rows supply.
            db->changeKey("open sesame");
        }
        // The bytes are taken before the run so that a failed open can be shown to leave the file
        // unchanged.
        const QByteArray before = fileBytes(folder.filePath(u"Pourwell.dat"_s));

        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Pointing the config home into the temporary folder keeps the run away from the user's
        // own settings.
        environment.insert(u"XDG_CONFIG_HOME"_s, folder.filePath(u"config"_s));
        // The variable is removed first so that a value in the test runner's environment cannot
        // leak into the "none" row.
        environment.remove(u"POURWELL_PASSPHRASE"_s);
        if (passphrase != u"<unset>")
            environment.insert(u"POURWELL_PASSPHRASE"_s, passphrase);
        process.setProcessEnvironment(environment);
        // Standard input comes from the null device, so there is no terminal to ask on; a missing
        // passphrase must fail, not wait for typing.
        process.setStandardInputFile(QProcess::nullDevice());
        process.start(program, { u"--list"_s, u"all"_s });
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), exitCode);
        const QString printed = QString::fromUtf8(process.readAllStandardOutput());
        const QString complaint = QString::fromUtf8(process.readAllStandardError());
        if (exitCode == 0) {
            QCOMPARE(printed, u"MOJITO\n"_s);
        } else {
            QVERIFY2(complaint.contains(u"protected with a passphrase"_s), qPrintable(complaint));
            // The passphrase tried must never be echoed in the error text.
            QVERIFY(!complaint.contains(u"open sesame"_s));
            // The program's words only: the encryption library's own lines would read as damage.
            QVERIFY2(!complaint.contains(u"hmac"_s, Qt::CaseInsensitive), qPrintable(complaint));
            // A wrong or missing passphrase leaves the file byte for byte as it was.
            QCOMPARE(fileBytes(folder.filePath(u"Pourwell.dat"_s)), before);
        }
    }

    void aSecondEveningWithTheStarterBar_data()
    {
        QTest::addColumn<QByteArray>("stock");
        QTest::addColumn<QString>("makes");
        // Each row gives a stock list and one drink that those bottles must make.
        QTest::newRow("a Manhattan made with bourbon")
            << QByteArray("Bourbon\nSweet Vermouth\nAngostura Bitters\n") << u"MANHATTAN"_s;
        QTest::newRow("an Old Fashioned, water being on hand")
            << QByteArray("Bourbon\nAngostura Bitters\nSugar Cube\n") << u"OLD FASHIONED"_s;
        QTest::newRow("a web recipe of blanco tequila") << QByteArray("Tequila\nLime Juice\n") << u"TEQUILA SOUR"_s;
    }

    // The starter bar as a new user has it, on the command line: what a handful of bottles makes, a recipe from a
    // web page landing on them (its garnish optional), and options that follow a drink's name.
    void aSecondEveningWithTheStarterBar()
    {
        QFETCH(QByteArray, stock);
        QFETCH(QString, makes);
        const PortableProgram copy;
        const QDir folder(copy.folder());
        const QString program = copy.program();
        // Every run gets the same isolated config and no passphrase. Output and errors are joined,
        // and the wait's result is not checked, so a hung run shows up as a wrong exit code.
        const auto run = [&](const QStringList &arguments, QString *printed = nullptr) {
            QProcess process;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(u"XDG_CONFIG_HOME"_s, folder.filePath(u"config"_s));
            environment.remove(u"POURWELL_PASSPHRASE"_s);
            process.setProcessEnvironment(environment);
            process.setStandardInputFile(QProcess::nullDevice());
            process.start(program, arguments);
            process.waitForFinished(30000);
            if (printed)
                *printed = QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
            return process.exitCode();
        };
        QString printed;
        // The file gets an "Ingredient" header line before the row's names.
        QCOMPARE(
            run({ u"--import-stock"_s, writeFile(folder.path(), u"stock.csv"_s, "Ingredient\n" + stock) }, &printed),
            0);
        // A web page saved as a single schema.org recipe whose third ingredient is a garnish.
        const QString page = writeFile(folder.path(), u"sour.jsonld"_s,
            "{\"@context\": \"https://schema.org\", \"@type\": \"Recipe\", \"name\": \"Tequila Sour\", "
            "\"recipeIngredient\": [\"60 ml blanco tequila\", \"15 ml lime juice\", \"1 lime wedge, to garnish\"]}");
        QCOMPARE(run({ u"--import"_s, page }, &printed), 0);
        // "blanco tequila" is matched to the existing ingredient Tequila, and the output says so.
        QVERIFY2(printed.contains(u"blanco tequila as Tequila"_s), qPrintable(printed));
        // An unknown --on-conflict value is a usage error, status 2.
        QCOMPARE(run({ u"--import"_s, page, u"--on-conflict"_s, u"sometimes"_s }, &printed), 2);
        QCOMPARE(run({ u"--list"_s, u"can-make"_s }, &printed), 0);
        // The output is split into lines so that the drink's name must match a whole line, not a
        // part of another.
        QVERIFY2(printed.split(u'\n').contains(makes), qPrintable(printed));

        const QString exported = folder.filePath(u"chosen.xml"_s);
        // -o comes after the drink's name and is still read as an option.
        QCOMPARE(run({ u"--export"_s, makes, u"-o"_s, exported }, &printed), 0);
        QFile written(exported);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QVERIFY(written.readAll().contains(makes.toUtf8()));
    }

    // The terminal is answered in the language asked for, and in English when there is no such translation.
    void terminalSpeaksTheLanguage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("said");
        // Each row gives arguments that include --lang, plus a fragment that the output must
        // contain in that language.
        QTest::newRow("German help") << QStringList { u"--lang"_s, u"de"_s, u"--help"_s } << u"Diese Hilfe zeigen."_s;
        QTest::newRow("Spanish help") << QStringList { u"--lang"_s, u"es"_s, u"--help"_s } << u"Mostrar esta ayuda."_s;
        QTest::newRow("English help") << QStringList { u"--lang"_s, u"en"_s, u"--help"_s } << u"Show this help."_s;
        // An unknown option gets its hint in Spanish.
        QTest::newRow("Spanish mistake") << QStringList { u"--lang"_s, u"es"_s, u"--nonsense"_s }
                                         << u"Pruebe 'pourwell --help'."_s;
        // The German message keeps the view names themselves untranslated.
        QTest::newRow("German command") << QStringList { u"--lang"_s, u"de"_s, u"--list"_s, u"nothing"_s }
                                        << u"--list erwartet eines von: all, favorites"_s;
    }

    void terminalSpeaksTheLanguage()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, said);
        QTemporaryDir home;
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"XDG_CONFIG_HOME"_s, home.filePath(u"config"_s));
        // The config and data homes both point into the temporary folder, so the run is isolated
        // from the user's own.
        environment.insert(u"XDG_DATA_HOME"_s, home.filePath(u"data"_s));
        process.setProcessEnvironment(environment);
        process.setStandardInputFile(QProcess::nullDevice());
        const PortableProgram copy;
        process.start(copy.program(), arguments);
        QVERIFY(process.waitForFinished(30000));
        const QString printed = QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
        QVERIFY2(printed.contains(said), qPrintable(printed));
    }
};

// The test main starts no GUI, which suits a test that runs command-line code and child processes.
QTEST_GUILESS_MAIN(TestCommandLineTools)
#include "tst_commandlinetools.moc"
