#pragma once

#include <QString>

// Whether a display name keeps to the allowed characters. allowed is the server's list of character-class
// bodies separated by ";" ("a-z;\u4e00-\u9fa5"), read as code-point ranges and single characters, never
// compiled as a pattern; empty, or a list that yields no range, means the built-in rule (printable Latin,
// Latin-1 letters, CJK and full-width forms, general punctuation). A name with a space at either end is
// judged trimmed. Pure function, any thread.
enum class DisplayNameVerdict {
    Accepted,
    UnsupportedCharacters,
};

DisplayNameVerdict checkDisplayName(const QString &name, const QString &allowed);
// The text without its lone surrogates (a half of a pair without the other), which are no characters.
QString withoutLoneSurrogates(const QString &text);
