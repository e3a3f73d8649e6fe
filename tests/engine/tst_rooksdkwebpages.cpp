// The parameters the adaptor builds for the embedded web pages.

#include "adaptorfixture.h"
#include "cachekeys.h"
#include "edition.h"
#include "jsoncodec.h"
#include "ovcache.h"
#include "testenvironment.h"

#include <QUrlQuery>
#include <QtTest>

using namespace RookSDK;

namespace {

// Checks the query strings and page addresses the adaptor builds for its embedded pages, and the
// Base64 block it gives them for the API gateway. Each test starts from init(), which stores a
// server name in the cache and starts an adaptor with one credential. Tests then bring in an
// account or a server configuration as engine callbacks played by the fake engine, through
// signIn() and useServerConfig(), and only afterwards call a getter, because the getters work from
// what has arrived so far. The results are taken apart with QUrlQuery or the JSON parser, and in
// places compared as raw text.
OvServerConfig serverConfig(const char *serverHost, const char *imServer = "", const char *imPageUrl = "")
{
    OvServerConfig config;
    config.serverHost = serverHost;
    config.imServer = imServer;
    config.imPageUrl = imPageUrl;
    return config;
}

QString queryValue(const QString &query, const QString &key)
{
    // Full decoding turns %26 back into an ampersand and %20 into a blank, but leaves a literal
    // plus as a plus. A missing key also gives an empty string, so this helper cannot tell
    // "absent" from "empty".
    return QUrlQuery(query).queryItemValue(key, QUrl::FullyDecoded);
}

} // namespace

// QObject has to stay the first base, as moc requires. Qt Test calls initTestCase() once, and
// init() and cleanup() around each test function and each data row, so no test sees the account or
// configuration of another.
class TestRookSdkWebPages : public QObject, private AdaptorFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void quizParametersCarryTheHostWithoutScheme_data();
    void quizParametersCarryTheHostWithoutScheme();
    void quizParametersFallBackToTheStoredServerName();
    void quizParametersCarryTheUserWithEveryValueEncoded();
    void quizParametersWriteUnknownValuesAsEmpty();
    void chatAddressTakesTheChatServer_data();
    void chatAddressTakesTheChatServer();
    void chatAddressHidesWhatTheServerCannotCarry_data();
    void chatAddressHidesWhatTheServerCannotCarry();
    void apiGatewayParametersAreBase64OfTheCredentials();
    void apiGatewayParametersWithoutUserAgentStartWithTheVersion();

private:
    void signIn(const char *securityKey, int userId);
    void useServerConfig(const OvServerConfig &config);
};

void TestRookSdkWebPages::initTestCase()
{
    // Runs before the first init(), which is where the cache is first written.
    useTemporaryHome();
}

void TestRookSdkWebPages::init()
{
    // Stored before the adaptor starts. It is the host the tests expect when the engine's
    // configuration names no server.
    OvCache::instance()->set(QStringLiteral("stored.example.invalid"), cacheKeyServerConfigServerName());
    OvMeetingKitConfigs configs;
    // Comes back as clientId in the API gateway parameters.
    configs.appCredentialA = QStringLiteral("credential-A");
    startAdaptor(configs);
}

void TestRookSdkWebPages::cleanup()
{
    // The adaptor stops before the cache's user is closed, so no adaptor is running while the
    // cache closes.
    stopAdaptor();
    OvCache::instance()->closeUser();
}

// Delivers a successful login with the given key and user id; the other account fields keep their
// defaults.
void TestRookSdkWebPages::signIn(const char *securityKey, int userId)
{
    OvAccountInfo account;
    account.securityKey = securityKey;
    account.userId = userId;
    // The callback refers to the local account, so this relies on play() running it before it
    // returns.
    m_engine->play(
        {[&account](IRookSDKCallbacks &c) { c.onLoginStateChanged(OvLoginState_LoggedIn, 0, account); }});
}

