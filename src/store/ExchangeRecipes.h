// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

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

// Drinks brought in from outside (a drink file, a page, the exchange, a bar archive), already read and checked.
namespace ExchangedDrinks {

// What becomes of a drink whose name the bar has already: left out (as the exchange always does), added under the
// first free name ("PALOMA (2)"), or put in place of the bar's.
enum class OnConflict { Skip, Rename, Replace };

struct Added {
    int added = 0;
    int skipped = 0;
    int renamed = 0; // added as "PALOMA (2)" beside the bar's own
    int replaced = 0;
    // Names that were taken as a bottle the bar has under another name: (as written, the bar's).
    QList<std::pair<QString, QString>> mapped;
};

// Adds the drinks in one transaction, each under its stored name (storedDrinkName), with its recipe lines and its
// picture (the caller has checked it is one that travels). A line's ingredient is the bar's bottle of that name,
// other name or kind; an ingredient the bar does not know is created. The views' flags of the new drinks are
// worked out together.
Added add(DBLib &db, const QList<ExchangedDrink> &drinks, OnConflict onConflict);
// The stored names of the drinks the bar has already, each once: what a conflict would be asked about.
QStringList namesTaken(DBLib &db, const QList<ExchangedDrink> &drinks);

} // namespace ExchangedDrinks

// The id the drink's submission goes with: the one it was sent with before, when the same document is sent again
// after an answer that never came, else a new one, kept before it is sent.
QString submissionIdFor(DBLib &db, qint32 drinkId, const QByteArray &document);
// Marks the drink as sent to the exchange, so it is no longer offered for submission, and forgets its id.
void markDrinkSubmitted(DBLib &db, qint32 drinkId);
// Every drink's id in the order an export of them all takes: by stored name, then id.
QList<qint32> everyDrinkByName(DBLib &db);
