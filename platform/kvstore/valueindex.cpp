#include "valueindex.h"

#include <cstdlib>
#include <cstring>
#include <functional>
#include <new>

namespace {

// Filled to at most three quarters, so that probe runs stay short.
bool overFull(size_t count, size_t slotCount)
{
    return count * 4 > slotCount * 3;
}

} // namespace

ValueIndex::~ValueIndex()
{
    clear();
}

ValueIndex::ValueIndex(ValueIndex &&other) noexcept
    : m_slots(std::move(other.m_slots))
    , m_count(other.m_count)
{
    other.m_slots.clear();
    other.m_count = 0;
}

ValueIndex &ValueIndex::operator=(ValueIndex &&other) noexcept
{
    if (this != &other) {
        clear();
        m_slots = std::move(other.m_slots);
        m_count = other.m_count;
        other.m_slots.clear();
        other.m_count = 0;
    }
    return *this;
}

void ValueIndex::clear()
{
    for (Slot &slot : m_slots)
        std::free(slot.entry);
    m_slots.clear();
    m_count = 0;
}

uint64_t ValueIndex::hashOf(std::string_view key)
{
    return std::hash<std::string_view>()(key);
}

ValueIndex::Entry *ValueIndex::makeEntry(std::string_view key, std::string_view value)
{
    void *memory = std::malloc(sizeof(Entry) + key.size() + value.size());
    if (!memory)
        throw std::bad_alloc();
    auto *entry = static_cast<Entry *>(memory);
    entry->keySize = key.size();
    entry->valueSize = value.size();
    entry->capacity = value.size();
    std::memcpy(entry->bytes(), key.data(), key.size());
    std::memcpy(entry->bytes() + key.size(), value.data(), value.size());
    return entry;
}

size_t ValueIndex::slotFor(std::string_view key, uint64_t hash) const
{
    const size_t mask = m_slots.size() - 1;
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
        const Slot &slot = m_slots[i];
        if (!slot.entry || (slot.hash == hash && slot.entry->key() == key))
            return i;
    }
}

bool ValueIndex::find(std::string_view key, std::string_view &value) const
{
    if (m_count == 0)
        return false;
    const Slot &slot = m_slots[slotFor(key, hashOf(key))];
    if (!slot.entry)
        return false;
    value = slot.entry->value();
    return true;
}

bool ValueIndex::contains(std::string_view key) const
{
    return m_count != 0 && m_slots[slotFor(key, hashOf(key))].entry;
}

size_t ValueIndex::put(std::string_view key, std::string_view value)
{
    if (m_slots.empty() || overFull(m_count + 1, m_slots.size()))
        grow(m_slots.empty() ? 16 : m_slots.size() * 2);
    const uint64_t hash = hashOf(key);
    Slot &slot = m_slots[slotFor(key, hash)];
    if (!slot.entry) {
        slot.entry = makeEntry(key, value);
        slot.hash = hash;
        ++m_count;
        return npos;
    }
    Entry *entry = slot.entry;
    const size_t previous = entry->valueSize;
    if (value.size() <= entry->capacity) {
        // memmove: the new value may be a view of the old one.
        std::memmove(entry->bytes() + entry->keySize, value.data(), value.size());
        entry->valueSize = value.size();
    } else {
        slot.entry = makeEntry(key, value);
        std::free(entry);
    }
    return previous;
}

size_t ValueIndex::remove(std::string_view key)
{
    if (m_count == 0)
        return npos;
    const size_t mask = m_slots.size() - 1;
    size_t hole = slotFor(key, hashOf(key));
    if (!m_slots[hole].entry)
        return npos;
    const size_t previous = m_slots[hole].entry->valueSize;
    std::free(m_slots[hole].entry);
    --m_count;
    // Shifts back the entries of the run behind the hole whose home slot is not between the hole and
    // them, so that every entry stays reachable from its home slot without markers for removed ones.
    for (size_t next = (hole + 1) & mask; m_slots[next].entry; next = (next + 1) & mask) {
        const size_t home = m_slots[next].hash & mask;
        if (((next - home) & mask) >= ((next - hole) & mask)) {
            m_slots[hole] = m_slots[next];
            hole = next;
        }
    }
    m_slots[hole] = Slot();
    return previous;
}

void ValueIndex::reserve(size_t count)
{
    size_t slotCount = m_slots.empty() ? 16 : m_slots.size();
    while (overFull(count, slotCount))
        slotCount *= 2;
    if (slotCount > m_slots.size())
        grow(slotCount);
}

void ValueIndex::grow(size_t slotCount)
{
    std::vector<Slot> slots(slotCount);
    const size_t mask = slotCount - 1;
    for (const Slot &slot : m_slots) {
        if (!slot.entry)
            continue;
        size_t i = slot.hash & mask;
        while (slots[i].entry)
            i = (i + 1) & mask;
        slots[i] = slot;
    }
    m_slots = std::move(slots);
}
