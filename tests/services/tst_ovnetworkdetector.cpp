/*
 * Feeds connection reports to the single network detector through the adaptor's signal and checks
 * which of them it publishes, and when. The slots share that detector and run in declaration
 * order, each starting from the state the one before left: offline, online after the first report,
 * still online after the brief drop, offline after the lasting one, online at the end. Changing
 * the order breaks the checks of the starting state.
 */
#include "ovnetworkdetector.h"
#include "rooksdkadaptor.h"
#include "testenvironment.h"
#include "uidelay.h"

#include <QSignalSpy>
#include <QThread>
#include <QtTest>

namespace {

// Longer than the detector's one-second judgement (at the tests' delay scale), so that every report made
// before has been judged.
int afterJudgementMs()
{
    // At the scale of 0.1 set in initTestCase() this comes to about 150 ms, against a judgement of
    // about 100 ms.
    return uiDelayMs(1500);
}

void reportConnection(bool connected)
{
    // Runs in the calling thread, which the last test uses to report from a foreign one.
    emit RookSdkAdaptor::getInstance()->sigConnectionChanged(connected, QStringLiteral("192.0.2.1"));
}

} // namespace

class TestOvNetworkDetector : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void startsWithTheAdaptorsConnectionState();
    void reportIsPublishedAfterTheSecond();
    void dropThatRecoversWithinTheSecondIsNotPublished();
    void lastingDropIsPublishedOnce();
    void reportOfThePublishedStateIsNotPublished();
    void reportFromAnEngineThreadIsPublishedOnTheDetectorsThread();
};

void TestOvNetworkDetector::initTestCase()
{
    useTemporaryHome();
    setUiDelayScale(0.1);
}

void TestOvNetworkDetector::startsWithTheAdaptorsConnectionState()
{
    QCOMPARE(OvNetworkDetector::instance()->isOnline(), RookSdkAdaptor::getInstance()->isConnected());
    QVERIFY(!OvNetworkDetector::instance()->isOnline());
}

void TestOvNetworkDetector::reportIsPublishedAfterTheSecond()
{
    OvNetworkDetector *detector = OvNetworkDetector::instance();
    QSignalSpy changed(detector, &OvNetworkDetector::sigNetworkStateChanged);
    reportConnection(true);
    // Gives queued deliveries their turn, so the empty spy below shows a delay and not an
    // undelivered report.
    QCoreApplication::processEvents();
    QVERIFY(changed.isEmpty());
    QVERIFY(!detector->isOnline());

    QVERIFY(changed.wait(5000));
    QCOMPARE(changed.takeFirst(), QVariantList{true});
    QVERIFY(detector->isOnline());
}

void TestOvNetworkDetector::dropThatRecoversWithinTheSecondIsNotPublished()
{
    OvNetworkDetector *detector = OvNetworkDetector::instance();
    QVERIFY(detector->isOnline());
    QSignalSpy changed(detector, &OvNetworkDetector::sigNetworkStateChanged);
    reportConnection(false);
    // Follows without a return to the event loop, so the recovery is in before the judgement can
    // fall due.
    reportConnection(true);
    QTest::qWait(afterJudgementMs());
    QVERIFY(changed.isEmpty());
    QVERIFY(detector->isOnline());
}

void TestOvNetworkDetector::lastingDropIsPublishedOnce()
{
    OvNetworkDetector *detector = OvNetworkDetector::instance();
    QSignalSpy changed(detector, &OvNetworkDetector::sigNetworkStateChanged);
    reportConnection(false);
    QTRY_COMPARE(changed.count(), 1);
    // A repeated publication would show up during this further wait.
    QTest::qWait(afterJudgementMs());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first(), QVariantList{false});
    QVERIFY(!detector->isOnline());
}

void TestOvNetworkDetector::reportOfThePublishedStateIsNotPublished()
{
    OvNetworkDetector *detector = OvNetworkDetector::instance();
    QVERIFY(!detector->isOnline());
    QSignalSpy changed(detector, &OvNetworkDetector::sigNetworkStateChanged);
    reportConnection(false);
    QTest::qWait(afterJudgementMs());
    QVERIFY(changed.isEmpty());
}

void TestOvNetworkDetector::reportFromAnEngineThreadIsPublishedOnTheDetectorsThread()
{
    OvNetworkDetector *detector = OvNetworkDetector::instance();
    QSignalSpy changed(detector, &OvNetworkDetector::sigNetworkStateChanged);
    QThread *publishingThread = nullptr;
    // A direct connection runs the lambda in the emitting thread, so it records where the
    // publication happens.
    connect(
        detector, &OvNetworkDetector::sigNetworkStateChanged, this,
        [&publishingThread] { publishingThread = QThread::currentThread(); }, Qt::DirectConnection);
    std::unique_ptr<QThread> engineThread(QThread::create([] { reportConnection(true); }));
    engineThread->start();
    // Blocks this thread's event loop, so a publication queued to it can only come during the wait
    // below.
    QVERIFY(engineThread->wait(5000));

    QVERIFY(changed.wait(5000));
    QCOMPARE(changed.first(), QVariantList{true});
    QCOMPARE(publishingThread, detector->thread());
}

TAMARO_TEST_GUILESS_MAIN(TestOvNetworkDetector)
#include "tst_ovnetworkdetector.moc"
