// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

// The page the program opens in the browser when a newer version exists: the program, its current version and
// where to get it. UTF-8 HTML.
QByteArray downloadPage();
