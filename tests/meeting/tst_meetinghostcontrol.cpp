/*
 * Runs a whole meeting window on a fake engine and checks how it reacts to the host's orders, the
 * waiting room, device errors and clicks on its status icons. The in-call tests share one path:
 * dial() starts a call, play() or playMgmt() feeds in an engine callback, and the checks read the
 * window through MeetingWindowTestAccess, the current toast or the calls the engine recorded. A
 * few tests call the text and parsing functions directly. Each test gets a new MeetingWindowKit,
 * but the toast, the cache and the click clock belong to the process and have to be set or cleared
 * separately.
 */
#include "meetingwindowfixture.h"

#include <applanguage.h>
#include <cachekeys.h>
#include <dialogfactory.h>
#include <meetingnotifywidget.h>
#include <meetingstatewidget.h>
#include <networkcellwidget.h>
#include <networkdatashow.h>
#include <ovbubblewidget.h>
#include <ovmeetingdataprovider.h>
#include <ovtoast.h>
#include <ovtoolbarcontroller.h>
#include <waitingroombubbleview.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

using namespace RookSDK;

namespace {

// The state of an accepted call, where onHold alone chooses between waiting room and meeting. The
// number should be the one that was dialled. A test that needs another outcome changes the
// returned copy, as conflictAnswers() does with callState 1.
OvCallStateInfo connectedState(bool onHold, const char *number = "100200303")
{
    OvCallStateInfo info;
    info.callState = 0;
    info.number = number;
    info.displayName = "Waiting room meeting";
    info.meetingId = "m-3";
    info.onHold = onHold;
    info.confNumberMark = true;
    info.waitingTip = "请稍等，主持人稍后邀请您入会";
    info.remoteText = "100200303@CONFNO";
    return info;
}

// Line breaks are taken out so that expected texts can be written on one line wherever the toast
// wraps. No toast gives an empty string, which lets a table row write "" for "nothing was said".
QString currentToastText()
{
    OvToastDialog *toast = OvToast::instance()->currentToast();
    return toast ? toast->label()->text().remove(QLatin1Char('\n')) : QString();
}

// An in-meeting prompt of DialogFactory on screen.
bool promptShown(int kind)
{
    // A short run of the event loop, so that a prompt shown or closed through queued events has
    // settled before the search.
    QTest::qWait(5);
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        // Prompts are told apart by object name, DialogFactory_ followed by the kind. Visibility
        // is tested too, because a hidden top-level widget is still in the list.
        if (widget->objectName() == QStringLiteral("DialogFactory_%1").arg(kind) && widget->isVisible())
            return true;
    }
    return false;
}

// Returns a reference to one static variable, so that a test can set and advance the time that
// readSteppedClock() then reports to the window.
qint64 &steppedClock()
{
    static qint64 now = 0;
    return now;
}

// A plain function, because setClickClock() is given its address. Time stands still between clicks
// unless a test moves it, which makes gaps exact to the millisecond.
qint64 readSteppedClock()
{
    return steppedClock();
}

} // namespace

class TestMeetingHostControl : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        MeetingWindowKit::prepareProcess();
        // The expected texts are written in Chinese, so the language is fixed here and does not
        // depend on the machine.
        setCurrentAppLanguage(QStringLiteral("zh_CN"));
    }
    void init();
    void cleanup()
    {
        // The clock is set on the class and not on one window, so dropping the kit would not take
        // it back and a stepped clock would reach the next test.
        MeetingWindow::setClickClock(nullptr);
        m_kit.reset();
    }

    void holdInAndOut_data();
    void holdInAndOut();
    void waitingBubble_data();
    void waitingBubble();
    void conflictAnswers_data();
    void conflictAnswers();
    void forcedMuteThenRaisedHandThenWithdrawn();
    void mutePolicyNotices_data();
    void mutePolicyNotices();
    void listeningPermissionToastsOnce();
    void cameraOrders_data();
    void cameraOrders();
    void unmuteRequestAnswersWithItsOwnFields();
    void malformedUnmuteRequestGivesAnEmptyMap();
    void requestNotice_data();
    void requestNotice();
    void titles_data();
    void titles();
    void rename();
    void deviceErrors_data();
    void deviceErrors();
    void howlingGuard_data();
    void howlingGuard();
    void networkLevels_data();
    void networkLevels();
    void networkIconDoubleClick_data();
    void networkIconDoubleClick();
    void voiceEnhancementClickToggles();
    void lockTipNamesTheEncryption();

