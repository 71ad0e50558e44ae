// SPDX-License-Identifier: GPL-3.0-or-later
#include "safekeeping/BarArchive.h"

#include "appearance/PictureList.h"
#include "exchange/DrinkFileReader.h"
#include "exchange/DrinkPicture.h"
#include "exchange/WebRecipeStore.h"
#include "platform/PrivateFiles.h"
#include "platform/SqlTransaction.h"
#include "store/DBLib.h"
#include "store/DrinkCommands.h"
#include "store/ExchangeRecipes.h"
#include "store/IngredientCatalog.h"
#include "store/IngredientFamilies.h"
#include "store/IngredientLists.h"
#include "store/RecipeBackups.h"
#include "store/ReferenceTables.h"
#include "store/SavedSchemes.h"
#include "store/TextEncoding.h"
#include "store/TextNormalization.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>

#include <zip.h>

#include <QCoreApplication>
#include <memory>

namespace {

// The context of these texts for translators.
struct Texts {
    // Q_DECLARE_TR_FUNCTIONS gives Texts a static tr(), so every message in this file is
    // translated under the context "BarArchive" even though that is a namespace with no class of
    // its own to carry one.
    Q_DECLARE_TR_FUNCTIONS(BarArchive)
};

} // namespace

using namespace Qt::StringLiterals;

