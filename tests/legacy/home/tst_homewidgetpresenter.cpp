// The older home window's presenter on the engine fake with a recording meeting window and view: every
// start road's call, one window and one end per meeting, wake-up kinds, incoming calls under the
// do-not-disturb switches, the end steps by reason, the resume's take-up and prompt, the account prompts and
// every sign-out road's start-up window.

#include <adaptorfixture.h>
#include <cachekeys.h>
#include <dialogcontext.h>
#include <homewidgetpresenter.h>
#include <modalrun.h>
#include <ovawakeevent.h>
#include <ovcache.h>
#include <ovhomeclock.h>
#include <ovmeetingresume.h>
#include <recordingmeetingwindow.h>
#include <rooksdkmetatypes.h>

#include <QDialog>
#include <QtTest>

#include <memory>

namespace {
// Tests HomeWidgetPresenter without a real home window. RecordingView notes what the presenter
// asks of its view, RecordingMeetingWindow notes the calls handed to it, and the engine fake
// behind the adaptor notes what would reach the SDK. init resets clock, cache, adaptor and
// records; a test then calls makePresenter, sets the device switches through setDevice if it needs
// them, drives a slot or signal and reads those records.
constexpr int userId = 12345;
// Counted in seconds. The start time given to onAddressMeeting is the same instant in
// milliseconds, and the resume rows store this value minus their age.
constexpr qint64 now = 1700000000;

// Plays the home window. The public flags are its state, set by a test or changed by hideHome,
// bringHomeUp and meetingEnded. Steps are kept in the order they arrive so that sequences can be
// compared, while toasts and prompts have lists of their own. Overrides with an empty body leave
// no trace.
class RecordingView : public HomeWidgetView
{
public:
    bool isCameraBoxChecked() const override { return cameraBox; }
    bool isMuteBoxChecked() const override { return muteBox; }
    void hideHome() override { visible = false; }
    bool isHomeVisible() const override { return visible; }
    void bringHomeUp() override { visible = true; }
    bool isSystemDormancy() const override { return dormant; }
    // Null even while hosting is true: the hosting row of incomingCall works with the visibility
    // flag alone.
    CompereWindow *hostPageCompereWindow() const override { return nullptr; }
    bool isHostPageCompereVisible() const override { return hosting; }
    void hideHostPageCompere() override {}
    void releaseHostPageCompere() override {}
    void closeHostPageCompere() override {}
    void callArriving() override { steps << QStringLiteral("callArriving"); }
    void callEnded() override { steps << QStringLiteral("callEnded"); }
    // Home becomes visible again unless the presenter asks for it minimised. The reason is stored
    // behind the "ended:" prefix, which lets a test filter for ends whatever their reason.
    void meetingEnded(const QString &reason, bool minimise) override
    {
        visible = !minimise;
        steps << QStringLiteral("ended:") + reason;
    }
    void replayMeetingNotices() override { steps << QStringLiteral("notices"); }
    void showToast(const QString &text) override { toasts << text; }
    void showOwnRoom(const QString &number, bool firstTime) override
    {
        steps << QStringLiteral("room:%1:%2").arg(number).arg(firstTime);
    }
    void showInstantRoom(const QString &, const QString &, const QString &link, const QString &number,
                         const QString &, const QString &, const QString &, const QString &) override
    {
        steps << QStringLiteral("instant:%1:%2").arg(number, link);
    }
    void showScheduleNotice(const ScheduleMeetingNotice &) override { steps << QStringLiteral("schedule"); }
    void closeScheduleNotice() override {}
    void showAccountPrompt(int status) override { prompts << status; }
    void showLiveEntry() override { steps << QStringLiteral("live"); }
    // A counter and not a flag, so that a second release by overlapping sign-out roads would show.
    void releaseHome() override { ++released; }

    // cameraBox and muteBox start with different values, so a presenter that mixed up camera and
    // microphone would fail in startTable.
    bool cameraBox = false, muteBox = true, visible = true, dormant = false, hosting = false;
    QStringList steps, toasts;
    QList<int> prompts;
    int released = 0;
};
} // namespace

