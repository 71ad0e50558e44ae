// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/CompactDrinkList.h"

#include "store/TextEncoding.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>

CompactDrinkList::CompactDrinkList(std::initializer_list<DrinkListEntry> drinks)
{
    reserve(qsizetype(drinks.size()), 0);
    for (const DrinkListEntry &drink : drinks)
        append(drink.id, drink.name);
}

CompactDrinkList::CompactDrinkList(const DrinkList &drinks)
{
    reserve(drinks.size(), 0);
    for (const DrinkListEntry &drink : drinks)
        append(drink.id, drink.name);
}

void CompactDrinkList::reserve(qsizetype drinks, qsizetype nameBytes)
{
    m_slots.reserve(drinks);
    // Room that is never written takes no memory.
    if (nameBytes > m_bytes.size())
        m_bytes.resize(nameBytes);
}

void CompactDrinkList::squeeze()
{
    m_slots.squeeze();
    m_bytes.resize(m_used);
    m_bytes.squeeze();
}

void CompactDrinkList::appendBytes(qint32 id, QByteArrayView stored)
{
    constexpr qsizetype kLargest = std::numeric_limits<quint32>::max();
    const qsizetype length = stored.size();
    if (m_used + length > kLargest)
        throw std::length_error("CompactDrinkList: the names do not fit in one buffer");
    if (m_used + length > m_bytes.size())
        m_bytes.resize(std::max({ m_used + length, m_bytes.size() * 2, qsizetype(4096) }));
    if (length > 0)
        std::memcpy(m_bytes.data() + m_used, stored.data(), size_t(length));
    m_slots.append(Slot { id, quint32(m_used), quint32(length) });
    m_used += length;
}

CompactDrinkList CompactDrinkList::keepingIds(const QList<qint32> &sortedIds) const
{
    CompactDrinkList kept;
    for (qsizetype row = 0; row < size(); ++row) {
        if (std::binary_search(sortedIds.cbegin(), sortedIds.cend(), idAt(row)))
            kept.appendBytes(idAt(row), storedAt(row));
    }
    kept.m_inListOrder = m_inListOrder;
    return kept;
}

void CompactDrinkList::appendStored(qint32 id, QByteArrayView stored)
{
    appendBytes(id, stored);
}

namespace {

constexpr quint64 kOnes = ~quint64(0) / 255;
constexpr quint64 kHighs = kOnes * 128;

// Whether every byte of the word lies in 6..95: none below 6, none above 95 (the tests of "Bit Twiddling Hacks").
bool plainWord(quint64 word)
{
    const quint64 below = (word - kOnes * 6) & ~word & kHighs;
    const quint64 above = ((word + kOnes * (127 - 95)) | word) & kHighs;
    return (below | above) == 0;
}

} // namespace

bool CompactDrinkList::namesArePlain() const
{
    // Capitals, digits, blanks and the punctuation below "Z" (stored shifted, as 6 to 95) compare the same way
    // stored (as bytes) and listed (letter case ignored); any other character may not. Eight bytes at a time.
    const char *bytes = m_bytes.constData();
    qsizetype at = 0;
    for (; at + 8 <= m_used; at += 8) {
        quint64 word;
        std::memcpy(&word, bytes + at, 8);
        if (!plainWord(word))
            return false;
    }
    quint64 tail = kOnes * 'F';
    std::memcpy(&tail, bytes + at, size_t(m_used - at));
    return plainWord(tail);
}

void CompactDrinkList::append(qint32 id, QStringView name)
{
    appendBytes(id, EncodeText(name.toString()).toUtf8());
}

QString CompactDrinkList::nameAt(qsizetype row) const
{
    const QByteArrayView stored = storedAt(row);
    QString name(decodedRoom(stored.size()), Qt::Uninitialized);
    name.resize(DecodeStoredText(stored.data(), stored.size(), reinterpret_cast<char16_t *>(name.data())));
    return name;
}

QStringView CompactDrinkList::nameAt(qsizetype row, NameBuffer &buffer) const
{
    const QByteArrayView stored = storedAt(row);
    buffer.resize(decodedRoom(stored.size()));
    return QStringView(buffer.data(), DecodeStoredText(stored.data(), stored.size(), buffer.data()));
}

QChar CompactDrinkList::firstCharAt(qsizetype row) const
{
    const QByteArrayView stored = storedAt(row);
    if (stored.isEmpty())
        return {};
    // A character takes at most four bytes.
    char16_t first[5];
    const QByteArrayView head = stored.first(std::min<qsizetype>(stored.size(), 4));
    return DecodeStoredText(head.data(), head.size(), first) > 0 ? QChar(first[0]) : QChar();
}

