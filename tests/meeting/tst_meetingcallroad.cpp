/*
 * Plays engine callbacks and user clicks into a meeting window and checks its pages and toasts,
 * the calls the engine receives and the end it reports. Most tests dial first and then feed call
 * states: 2 while the call is being set up, 0 for connected, 1 for ended. The window and its
 * engine are new for each test, but the cache and the toast belong to the process, so init() and
 * cleanup() clear what one test could leave to the next. Waits of the window run at a tenth of
 * their length, which the timing checks take into account.
 */
#include "meetingwindowfixture.h"

#include <audiomodedialog.h>
#include <cachekeys.h>
#include <closemeetingalert.h>
#include <edition.h>
#include <meetingstatewidget.h>
#include <ovavatarcache.h>
#include <ovimageview.h>
#include <ovmeetingdataprovider.h>
#include <ovrendermanager.h>
#include <ovtoast.h>
#include <ovtoolbarcontroller.h>
#include <ovvideocell.h>
#include <ovvideocontainerwidget.h>
#include <uidelay.h>

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace RookSDK;

namespace {

// States made here belong to one call, with the same number, name and meeting id. The defaults
// mean no error and no reason, so a test names only what went wrong.
OvCallStateInfo roadState(int state, int sdkError = 0, const char *reason = "", const char *description = "")
{
    OvCallStateInfo info;
    info.callState = state;
    info.sdkError = sdkError;
    info.number = "100200300";
    info.displayName = "Demo room";
    info.meetingId = "m-1";
    info.disconnectReason = reason;
    info.errorDesc = description;
    return info;
}

// Returns the toast's words without line breaks, so that wrapping does not matter to a comparison.
// No toast and an empty toast both give an empty string.
QString toastText()
{
    OvToastDialog *toast = OvToast::instance()->currentToast();
    return toast ? toast->label()->text().remove(QLatin1Char('\n')) : QString();
}

} // namespace

class TestMeetingCallRoad : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Process-wide preparation, done once before the first kit is built.
        MeetingWindowKit::prepareProcess();
        setUiDelayScale(
            0.1); // a failed call's last seconds and the window's other waits run ten times faster
        // The setting that joinSound() relies on when it expects the joining sound to play.
        OvCache::instance()->set(true, cacheKeyEnterSound());
    }
    void init();
    void cleanup()
    {
        // The toast is shared by the process. Left showing, its text would be read by the next
        // test's toastText().
        OvToast::instance()->hideToast();
        m_kit.reset();
    }

    void outgoingCallRingsOnPageZero();
    void connectionStopsTheRingAndStartsTheClock();
    void disconnections_data();
    void disconnections();
    void meetingEndedForAllSaysSoUntilTheWindowCloses();
    void networkDropDialsAgainWithTheUsersChoices();
    void removalByTheHostLeavesNoCellsForItsLastSeconds();
    void droppedCallKeepsItsTitleWhileItsNoticeShows();
    void wrongPasswordAsksAgainAndLocksOnTenTen_data();
    void wrongPasswordAsksAgainAndLocksOnTenTen();
    void fourthRejectedPasswordEndsTheCall();
    void confirmedPasswordRedialsAndRings();
    void endIsReportedOnceWithTheFirstReason();
    void kickOutLogsOutAndStoresItsReason();
    void quitWhenFinishedHidesWithoutFinishing();
    void leaveFromTheBottomBarWithoutHostRightsAsksNothing();
    void leavePromptForms_data();
    void leavePromptForms();
    void switchMarkSwallowsOnlyTheOldCallsEnd();
    void audioOnlyRequests_data();
    void audioOnlyRequests();
    void clockTexts_data();
    void clockTexts();
    void lastTimeIsWrittenEveryThirtySeconds();
    void joinSound_data();
    void joinSound();
    void incomingInvitationAnswersOnlyItsOwnParticipantInfo();
    void peerInformationFillsTheCallingPage_data();
    void peerInformationFillsTheCallingPage();
    void localMicrophoneChangeFollowsTheToolbarOnlyWhenNews();
    void memberSummaryReachesToolbarAndGrid_data();
    void memberSummaryReachesToolbarAndGrid();

private:
    // The callback holds its own copy of the state, so a temporary can be passed.
    void play(const OvCallStateInfo &state)
    {
        m_kit->play({[state](IRookSDKCallbacks &c) { c.onCallStateChanged(state); }});
    }
    // Owned through the kit: the pointer is good until cleanup() resets it.
    MeetingWindow *window() const { return m_kit->window; }
    MeetingStateWidget *pages() const { return MeetingWindowTestAccess::statePages(window()); }
    QString endedText() const
    {
        return pages()->findChild<QLabel *>(QStringLiteral("tv_ended_text"))->text();
    }
    // Dials the number that roadState() reports, so the states played afterwards fit this call.
    void dial() { m_kit->kit->makeCall(callTo(QStringLiteral("100200300"))); }

    std::unique_ptr<MeetingWindowKit> m_kit;
};

