/*
 * Maps keys to values through three layers: slots point to positions in m_entries, which point to
 * entries laid out in blocks. A lookup hashes the key, probes linearly from its home slot and
 * compares the key only where the tag and the full hash agree. Changes keep the layers in step:
 * each entry has exactly one slot, and the list has no gaps. Removed and outgrown entries stay in
 * their blocks as waste until packing copies the live ones out, which moves them and ends the
 * views handed out earlier. Probing stops only at an empty slot, so the table must exist and never
 * be full when it is searched.
 */
#include "valueindex.h"

#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <stdexcept>
#include <sys/mman.h>
#include <utility>

namespace {

constexpr size_t blockSize = 64 * 1024;
constexpr size_t hugePageSize = 2 * 1024 * 1024;
constexpr size_t entryAlignment = alignof(uint64_t); // of an entry's fields

// Filled to at most three quarters, so that probe runs stay short.
bool overFull(size_t count, size_t slotCount)
{
    // With 16 slots, 12 entries still fit (48 is not above 48) and 13 do not.
    return count * 4 > slotCount * 3;
}

} // namespace

ValueIndex::SlotTable::SlotTable(size_t count)
{
    const size_t bytes = count * sizeof(Slot);
    void *memory = nullptr;
    if (bytes >= hugePageSize) {
        // aligned_alloc wants a size that is a multiple of the alignment, hence the rounding up.
        // With 8-byte slots this branch starts at 262144 of them.
        memory = std::aligned_alloc(hugePageSize, (bytes + hugePageSize - 1) / hugePageSize * hugePageSize);
        // Asked before the first touch, which then takes huge pages; a refusal only costs the TLB misses.
        if (memory)
            ::madvise(memory, bytes, MADV_HUGEPAGE);
    } else {
        memory = std::malloc(bytes);
    }
    if (!memory)
        throw std::bad_alloc();
    // All zero bytes make every slot an empty one, as index 0 means no entry.
    std::memset(memory, 0, bytes);
    m_slots = static_cast<Slot *>(memory);
    m_count = count;
}

ValueIndex::SlotTable::~SlotTable()
{
    std::free(m_slots);
}

ValueIndex::SlotTable::SlotTable(SlotTable &&other) noexcept
    : m_slots(std::exchange(other.m_slots, nullptr))
    , m_count(std::exchange(other.m_count, 0))
{}

ValueIndex::SlotTable &ValueIndex::SlotTable::operator=(SlotTable &&other) noexcept
{
    if (this != &other) {
        std::free(m_slots);
        m_slots = std::exchange(other.m_slots, nullptr);
        m_count = std::exchange(other.m_count, 0);
    }
    return *this;
}

ValueIndex::~ValueIndex()
{
    clear();
}

ValueIndex::ValueIndex(ValueIndex &&other) noexcept
    : m_slots(std::move(other.m_slots))
    , m_entries(std::move(other.m_entries))
    , m_blocks(std::move(other.m_blocks))
    , m_usedBytes(std::exchange(other.m_usedBytes, 0))
    , m_liveBytes(std::exchange(other.m_liveBytes, 0))
{
    // Entry pointers stay good across the move, because the blocks' memory changes owner without
    // changing place. The emptied source is a usable index again, whose next put makes a new
    // table.
    other.m_entries.clear();
    other.m_blocks.clear();
}

ValueIndex &ValueIndex::operator=(ValueIndex &&other) noexcept
{
    if (this != &other) {
        clear();
        m_slots = std::move(other.m_slots);
        m_entries = std::move(other.m_entries);
        m_blocks = std::move(other.m_blocks);
        m_usedBytes = std::exchange(other.m_usedBytes, 0);
        m_liveBytes = std::exchange(other.m_liveBytes, 0);
        other.m_entries.clear();
        other.m_blocks.clear();
    }
    return *this;
}

