// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/DrinkListEntry.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>
#include <QVarLengthArray>

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <utility>

// The drink list's order: letter case ignored (the same order as comparing case-folded texts), then the plain texts.
int compareCaseFolded(QStringView a, QStringView b);
bool drinkListLess(QStringView a, QStringView b);

// A drink list as the views fill it: every name in one shared buffer, kept as the database stores it (the UTF-8 of
// the encoded text) and decoded only when shown or compared; per drink only its id and where its name lies.
// Reading, sorting and freeing a million drinks then costs a handful of allocations instead of a million strings,
// and a read copies the names as they come.
class CompactDrinkList
{
public:
    // A decoded name, on the stack for the usual lengths.
    using NameBuffer = QVarLengthArray<char16_t, 96>;

    CompactDrinkList() = default;
    CompactDrinkList(std::initializer_list<DrinkListEntry> drinks);
    explicit CompactDrinkList(const DrinkList &drinks);

    // Room for this many drinks and stored name bytes, so a read of a known size never moves its buffers.
    void reserve(qsizetype drinks, qsizetype nameBytes);
    // Gives back the room the buffers grew beyond what they hold (they grow by doubling): for a list kept long.
    void squeeze();
    void append(qint32 id, QStringView name);
    // Appends a name as the database hands it over.
    void appendStored(qint32 id, QByteArrayView stored);
    // Whether every name holds only characters whose stored order is the list's order (capitals, digits, blanks
    // and some punctuation): a list read in stored order is then in list order.
    bool namesArePlain() const;

    qsizetype size() const { return m_slots.size(); }
    // What the list holds, in bytes: its records and its names' buffer (shared with the lists made from it).
    qsizetype memoryBytes() const { return m_slots.capacity() * qsizetype(sizeof(Slot)) + m_bytes.capacity(); }
    bool isEmpty() const { return m_slots.isEmpty(); }
    qint32 idAt(qsizetype row) const { return m_slots.at(row).id; }
    QString nameAt(qsizetype row) const;
    // The decoded name in a buffer of the caller's, for comparing many names without making strings.
    QStringView nameAt(qsizetype row, NameBuffer &buffer) const;
    // The first character of the decoded name; a null character for an empty name.
    QChar firstCharAt(qsizetype row) const;
    DrinkListEntry at(qsizetype row) const { return { idAt(row), nameAt(row) }; }
    // The row of the first drink with this id; -1 when it is not listed.
    qsizetype indexOfId(qint32 id) const;

    // The drinks whose ids are among these (in ascending order), in this list's order; names are copied as stored.
    CompactDrinkList keepingIds(const QList<qint32> &sortedIds) const;

    // The drinks whose id `keep` accepts, in this list's order; the names are shared with this list, not copied.
    template <typename Keep> CompactDrinkList keepingIf(Keep keep) const
    {
        CompactDrinkList kept;
        kept.m_bytes = m_bytes;
        kept.m_used = m_used;
        kept.m_inListOrder = m_inListOrder;
        for (const Slot &slot : m_slots) {
            if (keep(slot.id))
                kept.m_slots.append(slot);
        }
        return kept;
    }
    // Takes out the drinks whose id `drop` accepts.
    template <typename Drop> void removeIf(Drop drop)
    {
        m_slots.removeIf([&](const Slot &slot) { return drop(slot.id); });
    }
    // Adds drinks that are in the drink list's order to this list, which is in it too: each goes after the names
    // equal to it. Only the names that must be compared are decoded.
    void mergeInListOrder(const CompactDrinkList &more);

    void insert(qsizetype row, qint32 id, QStringView name);
    void removeAt(qsizetype row);

    // Whether the drinks are known to be in the drink list's order already (see DBLib's reads); the list then
    // need not even be checked.
    bool inListOrder() const { return m_inListOrder; }
    void setInListOrder(bool ordered) { m_inListOrder = ordered; }
    // Sorts the drinks into the drink list's order (drinkListLess) unless they are in it already.
    void putInListOrder();

    // Orders the drinks by their decoded names as `less` compares two of them; the names stay where they are.
    template <typename Less> bool isSortedBy(Less less) const
    {
        NameBuffer previous;
        NameBuffer current;
        for (qsizetype row = 1; row < size(); ++row) {
            if (less(nameAt(row, current), nameAt(row - 1, previous)))
                return false;
        }
        return true;
    }
    template <typename Less> void sortBy(Less less)
    {
        // Every name decoded once, then only positions move.
        const Decoded decoded = decodeAll();
        QList<qsizetype> order(size());
        for (qsizetype row = 0; row < size(); ++row)
            order[row] = row;
        std::stable_sort(order.begin(), order.end(),
            [&](qsizetype a, qsizetype b) { return less(decoded.name(a), decoded.name(b)); });
        reorder(order);
    }
    // Orders the drinks by their ids as `less` compares two of them, keeping the order of drinks it finds equal.
    template <typename Less> void stableSortByIds(Less less)
    {
        QList<qsizetype> order(size());
        for (qsizetype row = 0; row < size(); ++row)
            order[row] = row;
        std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) { return less(idAt(a), idAt(b)); });
        reorder(order);
        m_inListOrder = false;
    }
    // The first row at or after start whose decoded name is not below the value, as `less` compares a name with
    // it; the rows from start on must be ordered that way.
    template <typename Value, typename Less> qsizetype lowerBound(qsizetype start, const Value &value, Less less) const
    {
        NameBuffer buffer;
        qsizetype first = start;
        qsizetype count = size() - start;
        while (count > 0) {
            const qsizetype step = count / 2;
            if (less(nameAt(first + step, buffer), value)) {
                first += step + 1;
                count -= step + 1;
            } else {
                count = step;
            }
        }
        return first;
    }

    DrinkList toList() const;
    QList<QString> names() const;

    // Walks the drinks as DrinkListEntry values (each name decoded), for the few callers that want them so.
    class const_iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = DrinkListEntry;
        using difference_type = qsizetype;
        using pointer = void;
        using reference = DrinkListEntry;

        const_iterator(const CompactDrinkList *list, qsizetype row)
            : m_list(list)
            , m_row(row)
        { }
        DrinkListEntry operator*() const { return m_list->at(m_row); }
        const_iterator &operator++()
        {
            ++m_row;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator before = *this;
            ++m_row;
            return before;
        }
        friend bool operator==(const const_iterator &, const const_iterator &) = default;

    private:
        const CompactDrinkList *m_list;
        qsizetype m_row;
    };
    const_iterator begin() const { return { this, 0 }; }
    const_iterator end() const { return { this, size() }; }

    friend bool operator==(const CompactDrinkList &a, const CompactDrinkList &b);

private:
    struct Slot {
        qint32 id;
        quint32 start;
        quint32 length;
    };
    // All names decoded at once, for sorting.
    struct Decoded {
        QString chars;
        QList<std::pair<qsizetype, qsizetype>> spans;
        QStringView name(qsizetype row) const { return QStringView(chars).mid(spans[row].first, spans[row].second); }
    };

    QByteArrayView storedAt(qsizetype row) const
    {
        const Slot &slot = m_slots.at(row);
        return QByteArrayView(m_bytes.constData() + slot.start, slot.length);
    }
    void appendBytes(qint32 id, QByteArrayView stored);
    Decoded decodeAll() const;
    void reorder(const QList<qsizetype> &order);

    QList<Slot> m_slots;
    // Grows by doubling; only the first m_used bytes hold names.
    QByteArray m_bytes;
    qsizetype m_used = 0;
    bool m_inListOrder = false;
};
