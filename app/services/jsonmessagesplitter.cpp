/*
 * Runs the bytes of a value through a small state machine: append decides whether a value is open,
 * feed updates the string flags and the bracket stack, and the returned Step tells append whether
 * to go on, hand the value out or drop it. The state lasts between calls, so a value may end in a
 * later read. An empty openers means that no value is open.
 */
#include "jsonmessagesplitter.h"

namespace {

bool isWhiteSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Outside strings a JSON text holds only structure, numbers and the letters of true, false and null.
bool fitsOutsideStrings(char c)
{
    static const QByteArray allowed("{}[]:,+-.0123456789eEtrufalsn");
    return isWhiteSpace(c) || allowed.contains(c);
}

bool beginsAnObject(const QByteArray &bytes)
{
    int at = 0;
    while (at < bytes.size() && isWhiteSpace(bytes.at(at)))
        ++at;
    return bytes.mid(at, 2) == "{\"";
}

} // namespace

JsonMessageSplitter::JsonMessageSplitter(int maxBytes)
    : maxBytes(maxBytes)
{}

void JsonMessageSplitter::clear()
{
    resetValue();
    skipping = false;
    dropped = false;
    malformed = false;
}

void JsonMessageSplitter::resetValue()
{
    value.clear();
    openers.clear();
    previous = 0;
    inString = false;
    escaped = false;
}

JsonMessageSplitter::Step JsonMessageSplitter::feed(char c)
{
    if (!skipping)
        value.append(c);
    if (inString) {
        // The byte after a backslash is passed over, so in "a\"b" the middle quote leaves the
        // string open.
        if (escaped)
            escaped = false;
        else if (c == '\\')
            escaped = true;
        else if (c == '"')
            inString = false;
        previous = '"';
        return Step::Kept;
    }
    if (isWhiteSpace(c))
        return Step::Kept;
    if (!fitsOutsideStrings(c) && c != '"')
        return Step::Broken;
    // "{[" breaks at the '[', which append then feeds again as the start of a new value.
    if (previous == '{' && c != '"' && c != '}')
        return Step::Broken;
    previous = c;
    if (c == '"') {
        inString = true;
    } else if (c == '{' || c == '[') {
        openers.append(c);
    } else if (c == '}' || c == ']') {
        // back() needs an open bracket: append calls feed on an empty stack only with '{' or '['.
        // For "{[]}" the stack goes "{", "{[", "{", empty, and the last step completes the value.
        if (openers.back() != (c == '}' ? '{' : '['))
            return Step::Broken;
        openers.chop(1);
        if (openers.isEmpty())
            return Step::Completed;
    }
    return Step::Kept;
}

QList<QByteArray> JsonMessageSplitter::append(const QByteArray &bytes)
{
    QList<QByteArray> messages;
    dropped = false;
    malformed = false;
    if (!openers.isEmpty() && beginsAnObject(bytes)) {
        resetValue();
        skipping = false;
        malformed = true;
    }
    for (const char c : bytes) {
        if (openers.isEmpty()) {
            if (c != '{' && c != '[')
                continue; // white space or stray bytes between values
            skipping = false;
        }
        switch (feed(c)) {
        case Step::Completed:
            if (!skipping)
                messages.append(value);
            resetValue();
            skipping = false;
            continue;
        case Step::Broken:
            resetValue();
            skipping = false;
            malformed = true;
            // The byte that broke the value may start the next one.
            if (c == '{' || c == '[')
                feed(c);
            continue;
        case Step::Kept:
            break;
        }
        // Only the stored bytes go; feed still tracks strings and brackets, so the end of the
        // oversized value is found.
        if (!skipping && value.size() > maxBytes) {
            value.clear();
            skipping = true;
            dropped = true;
        }
    }
    return messages;
}
