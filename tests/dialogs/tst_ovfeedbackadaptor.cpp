// The feedback dialog's engine on the real adaptor: the comment reaches the engine as the client logs'
// upload, the cancel as the engine's cancel, and every upload's reports arrive on the GUI thread with the
// log id.

#include "adaptorfixture.h"
#include "testenvironment.h"

#include <ovfeedbackadaptor.h>

#include <QSignalSpy>
#include <QtTest>

class TestOvFeedbackAdaptor : public QObject, private AdaptorFixture
{
    Q_OBJECT
private slots:
    void initTestCase() { useTemporaryHome(); }
    void init() { startAdaptor(); }
    void cleanup() { stopAdaptor(); }

    void requestsReachTheEngine();
    void reportsArriveWithTheLogId_data();
    void reportsArriveWithTheLogId();
};

void TestOvFeedbackAdaptor::requestsReachTheEngine()
{
    OvFeedbackAdaptor feedback(m_adaptor.get());
    feedback.logUpload(QStringLiteral("意见\r42").toUtf8());
    feedback.cancelLogUpload();
    QCOMPARE(m_engine->callNames(),
             QStringList({QStringLiteral("logUpload"), QStringLiteral("cancelLogUpload")}));
    QCOMPARE(m_engine->calls().first().args, QVariantList({0, QStringLiteral("意见\r42").toUtf8()}));
}

void TestOvFeedbackAdaptor::reportsArriveWithTheLogId_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("success");
    QTest::addColumn<QString>("id");
    QTest::newRow("feedback logs uploaded") << 0 << 0 << true << QStringLiteral("LOG-0A1B2C3D");
    QTest::newRow("feedback logs failed") << 7 << 0 << false << QString();
    QTest::newRow("audio dumps uploaded") << 0 << 2 << true << QStringLiteral("LOG-00000001");
}

void TestOvFeedbackAdaptor::reportsArriveWithTheLogId()
{
    QFETCH(int, code);
    QFETCH(int, kind);
    QFETCH(bool, success);
    QFETCH(QString, id);
    OvFeedbackAdaptor feedback(m_adaptor.get());
    QSignalSpy percents(&feedback, &OvFeedbackEngine::logUploadPercent);
    QSignalSpy results(&feedback, &OvFeedbackEngine::uplogResult);
    RookSDK::OvLogUploadResult result;
    result.code = code;
    result.kind = kind;
    const QByteArray engineId = code == 0 ? id.toLatin1() : QByteArray("ignored");
    result.id = engineId.constData();
    m_engine->playOnWorkerThread({[](RookSDK::IRookSDKCallbacks &c) { c.onLogUploadProgressChanged(37.5); },
                                  [&result](RookSDK::IRookSDKCallbacks &c) { c.onLogUploadResult(result); }});
    QVERIFY(results.isEmpty());
    deliver();
    QCOMPARE(percents.size(), 1);
    QCOMPARE(percents.first().first().toDouble(), 37.5);
    QCOMPARE(results.size(), 1);
    QCOMPARE(results.first(), QVariantList({success, id}));
}

TAMARO_TEST_MAIN(TestOvFeedbackAdaptor)
#include "tst_ovfeedbackadaptor.moc"
