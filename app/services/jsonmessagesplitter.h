#pragma once

#include <QByteArray>
#include <QList>

// Cuts a byte stream into complete top-level JSON objects or arrays, whatever the reads were: a request
// split over two reads waits for its rest, two requests in one read come out as two. Bytes between
// values that cannot start one are dropped; a value growing past maxBytes is dropped whole.
class JsonMessageSplitter
{
public:
    explicit JsonMessageSplitter(int maxBytes = 1 << 20);

    QList<QByteArray> append(const QByteArray &bytes);
    // Forgets an unfinished value (a new peer starts afresh).
    void clear();
    // Whether the last append had to drop an oversized value.
    bool droppedOversized() const { return dropped; }

private:
    void resetValue();

    const int maxBytes;
    QByteArray value;
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    bool dropped = false;
    bool skipping = false; // inside an oversized value, until it ends
};
