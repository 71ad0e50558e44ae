// SPDX-License-Identifier: GPL-3.0-or-later
// The whole bar in one archive: written from one store, read into another that it replaces, and the archives a
// careless or hostile hand makes, refused before anything changes.
#include "appearance/PictureList.h"
#include "common/FileMode.h"
#include "common/StoreFixture.h"
#include "exchange/DrinkFileReader.h"
#include "safekeeping/BarArchive.h"
#include "store/DrinkPersonal.h"
#include "store/DrinkPictures.h"
#include "store/IngredientFamilies.h"
#include "store/SavedSchemes.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <zip.h>

using namespace Qt::StringLiterals;

// Archive entries: name and contents.
using Entries = QList<std::pair<QByteArray, QByteArray>>;

namespace {

// A 4×4 image of one colour, encoded as PNG in memory. Green marks a drink's picture and red the
// slideshow picture, so the tests can tell which bytes went where.
QByteArray png(Qt::GlobalColor color)
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// An archive of the given entries, written with libzip as another program would.
void writeZip(const QString &file, const Entries &entries)
{
    int code = 0;
    // ZIP_TRUNCATE empties an existing file of that name, so each test row starts from a fresh
    // archive.
    zip_t *zip = zip_open(QFile::encodeName(file).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    QVERIFY(zip);
    for (const auto &[name, data] : entries) {
        // With a free flag of 0, libzip does not take ownership of the buffer; it reads the
        // QByteArray's bytes when zip_close writes, and the entries outlive that call.
        zip_source_t *source = zip_source_buffer(zip, data.constData(), zip_uint64_t(data.size()), 0);
        // Names are flagged as UTF-8. libzip refuses to add a name already present, so this helper
        // alone cannot write an archive with a duplicate name.
        QVERIFY(zip_file_add(zip, name.constData(), source, ZIP_FL_ENC_UTF_8) >= 0);
    }
    // Nothing is written to the file until zip_close, which must return 0 for the archive to be
    // usable by the test.
    QCOMPARE(zip_close(zip), 0);
}

// Smallest manifest that passes the format check, and an empty bar. Rows that must fail later than
// the manifest use these so their error comes from the entry under test.
const QByteArray kManifest = R"({"format": "Pourwell bar", "formatVersion": 1, "program": "Pourwell 1.0"})";
const QByteArray kBarJson = R"({"ingredients": [], "favorites": []})";

// Everything the archive carries, as one text to compare stores by.
QString contentsOf(StoreFixture &store)
{
    // One row per drink ingredient line, then one per ingredient, then one per colour scheme. Two
    // stores compare equal only if names, text, flags, ratings, notes, tags and scheme backgrounds
    // all match.
    QStringList rows;
    // Tags are sorted before group_concat, so their insertion order does not matter. The LEFT JOIN
    // keeps drinks with no glass, the inner joins drop drinks with no ingredient lines, and
    // ordering by rowid keeps each recipe's line order.
    SqlQuery drinks = store.db->OpenReadRecordset(
        "SELECT d.Name, d.Favorite, g.GlassType, d.Description, i.Amount, n.Ingredient, i.Optional, d.Rating, "
        "IFNULL(d.Notes, ''), (SELECT group_concat(Tag, ',') FROM (SELECT Tag FROM DrinkTags t WHERE t.DrinkID = d.ID "
        "ORDER BY Tag)) "
        "FROM Drinks d LEFT JOIN GlassTypes g ON g.GlassID = d.GlassType JOIN DrinkInfo i ON i.DrinkID = d.ID "
        "JOIN Ingredients n ON n.ID = i.IngID ORDER BY d.Name, i.rowid");
    while (drinks.next()) {
        rows.append(QStringList { DecodeText(drinks.text(0)), drinks.text(1), drinks.text(2),
            DecodeText(drinks.text(3)), DecodeText(drinks.text(4)), drinks.text(5), drinks.text(6), drinks.text(7),
            drinks.text(8), drinks.text(9) }
                        .join(u'|'));
    }
    // NULL ABV shows as "unknown", so an unknown strength cannot be confused with the 0 set for
    // soda water.
    SqlQuery ingredients
        = store.db->OpenReadRecordset("SELECT Ingredient, IFNULL(Substitute, ''), NonAlcohol, "
                                      "CurrentStock, ShoppingList, IFNULL(ABV, 'unknown') FROM Ingredients "
                                      "ORDER BY Ingredient");
    while (ingredients.next())
        rows.append(QStringList { ingredients.text(0), ingredients.text(1), ingredients.text(2), ingredients.text(3),
            ingredients.text(4), ingredients.text(5) }
                        .join(u'|'));
    // Schemes are compared by name and background colour only.
    for (const QString &scheme : SavedSchemes::names(*store.db))
        rows.append(scheme + u'=' + QString::number(SavedSchemes::find(*store.db, scheme)->Background));
    return rows.join(u'\n');
}

} // namespace

class TestBarArchive : public QObject
{
    Q_OBJECT

private slots:
    // The source store holds one of everything the archive carries: an ABV that is set and one
    // that is zero, an ingredient used by no recipe, a shopping-list entry with a substitute, a
    // favorite with a multi-line description, a picture, rating, notes, tags, a colour scheme, and
    // a slideshow file whose name has a space in it.
    void aBarMovesWholeToAnotherStore()
    {
        StoreFixture from;
        from.db->ExecuteSql("INSERT INTO GlassTypes (GlassID, GlassType) VALUES (1, 'Cocktail Glass')");
        from.addIngredient(1, u"Gin"_s, false, true);
        from.addIngredient(2, u"Lime Juice"_s, true, true);
        from.addIngredient(3, u"Crème De Cassis"_s, false, false);
        from.addIngredient(4, u"Soda Water"_s, true, false); // in no recipe
        from.db->ExecuteSql("UPDATE Ingredients SET ABV = 41.2 WHERE ID = 1");
        from.db->ExecuteSql("UPDATE Ingredients SET ABV = 0 WHERE ID = 4");
        from.db->ExecuteSql("UPDATE Ingredients SET ShoppingList = 1, Substitute = 'Blackberry Liqueur' WHERE ID = 3");
        from.addDrink(1, u"GIMLET"_s, { 1, 2 });
        from.addDrink(2, u"KIR ROYALE"_s, { 3 });
        from.db->ExecuteSql(
            "UPDATE Drinks SET Favorite = 1, Description = ? WHERE ID = 1", EncodeText(u"Shake.\nStrain."_s));
        DrinkPictures::write(*from.db, 1, png(Qt::green));
        DrinkPersonal::write(*from.db, 1, { 5, u"Fresh lime,\nalways."_s, { u"sour"_s, u"summer"_s } });
        from.db->recomputeFlagsOfDrinks(1, 2);
        SavedSchemes::save(*from.db, u"Night"_s, { 0x101010, 0xFFFFFF, 0xFF, 0xFF00, 0xEEEEEE });
        QFile picture(QDir(from.dir()).filePath(u"bar light.png"_s));
        QVERIFY(picture.open(QIODevice::WriteOnly));
        picture.write(png(Qt::red));
        picture.close();
        QString error;
        QVERIFY(writePictureList(pictureListFile(from.dir()), { picture.fileName() }, &error));

        const QString archive = QDir(from.dir()).filePath(u"bar.zip"_s);
        const OpenUmask everyBit;
        BarArchive::exportBar(*from.db, from.dir(), archive);
        // The whole bar, unencrypted: for the user alone.
        QCOMPARE(fileMode(archive), 0600);

        // The target already holds a drink and an ingredient of its own; the exact content
        // comparison after the import shows they are gone, not merged.
        StoreFixture to;
        to.db->ExecuteSql("INSERT INTO GlassTypes (GlassID, GlassType) VALUES (1, 'Cocktail Glass')");
        to.addIngredient(1, u"Vodka"_s, false, true);
        to.addDrink(1, u"SCREWDRIVER"_s, { 1 });
        const BarArchive::Bar bar = BarArchive::read(archive);
        // Counts traced from the source: Gin and Lime Juice are in stock, Crème De Cassis is on
        // the shopping list, and GIMLET is the favorite. Only the start is checked, because the
        // program version follows.
        QVERIFY2(BarArchive::summaryOf(bar).startsWith(u"2 drinks, 4 ingredients (2 in stock, 1 on the shopping "
                                                       "list), 1 favorite, 1 color scheme and 1 slideshow picture, "
                                                       "written by Pourwell "_s),
            qPrintable(BarArchive::summaryOf(bar)));
        BarArchive::importBar(*to.db, to.dir(), bar);

        QCOMPARE(contentsOf(to), contentsOf(from));
        QCOMPARE(DrinkPictures::read(*to.db, to.db->FindDrinkId(u"GIMLET"_s)), png(Qt::green));
        QVERIFY(to.db->checkViewFlags().isEmpty());
        // The restored slideshow picture is checked by count and bytes, not by file name.
        const QStringList slideshow = slideshowPictureFiles(to.dir());
        QCOMPARE(slideshow.size(), 1);
        QFile restored(slideshow.first());
        QVERIFY(restored.open(QIODevice::ReadOnly));
        QCOMPARE(restored.readAll(), png(Qt::red));
        // The store it replaced is kept as a backup.
        QCOMPARE(QDir(to.dir() + u"/Backups"_s).entryList(QDir::Files).size(), 1);
    }