void TestMeetingCallRoad::init()
{
    m_kit = std::make_unique<MeetingWindowKit>();
    // The cache outlives the kit. An old end reason could make a later comparison pass although
    // nothing was stored.
    OvCache::instance()->remove(cacheKeyMeetingResumeEndReason());
}

void TestMeetingCallRoad::outgoingCallRingsOnPageZero()
{
    dial();
    QVERIFY(window()->isVisible());
    QCOMPARE(pages()->page(), int(MeetingStateWidget::Outgoing));
    const QVector<FakeCall> rings = m_kit->engine()->callsNamed(QStringLiteral("startPlayWavFile"));
    QCOMPARE(rings.size(), 1);
    // The engine receives the path as bytes in the local 8-bit encoding, so the expected path is
    // converted the same way.
    QCOMPARE(rings.first().args.value(0).toByteArray(), ringSoundPath().toLocal8Bit());
    // The ring passes 0 here, while joinSound() expects 1 for the joining sound.
    QCOMPARE(rings.first().args.value(1).toInt(), 0);
}

void TestMeetingCallRoad::connectionStopsTheRingAndStartsTheClock()
{
    dial();
    play(roadState(2));
    // State 2 alone does not leave the calling page; the connection does.
    QCOMPARE(pages()->page(), int(MeetingStateWidget::Outgoing));
    play(roadState(0));
    QCOMPARE(pages()->page(), int(MeetingStateWidget::None));
    // At least one stop: the test accepts that the ring is stopped more than once.
    QVERIFY(m_kit->callCount("stopPlayWavfile") >= 1);
    QVERIFY(MeetingWindowTestAccess::clockRunning(window()));
    QVERIFY(MeetingWindowTestAccess::inCall(window()));
    // Audio dumps stay off unless a diagnostic was asked for.
    QCOMPARE(m_kit->callCount("enableAEDumper"), 0);
}

// A failure is shown either as a toast or on the ended page. In these rows a toast goes with the
// stored reason "call_disconnected", and an ended page goes with the engine's own reason.
// earliestEndMs is the wait before scaling: 2500 becomes 250 ms at scale 0.1.
void TestMeetingCallRoad::disconnections_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("toast");
    QTest::addColumn<QString>("ended");
    QTest::addColumn<QString>("storedReason");
    QTest::addColumn<int>("earliestEndMs");
    QTest::newRow("refused number") << 1006 << ""
                                    << ""
                                    << "无效的号码，请重新输入"
                                    << ""
                                    << "call_disconnected" << 2500;
    // The reason is known, yet the general "call_disconnected" is stored, because this failure is
    // shown as a toast.
    QTest::newRow("answered elsewhere") << 0 << "SIG:491"
                                        << ""
                                        << "已在其他终端处理"
                                        << ""
                                        << "call_disconnected" << 2500;
    // A description from the engine wins over the built-in text; the next row has the same reason
    // without one.
    QTest::newRow("worded by the engine") << 0 << "SIG:498"
                                          << "会议已锁定"
                                          << ""
                                          << "会议已锁定"
                                          << "SIG:498" << 2500;
    QTest::newRow("worded by the table") << 0 << "SIG:498"
                                         << ""
                                         << ""
                                         << "会议服务器断开了连接"
                                         << "SIG:498" << 2500;
    QTest::newRow("network unstable without recovery") << 0 << "SIG:499"
                                                       << ""
                                                       << ""
                                                       << "网络不稳定，通话已断开"
                                                       << "SIG:499" << 2500;
    QTest::newRow("no reason") << 0 << ""
                               << ""
                               << "号码不正确"
                               << ""
                               << "call_disconnected" << 2500;
    QTest::newRow("removed by the host") << 0 << "SIG:422"
                                         << ""
                                         << ""
                                         << "您已被主持人移出会议"
                                         << "SIG:422" << 2500;
    // Nothing is shown, so no minimum wait is asked for, but the reason is still stored.
    QTest::newRow("normal end of a call") << 0 << "STATE:200"
                                          << ""
                                          << ""
                                          << ""
                                          << "STATE:200" << 0;
    // Reasons are matched with their case: in lower case this is not the row answered elsewhere,
    // so the engine's description appears on the ended page and the reason is stored as it came.
    QTest::newRow("lower-case refusal is worded") << 0 << "sig:491"
                                                  << "x"
                                                  << ""
                                                  << "x"
                                                  << "sig:491" << 2500;
}

