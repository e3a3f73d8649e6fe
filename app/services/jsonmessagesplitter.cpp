#include "jsonmessagesplitter.h"

JsonMessageSplitter::JsonMessageSplitter(int maxBytes)
    : maxBytes(maxBytes)
{}

void JsonMessageSplitter::clear()
{
    resetValue();
    skipping = false;
    dropped = false;
}

void JsonMessageSplitter::resetValue()
{
    value.clear();
    depth = 0;
    inString = false;
    escaped = false;
}

QList<QByteArray> JsonMessageSplitter::append(const QByteArray &bytes)
{
    QList<QByteArray> messages;
    dropped = false;
    for (const char c : bytes) {
        if (depth == 0) {
            if (c != '{' && c != '[')
                continue; // white space or stray bytes between values
            skipping = false;
        }
        if (!skipping)
            value.append(c);
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            if (--depth == 0) {
                if (!skipping)
                    messages.append(value);
                resetValue();
                skipping = false;
                continue;
            }
        }
        if (!skipping && value.size() > maxBytes) {
            value.clear();
            skipping = true;
            dropped = true;
        }
    }
    return messages;
}
