// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/RecipeFiles.h"

#include "exchange/DrinkFileExport.h"
#include "exchange/DrinkFileReader.h"
#include "exchange/JsonLdRecipes.h"
#include "exchange/ListCsv.h"
#include "exchange/WebPageRecipes.h"
#include "exchange/WebRecipeStore.h"
#include "platform/SqlTransaction.h"
#include "store/DBLib.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace RecipeFiles {

namespace {

// The context of these texts for translators.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(RecipeFiles)
};

// Chooses the writer by format; the drink file, tested by no branch, falls through to the last
// block. Each format that writes skips drinks that are gone.
QByteArray exportInTransaction(DBLib &db, const QList<qint32> &drinkIds, Format format)
{
    if (format == Format::Csv)
        return ListCsv::drinks(db, drinkIds);
    if (format == Format::WebPage)
        throw DrinkFileError(Texts::tr("Drinks are not written as web pages; JSON-LD is what pages embed."));
    if (format == Format::JsonLd) {
        JsonLdWriter writer;
        WebRecipeStore::RecipeReader reader(db);
        for (const qint32 id : drinkIds) {
            if (const std::optional<WebRecipe> recipe = reader.recipeOf(id))
                writer.add(*recipe);
        }
        return writer.document();
    }
    QList<ExchangedDrink> drinks;
    for (const qint32 id : drinkIds) {
        if (std::optional<ExchangedDrink> drink = readExchangedDrink(db, id))
            drinks.append(std::move(*drink));
    }
    return drinkFileOf(drinks);
}

} // namespace

std::optional<Format> formatOf(const QString &named, const QString &path)
{
    // A named format wins over the path's extension, and both are lower-cased. Example: an empty
    // name and the path "bar.HTM" give "htm", a web page.
    const QString format = named.isEmpty() ? QFileInfo(path).suffix().toLower() : named.toLower();
    if (format == u"jsonld" || format == u"json")
        return Format::JsonLd;
    if (format == u"csv")
        return Format::Csv;
    if (format == u"html" || format == u"htm")
        return Format::WebPage;
    // With no name, any other extension, or none, means a drink file; a name that matches nothing,
    // such as "txt", gives nothing.
    if (format == u"xml" || named.isEmpty())
        return Format::DrinkFile;
    return std::nullopt;
}

ReadFile read(const QString &path, Format format)
{
    ReadFile file;
    // CSV is refused before the file is opened.
    if (format == Format::Csv)
        throw DrinkFileError(QStringLiteral("%1: drinks come in from JSON-LD or drink files; from a CSV file only a "
                                            "stock list does.")
                                 .arg(path));
    if (format == Format::DrinkFile) {
        file.drinks = readDrinkFile(path);
        return file;
    }
    // A web page is read whole, bounded by kLargestPage, before it is parsed; JSON-LD is handed
    // the path itself.
    file.recipes = format == Format::JsonLd
        ? readJsonLdRecipes(path)
        : readWebPageRecipes(readWholeFile(path, QStringLiteral("a web page"), WebPageRecipes::kLargestPage), path)
              .recipes;
    // fromRecipes tells namesTaken and import which of the two lists holds the file's contents.
    file.fromRecipes = true;
    return file;
}

QStringList namesTaken(DBLib &db, const ReadFile &file)
{
    if (!file.fromRecipes)
        return DrinkFileImport(db).namesTaken(file.drinks);
    // Recipes are reduced to their drinks for the name check, so their ratings, notes and tags
    // play no part in it.
    QList<ExchangedDrink> drinks;
    for (const WebRecipe &recipe : file.recipes)
        drinks.append(recipe.drink);
    return DrinkFileImport(db).namesTaken(drinks);
}

DrinkFileImport::Result import(DBLib &db, const ReadFile &file, DrinkFileImport::OnConflict onConflict)
{
    // Recipes go through WebRecipeStore, which matches glasses and ingredients by name and keeps
    // personal marks; drink files go straight to DrinkFileImport.
    return file.fromRecipes ? WebRecipeStore::addRecipes(db, file.recipes, onConflict)
                            : DrinkFileImport(db, onConflict).addDrinks(file.drinks);
}

DrinkFileImport::Result import(DBLib &db, const QString &path, Format format, DrinkFileImport::OnConflict onConflict)
{
    // read throws before import starts, so a file that cannot be read stores nothing.
    return import(db, read(path, format), onConflict);
}

QByteArray exportDrinks(DBLib &db, const QList<qint32> &drinkIds, Format format)
{
    // Every statement outside a transaction takes the file's lock and checks the file afresh, which costs more than
    // reading a drink: the drinks are read in one transaction, which writes nothing.
    SqlTransaction reading(db.database());
    // commit is reached only when the export returns; a throw leaves the transaction uncommitted.
    QByteArray document = exportInTransaction(db, drinkIds, format);
    reading.commit();
    return document;
}

} // namespace RecipeFiles
