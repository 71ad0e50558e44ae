// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// The five colors of a color scheme, as 0x00BBGGRR numbers: what the settings keep for the scheme in use and the
// Schemes table for the ones saved under a name. The windows' side (ColorScheme) adds how they are read, written
// and painted with.
struct SchemeColors {
    quint32 Background = 0;
    quint32 Text = 0;
    quint32 Title = 0;
    quint32 Button = 0;
    quint32 TextListBox = 0;

    bool operator==(const SchemeColors &) const = default;
};
