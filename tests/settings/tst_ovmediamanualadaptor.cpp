// The advanced media page's engine on the real adaptor: the choices reach the engine as its items, the
// enterprise's voice-enhancement switch is read from the client configuration, whose arrival is reported.

#include "settingsfixture.h"
#include "testenvironment.h"

#include <ovmediamanualadaptor.h>

#include <QSignalSpy>
#include <QtTest>

#include <memory>

// Runs the adaptor against a recording engine, once in each direction. Outgoing, a list of choices
// is set and the recorded call is compared argument by argument. Incoming, a configuration result
// is played from the engine's side and the switch is read back through the adaptor. Each test
// starts its own engine and cleanup() stops the adaptor again, so no recorded calls carry over.
class TestOvMediaManualAdaptor : public QObject, private SettingsFixture
{
    Q_OBJECT
private slots:
    void initTestCase() { useTemporaryHome(); }
    void cleanup() { stopAdaptor(); }

    void choicesReachTheEngineAsItems();
    void voiceEnhancementFollowsTheClientConfiguration_data();
    void voiceEnhancementFollowsTheClientConfiguration();
};

void TestOvMediaManualAdaptor::choicesReachTheEngineAsItems()
{
    startEngine();
    OvMediaManualAdaptor manual(m_adaptor.get());
    manual.setManualMedia({{0, 2}, {1, 6}, {4, 1}});
    const QVector<FakeCall> calls = m_engine->callsNamed(QStringLiteral("setManualMedia"));
    QCOMPARE(calls.size(), 1);
    // The outer list holds the call's arguments, here a single one: the list of {item, type} pairs
    // in the order given.
    QCOMPARE(
        calls.first().args,
        QVariantList({QVariantList({QVariantList({0, 2}), QVariantList({1, 6}), QVariantList({4, 1})})}));
}

void TestOvMediaManualAdaptor::voiceEnhancementFollowsTheClientConfiguration_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::newRow("enabled") << true;
    QTest::newRow("not enabled") << false;
}

void TestOvMediaManualAdaptor::voiceEnhancementFollowsTheClientConfiguration()
{
    QFETCH(bool, enabled);
    startEngine();
    OvMediaManualAdaptor manual(m_adaptor.get());
    // The switch reads off until a configuration has arrived, so the "enabled" row proves a real
    // change.
    QVERIFY(!manual.voiceEnhancementEnabled());
    QSignalSpy arrived(&manual, &OvMediaManualEngine::clientConfigArrived);
    RookSDK::OvClientConfigResult config;
    config.uiCustomization.voiceEnhancement = enabled;
    m_engine->playOnWorkerThread(
        {[config](RookSDK::IRookSDKCallbacks &callbacks) { callbacks.onClientConfigResult(config); }});
    // The result comes from a worker thread, so the signal is awaited before the switch is read.
    // It must also come in the "not enabled" row, where the value stays the same.
    QTRY_COMPARE(arrived.count(), 1);
    QCOMPARE(manual.voiceEnhancementEnabled(), enabled);
}

TAMARO_TEST_MAIN(TestOvMediaManualAdaptor)
#include "tst_ovmediamanualadaptor.moc"