class TestHomeWidgetPresenter : public QObject, private AdaptorFixture
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void startTable_data();
    void startTable();
    void oneWindowAndOneEndPerMeeting();
    void shareScreenStart_data();
    void shareScreenStart();
    void wakeUpKinds_data();
    void wakeUpKinds();
    void incomingCall_data();
    void incomingCall();
    void connectedStateStoresTheNumber_data();
    void connectedStateStoresTheNumber();
    void endStepsByReason_data();
    void endStepsByReason();
    void keepAliveLossWaitsForTheEnd();
    void resume_data();
    void resume();
    void accountStatus_data();
    void accountStatus();
    void kickOutReason_data();
    void kickOutReason();
    void logoutShowsAPlainStartUpWindow();

private:
    void makePresenter();
    void setDevice(bool callRecovery, bool noDisturbInCall = false, bool noDisturbInHosting = false);
    // Null as long as no meeting window was made; tests that may end without one have to check
    // before they dereference it.
    RecordingMeetingWindow *lastWindow() const { return m_windows.isEmpty() ? nullptr : m_windows.last(); }

    RecordingView m_view;
    std::unique_ptr<HomeWidgetPresenter> m_presenter;
    // Parent of the meeting windows and separate from the presenter, so a window stays alive after
    // the presenter has let it go and can still send a late signal.
    std::unique_ptr<QObject> m_windowOwner;
    QVector<RecordingMeetingWindow *> m_windows;
    QList<int> m_logins;
};

void TestHomeWidgetPresenter::init()
{
    registerRookSdkMetaTypes();
    // The clock is frozen before anything reads it, which makes the stored ages of the resume test
    // exact.
    OvHomeClock::setNowSecondsForTest(now);
    // The take-up state is kept outside the presenter; without the reset, the pause between
    // take-ups could stop a later row from rejoining.
    resetMeetingTakeUp();
    startAdaptor();
    m_adaptor->displayName.set(QStringLiteral("演示用户"));
    // This number marks the account's own room. Roads that start it are expected to send the
    // password set on the next line.
    m_adaptor->meetingRoomNumber.set(QStringLiteral("9001234"));
    m_adaptor->meetingRoomPassword.set(QStringLiteral("room-pw"));
    m_adaptor->userId.store(userId);
    OvCache::instance()->setUser(userId);
    OvCache::instance()->removeKeys(
        {cacheKeyCompatibilityConferenceNumber(), cacheKeyCompatibilityConferenceTimestamp()});
    m_view = RecordingView();
    m_windowOwner = std::make_unique<QObject>();
    m_windows.clear();
    m_logins.clear();
}

void TestHomeWidgetPresenter::cleanup()
{
    // The presenter goes first because it holds plain pointers to the adaptor and the view.
    // Pending deletions run next, then the meeting windows go with their parent, and the adaptor
    // is stopped last.
    m_presenter.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_windowOwner.reset();
    stopAdaptor();
    OvHomeClock::setNowSecondsForTest(-1);
    OvCache::instance()->removeKeys({cacheKeyMeetingResumeAccount(), cacheKeyMeetingResumeLastTime(),
                                     cacheKeyMeetingResumeNum(), cacheKeyMeetingResumeEndReason(),
                                     cacheKeyCompatibilityConferenceNumber(),
                                     cacheKeyCompatibilityConferenceTimestamp()});
}

// Kept out of init so that a test can install a modal runner or other conditions before the
// presenter exists. The first callback passes each new window to m_windows, where lastWindow finds
// it, and the second collects the reason of each requested start-up window.
void TestHomeWidgetPresenter::makePresenter()
{
    m_presenter = std::make_unique<HomeWidgetPresenter>(
        m_adaptor.get(), &m_view,
        [this](bool windowMode) {
            auto *window = new RecordingMeetingWindow(windowMode);
            window->setParent(m_windowOwner.get());
            m_windows.append(window);
            return window;
        },
        [this](int reason) { m_logins << reason; });
}