private:
    // The state is captured by value, so the step carries its own copy and does not depend on the
    // caller's variable.
    void play(const OvCallStateInfo &state)
    {
        m_kit->play({[state](IRookSDKCallbacks &c) { c.onCallStateChanged(state); }});
    }
    // An empty muteMic or muteSpk stands for an update that says nothing about that device, so a
    // test can change one of them and leave the other out.
    void playMgmt(const char *muteMic, bool disableMute, const char *muteSpk = "")
    {
        OvConfMgmtInfo mgmt;
        mgmt.muteMic = muteMic;
        mgmt.disableMute = disableMute;
        mgmt.muteSpk = muteSpk;
        m_kit->play({[mgmt](IRookSDKCallbacks &c) { c.onConfMgmtChanged(mgmt); }});
    }
    // The default number is the same as in connectedState(), so dial() followed by
    // play(connectedState(...)) speaks of one call. Tests with another number pass it to both.
    void dial(const char *number = "100200303") { m_kit->kit->makeCall(callTo(QString::fromLatin1(number))); }
    MeetingWindow *window() const { return m_kit->window; }
    OvToolBarController *bar() const { return MeetingWindowTestAccess::toolBar(window()); }

    std::unique_ptr<MeetingWindowKit> m_kit;
};

void TestMeetingHostControl::init()
{
    m_kit = std::make_unique<MeetingWindowKit>();
    // The toast is a singleton that outlives the kit; without this, a text left by the previous
    // test could be read as this one's.
    OvToast::instance()->hideToast();
}

void TestMeetingHostControl::holdInAndOut_data()
{
    QTest::addColumn<QString>("scheduleId");
    QTest::addColumn<bool>("timeShown");
    QTest::newRow("instant meeting") << QString() << false;
    QTest::newRow("scheduled meeting") << QStringLiteral("SCH-7") << true;
}

void TestMeetingHostControl::holdInAndOut()
{
    QFETCH(QString, scheduleId);
    QFETCH(bool, timeShown);
    // Set in both rows, so the schedule id alone decides whether the waiting room shows the time.
    m_kit->kit->setStartScheduledStartTime(QStringLiteral("2026-12-17 10:00"));
    OvMakeCallInfo call = callTo(QStringLiteral("100200303"));
    call.scheduleId = scheduleId;
    m_kit->kit->makeCall(call);
    // Dialling makes engine calls of its own. Clearing them lets the counts below speak only of
    // the move into the waiting room; the same is done again before the move back.
    m_kit->engine()->clearCalls();
    play(connectedState(true));
    MeetingStateWidget *pages = MeetingWindowTestAccess::statePages(window());
    QCOMPARE(pages->page(), int(MeetingStateWidget::WaitingRoom));
    QCOMPARE(window()->findChild<QLabel *>(QStringLiteral("lb_tips"))->text(),
             QStringLiteral("请稍等，主持人稍后邀请您入会"));
    const QVector<FakeCall> toWaiting = m_kit->engine()->callsNamed(QStringLiteral("changeCallMode"));
    QCOMPARE(toWaiting.size(), 1);
    // The second argument carries the mode: 7 on the way into the waiting room and 0 on the way
    // back.
    QCOMPARE(toWaiting.first().args.value(1).toInt(), 7);
    QCOMPARE(window()->findChild<QWidget *>(QStringLiteral("wgt_time"))->isVisibleTo(pages), timeShown);
    if (timeShown)
        QCOMPARE(window()->findChild<QLabel *>(QStringLiteral("lb_meeting_time"))->text(),
                 QStringLiteral("2026-12-17 10:00"));

    m_kit->engine()->clearCalls();
    play(connectedState(false));
    QCOMPARE(pages->page(), int(MeetingStateWidget::None));
    const QVector<FakeCall> back = m_kit->engine()->callsNamed(QStringLiteral("changeCallMode"));
    QCOMPARE(back.size(), 1);
    QCOMPARE(back.first().args.value(1).toInt(), 0);
}

