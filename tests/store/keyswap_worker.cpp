// SPDX-License-Identifier: GPL-3.0-or-later
// Backs a recipe file up, or moves it between two keys, again and again until it is killed, saying "round" after
// each. The backup test runs it and kills it at random moments. Usage: keyswap_worker FILE backup|rekey KEY OTHER_KEY
#include "platform/DatabaseError.h"
#include "store/DBLib.h"
#include "store/RecipeBackups.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 5)
        return 2;
    QByteArray key = arguments.at(3).toUtf8();
    QByteArray other = arguments.at(4).toUtf8();
    std::unique_ptr<DBLib> db;
    try {
        db = DBLib::OpenDrinkDatabase(arguments.at(1), key);
    } catch (const DatabaseError &) {
        std::swap(key, other);
        db = DBLib::OpenDrinkDatabase(arguments.at(1), key);
    }
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    for (;;) {
        if (arguments.at(2) == QLatin1StringView("rekey")) {
            db->changeKey(other);
            std::swap(key, other);
        } else {
            RecipeBackups(db->database()).make();
        }
        // The test times a whole round from this, so its kills land anywhere in the next ones.
        std::fputs("round\n", stdout);
        std::fflush(stdout);
    }
}
