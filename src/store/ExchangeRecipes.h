// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

#include <optional>

class DBLib;

// A drink as the exchange's drink files carry it.
struct ExchangedDrink {
    // The most lines a drink read from outside may have: a punch bowl of many bottles fits; a file that claims more
    // is refused before its lines are worked on.
    static constexpr int kMostLines = 200;

    struct Line {
        QString amount;
        QString type;
        bool noAlcohol = false;
        QString substitute;
        // A garnish: written as <optional>Y</optional> after the other four, and only then, so a file without
        // optional lines is exactly what earlier versions wrote, and a reader that knows only the four ignores it.
        bool optional = false;
        // The ingredient's strength in percent, when known: written as <abv>40</abv> last, and only then, so older
        // readers, which look their elements up by name, pass it by.
        std::optional<double> abv = std::nullopt;
    };

    QString name;
    QString directions;
    int glassType = 0;
    QList<Line> lines;
    // Its picture: the bytes where a file carries them (a submission, a file of the user's), or the name the
    // exchange published them under (a published file), which the update fetches. Written as <picture> after the
    // ingredients, and only then, so a reader that does not know it ignores it.
    QByteArray picture {};
    QString pictureName {};
};

// The drink with its lines in stored order; nothing when it is gone. Its picture is read unless the caller knows it
// has none (WithoutPicture), which spares a statement a drink when many are read.
enum class PictureRead { WithPicture, WithoutPicture };
std::optional<ExchangedDrink> readExchangedDrink(
    DBLib &db, qint32 drinkId, PictureRead picture = PictureRead::WithPicture);

// The id the drink's submission goes with: the one it was sent with before, when the same document is sent again
// after an answer that never came, else a new one, kept before it is sent.
QString submissionIdFor(DBLib &db, qint32 drinkId, const QByteArray &document);
// Marks the drink as sent to the exchange, so it is no longer offered for submission, and forgets its id.
void markDrinkSubmitted(DBLib &db, qint32 drinkId);
// Every drink's id in the order an export of them all takes: by stored name, then id.
QList<qint32> everyDrinkByName(DBLib &db);
