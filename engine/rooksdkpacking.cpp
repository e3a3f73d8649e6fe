#include "rooksdkpacking.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

// The packing names every field; a record that grows needs its new fields packed too.
static_assert(sizeof(void *) != 8 || sizeof(RookSDK::OvVideoStreamInfo) == 216, "pack the new stream fields");
static_assert(sizeof(void *) != 8 || sizeof(RookSDK::OvRosterEntry) == 72,
              "pack the new roster entry fields");
static_assert(sizeof(void *) != 8 || sizeof(RookSDK::OvRosterInfo) == 56, "pack the new roster fields");

namespace RookSdkPacking {

namespace {

class Writer
{
public:
    explicit Writer(int expectedSize) { m_bytes.reserve(expectedSize); }

    template <typename T> void put(T value)
    {
        static_assert(std::is_trivially_copyable<T>::value, "plain values only");
        m_bytes.append(reinterpret_cast<const char *>(&value), int(sizeof(T)));
    }
    void put(const RookSDK::OvString &text)
    {
        const auto size = std::int32_t(text.size());
        put(size);
        m_bytes.append(text.c_str(), size);
    }
    QByteArray bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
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
        std::int32_t size = 0;
        get(size);
        if (size < 0 || m_end - m_at < size)
            size = std::int32_t(m_end - m_at);
        text = RookSDK::OvString(m_at, std::size_t(size));
        m_at += size;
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
constexpr std::ptrdiff_t kPackedStreamBytes = 8 * 4 + 3 + 20 * 4;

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

void put(Writer &out, const RookSDK::OvVideoStreamInfo &stream)
{
    out.put(stream.stateReason);
    out.put(stream.videoState);
    out.put(stream.dataSourceId);
    out.put(stream.displayName);
    out.put(stream.text3);
    out.put(stream.text4);
    out.put(stream.callUri);
    out.put(stream.text6);
    out.put(stream.renderTargetId);
    out.put(stream.audioMuted);
    out.put(stream.isContent);
    out.put(stream.isActiveSpeaker);
    out.put(stream.value68);
    out.put(stream.renderId);
    out.put(stream.value76);
    out.put(stream.videoWidth);
    out.put(stream.videoHeight);
    out.put(stream.contentWidth);
    out.put(stream.contentHeight);
    out.put(stream.x);
    out.put(stream.y);
    out.put(stream.value104);
    out.put(stream.width);
    out.put(stream.height);
    out.put(stream.flags);
    out.put(stream.value124);
    out.put(stream.borderMask);
    out.put(stream.value132);
    out.put(stream.positionIndex);
    out.put(stream.streamType);
    out.put(stream.text8);
}

void get(Reader &in, RookSDK::OvVideoStreamInfo &stream)
{
    in.get(stream.stateReason);
    in.get(stream.videoState);
    in.get(stream.dataSourceId);
    in.get(stream.displayName);
    in.get(stream.text3);
    in.get(stream.text4);
    in.get(stream.callUri);
    in.get(stream.text6);
    in.get(stream.renderTargetId);
    in.get(stream.audioMuted);
    in.get(stream.isContent);
    in.get(stream.isActiveSpeaker);
    in.get(stream.value68);
    in.get(stream.renderId);
    in.get(stream.value76);
    in.get(stream.videoWidth);
    in.get(stream.videoHeight);
    in.get(stream.contentWidth);
    in.get(stream.contentHeight);
    in.get(stream.x);
    in.get(stream.y);
    in.get(stream.value104);
    in.get(stream.width);
    in.get(stream.height);
    in.get(stream.flags);
    in.get(stream.value124);
    in.get(stream.borderMask);
    in.get(stream.value132);
    in.get(stream.positionIndex);
    in.get(stream.streamType);
    in.get(stream.text8);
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

QByteArray pack(const RookSDK::OvArray<RookSDK::OvVideoStreamInfo> &streams)
{
    Writer out(8 + 256 * streams.size());
    out.put(std::int32_t(streams.size()));
    for (const RookSDK::OvVideoStreamInfo &stream : streams)
        put(out, stream);
    return out.bytes();
}

std::vector<RookSDK::OvVideoStreamInfo> unpackStreams(const QByteArray &packed)
{
    Reader in(packed);
    std::vector<RookSDK::OvVideoStreamInfo> streams(std::size_t(in.count(kPackedStreamBytes)));
    for (RookSDK::OvVideoStreamInfo &stream : streams)
        get(in, stream);
    return streams;
}

} // namespace RookSdkPacking