// Feeds the switches and a login through the engine's callbacks, the way the SDK would report
// them, and delivers them before returning. The account name "demo" is the one the resume rows
// store.
void TestHomeWidgetPresenter::setDevice(bool callRecovery, bool noDisturbInCall, bool noDisturbInHosting)
{
    RookSDK::OvDeviceConfigResult config;
    config.callRecovery = callRecovery;
    config.noDisturbInCall = noDisturbInCall;
    config.noDisturbInHosting = noDisturbInHosting;
    m_engine->callbacks()->onDeviceConfigResult(config);
    RookSDK::OvAccountInfo account;
    account.account = "demo";
    account.userId = userId;
    m_engine->callbacks()->onLoginStateChanged(RookSDK::OvLoginState_LoggedIn, RookSDK::OvError(0), account);
    deliver();
    // The account sent above carries no display name, so the name is set again in case the login
    // replaced it.
    m_adaptor->displayName.set(QStringLiteral("演示用户"));
}

// road selects the slot that startTable calls, and number is both its input and the number
// expected in the call. The other columns are expected values. The room password appears only
// beside the account's own number, 9001234.
void TestHomeWidgetPresenter::startTable_data()
{
    QTest::addColumn<QString>("road");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("scheduleId");
    QTest::addColumn<QString>("liveId");
    QTest::newRow("start page, own room") << "start"
                                          << "9001234"
                                          << "room-pw"
                                          << "演示用户"
                                          << ""
                                          << "";
    QTest::newRow("start page, other") << "start"
                                       << "100200300"
                                       << ""
                                       << "演示用户"
                                       << ""
                                       << "";
    QTest::newRow("join page") << "schedule"
                               << "100200300"
                               << ""
                               << "演示用户"
                               << "S1"
                               << "";
    QTest::newRow("join page, own room") << "schedule"
                                         << "9001234"
                                         << "room-pw"
                                         << "演示用户"
                                         << "S1"
                                         << "";
    QTest::newRow("contacts") << "contacts"
                              << "100200300"
                              << "typed"
                              << "演示用户"
                              << "S2"
                              << "";
    // The road passes "typed" here too, but for the account's own room the stored password takes
    // its place.
    QTest::newRow("contacts, own room") << "contacts"
                                        << "9001234"
                                        << "room-pw"
                                        << "演示用户"
                                        << "S2"
                                        << "";
    // A page's uid= link never gets the room password on its own.
    QTest::newRow("contacts, uid link") << "contacts"
                                        << "tamaro://calluserroom?uid=12345"
                                        << "typed"
                                        << "演示用户"
                                        << "S2"
                                        << "";
    QTest::newRow("my meetings") << "mine"
                                 << "100200300"
                                 << ""
                                 << "演示用户"
                                 << "S3"
                                 << "";
    QTest::newRow("live") << "live"
                          << "100200300"
                          << ""
                          << "演示用户"
                          << ""
                          << "L1";
    // The name comes from the invitation's own argument and not from the account's display name.
    QTest::newRow("invitation") << "invited"
                                << "100200300"
                                << ""
                                << "Carol"
                                << ""
                                << "";
}

