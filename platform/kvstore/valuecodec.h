#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The byte encodings of the stored values. Every integer type (and bool) is one unsigned
// variable-length integer, signed values sign-extended to 64 bits first, so a value written with
// a narrow type reads back unchanged through a wider getter. Floats are little-endian IEEE bits.
namespace valuecodec {

void appendVarint(std::string &out, uint64_t value);
// Reads one varint at pos and advances pos; false when it is cut off or longer than 64 bits.
bool readVarint(const std::string &in, size_t &pos, uint64_t &value);

std::string encodeInteger(uint64_t value);
std::string encodeFloat(float value);
std::string encodeDouble(double value);
std::string encodeVector(const std::vector<std::string> &value);

// Each decoder accepts only bytes that are exactly one value of its type.
bool decodeInteger(const std::string &bytes, uint64_t &value);
bool decodeFloat(const std::string &bytes, float &value);
bool decodeDouble(const std::string &bytes, double &value);
bool decodeVector(const std::string &bytes, std::vector<std::string> &value);

} // namespace valuecodec
