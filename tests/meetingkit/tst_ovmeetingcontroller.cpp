/*
 * Drives one OvMeetingController between a fake engine and a set of recording windows, and checks
 * what it sends to either side. Tests feed engine callbacks in through play() or call the
 * controller directly, then read the results from the engine's recorded calls, the window journal
 * and the callback's reports. init() builds the engine, the windows and the controller in that
 * order and empties the records afterwards, so a test sees what it caused itself. The journal is
 * cut down to short codes by dataEvents() and windowEvents(), which keep the order, so
 * expectations cover the sequence as well as the events.
 */
#include "meetingkitfixture.h"

#include <cachekeys.h>
#include <comperewindow.h>
#include <ovmeetingcontroller.h>
#include <ovmeetingdataprovider.h>

#include <QtTest>

using namespace RookSDK;

namespace {

// Records the controller's reports to the public object.
class RecordingMeetingCallback : public OvMeetingCallback
{
public:
    // The reason is kept behind the colon, so a test can check that the text came through
    // unchanged: STATE:200 is recorded as finished:STATE:200.
    void onMeetingFinished(const QString &reason) override
    {
        reports.append(QStringLiteral("finished:") + reason);
    }
    void onSchemeMeetingAccept() override { reports.append(QStringLiteral("schemeAccept")); }
    void onEndMeetingUploadLog() override { reports.append(QStringLiteral("uploadLog")); }
    void onQuitLive() override { reports.append(QStringLiteral("quitLive")); }
    void onCloseLive() override { reports.append(QStringLiteral("closeLive")); }
    void onAcceptedCall() override { reports.append(QStringLiteral("accepted")); }
    QStringList reports;
};

// Only the two parameters vary. The number and the disconnect reason are fixed because later
// checks look for them again: 100200300 in the resume number, STATE:200 as the end reason.
OvCallStateInfo controllerState(int callState, int callNewType = 0)
{
    OvCallStateInfo state;
    state.callState = callState;
    state.number = "100200300";
    state.displayName = "Demo room";
    state.meetingId = "m-1";
    state.callNewType = callNewType;
    state.disconnectReason = "STATE:200";
    return state;
}

// The engine requests of a kind, the calls of logs and statistics left out.
QStringList callRequests(const FakeRookSdk &engine)
{
    // removeAll() takes out every occurrence and leaves the rest in order, so callers may compare
    // the whole list or the positions of two requests.
    QStringList names = engine.callNames();
    names.removeAll(QStringLiteral("log"));
    names.removeAll(QStringLiteral("eventReport"));
    return names;
}

} // namespace

// QtTest runs init() and cleanup() around each test, and around each row where a slot ending in
// _data supplies a table, so no row inherits the controller of the one before.
class TestOvMeetingController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { MeetingKitEngine::prepareProcess(); }
    void init();
    void cleanup();

    void constructionAsksForTheInterfaceCustomisation();
    void makeCallAnnouncesANewNumberOnlyOnce();
    void acceptCallDropsTheStoredCallFirst();
    void rejectCallDependsOnTheStoredCall_data();
    void rejectCallDependsOnTheStoredCall();
    void closeStopsTheCameraOnlyWhenQuitting_data();
    void closeStopsTheCameraOnlyWhenQuitting();
    void conferenceStatesBecomeEvents_data();
    void conferenceStatesBecomeEvents();
    void conferenceStatesWriteTheResumeKeys();
    void finishMeetingReportsOnceAndStaysFinished();
    void invitationCancelledByTheCallerIsNeitherRejectedNorRung();
    void unchangedMicEnergyAndMinimisedSpeakerReportsSendNothing();
    void missingVersionResourceLogsTheFailure();
    void outsideHostControlWindowIsAdoptedOnlyForTheCallsNumber();
    void hostControlWithoutAnAddressOpensNothing();
    void hostControlWindowIsBuiltAtItsFirstLoad();

private:
    QStringList dataEvents() const;
    QStringList windowEvents() const;

    // The controller works on a raw pointer to the adaptor inside m_kit, so the kit has to outlive
    // it. Members are destroyed in reverse order of declaration, which keeps this rule even
    // without cleanup().
    std::unique_ptr<MeetingKitEngine> m_kit;
    std::unique_ptr<LayoutWindowFixture> m_windows;
    std::unique_ptr<OvMeetingController> m_controller;
    RecordingMeetingCallback m_callback;
};

