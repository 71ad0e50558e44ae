// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

// The passphrase of protected recipes for the command-line tools: POURWELL_PASSPHRASE when it is set (one try; a
// script gets no second chance to be asked), else asked on the terminal without echo. nullopt when there is
// neither, or the user ends the input.
std::optional<QString> terminalPassphrase(int attempt);

// The passphrase of a bar archive: POURWELL_BAR_PASSPHRASE when it is set, else (when asked to) one typed on the
// terminal without echo. nullopt when there is neither.
std::optional<QString> barArchivePassphrase(bool askOnTerminal);