    // Families, other names and what is always on hand travel with the bar; a bar from an archive written before
    // they were known gets the program's own families, as an older recipe file does.
    void familiesTravelWithTheBar()
    {
        // Ingredient 5 becomes a family that takes any of its kinds, Bourbon and Rye are made its
        // kinds, Bourbon gets a second name, and Water is always on hand. The write fields are, in
        // order: kind of, any kind, always on hand, other names, as the reads below confirm.
        StoreFixture from;
        from.db->ExecuteSql("INSERT INTO GlassTypes (GlassID, GlassType) VALUES (1, 'Cocktail Glass')");
        from.addIngredient(1, u"Bourbon"_s, false, true);
        from.addIngredient(2, u"Rye Whiskey"_s);
        from.addIngredient(3, u"Sweet Vermouth"_s, false, true);
        from.addIngredient(4, u"Water"_s, true);
        from.addIngredient(5, u"House Whiskeys"_s);
        from.addDrink(1, u"MANHATTAN"_s, { 2, 3 });
        IngredientFamilies::write(*from.db, 5, { std::nullopt, true, false, {} });
        IngredientFamilies::write(*from.db, 1, { 5, false, false, { u"Bourbon Whiskey"_s } });
        IngredientFamilies::write(*from.db, 2, { 5, false, false, {} });
        IngredientFamilies::write(*from.db, 4, { std::nullopt, false, true, {} });
        const QString archive = QDir(from.dir()).filePath(u"bar.zip"_s);
        BarArchive::exportBar(*from.db, from.dir(), archive);

        StoreFixture to;
        BarArchive::importBar(*to.db, to.dir(), BarArchive::read(archive));
        const qint32 house = to.db->FindIngredientId(u"House Whiskeys"_s);
        QCOMPARE(IngredientFamilies::kindsOf(*to.db, house), (QStringList { u"Bourbon"_s, u"Rye Whiskey"_s }));
        QVERIFY(IngredientFamilies::read(*to.db, house).anyKind);
        QVERIFY(IngredientFamilies::read(*to.db, to.db->FindIngredientId(u"Water"_s)).alwaysOnHand);
        // Bourbon's other name, written in lower case, finds Bourbon's own id.
        QCOMPARE(to.db->FindIngredientId(u"bourbon whiskey"_s), to.db->FindIngredientId(u"Bourbon"_s));
        QVERIFY(to.db->FindDrinkId(u"MANHATTAN"_s) != -1);
        QVERIFY(to.db->checkViewFlags().isEmpty());

        // The same bar as the first archives wrote it: no word of families. It gets the program's own.
        BarArchive::Bar old = BarArchive::read(archive);
        // Clearing the flag and writing the bar again stands for an archive written before
        // families existed; reading it back shows the flag survives the round trip.
        old.familiesKnown = false;
        const QString oldArchive = QDir(from.dir()).filePath(u"old-bar.zip"_s);
        BarArchive::write(old, oldArchive);
        QVERIFY(!BarArchive::read(oldArchive).familiesKnown);
        StoreFixture third;
        BarArchive::importBar(*third.db, third.dir(), BarArchive::read(oldArchive));
        // American Whiskey exists in the third store only through the program's own families,
        // since that store started empty; Water being always on hand must also come from them.
        const qint32 american = third.db->FindIngredientId(u"American Whiskey"_s);
        QVERIFY(american != -1);
        QCOMPARE(IngredientFamilies::read(*third.db, third.db->FindIngredientId(u"Bourbon"_s)).kindOf, american);
        QVERIFY(IngredientFamilies::read(*third.db, third.db->FindIngredientId(u"Water"_s)).alwaysOnHand);
    }