// As in signIn(), the configuration is captured by reference and has to live until play() is done.
void TestRookSdkWebPages::useServerConfig(const OvServerConfig &config)
{
    m_engine->play({[&config](IRookSDKCallbacks &c) { c.onServerConfigChanged(config); }});
}

void TestRookSdkWebPages::quizParametersCarryTheHostWithoutScheme_data()
{
    QTest::addColumn<QString>("serverHost");
    QTest::addColumn<QString>("host");
    QTest::newRow("https") << QStringLiteral("https://meet.example.invalid")
                           << QStringLiteral("meet.example.invalid");
    QTest::newRow("http") << QStringLiteral("http://meet.example.invalid")
                          << QStringLiteral("meet.example.invalid");
    // Only a scheme is removed: the port after the host stays, so meet.example.invalid:8443 comes
    // out unchanged.
    QTest::newRow("no scheme") << QStringLiteral("meet.example.invalid:8443")
                               << QStringLiteral("meet.example.invalid:8443");
}

void TestRookSdkWebPages::quizParametersCarryTheHostWithoutScheme()
{
    QFETCH(QString, serverHost);
    QFETCH(QString, host);
    // A named array, because serverConfig() takes a bare pointer and a temporary would be gone
    // after its own statement.
    const QByteArray bytes = serverHost.toUtf8();
    useServerConfig(serverConfig(bytes.constData()));
    QCOMPARE(queryValue(m_adaptor->getQuizH5UrlParam(), QStringLiteral("h")), host);
}

void TestRookSdkWebPages::quizParametersFallBackToTheStoredServerName()
{
    // An empty host from the engine must not end up as an empty h; the name stored by init() takes
    // its place.
    useServerConfig(serverConfig(""));
    QCOMPARE(queryValue(m_adaptor->getQuizH5UrlParam(), QStringLiteral("h")),
             QStringLiteral("stored.example.invalid"));
}

void TestRookSdkWebPages::quizParametersCarryTheUserWithEveryValueEncoded()
{
    // A key with query delimiters, a blank, a plus and a placeholder must arrive as it is.
    const QString key = QStringLiteral("a&b=c#d+e %2 f");
    signIn("a&b=c#d+e %2 f", 77);
    m_adaptor->updateLocale(QStringLiteral("zh-CN"));
    useServerConfig(serverConfig("meet.example.invalid"));

    const QString query = m_adaptor->getQuizH5UrlParam();

    // queryItems() keeps the order of the string, so the comparison below fixes the order of the
    // parameters as well as their names.
    QStringList keys;
    for (const auto &item : QUrlQuery(query).queryItems())
        keys.append(item.first);
    QCOMPARE(keys, QStringList({QStringLiteral("h"), QStringLiteral("uid"), QStringLiteral("sk"),
                                QStringLiteral("deviceId"), QStringLiteral("deviceType"),
                                QStringLiteral("locale"), QStringLiteral("version")}));
    QCOMPARE(queryValue(query, QStringLiteral("sk")), key);
    QCOMPARE(queryValue(query, QStringLiteral("uid")), QStringLiteral("77"));
    QCOMPARE(queryValue(query, QStringLiteral("deviceType")), QStringLiteral("5"));
    QCOMPARE(queryValue(query, QStringLiteral("locale")), QStringLiteral("zh-CN"));
    QCOMPARE(queryValue(query, QStringLiteral("version")), buildNumber());
    // The round trip above would also pass with a plus left unencoded, since QUrlQuery does not
    // read it as a blank. The raw text settles it: the plus must be %2B, the blank %20, and the
    // percent sign %25, so "%2 f" becomes "%252%20f".
    QVERIFY2(query.contains(QStringLiteral("sk=a%26b%3Dc%23d%2Be%20%252%20f")), qPrintable(query));
}