// Each row feeds its counts in one after the other. timerKept compares the timer after the first
// count with the one at the end and is read only where a bubble is expected, so its value has no
// effect in rows with -1.
void TestMeetingHostControl::waitingBubble_data()
{
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<bool>("host");
    QTest::addColumn<bool>("neverPrompt");
    QTest::addColumn<int>("shownCount"); // -1: no bubble
    QTest::addColumn<bool>("timerKept");
    QTest::newRow("a rise shows") << QList<int>{2} << true << false << 2 << true;
    QTest::newRow("zero releases") << QList<int>{2, 0} << true << false << -1 << false;
    QTest::newRow("the same count twice") << QList<int>{2, 2} << true << false << 2 << true;
    QTest::newRow("a rise restarts the timer") << QList<int>{2, 3} << true << false << 3 << false;
    QTest::newRow("a fall keeps the timer") << QList<int>{3, 2} << true << false << 2 << true;
    QTest::newRow("not host") << QList<int>{2} << false << false << -1 << true;
    QTest::newRow("never prompt") << QList<int>{2, 5} << true << true << -1 << false;
}

void TestMeetingHostControl::waitingBubble()
{
    QFETCH(QList<int>, counts);
    QFETCH(bool, host);
    QFETCH(bool, neverPrompt);
    QFETCH(int, shownCount);
    QFETCH(bool, timerKept);
    dial();
    play(connectedState(false));
    // Co-chair rights stand for "host" here; without them the same count brings no bubble.
    m_kit->adaptor()->coChair.store(host);
    QTimer *firstTimer = nullptr;
    for (int i = 0; i < counts.size(); ++i) {
        // The choice falls between the two counts: 2 has already shown a bubble, which must go,
        // and the 5 that follows must not bring it back.
        if (i == 1 && neverPrompt)
            MeetingWindowTestAccess::neverPrompt(window());
        MeetingWindowTestAccess::refreshBubble(window(), counts.at(i));
        // The timer object itself is remembered. From 2 to 3 a different one has to be in place at
        // the end, so the newcomer gets the full time; from 3 to 2 the old one goes on running.
        if (i == 0)
            firstTimer = MeetingWindowTestAccess::bubbleTimer(window());
    }
    WaitingRoomBubbleView *bubble = MeetingWindowTestAccess::bubble(window());
    QCOMPARE(bubble != nullptr, shownCount >= 0);
    if (shownCount >= 0) {
        QCOMPARE(MeetingWindowTestAccess::waitingCount(window()), shownCount);
        QVERIFY(bubble->isVisible());
        QCOMPARE(MeetingWindowTestAccess::bubbleTimer(window()) == firstTimer, timerKept);
        QVERIFY(MeetingWindowTestAccess::bubbleTimer(window())->isSingleShot());
        // The bubble's time is 20 seconds, run once.
        QCOMPARE(MeetingWindowTestAccess::bubbleTimer(window())->interval(), 20000);
    }
}

// The call was refused because another meeting is in the way. Two answers can follow, the query
// for that meeting and the result of ending it, and either one ends the call when its code is not
// 0.
void TestMeetingHostControl::conflictAnswers_data()
{
    QTest::addColumn<bool>("query");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("ends");
    QTest::newRow("query answered") << true << 0 << false;
    QTest::newRow("query failed") << true << 12 << true;
    QTest::newRow("other meeting ended") << false << 0 << false;
    QTest::newRow("ending failed") << false << 12 << true;
}

void TestMeetingHostControl::conflictAnswers()
{
    QFETCH(bool, query);
    QFETCH(int, code);
    QFETCH(bool, ends);
    dial("100200304");
    // An accepted state turned into a refusal. This reason makes the window ask the engine once
    // about the other meeting.
    OvCallStateInfo refused = connectedState(false, "100200304");
    refused.callState = 1;
    refused.disconnectReason = "CHARGE:670";
    play(refused);
    QCOMPARE(m_kit->callCount("queryMeetingConlictInfo"), 1);
    // Forgets the first dial, so that a makeCall counted below can only be the re-dial.
    m_kit->engine()->clearCalls();
    if (query) {
        OvMeetingConlictInfo info;
        info.code = code;
        info.meetingId = "MTG-100200300";
        info.number = "100200300";
        info.title = "演示用户的会议室";
        m_kit->play({[info](IRookSDKCallbacks &c) { c.onGetMeetingConlictInfoResult(info); }});
        QCOMPARE(promptShown(ConflictMeeting), code == 0);
        if (code == 0) {
            // Its confirm ends the other meeting.
            window()->onDialogClicked(ConflictMeeting, 1);
            // value(0) gives an empty entry when nothing was recorded, so a missing call fails the
            // comparison instead of reading past the end. The id has to be the one from the
            // query's answer, not the number dialled.
            QCOMPARE(m_kit->engine()
                         ->callsNamed(QStringLiteral("endConlictMeeting"))
                         .value(0)
                         .args.value(0)
                         .toByteArray(),
                     QByteArray("MTG-100200300"));
        }
    } else {
        OvBaseResult result;
        result.code = code;
        m_kit->play({[result](IRookSDKCallbacks &c) { c.onEndMeetingConflictResult(result); }});
        // The re-dial does not ring: the engine's connecting state drives the pages.
        QCOMPARE(m_kit->callCount("makeCall"), code == 0 ? 1 : 0);
        QCOMPARE(m_kit->callCount("startPlayWavFile"), 0);
    }
    // A failed answer finishes the call and leaves the same end reason in the cache, whichever of
    // the two answers it was.
    QCOMPARE(MeetingWindowTestAccess::finishing(window()), ends);
    if (ends)
        QCOMPARE(OvCache::instance()->getString(cacheKeyMeetingResumeEndReason()),
                 QStringLiteral("STATE:200"));
}