    void refusesArchivesThatDoNotRead_data()
    {
        // In each message, * stands for any text (the archive's path, or a parser's detail), since
        // the test turns each * into .* before matching.
        QTest::addColumn<Entries>("entries");
        QTest::addColumn<QString>("message");

        QTest::newRow("a name that climbs out")
            << Entries { { "manifest.json", kManifest }, { "../../.profile", "x" } }
            << u"* holds a file named \"../../.profile\", which would land outside the archive's folders; nothing "
               "was read."_s;
        QTest::newRow("a name from the root")
            << Entries { { "manifest.json", kManifest }, { "/etc/cron.d/job", "x" } } << u"*\"/etc/cron.d/job\"*"_s;
        // 65 MiB of one repeated byte packs very small, so the refusal must rest on the unpacked
        // size, not the size of the archive file.
        QTest::newRow("a zip bomb") << Entries { { "manifest.json", kManifest },
            { "drinks/drinks-1.jsonld", QByteArray(65 * 1024 * 1024, '[') }, { "bar.json", kBarJson } }
                                    << u"*: drinks/drinks-1.jsonld unpacks to more than a bar archive may hold; "
                                       "nothing was read."_s;
        // Refused by the sizes the entries claim, before any is unpacked.
        Entries photos { { "manifest.json", kManifest }, { "bar.json", kBarJson } };
        // Nine pictures of 15 MiB each: eight make 120 MiB and pass, and the ninth brings the
        // total to 135 MiB, so the limit is on the sum of entries and lies between these two
        // totals.
        for (int i = 1; i <= 9; ++i)
            photos.append({ "slideshow/" + QByteArray::number(i) + ".png", QByteArray(15 * 1024 * 1024, '\0') });
        QTest::newRow("pictures larger together than a slideshow")
            << photos << u"*: slideshow/9.png unpacks to more than a bar archive may hold; nothing was read."_s;
        Entries pictures { { "manifest.json", kManifest }, { "bar.json", kBarJson } };
        // 1001 tiny pictures: one past the 1000 the message names, with no entry big enough to
        // trip a size limit.
        for (int i = 1; i <= 1001; ++i)
            pictures.append({ "slideshow/" + QByteArray::number(i) + ".png", "\x89PNG\r\n\x1A\n" });
        QTest::newRow("more pictures than a slideshow")
            << pictures << u"* holds more than 1000 slideshow pictures; nothing was read."_s;
        QTest::newRow("no manifest") << Entries { { "bar.json", kBarJson } }
                                     << u"* is no bar archive: it has no manifest.json."_s;
        // A version above 1 is refused by name, before any other file is looked at.
        QTest::newRow("a newer format") << Entries {
            { "manifest.json", R"({"format": "Pourwell bar", "formatVersion": 2})" }
        } << u"* was written by a newer version of the program (bar format 2); this one reads format 1."_s;
        QTest::newRow("no version that is a number")
            << Entries { { "manifest.json", R"({"format": "Pourwell bar", "formatVersion": "one"})" } }
            << u"* is no bar archive: its manifest.json gives no format version."_s;
        // A fractional version is refused like a non-number, while the text "1" is accepted (see
        // aVersionWrittenAsTextReads).
        QTest::newRow("a version of a fraction")
            << Entries { { "manifest.json", R"({"format": "Pourwell bar", "formatVersion": 1.5})" } }
            << u"* is no bar archive: its manifest.json gives no format version."_s;
        // The slideshow list inside bar.json is checked too, not only the names of the archive
        // entries.
        QTest::newRow("a slideshow picture outside its folder")
            << Entries { { "manifest.json", kManifest }, { "bar.json", R"({"slideshow": ["../custom.dat"]})" } }
            << u"*bar.json names a slideshow picture \"../custom.dat\" that is no plain file name."_s;
        QTest::newRow("broken drinks") << Entries { { "manifest.json", kManifest },
            { "drinks/drinks-1.jsonld", "{\"@graph\": [" }, { "bar.json", kBarJson } }
                                       << u"*: drinks/drinks-1.jsonld is not readable JSON: *"_s;
    }

