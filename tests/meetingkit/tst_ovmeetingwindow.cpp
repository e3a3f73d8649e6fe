/*
 * Drives a meeting window against an engine fixture and recording layout windows, and checks what
 * reaches the data provider, the windows' journal and the engine's recorded calls. Most tests
 * build the window on the fixture's adaptor and call setWindowMode, which creates the layout
 * windows, before doing anything else. Many then clear the journal, so that only entries caused by
 * the step under test are compared. Journal entries are plain strings such as "meeting:data:2" or
 * "meeting:window:25", and the tests select them by substring.
 */
#include "meetingkitfixture.h"

#include <ovmeetingdataprovider.h>
#include <ovmeetingwindowimpl.h>

#include <QSignalSpy>
#include <QtTest>

#include <functional>

using Setter = std::function<void(OvMeetingWindow &)>;
using Applied = std::function<bool(const OvMeetingDataProvider &)>;
// Test table columns carry their values by meta type, so both std::function aliases must be
// declared before addColumn and QFETCH can use them.
Q_DECLARE_METATYPE(Setter)
Q_DECLARE_METATYPE(Applied)

class TestOvMeetingWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { MeetingKitEngine::prepareProcess(); }
    void init();
    void cleanup();

    void everySetterSendsOneDataEvent_data();
    void everySetterSendsOneDataEvent();
    void emptyTopicChangesNothing();
    void missingWhiteboardFolderIsRefused();
    void windowModeChoosesTheWindows_data();
    void windowModeChoosesTheWindows();
    void invitationInShareJoinModeIsDeclined();
    void invitationInNormalModeRings();
    void finishedMeetingIsReportedAndStaysFinished();
    void closeWindowQuitsOnlyWithTheQuitForm_data();
    void closeWindowQuitsOnlyWithTheQuitForm();
    void factoryMakesTheWindowsOfTheMode();

private:
    QStringList meetingDataEvents() const;

    // Lends its adaptor as a raw pointer to the windows under test, so it has to outlive them.
    std::unique_ptr<MeetingKitEngine> m_kit;
    std::unique_ptr<LayoutWindowFixture> m_windows;
};

// Runs before every test function and every data row, so journals, created windows and engine
// calls never carry over from one row to the next.
void TestOvMeetingWindow::init()
{
    m_kit = std::make_unique<MeetingKitEngine>();
    m_windows = std::make_unique<LayoutWindowFixture>();
    m_windows->install();
}

void TestOvMeetingWindow::cleanup()
{
    // No event loop runs here, so pending deleteLater requests are delivered by hand while both
    // fixtures still exist. The fixtures then go in the reverse order of init().
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_windows.reset();
    m_kit.reset();
}

QStringList TestOvMeetingWindow::meetingDataEvents() const
{
    return m_windows->journal.filter(QStringLiteral("meeting:data:"));
}

// Each row holds a setter call, the event number expected in the journal and a predicate on the
// provider. Rows whose predicate reads meetingConfig() expect event 2, those reading viewConfig()
// expect event 1.
void TestOvMeetingWindow::everySetterSendsOneDataEvent_data()
{
    QTest::addColumn<Setter>("setter");
    QTest::addColumn<int>("event");
    QTest::addColumn<Applied>("applied");
    using Data = const OvMeetingDataProvider &;
    // The typed parameters turn each lambda into a Setter or Applied first. Streamed directly, a
    // lambda would have its own type and not match the column.
    const auto row = [](const char *name, Setter setter, int event, Applied applied) {
        QTest::newRow(name) << setter << event << applied;
    };
    row(
        "start time", [](OvMeetingWindow &w) { w.setStartScheduledStartTime(QStringLiteral("9:00")); }, 2,
        [](Data d) { return d.meetingConfig().startScheduledStartTime == QLatin1String("9:00"); });
    row(
        "live url", [](OvMeetingWindow &w) { w.setLiveUrl(QStringLiteral("rtmp://x")); }, 2,
        [](Data d) { return d.meetingConfig().liveUrl == QLatin1String("rtmp://x"); });
    row(
        "topic", [](OvMeetingWindow &w) { w.setSchemeTopic(QStringLiteral("T")); }, 2,
        [](Data d) { return d.meetingConfig().schemeTopic == QLatin1String("T"); });
    row(
        "quit when finished", [](OvMeetingWindow &w) { w.setQuitWhenCallFinish(true); }, 2,
        [](Data d) { return d.meetingConfig().quitWhenCallFinish; });
    row(
        "invite link", [](OvMeetingWindow &w) { w.setInviteLink(QStringLiteral("L")); }, 2,
        [](Data d) { return d.meetingConfig().strInviteLink == QLatin1String("L"); });
    row(
        "title", [](OvMeetingWindow &w) { w.setMeetingTitle(QStringLiteral("M")); }, 2,
        [](Data d) { return d.meetingConfig().meetingTitle == QLatin1String("M"); });
    row(
        "camera flip unchanged", [](OvMeetingWindow &w) { w.setCameraFlip(false); }, 2,
        [](Data d) { return !d.meetingConfig().cameraFlip; });
    row(
        "invite visible", [](OvMeetingWindow &w) { w.setInviteVisible(false); }, 1,
        [](Data d) { return !d.viewConfig().inviteVisible; });
    row(
        "show invite link", [](OvMeetingWindow &w) { w.setShowInviteLink(false); }, 1,
        [](Data d) { return !d.viewConfig().showInviteLink; });
    row(
        "record button", [](OvMeetingWindow &w) { w.setRecordBtnVisible(false); }, 1,
        [](Data d) { return !d.viewConfig().recordBtnVisible; });
    row(
        "far-end camera", [](OvMeetingWindow &w) { w.setRemoteControlCameraBtnVisible(false); }, 1,
        [](Data d) { return !d.viewConfig().remoteControlCameraBtnVisible; });
    row(
        "keypad", [](OvMeetingWindow &w) { w.setKeyBoardBtnVisible(false); }, 1,
        [](Data d) { return !d.viewConfig().keyBoardBtnVisible; });
    row(
        "upload unchanged", [](OvMeetingWindow &w) { w.setAiVirtualBGSelfUploadVisible(true); }, 1,
        [](Data d) { return d.viewConfig().aiVirtualBGSelfUploadVisible; });
}

