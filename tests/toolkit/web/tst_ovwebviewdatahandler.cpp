/*
 * Checks the handler that answers the cache and gateway calls of web pages, using the user's cache
 * and an adaptor running on a fake engine. Values written by a page go to OvCache under a key
 * derived from the page's key, while some keys are answered from other data instead. initTestCase
 * sets up the user, then the adaptor, then the handler, and cleanupTestCase undoes them in reverse
 * order.
 */
#include "adaptorfixture.h"
#include "ovwebviewdatahandlerimpl.h"
#include "testenvironment.h"

#include <jsoncodec.h>
#include <ovcache.h>
#include <ovthemeconfig.h>

#include <QtTest>

using namespace RookSDK;

class TestOvWebViewDataHandler : public QObject, private AdaptorFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void pageDataGoesIntoTheUsersStore_data();
    void pageDataGoesIntoTheUsersStore();
    void configInfoIsBuiltNotStored();
    void gatewayParametersComeFromTheAdaptor();

private:
    std::unique_ptr<OvWebViewDataHandlerImpl> m_handler;
};

void TestOvWebViewDataHandler::initTestCase()
{
    useTemporaryHome();
    OvCache::instance()->setUser(4711);
    startAdaptor();
    m_handler = std::make_unique<OvWebViewDataHandlerImpl>(nullptr, m_adaptor.get());
}

void TestOvWebViewDataHandler::cleanupTestCase()
{
    // The handler was given a plain pointer to the adaptor, so it goes before the adaptor is
    // stopped.
    m_handler.reset();
    stopAdaptor();
    OvCache::instance()->closeUser();
}

void TestOvWebViewDataHandler::pageDataGoesIntoTheUsersStore_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("storeKey");

    QTest::newRow("plain key") << "draft"
                               << "tamaro://qt.user.service/setting/h5CacheData/draft";
    // The page's key is appended as it stands, so a/b ends up under h5CacheData/a/b.
    QTest::newRow("key with slashes makes a deeper path")
        << "a/b"
        << "tamaro://qt.user.service/setting/h5CacheData/a/b";
    QTest::newRow("configInfo has its own key") << "configInfo"
                                                << "tamaro://qt.user.service/h5ConfigInfo";
}

void TestOvWebViewDataHandler::pageDataGoesIntoTheUsersStore()
{
    QFETCH(QString, key);
    QFETCH(QString, storeKey);
    m_handler->setCacheData(key, QStringLiteral("value of ") + key);
    QCOMPARE(OvCache::instance()->getString(storeKey), QStringLiteral("value of ") + key);
    // Reading configInfo back is left out here, because the getter builds that answer afresh
    // instead of returning what was stored.
    if (key != QLatin1String("configInfo"))
        QCOMPARE(m_handler->getCacheData(key), QStringLiteral("value of ") + key);
    // Matters most for the configInfo row: its value must not land among the plain keys as well.
    QVERIFY(!OvCache::instance()->contains(
        QStringLiteral("tamaro://qt.user.service/setting/h5CacheData/configInfo")));
}

void TestOvWebViewDataHandler::configInfoIsBuiltNotStored()
{
    OvServerConfig config;
    config.serverHost = "meet.example";
    m_engine->play({[&config](IRookSDKCallbacks &c) { c.onServerConfigChanged(config); }});
    // The stored member is a marker; its absence from the answer below shows that the written text
    // is not merged into the built one.
    m_handler->setCacheData(QStringLiteral("configInfo"), QStringLiteral("{\"stored\":1}"));
    const QVariantMap info = parseJson(m_handler->getCacheData(QStringLiteral("configInfo"))).toMap();
    QCOMPARE(info.value(QStringLiteral("host")).toString(), QStringLiteral("meet.example"));
    // Before the server reported any capability both masks are zero.
    QCOMPARE(info.value(QStringLiteral("abilities")).toList(), (QVariantList{0, 0}));
    QVERIFY(!info.contains(QStringLiteral("stored")));
    // A key without a value gives an empty string.
    QCOMPARE(m_handler->getCacheData(QStringLiteral("never stored")), QString());
    QCOMPARE(m_handler->getCacheData(QStringLiteral("globalColorConfig")),
             QString::fromUtf8(OvThemeConfig::instance()->rawColorTable()));
}

void TestOvWebViewDataHandler::gatewayParametersComeFromTheAdaptor()
{
    QCOMPARE(m_handler->getApiGatewayParams(), m_adaptor->getApiGatewayParams());
    // The parameters are JSON text in Base64, so they are decoded before parsing. For example,
    // e30= would decode to {} and fail the check for access_token below.
    const QVariantMap params =
        parseJson(QString::fromUtf8(QByteArray::fromBase64(m_handler->getApiGatewayParams().toLatin1())))
            .toMap();
    QVERIFY(params.contains(QStringLiteral("access_token")));
}

TAMARO_TEST_MAIN(TestOvWebViewDataHandler)
#include "tst_ovwebviewdatahandler.moc"