    // A slideshow picture that cannot be written (a name too long for the file system) stops the import before
    // anything changes: the recipes and pictures stay as they were, and nothing is left behind.
    void aPictureThatCannotBeWrittenChangesNothing()
    {
        StoreFixture from;
        from.addIngredient(1, u"Gin"_s);
        from.addDrink(1, u"GIMLET"_s, { 1 });
        // The bar is built in memory from the store, so a name no file system would take can be
        // added without first writing an archive.
        BarArchive::Bar bar = BarArchive::collect(*from.db, {});
        // 300 characters plus ".png" is longer than the 255 that common file systems allow in one
        // name.
        bar.slideshow.append({ QString(300, u'x') + u".png"_s, png(Qt::red) });

        StoreFixture to;
        to.addIngredient(1, u"Vodka"_s);
        to.addDrink(1, u"SCREWDRIVER"_s, { 1 });
        const QString before = contentsOf(to);
        try {
            BarArchive::importBar(*to.db, to.dir(), bar);
            QFAIL("a bar with a picture that cannot be written was brought in");
        } catch (const DrinkFileError &error) {
            QVERIFY2(error.message().contains(u"cannot be written"_s), qPrintable(error.message()));
        }
        QCOMPARE(contentsOf(to), before);
        // After the failure no picture folder was created, the Images folder holds nothing (hidden
        // entries included), and no backup was taken, so the store was never replaced.
        QVERIFY(!QFileInfo::exists(QDir(to.dir()).filePath(u"Images/Bar"_s)));
        QVERIFY(QDir(QDir(to.dir()).filePath(u"Images"_s))
                    .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)
                    .isEmpty());
        QVERIFY(!QFileInfo::exists(QDir(to.dir()).filePath(u"Backups"_s)));
    }

