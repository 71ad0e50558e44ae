// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/LetterIndex.h"

int LetterIndex::startFor(const QString &typed) const
{
    // A blank text, or one whose first character is not a capital A to Z, starts at 0.
    if (typed.trimmed().isEmpty() || typed.front() < u'A' || typed.front() > u'Z')
        return 0;
    // "C" reads entry 3.
    return m_table[size_t(typed.front().unicode() - u'A' + 1)];
}