void TestHomeWidgetPresenter::startTable()
{
    QFETCH(QString, road);
    QFETCH(QString, number);
    makePresenter();
    // The last branch takes any road not named before it, so a new road in the table needs a
    // branch of its own or it runs as an invitation.
    if (road == QLatin1String("start"))
        m_presenter->onStartMeeting(number);
    else if (road == QLatin1String("schedule"))
        m_presenter->onStartScheduleMeeting(number, QStringLiteral("S1"));
    else if (road == QLatin1String("contacts"))
        m_presenter->onAddressMeeting(number, QStringLiteral("S2"), QStringLiteral("typed"));
    else if (road == QLatin1String("mine"))
        m_presenter->onStartMyMeeting(number, QStringLiteral("S3"), QString());
    else if (road == QLatin1String("live"))
        m_presenter->onStartMeetingFromMyLive(number, QStringLiteral("L1"), QStringLiteral("https://m/x"));
    else
        m_presenter->onInvitedToMeeting(number, QStringLiteral("Carol"));
    QCOMPARE(m_windows.size(), 1);
    QCOMPARE(lastWindow()->calls.size(), 1);
    const RecordingMeetingWindow::Call call = lastWindow()->calls.first();
    QCOMPARE(call.number, number);
    QTEST(call.password, "password");
    QTEST(call.name, "name");
    QTEST(call.scheduleId, "scheduleId");
    QTEST(call.liveId, "liveId");
    QCOMPARE(call.callMode, 0);
    // An invitation starts with camera and microphone on whatever the boxes say; muteBox is true
    // in this view, so the difference shows.
    if (road == QLatin1String("invited")) {
        QVERIFY(!call.videoMute);
        QVERIFY(!call.audioMute);
    } else {
        // The boxes' values go into the call unchanged: with the view's defaults the camera is on
        // and the microphone is muted.
        QCOMPARE(call.videoMute, m_view.cameraBox);
        QCOMPARE(call.audioMute, m_view.muteBox);
    }
    // Every start road hides the home window.
    QVERIFY(!m_view.visible);
}

// Three starts during one meeting share a window and add three calls to it. The first end then
// closes and drops that window, and the next start has to make a second one.
void TestHomeWidgetPresenter::oneWindowAndOneEndPerMeeting()
{
    makePresenter();
    m_presenter->onStartMeeting(QStringLiteral("100200300"));
    m_presenter->onStartScheduleMeeting(QStringLiteral("100200301"), QString());
    m_presenter->onAddressMeeting(QStringLiteral("100200302"), QString(), QString(),
                                  QStringLiteral("1700000000000"));
    QCOMPARE(m_windows.size(), 1);
    QCOMPARE(lastWindow()->calls.size(), 3);
    // The start time goes only to a new window.
    QVERIFY(lastWindow()->startTime.isEmpty());
    QSignalSpy ends(lastWindow(), &OvMeetingWindow::sigMeetingFinished);
    emit lastWindow()->sigMeetingFinished(QStringLiteral("SIG:200"));
    QCOMPARE(m_view.steps.filter(QStringLiteral("ended:")).size(), 1);
    // Closed once, with form 2; the list would have a second entry if the late signal below still
    // reached the presenter.
    QCOMPARE(m_windows.first()->closeForms, QVector<int>{2});
    QVERIFY(!m_presenter->meetingWindow());
    // The window is let go: a late report of it reaches nobody.
    emit m_windows.first()->sigMeetingFinished(QStringLiteral("SIG:200"));
    QCOMPARE(m_view.steps.filter(QStringLiteral("ended:")).size(), 1);
    QCOMPARE(m_windows.first()->closeForms.size(), 1);

    // The same arguments as the third start above, now with no meeting running, so this time the
    // start time is passed on.
    m_presenter->onAddressMeeting(QStringLiteral("100200302"), QString(), QString(),
                                  QStringLiteral("1700000000000"));
    QCOMPARE(m_windows.size(), 2);
    // 1700000000000 milliseconds cut down to the minute, read as UTC.
    QCOMPARE(lastWindow()->startTime, QStringLiteral("2023-11-14 22:13"));
}

// laterType is a second report for the same share, with -1 for none. Type 1 takes the waiting
// window down before it is shown, while type 2 changes nothing.
void TestHomeWidgetPresenter::shareScreenStart_data()
{
    QTest::addColumn<int>("laterType");
    QTest::addColumn<bool>("shown");
    QTest::newRow("started") << -1 << true;
    QTest::newRow("share failed") << 1 << false;
    QTest::newRow("other type") << 2 << true;
}

