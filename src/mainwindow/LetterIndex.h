// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

#include <array>

// Where each capital letter's drinks start in the sorted drink list, so a search can begin there.
class LetterIndex
{
public:
    // Entry 1 is "A" … 26 is "Z"; 0 means no name starts with that letter. Entry 27 is unused.
    using Table = std::array<int, 28>;

    // Walks the list in order; nameOf gives each item's name.
    template <typename Items, typename NameOf> void build(const Items &items, NameOf nameOf)
    {
        m_table.fill(0);
        QChar remembered;
        int position = 0;
        for (const auto &item : items) {
            const auto &name = nameOf(item);
            const QChar first = name.isEmpty() ? QChar() : name.front();
            if (first != remembered && first >= u'A' && first <= u'Z') {
                remembered = first;
                m_table[size_t(first.unicode() - u'A' + 1)] = position;
            }
            ++position;
        }
    }

    void build(const QStringList &names)
    {
        build(names, [](const QString &name) -> const QString & { return name; });
    }

    // The position a search for this text starts from: its capital first letter's entry, else 0.
    int startFor(const QString &typed) const;
    const Table &table() const { return m_table; }

private:
    Table m_table {};
};
