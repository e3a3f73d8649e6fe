// The join road on the engine fake with a plain host: the start table with the own-room password rule, the
// contacts start time, the meeting's end, the resume offer by the clock, live and share starts and incoming
// calls.

#include "homefixture.h"
#include "homesessionfixture.h"

#include <cachekeys.h>
#include <dialogcontext.h>
#include <ovcache.h>
#include <ovhomeclock.h>
#include <ovhomejoinroad.h>
#include <ovhomepromptqueue.h>
#include <ovhomewidget.h>
#include <ovhomewidget_sharescreenorhostmeeting.h>
#include <ovthemeconfig.h>
#include <uidelay.h>

#include <QPushButton>
#include <QtTest>

#include <ctime>
#include <memory>

namespace {

// Home and the prompt queue are real objects, so the road can hide and show home as it does in
// use. The entry windows are null and most requests do nothing; only incoming calls and meeting
// ends are kept.
class RecordingRoadHost : public OvHomeJoinRoadHost
{
public:
    OvHomeWidget *roadHome() const override { return home.get(); }
    OvHomePromptQueue *roadPrompts() const override { return prompts.get(); }
    // The road gets null for all three entry windows, so the paths tested here have to work with
    // none of them present.
    OvHomeWidget_JoinMeeting *roadJoinWindow() const override { return nullptr; }
    OvHomeWidget_ShareScreenOrHostMeeting *roadShareWindow() const override { return nullptr; }
    OvHomeWidget_ShareScreenOrHostMeeting *roadHostWindow() const override { return nullptr; }
    bool roadHostControlShown() const override { return false; }
    void roadReleaseHostControl() override {}
    void roadCloseScheduleNotice() override {}
    void roadCallIncoming() override { ++incoming; }
    void roadUploadLogAfterMeeting() override {}
    // Keeps the reason as the road passes it on, one entry per end, so a repeated report would
    // show in the list.
    void roadMeetingEnded(const QString &reason) override { ended << reason; }

    std::unique_ptr<OvHomeWidget> home = std::make_unique<OvHomeWidget>();
    std::unique_ptr<OvHomePromptQueue> prompts = std::make_unique<OvHomePromptQueue>();
    int incoming = 0;
    QStringList ended;
};
} // namespace

// Most tests call makeRoad(), start something on the road and read the result from the recording
// windows in m_windows, where lastWindow() is the newest. The two rule tests call static functions
// and build no road.
class TestOvHomeJoinRoad : public QObject, private HomeSessionFixture
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void startTable_data();
    void startTable();
    void contactsStartTimeOnlyForANewWindow();
    void ownRoomLinkNeedsTheWholeId_data();
    void ownRoomLinkNeedsTheWholeId();
    void meetingEndTakesHomeBack();
    void secondEndReportIsHarmless();
    void resume_data();
    void resume();
    void resumeNotTwiceWithin30Seconds();
    void doNotDisturbRule_data();
    void doNotDisturbRule();
    void resumeJoinsWithTheUsersLastChoices_data();
    void resumeJoinsWithTheUsersLastChoices();
    void incomingCallWithDoNotDisturbIsRejected();
    void incomingCallAfterFinishedMeetingEndsItFirst();
    void liveStartCarriesTheLiveId();
    void shareStartIsAContentOnlyCall_data();
    void shareStartIsAContentOnlyCall();

private:
    // Called by the tests and not by init(), so that a test can sign in and fill the cache before
    // the road exists.
    void makeRoad();

    // Declared before m_road, which holds its raw pointer, so the host is destroyed last.
    std::unique_ptr<RecordingRoadHost> m_host;
    std::unique_ptr<OvHomeJoinRoad> m_road;
};

// The contacts start time is checked as local clock text, so the time zone is fixed to UTC before
// a road formats one. tzset() makes the C library read the changed variable.
void TestOvHomeJoinRoad::initTestCase()
{
    qputenv("TZ", "UTC");
    tzset();
    QVERIFY(OvThemeConfig::instance()->color(QStringLiteral("B1")).isValid());
}

void TestOvHomeJoinRoad::init()
{
    setUiDelayScale(0.1); // the share start's show delay runs ten times faster
    startSession();
}