void ValueIndex::clear()
{
    // Entries are plain bytes inside the blocks with nothing of their own to destroy, so dropping
    // the blocks frees them all.
    m_entries.clear();
    m_slots = SlotTable();
    m_blocks.clear();
    m_usedBytes = 0;
    m_liveBytes = 0;
}

namespace {

uint64_t read64(const char *p)
{
    uint64_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// Returns 64 bits so that hashOf can shift the result left by 32 without losing it.
uint64_t read32(const char *p)
{
    uint32_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// Both halves of the full product folded together: every input bit reaches every output bit.
uint64_t mix(uint64_t a, uint64_t b)
{
    const unsigned __int128 product = static_cast<unsigned __int128>(a) * b;
    return uint64_t(product) ^ uint64_t(product >> 64);
}

} // namespace

// wyhash's scheme (final version 4): sixteen bytes per multiply, where the library's hash takes eight per
// two dependent multiplies; the keys are URLs of some fifty bytes, hashed on every read.
uint64_t ValueIndex::hashOf(std::string_view key)
{
    constexpr uint64_t s0 = 0xa0761d6478bd642full, s1 = 0xe7037ed1a0b428dbull, s2 = 0x8ebc6af09c88c6e3ull,
                       s3 = 0x589965cc75374cc3ull;
    const char *p = key.data();
    const size_t size = key.size();
    uint64_t seed = s0;
    uint64_t a = 0;
    uint64_t b = 0;
    if (size <= 16) {
        if (size >= 4) {
            // Four reads, overlapping where needed, cover every byte for sizes 4 to 16. For 10
            // bytes middle is 4, and the reads start at 0, 4, 6 and 2; for 16 it is 8, and they
            // start at 0, 8, 12 and 4.
            const size_t middle = (size >> 3) << 2;
            a = (read32(p) << 32) | read32(p + middle);
            b = (read32(p + size - 4) << 32) | read32(p + size - 4 - middle);
        } else if (size > 0) {
            a = (uint64_t(uint8_t(p[0])) << 16) | (uint64_t(uint8_t(p[size >> 1])) << 8) |
                uint8_t(p[size - 1]);
        }
    } else {
        size_t left = size;
        if (left > 48) {
            uint64_t seed1 = seed;
            uint64_t seed2 = seed;
            // Three independent lanes let the multiplies overlap in the processor; they are folded
            // into one seed afterwards.
            do {
                seed = mix(read64(p) ^ s1, read64(p + 8) ^ seed);
                seed1 = mix(read64(p + 16) ^ s2, read64(p + 24) ^ seed1);
                seed2 = mix(read64(p + 32) ^ s3, read64(p + 40) ^ seed2);
                p += 48;
                left -= 48;
            } while (left > 48);
            seed ^= seed1 ^ seed2;
        }
        while (left > 16) {
            seed = mix(read64(p) ^ s1, read64(p + 8) ^ seed);
            p += 16;
            left -= 16;
        }
        // The last 16 bytes of the key, which may reach back over bytes already mixed in. A key of
        // 50 bytes has 2 left after the first loop, and these reads cover bytes 34 to 49.
        a = read64(p + left - 16);
        b = read64(p + left - 8);
    }
    return mix(s1 ^ size, mix(a ^ s1, b ^ seed));
}

size_t ValueIndex::footprint(size_t keySize, size_t capacity)
{
    const size_t bytes = sizeof(Entry) + keySize + capacity;
    // Rounding up to the fields' alignment lets the next entry in the block follow directly: where
    // the header takes 32 bytes, a key of 50 and a value of 3 make 85, rounded to 88.
    return (bytes + entryAlignment - 1) / entryAlignment * entryAlignment;
}

char *ValueIndex::allocate(size_t bytes)
{
    if (m_blocks.empty() || m_blocks.back().size - m_blocks.back().used < bytes) {
        // A request above 16 KB gets a block of exactly its size, so that it does not use up a
        // shared one.
        const size_t size = bytes > blockSize / 4 ? bytes : blockSize;
        m_blocks.push_back(Block{std::unique_ptr<char[]>(new char[size]), size, 0});
    }
    Block &block = m_blocks.back();
    char *memory = block.bytes.get() + block.used;
    block.used += bytes;
    m_usedBytes += bytes;
    m_liveBytes += bytes;
    return memory;
}

void ValueIndex::release(const Entry *entry)
{
    // Only the accounting changes; the bytes stay readable until a packing, which put relies on
    // when the new value is a view of the old one.
    m_liveBytes -= footprint(entry->keySize, entry->capacity);
}

void ValueIndex::packIfWasteful()
{
    // The extra block's worth keeps small indexes from packing over and over. With 100 KB live,
    // packing starts once more than 264 KB have been used; afterwards both counters are equal
    // again.
    if (m_usedBytes <= 2 * m_liveBytes + blockSize)
        return;
    std::vector<Block> old = std::move(m_blocks);
    m_blocks.clear();
    m_usedBytes = 0;
    m_liveBytes = 0;
    for (Entry *&entry : m_entries) {
        const size_t bytes = footprint(entry->keySize, entry->capacity);
        char *memory = allocate(bytes);
        // Room beyond the current value is allocated again but not copied, as it holds nothing.
        // The old blocks live until the end of the function, so each source is still there.
        std::memcpy(memory, entry, sizeof(Entry) + entry->keySize + entry->valueSize);
        entry = reinterpret_cast<Entry *>(memory);
    }
}

ValueIndex::Entry *ValueIndex::makeEntry(std::string_view key, std::string_view value, uint64_t hash)
{
    auto *entry = reinterpret_cast<Entry *>(allocate(footprint(key.size(), value.size())));
    entry->hash = hash;
    entry->keySize = key.size();
    entry->valueSize = value.size();
    entry->capacity = value.size();
    std::memcpy(entry->bytes(), key.data(), key.size());
    std::memcpy(entry->bytes() + key.size(), value.data(), value.size());
    return entry;
}

size_t ValueIndex::slotFor(std::string_view key, uint64_t hash) const
{
    // Works as a mask because the slot count is a power of two. The low bits choose the home slot
    // and the upper half makes the tag, so neighbours in a run usually differ in tag.
    const size_t mask = m_slots.size() - 1;
    const uint32_t tag = tagOf(hash);
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
        const Slot &slot = m_slots[i];
        if (!slot.index)
            return i;
        if (slot.tag == tag) {
            const Entry *entry = m_entries[slot.index - 1];
            if (entry->hash == hash && entry->key() == key)
                return i;
        }
    }
}

size_t ValueIndex::slotOf(size_t position) const
{
    // The entry must still be in both the list and the table: the loop looks for its index and
    // does not stop at an empty slot.
    const size_t mask = m_slots.size() - 1;
    size_t i = m_entries[position]->hash & mask;
    while (m_slots[i].index != position + 1)
        i = (i + 1) & mask;
    return i;
}

bool ValueIndex::find(std::string_view key, std::string_view &value) const
{
    // An index that has held nothing yet has no table to probe.
    if (m_entries.empty())
        return false;
    const Slot &slot = m_slots[slotFor(key, hashOf(key))];
    if (!slot.index)
        return false;
    value = m_entries[slot.index - 1]->value();
    return true;
}

bool ValueIndex::contains(std::string_view key) const
{
    return !m_entries.empty() && m_slots[slotFor(key, hashOf(key))].index;
}

size_t ValueIndex::put(std::string_view key, std::string_view value)
{
    if (m_entries.size() >= std::numeric_limits<uint32_t>::max())
        throw std::length_error("too many values for one index");
    // Growing comes before the slot is looked up, since it replaces the table the reference below
    // points into.
    if (m_slots.empty() || overFull(m_entries.size() + 1, m_slots.size()))
        grow(m_slots.empty() ? 16 : m_slots.size() * 2);
    const uint64_t hash = hashOf(key);
    Slot &slot = m_slots[slotFor(key, hash)];
    if (!slot.index) {
        // The list grows first, so that its own failure takes no block space; if making the entry
        // fails, the null is taken off again. The slot is filled last and thus never points at a
        // missing entry.
        m_entries.push_back(nullptr);
        try {
            m_entries.back() = makeEntry(key, value, hash);
        } catch (...) {
            m_entries.pop_back();
            throw;
        }
        slot.tag = tagOf(hash);
        slot.index = uint32_t(m_entries.size());
        return npos;
    }
    Entry *&entry = m_entries[slot.index - 1];
    const size_t previous = entry->valueSize;
    if (value.size() <= entry->capacity) {
        // memmove: the new value may be a view of the old one.
        std::memmove(entry->bytes() + entry->keySize, value.data(), value.size());
        // The capacity stays as it was: after 6 bytes are replaced by 2, a later value of 5 still
        // fits in place.
        entry->valueSize = value.size();
    } else {
        Entry *old = entry;
        // The order matters: the new entry is copied while the old one's bytes still exist, and
        // only packing may free them.
        entry = makeEntry(key, value, hash);
        release(old);
        packIfWasteful();
    }
    return previous;
}

size_t ValueIndex::remove(std::string_view key)
{
    if (m_entries.empty())
        return npos;
    const size_t mask = m_slots.size() - 1;
    size_t hole = slotFor(key, hashOf(key));
    if (!m_slots[hole].index)
        return npos;
    const size_t position = m_slots[hole].index - 1;
    // Read now, because the packing at the end may free the entry.
    const size_t previous = m_entries[position]->valueSize;
    // Shifts back the entries of the run behind the hole whose home slot is not between the hole and
    // them, so that every entry stays reachable from its home slot without markers for removed ones.
    for (size_t next = (hole + 1) & mask; m_slots[next].index; next = (next + 1) & mask) {
        const size_t home = m_entries[m_slots[next].index - 1]->hash & mask;
        // Compares distances around the ring. With the hole at 5, an entry at 6 whose home is 4
        // moves back (2 >= 1), while one whose home is 6 stays (0 < 1).
        if (((next - home) & mask) >= ((next - hole) & mask)) {
            m_slots[hole] = m_slots[next];
            hole = next;
        }
    }
    m_slots[hole] = Slot();
    // The last entry takes the removed one's place, so that the list stays dense.
    release(m_entries[position]);
    const size_t last = m_entries.size() - 1;
    if (position != last) {
        // The slot is found through the last entry's old position, so this comes before the list
        // changes and after the shifting has settled the slots.
        m_slots[slotOf(last)].index = uint32_t(position + 1);
        m_entries[position] = m_entries[last];
    }
    m_entries.pop_back();
    packIfWasteful();
    return previous;
}

void ValueIndex::reserve(size_t count)
{
    size_t slotCount = m_slots.empty() ? 16 : m_slots.size();
    // For 100 keys 128 slots are too few (400 > 384), so the table gets 256.
    while (overFull(count, slotCount))
        slotCount *= 2;
    if (slotCount > m_slots.size())
        grow(slotCount);
    m_entries.reserve(count);
}

void ValueIndex::grow(size_t slotCount)
{
    // Built aside, so a failed allocation leaves the old table in use. The hashes come from the
    // entries, and no keys are compared since all of them are distinct.
    SlotTable slots(slotCount);
    const size_t mask = slotCount - 1;
    for (size_t position = 0; position < m_entries.size(); ++position) {
        const uint64_t hash = m_entries[position]->hash;
        size_t i = hash & mask;
        while (slots[i].index)
            i = (i + 1) & mask;
        slots[i].tag = tagOf(hash);
        slots[i].index = uint32_t(position + 1);
    }
    m_slots = std::move(slots);
}
