// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Capitalises the first letter of every word and lower-cases the rest. Words are separated by blanks and control
// white space, and within a compound by a hyphen or slash unless a small linking word follows: "ROSE'S LIME" becomes
// "Rose's Lime", "honey-ginger syrup" "Honey-Ginger Syrup" and "half-and-half" "Half-and-Half".
QString ProperCase(const QString &text);