    // A bar written with a passphrase keeps every file closed (only the names show): it reads with that passphrase
    // alone, and without it, or with another, nothing is read.
    void aPassphraseKeepsTheArchiveClosed_data()
    {
        QTest::addColumn<QString>("given");
        // An empty message means the archive must read; any other is the error it must fail with.
        QTest::addColumn<QString>("message"); // empty: read
        QTest::newRow("its passphrase") << u"lime & salt"_s << QString();
        QTest::newRow("none") << QString() << u"* is encrypted; it reads only with its passphrase."_s;
        QTest::newRow("another") << u"lime & sugar"_s << u"The passphrase given does not open *; nothing was read."_s;
    }

    void aPassphraseKeepsTheArchiveClosed()
    {
        QFETCH(QString, given);
        QFETCH(QString, message);
        StoreFixture from;
        from.addIngredient(1, u"Gin"_s);
        from.addDrink(1, u"GIMLET"_s, { 1 });
        DrinkPersonal::write(*from.db, 1, { 5, u"A secret of the house."_s, {} });
        const QString archive = QDir(from.dir()).filePath(u"bar.zip"_s);
        // Encrypted with the same passphrase the first data row gives; the other rows give none or
        // one word different.
        BarArchive::exportBar(*from.db, from.dir(), archive, u"lime & salt"_s);
        QVERIFY(BarArchive::isEncrypted(archive));
        QFile file(archive);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The raw file contains neither the drink name, the notes nor the manifest's format text,
        // so every entry's contents are encrypted.
        QVERIFY(!bytes.contains("GIMLET") && !bytes.contains("secret") && !bytes.contains("Pourwell bar"));
        // Both ways fail when they should: a read where an error was expected fails the QVERIFY2,
        // and an error where a read was expected fails the check in the catch.
        try {
            const BarArchive::Bar bar = BarArchive::read(archive, given);
            QVERIFY2(message.isEmpty(), "an encrypted archive was read without its passphrase");
            QCOMPARE(bar.drinks.size(), 1);
            QCOMPARE(bar.drinks.front().drink.name, u"GIMLET"_s);
        } catch (const DrinkFileError &error) {
            const QRegularExpression pattern(
                u'^' + QRegularExpression::escape(message).replace(u"\\*"_s, u".*"_s) + u'$');
            QVERIFY2(!message.isEmpty() && pattern.match(error.message()).hasMatch(), qPrintable(error.message()));
        }
        // The same store exported without a passphrase is not encrypted, so isEncrypted tells the
        // two apart.
        const QString open = QDir(from.dir()).filePath(u"open.zip"_s);
        BarArchive::exportBar(*from.db, from.dir(), open);
        QVERIFY(!BarArchive::isEncrypted(open));
    }

