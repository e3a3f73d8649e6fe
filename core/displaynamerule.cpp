/*
 * Judges a display name by code point: the server's list is decoded, split at semicolons and
 * turned into ranges, and the name passes when each of its code points falls into one of them.
 * Without a usable list the built-in ranges serve. The ranges of the server's list are built anew
 * per call and the built-in table is constant, so there is no shared state to guard.
 */
#include "displaynamerule.h"

#include <QVector>

#include <algorithm>

namespace {

struct CodePointRange
{
    uint first;
    uint last;
};

using CodePointRanges = QVector<CodePointRange>;

// What a name may hold without a server list.
const CodePointRanges &builtInRanges()
{
    static const CodePointRanges ranges = {
        {0x0020, 0x007E}, {0x00A0, 0x00BE}, {0x2E80, 0xA4CF}, {0xFE30, 0xFE4F},
        {0xFF00, 0xFFEF}, {0x2000, 0x201F}, {'\r', '\r'},     {'\n', '\n'},
    };
    return ranges;
}

bool isHex(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
           (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

// "\u4e00" becomes the character it names; a backslash not followed by "u" and four hex digits stays as it
// is.
QString decodeUnicodeEscapes(const QString &text)
{
    QString decoded;
    decoded.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        // i + 5 is the last hex digit, so a six-character text just passes the length test; the
        // jump of 5 plus the loop's own step then skips the whole escape.
        if (text.at(i) == QLatin1Char('\\') && i + 5 < text.size() && text.at(i + 1) == QLatin1Char('u') &&
            std::all_of(text.begin() + i + 2, text.begin() + i + 6, isHex)) {
            decoded += QChar(text.mid(i + 2, 4).toUShort(nullptr, 16));
            i += 5;
        } else {
            decoded += text.at(i);
        }
    }
    return decoded;
}

// One list entry is a class body of "a-b" ranges and single characters, read literally: the list is the
// server's data, never a pattern. A reversed range allows nothing.
void addEntryRanges(const QVector<uint> &entry, CodePointRanges &ranges)
{
    for (int i = 0; i < entry.size(); ++i) {
        // A dash makes a range only between two characters: "a-c-e" allows a to c, a dash and e,
        // and "-a" or "a-" allow the dash itself.
        if (i + 2 < entry.size() && entry.at(i + 1) == '-') {
            if (entry.at(i) <= entry.at(i + 2))
                ranges.append({entry.at(i), entry.at(i + 2)});
            i += 2;
        } else {
            ranges.append({entry.at(i), entry.at(i)});
        }
    }
}

CodePointRanges listRanges(const QString &allowed)
{
    CodePointRanges ranges;
    // Decoding comes before splitting, so an escaped semicolon or dash acts like a typed one;
    // toUcs4 joins surrogate pairs into one code point.
    const QVector<uint> decoded = decodeUnicodeEscapes(allowed).toUcs4();
    QVector<uint> entry;
    for (uint c : decoded) {
        if (c == ';') {
            addEntryRanges(entry, ranges);
            entry.clear();
        } else {
            entry.append(c);
        }
    }
    // The last entry has no semicolon after it.
    addEntryRanges(entry, ranges);
    return ranges;
}

bool contains(const CodePointRanges &ranges, uint c)
{
    return std::any_of(ranges.begin(), ranges.end(),
                       [c](const CodePointRange &range) { return c >= range.first && c <= range.last; });
}

} // namespace

QString withoutLoneSurrogates(const QString &text)
{
    QString kept;
    kept.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            kept += c;
            kept += text.at(++i);
        } else if (!c.isSurrogate()) {
            kept += c;
        }
    }
    return kept;
}

DisplayNameVerdict checkDisplayName(const QString &name, const QString &allowed)
{
    if (name.isEmpty())
        return DisplayNameVerdict::Accepted;
    // A lone surrogate is no character and is refused.
    if (withoutLoneSurrogates(name).size() != name.size())
        return DisplayNameVerdict::UnsupportedCharacters;
    const bool padded = name.startsWith(QLatin1Char(' ')) || name.endsWith(QLatin1Char(' '));
    // Only a plain space triggers trimming, but trimmed() then strips other whitespace at both
    // ends too. A name of spaces becomes empty and is accepted, since all_of holds for no
    // characters.
    const QString worked = padded ? name.trimmed() : name;
    const CodePointRanges configured = listRanges(allowed);
    const CodePointRanges &ranges = configured.isEmpty() ? builtInRanges() : configured;
    const QVector<uint> characters = worked.toUcs4();
    const bool allAllowed =
        std::all_of(characters.begin(), characters.end(), [&ranges](uint c) { return contains(ranges, c); });
    return allAllowed ? DisplayNameVerdict::Accepted : DisplayNameVerdict::UnsupportedCharacters;
}
