/*
 * Checks, row by row, how decideLinkFilter judges an address against a list of words and a switch
 * for tamaro links. Each row gives the three inputs, the expected result and the word expected to
 * be reported. In the result column -1 leaves the address to the engine, 0 intercepts it and 1
 * lets it pass; the word is filled only for an interception.
 */
#include "ovweblinkfilter.h"

#include <QtTest>

class TestOvWebLinkFilter : public QObject
{
    Q_OBJECT

private slots:
    void decidesByTheSchemeOnly_data();
    void decidesByTheSchemeOnly();
};

void TestOvWebLinkFilter::decidesByTheSchemeOnly_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<bool>("registerTamaro");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("word");

    const QStringList call{QStringLiteral("ameral-call")};
    const QStringList none;
    QTest::newRow("no words: the engine decides") << "ameral-call://x" << none << false << -1 << "";
    QTest::newRow("registered scheme is intercepted")
        << "ameral-call://100200300" << call << false << 0 << "ameral-call";
    // The word appears in the address, but the scheme is https. A plain text search would
    // intercept this link by mistake, and likewise the path and file rows below.
    QTest::newRow("word in a web query passes")
        << "https://h.example/p?next=ameral-call://1" << call << false << 1 << "";
    QTest::newRow("word in a web path passes")
        << "https://h.example/ameral-call/x" << call << false << 1 << "";
    QTest::newRow("word in a file path passes") << "file:///tmp/ameral-call.html" << call << false << 1 << "";
    // Without a colon there is no scheme, so QUrl takes the whole text as a path and nothing can
    // match.
    QTest::newRow("scheme-less address passes") << "ameral-call.html" << call << false << 1 << "";
    QTest::newRow("unregistered custom scheme passes") << "ameral-open://x" << call << false << 1 << "";
    QTest::newRow("second of several words")
        << "ameral-close://now" << QStringList{QStringLiteral("ameral-call"), QStringLiteral("ameral-close")}
        << false << 0 << "ameral-close";
    QTest::newRow("tamaro passes while not registered and not a word")
        << "tamaro://ameral-call?x=1" << call << false << 1 << "";
    QTest::newRow("tamaro registered as a word is intercepted without the switch")
        << "tamaro://joinmeeting" << QStringList{QStringLiteral("tamaro")} << false << 0 << "tamaro";
    // With the switch on, a tamaro link is judged by its host instead of its scheme, so the
    // reported word is ameral-call and not tamaro.
    QTest::newRow("switch: tamaro link naming a word in its host")
        << "tamaro://ameral-call?number=1" << call << true << 0 << "ameral-call";
    QTest::newRow("switch: tamaro link with the word only in its query")
        << "tamaro://joinmeeting?next=ameral-call" << call << true << 1 << "";
    // The same address and word are intercepted with the switch off. Here the host joinmeeting is
    // compared, and it is not in the list.
    QTest::newRow("switch: tamaro is then not a scheme word")
        << "tamaro://joinmeeting" << QStringList{QStringLiteral("tamaro")} << true << 1 << "";
    // QUrl keeps schemes in lower case, so a word with capitals cannot match one.
    QTest::newRow("words are case-sensitive")
        << "ameral-call://x" << QStringList{QStringLiteral("Ameral-Call")} << false << 1 << "";
}

void TestOvWebLinkFilter::decidesByTheSchemeOnly()
{
    QFETCH(QString, url);
    QFETCH(QStringList, words);
    QFETCH(bool, registerTamaro);
    QFETCH(int, result);
    QFETCH(QString, word);
    const OvLinkFilterDecision decision = decideLinkFilter(QUrl(url), words, registerTamaro);
    // The table stores plain integers, hence the cast of the result before comparing.
    QCOMPARE(int(decision.result), result);
    QCOMPARE(decision.word, word);
}

TAMARO_TEST_MAIN(TestOvWebLinkFilter)
#include "tst_ovweblinkfilter.moc"
