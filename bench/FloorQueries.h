// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/CompactDrinkList.h"
#include "store/ViewFlag.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

struct sqlite3;
struct sqlite3_stmt;

// The bare engine: statements prepared once on the engine's own handle and stepped with nothing of ours in
// between. Each answers one question the program answers, in a single statement: the least any implementation
// on this engine could spend.
class BareStatement
{
public:
    BareStatement(sqlite3 *db, const char *sql);
    ~BareStatement();
    BareStatement(const BareStatement &) = delete;
    BareStatement &operator=(const BareStatement &) = delete;

    sqlite3_stmt *get() const { return m_stmt; }
    // Binds text given as UTF-8 (a null array binds NULL); the bytes must outlive the run.
    void bindText(int index, const QByteArray &utf8);
    void bindInt(int index, qint64 value);
    // Runs a statement that returns no rows to its end, and resets it.
    void run();

private:
    sqlite3 *m_db;
    sqlite3_stmt *m_stmt = nullptr;
};

// What a read of drinks returned, for the one check per run that the program and the floor agree.
struct DrinkRows {
    QList<qint32> ids;
    // Decoded, so they compare with what the program shows.
    QStringList names;
};

namespace FloorQueries {

// Stops the benchmark: a comparison with a floor that answers something else would mean nothing.
[[noreturn]] void disagree(const QString &opName, const QString &what);
// The program's list and the bare statement's rows must hold the same drinks with the same names; in the same
// order too when asked. Says so on standard error.
void checkSameDrinks(const QString &opName, const CompactDrinkList &listed, BareStatement &statement, bool sameOrder);

// Every drink's id and stored name, in name order: what the drink list shows.
extern const char *const kAllDrinks;
// The drinks whose cached flag of the view is set, in name order.
const char *cachedView(ViewFlag flag);
// The drinks a view can make, worked out from the recipes: at least one recipe line, and no line whose
// ingredient is missing or not marked for the view.
const char *computedView(ViewFlag flag);
// The drinks whose stored name (or directions) match a LIKE pattern that escapes with a backslash.
const char *findLike(bool directions);
// The same for directions, with each drink's stored name, in name order: what the find window lists.
extern const char *const kFindInDirectionsNames;
// The pattern that finds a word wherever it stands in stored (encoded) text; for words the engine folds as we do.
QByteArray storedLikePattern(const QString &word);
// The three availability flags of the drinks of an id range, from the recipes, by the same rule.
extern const char *const kRecomputeFlags;
// What to buy next: each ingredient that alone would complete some drink (id, name), with how many, most first,
// from what each drink is kept lacking.
extern const char *const kBuyNextRanking;
// Each ingredient that is one of the two things some drinks lack, with how many, most first.
extern const char *const kStepCloserRanking;
// What to buy next worked out from the recipe lines and the stock marks alone.
extern const char *const kBuyNextFromRecipes;
// What the recipe pane shows of a drink: its row, its glass, and its lines with their ingredients.
extern const char *const kDrinkRow;
extern const char *const kGlassName;
extern const char *const kDrinkLines;

// Steps a statement of (ID, Name) rows to its end, reading both columns of every row, and resets it. Returns a
// checksum of what was read; fills `rows` when asked (for the check, never while timed).
qint64 stepIdsAndNames(BareStatement &statement, DrinkRows *rows = nullptr);
// The same for statements of ids alone.
qint64 stepIds(BareStatement &statement, QList<qint32> *ids = nullptr);
// The same for any statement, reading every column of every row as text.
qint64 stepRows(BareStatement &statement);
// The same for a ranking of (ingredient id, name, drinks); the drinks by ingredient id when asked.
qint64 stepRanking(BareStatement &statement, QHash<qint32, qint64> *counts = nullptr);
// The program's ranking (drinks by ingredient id) and the bare statement's must hold the same counts, and some.
// Says so on standard error.
void checkSameRanking(const QString &opName, const QHash<qint32, qint64> &program, BareStatement &statement);

} // namespace FloorQueries