// The road points into the host, so it goes first. Both are null after a test that built no road,
// and reset() does nothing then. Deferred deletes run before the session they may still use is
// stopped.
void TestOvHomeJoinRoad::cleanup()
{
    m_road.reset();
    m_host.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    stopSession();
}

void TestOvHomeJoinRoad::makeRoad()
{
    m_host = std::make_unique<RecordingRoadHost>();
    m_road = std::make_unique<OvHomeJoinRoad>(m_host.get(), m_adaptor.get(), recordingWindows());
}

// The number, password, name and schedule id the window's call must carry. The number is also the
// input and must arrive unchanged, even when it is a link. The user's own room, 9001234, gets the
// room's password; another number gets an empty one, or for contacts the password passed in.
void TestOvHomeJoinRoad::startTable_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("scheduleId");
    QTest::newRow("join own room") << "join"
                                   << "9001234"
                                   << "room-pw"
                                   << "Bob"
                                   << "S1";
    QTest::newRow("join other") << "join"
                                << "100200300"
                                << ""
                                << "Bob"
                                << "S1";
    QTest::newRow("settings own room") << "settings"
                                       << "9001234"
                                       << "room-pw"
                                       << "演示用户"
                                       << "";
    QTest::newRow("schedule other") << "schedule"
                                    << "100200300"
                                    << ""
                                    << "演示用户"
                                    << "S2";
    QTest::newRow("contacts other") << "contacts"
                                    << "100200300"
                                    << "typed"
                                    << "演示用户"
                                    << "S3";
    // The road is handed "typed" here too, but for the user's own room the room's password wins.
    QTest::newRow("contacts own room") << "contacts"
                                       << "9001234"
                                       << "room-pw"
                                       << "演示用户"
                                       << "S3";
    QTest::newRow("contacts uid link") << "contacts"
                                       << "tamaro://calluserroom?uid=12345"
                                       << "room-pw"
                                       << "演示用户"
                                       << "S3";
    // This id begins with the user's own 12345 but is longer, so it is someone else's room and
    // keeps the typed password.
    QTest::newRow("contacts other uid") << "contacts"
                                        << "tamaro://calluserroom?uid=123456"
                                        << "typed"
                                        << "演示用户"
                                        << "S3";
    // The quick start takes no argument, so this number has to come from the session's own room.
    QTest::newRow("quick meeting") << "quick"
                                   << "9001234"
                                   << "room-pw"
                                   << "演示用户"
                                   << "";
    QTest::newRow("engine invitation") << "invited"
                                       << "100200300"
                                       << ""
                                       << "Carol"
                                       << "";
}

void TestOvHomeJoinRoad::startTable()
{
    QFETCH(QString, slot);
    QFETCH(QString, number);
    QFETCH(QString, password);
    QFETCH(QString, name);
    QFETCH(QString, scheduleId);
    makeRoad();
    // A lambda, because the same start is made twice below.
    const auto start = [&] {
        if (slot == QLatin1String("join"))
            m_road->startJoin(number, name, scheduleId, true, false);
        else if (slot == QLatin1String("settings"))
            m_road->startMeeting(number);
        else if (slot == QLatin1String("schedule"))
            m_road->startScheduledMeeting(number, scheduleId);
        else if (slot == QLatin1String("contacts"))
            m_road->startFromPage(number, scheduleId, QStringLiteral("typed"), QString());
        else if (slot == QLatin1String("quick"))
            m_road->startQuickMeeting();
        else
            m_road->onInvitedToMeeting(number, name);
    };
    start();
    // The same start again while that meeting runs (a click falling through a closed prompt) hangs
    // nothing up: the meeting comes forward.
    start();
    // The second start brings the running meeting's window forward once, while a repeated engine
    // invitation leaves it where it is.
    QCOMPARE(m_windows.first()->activations, slot == QLatin1String("invited") ? 0 : 1);
    // One window with one call after two starts shows that the second neither opened a window nor
    // dialled again.
    QCOMPARE(m_windows.size(), 1);
    QCOMPARE(m_windows.first()->calls.size(), 1);
    const RecordingMeetingWindow::Call call = m_windows.first()->calls.first();
    QCOMPARE(call.number, number);
    QCOMPARE(call.password, password);
    QCOMPARE(call.name, name);
    QCOMPARE(call.scheduleId, scheduleId);
    QCOMPARE(call.callMode, 0);
    // Only the join start is handed mute choices. They differ from each other, so swapped flags
    // would fail.
    if (slot == QLatin1String("join")) {
        QCOMPARE(call.videoMute, true);
        QCOMPARE(call.audioMute, false);
    }
    QVERIFY(DialogContext::instance()->isMeetingWindowShown());
    QCOMPARE(m_road->meetingWindow(), m_windows.first());
}