void TestHomeWidgetPresenter::shareScreenStart()
{
    QFETCH(int, laterType);
    QFETCH(bool, shown);
    makePresenter();
    // Type 2 does not start a meeting; it takes the type 0 on the next call to create the window.
    m_presenter->onStartShareScreenMeeting(QStringLiteral("100200300"), 2);
    QVERIFY(m_windows.isEmpty());
    m_presenter->onStartShareScreenMeeting(QStringLiteral("100200300"), 0);
    QCOMPARE(m_windows.size(), 1);
    RecordingMeetingWindow *window = lastWindow();
    QVERIFY(window->windowMode);
    // Mode 6 is also what a wake-up link with contentOnlyMode=1 leads to.
    QCOMPARE(window->calls.first().callMode, 6);
    QVERIFY(window->calls.first().audioMute);
    QVERIFY(!window->calls.first().videoMute);
    if (laterType >= 0)
        m_presenter->onStartShareScreenMeeting(QStringLiteral("100200300"), laterType);
    if (shown) {
        // The window is not shown inside the start call but a little later, which leaves a failure
        // report time to come first.
        QTRY_COMPARE(window->shown, 1);
        QVERIFY(m_presenter->meetingWindow());
    } else {
        QTRY_VERIFY(!m_presenter->meetingWindow());
        // The failed share's window was closed without ever having been on screen.
        QCOMPARE(window->shown, 0);
        QCOMPARE(window->closeForms, QVector<int>{2});
    }
}

// Kinds 2 and 3 start a meeting, kind 7 does not, and a link without a number starts nothing
// either. The expected columns after a false in calls are not read.
void TestHomeWidgetPresenter::wakeUpKinds_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("calls");
    QTest::addColumn<bool>("videoMute");
    QTest::addColumn<bool>("audioMute");
    QTest::addColumn<int>("callMode");
    QTest::newRow("join") << "tamaro://join?number=100200300&pwd=1234" << 2 << true << false << true << 0;
    // The link's own mute values win over the view's boxes: 1 and 0 give a muted camera and an
    // open microphone, the reverse of the "join" row.
    QTest::newRow("local, link mutes") << "tamaro://join?number=100200300&autoVideoMute=1&autoAudioMute=0"
                                       << 3 << true << true << false << 0;
    QTest::newRow("content only") << "tamaro://join?number=100200300&contentOnlyMode=1" << 2 << true << false
                                  << true << 6;
    QTest::newRow("no number") << "tamaro://join?pwd=1234" << 2 << false << false << false << 0;
    QTest::newRow("unknown kind") << "tamaro://join?number=100200300" << 7 << false << false << false << 0;
}

void TestHomeWidgetPresenter::wakeUpKinds()
{
    QFETCH(QString, link);
    QFETCH(int, kind);
    QFETCH(bool, calls);
    makePresenter();
    OvAwakeEvent event(link, kind);
    m_presenter->onAwakeEvent(&event);
    QCOMPARE(!m_windows.isEmpty(), calls);
    // Without a call there is no window, and lastWindow() would be null in the lines below.
    if (!calls)
        return;
    const RecordingMeetingWindow::Call call = lastWindow()->calls.first();
    QCOMPARE(call.number, QStringLiteral("100200300"));
    QTEST(call.videoMute, "videoMute");
    QTEST(call.audioMute, "audioMute");
    QTEST(call.callMode, "callMode");
    QVERIFY(!m_view.visible);
    // Consumed once: a second run has no event left.
    m_presenter->handleAwakeEvent();
    QCOMPARE(lastWindow()->calls.size(), 1);
}

void TestHomeWidgetPresenter::incomingCall_data()
{
    QTest::addColumn<bool>("inMeeting");
    QTest::addColumn<bool>("hosting");
    QTest::addColumn<bool>("noDisturbInCall");
    QTest::addColumn<bool>("noDisturbInHosting");
    QTest::addColumn<bool>("rejected");
    // The switches' rule is the join road's (rejectsIncomingCall, tst_ovhomejoinroad); these rows check that
    // the older presenter hands it its meeting and its hosting windows.
    QTest::newRow("idle, switches on") << false << false << true << true << false;
    QTest::newRow("in meeting, switch on") << true << false << true << false << true;
    QTest::newRow("hosting, hosting switch on") << false << true << false << true << true;
}

