// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPalette>

// Writes the settings a new user starts with, when there are none yet. Returns true on a first run.
// The two system colors come from the platform palette (button face and window text).
bool writeFirstRunDefaults(const QPalette &systemPalette);
