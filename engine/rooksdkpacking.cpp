#include "rooksdkpacking.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>

// The packing names every field; a record that grows needs its new fields packed too.
static_assert(sizeof(void *) != 8 || sizeof(RookSDK::OvRosterEntry) == 72,
              "pack the new roster entry fields");
static_assert(sizeof(void *) != 8 || sizeof(RookSDK::OvRosterInfo) == 56, "pack the new roster fields");

namespace RookSdkPacking {

namespace {

// Writes through a pointer into a buffer it grows itself: appending to the byte array field by field spends
// more on the array's checks than on the bytes.
class Writer
{
public:
    explicit Writer(int expectedSize)
        : m_bytes(std::max(expectedSize, 16), Qt::Uninitialized)
        , m_data(m_bytes.data())
        , m_capacity(std::size_t(m_bytes.size()))
    {}

    template <typename T> void put(T value)
    {
        static_assert(std::is_trivially_copyable<T>::value, "plain values only");
        write(&value, sizeof(T));
    }
    void put(const RookSDK::OvString &text)
    {
        const auto size = std::int32_t(text.size());
        put(size);
        write(text.c_str(), std::size_t(size));
    }
    QByteArray bytes()
    {
        m_bytes.resize(int(m_size));
        return m_bytes;
    }

private:
    void write(const void *bytes, std::size_t size)
    {
        if (m_size + size > m_capacity) {
            m_capacity = std::max(m_capacity * 2, m_size + size);
            m_bytes.resize(int(m_capacity));
            m_data = m_bytes.data();
        }
        std::memcpy(m_data + m_size, bytes, size);
        m_size += size;
    }

    QByteArray m_bytes;
    char *m_data;
    std::size_t m_size = 0;
    std::size_t m_capacity;
};

// Reads what Writer wrote, in the same order; a buffer that ends early reads as zeros and empty texts.
class Reader
{
public:
    explicit Reader(const QByteArray &bytes)
        : m_at(bytes.constData())
        , m_end(bytes.constData() + bytes.size())
    {}

    template <typename T> void get(T &value)
    {
        static_assert(std::is_trivially_copyable<T>::value, "plain values only");
        value = T();
        if (m_end - m_at < std::ptrdiff_t(sizeof(T))) {
            m_at = m_end;
            return;
        }
        std::memcpy(&value, m_at, sizeof(T));
        m_at += sizeof(T);
    }
    // Any byte but zero is true: a bool holding another bit pattern is undefined behaviour.
    void get(bool &value)
    {
        std::uint8_t byte = 0;
        get(byte);
        value = byte != 0;
    }
    void get(RookSDK::OvString &text)
    {
        const std::int32_t size = textSize();
        // Into the text's own buffer: a fresh record's texts hold a buffer of one byte each, which realloc
        // mostly grows in place, where assigning a new text would allocate once more and free that buffer.
        auto *bytes = static_cast<char *>(std::realloc(text.data, std::size_t(size) + 1));
        if (!bytes)
            throw std::bad_alloc();
        std::memcpy(bytes, m_at, std::size_t(size));
        bytes[size] = '\0';
        text.data = bytes;
        text.length = size;
        m_at += size;
    }
    // The next text's length, cut to what the buffer holds.
    std::int32_t textSize()
    {
        std::int32_t size = 0;
        get(size);
        return size < 0 || m_end - m_at < size ? std::int32_t(m_end - m_at) : size;
    }
    // A count no longer than the items the rest of the buffer can hold, each at least itemBytes long: a
    // damaged count would otherwise allocate billions of records.
    int count(std::ptrdiff_t itemBytes)
    {
        std::int32_t value = 0;
        get(value);
        const std::ptrdiff_t fitting = (m_end - m_at) / itemBytes;
        return value > 0 ? int(std::min<std::ptrdiff_t>(value, fitting)) : 0;
    }

private:
    const char *m_at;
    const char *m_end;
};

void put(Writer &out, const RookSDK::OvRosterEntry &entry)
{
    out.put(entry.callUri);
    out.put(entry.displayName);
    out.put(entry.deviceType);
    out.put(entry.text4);
    out.put(entry.audioMuted);
    out.put(entry.videoMuted);
}

void get(Reader &in, RookSDK::OvRosterEntry &entry)
{
    in.get(entry.callUri);
    in.get(entry.displayName);
    in.get(entry.deviceType);
    in.get(entry.text4);
    in.get(entry.audioMuted);
    in.get(entry.videoMuted);
}

void put(Writer &out, const RookSDK::OvString &text)
{
    out.put(text);
}

void get(Reader &in, RookSDK::OvString &text)
{
    in.get(text);
}

template <typename T> void putList(Writer &out, const RookSDK::OvArray<T> &list)
{
    out.put(std::int32_t(list.size()));
    for (const T &item : list)
        put(out, item);
}

// The fewest bytes an item takes packed: four for each text's length, one for each flag.
constexpr std::ptrdiff_t kPackedEntryBytes = 4 * 4 + 2;
constexpr std::ptrdiff_t kPackedTextBytes = 4;

std::ptrdiff_t packedBytes(const RookSDK::OvRosterEntry *)
{
    return kPackedEntryBytes;
}

std::ptrdiff_t packedBytes(const RookSDK::OvString *)
{
    return kPackedTextBytes;
}

template <typename T> void getList(Reader &in, RookSDK::OvArray<T> &list)
{
    list = RookSDK::OvArray<T>(in.count(packedBytes(static_cast<const T *>(nullptr))));
    for (T &item : list)
        get(in, item);
}

} // namespace

QByteArray pack(const RookSDK::OvRosterInfo &info)
{
    Writer out(64 + 96 * (info.entries.size() + info.changedEntries.size()) + 32 * info.texts.size());
    putList(out, info.entries);
    putList(out, info.changedEntries);
    putList(out, info.texts);
    out.put(info.rosterType);
    out.put(info.totalNum);
    return out.bytes();
}

RookSDK::OvRosterInfo unpackRoster(const QByteArray &packed)
{
    Reader in(packed);
    RookSDK::OvRosterInfo info;
    getList(in, info.entries);
    getList(in, info.changedEntries);
    getList(in, info.texts);
    in.get(info.rosterType);
    in.get(info.totalNum);
    return info;
}

} // namespace RookSdkPacking
