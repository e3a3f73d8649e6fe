/*
 * Turns integers, floats, doubles and string lists into byte strings and back. Lists are built on
 * varints: a count, then a length in front of each item's bytes. Floats and doubles are copied
 * into an integer and written out by shifts, so the bytes do not depend on the host's byte order.
 * The decoders work on locals and write to the caller's value only once the whole input has been
 * accepted.
 */
#include "valuecodec.h"

#include <cstring>

namespace valuecodec {

namespace {

std::string encodeFixed(uint64_t bits, int width)
{
    std::string out(static_cast<size_t>(width), '\0');
    for (int i = 0; i < width; ++i)
        out[static_cast<size_t>(i)] = static_cast<char>((bits >> (8 * i)) & 0xff);
    return out;
}

bool decodeFixed(std::string_view bytes, int width, uint64_t &bits)
{
    if (bytes.size() != static_cast<size_t>(width))
        return false;
    bits = 0;
    // The step through unsigned char keeps a byte such as 0xff from being sign-extended over the
    // higher bits.
    for (int i = 0; i < width; ++i)
        bits |= static_cast<uint64_t>(static_cast<unsigned char>(bytes[static_cast<size_t>(i)])) << (8 * i);
    return true;
}

} // namespace

void appendVarint(std::string &out, uint64_t value)
{
    // Seven bits to a byte, lowest group first, the top bit set while more follow: 300 becomes
    // 0xac 0x02.
    while (value >= 0x80) {
        out.push_back(static_cast<char>((value & 0x7f) | 0x80));
        value >>= 7;
    }
    out.push_back(static_cast<char>(value));
}

bool readVarint(std::string_view in, size_t &pos, uint64_t &value)
{
    value = 0;
    for (int shift = 0; shift < 64; shift += 7) {
        if (pos >= in.size())
            return false;
        const auto byte = static_cast<unsigned char>(in[pos++]);
        // Nine bytes have filled 63 bits, so the tenth may only add bit 63; anything above 1 would
        // overflow or run on.
        if (shift == 63 && byte > 1)
            return false;
        value |= static_cast<uint64_t>(byte & 0x7f) << shift;
        if (!(byte & 0x80))
            return true;
    }
    return false;
}

std::string encodeInteger(uint64_t value)
{
    std::string out;
    appendVarint(out, value);
    return out;
}

std::string encodeFloat(float value)
{
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return encodeFixed(bits, 4);
}

std::string encodeDouble(double value)
{
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return encodeFixed(bits, 8);
}

std::string encodeVector(const std::vector<std::string> &value)
{
    std::string out;
    // The list "ab", "" becomes the bytes 02 02 61 62 00.
    appendVarint(out, value.size());
    for (const std::string &item : value) {
        appendVarint(out, item.size());
        out += item;
    }
    return out;
}

bool decodeInteger(std::string_view bytes, uint64_t &value)
{
    size_t pos = 0;
    uint64_t decoded;
    if (!readVarint(bytes, pos, decoded) || pos != bytes.size())
        return false;
    value = decoded;
    return true;
}

bool decodeFloat(std::string_view bytes, float &value)
{
    uint64_t bits;
    if (!decodeFixed(bytes, 4, bits))
        return false;
    const auto bits32 = static_cast<uint32_t>(bits);
    std::memcpy(&value, &bits32, sizeof value);
    return true;
}

bool decodeDouble(std::string_view bytes, double &value)
{
    uint64_t bits;
    if (!decodeFixed(bytes, 8, bits))
        return false;
    std::memcpy(&value, &bits, sizeof value);
    return true;
}

bool decodeVector(std::string_view bytes, std::vector<std::string> &value)
{
    // Checked whole first, so that a damaged list changes nothing.
    size_t pos = 0;
    uint64_t count;
    if (!readVarint(bytes, pos, count))
        return false;
    const size_t itemsStart = pos;
    for (uint64_t i = 0; i < count; ++i) {
        uint64_t length;
        // The length is compared with the bytes left, not added to pos first, since a huge length
        // could wrap the sum.
        if (!readVarint(bytes, pos, length) || length > bytes.size() - pos)
            return false;
        pos += static_cast<size_t>(length);
    }
    if (pos != bytes.size())
        return false;
    // Each item took at least one length byte in the first pass, so count cannot exceed the
    // input's size here.
    value.resize(static_cast<size_t>(count));
    pos = itemsStart;
    for (std::string &item : value) {
        uint64_t length;
        readVarint(bytes, pos, length);
        item.assign(bytes.data() + pos, static_cast<size_t>(length));
        pos += static_cast<size_t>(length);
    }
    return true;
}

} // namespace valuecodec
