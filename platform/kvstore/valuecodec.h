#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The byte encodings of the stored values. Every integer type (and bool) is one unsigned
// variable-length integer, signed values sign-extended to 64 bits first, so a value written with
// a narrow type reads back unchanged through a wider getter. Floats are little-endian IEEE bits.
namespace valuecodec {

void appendVarint(std::string &out, uint64_t value);
// Reads one varint at pos and advances pos; false when it is cut off or longer than 64 bits.
bool readVarint(std::string_view in, size_t &pos, uint64_t &value);

std::string encodeInteger(uint64_t value);
std::string encodeFloat(float value);
std::string encodeDouble(double value);
std::string encodeVector(const std::vector<std::string> &value);

// Each decoder accepts only bytes that are exactly one value of its type, and leaves value as it was
// otherwise. The vector decoder reuses the strings value already holds.
bool decodeInteger(std::string_view bytes, uint64_t &value);
bool decodeFloat(std::string_view bytes, float &value);
bool decodeDouble(std::string_view bytes, double &value);
bool decodeVector(std::string_view bytes, std::vector<std::string> &value);

} // namespace valuecodec
