/*
 * Checks how proxy settings are read from and written to two cache records, an older and a newer
 * one with different members. Loading for the net page prefers the newer record and otherwise
 * converts the older. Storing from that page writes the newer and empties the older, so an
 * outdated setting cannot come back. The last test covers the parsing of port numbers typed as
 * text.
 */
#include <cachekeys.h>
#include <jsoncodec.h>
#include <ovcache.h>
#include <proxydata.h>
#include <testenvironment.h>

#include <QtTest>

class TestProxyData : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { useTemporaryHome(); }
    // Runs before each test and data row; the cache keeps its values, so both records are emptied
    // to stop one row from feeding the next.
    void init()
    {
        OvCache::instance()->set(QString(), cacheKeyProxy());
        OvCache::instance()->set(QString(), cacheKeyNewsettingProxy());
    }

    // The older record has a separate switch for each kind of proxy, and the net page has one
    // type. The rows fix the order of choice: older type 2 becomes 3, type 1 stays 1, then
    // socks5Type gives 2, and udpType gives 4.
    void netPageLoadsTheNewerRecordElseTheOlderConverted_data()
    {
        QTest::addColumn<QString>("newer");
        QTest::addColumn<QString>("older");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("socks5Host");
        QTest::addColumn<QString>("udpHost");

        const QString allKinds = QStringLiteral("{\"type\":2,\"host\":\"h\",\"port\":1,\"udpType\":1,"
                                                "\"udpHost\":\"u\",\"udpPort\":2,\"socks5Type\":1,"
                                                "\"socks5Host\":\"s\",\"socks5Port\":3,\"username\":\"n\","
                                                "\"password\":\"p\",\"authChecked\":true}");
        // The switches for all kinds are on and the HTTP one decides the type, yet the hosts of
        // the other kinds are carried over too.
        QTest::newRow("HTTP system kind beats the others") << QString() << allKinds << 3 << "h"
                                                           << "s"
                                                           << "u";
        // socks5Type is on as well, but HTTP comes first, so the type is 1.
        QTest::newRow("manual HTTP") << QString()
                                     << QStringLiteral("{\"type\":1,\"socks5Type\":1,\"host\":\"h\"}") << 1
                                     << "h" << QString() << QString();
        QTest::newRow("SOCKS5 beats forwarding")
            << QString() << QStringLiteral("{\"udpType\":1,\"socks5Type\":1,\"socks5Host\":\"s\"}") << 2
            << QString() << "s" << QString();
        QTest::newRow("forwarding only") << QString() << QStringLiteral("{\"udpType\":1,\"udpHost\":\"u\"}")
                                         << 4 << QString() << QString() << "u";
        // The expected host is empty although the older record has "h": the two records are not
        // mixed.
        QTest::newRow("newer wins") << QStringLiteral("{\"proxyType\":2,\"socks5Host\":\"new\"}") << allKinds
                                    << 2 << QString() << "new" << QString();
        // A proxyType of 0 counts as no choice, so the older record is converted as if the newer
        // were absent.
        QTest::newRow("newer without protocol falls back")
            << QStringLiteral("{\"proxyType\":0}") << QStringLiteral("{\"udpType\":1,\"udpHost\":\"u\"}") << 4
            << QString() << QString() << "u";
        // Valid JSON, but a list has no members to read, so the result is type 0 with empty hosts.
        QTest::newRow("older not an object")
            << QString() << QStringLiteral("[1,2]") << 0 << QString() << QString() << QString();
        // Text that is not JSON is treated like a missing record.
        QTest::newRow("newer not an object")
            << QStringLiteral("nonsense") << QString() << 0 << QString() << QString() << QString();
        QTest::newRow("nothing stored") << QString() << QString() << 0 << QString() << QString() << QString();
    }

    // QTEST compares with the column of the given name in the current row.
    void netPageLoadsTheNewerRecordElseTheOlderConverted()
    {
        QFETCH(QString, newer);
        QFETCH(QString, older);
        OvCache::instance()->set(newer, cacheKeyNewsettingProxy());
        OvCache::instance()->set(older, cacheKeyProxy());
        const ProxyData record = loadNetPageProxyData();
        QTEST(record.type, "type");
        QTEST(record.host, "host");
        QTEST(record.socks5Host, "socks5Host");
        QTEST(record.udpHost, "udpHost");
    }

    // Members of the same type get different texts or ports where they could be mixed up, so a
    // swap of two would show.
    void olderRecordCarriesAllThirteenMembers()
    {
        ProxyData record;
        record.type = 1;
        record.host = QStringLiteral("h");
        record.port = 8080;
        record.udpType = 1;
        record.udpHost = QStringLiteral("u");
        record.udpPort = 9000;
        record.socks5Type = 1;
        record.socks5Host = QStringLiteral("s");
        record.socks5Port = 1080;
        record.username = QStringLiteral("n");
        record.password = QStringLiteral("p");
        record.authChecked = true;
        record.displayName = QStringLiteral("d");
        storeOlderProxyData(record);
        const QVariantMap stored = parseJson(OvCache::instance()->getString(cacheKeyProxy())).toMap();
        // Counts the members in the stored JSON itself, which a round trip through the same code
        // could not reveal.
        QCOMPARE(stored.size(), 13);
        const ProxyData read = loadOlderProxyData();
        // Comparing the serialised texts covers the members in one step; the two checks below name
        // single ones.
        QCOMPARE(read.olderRecordText(), record.olderRecordText());
        QCOMPARE(read.displayName, QStringLiteral("d"));
        QVERIFY(read.authChecked);
    }

    // The newer record has eleven members, against thirteen in the older, and keeps its kind under
    // "proxyType".
    void netPageStoresElevenMembersAndEmptiesTheOlderRecord()
    {
        // Filled beforehand, so that the emptying checked below is a real change.
        OvCache::instance()->set(QStringLiteral("{\"type\":1}"), cacheKeyProxy());
        ProxyData record;
        record.type = ProxyData::Socks5;
        record.socks5Host = QStringLiteral("s");
        record.socks5Port = 1080;
        storeNetPageProxyData(record);
        const QVariantMap stored =
            parseJson(OvCache::instance()->getString(cacheKeyNewsettingProxy())).toMap();
        QCOMPARE(stored.size(), 11);
        QCOMPARE(stored.value(QStringLiteral("proxyType")).toInt(), 2);
        QCOMPARE(OvCache::instance()->getString(cacheKeyProxy()), QString());

        // A default record has no proxy chosen and is stored as empty text, not as JSON full of
        // defaults.
        storeNetPageProxyData(ProxyData());
        QCOMPARE(OvCache::instance()->getString(cacheKeyNewsettingProxy()), QString());
    }

    // 0 stands for a text that is not a usable port. Signs and blanks are refused although
    // QString::toInt would accept "+80" and " 80", so a plain conversion is not enough.
    void portsAreOneTo65535InDigits_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("port");
        QTest::newRow("plain") << "8080" << 8080;
        QTest::newRow("lowest") << "1" << 1;
        QTest::newRow("highest") << "65535" << 65535;
        QTest::newRow("zero") << "0" << 0;
        // Above 65535 the result is 0; the number is neither clamped nor wrapped to 4464.
        QTest::newRow("too high") << "70000" << 0;
        QTest::newRow("letters") << "abc" << 0;
        QTest::newRow("sign") << "+80" << 0;
        QTest::newRow("blank") << " 80" << 0;
        QTest::newRow("empty") << "" << 0;
        // Its value would be 80, but the text is refused, so a range check on the number alone
        // would not do.
        QTest::newRow("long zeros") << "000080" << 0;
    }

    void portsAreOneTo65535InDigits()
    {
        QFETCH(QString, text);
        QTEST(proxyPortFromText(text), "port");
    }
};

TAMARO_TEST_GUILESS_MAIN(TestProxyData)
#include "tst_proxydata.moc"
