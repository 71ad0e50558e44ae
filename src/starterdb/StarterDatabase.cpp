// SPDX-License-Identifier: GPL-3.0-or-later
#include "starterdb/StarterDatabase.h"

#include "exchange/DrinkFileImport.h"
#include "platform/DatabaseError.h"
#include "platform/SqlTransaction.h"
#include "store/DBLib.h"
#include "store/IngredientCatalog.h"
#include "store/IngredientFamilies.h"
#include "store/ReferenceTables.h"

#include <QDir>
#include <QFile>

#include <pugixml.hpp>

namespace {

// The caller owns the document, and the returned element is only valid while that document lives,
// so each loader declares its own. An open failure reports the file and Qt's error text; a parse
// failure reports pugixml's description and the byte offset.
pugi::xml_node loadRoot(pugi::xml_document &document, const QString &file)
{
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly))
        throw StarterDatabase::Error(QStringLiteral("%1: %2").arg(file, input.errorString()));
    const QByteArray text = input.readAll();
    const pugi::xml_parse_result parsed = document.load_buffer(text.constData(), size_t(text.size()));
    if (!parsed)
        throw StarterDatabase::Error(
            QStringLiteral("%1: %2 at byte %3").arg(file, QString::fromUtf8(parsed.description())).arg(parsed.offset));
    return document.document_element();
}

QString textOf(const pugi::xml_node &node)
{
    // A missing node or a node without text gives an empty, trimmed string.
    return QString::fromUtf8(node.text().get()).trimmed();
}

int loadGlassTypes(DBLib &db, const QString &file)
{
    pugi::xml_document document;
    int count = 0;
    // Each glass element is counted. as_int gives 0 when the id attribute is missing.
    for (const pugi::xml_node &glass : loadRoot(document, file).children("glass")) {
        ReferenceTables::addGlassType(db, glass.attribute("id").as_int(), textOf(glass));
        ++count;
    }
    return count;
}

int loadTips(DBLib &db, const QString &file)
{
    pugi::xml_document document;
    int count = 0;
    for (const pugi::xml_node &tip : loadRoot(document, file).children("tip")) {
        // A tip missing its title or text child is stored with an empty string for that part.
        ReferenceTables::addTip(db, textOf(tip.child("title")), textOf(tip.child("text")));
        ++count;
    }
    return count;
}

int loadSubstitutes(DBLib &db, const QString &file)
{
    pugi::xml_document document;
    int count = 0;
    // The count is of groups, not members. Every member must already be an ingredient of an
    // imported drink, which is why build loads substitutes after drinks.xml.
    for (const pugi::xml_node &group : loadRoot(document, file).children("group")) {
        const QString groupId = QString::fromUtf8(group.attribute("id").value());
        for (const pugi::xml_node &member : group.children("ingredient")) {
            if (!ReferenceTables::setSubstituteGroup(db, textOf(member), groupId))
                throw StarterDatabase::Error(QStringLiteral("%1: substitute \"%2\" is not an ingredient of any drink.")
                                                 .arg(file, textOf(member)));
        }
        ++count;
    }
    return count;
}

// The typical strength of each alcoholic starter ingredient; the non-alcoholic ones are 0.
int loadStrengths(DBLib &db, const QString &file)
{
    pugi::xml_document document;
    int count = 0;
    for (const pugi::xml_node &ingredient : loadRoot(document, file).children("ingredient")) {
        // -1 stands for a missing or unreadable abv attribute, outside the 0 to 100 that the error
        // names.
        const double abv = ingredient.attribute("abv").as_double(-1);
        if (!IngredientCatalog::isStrength(abv))
            throw StarterDatabase::Error(
                QStringLiteral("%1: \"%2\" has no strength from 0 to 100.").arg(file, textOf(ingredient)));
        // Like substitutes, this needs the drinks imported first, since the name must match an
        // existing ingredient.
        if (!IngredientCatalog::setStrengthOfNamed(db, textOf(ingredient), abv))
            throw StarterDatabase::Error(
                QStringLiteral("%1: \"%2\" is not an ingredient of any drink.").arg(file, textOf(ingredient)));
        ++count;
    }
    IngredientCatalog::giveNonAlcoholicNoStrength(db);
    return count;
}

} // namespace

namespace StarterDatabase {

// Everything is written into outputFile with ".part" added, in one transaction, in this order:
// glass types and tips, drinks, then substitutes and strengths (which look up the drinks'
// ingredients), then families. Any exception deletes the partial file and is rethrown.
Summary build(const QString &dataDir, const QString &outputFile, const QByteArray &key)
{
    const QDir data(dataDir);
    const QString partial = outputFile + QStringLiteral(".part");
    QDir().mkpath(QFileInfo(outputFile).path());
    // A partial file left by an earlier interrupted run is removed, so the database is created
    // from no file.
    QFile::remove(partial);
    Summary summary;
    try {
        // The database and transaction live only inside the try block. They are destroyed before
        // the catch removes the partial file, and before the rename below.
        auto db = DBLib::createDrinkDatabase(partial, key);
        SqlTransaction transaction(db->database());
        summary.glassTypes = loadGlassTypes(*db, data.filePath(QStringLiteral("glasstypes.xml")));
        summary.tips = loadTips(*db, data.filePath(QStringLiteral("tips.xml")));
        DrinkFileImport import(*db);
        // Only the count of added drinks enters the summary.
        summary.drinks = import.AddNewRecordsToDatabase(data.filePath(QStringLiteral("drinks.xml"))).added;
        summary.substituteGroups = loadSubstitutes(*db, data.filePath(QStringLiteral("substitutes.xml")));
        summary.strengths = loadStrengths(*db, data.filePath(QStringLiteral("strengths.xml")));
        IngredientFamilies::addKnownFamilies(*db);
        transaction.commit();
    } catch (...) {
        QFile::remove(partial);
        throw;
    }
    // QFile::rename does not overwrite an existing file, so the old output goes first. If the
    // rename still fails, the finished database stays at the ".part" path.
    QFile::remove(outputFile);
    if (!QFile::rename(partial, outputFile))
        throw Error(QStringLiteral("Could not write %1.").arg(outputFile));
    return summary;
}

} // namespace StarterDatabase
