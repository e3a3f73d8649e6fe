/*
 * Checks how a launch link becomes a sign-in request and, if it carries a number, a meeting start.
 * Each test hands a link to OvJoinHandOver, whose adaptor works on a fake engine, then plays the
 * engine's login answer and looks at whether meetingStarted was emitted. Engine, adaptor and
 * hand-over are built in that order and released in reverse, as each uses the one before it.
 */
#include "fakerooksdk.h"
#include "rooksdkadaptortestaccess.h"
#include "testenvironment.h"

#include <ovawakeevent.h>
#include <ovjoinhandover.h>

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace RookSDK;

class TestOvJoinHandOver : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { useTemporaryHome(); }
    void init();
    void cleanup();

    void signedInLinkWithANumberStartsTheMeeting();
    void linkWithoutANumberOnlySignsIn();
    void refusedSignInDialsNothing();

private:
    void answerSignIn(OvLoginState state, int error);

    FakeRookSdk *m_engine = nullptr;
    std::unique_ptr<RookSdkAdaptor> m_adaptor;
    std::unique_ptr<OvJoinHandOver> m_handOver;
};

void TestOvJoinHandOver::init()
{
    m_engine = new FakeRookSdk;
    m_adaptor = RookSdkAdaptorTestAccess::create();
    m_adaptor->initWithEngine(m_engine, OvMeetingKitConfigs());
    m_handOver = std::make_unique<OvJoinHandOver>(m_adaptor.get(), nullptr);
    // Drops the calls recorded during initialisation, so the tests count only what the link
    // causes.
    m_engine->clearCalls();
}

void TestOvJoinHandOver::cleanup()
{
    m_handOver.reset();
    // Runs pending deleteLater() requests while the adaptor and the engine still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_adaptor.reset();
    delete m_engine;
}

void TestOvJoinHandOver::answerSignIn(OvLoginState state, int error)
{
    OvAccountInfo account;
    account.callUri = "600100@SOFT";
    account.userId = 600100;
    // The signed-out state is reported first, then the answer under test. The lambdas refer to
    // this function's arguments and local account, so they must have run before it returns.
    m_engine->playOnWorkerThread(
        {[&](IRookSDKCallbacks &c) { c.onLoginStateChanged(OvLoginState_LoggedOut, 0, OvAccountInfo()); },
         [&](IRookSDKCallbacks &c) { c.onLoginStateChanged(state, error, account); }});
    // The callbacks arrive on another thread; this delivers what they queued for the test's own
    // thread.
    QCoreApplication::sendPostedEvents();
}

// The kit dials on the process-wide adaptor; here the sign-in request and the meeting start are what count.
void TestOvJoinHandOver::signedInLinkWithANumberStartsTheMeeting()
{
    QSignalSpy started(m_handOver.get(), &OvJoinHandOver::meetingStarted);
    m_handOver->handle(OvAwakeEvent(
        QStringLiteral(
            "tamaro://joinmeeting?loginToken=demo-token&loginPath=/login&loginType=login&number=100200300"),
        2));
    const QVector<FakeCall> signIns = m_engine->callsNamed(QStringLiteral("login"));
    QCOMPARE(signIns.size(), 1);
    // Asking for the sign-in is not enough: the meeting waits for the engine to confirm it.
    QVERIFY(started.isEmpty());
    answerSignIn(OvLoginState_LoggedIn, 0);
    QCOMPARE(started.size(), 1);
}

void TestOvJoinHandOver::linkWithoutANumberOnlySignsIn()
{
    QSignalSpy started(m_handOver.get(), &OvJoinHandOver::meetingStarted);
    m_handOver->handle(OvAwakeEvent(
        QStringLiteral("tamaro://joinmeeting?loginToken=demo-token&loginPath=/login&loginType=login"), 2));
    answerSignIn(OvLoginState_LoggedIn, 0);
    QCOMPARE(m_engine->callsNamed(QStringLiteral("login")).size(), 1);
    QVERIFY(started.isEmpty());
}

void TestOvJoinHandOver::refusedSignInDialsNothing()
{
    QSignalSpy started(m_handOver.get(), &OvJoinHandOver::meetingStarted);
    m_handOver->handle(OvAwakeEvent(
        QStringLiteral(
            "tamaro://joinmeeting?loginToken=bad&loginPath=/login&loginType=login&number=100200300"),
        2));
    answerSignIn(OvLoginState_LoggedOut, 5705);
    QVERIFY(started.isEmpty());
    // A later successful sign-in must not revive the number from the refused link.
    answerSignIn(OvLoginState_LoggedIn, 0);
    QVERIFY(started.isEmpty());
}

TAMARO_TEST_MAIN(TestOvJoinHandOver)
#include "tst_ovjoinhandover.moc"
