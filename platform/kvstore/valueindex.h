#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

// The live values of a store by key: an open-addressed table of small slots (part of the key's hash and a
// position) over a dense list of entries, each holding its key, value and hash together. Slots of 8 bytes
// keep the table a quarter of the size of one of hashes and pointers, and the entries lie side by side in
// blocks of the index's own in the order they came, whatever else the heap holds: a lookup in a large store
// seldom waits on memory for either. A value replaced by one no larger than the largest it had allocates
// nothing; the room of removed and outgrown entries is given back by packing the blocks again.
class ValueIndex
{
public:
    static constexpr size_t npos = size_t(-1);

    ValueIndex() = default;
    ~ValueIndex();
    ValueIndex(ValueIndex &&other) noexcept;
    ValueIndex &operator=(ValueIndex &&other) noexcept;
    ValueIndex(const ValueIndex &) = delete;
    ValueIndex &operator=(const ValueIndex &) = delete;

    // The value of key, valid until the index next changes; false when absent.
    bool find(std::string_view key, std::string_view &value) const;
    bool contains(std::string_view key) const;
    // Stores value under key; returns the size of the value it replaced, or npos for a new key.
    size_t put(std::string_view key, std::string_view value);
    // Removes key; returns the size of its value, or npos when there was none.
    size_t remove(std::string_view key);
    size_t size() const { return m_entries.size(); }
    // Room for count keys without growing the table.
    void reserve(size_t count);

    // Calls visit(key, value) for every entry, in no particular order; visit must not change the index.
    template <typename Visit> void forEach(Visit visit) const
    {
        for (const Entry *entry : m_entries)
            visit(entry->key(), entry->value());
    }

private:
    struct Entry
    {
        uint64_t hash;
        size_t keySize;
        size_t valueSize;
        size_t capacity; // bytes for the value behind the key
        char *bytes() { return reinterpret_cast<char *>(this + 1); }
        const char *bytes() const { return reinterpret_cast<const char *>(this + 1); }
        std::string_view key() const { return {bytes(), keySize}; }
        std::string_view value() const { return {bytes() + keySize, valueSize}; }
    };
    struct Slot
    {
        uint32_t tag = 0;   // the hash's upper half, so that most other keys are passed by without a lookup
        uint32_t index = 0; // 1 + the entry's position in m_entries; 0 for an empty slot
    };
    // The slots, zeroed. A table of 2 MB or more lies on huge pages where the system allows: the slots of a
    // large store are read at random, and on small pages nearly every lookup would also miss the TLB.
    class SlotTable
    {
    public:
        SlotTable() = default;
        explicit SlotTable(size_t count);
        ~SlotTable();
        SlotTable(SlotTable &&other) noexcept;
        SlotTable &operator=(SlotTable &&other) noexcept;
        SlotTable(const SlotTable &) = delete;
        SlotTable &operator=(const SlotTable &) = delete;

        Slot &operator[](size_t i) { return m_slots[i]; }
        const Slot &operator[](size_t i) const { return m_slots[i]; }
        size_t size() const { return m_count; }
        bool empty() const { return m_count == 0; }

    private:
        Slot *m_slots = nullptr;
        size_t m_count = 0;
    };

    static uint64_t hashOf(std::string_view key);
    static uint32_t tagOf(uint64_t hash) { return uint32_t(hash >> 32); }
    struct Block
    {
        std::unique_ptr<char[]> bytes;
        size_t size;
        size_t used;
    };

    static size_t footprint(size_t keySize, size_t capacity);
    char *allocate(size_t bytes);
    Entry *makeEntry(std::string_view key, std::string_view value, uint64_t hash);
    void release(const Entry *entry);
    // Copies the live entries into fresh blocks once more than half of the blocks' room is no longer used.
    void packIfWasteful();
    // The slot holding key, or the empty slot where it would go.
    size_t slotFor(std::string_view key, uint64_t hash) const;
    // The slot pointing at the entry at position.
    size_t slotOf(size_t position) const;
    void grow(size_t slotCount);
    void clear();

    SlotTable m_slots; // a power of two in size, or empty
    std::vector<Entry *> m_entries;
    std::vector<Block> m_blocks;
    size_t m_usedBytes = 0; // taken from the blocks, live or not
    size_t m_liveBytes = 0; // of the live entries
};