// The time comes as milliseconds since 1970: 1700000000000 is 22:13:20 UTC on 14 November 2023,
// and the seconds are dropped.
void TestOvHomeJoinRoad::contactsStartTimeOnlyForANewWindow()
{
    makeRoad();
    m_road->startFromPage(QStringLiteral("100200300"), QString(), QString(), QStringLiteral("1700000000000"));
    QCOMPARE(lastWindow()->startTime, QStringLiteral("2023-11-14 22:13"));
    // Emptied so that the second start would be caught writing it again. That start has another
    // number, yet it opens no window while the first meeting runs, so the running meeting keeps
    // its own time.
    lastWindow()->startTime.clear();
    m_road->startFromPage(QStringLiteral("100200301"), QString(), QString(), QStringLiteral("1700000000000"));
    QCOMPARE(m_windows.size(), 1);
    QVERIFY(lastWindow()->startTime.isEmpty());
}

// The link is the user's own only when the whole uid value equals the user's id. The value ends at
// "&" or at the end of the text.
void TestOvHomeJoinRoad::ownRoomLinkNeedsTheWholeId_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<bool>("own");
    QTest::newRow("own id") << "tamaro://calluserroom?uid=12345" << true;
    QTest::newRow("own id then more") << "x?uid=12345&name=a" << true;
    // A comparison by prefix would accept this one, as 123456 starts with 12345.
    QTest::newRow("longer id") << "x?uid=123456" << false;
    // The user's id stands under another key here, so finding 12345 somewhere in the link is not
    // enough.
    QTest::newRow("other key first") << "x?room=12345&uid=7" << false;
    QTest::newRow("no id") << "x?uid=" << false;
    // The bare id without a uid key is a plain number and not a link.
    QTest::newRow("no uid") << "12345" << false;
}

void TestOvHomeJoinRoad::ownRoomLinkNeedsTheWholeId()
{
    QFETCH(QString, number);
    QFETCH(bool, own);
    QCOMPARE(OvHomeJoinRoad::isOwnRoomLink(number, sessionUserId), own);
}

// Home is shown first, so that both its hiding at the start and its return at the end are real
// changes.
void TestOvHomeJoinRoad::meetingEndTakesHomeBack()
{
    makeRoad();
    m_host->home->show();
    m_road->startJoin(QStringLiteral("100200300"), QStringLiteral("Bob"), QString(), false, false);
    QVERIFY(!m_host->home->isVisible());
    // Drops the start's own calls, so the single stopPlayWavfile counted below belongs to the end.
    m_engine->clearCalls();
    emit lastWindow()->sigMeetingFinished(QStringLiteral("STATE:200"));
    QCOMPARE(lastWindow()->closeForms, QVector<int>{2});
    // The road lets go of the window at once, though the recording one can still be read through
    // lastWindow().
    QVERIFY(!m_road->meetingWindow());
    QVERIFY(!DialogContext::instance()->isMeetingWindowShown());
    QVERIFY(m_host->home->isVisible());
    QCOMPARE(m_engine->callsNamed(QStringLiteral("stopPlayWavfile")).size(), 1);
    QCOMPARE(m_host->ended, QStringList{QStringLiteral("STATE:200")});
}

// The end can be reported by the window and by a direct call. Only the first report closes the
// window; the later ones find no meeting and must not close it again.
void TestOvHomeJoinRoad::secondEndReportIsHarmless()
{
    makeRoad();
    m_road->startMeeting(QStringLiteral("100200300"));
    // Kept in a local because the test goes on emitting from this window after the road has
    // dropped it.
    RecordingMeetingWindow *window = lastWindow();
    emit window->sigMeetingFinished(QString());
    emit window->sigMeetingFinished(QString());
    m_road->onMeetingEnd(QString());
    QCOMPARE(window->closeForms, QVector<int>{2});
}