void TestMeetingCallRoad::disconnections()
{
    QFETCH(int, error);
    QFETCH(QString, reason);
    QFETCH(QString, description);
    QFETCH(QString, toast);
    QFETCH(QString, ended);
    QFETCH(QString, storedReason);
    QFETCH(int, earliestEndMs);
    QSignalSpy finished(m_kit->kit.get(), &OvMeetingWindow::sigMeetingFinished);
    dial();
    window()->show();
    play(roadState(2));
    // Started before the failure is played, so the measured time covers the whole wait.
    QElapsedTimer clock;
    clock.start();
    // The temporary UTF-8 buffers last until the end of this statement, which includes the play()
    // call.
    play(roadState(1, error, reason.toUtf8().constData(), description.toUtf8().constData()));
    QCOMPARE(toastText(), toast);
    // An empty text means the row expects no ended page, and the page is then left unchecked.
    if (!ended.isEmpty()) {
        QCOMPARE(pages()->page(), int(MeetingStateWidget::Ended));
        QCOMPARE(endedText(), ended);
    }
    // The five seconds are real time, well above the scaled wait.
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 5000);
    // Catches a window that closes before its notice could be read.
    QVERIFY(clock.elapsed() >= uiDelayMs(earliestEndMs));
    QCOMPARE(finished.first().value(0).toString(), storedReason);
    // The signal and the cache must carry the same reason.
    QCOMPARE(OvCache::instance()->getString(cacheKeyMeetingResumeEndReason()), storedReason);
}

void TestMeetingCallRoad::meetingEndedForAllSaysSoUntilTheWindowCloses()
{
    QSignalSpy finished(m_kit->kit.get(), &OvMeetingWindow::sigMeetingFinished);
    dial();
    window()->show();
    play(roadState(2));
    OvCallStateInfo connected = roadState(0);
    // The call connects and ends as a conference. The same STATE:200 in disconnections(), where
    // the call never connected, shows no text.
    connected.numberType = "CONFERENCE";
    play(connected);
    OvCallStateInfo ended = roadState(1, 0, "STATE:200");
    ended.numberType = "CONFERENCE";
    play(ended);
    QCOMPARE(pages()->page(), int(MeetingStateWidget::Ended));
    QCOMPARE(endedText(), QStringLiteral("主持人已结束会议"));
    // The clock stops at once, while the finished signal waits until the notice has been shown.
    QVERIFY(!MeetingWindowTestAccess::clockRunning(window()));
    QVERIFY(finished.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 5000);
    QCOMPARE(finished.first().value(0).toString(), QStringLiteral("STATE:200"));
}

void TestMeetingCallRoad::networkDropDialsAgainWithTheUsersChoices()
{
    // Recovery is on and the network reported up before dialling. Without recovery the same
    // SIG:499 ends the call, as a row of disconnections() shows.
    m_kit->adaptor()->setEnableCallRecovery(true);
    m_kit->play({[](IRookSDKCallbacks &c) { c.onNetworkStateChanged(true, "127.0.0.1"); }});
    QSignalSpy finished(m_kit->kit.get(), &OvMeetingWindow::sigMeetingFinished);
    dial();
    window()->show();
    play(roadState(2));
    play(roadState(0));
    // The user's choices as the drop finds them (no camera here: it went off at the connection).
    OvLocalVideoInfo local = MeetingWindowTestAccess::data(window())->localVideoInfo();
    local.audioMuted = true;
    MeetingWindowTestAccess::data(window())->videoOperation(local, 1);
    // Forgets the first dial, so the single makeCall expected below is the redial.
    m_kit->engine()->clearCalls();
    play(roadState(1, 0, "SIG:499"));
    QCOMPARE(pages()->page(), int(MeetingStateWidget::Ended));
    QCOMPARE(endedText(), QStringLiteral("网络不稳定，通话已断开"));
    QTRY_COMPARE_WITH_TIMEOUT(m_kit->engine()->callsNamed(QStringLiteral("makeCall")).size(), 1, 5000);
    const QVariantList args = m_kit->engine()->callsNamed(QStringLiteral("makeCall")).first().args;
    QCOMPARE(args.value(0).toByteArray(), QByteArray("100200300"));
    // Arguments 6 and 7 repeat the choices held when the line dropped; 7 is true because
    // audioMuted was set above.
    QCOMPARE(args.value(6).toBool(), local.vm);
    QCOMPARE(args.value(7).toBool(), true);
    QCOMPARE(pages()->page(), int(MeetingStateWidget::Outgoing));
    // A drop that is redialled is not an end, so nothing has been reported.
    QVERIFY(finished.isEmpty());
    play(roadState(0));
    QCOMPARE(pages()->page(), int(MeetingStateWidget::None));
}

void TestMeetingCallRoad::removalByTheHostLeavesNoCellsForItsLastSeconds()
{
    QSignalSpy finished(m_kit->kit.get(), &OvMeetingWindow::sigMeetingFinished);
    dial();
    window()->resize(1280, 720);
    window()->show();
    play(roadState(2));
    OvVideoContainerWidget *grid = MeetingWindowTestAccess::grid(window());
    OvRenderManager *pool = OvRenderManager::instance();
    // The loop below takes remote cells 0 and 1, so the pool must hold at least two.
    QVERIFY(pool->remoteCellCount() > 1);
    QVector<OvVideoStreamInfo> streams;
    const char *uris[] = {"700001@SOFT", "700002@SOFT"};
    for (int i = 0; i < 2; ++i) {
        OvVideoStreamInfo stream;
        // The render id ties the stream to a cell of the pool; an invented one would have no cell
        // to appear in.
        stream.renderId = pool->remoteCell(i)->renderId();
        stream.callUri = uris[i];
        stream.displayName = i ? "Bob Li" : "Alice Zhang";
        stream.dataSourceId = i ? "4243" : "4242";
        stream.videoState = 5;
        stream.positionIndex = i;
        stream.width = stream.height = 1.0f;
        streams.append(stream);
    }
    grid->setVideoStreamList(streams);
    // Proves the cells were there first; otherwise the zero after the removal would mean nothing.
    QVERIFY(grid->cellCount() >= 2);
    play(roadState(1, 0, "SIG:422"));
    // The window stays for its last seconds, with no cell the engine has stopped drawing.
    QCOMPARE(grid->cellCount(), 0);
    QCOMPARE(pages()->page(), int(MeetingStateWidget::Ended));
    QVERIFY(finished.isEmpty());
    // The removal is told on the ended page, not as a toast.
    QVERIFY(toastText().isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 5000);
}