    // Two files of one name (which zip tools can write) are named, not refused with the zip library's bare words.
    void aNameGivenTwiceIsNamed()
    {
        QTemporaryDir folder;
        const QString archive = folder.filePath(u"bar.zip"_s);
        // A third entry with a name of the same length is written instead, because libzip will not
        // add the same name twice; patching it afterwards leaves every size and offset in the file
        // valid.
        writeZip(archive, { { "manifest.json", kManifest }, { "bar.json", kBarJson }, { "bar.jsoX", kBarJson } });
        QFile file(archive);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        bytes.replace("bar.jsoX", "bar.json"); // in the entry's own header and in the directory
        file.seek(0);
        // The patched bytes are exactly as long as before, so writing them from the start replaces
        // the file without truncating.
        file.write(bytes);
        file.close();
        try {
            BarArchive::read(archive);
            QFAIL("the archive was read");
        } catch (const DrinkFileError &error) {
            // The whole message is compared, so it must name the archive and the duplicated entry
            // with nothing from the zip library.
            QCOMPARE(error.message(), archive + u" holds two files named \"bar.json\"; nothing was read."_s);
        }
    }

    // What an archive says of itself is shown with its control characters written out: it cannot clear or recolour
    // the terminal it is printed on, nor cut the message short.
    void controlCharactersAreShownEscaped()
    {
        QTemporaryDir folder;
        const QString archive = folder.filePath(u"bar.zip"_s);
        // The program name carries JSON-escaped ESC and BEL characters, which the summary must
        // show as the text \x1b and \x07.
        const QByteArray manifest
            = "{\"format\": \"Pourwell bar\", \"formatVersion\": 1, \"program\": \"Evil\\u001b[2J\\u0007 1.0\"}";
        writeZip(archive, { { "manifest.json", manifest }, { "bar.json", kBarJson } });
        const QString summary = BarArchive::summaryOf(BarArchive::read(archive));
        QVERIFY2(summary.contains(u"written by Evil\\x1b[2J\\x07 1.0"_s), qPrintable(summary));
        // The explicit length of 4 keeps the embedded NUL. DrinkFileError itself escapes NUL and
        // ESC, so any message built from archive text is covered.
        QCOMPARE(DrinkFileError(QStringView(u"a\0b\x1b", 4).toString()).message(), u"a\\x00b\\x1b"_s);
        // Newline and tab are left as they are, so messages with several lines stay readable.
        QCOMPARE(DrinkFileError(u"two\nlines\twith a tab"_s).message(), u"two\nlines\twith a tab"_s);
    }

    // The version written as text names the same format.
    void aVersionWrittenAsTextReads()
    {
        QTemporaryDir folder;
        const QString archive = folder.filePath(u"bar.zip"_s);
        writeZip(archive,
            { { "manifest.json", R"({"format": "Pourwell bar", "formatVersion": "1"})" }, { "bar.json", kBarJson } });
        // The version written as text "1" is accepted, and the empty bar reads with no
        // ingredients.
        QVERIFY(BarArchive::read(archive).ingredients.isEmpty());
    }

    void refusesArchivesThatDoNotRead()
    {
        QFETCH(Entries, entries);
        QFETCH(QString, message);
        QTemporaryDir folder;
        const QString archive = folder.filePath(u"bar.zip"_s);
        writeZip(archive, entries);
        // Each data row is written as a real archive and must throw. The expected message is
        // escaped, each escaped * becomes .*, and the pattern is anchored at both ends.
        try {
            BarArchive::read(archive);
            QFAIL("the archive was read");
        } catch (const DrinkFileError &error) {
            const QRegularExpression pattern(
                u'^' + QRegularExpression::escape(message).replace(u"\\*"_s, u".*"_s) + u'$');
            QVERIFY2(pattern.match(error.message()).hasMatch(), qPrintable(error.message()));
        }
    }

    void aFileThatIsNoArchiveIsNamed()
    {
        QTemporaryDir folder;
        QFile text(folder.filePath(u"bar.zip"_s));
        QVERIFY(text.open(QIODevice::WriteOnly));
        // Plain text saved under a .zip name; the zip library rejects it when it is opened.
        text.write("Gimlet: 2 oz gin, 1 oz lime.");
        text.close();
        try {
            BarArchive::read(text.fileName());
            QFAIL("the file was read");
        } catch (const DrinkFileError &error) {
            // Only the start is checked: the reason that follows comes from the zip library.
            QVERIFY2(error.message().startsWith(text.fileName() + u" is not a readable bar archive: "_s),
                qPrintable(error.message()));
        }
    }
};

// Runs the tests with a non-GUI application object; the .moc include is needed because the
// Q_OBJECT class is defined in this file.
QTEST_GUILESS_MAIN(TestBarArchive)
#include "tst_bararchive.moc"