// The microphone button's meaning depends on its state. Under a forced mute it is 3, a press asks
// to speak and makes it 4, and a second press takes the request back to 3. The microphone is never
// opened by these presses.
void TestMeetingHostControl::forcedMuteThenRaisedHandThenWithdrawn()
{
    dial("100200300");
    play(connectedState(false, "100200300"));
    playMgmt("forcemute", true);
    QCOMPARE(bar()->audioState(), 3);
    QCOMPARE(currentToastText(),
             QStringLiteral("主持人已强制静音，如需发言，请点击\"举手发言\"按钮请求主持人同意"));
    MeetingWindowTestAccess::pressMicrophone(window()); // raise the hand
    QCOMPARE(bar()->audioState(), 4);
    QCOMPARE(currentToastText(), QStringLiteral("发言请求已发送，请等待主持人同意"));
    QCOMPARE(m_kit->callCount("sendSpeakingRequest"), 1);
    // Cleared so that the last check proves that withdrawing says nothing; the toast of the raised
    // hand would otherwise still be there.
    OvToast::instance()->hideToast();
    MeetingWindowTestAccess::pressMicrophone(window()); // withdraw it
    QCOMPARE(bar()->audioState(), 3);
    QVERIFY(currentToastText().isEmpty());
}

// The host is told what happened to the microphone, a participant who did it. A state of -1 means
// the row does not check the button.
void TestMeetingHostControl::mutePolicyNotices_data()
{
    QTest::addColumn<QByteArray>("muteMic");
    QTest::addColumn<bool>("host");
    QTest::addColumn<bool>("minimised");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("toast");
    QTest::newRow("muted, participant") << QByteArray("mute") << false << false << 2 << "您已被主持人静音";
    QTest::newRow("muted, host") << QByteArray("mute") << true << false << 2 << "麦克风已静音";
    QTest::newRow("unmuted, participant")
        << QByteArray("unmute") << false << false << 1 << "您已被主持人取消静音";
    QTest::newRow("unmuted, host") << QByteArray("unmute") << true << false << 1 << "麦克风已开启";
    QTest::newRow("minimised: no word") << QByteArray("mute") << false << true << 2 << "";
    QTest::newRow("a repeat: no word") << QByteArray("") << false << false << -1 << "";
}

void TestMeetingHostControl::mutePolicyNotices()
{
    QFETCH(QByteArray, muteMic);
    QFETCH(bool, host);
    QFETCH(bool, minimised);
    QFETCH(int, state);
    QFETCH(QString, toast);
    dial("100200300");
    play(connectedState(false, "100200300"));
    m_kit->adaptor()->hostByPassword.store(host);
    // Only the flag is set and the window is not really minimised. The button must still follow
    // the host's order, but without a toast.
    MeetingWindowTestAccess::setMinimizedFlag(window(), minimised);
    OvToast::instance()->hideToast();
    // Starts from a state that no row expects, so a 1 or 2 afterwards can only come from the
    // update.
    bar()->setAudioState(0);
    playMgmt(muteMic.constData(), false);
    if (state > 0)
        QCOMPARE(bar()->audioState(), state);
    QCOMPARE(currentToastText(), toast);
}

// The notice belongs to the change from "on" to "off", not to the value. The first update gives
// the window something to change from, and the repeated "off" has to stay silent.
void TestMeetingHostControl::listeningPermissionToastsOnce()
{
    dial("100200300");
    play(connectedState(false, "100200300"));
    playMgmt("", false, "on");
    playMgmt("", false, "off");
    QCOMPARE(currentToastText(), QStringLiteral("您已被主持人允许收听"));
    OvToast::instance()->hideToast();
    playMgmt("", false, "off");
    QVERIFY(currentToastText().isEmpty());
}