void TestMeetingCallRoad::droppedCallKeepsItsTitleWhileItsNoticeShows()
{
    dial();
    window()->show();
    play(roadState(2));
    play(roadState(0));
    OvMeetingRoomInfoForInstant room;
    room.inMeeting = true;
    room.number = "100200300";
    // The subject is sent as Base64 of its UTF-8 text, and the title has to show it decoded.
    room.subject = QStringLiteral("演示会议").toUtf8().toBase64().constData();
    m_kit->play({[room](IRookSDKCallbacks &c) { c.onMeetingRoomInfoForInstant(room); }});
    const QLabel *title = window()->findChild<QLabel *>(QStringLiteral("tv_meeting_number"));
    QVERIFY(title);
    QCOMPARE(title->text(), QStringLiteral("演示会议"));
    play(roadState(1, 0, "SIG:499"));
    QCOMPARE(endedText(), QStringLiteral("网络不稳定，通话已断开"));
    // The drop notice must not replace the subject with the number or clear it.
    QCOMPARE(title->text(), QStringLiteral("演示会议"));
}

void TestMeetingCallRoad::wrongPasswordAsksAgainAndLocksOnTenTen_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<int>("page");
    // Either sign is enough: error 1005 without a reason, or the reason without an error. With
    // both a reason and error 1010, the lock wins over asking again.
    QTest::newRow("missing password") << 1005 << "" << int(MeetingStateWidget::Password);
    QTest::newRow("by reason") << 0 << "InvalidConfPasswd" << int(MeetingStateWidget::Password);
    QTest::newRow("locked out") << 1010 << "InvalidConfPasswd" << int(MeetingStateWidget::Locked);
}

void TestMeetingCallRoad::wrongPasswordAsksAgainAndLocksOnTenTen()
{
    QFETCH(int, error);
    QFETCH(QString, reason);
    QFETCH(int, page);
    QSignalSpy finished(m_kit->kit.get(), &OvMeetingWindow::sigMeetingFinished);
    dial();
    play(roadState(1, error, reason.toUtf8().constData()));
    QTRY_COMPARE(pages()->page(), page);
    QVERIFY(finished.isEmpty());
    // The lockout counts as one rejected attempt too.
    QCOMPARE(MeetingWindowTestAccess::invalidPasswordCount(window()), 1);
}

void TestMeetingCallRoad::fourthRejectedPasswordEndsTheCall()
{
    QSignalSpy finished(m_kit->kit.get(), &OvMeetingWindow::sigMeetingFinished);
    dial();
    // The first three rejections leave the meeting open for another try.
    for (int attempt = 1; attempt <= 3; ++attempt) {
        play(roadState(1, 1005));
        QVERIFY(finished.isEmpty());
    }
    play(roadState(1, 1005));
    // Checked without waiting: the fourth rejection ends the meeting at once and shows no last
    // notice.
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.first().value(0).toString(), QStringLiteral("call_disconnected"));
}

void TestMeetingCallRoad::confirmedPasswordRedialsAndRings()
{
    dial();
    play(roadState(1, 1005));
    QTRY_COMPARE(pages()->page(), int(MeetingStateWidget::Password));
    // Clears the first dial and its ring, so that both counts below belong to the redial.
    m_kit->engine()->clearCalls();
    // Emitted in place of typing, as the page does when the user confirms.
    emit pages()->sigPasswordConfirm(QStringLiteral("1234"));
    const QVector<FakeCall> calls = m_kit->engine()->callsNamed(QStringLiteral("makeCall"));
    QCOMPARE(calls.size(), 1);
    // Argument 1 of makeCall carries the password.
    QCOMPARE(calls.first().args.value(1).toByteArray(), QByteArray("1234"));
    QCOMPARE(m_kit->callCount("startPlayWavFile"), 1);
    // The same meeting's re-dial keeps counting the attempts.
    QCOMPARE(MeetingWindowTestAccess::invalidPasswordCount(window()), 1);
}