namespace BarArchive {

namespace {

// read() compares the manifest's "format" with this exactly; any other text, in any case, refuses
// the file as another format.
const QString kFormatName = u"Pourwell bar"_s;
const QString kManifest = u"manifest.json"_s;
const QString kBar = u"bar.json"_s;
// Both folder names end in '/', so startsWith() tells an entry's folder and plain concatenation
// with a file name gives its full entry path.
const QString kDrinksFolder = u"drinks/"_s;
const QString kSlideshowFolder = u"slideshow/"_s;
// The limit for one slideshow picture: for its claimed size and its unpacked bytes in
// ArchiveReader, and for a file that collect() picks up from disk.
constexpr qint64 kLargestPicture = 16 * 1024 * 1024;
// The slideshow's pictures are held together until they are written: few enough, and small enough together, that a
// bar of photos fits and an archive cannot fill the memory with them.
constexpr int kMostSlideshowPictures = 1000;
// All slideshow entries together, held to it twice: by their claimed sizes before unpacking and by
// the bytes actually read.
constexpr qint64 kLargestSlideshow = 128 * 1024 * 1024;
// A part of the drinks stays well below what a recipe file may hold, pictures and all.
constexpr qint64 kPartBytes = 32 * 1024 * 1024;

// zip_discard frees the archive without writing any change, so an archive dropped by an exception
// is abandoned; write() releases the pointer after a successful zip_close so that this never runs
// on a freed handle.
struct ZipCloser {
    void operator()(zip_t *archive) const { zip_discard(archive); }
};
using Zip = std::unique_ptr<zip_t, ZipCloser>;

// zip_open fails with only an error code and no archive to ask, so the code is wrapped in a
// temporary zip_error_t; its text is copied before zip_error_fini frees it.
QString zipErrorText(int code)
{
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const QString text = QString::fromUtf8(zip_error_strerror(&error));
    zip_error_fini(&error);
    return text;
}

// A plain name for a picture in the archive: its position, then its file name in letters, digits, '-', '_' and '.'.
QString archiveNameOf(int position, const QString &file)
{
    // Only the file name is kept; the folders of the path are dropped.
    QString name = QFileInfo(file).fileName();
    for (QChar &c : name) {
        // Non-ASCII letters become '_' as well. Example: position 7 and "/photos/Café bar.jpg"
        // give "007-Caf__bar.jpg".
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != u'-' && c != u'_' && c != u'.')
            c = u'_';
    }
    // The position, zero-padded to three digits, keeps two files with the same name apart and
    // lists the first 999 in order.
    return QStringLiteral("%1-%2").arg(position, 3, 10, QChar(u'0')).arg(name);
}

// An entry name that stays inside the archive's folders wherever it is unpacked: relative, without "..", ".",
// backslashes or drive letters.
bool isSafeEntryName(const QString &name)
{
    // A leading '/' would be absolute; a backslash or a colon could act as a separator or a drive
    // letter when unpacked.
    if (name.isEmpty() || name.startsWith(u'/') || name.contains(u'\\') || name.contains(u':'))
        return false;
    const QStringList parts = name.split(u'/');
    for (qsizetype i = 0; i < parts.size(); ++i) {
        // Only an empty part after a folder name passes: "slideshow/" splits into "slideshow" and
        // "", the last part with i > 0, so it is allowed, while "a//b" has an empty part in the
        // middle and is refused.
        const bool lastOfAFolder = i == parts.size() - 1 && parts[i].isEmpty() && i > 0;
        if ((parts[i].isEmpty() && !lastOfAFolder) || parts[i] == u"." || parts[i] == u"..")
            return false;
    }
    return true;
}

QJsonObject manifestOf(const Bar &bar)
{
    // Of these values, read() takes only format, formatVersion, program and created; the counts
    // describe the archive to whoever opens it.
    return QJsonObject { { u"format"_s, kFormatName }, { u"formatVersion"_s, kFormatVersion },
        { u"program"_s, bar.program }, { u"created"_s, bar.created.toUTC().toString(Qt::ISODate) },
        { u"drinks"_s, bar.drinks.size() }, { u"ingredients"_s, bar.ingredients.size() },
        { u"favorites"_s, bar.favorites.size() }, { u"colorSchemes"_s, bar.schemes.size() },
        { u"slideshowPictures"_s, bar.slideshow.size() } };
}

// Everything but the drinks and the picture bytes; the ingredients are keyed by name, which is how
// fill() links families and lists back together.
QJsonObject barOf(const Bar &bar)
{
    QJsonArray ingredients;
    for (const Ingredient &ingredient : bar.ingredients) {
        QJsonObject item { { u"name"_s, ingredient.name } };
        // Written only when present; readBarContents reads a missing substitute as an empty
        // string.
        if (!ingredient.substitute.isEmpty())
            item.insert(u"substitute", ingredient.substitute);
        item.insert(u"nonAlcoholic", ingredient.nonAlcoholic);
        item.insert(u"inStock", ingredient.inStock);
        item.insert(u"onShoppingList", ingredient.onShoppingList);
        // Present only when a strength is set; the reader tells "no strength" from 0 by whether
        // the key exists.
        if (ingredient.abv)
            item.insert(u"abv", *ingredient.abv);
        // Readers of the first archives pass these by.
        if (bar.familiesKnown) {
            // Written for every ingredient, even when false: the reader sets familiesKnown as soon
            // as any ingredient has this key.
            item.insert(u"alwaysOnHand", ingredient.alwaysOnHand);
            if (!ingredient.kindOf.isEmpty())
                item.insert(u"kindOf", ingredient.kindOf);
            if (ingredient.anyKind)
                item.insert(u"anyKind", true);
            if (!ingredient.otherNames.isEmpty())
                item.insert(u"otherNames", QJsonArray::fromStringList(ingredient.otherNames));
        }
        ingredients.append(item);
    }
    QJsonArray schemes;
    for (const Scheme &scheme : bar.schemes) {
        const SchemeColors &c = scheme.colors;
        // The colors go out as qint64 so they stay plain positive JSON numbers; the reader keeps
        // their low 24 bits.
        schemes.append(QJsonObject { { u"name"_s, scheme.name }, { u"background"_s, qint64(c.Background) },
            { u"text"_s, qint64(c.Text) }, { u"title"_s, qint64(c.Title) }, { u"button"_s, qint64(c.Button) },
            { u"textListBox"_s, qint64(c.TextListBox) } });
    }
    QJsonArray slideshow;
    // Only the names; each picture's bytes go into its own entry under the slideshow folder.
    for (const Picture &picture : bar.slideshow)
        slideshow.append(picture.name);
    return QJsonObject { { u"ingredients"_s, ingredients },
        { u"favorites"_s, QJsonArray::fromStringList(bar.favorites) }, { u"colorSchemes"_s, schemes },
        { u"slideshow"_s, slideshow } };
}

// The drinks in parts of at most kDrinksPerPart, or about kPartBytes with their pictures.
QList<QByteArray> drinkParts(const QList<WebRecipe> &drinks)
{
    // Each part becomes one JSON-LD document; the byte count is only an estimate used to decide
    // where a part ends.
    QList<QByteArray> parts;
    QList<WebRecipe> part;
    qint64 bytes = 0;
    for (const WebRecipe &drink : drinks) {
        // Example: a drink with a 300,000-byte picture counts 300,000 × 4 / 3 + 1024 = 401,024
        // bytes.
        const qint64 size = drink.drink.picture.size() * 4 / 3 + 1024;
        // A part closes before the drink that would pass either limit, but never while it is
        // empty, so a single drink larger than kPartBytes still goes into a part of its own.
        if (!part.isEmpty() && (part.size() >= kDrinksPerPart || bytes + size > kPartBytes)) {
            parts.append(jsonLdOf(part, JsonLdWriter::Notes::Written));
            part.clear();
            bytes = 0;
        }
        part.append(drink);
        bytes += size;
    }
    // A bar without drinks still gets one part, so an archive always holds drinks-1.jsonld.
    if (!part.isEmpty() || parts.isEmpty())
        parts.append(jsonLdOf(part, JsonLdWriter::Notes::Written));
    return parts;
}

// The first name that two entries of the archive share, read without the consistency check that refused it.
QString nameGivenTwice(const QString &file)
{
    // Opened without ZIP_CHECKCONS so libzip does not refuse the duplicate names; an unopenable
    // file or no repeated name gives an empty string.
    int code = 0;
    const Zip zip(zip_open(QFile::encodeName(file).constData(), ZIP_RDONLY, &code));
    QSet<QString> seen;
    // At most kMostEntries names are looked at, the same limit ArchiveReader holds the archive to.
    const zip_int64_t entries = zip ? std::min<zip_int64_t>(zip_get_num_entries(zip.get(), 0), kMostEntries) : 0;
    for (zip_int64_t i = 0; i < entries; ++i) {
        const QString name = QString::fromUtf8(zip_get_name(zip.get(), zip_uint64_t(i), ZIP_FL_ENC_GUESS));
        if (seen.contains(name))
            return name;
        seen.insert(name);
    }
    return QString();
}

// Reads the entries of one archive, within the limits: each entry unpacks to at most its limit and all of them
// together to kLargestArchive, whatever sizes the archive claims.
class ArchiveReader
{
public:
    // The checks run in order: open with the consistency check, count the entries, vet each name,
    // vet the claimed sizes, and only then set the passphrase, so a bad archive is refused before
    // any entry is unpacked.
    ArchiveReader(const QString &file, const QString &passphrase)
        : m_file(file)
    {
        int code = 0;
        m_zip.reset(zip_open(QFile::encodeName(file).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code));
        // A consistency-checked open fails with ZIP_ER_EXISTS for a repeated name; the second,
        // unchecked open finds which name it is for the message.
        if (!m_zip && code == ZIP_ER_EXISTS)
            throw DrinkFileError(
                Texts::tr("%1 holds two files named \"%2\"; nothing was read.").arg(file, nameGivenTwice(file)));
        if (!m_zip)
            throw DrinkFileError(Texts::tr("%1 is not a readable bar archive: %2.").arg(file, zipErrorText(code)));
        const zip_int64_t entries = zip_get_num_entries(m_zip.get(), 0);
        if (entries > kMostEntries)
            throw DrinkFileError(
                Texts::tr("%1 holds more than %2 files; a bar archive holds fewer.").arg(file).arg(kMostEntries));
        // One unsafe name refuses the whole archive, not just that entry.
        for (zip_int64_t i = 0; i < entries; ++i) {
            const QString name = QString::fromUtf8(zip_get_name(m_zip.get(), zip_uint64_t(i), ZIP_FL_ENC_GUESS));
            if (!isSafeEntryName(name))
                throw DrinkFileError(Texts::tr("%1 holds a file named \"%2\", which would land outside the "
                                               "archive's folders; nothing was read.")
                                         .arg(file, name));
            m_names.append(name);
        }
        checkClaimedSizes();
        // With an empty passphrase none is set, and entry() then meets an encrypted entry as
        // ZIP_ER_NOPASSWD.
        if (!passphrase.isEmpty())
            zip_set_default_password(m_zip.get(), passphrase.toUtf8().constData());
    }

