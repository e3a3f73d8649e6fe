/*
 * Checks that a splitter cuts a byte stream into complete JSON values, wherever the reads happen
 * to end, and finds the next good value after a broken one. The bytes go into append(), which
 * returns the values finished by that call, while an unfinished value stays in the splitter for a
 * later call. Because of that held state, each run starts with a fresh splitter. Two tables pair
 * input with expected messages, and the tests after them cover the size limit, the two drop flags
 * and clear().
 */
#include "jsonmessagesplitter.h"

#include <QtTest>

#include <numeric>

class TestJsonMessageSplitter : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the slot of the same name once for each row that the _data slot adds.
    void cutsCompleteValuesWhateverTheReads_data();
    void cutsCompleteValuesWhateverTheReads();
    void requestsAfterABadFrameInTheSameWriteAreKept_data();
    void requestsAfterABadFrameInTheSameWriteAreKept();
    void oversizedValueIsDroppedAndTheNextOneKept();
    void malformedValueIsReported();
    void clearForgetsAnUnfinishedValue();
};

void TestJsonMessageSplitter::cutsCompleteValuesWhateverTheReads_data()
{
    QTest::addColumn<QList<QByteArray>>("reads");
    QTest::addColumn<QList<QByteArray>>("messages");

    using L = QList<QByteArray>;
    QTest::newRow("one read, one value") << L{"{\"a\":1}"} << L{"{\"a\":1}"};
    QTest::newRow("split over two reads") << L{"{\"a\":", "\"x\"}"} << L{"{\"a\":\"x\"}"};
    QTest::newRow("split inside a string") << L{"{\"a\":\"x", "y\"}"} << L{"{\"a\":\"xy\"}"};
    QTest::newRow("two coalesced") << L{"{\"a\":1}{\"b\":2}"} << L{"{\"a\":1}", "{\"b\":2}"};
    QTest::newRow("white space and newlines between")
        << L{"{\"a\":1}\r\n  {\"b\":2}\n"} << L{"{\"a\":1}", "{\"b\":2}"};
    QTest::newRow("braces inside strings") << L{"{\"a\":\"}{\\\"]\"}"} << L{"{\"a\":\"}{\\\"]\"}"};
    QTest::newRow("escaped backslash before the quote") << L{"{\"a\":\"\\\\\"}"} << L{"{\"a\":\"\\\\\"}"};
    QTest::newRow("nested objects and arrays")
        << L{"{\"a\":{\"b\":[1,{\"c\":2}]}}"} << L{"{\"a\":{\"b\":[1,{\"c\":2}]}}"};
    // The bare 42 and "x" are valid JSON, yet at the top level they are dropped like any stray
    // text.
    QTest::newRow("stray text between values is dropped")
        << L{"garbage{\"a\":1}42 \"x\"{\"b\":2}"} << L{"{\"a\":1}", "{\"b\":2}"};
    QTest::newRow("unfinished value waits") << L{"{\"a\":[1,2"} << L{};
    QTest::newRow("byte by byte") << L{"{", "\"", "a", "\"", ":", "1", "}"} << L{"{\"a\":1}"};
    // The open string runs on as b}{ and ends at the quote before the key b; the bare b then
    // breaks the value. The splitter has to look again inside the dropped bytes to find {"b":2}.
    QTest::newRow("unterminated string, next request in its own read")
        << L{"{\"a\":\"b}", "{\"b\":2}"} << L{"{\"b\":2}"};
    QTest::newRow("unbalanced braces, next request in its own read")
        << L{"{\"a\":{{{", "{\"b\":2}", "{\"c\":3}"} << L{"{\"b\":2}", "{\"c\":3}"};
    QTest::newRow("unquoted text breaks the value, the next one in the same read kept")
        << L{"{\"a\":hello}{\"b\":2}"} << L{"{\"b\":2}"};
    QTest::newRow("object opening without a key") << L{"{{\"b\":2}"} << L{"{\"b\":2}"};
    QTest::newRow("closing bracket of the wrong kind") << L{"{\"a\":[1}{\"b\":2}"} << L{"{\"b\":2}"};
    QTest::newRow("unterminated string swallowing the next request")
        << L{"{\"a\":\"b{\"b\":2}", "{\"c\":3}"} << L{"{\"b\":2}", "{\"c\":3}"};
    // Both outer arrays break at the second {, so the objects found inside them come out as
    // messages of their own.
    QTest::newRow("a value after a value without a comma breaks the outer one")
        << L{"[[{\"a\":1}{\"b\":2}"} << L{"{\"a\":1}", "{\"b\":2}"};
    QTest::newRow("an object with a key and no value") << L{"{\"a\"}{\"b\":2}"} << L{"{\"b\":2}"};
    QTest::newRow("a comma before a close") << L{"{\"a\":1,}{\"b\":2}"} << L{"{\"b\":2}"};
    QTest::newRow("utf-8 bytes pass unchanged")
        << L{"{\"t\":\"\xe4\xbc", "\x9a\"}"} << L{"{\"t\":\"\xe4\xbc\x9a\"}"};
}