// Comparing with a one-element list checks number and kind together: the "live url" row passes
// only if the data entries are exactly "meeting:data:2", so a repeated or additional data event
// fails. The predicate then confirms that the value was stored.
void TestOvMeetingWindow::everySetterSendsOneDataEvent()
{
    QFETCH(Setter, setter);
    QFETCH(int, event);
    QFETCH(Applied, applied);
    OvMeetingWindowImpl window(m_kit->adaptor.get(), nullptr);
    window.setWindowMode(false);
    m_windows->journal.clear();
    setter(window);
    QCOMPARE(meetingDataEvents(), QStringList{QStringLiteral("meeting:data:%1").arg(event)});
    QVERIFY(applied(*window.controller()->dataProvider()));
}

void TestOvMeetingWindow::emptyTopicChangesNothing()
{
    OvMeetingWindowImpl window(m_kit->adaptor.get(), nullptr);
    window.setWindowMode(false);
    // A non-empty topic is stored first, so that an ignored empty topic can be told from one that
    // overwrote the old value.
    window.setSchemeTopic(QStringLiteral("kept"));
    m_windows->journal.clear();
    window.setSchemeTopic(QString());
    QVERIFY(meetingDataEvents().isEmpty());
    QCOMPARE(window.controller()->dataProvider()->meetingConfig().schemeTopic, QStringLiteral("kept"));
}

void TestOvMeetingWindow::missingWhiteboardFolderIsRefused()
{
    OvMeetingWindowImpl window(m_kit->adaptor.get(), nullptr);
    window.setWindowMode(false);
    QTemporaryDir folder;
    QVERIFY(window.setWhiteBoardSavePath(folder.path()));
    m_windows->journal.clear();
    // The subfolder is never created, so the call must return false, send no data event, leave the
    // earlier path in place and log a line containing "not exists".
    QVERIFY(!window.setWhiteBoardSavePath(folder.filePath(QStringLiteral("missing"))));
    QVERIFY(meetingDataEvents().isEmpty());
    QCOMPARE(window.controller()->dataProvider()->meetingConfig().whiteboardSavePath, folder.path());
    QVERIFY(!MeetingKitEngine::logLines().filter(QStringLiteral("not exists")).isEmpty());
}

void TestOvMeetingWindow::windowModeChoosesTheWindows_data()
{
    QTest::addColumn<bool>("shareJoin");
    QTest::addColumn<QStringList>("windows");
    QTest::newRow("normal") << false << QStringList{"float", "dual", "meeting", "bar"};
    QTest::newRow("share join") << true << QStringList{"meeting", "bar"};
}

void TestOvMeetingWindow::windowModeChoosesTheWindows()
{
    QFETCH(bool, shareJoin);
    QFETCH(QStringList, windows);
    OvMeetingWindowImpl window(m_kit->adaptor.get(), nullptr);
    window.setWindowMode(shareJoin);
    QStringList made;
    // The list is compared in creation order, so a change in the order of creation fails as well
    // as a missing window.
    for (const RecordingLayoutWindow *w : m_windows->made)
        made.append(w->name);
    QCOMPARE(made, windows);
    m_windows->journal.clear();
    window.showWindow();
    window.activateWindow();
    window.hideWindow();
    // The whole journal is compared, unfiltered: show, activate and hide must give 25, 27 and 26
    // on the meeting window, and the other windows must record nothing.
    QCOMPARE(m_windows->journal,
             (QStringList{"meeting:window:25", "meeting:window:27", "meeting:window:26"}));
}

