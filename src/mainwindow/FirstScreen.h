// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// At a start on a large recipe file the window first shows a screen of names read from the start of the Name index,
// and reads the rest of the list once it has painted: the start then costs what a small file's does.
namespace FirstScreen {

// Up to this many drinks, the whole list is read before the window first paints (it takes less than the paint; at
// 100,000 the names' pages read cold from the file took 80 ms, two thirds of a small bar's whole start).
constexpr qint64 kReadAtOnceUpTo = 20000;
// The names shown first: more than any screen holds.
constexpr int kRows = 200;

} // namespace FirstScreen