void TestJsonMessageSplitter::cutsCompleteValuesWhateverTheReads()
{
    QFETCH(QList<QByteArray>, reads);
    QFETCH(QList<QByteArray>, messages);
    JsonMessageSplitter splitter;
    QList<QByteArray> received;
    for (const QByteArray &read : reads)
        received += splitter.append(read);
    QCOMPARE(received, messages);
    // The same bytes in one read, or byte by byte, give the same messages.
    const QByteArray whole =
        reads.isEmpty() ? QByteArray() : std::accumulate(reads.begin() + 1, reads.end(), reads.first());
    JsonMessageSplitter once;
    QCOMPARE(once.append(whole), messages);
    JsonMessageSplitter bytewise;
    received.clear();
    for (const char c : whole)
        received += bytewise.append(QByteArray(1, c));
    QCOMPARE(received, messages);
}

void TestJsonMessageSplitter::requestsAfterABadFrameInTheSameWriteAreKept_data()
{
    QTest::addColumn<QByteArray>("bad");
    // No request may be lost, however deep the nesting. Rescanning the rest from each bracket in
    // turn would take about 100,000 x 100,000 / 2 = 5 billion steps, so this row also shows up a
    // slow recovery.
    QTest::newRow("100,000 open brackets") << QByteArray(100000, '[');
    // The first request fits as the value of data; only the second one, coming without a comma,
    // breaks the object, and the first must still be returned.
    QTest::newRow("an unclosed object") << QByteArray("{\"type\":\"x\",\"data\":");
    QTest::newRow("an unclosed string") << QByteArray("{\"type\":\"x\",\"data\":\"abc");
    QTest::newRow("1.2 MiB of filler") << "{\"data\":\"" + QByteArray(1258291, 'x');
}

void TestJsonMessageSplitter::requestsAfterABadFrameInTheSameWriteAreKept()
{
    QFETCH(QByteArray, bad);
    QList<QByteArray> requests;
    QByteArray stream = bad;
    for (int i = 0; i < 20; ++i) {
        requests << "{\"messageId\":\"m-" + QByteArray::number(i) + "\",\"type\":\"TamaroOutlookPlugin\"}";
        stream += requests.last();
    }
    JsonMessageSplitter once;
    QCOMPARE(once.append(stream), requests);
    JsonMessageSplitter pieces;
    QList<QByteArray> received;
    // Seven bytes are shorter than any request, so each one arrives over several appends; mid()
    // shortens the last slice at the end of the stream.
    for (int at = 0; at < stream.size(); at += 7)
        received += pieces.append(stream.mid(at, 7));
    QCOMPARE(received, requests);
}

void TestJsonMessageSplitter::oversizedValueIsDroppedAndTheNextOneKept()
{
    JsonMessageSplitter splitter(16);
    // The opening {"a":" has 6 bytes and the text 16, so these 22 bytes pass the limit of 16
    // before the value ends.
    QVERIFY(splitter.append("{\"a\":\"0123456789abcdef").isEmpty());
    QVERIFY(splitter.droppedOversized());
    const QList<QByteArray> rest = splitter.append("xyz\"}{\"b\":1}");
    QCOMPARE(rest, QList<QByteArray>{"{\"b\":1}"});
}

void TestJsonMessageSplitter::malformedValueIsReported()
{
    JsonMessageSplitter splitter;
    QVERIFY(splitter.append("{\"a\":\"x").isEmpty());
    QVERIFY(!splitter.droppedMalformed());
    QCOMPARE(splitter.append("{\"b\":1}"), QList<QByteArray>{"{\"b\":1}"});
    QVERIFY(splitter.droppedMalformed());
    // The flag does not stick: once an append brings only a sound value, it reads false again.
    QCOMPARE(splitter.append("{\"c\":1}"), QList<QByteArray>{"{\"c\":1}"});
    QVERIFY(!splitter.droppedMalformed());
}

void TestJsonMessageSplitter::clearForgetsAnUnfinishedValue()
{
    JsonMessageSplitter splitter;
    QVERIFY(splitter.append("{\"a\":\"x").isEmpty());
    splitter.clear();
    QCOMPARE(splitter.append("{\"b\":1}"), QList<QByteArray>{"{\"b\":1}"});
}

TAMARO_TEST_MAIN(TestJsonMessageSplitter)
#include "tst_jsonmessagesplitter.moc"
