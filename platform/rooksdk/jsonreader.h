#pragma once

#include <map>
#include <string>

namespace StandIn {

// A JSON value as the stand-in's server reads request texts: objects, texts, numbers and booleans
// (arrays and null are read and kept as Other).
struct JsonValue
{
    enum class Kind { Other, Bool, Number, Text, Object };
    Kind kind = Kind::Other;
    bool flag = false;
    double number = 0;
    std::string text; // UTF-8
    std::map<std::string, JsonValue> members;

    bool isIntegral() const;
    // This value as the request's own words: texts bare, numbers without a fraction when integral.
    std::string display() const;
};

// Reads one JSON value filling the whole text; false (value untouched) when the text is not JSON.
bool readJson(const std::string &text, JsonValue &value);

} // namespace StandIn