// The windows are installed before the controller is built, so anything its constructor sends to
// them already lands in the fixture.
void TestOvMeetingController::init()
{
    m_kit = std::make_unique<MeetingKitEngine>();
    m_windows = std::make_unique<LayoutWindowFixture>();
    m_windows->install();
    m_controller = std::make_unique<OvMeetingController>(m_kit->adaptor.get());
    m_callback.reports.clear();
    m_controller->setMeetingCallback(&m_callback);
    m_controller->setWindowMode(OvMK::OvMeetingMode_Normal);
    // Construction leaves traces of its own, such as the getClientConfig request, so both records
    // are emptied as the last step.
    m_windows->journal.clear();
    m_kit->engine->clearCalls();
}

// Reverse order of init(): the controller goes before the kit that owns its adaptor.
void TestOvMeetingController::cleanup()
{
    m_controller.reset();
    m_windows.reset();
    m_kit.reset();
}

// What the meeting window heard, in order.
QStringList TestOvMeetingController::dataEvents() const
{
    // A journal line reads window:kind:code. The first section is cut to one letter and joined to
    // everything from the third section on, so dual:data:8 becomes d8 and meeting:data:18 becomes
    // m18.
    QStringList events;
    for (const QString &line : m_windows->journal) {
        if (line.startsWith(QLatin1String("meeting:data:")) || line.startsWith(QLatin1String("dual:data:")))
            events.append(line.section(QLatin1Char(':'), 0, 0).left(1) + line.section(QLatin1Char(':'), 2));
    }
    return events;
}

// Keeps just the code of the meeting window's own events: meeting:window:4 becomes 4. The data
// lines of the same journal are passed over.
QStringList TestOvMeetingController::windowEvents() const
{
    QStringList events;
    for (const QString &line : m_windows->journal) {
        if (line.startsWith(QLatin1String("meeting:window:")))
            events.append(line.section(QLatin1Char(':'), 2));
    }
    return events;
}

void TestOvMeetingController::constructionAsksForTheInterfaceCustomisation()
{
    // A separate kit and controller are needed here, since init() has already wiped what the
    // shared pair did during construction.
    MeetingKitEngine kit;
    OvMeetingController controller(kit.adaptor.get());
    const QVector<FakeCall> asked = kit.engine->callsNamed(QStringLiteral("getClientConfig"));
    // A failed QCOMPARE returns from the test, so first() below is not reached with an empty list.
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().args.value(0).toByteArray(), QByteArray("uicustomization"));
    // The host-control page's web view starts the web engine: it is built when first opened.
    QVERIFY(!controller.compereWindow());
    QVERIFY(!controller.isCompereWindowVisible());
}

// The number is new at the first call only, so window event 1 appears once, while the dial request
// reaches the engine both times.
void TestOvMeetingController::makeCallAnnouncesANewNumberOnlyOnce()
{
    // The aggregate is filled by position, so a new field in the struct shifts the values. The
    // third text is the password that the log is searched for at the end.
    const OvMakeCallInfo info{QStringLiteral("100200301"),
                              QStringLiteral("Li"),
                              QStringLiteral("1234"),
                              true,
                              false,
                              QString(),
                              QString(),
                              0,
                              true};
    m_controller->makeCall(info);
    m_controller->makeCall(info);
    QCOMPARE(windowEvents(), QStringList{"1"});
    const QVector<FakeCall> dialled = m_kit->engine->callsNamed(QStringLiteral("makeCall"));
    QCOMPARE(dialled.size(), 2);
    QCOMPARE(dialled.first().args.value(0).toByteArray(), QByteArray("100200301"));
    QCOMPARE(dialled.first().args.value(1).toByteArray(), QByteArray("1234"));
    QCOMPARE(dialled.first().args.value(6).toBool(), true);
    QCOMPARE(dialled.first().args.value(7).toBool(), false);
    // The password has to reach the engine as argument 1, yet stay out of the log. The dialled
    // number does not contain 1234, so logging the number does not trip this check.
    for (const QString &line : MeetingKitEngine::logLines())
        QVERIFY2(!line.contains(QLatin1String("1234")), qPrintable(line));
}

