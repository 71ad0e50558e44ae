// SPDX-License-Identifier: GPL-3.0-or-later
// pourwell-exchange: the drink exchange service and its operator's commands.
#include "exchange-service/ServiceCommands.h"

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return runExchangeCommand(arguments);
}