void TestHomeWidgetPresenter::incomingCall()
{
    QFETCH(bool, inMeeting);
    QFETCH(bool, noDisturbInCall);
    QFETCH(bool, noDisturbInHosting);
    QFETCH(bool, rejected);
    QFETCH(bool, hosting);
    makePresenter();
    setDevice(false, noDisturbInCall, noDisturbInHosting);
    m_view.hosting = hosting;
    if (inMeeting)
        m_presenter->onStartMeeting(QStringLiteral("100200300"));
    // Drops the calls made by setDevice and by the running meeting, so a rejectCall counted below
    // belongs to this invitation.
    m_engine->clearCalls();
    m_presenter->onCallInvited(RookSDK::OvCallInfo());
    // The view hears of the call in each row, even when it is rejected.
    QCOMPARE(m_view.steps.count(QStringLiteral("callArriving")), 1);
    QCOMPARE(m_engine->callsNamed(QStringLiteral("rejectCall")).size(), rejected ? 1 : 0);
    // A call that is let through reaches a meeting window once, and in the idle row that window
    // has to be made for it. The null check matters in the hosting row, where no window exists.
    QCOMPARE(lastWindow() && lastWindow()->invited == 1, !rejected);
}

// The first row meets all three conditions for storing the number: an open meeting, call recovery
// switched on and a number that is not a service number. Each of the others breaks one of them.
void TestHomeWidgetPresenter::connectedStateStoresTheNumber_data()
{
    QTest::addColumn<bool>("withWindow");
    QTest::addColumn<bool>("callRecovery");
    QTest::addColumn<QString>("number");
    QTest::addColumn<bool>("stored");
    QTest::newRow("meeting, recovery on") << true << true << "100200300" << true;
    QTest::newRow("meeting, recovery off") << true << false << "100200300" << false;
    QTest::newRow("meeting, service number") << true << true << "950100" << false;
    QTest::newRow("no meeting") << false << true << "100200300" << false;
}

void TestHomeWidgetPresenter::connectedStateStoresTheNumber()
{
    QFETCH(bool, withWindow);
    QFETCH(bool, callRecovery);
    QFETCH(QString, number);
    makePresenter();
    setDevice(callRecovery);
    if (withWindow)
        m_presenter->onStartMeeting(number);
    RookSDK::OvCallStateInfo state;
    state.callState = 0;
    // Held in a local that lives to the end of the test, so the pointer stays valid for both
    // reports however OvString keeps it.
    const QByteArray utf8 = number.toUtf8();
    state.number = RookSDK::OvString(utf8.constData(), utf8.size());
    m_presenter->onConfStateChanged(state);
    QTEST(OvCache::instance()->contains(cacheKeyCompatibilityConferenceNumber()), "stored");
    // The same struct with state 2 reports the end. callEnded must then have come exactly once,
    // also in the row without a meeting window, and not already for state 0.
    state.callState = 2;
    m_presenter->onConfStateChanged(state);
    QCOMPARE(m_view.steps.count(QStringLiteral("callEnded")), 1);
}

// The error code is accepted as a JSON number and as a string, since 4115 and "8002" give the same
// toast. Text that does not parse, such as the one with an unquoted key, is an ordinary end
// without a toast.
void TestHomeWidgetPresenter::endStepsByReason_data()
{
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("upload");
    QTest::addColumn<QStringList>("toasts");
    QTest::newRow("plain") << "" << false << QStringList();
    QTest::newRow("removed") << "SIG:422" << false << QStringList();
    QTest::newRow("invalid number 4115")
        << "{\"errorCode\":4115}" << false << QStringList{QStringLiteral("连接号码无效，请核对后重新输入")};
    QTest::newRow("invalid number 8002") << "{\"errorCode\":\"8002\"}" << false
                                         << QStringList{QStringLiteral("连接号码无效，请核对后重新输入")};
    QTest::newRow("not JSON") << "{errorCode:4115" << false << QStringList();
    QTest::newRow("upload") << "" << true << QStringList{QStringLiteral("正在打包上传日志...")};
}