// A forced order is carried out and announced, in other words for the host; an order that is not
// forced opens a prompt and shows no toast.
void TestMeetingHostControl::cameraOrders_data()
{
    QTest::addColumn<bool>("forced");
    QTest::addColumn<bool>("direct");
    QTest::addColumn<bool>("host");
    QTest::addColumn<QString>("toast");
    QTest::addColumn<bool>("prompt");
    QTest::newRow("forced, participant") << true << false << false << "主持人已强制关闭您的摄像头" << false;
    QTest::newRow("forced, host") << true << false << true << "摄像头已关闭" << false;
    QTest::newRow("asked") << false << false << false << "" << true;
}

void TestMeetingHostControl::cameraOrders()
{
    QFETCH(bool, forced);
    QFETCH(bool, direct);
    QFETCH(bool, host);
    QFETCH(QString, toast);
    QFETCH(bool, prompt);
    dial("100200300");
    play(connectedState(false, "100200300"));
    m_kit->adaptor()->hostByPassword.store(host);
    OvToast::instance()->hideToast();
    OvMeetingControlMuteChangeParam order;
    order.forced = forced;
    order.direct = direct;
    m_kit->play({[order](IRookSDKCallbacks &c) { c.onMeetingControlVideoMuteActionChange(order); }});
    QCOMPARE(currentToastText(), toast);
    QCOMPARE(promptShown(HostRequestsCamera), prompt);
    // The local video is marked as muted without waiting for an answer from the user. A mere
    // request leaves that to the prompt, so nothing is checked for it.
    if (forced)
        QVERIFY(MeetingWindowTestAccess::data(window())->localVideoInfo().vm);
}

// The window keeps the host's request until it is answered. The answer takes its fields from
// there: it is given an empty map, yet the engine receives m-1 and e1. Answering uses the request
// up.
void TestMeetingHostControl::unmuteRequestAnswersWithItsOwnFields()
{
    dial("100200300");
    play(connectedState(false, "100200300"));
    m_kit->play({[](IRookSDKCallbacks &c) {
        c.onMeetingControlMuteActionChange(
            R"({"meetingId":"m-1","confUri":"conf@x","uri":"me@x","encryption":"e1"})");
    }});
    m_kit->engine()->clearCalls();
    window()->onSgUnmuteAction(QVariantMap());
    const QVector<FakeCall> answers =
        m_kit->engine()->callsNamed(QStringLiteral("meetingControlMuteRequest"));
    QCOMPARE(answers.size(), 1);
    QCOMPARE(answers.first().args.value(0).toByteArray(), QByteArray("m-1"));
    QCOMPARE(answers.first().args.value(3).toByteArray(), QByteArray("e1"));
    // A second answer without a new request sends nothing.
    window()->onSgUnmuteAction(QVariantMap());
    QCOMPARE(m_kit->callCount("meetingControlMuteRequest"), 1);
}

// Both broken text and valid JSON that is not an object, such as an array, give an empty map, so a
// caller can test for isEmpty() without telling the two apart.
void TestMeetingHostControl::malformedUnmuteRequestGivesAnEmptyMap()
{
    QVERIFY(unmuteRequestFromJson(QStringLiteral("{not json")).isEmpty());
    QVERIFY(unmuteRequestFromJson(QStringLiteral("[1,2]")).isEmpty());
    QCOMPARE(unmuteRequestFromJson(QStringLiteral(R"({"uri":"a"})")).value(QStringLiteral("uri")).toString(),
             QStringLiteral("a"));
}

// One request names the person only; from two on the number is added. The wording also depends on
// the language passed in, not on the interface's current language.
void TestMeetingHostControl::requestNotice_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("pending");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("text");
    QTest::newRow("one") << "Alice" << 1 << "zh_CN"
                         << "Alice申请发言";
    QTest::newRow("two") << "Alice" << 2 << "zh_CN"
                         << "Alice等2人申请发言";
    QTest::newRow("two, en-US form") << "Alice" << 2 << "en-US"
                                     << "Alice2人申请发言";
}

