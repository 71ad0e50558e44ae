// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The program's memory through a user's evening at the bar, run in a process of its own so nothing the benchmark
// holds counts: the program started on the recipe file in `folder` as on the day's first start (so the day's backup
// is made), the whole list filled, the five views worked out afresh, a stock change of five bottles in and five out
// followed by the can-make view, the buy-next window opened, and the backup awaited. Prints one line at the end,
// "session: N drinks listed", and returns the exit code.
int runSessionTour(const QString &folder);