void TestOvMeetingController::acceptCallDropsTheStoredCallFirst()
{
    // Call state 0 gives the controller a stored call. What that causes is then wiped from both
    // records, so the checks see acceptCall() alone.
    m_kit->play({[](IRookSDKCallbacks &c) { c.onCallStateChanged(controllerState(0)); }});
    m_kit->engine->clearCalls();
    m_windows->journal.clear();
    m_controller->acceptCall(true, false);
    const QStringList requests = callRequests(*m_kit->engine);
    // indexOf() gives -1 for a missing name, and -1 would satisfy the comparison on the next line,
    // so the presence of dropCall is checked first.
    QVERIFY(requests.indexOf(QStringLiteral("dropCall")) >= 0);
    QVERIFY(requests.indexOf(QStringLiteral("dropCall")) < requests.indexOf(QStringLiteral("acceptCall")));
    // The extra parentheses stop the macro from splitting its arguments at the comma inside the
    // braces.
    QCOMPARE(windowEvents(), (QStringList{"4", "5"}));
    QCOMPARE(dataEvents(), (QStringList{"d8", "m8"}));
    QCOMPARE(m_callback.reports, QStringList{"accepted"});
}

// With a stored call, only the invitation is rejected and the call goes on. Without one, the
// camera is stopped before the rejection and the call dropped after it. An invitation the caller
// has already cancelled leads to no request and no event.
void TestOvMeetingController::rejectCallDependsOnTheStoredCall_data()
{
    QTest::addColumn<bool>("inCall");
    QTest::addColumn<bool>("cancelled");
    QTest::addColumn<QStringList>("requests");
    QTest::addColumn<QStringList>("events");
    QTest::newRow("in a call") << true << false << QStringList{"rejectCall"} << QStringList{"6"};
    QTest::newRow("no call") << false << false << QStringList{"stopCamera", "rejectCall", "dropCall"}
                             << QStringList{"7"};
    QTest::newRow("cancelled by the caller") << false << true << QStringList() << QStringList();
}

void TestOvMeetingController::rejectCallDependsOnTheStoredCall()
{
    QFETCH(bool, inCall);
    QFETCH(bool, cancelled);
    QFETCH(QStringList, requests);
    QFETCH(QStringList, events);
    if (inCall)
        m_kit->play({[](IRookSDKCallbacks &c) { c.onCallStateChanged(controllerState(0)); }});
    m_controller->handleInvitation(OvInviteInfo());
    if (cancelled)
        m_controller->onInvitedCanceled();
    // The invitation and its cancellation send window events 2 and 3 of their own, so the records
    // are emptied just before the call under test.
    m_kit->engine->clearCalls();
    m_windows->journal.clear();
    m_controller->rejectCall();
    QCOMPARE(callRequests(*m_kit->engine), requests);
    QCOMPARE(windowEvents(), events);
}

// The numbers are cast to OvMeetingWindowCloseForm. Form 3 alone stops the camera and drops the
// call; all four send window event 8 and are remembered by the data provider.
void TestOvMeetingController::closeStopsTheCameraOnlyWhenQuitting_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<QStringList>("requests");
    QTest::newRow("none") << 0 << QStringList();
    QTest::newRow("login") << 1 << QStringList();
    QTest::newRow("home") << 2 << QStringList();
    QTest::newRow("quit") << 3 << QStringList{"stopCamera", "dropCall"};
}

void TestOvMeetingController::closeStopsTheCameraOnlyWhenQuitting()
{
    QFETCH(int, form);
    QFETCH(QStringList, requests);
    m_controller->close(OvMeetingWindowCloseForm(form));
    QCOMPARE(callRequests(*m_kit->engine), requests);
    QCOMPARE(windowEvents(), QStringList{"8"});
    QCOMPARE(m_controller->dataProvider()->closeFrom(), form);
}

// Event 4 goes to both windows in each row, and event 11 follows it for states 0 and 2 but not for
// 1. An ordinary connected call also starts with d18; with callNewType 1 that event is absent and
// the window mode becomes 2.
void TestOvMeetingController::conferenceStatesBecomeEvents_data()
{
    QTest::addColumn<int>("callState");
    QTest::addColumn<int>("callNewType");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<int>("windowMode");
    QTest::newRow("connected") << 0 << 0 << QStringList{"d18", "d4", "m4", "d11", "m11"} << 0;
    QTest::newRow("connected call centre") << 0 << 1 << QStringList{"d4", "m4", "d11", "m11"} << 2;
    QTest::newRow("disconnected") << 1 << 0 << QStringList{"d4", "m4"} << 0;
    QTest::newRow("connecting") << 2 << 0 << QStringList{"d4", "m4", "d11", "m11"} << 0;
}

