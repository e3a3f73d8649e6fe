#pragma once

#include <QByteArray>
#include <QList>

// Cuts a byte stream into complete top-level JSON objects or arrays. The same bytes give the same messages
// however the reads cut them: a request split over two reads waits for its rest, two in one read come out
// as two. Bytes between values that cannot start one are dropped. A value is read by the JSON grammar's
// structure (brackets, strings, keys, colons and commas; numbers and literals by their characters); where
// it breaks the grammar, or grows past maxBytes, it is dropped, and reading starts again at the next "{"
// inside it, which may be a request the broken value swallowed (an unclosed string or object before it).
class JsonMessageSplitter
{
public:
    explicit JsonMessageSplitter(int maxBytes = 1 << 20);

    QList<QByteArray> append(const QByteArray &bytes);
    // Forgets an unfinished value (a new peer starts afresh).
    void clear();
    // Whether the last append had to drop an oversized value.
    bool droppedOversized() const { return dropped; }
    // Whether the last append dropped a malformed value.
    bool droppedMalformed() const { return malformed; }

private:
    enum class Step { Kept, Completed, Broken };
    enum class Expect { Value, ValueOrClose, KeyOrClose, Key, Colon, CommaOrClose };
    Step feed(char c);
    Step afterClose();
    void restart();
    void drop(int end);

    const int maxBytes;
    // The bytes kept, the value being read from its first byte at begin, and how far it has been read.
    QByteArray value;
    int begin = 0;
    int read = 0;
    QByteArray openers; // the open brackets of the value, innermost last
    Expect expect = Expect::Value;
    bool inString = false;
    bool stringIsKey = false;
    bool escaped = false;
    bool inScalar = false;
    // Starts tried inside the value that broke: a bound on the work one broken value can cause.
    int restarts = 0;
    bool dropped = false;
    bool malformed = false;
};
