/*
 * Parses a complete JSON text by recursive descent and renders single values as short text.
 * readJson runs a Reader whose methods share one position in the text and move it forward as they
 * consume characters; a failed value is passed up and ends the parse. Objects keep their members,
 * but arrays are only checked for syntax and their items dropped, so an array and null both end up
 * as kind Other.
 */
#include "jsonreader.h"

#include <cmath>
#include <cstdlib>

namespace StandIn {

namespace {

// Bounds the recursion, so deeply nested input fails instead of exhausting the stack. The
// outermost value has depth 0; one at depth 32 still parses, one at depth 33 does not.
constexpr int maxDepth = 32;

class Reader
{
public:
    explicit Reader(const std::string &text)
        : text(text)
    {}

    // Blanks may follow the value, but any other leftover, as in "{} x", fails the document.
    bool readDocument(JsonValue &value) { return readValue(value, 0) && (skipBlanks(), at == text.size()); }

private:
    void skipBlanks()
    {
        while (at < text.size() &&
               (text[at] == ' ' || text[at] == '\t' || text[at] == '\n' || text[at] == '\r'))
            ++at;
    }
    bool take(char c)
    {
        skipBlanks();
        if (at < text.size() && text[at] == c) {
            ++at;
            return true;
        }
        return false;
    }
    // Unlike take, this skips no blanks, which lets readText use it inside a string. The position
    // moves only when the whole word matches.
    bool takeWord(const char *word)
    {
        const std::string w(word);
        if (text.compare(at, w.size(), w) != 0)
            return false;
        at += w.size();
        return true;
    }

    bool readValue(JsonValue &value, int depth)
    {
        if (depth > maxDepth)
            return false;
        skipBlanks();
        if (at >= text.size())
            return false;
        const char c = text[at];
        if (c == '{')
            return readObject(value, depth);
        if (c == '[')
            return readArray(value, depth);
        if (c == '"') {
            value.kind = JsonValue::Kind::Text;
            return readText(value.text);
        }
        for (const bool flag : {true, false}) {
            if (takeWord(flag ? "true" : "false")) {
                value.kind = JsonValue::Kind::Bool;
                value.flag = flag;
                return true;
            }
        }
        if (takeWord("null")) {
            value.kind = JsonValue::Kind::Other;
            return true;
        }
        return readNumber(value);
    }

    bool readObject(JsonValue &value, int depth)
    {
        ++at;
        value.kind = JsonValue::Kind::Object;
        if (take('}'))
            return true;
        // A comma demands another member, so {"a":1,} fails: the next round expects a quote and
        // finds the brace.
        do {
            std::string key;
            if (!(skipBlanks(), at < text.size() && text[at] == '"') || !readText(key) || !take(':'))
                return false;
            JsonValue member;
            if (!readValue(member, depth + 1))
                return false;
            // A repeated key overwrites the earlier member, so the last one counts.
            value.members[key] = member;
        } while (take(','));
        return take('}');
    }

    bool readArray(JsonValue &value, int depth)
    {
        ++at;
        value.kind = JsonValue::Kind::Other;
        if (take(']'))
            return true;
        do {
            // Each item is parsed only to check it and to move past it.
            JsonValue item;
            if (!readValue(item, depth + 1))
                return false;
        } while (take(','));
        return take(']');
    }

    // Collects the characters a number can contain and lets strtod judge them: "1-2" fails because
    // strtod stops at the minus, "1e999" because the result is not finite.
    bool readNumber(JsonValue &value)
    {
        const std::size_t start = at;
        while (at < text.size() && std::string("+-0123456789.eE").find(text[at]) != std::string::npos)
            ++at;
        if (at == start)
            return false;
        const std::string digits = text.substr(start, at - start);
        char *end = nullptr;
        value.number = std::strtod(digits.c_str(), &end);
        value.kind = JsonValue::Kind::Number;
        return end && *end == '\0' && std::isfinite(value.number);
    }

    // Writes one code point as one to four bytes, the lead byte carrying the highest bits: 0x20AC
    // becomes E2 82 AC.
    static void appendUtf8(std::string &out, unsigned code)
    {
        if (code < 0x80) {
            out += char(code);
        } else if (code < 0x800) {
            out += char(0xC0 | (code >> 6));
            out += char(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += char(0xE0 | (code >> 12));
            out += char(0x80 | ((code >> 6) & 0x3F));
            out += char(0x80 | (code & 0x3F));
        } else {
            out += char(0xF0 | (code >> 18));
            out += char(0x80 | ((code >> 12) & 0x3F));
            out += char(0x80 | ((code >> 6) & 0x3F));
            out += char(0x80 | (code & 0x3F));
        }
    }

    bool readHex4(unsigned &code)
    {
        // Checked once for all four digits, so the loop can read without testing the end.
        if (at + 4 > text.size())
            return false;
        code = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = text[at++];
            code <<= 4;
            if (c >= '0' && c <= '9')
                code |= unsigned(c - '0');
            else if (c >= 'a' && c <= 'f')
                code |= unsigned(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                code |= unsigned(c - 'A' + 10);
            else
                return false;
        }
        return true;
    }

    // Expects the position on the opening quote, which the callers have checked, and leaves it
    // behind the closing one.
    bool readText(std::string &out)
    {
        ++at; // the opening quote
        out.clear();
        while (at < text.size()) {
            const char c = text[at++];
            if (c == '"')
                return true;
            // Raw control characters are refused. The cast matters where char is signed: UTF-8
            // bytes from 0x80 up would be negative and refused too.
            if (static_cast<unsigned char>(c) < 0x20)
                return false;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (at >= text.size())
                return false;
            const char escaped = text[at++];
            switch (escaped) {
            case '"':
                out += '"';
                break;
            case '\\':
                out += '\\';
                break;
            case '/':
                out += '/';
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u': {
                unsigned code = 0;
                if (!readHex4(code))
                    return false;
                // A high surrogate must be followed at once by an escaped low one; a low one on
                // its own is refused below.
                if (code >= 0xD800 && code < 0xDC00) {
                    unsigned low = 0;
                    if (!takeWord("\\u") || !readHex4(low) || low < 0xDC00 || low >= 0xE000)
                        return false;
                    // Each half gives ten bits: D83D and DE00 make 0x10000 + 0xF400 + 0x200 =
                    // 0x1F600.
                    code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                } else if (code >= 0xDC00 && code < 0xE000) {
                    return false;
                }
                appendUtf8(out, code);
                break;
            }
            default:
                return false;
            }
        }
        // The text ended before the closing quote.
        return false;
    }

    const std::string &text;
    std::size_t at = 0;
};

} // namespace

bool JsonValue::isIntegral() const
{
    // The bound is exclusive: 3.0 counts as integral and displays as "3", while 1e9 does not and
    // displays with six decimals, as 2.5 does ("2.500000").
    return kind == Kind::Number && std::floor(number) == number && std::fabs(number) < 1e9;
}

std::string JsonValue::display() const
{
    switch (kind) {
    case Kind::Bool:
        return flag ? "true" : "false";
    case Kind::Number:
        return isIntegral() ? std::to_string(static_cast<long long>(number)) : std::to_string(number);
    case Kind::Text:
        return text;
    case Kind::Object:
        return "{…}";
    case Kind::Other:
        // Arrays share this kind with null, so they display as "null" too.
        break;
    }
    return "null";
}

bool readJson(const std::string &text, JsonValue &value)
{
    // Parsed into a local first, so a failure leaves the caller's value as it was.
    JsonValue read;
    if (!Reader(text).readDocument(read))
        return false;
    value = read;
    return true;
}

} // namespace StandIn