void TestMeetingCallRoad::endIsReportedOnceWithTheFirstReason()
{
    QSignalSpy finished(m_kit->kit.get(), &OvMeetingWindow::sigMeetingFinished);
    // No call is needed: ending the meeting twice in a row is enough to show that the second
    // reason reaches neither the signal nor the cache.
    MeetingWindowTestAccess::endMeeting(window(), QStringLiteral("kickout"));
    MeetingWindowTestAccess::endMeeting(window(), QStringLiteral("STATE:200"));
    QCOMPARE(finished.size(), 1);
    QCOMPARE(OvCache::instance()->getString(cacheKeyMeetingResumeEndReason()), QStringLiteral("kickout"));
}

void TestMeetingCallRoad::kickOutLogsOutAndStoresItsReason()
{
    QSignalSpy finished(m_kit->kit.get(), &OvMeetingWindow::sigMeetingFinished);
    dial();
    play(roadState(0));
    m_kit->play({[](IRookSDKCallbacks &c) { c.onKickOut(OvKickOutReason_None); }});
    QCOMPARE(m_kit->callCount("logout"), 1);
    // Reported during the callback itself, without the wait that other ends have.
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.first().value(0).toString(), QStringLiteral("kickout"));
    QVERIFY(MeetingWindowTestAccess::finishing(window()));
}

void TestMeetingCallRoad::quitWhenFinishedHidesWithoutFinishing()
{
    QSignalSpy finished(m_kit->kit.get(), &OvMeetingWindow::sigMeetingFinished);
    // With this set, the window hides and keeps back its finished signal, but the reason is still
    // stored for later.
    m_kit->kit->setQuitWhenCallFinish(true);
    window()->show();
    MeetingWindowTestAccess::endMeeting(window(), QStringLiteral("STATE:200"));
    QVERIFY(!window()->isVisible());
    QVERIFY(finished.isEmpty());
    QCOMPARE(OvCache::instance()->getString(cacheKeyMeetingResumeEndReason()), QStringLiteral("STATE:200"));
}

void TestMeetingCallRoad::leaveFromTheBottomBarWithoutHostRightsAsksNothing()
{
    QSignalSpy finished(m_kit->kit.get(), &OvMeetingWindow::sigMeetingFinished);
    dial();
    play(roadState(0));
    MeetingWindowTestAccess::leaveByButton(window());
    // The alert may not have been created at all, or may exist hidden; either way the user was
    // asked nothing.
    QVERIFY(!MeetingWindowTestAccess::closeAlert(window()) ||
            !MeetingWindowTestAccess::closeAlert(window())->isVisible());
    // The user's own call is dropped and the meeting goes on for the others.
    QCOMPARE(m_kit->callCount("dropCall"), 1);
    QCOMPARE(m_kit->callCount("endMeeting"), 0);
    QCOMPARE(finished.size(), 1);
}

// form is the alert's type, or -1 when no prompt may appear, and sign is the button to press. A
// sign has its meaning within its form: 1 ends the meeting for all in form 1, but leaves in forms
// 0 and 2.
void TestMeetingCallRoad::leavePromptForms_data()
{
    QTest::addColumn<bool>("titleBar");
    QTest::addColumn<bool>("ownRoom");
    QTest::addColumn<bool>("host");
    QTest::addColumn<int>("participants");
    QTest::addColumn<int>("form");
    QTest::addColumn<int>("sign");
    QTest::addColumn<int>("endForAll");
    QTest::newRow("title bar in the own room") << true << true << false << 3 << 0 << 1 << 0;
    QTest::newRow("own room, end for all") << false << true << false << 3 << 1 << 1 << 1;
    QTest::newRow("own room, leave") << false << true << false << 3 << 1 << 2 << 0;
    QTest::newRow("host in another room") << false << false << true << 3 << 2 << 1 << 0;
    // With one participant there is nobody to ask about, so the call is dropped straight away.
    QTest::newRow("own room alone: no prompt") << false << true << false << 1 << -1 << -1 << 0;
}

void TestMeetingCallRoad::leavePromptForms()
{
    QFETCH(bool, titleBar);
    QFETCH(bool, ownRoom);
    QFETCH(bool, host);
    QFETCH(int, participants);
    QFETCH(int, form);
    QFETCH(int, sign);
    QFETCH(int, endForAll);
    // The room is the user's own when its number equals the dialled 100200300; 999 makes it
    // another's.
    m_kit->adaptor()->meetingRoomNumber.set(ownRoom ? QStringLiteral("100200300") : QStringLiteral("999"));
    m_kit->adaptor()->hostByPassword.store(host);
    dial();
    play(roadState(0));
    OvConfInfo members;
    members.totalEpCount = participants;
    members.totalDisplayPeopleNum = participants;
    m_kit->play({[members](IRookSDKCallbacks &c) { c.onConfInfoChanged(members); }});
    // From here on the engine's calls are those of leaving.
    m_kit->engine()->clearCalls();
    if (titleBar)
        QTest::mouseClick(window()->findChild<QPushButton *>(QStringLiteral("bt_close")), Qt::LeftButton);
    else
        MeetingWindowTestAccess::leaveByButton(window());
    CloseMeetingAlert *alert = MeetingWindowTestAccess::closeAlert(window());
    if (form < 0) {
        QVERIFY(!alert || !alert->isVisible());
    } else {
        QVERIFY(alert && alert->isVisible());
        QCOMPARE(alert->type(), form);
        // The button is found by its sign, so the test does not depend on its text or place.
        for (OvDialogButton *button : alert->findChildren<OvDialogButton *>()) {
            if (button->sign() == sign)
                QTest::mouseClick(button, Qt::LeftButton);
        }
    }
    QCOMPARE(m_kit->callCount("endMeeting"), endForAll);
    // Ending for all and dropping the call exclude each other: one of them is called once, the
    // other not at all.
    QCOMPARE(m_kit->callCount("dropCall"), endForAll ? 0 : 1);
    if (endForAll) {
        const FakeCall end = m_kit->engine()->callsNamed(QStringLiteral("endMeeting")).first();
        // The meeting id is the one the connected state reported.
        QCOMPARE(end.args.value(1).toByteArray(), QByteArray("m-1"));
    }
}

