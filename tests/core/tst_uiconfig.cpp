/*
 * Checks how UIConfig keeps the server name and ports in step with the OvCache singleton and which
 * address it announces through restServerUpdateRequested. Both objects are singletons shared by
 * all tests, so values set in one test are still there in the next, and firstUseStoresTheDefaults
 * has to run before the others, as Qt Test's declaration order ensures.
 */
#include <cachekeys.h>
#include <ovcache.h>
#include <testenvironment.h>
#include <uiconfig.h>

#include <QSignalSpy>
#include <QtTest>

class TestUIConfig : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { useTemporaryHome(); }

    void firstUseStoresTheDefaults()
    {
        UIConfig *config = UIConfig::instance();
        QCOMPARE(OvCache::instance()->getString(cacheKeyServerConfigHttpPort()), QStringLiteral("7001"));
        QCOMPARE(OvCache::instance()->getString(cacheKeyServerConfigHttpsPort()), QStringLiteral("7443"));
        QCOMPARE(OvCache::instance()->getString(cacheKeyServerConfigServerName()),
                 UIConfig::defaultServerName());
        QCOMPARE(config->serverName, UIConfig::defaultServerName());
    }

    void engineAddressJoinsNameAndHttpsPort_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("address");
        QTest::newRow("ipv4") << "10.1.2.3"
                              << "7443"
                              << "10.1.2.3:7443";
        QTest::newRow("host") << "meet.example.org"
                              << "443"
                              << "meet.example.org:443";
        // An IPv6 address contains colons itself, so it needs brackets to keep the port apart:
        // fd00::1 and 443 give [fd00::1]:443.
        QTest::newRow("ipv6") << "fd00::1"
                              << "443"
                              << "[fd00::1]:443";
    }

    void engineAddressJoinsNameAndHttpsPort()
    {
        QFETCH(QString, name);
        QFETCH(QString, port);
        UIConfig *config = UIConfig::instance();
        config->serverName = name;
        config->httpsPort = port;
        // All rows use the same singleton, so the pending flag is put into a known state before
        // each call.
        config->setPendingServerUpdate(false);
        QSignalSpy spy(config, &UIConfig::restServerUpdateRequested);
        config->updateRestServer();
        QCOMPARE(spy.count(), 1);
        QTEST(spy.at(0).at(0).toString(), "address");
        QCOMPARE(OvCache::instance()->getString(cacheKeyServerConfigServerName()), name);
        QCOMPARE(OvCache::instance()->getString(cacheKeyServerConfigHttpsPort()), port);
    }

    void resetKeepsStoredValues()
    {
        OvCache::instance()->set(QStringLiteral("stored.example.org"), cacheKeyServerConfigServerName());
        OvCache::instance()->set("", cacheKeyServerConfigHttpPort());
        UIConfig *config = UIConfig::instance();
        // The stored name wins, while the port falls back to 7001 and is written back to the
        // cache.
        config->reset();
        QCOMPARE(config->serverName, QStringLiteral("stored.example.org"));
        QCOMPARE(config->httpPort, QStringLiteral("7001"));
        QCOMPARE(OvCache::instance()->getString(cacheKeyServerConfigHttpPort()), QStringLiteral("7001"));
    }

    void emptyStoredNameReadsAsDefault()
    {
        UIConfig *config = UIConfig::instance();
        config->serverName = QStringLiteral("current.example.org");
        OvCache::instance()->set("", cacheKeyServerConfigServerName());
        // Reading has a side effect: the default is returned, yet the cache then receives the
        // current serverName, not that default.
        QCOMPARE(config->getServerName(), UIConfig::defaultServerName());
        QCOMPARE(OvCache::instance()->getString(cacheKeyServerConfigServerName()),
                 QStringLiteral("current.example.org"));
    }

    void cloudServerIsTheBareRestHost()
    {
        UIConfig *config = UIConfig::instance();
        QSignalSpy spy(config, &UIConfig::restServerUpdateRequested);
        config->useCloudServer();
        QCOMPARE(spy.count(), 1);
        QVERIFY(!spy.at(0).at(0).toString().contains(QLatin1Char(':')));
        // Builds a second host in the same domain by swapping the first label: a host
        // rest.example.org would give meet.example.org. A bare IP address isn't in that domain.
        config->serverName =
            QStringLiteral("meet.") + spy.at(0).at(0).toString().section(QLatin1Char('.'), 1);
        QVERIFY(config->isZoneServer());
        config->serverName = QStringLiteral("10.0.0.1");
        QVERIFY(!config->isZoneServer());
    }
};

TAMARO_TEST_GUILESS_MAIN(TestUIConfig)
#include "tst_uiconfig.moc"