void TestOvMeetingController::conferenceStatesBecomeEvents()
{
    QFETCH(int, callState);
    QFETCH(int, callNewType);
    QFETCH(QStringList, events);
    QFETCH(int, windowMode);
    m_kit->play(
        {[=](IRookSDKCallbacks &c) { c.onCallStateChanged(controllerState(callState, callNewType)); }});
    QCOMPARE(dataEvents(), events);
    QCOMPARE(m_controller->dataProvider()->windowMode(), windowMode);
    // These are the lines held by the fake engine, a different list from the static
    // MeetingKitEngine::logLines() that other tests search.
    QVERIFY(!m_kit->engine->logLines()
                 .filter(QStringLiteral("onConfStateChanged displayName: Demo room"))
                 .isEmpty());
}

// The three states are played in sequence on one controller, because each check builds on the
// last: after state 2 the number is still empty, state 0 writes the number and a time with an
// empty end reason, and state 1 adds the reason.
void TestOvMeetingController::conferenceStatesWriteTheResumeKeys()
{
    OvCache *cache = OvCache::instance();
    m_kit->play({[](IRookSDKCallbacks &c) { c.onCallStateChanged(controllerState(2)); }});
    QCOMPARE(cache->getString(cacheKeyMeetingResumeNum()), QString());
    m_kit->play({[](IRookSDKCallbacks &c) { c.onCallStateChanged(controllerState(0)); }});
    QCOMPARE(cache->getString(cacheKeyMeetingResumeNum()), QStringLiteral("100200300"));
    QCOMPARE(cache->getString(cacheKeyMeetingResumeEndReason()), QString());
    QVERIFY(cache->getUInt32(cacheKeyMeetingResumeLastTime(), 0) > 0);
    // The flag is set by hand so that the last check has something to see: the disconnect must
    // leave no host role behind.
    m_kit->adaptor->hostByPassword.store(true);
    m_kit->play({[](IRookSDKCallbacks &c) { c.onCallStateChanged(controllerState(1)); }});
    QCOMPARE(cache->getString(cacheKeyMeetingResumeEndReason()), QStringLiteral("STATE:200"));
    QVERIFY(!m_kit->adaptor->isMeetingHost());
}

void TestOvMeetingController::finishMeetingReportsOnceAndStaysFinished()
{
    QVERIFY(!m_controller->isFinished());
    m_controller->finishMeeting(QStringLiteral("STATE:200"));
    QVERIFY(m_controller->isFinished());
    QCOMPARE(m_callback.reports, QStringList{"finished:STATE:200"});
    // From here on there is nobody to report to. Both calls below have to cope with the null
    // callback, and the recorder must stay at its single entry.
    m_controller->setMeetingCallback(nullptr);
    m_controller->finishMeeting(QStringLiteral("again"));
    m_controller->acceptedCall();
    QCOMPARE(m_callback.reports.size(), 1);
}

// A default invitation is enough to send event 2, and cancelling it sends event 3. The cancelled
// mark stays on the stored invitation; the rejection table covers what rejectCall() does
// afterwards.
void TestOvMeetingController::invitationCancelledByTheCallerIsNeitherRejectedNorRung()
{
    m_controller->handleInvitation(OvInviteInfo());
    QCOMPARE(windowEvents(), QStringList{"2"});
    m_windows->journal.clear();
    m_controller->onInvitedCanceled();
    QCOMPARE(windowEvents(), QStringList{"3"});
    QVERIFY(m_controller->dataProvider()->inviteInfo().cancelled);
}

void TestOvMeetingController::unchangedMicEnergyAndMinimisedSpeakerReportsSendNothing()
{
    // The first report of 0 brings no event and the second 30 repeats the first, so only the step
    // from 0 to 30 counts: one event 10 for each of the two windows.
    m_controller->onMicEnergyReported(0);
    m_controller->onMicEnergyReported(30);
    m_controller->onMicEnergyReported(30);
    QCOMPARE(dataEvents(), (QStringList{"d10", "m10"}));

    m_windows->journal.clear();
    // A speaker volume of 0 and a loud remote voice are the conditions for the provider's speaker
    // warning, which comes at the second report. Three reports would get that far, so it is the
    // minimised window that keeps the journal empty.
    m_kit->engine->speakerVolume = 0;
    m_controller->notifyWindows(WindowEvent_Minimized, 0);
    OvSpeakersInfoPut loud;
    loud.energy = 90;
    loud.callUri = "alice@SOFT";
    for (int i = 0; i < 3; ++i)
        m_controller->onSpeakerChanged({loud});
    QVERIFY(dataEvents().isEmpty());
    // Shows that the minimise notice was taken in, so the empty journal is not the only evidence.
    QVERIFY(!MeetingKitEngine::logLines().filter(QStringLiteral("minimized:1")).isEmpty());
}