// An offer needs recovery switched on, the same account and an end 0 to 119 seconds ago. The
// reason then decides: SIG:496 and SIG:499 rejoin without asking, an empty reason asks first, and
// STATE:200 does nothing.
void TestOvHomeJoinRoad::resume_data()
{
    QTest::addColumn<bool>("callRecovery");
    QTest::addColumn<QString>("account");
    QTest::addColumn<qint64>("elapsed");
    QTest::addColumn<QString>("reason");
    // -1 means no prompt may appear, 1 presses the prompt's OK button and 0 its cancel button.
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("calls");
    QTest::newRow("media timeout 119 s ago") << true << "demo" << qint64(119) << "SIG:496" << -1 << true;
    QTest::newRow("unstable network") << true << "demo" << qint64(10) << "SIG:499" << -1 << true;
    // The limit itself is already too late: 119 seconds still rejoins, 120 does not.
    QTest::newRow("120 s ago") << true << "demo" << qint64(120) << "SIG:496" << -1 << false;
    // An elapsed time of -5 puts the stored end five seconds after now. A check of the upper limit
    // alone would let it through.
    QTest::newRow("clock set back") << true << "demo" << qint64(-5) << "SIG:496" << -1 << false;
    QTest::newRow("another account") << true << "other" << qint64(10) << "SIG:496" << -1 << false;
    QTest::newRow("recovery off") << false << "demo" << qint64(10) << "SIG:496" << -1 << false;
    QTest::newRow("normal end") << true << "demo" << qint64(10) << "STATE:200" << -1 << false;
    QTest::newRow("abnormal end, join now") << true << "demo" << qint64(10) << "" << 1 << true;
    QTest::newRow("abnormal end, declined") << true << "demo" << qint64(10) << "" << 0 << false;
}

void TestOvHomeJoinRoad::resume()
{
    QFETCH(bool, callRecovery);
    QFETCH(QString, account);
    QFETCH(qint64, elapsed);
    QFETCH(QString, reason);
    QFETCH(int, answer);
    QFETCH(bool, calls);
    signIn(callRecovery);
    OvCache *cache = OvCache::instance();
    cache->set(account, cacheKeyMeetingResumeAccount());
    // The end is stored as whole seconds, counted back from the session's fixed clock, so the
    // limits are hit exactly however slowly the test runs.
    cache->set(quint32(sessionNow - elapsed), cacheKeyMeetingResumeLastTime());
    cache->set(QStringLiteral("100200300"), cacheKeyMeetingResumeNum());
    cache->set(reason, cacheKeyMeetingResumeEndReason());
    makeRoad();
    bool asked = false;
    if (answer >= 0) {
        // Set up before meetingResume(), because the prompt is modal and the call does not return
        // until it is answered.
        answerNextModal([&](QDialog *dialog) {
            asked = true;
            QTest::mouseClick(dialog->findChild<QPushButton *>(answer ? "okBtn" : "cancelBtn"),
                              Qt::LeftButton);
        });
    }
    m_road->meetingResume();
    // Checks both ways: the prompt came when the row has an answer and stayed away when it has
    // none.
    QCOMPARE(asked, answer >= 0);
    QCOMPARE(m_windows.size(), calls ? 1 : 0);
    if (calls)
        QCOMPARE(lastWindow()->calls.first().number, QStringLiteral("100200300"));
}

