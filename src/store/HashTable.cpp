// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/HashTable.h"

namespace {

// HashTableError::number() reports these values to callers; the header lists which failure each
// one marks.
constexpr int kErrorInvalidKey = 1001;
constexpr int kErrorKeyExists = 457;
constexpr int kErrorInvalidArgument = 5;

} // namespace

// The description is kept twice: as the std::runtime_error message returned by what(), and as the
// QString that description() returns.
HashTableError::HashTableError(int number, const QString &description)
    : std::runtime_error(description.toStdString())
    , m_number(number)
    , m_description(description)
{ }

HashTable::HashTable()
{
    // Starts with 1024 buckets and 2048 free slots, and grows by 1024 slots whenever the free list
    // runs out.
    SetSize(1024, 2048, 1024);
}

// Slot 0 is a placeholder, so 0 can mean "no slot" in bucket heads, chains and the free list. For
// example, SetSize(10) on a default table keeps list 2048 and chunk 1024 and gives 10 empty
// buckets and a slot vector of 2049, so Capacity() is 2048.
void HashTable::SetSize(int hashSize, int listSize, int chunkSize)
{
    // Checked before anything is discarded, so a rejected call leaves the table as it was.
    if (hashSize < 1)
        throw HashTableError(kErrorInvalidArgument, QStringLiteral("Hash size must be at least 1"));

    // A listSize or chunkSize of 0 or below keeps the previous value. The constructor stores
    // positive values, so GrowSlots always receives a count above 0.
    if (listSize > 0)
        m_listSize = listSize;
    if (chunkSize > 0)
        m_chunkSize = chunkSize;
    m_hashSize = hashSize;
    m_count = 0;
    // The free list is emptied because the slot vector is rebuilt below. GrowSlots then chains the
    // new slots onto this empty list.
    m_freeHead = 0;
    m_bucketHeads.assign(static_cast<std::size_t>(hashSize), 0);
    // A fresh vector rather than resize(1), so the memory of a large earlier table is released.
    m_slots = std::vector<Slot>(1);
    GrowSlots(m_listSize);
}

bool HashTable::Exists(const QString &key) const
{
    int hashIndex = 0;
    int lastSlot = 0;
    // Slot 0 never holds a key, so 0 means absent. An empty key throws from FindSlot instead of
    // returning false.
    return FindSlot(key, hashIndex, lastSlot) != 0;
}

void HashTable::Add(const QString &key, const QString &value)
{
    bool create = true;
    int hashIndex = 0;
    int lastSlot = 0;
    // create is in and out: true asks for a slot to be made, and false on return means the key was
    // already there.
    const int slot = FindSlot(key, create, hashIndex, lastSlot);
    if (!create)
        throw HashTableError(kErrorKeyExists, QStringLiteral("Key already exists: ") + key);
    // Only a newly linked slot gets here, so an existing value is never overwritten by Add.
    m_slots[static_cast<std::size_t>(slot)].value = value;
}

QString HashTable::Item(const QString &key) const
{
    int hashIndex = 0;
    int lastSlot = 0;
    const int slot = FindSlot(key, hashIndex, lastSlot);
    // An absent key and a key stored with an empty value give the same result.
    return slot != 0 ? m_slots[static_cast<std::size_t>(slot)].value : QString();
}

void HashTable::SetItem(const QString &key, const QString &value)
{
    bool create = true;
    int hashIndex = 0;
    int lastSlot = 0;
    // The create result is ignored: the value goes into the existing slot or the new one alike.
    const int slot = FindSlot(key, create, hashIndex, lastSlot);
    m_slots[static_cast<std::size_t>(slot)].value = value;
}

void HashTable::Remove(const QString &key)
{
    int hashIndex = 0;
    int lastSlot = 0;
    const int slot = FindSlot(key, hashIndex, lastSlot);
    if (slot == 0)
        throw HashTableError(kErrorInvalidArgument, QStringLiteral("Key not found: ") + key);

    Slot &removed = m_slots[static_cast<std::size_t>(slot)];
    // lastSlot is the slot before this one in its chain. When it is 0 the removed slot was the
    // bucket head, so the head moves on.
    if (lastSlot != 0)
        m_slots[static_cast<std::size_t>(lastSlot)].nextSlot = removed.nextSlot;
    else
        m_bucketHeads[static_cast<std::size_t>(hashIndex)] = removed.nextSlot;
    // The old key and value stay in the slot until it is reused; nothing reads a free slot's text.
    removed.nextSlot = m_freeHead;
    // The slot is pushed on the front of the free list, so the next new key reuses it first.
    m_freeHead = slot;
    --m_count;
}

void HashTable::RemoveAll()
{
    // Rebuilds with the current sizes, so slots added by growth are given up and the table returns
    // to listSize slots.
    SetSize(m_hashSize, m_listSize, m_chunkSize);
}

