// SPDX-License-Identifier: GPL-3.0-or-later
// Saves recipes into the given database, one after another, until it is killed. The kill-safety test runs it.
#include "store/DBLib.h"
#include "store/RecipeEditing.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // Exactly two arguments must follow the program name: the database path, then the key, which
    // is passed on as UTF-8 bytes. Any other count exits with code 2 before any file is opened.
    if (arguments.size() != 3)
        return 2;
    auto db = DBLib::OpenDrinkDatabase(arguments.at(1), arguments.at(2).toUtf8());
    // The line is printed and flushed only after the database is open, so the test can wait for it
    // before it kills the process. Without the flush the line could stay in the buffer.
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    for (int i = 0;; ++i) {
        // The loop count and the process id together, for example "7-4120", keep each drink name
        // and each syrup and bitters name different from every earlier one.
        const QString n
            = QString::number(i) + QStringLiteral("-") + QString::number(QCoreApplication::applicationPid());
        RecipeEditing::addDrink(*db,
            { QStringLiteral("DRINK ") + n, QStringLiteral("Highball Glass"), QStringLiteral("Stir."),
                { { QStringLiteral("1 oz"), QStringLiteral("Vodka") },
                    { QStringLiteral("2 oz"), QStringLiteral("Syrup ") + n },
                    { QString(), QStringLiteral("Bitters ") + n } } });
    }
}
