// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class SqlDatabase;

namespace Schema {

// The layout version this program writes; kept in the file's user_version.
constexpr int kCurrentVersion = 13;
// The first layout that knows families of bottles.
constexpr int kFamiliesVersion = 12;

// Creates every table and index in an empty database, in one transaction.
void create(SqlDatabase &db);

// Brings an older file up to date, or refuses one written by a newer program.
// Throws DatabaseError when the file is not a recipe database this program can use.
void upgrade(SqlDatabase &db);

int version(SqlDatabase &db);

// Gives every ingredient without a lookup key its key (rows written by older programs or by hand).
// Returns how many were filled.
int fillIngredientKeys(SqlDatabase &db);

} // namespace Schema