// A meeting that keeps dropping must not be rejoined in a tight loop. The first resume is at
// sessionNow; one 30 seconds later is still refused, and one at 31 goes through.
void TestOvHomeJoinRoad::resumeNotTwiceWithin30Seconds()
{
    signIn(true);
    OvCache *cache = OvCache::instance();
    cache->set(QStringLiteral("demo"), cacheKeyMeetingResumeAccount());
    cache->set(quint32(sessionNow - 5), cacheKeyMeetingResumeLastTime());
    cache->set(QStringLiteral("100200300"), cacheKeyMeetingResumeNum());
    cache->set(QStringLiteral("SIG:496"), cacheKeyMeetingResumeEndReason());
    makeRoad();
    m_road->meetingResume();
    QCOMPARE(m_windows.size(), 1);
    // Ends the resumed meeting with a reason that rejoins by itself, so the reason cannot be what
    // holds back the next attempt.
    emit lastWindow()->sigMeetingFinished(QStringLiteral("SIG:496"));
    // The stored end is at most 35 seconds old here, well inside the two minutes, so only the gap
    // since the last resume can refuse this one.
    OvHomeClock::setNowSecondsForTest(sessionNow + 30);
    m_road->meetingResume();
    QCOMPARE(m_windows.size(), 1);
    OvHomeClock::setNowSecondsForTest(sessionNow + 31);
    m_road->meetingResume();
    QCOMPARE(m_windows.size(), 2);
}

// Each switch counts only for its own state: the in-call switch in a meeting, the hosting switch
// while hosting. With neither state on, a call gets through even with both switches on.
void TestOvHomeJoinRoad::doNotDisturbRule_data()
{
    QTest::addColumn<bool>("inMeeting");
    QTest::addColumn<bool>("hosting");
    QTest::addColumn<bool>("noDisturbInCall");
    QTest::addColumn<bool>("noDisturbInHosting");
    QTest::addColumn<bool>("rejected");
    QTest::newRow("idle, switches on") << false << false << true << true << false;
    QTest::newRow("in meeting, switch off") << true << false << false << false << false;
    QTest::newRow("in meeting, switch on") << true << false << true << false << true;
    QTest::newRow("in meeting, only the hosting switch") << true << false << false << true << false;
    QTest::newRow("hosting, hosting switch on") << false << true << false << true << true;
    QTest::newRow("hosting, hosting switch off") << false << true << false << false << false;
    QTest::newRow("hosting, only the in-call switch") << false << true << true << false << false;
}

void TestOvHomeJoinRoad::doNotDisturbRule()
{
    QFETCH(bool, inMeeting);
    QFETCH(bool, hosting);
    QFETCH(bool, noDisturbInCall);
    QFETCH(bool, noDisturbInHosting);
    RookSDK::OvDeviceConfigResult config;
    config.noDisturbInCall = noDisturbInCall;
    config.noDisturbInHosting = noDisturbInHosting;
    // The function takes hosting before inMeeting, the other way round from the columns. QTEST
    // compares its result with the row's "rejected" value.
    QTEST(OvHomeJoinRoad::rejectsIncomingCall(hosting, inMeeting, config), "rejected");
}

// In each row the two flags differ, so a road that swapped them, or used one for both, would fail.
void TestOvHomeJoinRoad::resumeJoinsWithTheUsersLastChoices_data()
{
    QTest::addColumn<bool>("videoMuted");
    QTest::addColumn<bool>("audioMuted");
    QTest::newRow("microphone muted, camera on") << false << true;
    QTest::newRow("camera off, microphone on") << true << false;
}

void TestOvHomeJoinRoad::resumeJoinsWithTheUsersLastChoices()
{
    QFETCH(bool, videoMuted);
    QFETCH(bool, audioMuted);
    signIn(true);
    OvCache *cache = OvCache::instance();
    cache->set(QStringLiteral("demo"), cacheKeyMeetingResumeAccount());
    cache->set(quint32(sessionNow - 5), cacheKeyMeetingResumeLastTime());
    cache->set(QStringLiteral("100200300"), cacheKeyMeetingResumeNum());
    // With this reason the road rejoins without a prompt, so no answer has to be set up.
    cache->set(QStringLiteral("SIG:499"), cacheKeyMeetingResumeEndReason());
    cache->set(videoMuted, cacheKeyMeetingResumeVideoMuted());
    cache->set(audioMuted, cacheKeyMeetingResumeAudioMuted());
    makeRoad();
    m_road->meetingResume();
    QCOMPARE(m_windows.size(), 1);
    const RecordingMeetingWindow::Call call = lastWindow()->calls.first();
    QCOMPARE(call.videoMute, videoMuted);
    QCOMPARE(call.audioMute, audioMuted);
    // The cache is a singleton that outlives this test, so the choices are taken out before
    // another resume can pick them up.
    cache->remove(cacheKeyMeetingResumeVideoMuted());
    cache->remove(cacheKeyMeetingResumeAudioMuted());
}

