// The About page's engine on the real adaptor and the fake engine: the customer logo of the client
// configuration, the account's platform flag and key, and the hand-off's encryption requests.
#include "adaptorfixture.h"

#include <ovaboutadaptor.h>

#include <QSignalSpy>
#include <QtTest>

// The tests fire engine callbacks by hand through m_engine->callbacks() and call deliver() before
// they check, so a new test that waits for a signal or a changed value needs the same order.
// init() and cleanup() give every test its own adaptor.
class TestOvAboutAdaptor : public QObject, private AdaptorFixture
{
    Q_OBJECT

private slots:
    void init() { startAdaptor(); }
    void cleanup() { stopAdaptor(); }

    void clientConfigCarriesTheLogo();
    void accountFlagKeyAndPlatformAddress();
    void rsaRequestAndAnswer();
    void encryptionGivesTheEngineRoomForTheInputOnly();
    void encryptionWithoutAnEngineFails();
};

void TestOvAboutAdaptor::clientConfigCarriesTheLogo()
{
    OvAboutAdaptor about(m_adaptor.get());
    QSignalSpy results(&about, &OvAboutEngine::clientConfigResult);
    RookSDK::OvClientConfigResult config;
    config.uiCustomization.logoUrl = "https://logo.example/own.png";
    m_engine->callbacks()->onClientConfigResult(config);
    deliver();
    QCOMPARE(results.count(), 1);
    QCOMPARE(results.at(0).at(0).toInt(), 0);
    QCOMPARE(results.at(0).at(1).toString(), QStringLiteral("https://logo.example/own.png"));
}

void TestOvAboutAdaptor::accountFlagKeyAndPlatformAddress()
{
    OvAboutAdaptor about(m_adaptor.get());
    // The flag is off until a login state brings an account; the flag and the key both come from
    // that record.
    QVERIFY(!about.managementEnabled());
    RookSDK::OvAccountInfo account;
    account.managementEnabled = true;
    account.securityKey = "key-of-the-account";
    m_engine->callbacks()->onLoginStateChanged(RookSDK::OvLoginState_LoggedIn, 0, account);
    deliver();
    QVERIFY(about.managementEnabled());
    QCOMPARE(about.securityKey(), QStringLiteral("key-of-the-account"));
}

void TestOvAboutAdaptor::rsaRequestAndAnswer()
{
    OvAboutAdaptor about(m_adaptor.get());
    QSignalSpy answers(&about, &OvAboutEngine::rsaEncryptResult);
    about.requestRsaEncrypt("0123456789abcdef");
    QCOMPARE(m_engine->callsNamed(QStringLiteral("RSA_encrypt")).first().args.first().toByteArray(),
             QByteArray("0123456789abcdef"));
    // The answer is passed on as one string with its separator; splitting it is the page's work.
    m_engine->callbacks()->onRSAEncrypt(RookSDK::OvString("Asegmentation B"));
    deliver();
    QCOMPARE(answers.count(), 1);
    QCOMPARE(answers.at(0).at(0).toString(), QStringLiteral("Asegmentation B"));
}

void TestOvAboutAdaptor::encryptionGivesTheEngineRoomForTheInputOnly()
{
    OvAboutAdaptor about(m_adaptor.get());
    const QByteArray plaintext(300, 'p');
    QByteArray output;
    // Until aesResult is set the engine refuses, and the refusal has to reach the caller as false.
    QVERIFY(!about.encryptAesCtr(QByteArray(16, 'k'), plaintext, &output));
    m_engine->aesResult = true;
    QVERIFY(about.encryptAesCtr(QByteArray(16, 'k'), plaintext, &output));
    QCOMPARE(output.size(), plaintext.size());
    const FakeCall call = m_engine->callsNamed(QStringLiteral("AESCTR_encrypt")).last();
    // The key has 16 bytes. The plaintext length and the room offered for the output are both 300,
    // with no spare bytes, so the output ends up exactly as long as the input.
    QCOMPARE(call.args.at(1).toInt(), 16);
    QCOMPARE(call.args.at(3).toInt(), 300);
    QCOMPARE(call.args.at(5).toInt(), 300);
}

void TestOvAboutAdaptor::encryptionWithoutAnEngineFails()
{
    // init() has already started an adaptor, so that one is stopped before a bare one replaces it.
    // cleanup() then calls stopAdaptor() a second time.
    stopAdaptor();
    m_adaptor = RookSdkAdaptorTestAccess::create();
    OvAboutAdaptor about(m_adaptor.get());
    // The marker shows that a refused call leaves the caller's buffer as it was.
    QByteArray output("untouched");
    QVERIFY(!about.encryptAesCtr(QByteArray(16, 'k'), QByteArray("plain"), &output));
    QCOMPARE(output, QByteArray("untouched"));
}

TAMARO_TEST_MAIN(TestOvAboutAdaptor)
#include "tst_ovaboutadaptor.moc"