void TestMeetingCallRoad::switchMarkSwallowsOnlyTheOldCallsEnd()
{
    QSignalSpy accepted(m_kit->kit.get(), &OvMeetingWindow::sigSchemeMeetingAccept);
    QSignalSpy finished(m_kit->kit.get(), &OvMeetingWindow::sigMeetingFinished);
    dial();
    play(roadState(0));
    // A request to join another number while a call is running, which raises the prompt about
    // leaving.
    OvAwakeEvent awake(QStringLiteral("tamaro://joinmeeting?number=100200301"), OvAwakeEvent::JoinMeeting);
    awake.setNumber(QStringLiteral("100200301"));
    QCoreApplication::sendEvent(window(), &awake);
    for (OvDialogButton *button :
         MeetingWindowTestAccess::closeAlert(window())->findChildren<OvDialogButton *>()) {
        // Sign 1 is pressed here to agree to the switch.
        if (button->sign() == 1)
            QTest::mouseClick(button, Qt::LeftButton);
    }
    // This is the end of the old call, arriving after the user agreed. It leads to the new meeting
    // being accepted, not to a finished report.
    play(roadState(1, 0, "STATE:200"));
    QCOMPARE(accepted.size(), 1);
    QVERIFY(finished.isEmpty());
    // The new call's own failure is shown and ends it.
    play(roadState(1, 0, ""));
    // The mark is used up by the first end, so the second one is treated as a normal failure.
    QCOMPARE(toastText(), QStringLiteral("号码不正确"));
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 5000);
}

// notice is the mode the dialog must show, or -1 for no dialog. The same SIG::717 counts on call
// mode 1 and is ignored on mode 0.
void TestMeetingCallRoad::audioOnlyRequests_data()
{
    QTest::addColumn<int>("callMode");
    QTest::addColumn<QByteArray>("reason");
    QTest::addColumn<int>("notice");
    QTest::newRow("audio only on an audio call") << 1 << QByteArray("SIG::717") << 1;
    QTest::newRow("audio only lifted") << 0 << QByteArray("SIG::718") << 0;
    QTest::newRow("audio only on a video call") << 0 << QByteArray("SIG::717") << -1;
    QTest::newRow("another reason") << 1 << QByteArray("SIG::999") << -1;
}

void TestMeetingCallRoad::audioOnlyRequests()
{
    QFETCH(int, callMode);
    QFETCH(QByteArray, reason);
    QFETCH(int, notice);
    // The byte array is captured by value, which keeps the pointer passed to the callback valid.
    m_kit->play({[callMode, reason](IRookSDKCallbacks &c) {
        c.onConfCallModeChanged(0, OvCallMode(callMode), reason.constData());
    }});
    // The dialog is looked for among the top-level widgets. One that exists but is hidden counts
    // as no notice.
    AudioModeDialog *dialog = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *found = qobject_cast<AudioModeDialog *>(widget))
            dialog = found;
    }
    QCOMPARE(dialog != nullptr && dialog->isVisible(), notice >= 0);
    if (notice >= 0)
        QCOMPARE(dialog->mode(), notice);
}

void TestMeetingCallRoad::clockTexts_data()
{
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("first second") << qint64(1) << "00:01";
    QTest::newRow("59 s") << qint64(59) << "00:59";
    QTest::newRow("59:59") << qint64(3599) << "59:59";
    // Hours appear from 3600 seconds on; one second earlier the text is still 59:59.
    QTest::newRow("an hour") << qint64(3600) << "01:00:00";
    QTest::newRow("ten hours") << qint64(36000) << "10:00:00";
}

void TestMeetingCallRoad::clockTexts()
{
    QFETCH(qint64, seconds);
    QFETCH(QString, text);
    QCOMPARE(meetingClockText(seconds), text);
    // Starts one second early and lets a tick bring the value: the row for an hour begins at 3599
    // and shows 01:00:00 after the tick.
    MeetingWindowTestAccess::setElapsed(window(), seconds - 1);
    window()->onTimerEvent();
    QCOMPARE(window()->findChild<QLabel *>(QStringLiteral("tv_meeting_time"))->text(), text);
}