qsizetype CompactDrinkList::indexOfId(qint32 id) const
{
    const auto found = std::find_if(m_slots.cbegin(), m_slots.cend(), [id](const Slot &slot) { return slot.id == id; });
    return found == m_slots.cend() ? -1 : found - m_slots.cbegin();
}

void CompactDrinkList::insert(qsizetype row, qint32 id, QStringView name)
{
    // The name goes to the end of the buffer; only the small per-drink records move.
    append(id, name);
    std::rotate(m_slots.begin() + row, m_slots.end() - 1, m_slots.end());
}

void CompactDrinkList::mergeInListOrder(const CompactDrinkList &more)
{
    QList<Slot> merged;
    merged.reserve(size() + more.size());
    NameBuffer buffer;
    qsizetype from = 0;
    for (qsizetype row = 0; row < more.size(); ++row) {
        const QStringView name = more.nameAt(row, buffer);
        // The first drink of this list whose name comes after the new one.
        const qsizetype at = lowerBound(
            from, name, [](QStringView listed, QStringView added) { return !drinkListLess(added, listed); });
        merged.append(m_slots.constBegin() + from, m_slots.constBegin() + at);
        from = at;
        appendBytes(more.idAt(row), more.storedAt(row));
        merged.append(m_slots.takeLast());
    }
    merged.append(m_slots.constBegin() + from, m_slots.constEnd());
    m_slots = std::move(merged);
}

void CompactDrinkList::removeAt(qsizetype row)
{
    // The name's bytes stay in the buffer unused until the list is replaced.
    m_slots.removeAt(row);
}

CompactDrinkList::Decoded CompactDrinkList::decodeAll() const
{
    Decoded decoded;
    decoded.chars.resize(decodedRoom(m_used));
    decoded.spans.reserve(size());
    auto *out = reinterpret_cast<char16_t *>(decoded.chars.data());
    qsizetype written = 0;
    for (qsizetype row = 0; row < size(); ++row) {
        const QByteArrayView stored = storedAt(row);
        const qsizetype length = DecodeStoredText(stored.data(), stored.size(), out + written);
        decoded.spans.append({ written, length });
        written += length;
    }
    return decoded;
}

void CompactDrinkList::reorder(const QList<qsizetype> &order)
{
    QList<Slot> ordered;
    ordered.reserve(order.size());
    for (const qsizetype row : order)
        ordered.append(m_slots[row]);
    m_slots = std::move(ordered);
}

DrinkList CompactDrinkList::toList() const
{
    DrinkList drinks;
    drinks.reserve(size());
    for (qsizetype row = 0; row < size(); ++row)
        drinks.append(at(row));
    return drinks;
}

QList<QString> CompactDrinkList::names() const
{
    QList<QString> result;
    result.reserve(size());
    for (qsizetype row = 0; row < size(); ++row)
        result.append(nameAt(row));
    return result;
}

bool operator==(const CompactDrinkList &a, const CompactDrinkList &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype row = 0; row < a.size(); ++row) {
        if (a.idAt(row) != b.idAt(row) || a.storedAt(row) != b.storedAt(row))
            return false;
    }
    return true;
}

// Letter case ignored, the same order as comparing case-folded texts. Neighbouring names share
// long prefixes, so equal characters are skipped before anything is folded.
int compareCaseFolded(QStringView a, QStringView b)
{
    const qsizetype common = qMin(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        const char16_t x = a[i].unicode();
        const char16_t y = b[i].unicode();
        if (x == y)
            continue;
        const char16_t fx = x < 128 ? (x >= u'A' && x <= u'Z' ? char16_t(x + 32) : x) : QChar::toCaseFolded(x);
        const char16_t fy = y < 128 ? (y >= u'A' && y <= u'Z' ? char16_t(y + 32) : y) : QChar::toCaseFolded(y);
        if (fx != fy)
            return fx < fy ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool drinkListLess(QStringView a, QStringView b)
{
    const int order = compareCaseFolded(a, b);
    return order != 0 ? order < 0 : a < b;
}

void CompactDrinkList::putInListOrder()
{
    // The store says when its order is the list's already; otherwise one pass proves it or the list is sorted.
    if (!inListOrder() && !isSortedBy(drinkListLess))
        sortBy(drinkListLess);
}