void TestMeetingHostControl::requestNotice()
{
    QFETCH(QString, name);
    QFETCH(int, pending);
    QFETCH(QString, language);
    QFETCH(QString, text);
    QCOMPARE(speakRequestNotice(name, pending, language), text);
    // Eighty wide letters are more than the notice has room for, so the name has to be cut and end
    // in an ellipsis, U+2026.
    const QString longName(80, QLatin1Char('W'));
    QVERIFY(speakRequestNotice(longName, 1, language).contains(QChar(0x2026)));
}

// The order of precedence is group name, room name, meeting name. The number is added in brackets
// when asked for, but not a second time if the name already has it, and not at all to a breakout
// group.
void TestMeetingHostControl::titles_data()
{
    QTest::addColumn<QString>("meetingName");
    QTest::addColumn<QString>("roomName");
    QTest::addColumn<QString>("groupName");
    QTest::addColumn<bool>("withKey");
    QTest::addColumn<QString>("label");
    QTest::newRow("plain") << "周会"
                           << ""
                           << "" << false << "周会";
    QTest::newRow("with the key") << "周会"
                                  << ""
                                  << "" << true << "周会(100200300)";
    QTest::newRow("room name first") << "周会"
                                     << "产品部会议室"
                                     << "" << true << "产品部会议室(100200300)";
    QTest::newRow("key already in brackets") << "周会(100200300)"
                                             << ""
                                             << "" << true << "周会(100200300)";
    QTest::newRow("breakout group") << "周会"
                                    << ""
                                    << "第一组" << true << "第一组";
}

void TestMeetingHostControl::titles()
{
    QFETCH(QString, meetingName);
    QFETCH(QString, roomName);
    QFETCH(QString, groupName);
    QFETCH(bool, withKey);
    QFETCH(QString, label);
    MeetingTitleInput input;
    input.number = QStringLiteral("100200300");
    input.meetingName = meetingName;
    input.roomName = roomName;
    input.groupName = groupName;
    input.withKey = withKey;
    // The function needs the metrics to measure text; the names here are short enough to come back
    // whole.
    const QFontMetrics metrics(QApplication::font());
    QCOMPARE(composeMeetingTitle(input, metrics).label, label);
}

// A new name passes two stages: the meeting must permit it before a request is sent, and the local
// name and the success toast are checked once the engine has answered.
void TestMeetingHostControl::rename()
{
    dial("100200300");
    play(connectedState(false, "100200300"));
    MeetingWindowTestAccess::setNameChangeable(window(), false);
    MeetingWindowTestAccess::rename(window(), QStringLiteral("新名字"));
    QCOMPARE(currentToastText(), QStringLiteral("本地不支持修改名称"));
    // A refused rename ends at the toast and does not reach the engine.
    QCOMPARE(m_kit->callCount("setUserNameInMeeting"), 0);
    // A stale permission of another meeting changes nothing.
    window()->onMeetingControlNameChangable(QStringLiteral("other"), true);
    MeetingWindowTestAccess::rename(window(), QStringLiteral("新名字"));
    QCOMPARE(m_kit->callCount("setUserNameInMeeting"), 0);
    MeetingWindowTestAccess::setNameChangeable(window(), true);
    MeetingWindowTestAccess::rename(window(), QStringLiteral("新名字"));
    QCOMPARE(m_kit->callCount("setUserNameInMeeting"), 1);
    // A result left at its defaults counts as success.
    OvBaseResult ok;
    m_kit->play({[ok](IRookSDKCallbacks &c) { c.onSetUserNameInMeetingResult(ok); }});
    QCOMPARE(QString::fromUtf8(MeetingWindowTestAccess::data(window())->localVideoInfo().displayName.c_str()),
             QStringLiteral("新名字"));
    QCOMPARE(currentToastText(), QStringLiteral("改名成功"));
    // A result with no request pending is ignored.
    OvToast::instance()->hideToast();
    m_kit->play({[ok](IRookSDKCallbacks &c) { c.onSetUserNameInMeetingResult(ok); }});
    QVERIFY(currentToastText().isEmpty());
}

// By the row names, device 0 is the camera and 1 the microphone, and error 3 means busy and 2
// refused. Busy gives a toast, refused a permission prompt, and a hidden window or another error
// gives neither.
void TestMeetingHostControl::deviceErrors_data()
{
    QTest::addColumn<int>("devType");
    QTest::addColumn<int>("error");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<QString>("toast");
    QTest::addColumn<int>("prompt");
    QTest::newRow("camera busy") << 0 << 3 << true << "摄像头已被其他应用占用，请先关闭其他应用的摄像头"
                                 << -1;
    QTest::newRow("camera refused") << 0 << 2 << true << "" << int(CameraPermission);
    QTest::newRow("microphone refused") << 1 << 2 << true << "" << int(MicrophonePermission);
    QTest::newRow("window hidden") << 0 << 3 << false << "" << -1;
    QTest::newRow("other error") << 0 << 1 << true << "" << -1;
}