void TestRookSdkWebPages::quizParametersWriteUnknownValuesAsEmpty()
{
    // Nobody signed in and no locale yet: the device id, the key and the locale are not known.
    useServerConfig(serverConfig("meet.example.invalid"));
    const QString query = m_adaptor->getQuizH5UrlParam();
    // Split by hand rather than read with queryValue(), which gives an empty string for a missing
    // parameter too. Unknown values must keep their name and equals sign, as in "sk=".
    const QStringList pairs = query.split(QLatin1Char('&'));
    QCOMPARE(pairs.size(), 7);
    for (const QString &pair : pairs)
        QVERIFY2(pair.contains(QLatin1Char('=')), qPrintable(query));
    QVERIFY2(pairs.contains(QStringLiteral("deviceId=")), qPrintable(query));
    QVERIFY2(pairs.contains(QStringLiteral("sk=")), qPrintable(query));
    QVERIFY2(pairs.contains(QStringLiteral("locale=")), qPrintable(query));
}

void TestRookSdkWebPages::chatAddressTakesTheChatServer_data()
{
    QTest::addColumn<QString>("imServer");
    QTest::addColumn<QString>("serverHost");
    QTest::addColumn<QString>("host");
    // The chat server wins over the server host when both are given. Its wss scheme becomes https,
    // while the path /ws stays.
    QTest::newRow("chat server over wss")
        << QStringLiteral("wss://chat.example.invalid/ws") << QStringLiteral("meet.example.invalid")
        << QStringLiteral("https://chat.example.invalid/ws");
    // Unlike the quiz parameters, the chat address keeps the scheme of the server host.
    QTest::newRow("server host keeps its scheme")
        << QString() << QStringLiteral("https://meet.example.invalid")
        << QStringLiteral("https://meet.example.invalid");
    QTest::newRow("stored server name") << QString() << QString() << QStringLiteral("stored.example.invalid");
}

void TestRookSdkWebPages::chatAddressTakesTheChatServer()
{
    QFETCH(QString, imServer);
    QFETCH(QString, serverHost);
    QFETCH(QString, host);
    // The key must be known before the address is built, as it is part of the query.
    signIn("key-1", 5);
    const QByteArray im = imServer.toUtf8();
    const QByteArray server = serverHost.toUtf8();
    useServerConfig(
        serverConfig(server.constData(), im.constData(), "https://pages.example.invalid/chat.html"));

    const QString address = m_adaptor->getIMH5Url();
    const QUrl url(address);
    // The configured page address must come through untouched, with the parameters added only as
    // its query.
    QCOMPARE(url.toString(QUrl::RemoveQuery), QStringLiteral("https://pages.example.invalid/chat.html"));
    const QUrlQuery query(url);
    QCOMPARE(query.queryItemValue(QStringLiteral("h"), QUrl::FullyDecoded), host);
    QCOMPARE(query.queryItemValue(QStringLiteral("securityKey"), QUrl::FullyDecoded),
             QStringLiteral("key-1"));
}

void TestRookSdkWebPages::chatAddressHidesWhatTheServerCannotCarry_data()
{
    QTest::addColumn<QVector<int>>("capabilities");
    QTest::addColumn<QString>("hideFile");
    QTest::addColumn<QString>("hideImage");
    // The flags say what to hide, so they are the reverse of the capabilities: with 6 present
    // hideFile is "false", and with 13 missing hideImage is "true".
    QTest::newRow("documents only") << QVector<int>({6}) << QStringLiteral("false") << QStringLiteral("true");
    QTest::newRow("images only") << QVector<int>({13}) << QStringLiteral("true") << QStringLiteral("false");
    QTest::newRow("both") << QVector<int>({6, 13}) << QStringLiteral("false") << QStringLiteral("false");
    QTest::newRow("neither") << QVector<int>() << QStringLiteral("true") << QStringLiteral("true");
}