void TestMeetingCallRoad::lastTimeIsWrittenEveryThirtySeconds()
{
    const QString key = cacheKeyMeetingResumeLastTime();
    OvCache::instance()->remove(key);
    // Ticks 1 to 29 must write nothing; the thirtieth, after the check, writes the time.
    for (int tick = 1; tick < 30; ++tick)
        window()->onTimerEvent();
    QVERIFY(!OvCache::instance()->contains(key));
    const quint32 before = quint32(QDateTime::currentSecsSinceEpoch());
    window()->onTimerEvent();
    // Not compared for equality, because the second may change between reading the clock and the
    // tick.
    QVERIFY(OvCache::instance()->getUInt32(key, 0) >= before);
}

// entries holds the member counts reported one after another. A single entry sounds once until an
// empty list resets it, so {1, 0, 1} plays twice. Several at once sound only when armed, and
// arming is used up: {3, 0, 4} plays once.
void TestMeetingCallRoad::joinSound_data()
{
    QTest::addColumn<bool>("armed");
    QTest::addColumn<QList<int>>("entries");
    QTest::addColumn<int>("plays");
    QTest::newRow("one entry plays once") << false << QList<int>{1, 1, 1} << 1;
    QTest::newRow("cleared by an empty list") << false << QList<int>{1, 0, 1} << 2;
    QTest::newRow("armed, several at once") << true << QList<int>{3} << 1;
    QTest::newRow("armed only once") << true << QList<int>{3, 0, 4} << 1;
    QTest::newRow("not armed, several") << false << QList<int>{3} << 0;
}

void TestMeetingCallRoad::joinSound()
{
    QFETCH(bool, armed);
    QFETCH(QList<int>, entries);
    QFETCH(int, plays);
    if (armed)
        MeetingWindowTestAccess::armJoinSound(window());
    for (int count : entries)
        MeetingWindowTestAccess::playJoinSound(window(), count);
    int enterPlays = 0;
    for (const FakeCall &call : m_kit->engine()->callsNamed(QStringLiteral("startPlayWavFile"))) {
        // The ring goes through the same engine call, so the path decides what is counted.
        if (call.args.value(0).toByteArray() == enterSoundPath().toLocal8Bit()) {
            QCOMPARE(call.args.value(1).toInt(), 1);
            ++enterPlays;
        }
    }
    QCOMPARE(enterPlays, plays);
}

void TestMeetingCallRoad::incomingInvitationAnswersOnlyItsOwnParticipantInfo()
{
    OvCallInfo call;
    call.callerUri = "alice@example";
    m_kit->kit->onMeetingInvited(QStringLiteral("Alice"), call, false, false);
    QCOMPARE(pages()->page(), int(MeetingStateWidget::Incoming));
    QCOMPARE(m_kit->callCount("startPlayWavFile"), 1);
    auto *name = window()->findChild<QLabel *>(QStringLiteral("tv_invite_name"));
    QCOMPARE(name->text(), QStringLiteral("Alice"));
    // Information about somebody else must not change the caller's name on the page.
    OvCallableInfo other;
    other.callUri = "bob@example";
    other.displayName = "Bob";
    m_kit->play({[other](IRookSDKCallbacks &c) { c.onGetParticipantInfoResult(other); }});
    QCOMPARE(name->text(), QStringLiteral("Alice"));
    // The uri matches the invitation, so the fuller name and the picture replace what the
    // invitation brought.
    OvCallableInfo caller;
    caller.callUri = "alice@example";
    caller.displayName = "Alice Zhang";
    caller.pictureUrl = "https://standin.velmora.invalid/avatars/alice.bmp";
    caller.deviceType = "SOFT";
    m_kit->play({[caller](IRookSDKCallbacks &c) { c.onGetParticipantInfoResult(caller); }});
    QCOMPARE(name->text(), QStringLiteral("Alice Zhang"));
    auto *avatar = window()->findChild<OvImageView *>(QStringLiteral("incoming_avatar"));
    QCOMPARE(avatar->imageUrl(), QStringLiteral("https://standin.velmora.invalid/avatars/alice.bmp"));
    // The fallback picture depends on the device type in the answer.
    QCOMPARE(avatar->fallbackPath(), OvAvatarCache::placeholderAvatarPath(QStringLiteral("SOFT")));

    // One accept press answers once, however many invitations came before.
    m_kit->kit->onMeetingInvited(QStringLiteral("Alice"), call, false, false);
    // Clears the calls after the second invitation. A button connected once per invitation would
    // answer twice here.
    m_kit->engine()->clearCalls();
    QTest::mouseClick(window()->findChild<QPushButton *>(QStringLiteral("bt_invite_accept")), Qt::LeftButton);
    QCOMPARE(m_kit->callCount("acceptCall"), 1);
}