    const QStringList &names() const { return m_names; }
    // A linear search through the names gathered in the constructor.
    bool contains(const QString &name) const { return m_names.contains(name); }

    // Reads the whole entry in chunks; the archive-wide totals live in the reader, so the limits
    // hold across every entry read through it, not just this one.
    QByteArray entry(const QString &name, qint64 limit)
    {
        const QString where = QStringLiteral("%1: %2").arg(m_file, name);
        // The entry is found by name, not by its position in m_names.
        const zip_int64_t index = zip_name_locate(m_zip.get(), name.toUtf8().constData(), ZIP_FL_ENC_GUESS);
        if (index < 0)
            throw DrinkFileError(Texts::tr("%1 is missing from the archive.").arg(where));
        // Pictures are told by their folder; only they count toward kLargestSlideshow.
        const bool picture = name.startsWith(kSlideshowFolder);
        zip_file_t *opened = zip_fopen_index(m_zip.get(), zip_uint64_t(index), 0);
        // The archive's error is consulted only when the open failed, so a stale error from an
        // earlier call is not mistaken for this one.
        const int fault = opened ? ZIP_ER_OK : zip_error_code_zip(zip_get_error(m_zip.get()));
        if (fault == ZIP_ER_NOPASSWD)
            throw DrinkFileError(Texts::tr("%1 is encrypted; it reads only with its passphrase.").arg(m_file));
        if (fault == ZIP_ER_WRONGPASSWD)
            throw DrinkFileError(Texts::tr("The passphrase given does not open %1; nothing was read.").arg(m_file));
        if (!opened)
            throw DrinkFileError(
                Texts::tr("%1 cannot be read: %2.").arg(where, QString::fromUtf8(zip_strerror(m_zip.get()))));
        const std::unique_ptr<zip_file_t, int (*)(zip_file_t *)> file(opened, zip_fclose);
        QByteArray bytes;
        // What the entry claims, within its limit: the library stops at that many bytes, so it is all it takes.
        bytes.reserve(qsizetype(std::min<qint64>(claimedSize(zip_uint64_t(index)), limit) + 1));
        char buffer[64 * 1024];
        for (;;) {
            const zip_int64_t read = zip_fread(file.get(), buffer, sizeof buffer);
            if (read < 0)
                throw DrinkFileError(
                    Texts::tr("%1 cannot be read: %2.").arg(where, QString::fromUtf8(zip_file_strerror(file.get()))));
            if (read == 0)
                break;
            bytes.append(buffer, qsizetype(read));
            m_unpacked += read;
            m_unpackedPictures += picture ? read : 0;
            // Checked after every chunk of up to 64 KiB, so an entry is cut off within one chunk
            // of passing its limit, and nothing of it is returned.
            if (bytes.size() > limit || m_unpacked > kLargestArchive || m_unpackedPictures > kLargestSlideshow)
                throw DrinkFileError(
                    Texts::tr("%1 unpacks to more than a bar archive may hold; nothing was read.").arg(where));
        }
        return bytes;
    }