void TestMeetingHostControl::deviceErrors()
{
    QFETCH(int, devType);
    QFETCH(int, error);
    QFETCH(bool, visible);
    QFETCH(QString, toast);
    QFETCH(int, prompt);
    dial("100200300");
    play(connectedState(false, "100200300"));
    window()->setVisible(visible);
    OvToast::instance()->hideToast();
    // Joining the call may already have touched the audio, so earlier calls are dropped before
    // stopAudioCapture is looked for.
    m_kit->engine()->clearCalls();
    MeetingDeviceError param;
    param.devType = devType;
    param.error = error;
    window()->onDeviceError(param);
    QCOMPARE(currentToastText(), toast);
    // Both permission prompts are looked for in each row, so a prompt for the wrong device fails
    // as well as a missing one.
    for (int kind : {int(CameraPermission), int(MicrophonePermission)})
        QCOMPARE(promptShown(kind), kind == prompt);
    if (devType == 1 && error == 2)
        QVERIFY(m_kit->callCount("stopAudioCapture") >= 1);
}

// Three conditions have to hold together: the setting is on, howling is detected and someone else
// is in the meeting. Each of the last three rows takes away one of them.
void TestMeetingHostControl::howlingGuard_data()
{
    QTest::addColumn<bool>("autoMute");
    QTest::addColumn<bool>("detected");
    QTest::addColumn<int>("endpoints");
    QTest::addColumn<bool>("fires");
    QTest::newRow("fires") << true << true << 3 << true;
    QTest::newRow("setting off") << false << true << 3 << false;
    QTest::newRow("not detected") << true << false << 3 << false;
    QTest::newRow("alone") << true << true << 1 << false;
}

void TestMeetingHostControl::howlingGuard()
{
    QFETCH(bool, autoMute);
    QFETCH(bool, detected);
    QFETCH(int, endpoints);
    QFETCH(bool, fires);
    dial("100200300");
    play(connectedState(false, "100200300"));
    // The guard takes the number of endpoints from the conference info, so that has to arrive
    // before the detection; 1 means nobody but the local user.
    OvConfInfo info;
    info.totalEpCount = endpoints;
    m_kit->play({[info](IRookSDKCallbacks &c) { c.onConfInfoChanged(info); }});
    // The cache is shared by the process, so each row writes its own value and does not rely on a
    // default.
    OvCache::instance()->set(autoMute, cacheKeyEchoAutoMute());
    m_kit->engine()->clearCalls();
    window()->onHowlingDetected(detected);
    QCOMPARE(MeetingWindowTestAccess::howlingActive(window()), fires);
    QCOMPARE(MeetingWindowTestAccess::dialogs(window())->isDialogOpen(HowlingDetected), fires);
    const QVector<FakeCall> volumes = m_kit->engine()->callsNamed(QStringLiteral("setSpeakerVolume"));
    QCOMPARE(volumes.size(), fires ? 1 : 0);
    if (!fires)
        return;
    QCOMPARE(volumes.first().args.value(0).toInt(), 0);
    // Leaving the guard gives the speaker its volume back.
    MeetingWindowTestAccess::restartHowling(window());
    QVERIFY(!MeetingWindowTestAccess::howlingActive(window()));
    // Two calls in all: the one that set the speaker to 0 and the one that restores it.
    QCOMPARE(m_kit->callCount("setSpeakerVolume"), 2);
}

// Levels 1 and 3 are shown as they are, while 0, 5 and -1 all end up as 4. The icon must not be
// handed a number it has no picture for.
void TestMeetingHostControl::networkLevels_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("shown");
    QTest::newRow("0") << 0 << 4;
    QTest::newRow("1") << 1 << 1;
    QTest::newRow("3") << 3 << 3;
    QTest::newRow("5") << 5 << 4;
    QTest::newRow("-1") << -1 << 4;
}

// No call is needed: the level goes straight to the handler, and the result is read from the
// icon's "level" property.
void TestMeetingHostControl::networkLevels()
{
    QFETCH(int, level);
    QFETCH(int, shown);
    window()->onNetworkIndicatorLevel(level);
    QCOMPARE(window()->findChild<QWidget *>(QStringLiteral("bt_net_level"))->property("level").toInt(),
             shown);
}

