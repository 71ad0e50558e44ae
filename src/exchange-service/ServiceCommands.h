// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

// The command line of pourwell-exchange (arguments after the program's name): serve, submissions, publish,
// add-file, help and --version. Messages go to standard output and errors to standard error; returns the exit
// status, 0 on success and 1 on any error.
int runExchangeCommand(const QStringList &arguments);