void TestOvMeetingController::missingVersionResourceLogsTheFailure()
{
    m_controller->logMeetingKitVersion();
    QVERIFY(
        !MeetingKitEngine::logLines().filter(QStringLiteral("print meetingkit version failed")).isEmpty());
}

// A window from outside is taken over only if it was loaded for the number of the current call.
// The played state makes that number 100200300, so the window for 999 is refused and the later one
// accepted. Both live on the stack, so the controller must not delete them.
void TestOvMeetingController::outsideHostControlWindowIsAdoptedOnlyForTheCallsNumber()
{
    CompereWindow *own = m_controller->compereWindow();
    m_controller->setOutsideCompereWindow(nullptr);
    QCOMPARE(m_controller->compereWindow(), own);

    m_kit->play({[](IRookSDKCallbacks &c) { c.onCallStateChanged(controllerState(0)); }});
    CompereWindow other;
    other.loadCompere(QStringLiteral("999"), QStringLiteral("http://127.0.0.1:9/members?conferenceNo=999"),
                      true);
    m_controller->setOutsideCompereWindow(&other);
    QCOMPARE(m_controller->compereWindow(), own);
    QVERIFY(other.isEmbedded());

    QPointer<CompereWindow> ownWatch(own);
    CompereWindow outside;
    outside.loadCompere(QStringLiteral("100200300"),
                        QStringLiteral("http://127.0.0.1:9/members?conferenceNo=100200300"), true);
    m_controller->setOutsideCompereWindow(&outside);
    QCOMPARE(m_controller->compereWindow(), &outside);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!ownWatch);
    // deleteLater() acts only when its event is handled, and no event loop runs here. Without
    // sending those events by hand, a deletion posted by the controller would still be pending and
    // the last check would prove nothing.
    m_controller.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(outside.isEmbedded()); // still alive: an outside window is never deleted here
}

// A meeting without a host-control address opens no window, by either road.
void TestOvMeetingController::hostControlWithoutAnAddressOpensNothing()
{
    // The room number equals the call's number, so this is the user's own room, and management
    // information does arrive. The empty address in it is then the one thing that stands in the
    // way.
    m_kit->adaptor->meetingRoomNumber.set(QStringLiteral("100200300"));
    m_kit->play({[](IRookSDKCallbacks &c) { c.onCallStateChanged(controllerState(0)); },
                 [](IRookSDKCallbacks &c) { c.onConfMgmtChanged(OvConfMgmtInfo()); }});
    QVERIFY(!m_controller->showCompereWindow());
    QVERIFY(!m_controller->loadCompereWindow(true));
    QVERIFY(!m_controller->isCompereWindowVisible());
    QVERIFY(!m_controller->compereWindow());
}

// The window is built at its first load, with the title the meeting gave it before.
void TestOvMeetingController::hostControlWindowIsBuiltAtItsFirstLoad()
{
    m_kit->adaptor->meetingRoomNumber.set(QStringLiteral("100200300"));
    OvConfMgmtInfo mgmt;
    mgmt.confMgmtUrl = "http://127.0.0.1:9/control?conferenceNo=100200300";
    m_kit->play({[](IRookSDKCallbacks &c) { c.onCallStateChanged(controllerState(0)); },
                 [mgmt](IRookSDKCallbacks &c) { c.onConfMgmtChanged(mgmt); }});
    m_controller->setCompereWindowTitle(QStringLiteral("主持会议"));
    QVERIFY(!m_controller->compereWindow());

    QVERIFY(m_controller->loadCompereWindow(false));
    // QPointer becomes null if the window is deleted, so the final comparison cannot match a dead
    // window at the same address.
    QPointer<CompereWindow> built = m_controller->compereWindow();
    QVERIFY(built);
    QCOMPARE(built->windowTitle(), QStringLiteral("主持会议"));
    // Only the beginning is compared, because query items may be added to the address the engine
    // gave.
    QVERIFY(built->hostControlUrl().startsWith(QStringLiteral("http://127.0.0.1:9/control")));
    // A second load with the other flag has to reuse the window; equal pointers show that no new
    // one was built.
    QVERIFY(m_controller->loadCompereWindow(true));
    QCOMPARE(m_controller->compereWindow(), built.data());
}

// The Q_OBJECT class is defined in a .cpp file, so its moc output is included here, after the full
// class.
TAMARO_TEST_MAIN(TestOvMeetingController)
#include "tst_ovmeetingcontroller.moc"
