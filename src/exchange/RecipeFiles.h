// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exchange/DrinkFileImport.h"
#include "exchange/JsonLdRecipes.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

class DBLib;

// Files of recipes in the formats this program reads and writes: its own drink files and schema.org JSON-LD; the
// drink list as a spreadsheet (CSV), written only; and saved web pages (their JSON-LD blocks), read only.
namespace RecipeFiles {

enum class Format { DrinkFile, JsonLd, Csv, WebPage };

// The format named ("jsonld", "json", "csv", "html" or "xml", in any case), else the one the file's extension says
// (.json and .jsonld are JSON-LD, .csv CSV, .html and .htm a web page, anything else a drink file); nothing for a name
// that is no format.
std::optional<Format> formatOf(const QString &named, const QString &path);

// A file of drinks as read and checked, before anything is stored: drink files as drinks, JSON-LD and web pages as
// recipes (which may carry ratings, notes and tags).
struct ReadFile {
    QList<ExchangedDrink> drinks;
    QList<WebRecipe> recipes;
    bool fromRecipes = false;
};

// Reads one file in the given format. Throws DrinkFileError when it cannot be read, or is CSV.
ReadFile read(const QString &path, Format format);
// The drinks of the file whose names the bar has already (upper-cased, each once); changes nothing.
QStringList namesTaken(DBLib &db, const ReadFile &file);
// Merges a file read into the recipes.
DrinkFileImport::Result import(
    DBLib &db, const ReadFile &file, DrinkFileImport::OnConflict onConflict = DrinkFileImport::OnConflict::Skip);
// Reads one file and merges it.
DrinkFileImport::Result import(DBLib &db, const QString &path, Format format,
    DrinkFileImport::OnConflict onConflict = DrinkFileImport::OnConflict::Skip);

// The drinks, in the given order, as one document of the format; drinks that are gone are left out.
QByteArray exportDrinks(DBLib &db, const QList<qint32> &drinkIds, Format format);

} // namespace RecipeFiles