void TestHomeWidgetPresenter::endStepsByReason()
{
    QFETCH(QString, reason);
    QFETCH(bool, upload);
    makePresenter();
    m_presenter->onStartMeeting(QStringLiteral("100200300"));
    // Asks for the upload during the meeting. clearCalls comes after this, so the one logUpload
    // expected below must be made when the meeting ends.
    if (upload)
        emit lastWindow()->sigEndMeetingUploadLog();
    // Stored by hand as if the meeting had connected; each end, whatever its reason, has to remove
    // it.
    OvCache::instance()->set(QStringLiteral("100200300"), cacheKeyCompatibilityConferenceNumber());
    m_engine->clearCalls();
    m_view.visible = false;
    emit lastWindow()->sigMeetingFinished(reason);
    QVERIFY(m_view.visible);
    // The whole list is compared, so the end must come before the replayed notices and no other
    // step may slip in between.
    QCOMPARE(m_view.steps, (QStringList{QStringLiteral("ended:") + reason, QStringLiteral("notices")}));
    QTEST(m_view.toasts, "toasts");
    QCOMPARE(m_engine->callsNamed(QStringLiteral("logUpload")).size(), upload ? 1 : 0);
    QVERIFY(!OvCache::instance()->contains(cacheKeyCompatibilityConferenceNumber()));
    QVERIFY(m_logins.isEmpty());
    if (upload) {
        // The result of the upload arrives after the end steps; only then is the flag for it
        // cleared, so the next meeting does not upload again.
        m_presenter->onUplogCallback(true);
        QCOMPARE(m_view.toasts.last(), QStringLiteral("上传日志成功"));
        QVERIFY(!m_presenter->isUploadLogOnEnd());
    }
}

// A lost keep-alive during a meeting does not sign out at once. The presenter remembers it, and
// the meeting's end then asks for the start-up window with reason 2 and releases the home window
// once.
void TestHomeWidgetPresenter::keepAliveLossWaitsForTheEnd()
{
    makePresenter();
    m_presenter->onStartMeeting(QStringLiteral("100200300"));
    m_presenter->onKeepAliveTimeOut();
    QVERIFY(m_logins.isEmpty());
    QCOMPARE(m_view.released, 0);
    emit lastWindow()->sigMeetingFinished(QString());
    QCOMPARE(m_logins, QList<int>{2});
    QCOMPARE(m_view.released, 1);
    // The home window is gone: its notices are not replayed.
    QVERIFY(!m_view.steps.contains(QStringLiteral("notices")));
}

// answer is what the prompt returns, and -1 says that no prompt is expected. A meeting lost with
// "SIG:496" is rejoined without asking, while an empty reason leads to an offer that the user may
// decline.
void TestHomeWidgetPresenter::resume_data()
{
    QTest::addColumn<bool>("callRecovery");
    QTest::addColumn<QString>("account");
    QTest::addColumn<qint64>("age");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("rejoins");
    // The account, the age, the reason and the pause between take-ups are the rule of home
    // (takeUpStoredMeeting, tst_ovhomejoinroad); these rows check that the older presenter takes it up and
    // its own conditions and prompt.
    QTest::newRow("lost, 119 s") << true << "demo" << qint64(119) << "SIG:496" << -1 << true;
    QTest::newRow("recovery off") << false << "demo" << qint64(10) << "SIG:496" << -1 << false;
    QTest::newRow("offer accepted") << true << "demo" << qint64(10) << "" << int(QDialog::Accepted) << true;
    QTest::newRow("offer declined") << true << "demo" << qint64(10) << "" << int(QDialog::Rejected) << false;
}

