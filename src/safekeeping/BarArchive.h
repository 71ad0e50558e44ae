// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exchange/JsonLdRecipes.h"
#include "store/SchemeColors.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class DBLib;

// The whole bar in one zip file, to move it to another computer or keep it apart from the program: every drink (as
// schema.org recipes with this program's exact lines, pictures inside), every ingredient with its substitute, its
// strength and its non-alcoholic, stock and shopping marks, the favorites, the saved color schemes and the slideshow's
// own pictures, with a manifest naming the program that wrote it.
//
//   manifest.json            {"format": "Pourwell bar", "formatVersion": 1, "program": ..., "created": ..., counts}
//   drinks/drinks-N.jsonld   the drinks, a part of at most kDrinksPerPart (or about 32 MiB) each
//   bar.json                 {"ingredients": [...], "favorites": [...], "colorSchemes": [...], "slideshow": [...]}
//   slideshow/NAME           the slideshow's pictures, as bar.json lists them
namespace BarArchive {

struct Ingredient {
    QString name;
    QString substitute;
    bool nonAlcoholic = false;
    bool inStock = false;
    bool onShoppingList = false;
    std::optional<double> abv = std::nullopt; // percent, when known
    // Its family and other names; an archive written before they were known carries none (familiesKnown false).
    QString kindOf; // the family's name; empty for none
    bool anyKind = false;
    bool alwaysOnHand = false;
    QStringList otherNames;
};

struct Scheme {
    QString name;
    SchemeColors colors;
};

struct Picture {
    QString name; // a plain file name, unique in the archive
    QByteArray data;
};

struct Bar {
    QString program; // "Pourwell 1.2.0"
    QDateTime created;
    QList<WebRecipe> drinks;
    QList<Ingredient> ingredients;
    QStringList favorites; // drink names
    QList<Scheme> schemes;
    QList<Picture> slideshow;
    // Whether the archive says which ingredients are of which family: one from before families were known gets
    // the program's own families, as an older recipe file does when it is opened.
    bool familiesKnown = false;
};

constexpr int kFormatVersion = 1;
constexpr int kDrinksPerPart = 10000;
constexpr int kMostEntries = 10000;
constexpr qint64 kLargestEntry = 64 * 1024 * 1024;
constexpr qint64 kLargestArchive = 1024LL * 1024 * 1024; // unpacked, all entries together

// The bar as the store holds it, with these slideshow pictures (files that cannot be read are left out).
Bar collect(DBLib &db, const QStringList &slideshowFiles);

// Writes the archive; an existing file is replaced whole or not at all. With a passphrase every file in it is
// encrypted (AES-256; the names of the files stay readable). Throws DrinkFileError.
void write(const Bar &bar, const QString &zipFile, const QString &passphrase = {});

// Whether the archive's files are encrypted, so reading it needs the passphrase.
bool isEncrypted(const QString &zipFile);

// Reads and checks a whole archive. Throws DrinkFileError naming the file and the entry: not a zip file, no
// manifest or a newer format, a name that would leave the archive's folders ("../", "/etc/..."), more entries or
// more unpacked bytes than the limits (refused before unpacking by the sizes the archive claims, and held to them as
// it unpacks), more slideshow pictures than a slideshow holds, or contents
// that do not read.
// An encrypted archive reads with its passphrase only.
Bar read(const QString &zipFile, const QString &passphrase = {});

// What the bar holds, in a sentence for the user: "120 drinks, 80 ingredients (30 in stock, 4 on the shopping
// list), 6 favorites, 2 color schemes and 3 slideshow pictures, written by Pourwell 1.2.0 on 12 December 2026."
QString summaryOf(const Bar &bar);

// Fills an empty store with the bar (its drinks, ingredients, marks, favorites and schemes), keeping the views'
// flags current. Throws DatabaseError or DrinkFileError.
void fill(DBLib &emptyStore, const Bar &bar);

// Replaces the store's contents with the bar: a new database is built beside it and filled, then it takes the
// store's place as a backup would (the store as it was is backed up first). Nothing is merged: a failure on the way
// leaves the store as it was.
void replace(DBLib &db, const Bar &bar);

// The store and the data folder's slideshow pictures, written as one archive.
void exportBar(DBLib &db, const QString &dataFolder, const QString &zipFile, const QString &passphrase = {});
// Replaces the store, then the slideshow's own pictures, with the bar's.
void importBar(DBLib &db, const QString &dataFolder, const Bar &bar);

} // namespace BarArchive
