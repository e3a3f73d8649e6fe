/*
 * Feeds a splitter with chunks of bytes as they might arrive from a stream and checks which
 * complete JSON values come out. Each append() returns the values finished by that read and keeps
 * an unfinished one for the next, so the order of reads matters and every test starts with a new
 * splitter. Broken or oversized input is dropped, and the tests check that later values still come
 * through. Two flags tell the caller about such losses.
 */
#include "jsonmessagesplitter.h"

#include <QtTest>

class TestJsonMessageSplitter : public QObject
{
    Q_OBJECT

private slots:
    void cutsCompleteValuesWhateverTheReads_data();
    void cutsCompleteValuesWhateverTheReads();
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
    // The open string is part of the state kept between reads, not only the nesting depth.
    QTest::newRow("split inside a string") << L{"{\"a\":\"x", "y\"}"} << L{"{\"a\":\"xy\"}"};
    QTest::newRow("two coalesced") << L{"{\"a\":1}{\"b\":2}"} << L{"{\"a\":1}", "{\"b\":2}"};
    QTest::newRow("white space and newlines between")
        << L{"{\"a\":1}\r\n  {\"b\":2}\n"} << L{"{\"a\":1}", "{\"b\":2}"};
    // Inside a string neither braces, brackets nor an escaped quote may end the value.
    QTest::newRow("braces inside strings") << L{"{\"a\":\"}{\\\"]\"}"} << L{"{\"a\":\"}{\\\"]\"}"};
    // Here the backslash is itself escaped, so the quote after it does close the string.
    QTest::newRow("escaped backslash before the quote") << L{"{\"a\":\"\\\\\"}"} << L{"{\"a\":\"\\\\\"}"};
    QTest::newRow("nested objects and arrays")
        << L{"{\"a\":{\"b\":[1,{\"c\":2}]}}"} << L{"{\"a\":{\"b\":[1,{\"c\":2}]}}"};
    QTest::newRow("stray text between values is dropped")
        << L{"garbage{\"a\":1}42 \"x\"{\"b\":2}"} << L{"{\"a\":1}", "{\"b\":2}"};
    QTest::newRow("unfinished value waits") << L{"{\"a\":[1,2"} << L{};
    QTest::newRow("byte by byte") << L{"{", "\"", "a", "\"", ":", "1", "}"} << L{"{\"a\":1}"};
    // The first read leaves a string open that would run into the second. The value is given up,
    // and the second read is still delivered whole.
    QTest::newRow("unterminated string, next request in its own read")
        << L{"{\"a\":\"b}", "{\"b\":2}"} << L{"{\"b\":2}"};
    QTest::newRow("unbalanced braces, next request in its own read")
        << L{"{\"a\":{{{", "{\"b\":2}", "{\"c\":3}"} << L{"{\"b\":2}", "{\"c\":3}"};
    QTest::newRow("unquoted text breaks the value, the next one in the same read kept")
        << L{"{\"a\":hello}{\"b\":2}"} << L{"{\"b\":2}"};
    // After an opening brace only a key or a closing brace can follow, so the first brace is
    // dropped and the second one starts the value.
    QTest::newRow("object opening without a key") << L{"{{\"b\":2}"} << L{"{\"b\":2}"};
    QTest::newRow("closing bracket of the wrong kind") << L{"{\"a\":[1}{\"b\":2}"} << L{"{\"b\":2}"};
    // Here the damage lies within one read: the quote before `b` closes the string "b{", and the
    // `b` after it breaks the value. That request is lost, and delivery resumes with the next
    // read.
    QTest::newRow("unterminated string swallowing the next request")
        << L{"{\"a\":\"b{\"b\":2}", "{\"c\":3}"} << L{"{\"c\":3}"};
    // The cut falls inside a three-byte character, so the bytes must be joined without decoding
    // each read by itself.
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
}

void TestJsonMessageSplitter::oversizedValueIsDroppedAndTheNextOneKept()
{
    // With a limit of 16 bytes, the 6 bytes up to the string and its 16 characters make 22, so the
    // value is dropped before its end has arrived.
    JsonMessageSplitter splitter(16);
    QVERIFY(splitter.append("{\"a\":\"0123456789abcdef").isEmpty());
    QVERIFY(splitter.droppedOversized());
    // The tail of the dropped value must neither come out as a message nor swallow the value
    // behind it.
    const QList<QByteArray> rest = splitter.append("xyz\"}{\"b\":1}");
    QCOMPARE(rest, QList<QByteArray>{"{\"b\":1}"});
}

void TestJsonMessageSplitter::malformedValueIsReported()
{
    JsonMessageSplitter splitter;
    QVERIFY(splitter.append("{\"a\":\"x").isEmpty());
    // An unfinished value is not malformed yet; only the next read shows that it cannot be
    // completed.
    QVERIFY(!splitter.droppedMalformed());
    QCOMPARE(splitter.append("{\"b\":1}"), QList<QByteArray>{"{\"b\":1}"});
    QVERIFY(splitter.droppedMalformed());
    QCOMPARE(splitter.append("{\"c\":1}"), QList<QByteArray>{"{\"c\":1}"});
    // The flag speaks of the latest append() only, so a caller has to read it after each one.
    QVERIFY(!splitter.droppedMalformed());
}

void TestJsonMessageSplitter::clearForgetsAnUnfinishedValue()
{
    JsonMessageSplitter splitter;
    QVERIFY(splitter.append("{\"a\":\"x").isEmpty());
    // Drops the open string along with the object, so the next read starts between values.
    splitter.clear();
    QCOMPARE(splitter.append("{\"b\":1}"), QList<QByteArray>{"{\"b\":1}"});
}

TAMARO_TEST_MAIN(TestJsonMessageSplitter)
#include "tst_jsonmessagesplitter.moc"