// A known person starts the camera handling, while a meeting or an unknown number does not. For an
// unknown number the name appears only when a placeholder was asked for.
void TestMeetingCallRoad::peerInformationFillsTheCallingPage_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("placeholder");
    QTest::addColumn<QByteArray>("numberType");
    QTest::addColumn<QString>("shownName");
    QTest::addColumn<int>("cameraCalls");
    QTest::newRow("a meeting") << 0 << false << QByteArray("CONFERENCE") << "Demo room" << 0;
    QTest::newRow("a person") << 0 << false << QByteArray("SOFT") << "Demo room" << 1;
    QTest::newRow("unknown, placeholder asked") << 7 << true << QByteArray("SOFT") << "Demo room" << 0;
    QTest::newRow("unknown") << 7 << false << QByteArray("SOFT") << "" << 0;
}

void TestMeetingCallRoad::peerInformationFillsTheCallingPage()
{
    QFETCH(int, code);
    QFETCH(bool, placeholder);
    QFETCH(QByteArray, numberType);
    QFETCH(QString, shownName);
    QFETCH(int, cameraCalls);
    dial();
    auto *name = window()->findChild<QLabel *>(QStringLiteral("tv_outgoing_name"));
    // Emptied after dialling, so that a name found later comes from the answer and not from the
    // dial.
    name->clear();
    m_kit->engine()->clearCalls();
    OvCallUserInfo info;
    info.code = code;
    info.usePlaceholder = placeholder;
    info.number = "100200300";
    info.displayName = "Demo room";
    info.numberType = numberType.constData();
    m_kit->play({[info](IRookSDKCallbacks &c) { c.onUserInfoByNumberResult(info); }});
    QCOMPARE(name->text(), shownName);
    auto *avatar = window()->findChild<OvImageView *>(QStringLiteral("iv_outgoing_call"));
    // The answer brings no picture, so the page must show the placeholder for its number type.
    if (!shownName.isEmpty())
        QCOMPARE(avatar->imageUrl(), OvAvatarCache::placeholderAvatarPath(QString::fromLatin1(numberType)));
    // The local camera follows the camera choice while a person is rung.
    const bool cameraOff = MeetingWindowTestAccess::data(window())->localVideoInfo().vm;
    QCOMPARE(m_kit->callCount(cameraOff ? "stopCamera" : "startCamera"), cameraCalls);
    // The opposite camera request must not be sent in any row.
    QCOMPARE(m_kit->callCount(cameraOff ? "startCamera" : "stopCamera"), 0);
}

void TestMeetingCallRoad::localMicrophoneChangeFollowsTheToolbarOnlyWhenNews()
{
    dial();
    OvToolBarController *bar = MeetingWindowTestAccess::toolBar(window());
    // A known starting point: below, 2 stands for muted and 1 for not muted.
    bar->setAudioState(1);
    // Before the connection the local record decides.
    window()->onDataChanged(DataEvent_LocalMediaState);
    const bool muted = MeetingWindowTestAccess::data(window())->localVideoInfo().audioMuted;
    QCOMPARE(bar->audioState(), muted ? 2 : 1);
    play(roadState(0));
    // Connected, the engine already agrees with the record: nothing to follow.
    bar->setAudioState(3);
    // State 3 is neither of the two values the window would write, so an unwanted update would
    // show.
    window()->onDataChanged(DataEvent_LocalMediaState);
    QCOMPARE(bar->audioState(), 3);
}

// The title counts up to 999 and shows 999+ beyond that. A user left alone is taken out of layout
// 4 to 0, while layout 1 is kept.
void TestMeetingCallRoad::memberSummaryReachesToolbarAndGrid_data()
{
    QTest::addColumn<int>("participants");
    QTest::addColumn<int>("displayed");
    QTest::addColumn<int>("startMode");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("mode");
    QTest::newRow("four in the gallery") << 4 << 4 << 4 << QStringLiteral("参会者(4)") << 4;
    QTest::newRow("999") << 999 << 999 << 0 << QStringLiteral("参会者(999)") << 0;
    QTest::newRow("1000") << 1000 << 1000 << 0 << QStringLiteral("参会者(999+)") << 0;
    QTest::newRow("alone leaves the gallery") << 1 << 1 << 4 << QStringLiteral("参会者(1)") << 0;
    QTest::newRow("alone keeps the speaker form") << 1 << 1 << 1 << QStringLiteral("参会者(1)") << 1;
}

void TestMeetingCallRoad::memberSummaryReachesToolbarAndGrid()
{
    QFETCH(int, participants);
    QFETCH(int, displayed);
    QFETCH(int, startMode);
    QFETCH(QString, title);
    QFETCH(int, mode);
    dial();
    play(roadState(0));
    OvVideoContainerWidget *grid = MeetingWindowTestAccess::grid(window());
    // The layout is set after the connection and before the member summary, so a change is due to
    // the summary.
    grid->setLayoutMode(startMode, true);
    OvConfInfo members;
    members.totalEpCount = participants;
    members.totalDisplayPeopleNum = displayed;
    m_kit->play({[members](IRookSDKCallbacks &c) { c.onConfInfoChanged(members); }});
    QCOMPARE(MeetingWindowTestAccess::toolBar(window())->buttonTitle(0, 1, OvToolBarButtonTypeHost), title);
    QCOMPARE(grid->layoutMode(), mode);
}

TAMARO_TEST_MAIN(TestMeetingCallRoad)
#include "tst_meetingcallroad.moc"
