#pragma once

#include <QByteArray>
#include <QList>

// Cuts a byte stream into complete top-level JSON objects or arrays, whatever the reads were: a request
// split over two reads waits for its rest, two requests in one read come out as two. Bytes between
// values that cannot start one are dropped; a value growing past maxBytes is dropped whole.
// A malformed value cannot hold back the ones after it: it is dropped where it breaks the JSON syntax
// (a character no JSON text has outside strings, a closing bracket of the wrong kind, an object not
// opening with a key), and an unfinished value is dropped when a read begins with the start of an
// object ("{\"") - the peer writes each message with one write, and a message's rest never begins so.
class JsonMessageSplitter
{
public:
    explicit JsonMessageSplitter(int maxBytes = 1 << 20);

    QList<QByteArray> append(const QByteArray &bytes);
    // Forgets an unfinished value (a new peer starts afresh).
    void clear();
    // Whether the last append had to drop an oversized value.
    bool droppedOversized() const { return dropped; }
    // Whether the last append dropped a malformed or unfinished value.
    bool droppedMalformed() const { return malformed; }

private:
    enum class Step { Kept, Completed, Broken };
    Step feed(char c);
    void resetValue();

    const int maxBytes;
    QByteArray value;
    QByteArray openers; // the open brackets of the value, innermost last
    char previous = 0;  // the last byte outside strings that was no white space
    bool inString = false;
    bool escaped = false;
    bool dropped = false;
    bool malformed = false;
    bool skipping = false; // inside an oversized value, until it ends
};