void TestHomeWidgetPresenter::resume()
{
    QFETCH(bool, callRecovery);
    QFETCH(QString, account);
    QFETCH(qint64, age);
    QFETCH(QString, reason);
    QFETCH(int, answer);
    QFETCH(bool, rejoins);
    int offers = 0;
    // Answers each prompt with the row's value and counts it, so an unexpected prompt shows up as
    // a wrong count.
    ScopedModalRunner runner([&](QDialog *) {
        ++offers;
        return answer;
    });
    makePresenter();
    setDevice(callRecovery);
    OvCache *cache = OvCache::instance();
    // The stored meeting is written after setDevice, so nothing the simulated login does to the
    // cache can follow it. For the first row the stored time is 1700000000 - 119 = 1699999881.
    cache->set(account, cacheKeyMeetingResumeAccount());
    cache->set(now - age, cacheKeyMeetingResumeLastTime());
    cache->set(QStringLiteral("100200300"), cacheKeyMeetingResumeNum());
    cache->set(reason, cacheKeyMeetingResumeEndReason());
    m_presenter->meetingResume();
    QCOMPARE(offers, answer >= 0 ? 1 : 0);
    QCOMPARE(!m_windows.isEmpty(), rejoins);
    if (rejoins)
        QCOMPARE(lastWindow()->calls.first().number, QStringLiteral("100200300"));
}

// 201, 202 and 203 prompt after a login of type 0. With login type 2 the expiry of 203 is passed
// over, and codes without a known prompt stay silent.
void TestHomeWidgetPresenter::accountStatus_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("loginType");
    QTest::addColumn<bool>("prompted");
    QTest::newRow("admin reset") << 201 << 0 << true;
    QTest::newRow("stronger password") << 202 << 0 << true;
    QTest::newRow("expiry") << 203 << 0 << true;
    QTest::newRow("expiry, code login") << 203 << 2 << false;
    QTest::newRow("unknown code") << 204 << 0 << false;
    QTest::newRow("none") << 0 << 0 << false;
}

void TestHomeWidgetPresenter::accountStatus()
{
    QFETCH(int, status);
    QFETCH(int, loginType);
    QFETCH(bool, prompted);
    makePresenter();
    // The login type is set before the result is sent, because the 203 rows differ in nothing
    // else.
    m_adaptor->setLoginType(loginType);
    RookSDK::OvClientConfigResult result;
    result.accountStatus.accountStatus = status;
    emit m_adaptor->sigClientConfigResult(result);
    // Only the first answer after the window opened counts.
    emit m_adaptor->sigClientConfigResult(result);
    // Two identical results were sent, so a presenter that took both would leave two entries here.
    QCOMPARE(m_view.prompts, prompted ? QList<int>{status} : QList<int>());
}

// 4000, 4001 and 4006 give reason 0. 4003 and a code that is not known give 1, so 1 is the
// fallback for new codes.
void TestHomeWidgetPresenter::kickOutReason_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("reason");
    QTest::newRow("4000") << 4000 << 0;
    QTest::newRow("4001") << 4001 << 0;
    QTest::newRow("4006") << 4006 << 0;
    QTest::newRow("4003") << 4003 << 1;
    QTest::newRow("unknown") << 99 << 1;
}

void TestHomeWidgetPresenter::kickOutReason()
{
    QFETCH(int, code);
    makePresenter();
    m_presenter->onkicKout(code);
    // The start-up window must not be asked for inside the slot; it comes when the event loop
    // runs, which the next line waits for.
    QVERIFY(m_logins.isEmpty());
    QTRY_COMPARE(m_logins.size(), 1);
    QTEST(m_logins.first(), "reason");
    QCOMPARE(m_view.released, 1);
    // Being kicked out also signs out at the engine, and does so once.
    QCOMPARE(m_engine->callsNamed(QStringLiteral("logout")).size(), 1);
}

// Unlike a kick-out, a logout by the user asks for the start-up window before the slot returns,
// with -1 where the other roads give a reason.
void TestHomeWidgetPresenter::logoutShowsAPlainStartUpWindow()
{
    makePresenter();
    m_presenter->onLogout();
    QCOMPARE(m_logins, QList<int>{-1});
    QCOMPARE(m_view.released, 1);
    // A user info failure that comes in after the logout must not open a second start-up window.
    m_presenter->onGetUserFullInfoError();
    QCOMPARE(m_logins.size(), 1);
}

TAMARO_TEST_MAIN(TestHomeWidgetPresenter)
#include "tst_homewidgetpresenter.moc"
