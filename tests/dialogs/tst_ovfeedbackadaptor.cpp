// The feedback dialog's engine on the real adaptor: the comment reaches the engine as the client logs'
// upload, the cancel of that upload as the engine's cancel, and that upload's reports (not those of the
// client's other uploads) arrive on the GUI thread with the log id.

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
    void onlyItsOwnUploadsReportsArrive_data();
    void onlyItsOwnUploadsReportsArrive();
};

void TestOvFeedbackAdaptor::requestsReachTheEngine()
{
    OvFeedbackAdaptor feedback(m_adaptor.get());
    // Nothing of its own runs yet: nothing to cancel.
    feedback.cancelLogUpload();
    feedback.logUpload(QStringLiteral("意见\r42").toUtf8());
    feedback.cancelLogUpload();
    feedback.cancelLogUpload();
    QCOMPARE(m_engine->callNames(),
             QStringList({QStringLiteral("logUpload"), QStringLiteral("cancelLogUpload")}));
    QCOMPARE(m_engine->calls().first().args, QVariantList({0, QStringLiteral("意见\r42").toUtf8()}));
}

void TestOvFeedbackAdaptor::onlyItsOwnUploadsReportsArrive_data()
{
    QTest::addColumn<bool>("started");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QVariantList>("result");
    const QVariantList none;
    QTest::newRow("feedback logs uploaded")
        << true << 0 << 0 << QVariantList({true, QStringLiteral("LOG-0A1B2C3D")});
    QTest::newRow("feedback logs failed") << true << 7 << 0 << QVariantList({false, QString()});
    QTest::newRow("crash dumps during the feedback") << true << 0 << 1 << none;
    QTest::newRow("audio dumps during the feedback") << true << 0 << 2 << none;
    QTest::newRow("logs without a feedback") << false << 0 << 0 << none;
}

void TestOvFeedbackAdaptor::onlyItsOwnUploadsReportsArrive()
{
    QFETCH(bool, started);
    QFETCH(int, code);
    QFETCH(int, kind);
    QFETCH(QVariantList, result);
    OvFeedbackAdaptor feedback(m_adaptor.get());
    if (started)
        feedback.logUpload("comment");
    QSignalSpy percents(&feedback, &OvFeedbackEngine::logUploadPercent);
    QSignalSpy results(&feedback, &OvFeedbackEngine::uplogResult);
    RookSDK::OvLogUploadResult record;
    record.code = code;
    record.kind = kind;
    record.id = "LOG-0A1B2C3D";
    m_engine->playOnWorkerThread({[](RookSDK::IRookSDKCallbacks &c) { c.onLogUploadProgressChanged(37.5); },
                                  [&record](RookSDK::IRookSDKCallbacks &c) { c.onLogUploadResult(record); }});
    QVERIFY(results.isEmpty());
    deliver();
    QCOMPARE(percents.size(), started ? 1 : 0);
    QCOMPARE(results.size(), result.isEmpty() ? 0 : 1);
    if (!result.isEmpty())
        QCOMPARE(results.first(), result);
}

TAMARO_TEST_MAIN(TestOvFeedbackAdaptor)
#include "tst_ovfeedbackadaptor.moc"