void TestRookSdkWebPages::chatAddressHidesWhatTheServerCannotCarry()
{
    QFETCH(QVector<int>, capabilities);
    QFETCH(QString, hideFile);
    QFETCH(QString, hideImage);
    // Puts the row's list in place of the adaptor's capability lookup. The list is captured by
    // value, so the replacement does not depend on this function's locals.
    RookSdkAdaptorTestAccess::replaceCapabilities(
        *m_adaptor, [capabilities](int id) { return capabilities.contains(id); });
    // No configuration was played here, so only the query is examined, not the page address.
    const QUrlQuery query(QUrl(m_adaptor->getIMH5Url()));
    QCOMPARE(query.queryItemValue(QStringLiteral("hideFile")), hideFile);
    QCOMPARE(query.queryItemValue(QStringLiteral("hideImage")), hideImage);
}

void TestRookSdkWebPages::apiGatewayParametersAreBase64OfTheCredentials()
{
    signIn("key-2", 9);
    OvApiGatewayInfo gateway;
    gateway.accessToken = "token-1";
    gateway.signSecret = "secret-1";
    m_engine->play({[&gateway](IRookSDKCallbacks &c) { c.onApiGatewayInfoChanged(gateway); }});
    // Drops what the fake engine recorded during set-up, so that the exact log comparison at the
    // end concerns the getter alone.
    m_engine->clearCalls();

    const QString encoded = m_adaptor->getApiGatewayParams();
    // Undoes the layers in reverse: Base64 text to bytes, bytes as UTF-8, then JSON to a map.
    const QVariantMap params =
        parseJson(QString::fromUtf8(QByteArray::fromBase64(encoded.toLatin1()))).toMap();

    // QVariantMap sorts its keys, so this pins the exact set of six names, not their order in the
    // JSON. An additional field would fail here.
    QCOMPARE(params.keys(), QStringList({QStringLiteral("access_token"), QStringLiteral("clientId"),
                                         QStringLiteral("clientType"), QStringLiteral("securityKey"),
                                         QStringLiteral("signSecret"), QStringLiteral("ua")}));
    QCOMPARE(params.value(QStringLiteral("access_token")).toString(), QStringLiteral("token-1"));
    QCOMPARE(params.value(QStringLiteral("clientId")).toString(), QStringLiteral("credential-A"));
    QCOMPARE(params.value(QStringLiteral("clientType")).toString(), QStringLiteral("windows_qt"));
    QCOMPARE(params.value(QStringLiteral("securityKey")).toString(), QStringLiteral("key-2"));
    QCOMPARE(params.value(QStringLiteral("signSecret")).toString(), QStringLiteral("secret-1"));
    const QString agent = params.value(QStringLiteral("ua")).toString();
    // Only the two ends of the agent string are compared; what stands between them is left open.
    QVERIFY2(agent.startsWith(QStringLiteral("LCLO=0.0&")), qPrintable(agent));
    QVERIFY(agent.endsWith(QStringLiteral("&CK=tamaro&OvClientVersion=") + buildNumber()));
    // The line names the operation only; the result carries secrets.
    QCOMPARE(m_engine->logLines(), QStringList({QStringLiteral("RookSdkAdaptor::getApiGatewayParams")}));
}

void TestRookSdkWebPages::apiGatewayParametersWithoutUserAgentStartWithTheVersion()
{
    // A separate adaptor, not the one init() started, and given no callbacks by this test. Its
    // agent string must be the version part alone, without the ampersand that would join it to a
    // preceding part.
    const auto adaptor = RookSdkAdaptorTestAccess::create();
    const QVariantMap params =
        parseJson(QString::fromUtf8(QByteArray::fromBase64(adaptor->getApiGatewayParams().toLatin1())))
            .toMap();
    QCOMPARE(params.value(QStringLiteral("ua")).toString(),
             QStringLiteral("OvClientVersion=") + buildNumber());
}

TAMARO_TEST_MAIN(TestRookSdkWebPages)
#include "tst_rooksdkwebpages.moc"
