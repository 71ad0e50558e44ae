// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

#include <memory>

class DBLib;
class QIODevice;
class QTextStream;

// Drink files without a window, for scripts and other tools. Both work on the user's recipe database.
namespace CommandLineTools {

// Merges the drink files or schema.org JSON-LD recipe files (the format named, else each file's extension: .json
// and .jsonld are JSON-LD, anything else a drink file); prints what each added and skipped and which names it took
// as bottles the bar has. A drink whose name exists is skipped, renamed or replaced, as `onConflict` says (skip,
// rename, replace). A bad file prints why and nothing is changed. Returns the exit code.
int importFiles(DBLib &db, const QStringList &files, QTextStream &out, QTextStream &err,
    const QString &format = QString(), const QString &onConflict = QStringLiteral("skip"));

// How drinks are exported: in the format named ("jsonld", "csv" or "xml"), else the one the output file's extension
// says, else as a drink file; every drink besides the named ones when asked.
struct ExportChoice {
    QString format;
    QString path;
    bool everyDrink = false;
};

// Writes the named drinks as one drink file (UTF-8) or one JSON-LD document. An unknown name prints why and nothing
// is written. Returns the exit code.
int exportDrinks(
    DBLib &db, const QStringList &names, QIODevice &out, QTextStream &err, const ExportChoice &choice = {});

// Puts the ingredients a CSV file names into the stock; prints those it added, and every name no ingredient has
// (then the exit status is 1; nothing is created for them). A file that cannot be read changes nothing.
int importStock(DBLib &db, const QString &file, QTextStream &out, QTextStream &err);

// Writes the stock or the shopping list ("stock" or "shopping") as CSV. Returns the exit code.
int exportList(DBLib &db, const QString &list, QIODevice &out, QTextStream &err);

// Prints the names of one of the five views ("all", "favorites", "can-make", "non-alcoholic",
// "non-alcoholic-can-make"), one a line, in the drink list's order, worked out as the window does (substitutes
// counted when the window counts them). An unknown view prints the ones there are. Returns the exit code.
int listView(DBLib &db, const QString &view, QTextStream &out, QTextStream &err);

// Works every view that claims to be current out afresh and compares it with the stored flags: prints each drink
// whose flag is wrong and returns 1, or says all is well and returns 0.
int check(DBLib &db, QTextStream &out, QTextStream &err);

// Writes a whole copy of the recipes, under their key, to the file. Returns the exit code.
int backUp(DBLib &db, const QString &file, QTextStream &out, QTextStream &err);
// Replaces the recipes with those of a backup, after backing them up into the Backups folder. A backup that does
// not open changes nothing. Returns the exit code.
int restore(DBLib &db, const QString &file, QTextStream &out, QTextStream &err);

// Writes the whole bar (drinks, ingredients and their marks, favorites, color schemes, slideshow pictures) as one
// zip archive. Returns the exit code.
int exportBar(DBLib &db, const QString &file, QTextStream &out, QTextStream &err);
// Prints what a bar archive holds, then replaces the bar with it (the recipes as they were are backed up first). An
// archive that does not read whole changes nothing. Returns the exit code.
int importBar(DBLib &db, const QString &file, QTextStream &out, QTextStream &err);

// The user's recipe database, as the program opens it (filled from the starter files on a first start). Protected
// recipes open with the passphrase in POURWELL_PASSPHRASE, or one asked on the terminal.
std::unique_ptr<DBLib> openUserDatabase();

} // namespace CommandLineTools