// The limit is exclusive: two clicks 999 ms apart are a double click, and at exactly 1000 ms they
// no longer are.
void TestMeetingHostControl::networkIconDoubleClick_data()
{
    QTest::addColumn<int>("gapMs");
    QTest::addColumn<bool>("opens");
    QTest::newRow("999 ms") << 999 << true;
    QTest::newRow("1000 ms") << 1000 << false;
}

void TestMeetingHostControl::networkIconDoubleClick()
{
    QFETCH(int, gapMs);
    QFETCH(bool, opens);
    // Set before the first click, so both times of a pair come from the same clock; cleanup()
    // takes it back.
    MeetingWindow::setClickClock(&readSteppedClock);
    m_kit->engine()->statistics.sendBandwidth = 2048;
    // For the first row the clicks fall at 50000 and 50999 and open the window. For the second
    // they fall at 50000 and 51000 and do not.
    steppedClock() = 50000;
    MeetingWindowTestAccess::clickNetworkIcon(window());
    steppedClock() += gapMs;
    MeetingWindowTestAccess::clickNetworkIcon(window());
    NetWorkDataShow *statistics = MeetingWindowTestAccess::statistics(window());
    QCOMPARE(statistics != nullptr, opens);
    if (opens) {
        QVERIFY(statistics->isVisible());
        // The window reads the meeting's own adaptor.
        statistics->onTimeout();
        auto *send = qobject_cast<NetworkCellWidget *>(statistics->table()->cellWidget(2, 1));
        QVERIFY(send);
        QCOMPARE(send->text(), QStringLiteral("2048"));
        // Stands for the user closing the window; the meeting window has to forget its pointer at
        // once.
        emit statistics->closeNetWorkDataShow();
        QVERIFY(!MeetingWindowTestAccess::statistics(window()));
        return;
    }
    // The late click starts a new pair: a double click after a lone click opens at once.
    steppedClock() += 100;
    // This click comes at 51100, only 100 ms after the one at 51000, so that late click must have
    // been kept as the start of a new pair.
    MeetingWindowTestAccess::clickNetworkIcon(window());
    QVERIFY(MeetingWindowTestAccess::statistics(window()));
    // Closes the window again, so it is not left open when the test ends.
    emit MeetingWindowTestAccess::statistics(window())->closeNetWorkDataShow();
}

// The real button is wired inside the meeting window and works without a call. The engine's
// argument is the reverse of the text: false for "on", true for "off".
void TestMeetingHostControl::voiceEnhancementClickToggles()
{
    auto *button = window()->findChild<QPushButton *>(QStringLiteral("bt_enhance_voice"));
    button->setText(QStringLiteral("个性化音频已关闭"));
    m_kit->engine()->clearCalls();
    button->click();
    QCOMPARE(button->text(), QStringLiteral("个性化音频已开启"));
    QCOMPARE(m_kit->engine()->callsNamed(QStringLiteral("pausePSE")).value(0).args.value(0).toBool(), false);
    button->click();
    QCOMPARE(button->text(), QStringLiteral("个性化音频已关闭"));
    QCOMPARE(m_kit->engine()->callsNamed(QStringLiteral("pausePSE")).value(1).args.value(0).toBool(), true);
}

// The encryption is read at each hover. The same call shows no tip at first and then shows one,
// although only the engine's statistics changed in between.
void TestMeetingHostControl::lockTipNamesTheEncryption()
{
    dial("100200301");
    play(connectedState(false, "100200301"));
    MeetingWindowTestAccess::hoverLock(window(), true);
    QVERIFY(!MeetingWindowTestAccess::lockBubble(window())); // not encrypted: no tip
    m_kit->engine()->statistics.encryption = "AES-256";
    MeetingWindowTestAccess::hoverLock(window(), true);
    OvBubbleWidget *bubble = MeetingWindowTestAccess::lockBubble(window());
    QVERIFY(bubble && bubble->isVisibleTo(bubble->parentWidget()));
    QCOMPARE(bubble->findChild<QLabel *>(QStringLiteral("text_label"))->text(),
             QStringLiteral("已经使用 AES-256 加密"));
    MeetingWindowTestAccess::hoverLock(window(), false);
    QVERIFY(!MeetingWindowTestAccess::lockBubble(window()));
}

TAMARO_TEST_MAIN(TestMeetingHostControl)
#include "tst_meetinghostcontrol.moc"