QStringList HashTable::Keys() const
{
    // Keys and Values walk the same chains in the same order, so index i of each list belongs to
    // one entry.
    return CollectInKeyOrder([](const Slot &slot) -> const QString & { return slot.key; });
}

QStringList HashTable::Values() const
{
    return CollectInKeyOrder([](const Slot &slot) -> const QString & { return slot.value; });
}

template <typename Field> QStringList HashTable::CollectInKeyOrder(Field field) const
{
    QStringList result;
    // Every linked slot was counted once by TakeFreeSlot, so m_count is the exact result length.
    result.reserve(m_count);
    // Buckets are walked in index order, and each chain from its head. LinkSlot appends new keys
    // at the chain end.
    for (const int head : m_bucketHeads) {
        for (int slot = head; slot != 0; slot = m_slots[static_cast<std::size_t>(slot)].nextSlot)
            result.append(field(m_slots[static_cast<std::size_t>(slot)]));
    }
    return result;
}

void HashTable::GrowSlots(int slotCount)
{
    Q_ASSERT(slotCount > 0); // list and chunk sizes only ever take values above 0
    // The first new index is the old size; on a fresh vector of size 1 it is 1.
    const int first = static_cast<int>(m_slots.size());
    m_slots.resize(m_slots.size() + static_cast<std::size_t>(slotCount));
    // The new slots form a run first, first + 1, ... ahead of whatever was free before.
    const int last = first + slotCount - 1;
    for (int slot = first; slot < last; ++slot)
        m_slots[static_cast<std::size_t>(slot)].nextSlot = slot + 1;
    // For example, on a size-1 vector with slotCount 3, slots 1→2→3 are chained, 3 points at the
    // old free head, and the free head becomes 1.
    m_slots[static_cast<std::size_t>(last)].nextSlot = m_freeHead;
    m_freeHead = first;
}

std::uint64_t HashTable::HashOfKey(const QString &key)
{
    // Nine times the sum of the low bytes: permutations of the same characters share a bucket.
    std::uint64_t hash = 0;
    for (const QChar ch : key) {
        // Only the low 8 bits of each UTF-16 unit count, so characters that differ only in their
        // high byte collide.
        const std::uint64_t lowByte = ch.unicode() & 0xFFu;
        // For example, "ab" gives 97·9 + 98·9 = 1755; with 1024 buckets, FindSlot puts it in
        // bucket 1755 % 1024 = 731.
        hash += lowByte * 8 + lowByte;
    }
    return hash;
}

int HashTable::FindSlot(const QString &key, int &hashIndex, int &lastSlot) const
{
    // Every public lookup, insert and removal passes through here, so all of them throw on an
    // empty key.
    if (key.isEmpty())
        throw HashTableError(kErrorInvalidKey, QStringLiteral("Invalid key"));

    // SetSize guarantees m_hashSize ≥ 1, so the modulo is defined and the index falls in
    // 0..m_hashSize−1.
    hashIndex = static_cast<int>(HashOfKey(key) % static_cast<std::uint64_t>(m_hashSize));
    // On a miss, lastSlot is left at the chain's tail (0 for an empty bucket), which LinkSlot uses
    // to append.
    lastSlot = 0;
    for (int slot = m_bucketHeads[static_cast<std::size_t>(hashIndex)]; slot != 0;) {
        const Slot &candidate = m_slots[static_cast<std::size_t>(slot)];
        // The comparison is an exact, case-sensitive QString match.
        if (candidate.key == key)
            return slot;
        lastSlot = slot;
        slot = candidate.nextSlot;
    }
    return 0;
}

int HashTable::FindSlot(const QString &key, bool &create, int &hashIndex, int &lastSlot)
{
    const int found = FindSlot(key, hashIndex, lastSlot);
    if (found == 0 && create) {
        // TakeFreeSlot counts the slot, and LinkSlot appends it after lastSlot, the tail found by
        // the lookup above.
        const int slot = TakeFreeSlot();
        LinkSlot(slot, key, hashIndex, lastSlot);
        return slot;
    }
    create = false;
    return found;
}

int HashTable::TakeFreeSlot()
{
    // The table grows only when no free slot remains, by m_chunkSize slots at a time.
    if (m_freeHead == 0)
        GrowSlots(m_chunkSize);
    const int slot = m_freeHead;
    Slot &taken = m_slots[static_cast<std::size_t>(slot)];
    m_freeHead = taken.nextSlot;
    // The taken slot will become a chain tail, so its link is cleared.
    taken.nextSlot = 0;
    ++m_count;
    return slot;
}

void HashTable::LinkSlot(int slot, const QString &key, int hashIndex, int lastSlot)
{
    // Only the key is set here. A reused slot still holds its old value until Add or SetItem
    // overwrites it.
    m_slots[static_cast<std::size_t>(slot)].key = key;
    if (lastSlot != 0)
        m_slots[static_cast<std::size_t>(lastSlot)].nextSlot = slot;
    else
        m_bucketHeads[static_cast<std::size_t>(hashIndex)] = slot;
}