    // JSON entries share kLargestEntry; a document whose top level is an array or a bare value is
    // refused as "no object".
    QJsonObject object(const QString &name)
    {
        const QByteArray json = entry(name, kLargestEntry);
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(json, &error);
        if (error.error != QJsonParseError::NoError || !document.isObject())
            throw DrinkFileError(
                Texts::tr("%1: %2 is not readable JSON (%3).")
                    .arg(m_file, name, error.error != QJsonParseError::NoError ? error.errorString() : u"no object"_s));
        return document.object();
    }

private:
    // 0 when the archive has no stat for the entry or the stat carries no size.
    zip_uint64_t claimedSize(zip_uint64_t index) const
    {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(m_zip.get(), index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
            return 0;
        return stat.size;
    }

    // Refuses, before anything is unpacked, an archive whose entries claim more than the limits allow: what the
    // archive says of itself is what the library holds it to while it unpacks.
    void checkClaimedSizes() const
    {
        qint64 total = 0;
        qint64 pictures = 0;
        int pictureCount = 0;
        // Index i into m_names is the archive's own index, because the constructor gathered the
        // names in index order.
        for (qsizetype i = 0; i < m_names.size(); ++i) {
            // The cap keeps the unsigned claim positive as a qint64; any claim that large is over
            // every limit and throws on that same entry, so the totals never overflow.
            const qint64 claimed = qint64(std::min<zip_uint64_t>(claimedSize(zip_uint64_t(i)), zip_uint64_t(1) << 62));
            const bool picture = m_names[i].startsWith(kSlideshowFolder);
            const qint64 limit = picture ? kLargestPicture : kLargestEntry;
            total += claimed;
            pictures += picture ? claimed : 0;
            pictureCount += picture ? 1 : 0;
            if (claimed > limit || total > kLargestArchive || pictures > kLargestSlideshow)
                throw DrinkFileError(Texts::tr("%1 unpacks to more than a bar archive may hold; nothing was read.")
                                         .arg(QStringLiteral("%1: %2").arg(m_file, m_names[i])));
            if (pictureCount > kMostSlideshowPictures)
                throw DrinkFileError(Texts::tr("%1 holds more than %2 slideshow pictures; nothing was read.")
                                         .arg(m_file)
                                         .arg(kMostSlideshowPictures));
        }
    }

    QString m_file;
    Zip m_zip;
    QStringList m_names;
    // Bytes unpacked through entry() so far, all entries together; m_unpackedPictures counts the
    // slideshow's share of them.
    qint64 m_unpacked = 0;
    qint64 m_unpackedPictures = 0;
};

// Spaces are simplified first, so "  Gin   Tonic " is checked and kept as "Gin Tonic"; an empty or
// over-long result is refused, then requireCleanText applies.
QString checkedName(const QJsonValue &value, const QString &what)
{
    const QString name = value.toString().simplified();
    if (name.isEmpty() || name.size() > 255)
        throw DrinkFileError(Texts::tr("%1 has no name, or one longer than 255 characters.").arg(what));
    requireCleanText(name, false, what);
    return name;
}

// Fills bar from bar.json and the slideshow entries it names; the drinks must already have been
// read by the caller.
void readBarContents(ArchiveReader &archive, const QString &file, Bar &bar)
{
    const QJsonObject contents = archive.object(kBar);
    const QJsonArray ingredients = contents.value(u"ingredients").toArray();
    for (qsizetype i = 0; i < ingredients.size(); ++i) {
        const QJsonObject item = ingredients[i].toObject();
        // Ingredients are numbered from 1 in messages.
        const QString what = QStringLiteral("%1: %2, ingredient %3").arg(file, kBar).arg(i + 1);
        Ingredient ingredient;
        ingredient.name = checkedName(item.value(u"name"), what);
        ingredient.substitute = item.value(u"substitute").toString().simplified();
        requireCleanText(ingredient.substitute, false, what);
        ingredient.nonAlcoholic = item.value(u"nonAlcoholic").toBool();
        ingredient.inStock = item.value(u"inStock").toBool();
        ingredient.onShoppingList = item.value(u"onShoppingList").toBool();
        if (item.contains(u"abv")) {
            // A value that is no number becomes -1 and fails the range; NaN fails too, since no
            // comparison with it is true.
            const double abv = item.value(u"abv").toDouble(-1);
            if (!(abv >= 0.0 && abv <= 100.0))
                throw DrinkFileError(Texts::tr("%1 has a strength that is not a number from 0 to 100.").arg(what));
            ingredient.abv = abv;
        }
        // A single ingredient carrying alwaysOnHand is enough to mark the whole bar as knowing
        // families.
        bar.familiesKnown = bar.familiesKnown || item.contains(u"alwaysOnHand");
        ingredient.alwaysOnHand = item.value(u"alwaysOnHand").toBool();
        ingredient.anyKind = item.value(u"anyKind").toBool();
        if (item.contains(u"kindOf"))
            ingredient.kindOf = checkedName(item.value(u"kindOf"), what);
        for (const QJsonValue &name : item.value(u"otherNames").toArray())
            ingredient.otherNames.append(checkedName(name, what));
        bar.ingredients.append(ingredient);
    }
    // Favorites are kept as names unchecked; fill() looks each up as a drink and skips those it
    // cannot find.
    for (const QJsonValue &favorite : contents.value(u"favorites").toArray())
        bar.favorites.append(favorite.toString());
    for (const QJsonValue &value : contents.value(u"colorSchemes").toArray()) {
        const QJsonObject scheme = value.toObject();
        // Only 24 bits of each color are kept: 0x1FF0000 becomes 0xFF0000, and a missing key
        // becomes 0.
        const auto color = [&scheme](const char16_t *key) { return quint32(scheme.value(key).toInteger() & 0xFFFFFF); };
        bar.schemes.append({ checkedName(scheme.value(u"name"), Texts::tr("%1: a color scheme").arg(file)),
            { color(u"background"), color(u"text"), color(u"title"), color(u"button"), color(u"textListBox") } });
    }
    for (const QJsonValue &value : contents.value(u"slideshow").toArray()) {
        const QString name = value.toString();
        // A plain file name, with no folder of its own, so the entry lies directly under the
        // slideshow folder.
        if (name.isEmpty() || name.contains(u'/') || !isSafeEntryName(name))
            throw DrinkFileError(
                Texts::tr("%1: %2 names a slideshow picture \"%3\" that is no plain file name.").arg(file, kBar, name));
        const QByteArray picture = archive.entry(kSlideshowFolder + name, kLargestPicture);
        // The bytes themselves must be a picture kind DrinkPicture recognizes; the name's
        // extension decides nothing.
        if (!DrinkPicture::kindOf(picture))
            throw DrinkFileError(Texts::tr("%1: %2%3 is no picture.").arg(file, kSlideshowFolder, name));
        bar.slideshow.append({ name, picture });
    }
}

} // namespace

// Reads drinks, ingredients and schemes from the store in one transaction, then picks up the
// slideshow files from disk outside it.
Bar collect(DBLib &db, const QStringList &slideshowFiles)
{
    Bar bar;
    bar.program = QStringLiteral("Pourwell " POURWELL_VERSION);
    bar.created = QDateTime::currentDateTimeUtc();
    // One transaction: every statement outside one takes the file's lock afresh.
    SqlTransaction reading(db.database());
    // Favorites are looked up by id but recorded by drink name, since names are what an archive
    // carries.
    const QSet<qint32> favorites = DrinkCommands::favoriteIds(db);
    WebRecipeStore::RecipeReader reader(db);
    for (const qint32 id : everyDrinkByName(db)) {
        std::optional<WebRecipe> recipe = reader.recipeOf(id);
        // A drink that recipeOf cannot give back is left out, favorite or not.
        if (!recipe)
            continue;
        if (favorites.contains(id))
            bar.favorites.append(recipe->drink.name);
        bar.drinks.append(std::move(*recipe));
    }
    for (const IngredientCatalog::Whole &stored : IngredientCatalog::readWhole(db)) {
        Ingredient ingredient;
        ingredient.name = stored.name;
        ingredient.substitute = stored.substitute;
        ingredient.nonAlcoholic = stored.nonAlcoholic;
        ingredient.inStock = stored.inStock;
        ingredient.onShoppingList = stored.onShoppingList;
        ingredient.abv = stored.abv;
        // The family is stored as an ingredient id and written out as that ingredient's name.
        const IngredientFamilies::Marks marks = IngredientFamilies::read(db, stored.id);
        if (marks.kindOf)
            ingredient.kindOf = db.GetIngredientName(*marks.kindOf);
        ingredient.anyKind = marks.anyKind;
        ingredient.alwaysOnHand = marks.alwaysOnHand;
        ingredient.otherNames = marks.otherNames;
        bar.ingredients.append(ingredient);
    }
    // A bar collected here always states its families, so fill() never adds known families on top
    // of them.
    bar.familiesKnown = true;
    for (const QString &name : SavedSchemes::names(db)) {
        if (const std::optional<SchemeColors> colors = SavedSchemes::find(db, name))
            bar.schemes.append({ name, *colors });
    }
    // The transaction ends before the picture files are read, since they are not in the store.
    reading.commit();
    for (const QString &path : slideshowFiles) {
        QFile file(path);
        // Files that are too large, unreadable or not pictures are skipped without a word;
        // positions follow the pictures kept, so a skipped file leaves no gap.
        if (file.size() > kLargestPicture || !file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray picture = file.readAll();
        if (DrinkPicture::kindOf(picture))
            bar.slideshow.append({ archiveNameOf(int(bar.slideshow.size()) + 1, path), picture });
    }
    return bar;
}

// Entries go in the order manifest, drink parts, bar.json, slideshow pictures; nothing is written
// to disk until zip_close.
void write(const Bar &bar, const QString &zipFile, const QString &passphrase)
{
    int code = 0;
    // libzip writes beside the file and renames at the end: a failure leaves the old file as it was.
    Zip zip(zip_open(QFile::encodeName(zipFile).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code));
    if (!zip)
        throw DrinkFileError(Texts::tr("%1 cannot be written: %2.").arg(zipFile, zipErrorText(code)));
    // The buffers are read when the archive is closed.
    QList<QByteArray> contents;
    // The list owns each buffer; zip_source_buffer is told not to free it, and the bytes must stay
    // in place until zip_close reads them.
    const auto add = [&](const QString &name, QByteArray bytes, bool packed) {
        contents.append(std::move(bytes));
        zip_source_t *source
            = zip_source_buffer(zip.get(), contents.last().constData(), zip_uint64_t(contents.last().size()), 0);
        const zip_int64_t index
            = source ? zip_file_add(zip.get(), name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) : -1;
        // zip_file_add takes the source over only when it succeeds, so on failure it is freed
        // here.
        if (index < 0) {
            if (source)
                zip_source_free(source);
            throw DrinkFileError(
                Texts::tr("%1 cannot be written: %2.").arg(zipFile, QString::fromUtf8(zip_strerror(zip.get()))));
        }
        // Stored entries skip a compression pass that would gain little on picture bytes.
        if (!packed)
            zip_set_file_compression(zip.get(), zip_uint64_t(index), ZIP_CM_STORE, 0);
        // Every entry is encrypted with AES-256 under the same passphrase; an empty passphrase
        // writes every entry in the clear.
        if (!passphrase.isEmpty()
            && zip_file_set_encryption(zip.get(), zip_uint64_t(index), ZIP_EM_AES_256, passphrase.toUtf8().constData())
                != 0)
            throw DrinkFileError(
                Texts::tr("%1 cannot be written: %2.").arg(zipFile, QString::fromUtf8(zip_strerror(zip.get()))));
    };
    // One buffer per drink part, as estimated by count, one per picture, and room for the manifest
    // and bar.json.
    contents.reserve(qsizetype(bar.drinks.size() / kDrinksPerPart + bar.slideshow.size() + 8));
    add(kManifest, QJsonDocument(manifestOf(bar)).toJson(), true);
    const QList<QByteArray> parts = drinkParts(bar.drinks);
    for (qsizetype i = 0; i < parts.size(); ++i)
        add(QStringLiteral("%1drinks-%2.jsonld").arg(kDrinksFolder).arg(i + 1), parts[i], true);
    add(kBar, QJsonDocument(barOf(bar)).toJson(), true);
    for (const Picture &picture : bar.slideshow)
        add(kSlideshowFolder + picture.name, picture.data, false); // pictures are packed already
    // A failed close throws with the archive still owned, so ZipCloser discards it.
    if (zip_close(zip.get()) != 0)
        throw DrinkFileError(
            Texts::tr("%1 cannot be written: %2.").arg(zipFile, QString::fromUtf8(zip_strerror(zip.get()))));
    (void)zip.release(); // closed, and freed by zip_close
    // The archive holds the whole bar, notes and all, perhaps unencrypted: for the user's eyes alone, as the recipes
    // are.
    if (!PrivateFiles::restrictFile(zipFile))
        throw DrinkFileError(Texts::tr("%1 cannot be made private to you.").arg(zipFile));
}

// True as soon as any of the first kMostEntries entries states an encryption method other than
// none; a file that cannot be opened gives false.
bool isEncrypted(const QString &zipFile)
{
    int code = 0;
    const Zip zip(zip_open(QFile::encodeName(zipFile).constData(), ZIP_RDONLY, &code));
    const zip_int64_t entries = zip ? std::min<zip_int64_t>(zip_get_num_entries(zip.get(), 0), kMostEntries) : 0;
    for (zip_int64_t i = 0; i < entries; ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(zip.get(), zip_uint64_t(i), 0, &stat) == 0 && (stat.valid & ZIP_STAT_ENCRYPTION_METHOD)
            && stat.encryption_method != ZIP_EM_NONE)
            return true;
    }
    return false;
}

// The manifest is read and vetted first, then the drink parts, then bar.json and the pictures it
// names.
Bar read(const QString &zipFile, const QString &passphrase)
{
    ArchiveReader archive(zipFile, passphrase);
    // The manifest must be there before anything else is looked at.
    if (!archive.contains(kManifest))
        throw DrinkFileError(Texts::tr("%1 is no bar archive: it has no %2.").arg(zipFile, kManifest));
    const QJsonObject manifest = archive.object(kManifest);
    if (manifest.value(u"format").toString() != kFormatName)
        throw DrinkFileError(Texts::tr("%1 is no bar archive: its %2 names another format.").arg(zipFile, kManifest));
    // A whole number, or one written as text ("1"); anything else names no version, which is not a newer one.
    const QJsonValue stated = manifest.value(u"formatVersion");
    // A number counts only when it equals its whole value: 2 and 2.0 name version 2, while 1.5
    // names none; the text "2" also names 2, but "1.0" does not.
    bool whole = stated.isDouble() && stated.toDouble() == stated.toInt();
    int version = stated.toInt();
    if (stated.isString())
        version = stated.toString().trimmed().toInt(&whole);
    if (!whole || version < 1)
        throw DrinkFileError(
            Texts::tr("%1 is no bar archive: its %2 gives no format version.").arg(zipFile, kManifest));
    // Only versions up to kFormatVersion are read.
    if (version > kFormatVersion)
        throw DrinkFileError(Texts::tr("%1 was written by a newer version of the program (bar format %2); this "
                                       "one reads format %3.")
                                 .arg(zipFile)
                                 .arg(version)
                                 .arg(kFormatVersion));
    Bar bar;
    bar.program = manifest.value(u"program").toString();
    // A missing or malformed date stays invalid, and summaryOf then leaves the date out.
    bar.created = QDateTime::fromString(manifest.value(u"created").toString(), Qt::ISODate);

    QStringList parts;
    // Any number of parts may be present; they are found by folder and extension, not by the
    // manifest's count.
    for (const QString &name : archive.names()) {
        if (name.startsWith(kDrinksFolder) && name.endsWith(u".jsonld"))
            parts.append(name);
    }
    QCollator numbersAsNumbers;
    numbersAsNumbers.setNumericMode(true);
    // The numeric collator puts "drinks-10" after "drinks-9" rather than after "drinks-1", so the
    // drinks come back in the order they were written.
    std::sort(parts.begin(), parts.end(), numbersAsNumbers);
    for (const QString &part : parts)
        bar.drinks += readJsonLdRecipes(archive.entry(part, kLargestEntry), QStringLiteral("%1: %2").arg(zipFile, part),
            { .noRecipeIsAFault = false, .ingredientsRequired = false });
    // bar.json is required, but only checked after the drinks, since readBarContents reads it
    // through the same archive.
    if (!archive.contains(kBar))
        throw DrinkFileError(Texts::tr("%1 is no bar archive: it has no %2.").arg(zipFile, kBar));
    readBarContents(archive, zipFile, bar);
    return bar;
}

// Example: "12 drinks, 40 ingredients (25 in stock, 3 on the shopping list), 1 favorite, 2 color
// schemes and 0 slideshow pictures, written by …".
QString summaryOf(const Bar &bar)
{
    const QLocale locale;
    qsizetype inStock = 0;
    qsizetype onList = 0;
    for (const Ingredient &ingredient : bar.ingredients) {
        inStock += ingredient.inStock ? 1 : 0;
        onList += ingredient.onShoppingList ? 1 : 0;
    }
    // Each count in its language's form for its number; one of each reads as English has always had it.
    const QString drinks
        = bar.drinks.size() == 1 ? Texts::tr("1 drink") : Texts::tr("%Ln drinks", nullptr, int(bar.drinks.size()));
    const QString ingredients = bar.ingredients.size() == 1
        ? Texts::tr("1 ingredient")
        : Texts::tr("%Ln ingredients", nullptr, int(bar.ingredients.size()));
    const QString favorites = bar.favorites.size() == 1
        ? Texts::tr("1 favorite")
        : Texts::tr("%Ln favorites", nullptr, int(bar.favorites.size()));
    const QString schemes = bar.schemes.size() == 1 ? Texts::tr("1 color scheme")
                                                    : Texts::tr("%Ln color schemes", nullptr, int(bar.schemes.size()));
    const QString pictures = bar.slideshow.size() == 1
        ? Texts::tr("1 slideshow picture")
        : Texts::tr("%Ln slideshow pictures", nullptr, int(bar.slideshow.size()));
    QString text = Texts::tr("%1, %2 (%3 in stock, %4 on the shopping list), %5, %6 and %7")
                       .arg(drinks, ingredients, locale.toString(inStock), locale.toString(onList), favorites, schemes,
                           pictures);
    // The program's name comes from the archive, so it is shown through shownText.
    if (!bar.program.isEmpty())
        text += Texts::tr(", written by %1").arg(shownText(bar.program));
    if (bar.created.isValid())
        text += QStringLiteral(" on %1").arg(locale.toString(bar.created.toLocalTime().date(), QLocale::LongFormat));
    return text + u'.';
}

// Order matters: every ingredient is added before families are marked, families before the recipes
// that use the ingredients, and stock, list, favorites and schemes last.
void fill(DBLib &store, const Bar &bar)
{
    // Keys are case-folded so "Gin" and "gin" are one ingredient; the first spelling met wins,
    // with its substitute and strength.
    QHash<QString, qint32> ingredientIds; // by the name's letters in any case
    {
        // All ingredients go in one transaction, so a family can name an ingredient listed after
        // it.
        SqlTransaction adding(store.database());
        for (const Ingredient &ingredient : bar.ingredients) {
            const QString key = ingredient.name.toCaseFolded();
            if (ingredientIds.contains(key))
                continue;
            const qint32 id = store.AddIngredientRow(
                ingredient.name, ingredient.substitute, ingredient.nonAlcoholic ? u"yes"_s : u"no"_s);
            if (ingredient.abv)
                IngredientCatalog::setStrength(store, id, *ingredient.abv);
            ingredientIds.insert(key, id);
        }
        adding.commit();
    }
    // Families and other names once every ingredient is there; a mark that cannot be kept (an other name that is
    // an ingredient's own, a family loop written by hand) is left out rather than refusing the bar.
    for (const Ingredient &ingredient : bar.ingredients) {
        IngredientFamilies::Marks marks;
        // A family naming no ingredient of the bar is dropped.
        if (!ingredient.kindOf.isEmpty() && ingredientIds.contains(ingredient.kindOf.toCaseFolded()))
            marks.kindOf = ingredientIds.value(ingredient.kindOf.toCaseFolded());
        marks.anyKind = ingredient.anyKind;
        marks.alwaysOnHand = ingredient.alwaysOnHand;
        marks.otherNames = ingredient.otherNames;
        // Ingredients with no marks at all are passed by.
        if (marks == IngredientFamilies::Marks {})
            continue;
        const qint32 id = ingredientIds.value(ingredient.name.toCaseFolded());
        // On a problem, the other names go first; if one remains, the family goes too; whatever is
        // left is written.
        if (!IngredientFamilies::problemWith(store, id, marks).isEmpty())
            marks.otherNames.clear();
        if (!IngredientFamilies::problemWith(store, id, marks).isEmpty())
            marks.kindOf.reset();
        IngredientFamilies::write(store, id, marks);
    }
    // An archive that states no families gets the known families the store adds.
    if (!bar.familiesKnown)
        IngredientFamilies::addKnownFamilies(store);
    // The drinks are added in groups of kDrinksPerPart.
    for (qsizetype first = 0; first < bar.drinks.size(); first += kDrinksPerPart)
        WebRecipeStore::addRecipes(store, bar.drinks.mid(first, kDrinksPerPart));

    QSet<qint32> inStock;
    QSet<qint32> onList;
    for (const Ingredient &ingredient : bar.ingredients) {
        // A duplicate spelling of a name adds its stock and list marks to the first spelling's id.
        const qint32 id = ingredientIds.value(ingredient.name.toCaseFolded());
        if (ingredient.inStock)
            inStock.insert(id);
        if (ingredient.onShoppingList)
            onList.insert(id);
    }
    IngredientLists::save(store, IngredientLists::List::CurrentStock, inStock);
    IngredientLists::save(store, IngredientLists::List::ShoppingList, onList);

    // Favorites and schemes share one transaction; a favorite is found by drink name, and -1, no
    // such drink, skips it.
    SqlTransaction marking(store.database());
    for (const QString &favorite : bar.favorites) {
        const qint32 id = store.FindDrinkId(favorite);
        if (id != -1)
            DrinkCommands::setFavorite(store, id, true);
    }
    for (const Scheme &scheme : bar.schemes)
        SavedSchemes::save(store, scheme.name, scheme.colors);
    marking.commit();
}

// The bar is built into a fresh encrypted database in a temporary folder, and that file is then
// restored over the store.
void replace(DBLib &db, const Bar &bar)
{
    // The new database is built in a folder of its own beside the store, under a key of its own, then copied into
    // the store in one transaction.
    const QString storeFile = db.database().path();
    // The folder lies beside the store's file and is removed, with the new file, when replace
    // returns or throws.
    QTemporaryDir folder(QFileInfo(storeFile).absolutePath() + u"/bar-import-XXXXXX"_s);
    if (!folder.isValid())
        throw DrinkFileError(Texts::tr("No room for the new bar beside %1: %2").arg(storeFile, folder.errorString()));
    const QString newFile = folder.filePath(u"bar.dat"_s);
    // Two 64-bit random numbers in hexadecimal, up to 32 characters, make the temporary database's
    // key.
    const QByteArray key = QByteArray::number(QRandomGenerator::system()->generate64(), 16)
        + QByteArray::number(QRandomGenerator::system()->generate64(), 16);
    {
        // The fresh database lives only inside this block, so it is closed before restore reads
        // its file.
        const std::unique_ptr<DBLib> fresh = DBLib::createDrinkDatabase(newFile, key);
        // The glasses and tips are the program's own lists, not the bar's: they come from the store as it is.
        ReferenceTables::copyGlassesAndTips(db, *fresh);
        fill(*fresh, bar);
    }
    // The store is changed only here, after the new file is complete; any earlier throw leaves the
    // store untouched.
    RecipeBackups(db.database()).restore(newFile, key);
}

void exportBar(DBLib &db, const QString &dataFolder, const QString &zipFile, const QString &passphrase)
{
    write(collect(db, slideshowPictureFiles(dataFolder)), zipFile, passphrase);
}

// Pictures are staged, then the store is replaced, then the pictures are committed; replace runs
// only once every picture has been staged.
void importBar(DBLib &db, const QString &dataFolder, const Bar &bar)
{
    // Every file of the bar is written first, beside its place: a picture that cannot be (a name too long for the
    // file system, a full disk) leaves everything as it was.
    QList<std::pair<QString, QByteArray>> pictures;
    for (const Picture &picture : bar.slideshow)
        pictures.append({ picture.name, picture.data });
    StagedSlideshow slideshow(dataFolder);
    QString error;
    if (!slideshow.stage(pictures, &error))
        throw DrinkFileError(Texts::tr("The bar's slideshow pictures cannot be written: %1").arg(error));
    replace(db, bar);
    // By now the store already holds the new bar, so the message says only the pictures are
    // missing.
    if (!slideshow.commit(&error))
        throw DrinkFileError(Texts::tr("The bar is in place, but its slideshow pictures are not: %1").arg(error));
}

} // namespace BarArchive