void TestOvMeetingWindow::invitationInShareJoinModeIsDeclined()
{
    OvMeetingWindowImpl window(m_kit->adaptor.get(), nullptr);
    window.setWindowMode(true);
    m_windows->journal.clear();
    window.onMeetingInvited(QStringLiteral("Bob"), RookSDK::OvCallInfo(), false, false);
    // This substring matches entries of any window and also numbers that start with 2, such as 25,
    // so showing the window would fail the test as well as ringing.
    QVERIFY(m_windows->journal.filter(QStringLiteral(":window:2")).isEmpty());
    QCOMPARE(m_kit->engine->callsNamed(QStringLiteral("rejectCall")).size(), 1);
}

void TestOvMeetingWindow::invitationInNormalModeRings()
{
    OvMeetingWindowImpl window(m_kit->adaptor.get(), nullptr);
    window.setWindowMode(false);
    m_windows->journal.clear();
    RookSDK::OvCallInfo call;
    call.callerName = "Qm9i"; // "Bob"
    window.onMeetingInvited(QStringLiteral("Bob Li"), call, true, false);
    // The filter has no event number, so event 2 must be the only window event the meeting window
    // gets.
    QCOMPARE(m_windows->journal.filter(QStringLiteral("meeting:window:")), QStringList{"meeting:window:2"});
    const OvInviteInfo invite = window.controller()->dataProvider()->inviteInfo();
    QCOMPARE(invite.displayName, QStringLiteral("Bob Li"));
    // The display name is kept as passed, while the caller name arrives as Base64 and must be
    // stored decoded.
    QCOMPARE(invite.callerName, QStringLiteral("Bob"));
    QVERIFY(invite.videoMute);
    QVERIFY(!invite.cancelled);
    QVERIFY(m_kit->engine->callsNamed(QStringLiteral("rejectCall")).isEmpty());
}

void TestOvMeetingWindow::finishedMeetingIsReportedAndStaysFinished()
{
    OvMeetingWindowImpl window(m_kit->adaptor.get(), nullptr);
    window.setWindowMode(false);
    QSignalSpy finished(&window, &OvMeetingWindow::sigMeetingFinished);
    QSignalSpy accepted(&window, &OvMeetingWindow::sigAcceptedCall);
    QVERIFY(!window.isMeetingFinished());
    // The finish starts at the controller and must surface as the window's signal before this call
    // returns, since no events are processed in between.
    window.controller()->finishMeeting(QStringLiteral("STATE:200"));
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.first().value(0).toString(), QStringLiteral("STATE:200"));
    QVERIFY(window.isMeetingFinished());
    window.acceptCall(false, false);
    QCOMPARE(accepted.size(), 1);
}

void TestOvMeetingWindow::closeWindowQuitsOnlyWithTheQuitForm_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<int>("dropCalls");
    QTest::newRow("from login") << 1 << 0;
    QTest::newRow("from home") << 2 << 0;
    QTest::newRow("close and quit") << 3 << 1;
}

void TestOvMeetingWindow::closeWindowQuitsOnlyWithTheQuitForm()
{
    QFETCH(int, form);
    QFETCH(int, dropCalls);
    // Allocated on the heap because closeWindow() schedules the window's own deletion. The
    // QPointer turns null once that happens.
    QPointer<OvMeetingWindowImpl> window = new OvMeetingWindowImpl(m_kit->adaptor.get(), nullptr);
    window->setWindowMode(false);
    window->closeWindow(OvMeetingWindowCloseForm(form));
    QCOMPARE(m_kit->engine->callsNamed(QStringLiteral("dropCall")).size(), dropCalls);
    // Normal mode makes four windows (float, dual, meeting, bar), and each must be released
    // whatever the close form.
    QCOMPARE(m_windows->journal.filter(QStringLiteral(":release")).size(), 4);
    // The window must survive closeWindow() itself and disappear only when the deferred delete is
    // delivered.
    QVERIFY(window);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!window);
}

void TestOvMeetingWindow::factoryMakesTheWindowsOfTheMode()
{
    QPointer<OvMeetingWindow> window = OvMeetingWindow::create(true, nullptr);
    QVERIFY(window);
    // No setWindowMode call is made here: passing true to create() must already yield the two
    // share-join windows.
    QCOMPARE(m_windows->made.size(), 2);
    window->closeWindow(OvMK::OvMeetingWindowCloseForm_FromNone);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!window);
}

// The test class is declared in a .cpp, so its moc output is included below; the runner finds the
// test slots through that meta-object.
QTEST_MAIN(TestOvMeetingWindow)
#include "tst_ovmeetingwindow.moc"
