// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <stdexcept>
#include <vector>

// A failure of a HashTable operation, identified by a number: 1001 for an empty key, 457 for adding a key
// that is already stored, 5 for removing an absent key or asking for fewer than one bucket.
class HashTableError : public std::runtime_error
{
public:
    HashTableError(int number, const QString &description);

    int number() const { return m_number; }
    QString description() const { return m_description; }

private:
    int m_number;
    QString m_description;
};

// Maps non-empty, case-sensitive string keys to string values. Buckets chain slots of one shared slot table;
// removed slots go to a free list and are reused before the table grows, so adding keys rarely allocates.
class HashTable
{
public:
    HashTable();

    // Discards all content and rebuilds with hashSize buckets and listSize free slots; further slots are added
    // chunkSize at a time. A listSize or chunkSize that is not above 0 keeps the current one.
    void SetSize(int hashSize, int listSize = 0, int chunkSize = 0);

    bool Exists(const QString &key) const;
    void Add(const QString &key, const QString &value);
    // The stored value, or an empty string when the key is absent (the key is not added).
    QString Item(const QString &key) const;
    // Stores the value, adding the key when it is absent.
    void SetItem(const QString &key, const QString &value);
    void Remove(const QString &key);
    void RemoveAll();

    int Count() const { return m_count; }
    // Keys in bucket order, and within a bucket in the order they were linked; Values match them one to one.
    QStringList Keys() const;
    QStringList Values() const;
    // Highest slot index; slot 0 is never used.
    int Capacity() const { return static_cast<int>(m_slots.size()) - 1; }

private:
    struct Slot {
        QString key;
        QString value;
        int nextSlot = 0; // next slot in the bucket chain or free list; 0 ends it
    };

    void GrowSlots(int slotCount);
    static std::uint64_t HashOfKey(const QString &key);
    // Looks the key up without changing anything: returns its slot or 0, with its bucket and the slot before it.
    int FindSlot(const QString &key, int &hashIndex, int &lastSlot) const;
    // As above, but when the key is absent and create is true, links a new slot for it at the end of its chain.
    // create turns false when no slot was created.
    int FindSlot(const QString &key, bool &create, int &hashIndex, int &lastSlot);
    int TakeFreeSlot();
    void LinkSlot(int slot, const QString &key, int hashIndex, int lastSlot);
    template <typename Field> QStringList CollectInKeyOrder(Field field) const;

    std::vector<int> m_bucketHeads;
    std::vector<Slot> m_slots;
    int m_freeHead = 0;
    int m_hashSize = 0;
    int m_listSize = 0;
    int m_chunkSize = 0;
    int m_count = 0;
};
