// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QSet>
#include <QtGlobal>

class DBLib;

// A drink's own picture, kept in the recipe database beside the drink (so it is encrypted and backed up with it).
// The bytes are a picture file as it was given; the exchange checks them before they arrive here.
namespace DrinkPictures {

// Empty when the drink has none.
QByteArray read(DBLib &db, qint32 drinkId);
// Replaces the drink's picture; an empty one removes it.
void write(DBLib &db, qint32 drinkId, const QByteArray &picture);
// When a drink is saved under a new id, its picture goes with it.
void move(DBLib &db, qint32 fromId, qint32 toId);
// The drinks that have a picture of their own.
QSet<qint32> drinksWithPictures(DBLib &db);

} // namespace DrinkPictures