// The meeting is started first because the rule rejects nothing while idle. The engine must get
// one rejection, and the running window must not hear of the call.
void TestOvHomeJoinRoad::incomingCallWithDoNotDisturbIsRejected()
{
    signIn(false, true);
    makeRoad();
    m_road->startMeeting(QStringLiteral("100200300"));
    m_engine->clearCalls();
    m_road->onCallInvited(RookSDK::OvCallInfo());
    QCOMPARE(m_engine->callsNamed(QStringLiteral("rejectCall")).size(), 1);
    QCOMPARE(lastWindow()->invited, 0);
}

// The window says its meeting is finished, but the road has had no end report and still holds it.
// The call must first close that window and then open a second one, or it would land in a dead
// meeting.
void TestOvHomeJoinRoad::incomingCallAfterFinishedMeetingEndsItFirst()
{
    makeRoad();
    m_road->startMeeting(QStringLiteral("100200300"));
    // Taken before the call comes in, as lastWindow() means the new window afterwards.
    RecordingMeetingWindow *first = lastWindow();
    first->finished = true;
    m_road->onCallInvited(RookSDK::OvCallInfo());
    QCOMPARE(first->closeForms, QVector<int>{2});
    QCOMPARE(m_windows.size(), 2);
    QCOMPARE(lastWindow()->invited, 1);
    QCOMPARE(lastWindow()->shown, 1);
    QCOMPARE(m_host->incoming, 1);
}

// The live id travels in its own field and the schedule id stays empty. The number is the user's
// own room, so the room's password goes along as it does in the start table.
void TestOvHomeJoinRoad::liveStartCarriesTheLiveId()
{
    makeRoad();
    m_road->startLive(QStringLiteral("9001234"), QStringLiteral("L1"),
                      QStringLiteral("https://live.example/m"));
    QCOMPARE(m_windows.size(), 1);
    // value(0) gives an empty call when none was made, so the checks below fail instead of reading
    // past the end.
    const RecordingMeetingWindow::Call call = lastWindow()->calls.value(0);
    QCOMPARE(call.liveId, QStringLiteral("L1"));
    QCOMPARE(call.scheduleId, QString());
    QCOMPARE(call.password, QStringLiteral("room-pw"));
    QVERIFY(!m_host->home->isVisible());
}

void TestOvHomeJoinRoad::shareStartIsAContentOnlyCall_data()
{
    QTest::addColumn<bool>("refused");
    QTest::newRow("accepted") << false;
    QTest::newRow("refused") << true;
}

// A share uses call mode 6, where the other starts use 0, with video on and the microphone muted.
// The call goes out at once but the window is shown only after a delay, which leaves time for a
// refusal to keep it hidden.
void TestOvHomeJoinRoad::shareStartIsAContentOnlyCall()
{
    QFETCH(bool, refused);
    makeRoad();
    m_road->startShare(QStringLiteral("100200301"), ShareScreenParam::StartShare);
    QCOMPARE(m_windows.size(), 1);
    RecordingMeetingWindow *window = m_windows.first();
    QVERIFY(window->windowMode);
    QCOMPARE(window->calls.size(), 1);
    QCOMPARE(window->calls.first().callMode, 6);
    QCOMPARE(window->calls.first().number, QStringLiteral("100200301"));
    QCOMPARE(window->calls.first().videoMute, false);
    QCOMPARE(window->calls.first().audioMute, true);
    // Comes while the show is still pending. It carries no number, so it has to act on the share
    // already under way.
    if (refused)
        m_road->startShare(QString(), ShareScreenParam::ShareRefused);
    if (!refused) {
        // Runs the event loop until the delayed show has happened, and goes on as soon as it has.
        QTRY_COMPARE(window->shown, 1);
        return;
    }
    // That a window stays hidden can only be seen by waiting past the moment it would have
    // appeared. The wait is scaled like the delay itself, so the two keep their proportion.
    QTest::qWait(uiDelayMs(1100)); // longer than the show delay
    QCOMPARE(window->shown, 0);
}

TAMARO_TEST_MAIN(TestOvHomeJoinRoad)
#include "tst_ovhomejoinroad.moc"
