/*
 * Drives a controller against four kinds of fixture windows (float, dual, meeting, bar) and checks
 * which of them each event, data notice, stream list and video frame reaches, and in what order.
 * setWindowMode() makes the windows, so a test calls it before it looks one up by name. The
 * windows write what they receive to one shared journal as "window:kind:value" lines, which tests
 * clear after setup and then compare whole or through receiversOf(). Layout requests are read from
 * the engine's call list instead.
 */
#include "meetingkitfixture.h"

#include <ovmeetingcontroller.h>
#include <ovwindowcontroller.h>

#include <QtTest>

namespace {

// Keeps journal order and repeats, so comparing the result checks order and count as well as
// membership. "float:window:18" with ":window:18" gives "float". The leading colon in the suffix
// matters: a bare "8" would also match "window:18".
QStringList receiversOf(const QStringList &journal, const QString &what)
{
    QStringList names;
    for (const QString &line : journal) {
        if (line.endsWith(what))
            names.append(line.section(QLatin1Char(':'), 0, 0));
    }
    return names;
}

// The type is what a layout response reports as its value, so giving two streams the same id and
// different types shows which of them the response was built from.
RookSDK::OvVideoStreamInfo streamFor(const char *sourceId, int streamType = 0)
{
    RookSDK::OvVideoStreamInfo stream;
    stream.dataSourceId = sourceId;
    stream.videoState = 5;
    stream.streamType = streamType;
    return stream;
}

} // namespace

class TestOvWindowController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { MeetingKitEngine::prepareProcess(); }
    void init();
    void cleanup();

    void masksSelectWindowsByKind_data();
    void masksSelectWindowsByKind();
    void shareJoinModeMakesOnlyMeetingWindowAndSpeakerBar();
    void stateBitsFollowEventsEvenWithoutReceivers();
    void nestedEventIsDeliveredCompletelyFirst();
    void unclaimedStreamsLandInOrigin4AndWindowsWithoutStreamsGetAnEmptyResponse();
    void earlierWindowWinsAClaimedRenderTarget();
    void layoutRequestsAreSentOnlyWhenAWindowAsks();
    void framesGoToTheWindowsInReverseOrder();
    void releaseClosesEveryWindowOnceAndLaterEventsReachNobody();

private:
    // Members are destroyed in reverse order of declaration, so even without cleanup() the
    // controller would go before the windows and the adaptor it points to.
    std::unique_ptr<MeetingKitEngine> m_kit;
    std::unique_ptr<LayoutWindowFixture> m_windows;
    std::unique_ptr<OvMeetingController> m_controller;
};

// The windows are installed before a mode can be set, so the ones the controller makes are those
// that write to the journal. The controller gets a raw adaptor pointer, which m_kit must keep
// alive.
void TestOvWindowController::init()
{
    m_kit = std::make_unique<MeetingKitEngine>();
    m_windows = std::make_unique<LayoutWindowFixture>();
    m_windows->install();
    m_controller = std::make_unique<OvMeetingController>(m_kit->adaptor.get());
}

// Runs against the order of init(). The release test has already emptied m_controller, and reset()
// on an empty pointer does nothing.
void TestOvWindowController::cleanup()
{
    m_controller.reset();
    m_windows.reset();
    m_kit.reset();
}

// A mask is a sum of kind bits: 2 is the meeting window, 4 dual, 8 float and 16 the bar, so 24 = 8
// + 16 and 6 = 2 + 4. The value 32 reaches all four. Receivers stand in delivery order, not in the
// order of their bits, which is why mask 6 lists dual before meeting.
void TestOvWindowController::masksSelectWindowsByKind_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<QStringList>("receivers");
    QTest::newRow("none") << 0 << QStringList();
    QTest::newRow("meeting window") << 2 << QStringList{"meeting"};
    QTest::newRow("float and bar") << 24 << QStringList{"float", "bar"};
    QTest::newRow("meeting and dual") << 6 << QStringList{"dual", "meeting"};
    QTest::newRow("all") << 32 << QStringList{"float", "dual", "meeting", "bar"};
}

void TestOvWindowController::masksSelectWindowsByKind()
{
    QFETCH(int, mask);
    QFETCH(QStringList, receivers);
    m_controller->setWindowMode(OvMK::OvMeetingMode_Normal);
    m_windows->journal.clear();
    // Window events and data notices must obey the same mask, so each row checks both.
    m_controller->notifyWindows(WindowEvent_ShareStateChanged, mask);
    m_controller->notifyData(DataEvent_ConfMember, mask);
    QCOMPARE(receiversOf(m_windows->journal, QStringLiteral(":window:18")), receivers);
    QCOMPARE(receiversOf(m_windows->journal, QStringLiteral(":data:5")), receivers);
}

void TestOvWindowController::shareJoinModeMakesOnlyMeetingWindowAndSpeakerBar()
{
    m_controller->setWindowMode(OvMK::OvMeetingMode_ShareJoinMeeting);
    QCOMPARE(m_windows->made.size(), 2);
    m_windows->journal.clear();
    // 12 = 4 + 8 asks for dual and float. Neither exists in this mode, so nobody is told.
    m_controller->notifyWindows(WindowEvent_ShareStateChanged, 12);
    QCOMPARE(receiversOf(m_windows->journal, QStringLiteral(":window:18")), QStringList{});
    // A later mode change reaches the existing windows and makes none.
    m_controller->setWindowMode(OvMK::OvMeetingMode_Normal);
    QCOMPARE(m_windows->made.size(), 2);
    QCOMPARE(receiversOf(m_windows->journal, QStringLiteral(":mode")), (QStringList{"meeting", "bar"}));
}

// No mode is set and mask 0 selects nobody, so the bits can change only through the controller
// itself. Each pair of events sets and clears its own bit, and the initial bit outlives them both.
void TestOvWindowController::stateBitsFollowEventsEvenWithoutReceivers()
{
    QVERIFY(m_controller->testWindowState(OvMeetingNotifier::State_Initial));
    m_controller->notifyWindows(WindowEvent_CallCenterConnected, 0);
    QVERIFY(m_controller->testWindowState(OvMeetingNotifier::State_CallCenterConnected));
    m_controller->notifyWindows(WindowEvent_Minimized, 0);
    QVERIFY(m_controller->testWindowState(OvMeetingNotifier::State_Minimized));
    m_controller->notifyWindows(WindowEvent_RestoreRequested, 0);
    QVERIFY(!m_controller->testWindowState(OvMeetingNotifier::State_Minimized));
    m_controller->notifyWindows(WindowEvent_CallCenterClosed, 0);
    QVERIFY(!m_controller->testWindowState(OvMeetingNotifier::State_CallCenterConnected));
    QVERIFY(m_controller->testWindowState(OvMeetingNotifier::State_Initial));
}

void TestOvWindowController::nestedEventIsDeliveredCompletelyFirst()
{
    m_controller->setWindowMode(OvMK::OvMeetingMode_Normal);
    m_windows->byName("meeting")->onWindow = [this](int event) {
        // The nested event comes back to this same window, so without the check the handler would
        // go on sending.
        if (event == WindowEvent_RestoreRequested)
            m_controller->notifyWindows(WindowEvent_Restored, WindowKind_All);
    };
    m_windows->journal.clear();
    m_controller->notifyWindows(WindowEvent_RestoreRequested, WindowKind_All);
    // The meeting window sends 20 while 24 is still being handed out. All four windows get 20
    // before the bar gets 24, so the bar sees the two events in the opposite order from float and
    // dual.
    QCOMPARE(m_windows->journal,
             (QStringList{"float:window:24", "dual:window:24", "meeting:window:24", "float:window:20",
                          "dual:window:20", "meeting:window:20", "bar:window:20", "bar:window:24"}));
}

void TestOvWindowController::unclaimedStreamsLandInOrigin4AndWindowsWithoutStreamsGetAnEmptyResponse()
{
    m_controller->setWindowMode(OvMK::OvMeetingMode_Normal);
    m_windows->byName("meeting")->ownedIds = QStringList{"alice"};
    m_controller->onVideoStreamChanged({streamFor("alice", 7), streamFor("nobody"), streamFor("alice", 9)});

    // Two of the three streams carry the id this window claims, and both land in its response. The
    // value 7 comes from the first of them, not the 9 of the second.
    const OvLayoutResponse meeting = m_windows->byName("meeting")->responses.value(0);
    QCOMPARE(meeting.origin, 0);
    QCOMPARE(meeting.value, 7);
    QCOMPARE(meeting.streams.size(), 2);
    QCOMPARE(m_windows->byName("bar")->responses.value(0).streams.size(), 2);
    for (const char *name : {"float", "dual"}) {
        const OvLayoutResponse empty = m_windows->byName(name)->responses.value(0);
        QCOMPARE(empty.origin, -1);
        QCOMPARE(empty.value, 0);
        QVERIFY(empty.streams.isEmpty());
    }
    // One question per distinct id.
    QCOMPARE(m_windows->byName("float")->ownershipQuestions, (QStringList{"alice", "nobody"}));
}

// Both windows claim the id, but float is asked before dual in the controller's order. The stream
// goes to float alone and is not handed out twice.
void TestOvWindowController::earlierWindowWinsAClaimedRenderTarget()
{
    m_controller->setWindowMode(OvMK::OvMeetingMode_Normal);
    m_windows->byName("float")->ownedIds = QStringList{"shared"};
    m_windows->byName("dual")->ownedIds = QStringList{"shared"};
    m_controller->onVideoStreamChanged({streamFor("shared")});
    QCOMPARE(m_windows->byName("float")->responses.value(0).streams.size(), 1);
    QVERIFY(m_windows->byName("dual")->responses.value(0).streams.isEmpty());
}

void TestOvWindowController::layoutRequestsAreSentOnlyWhenAWindowAsks()
{
    m_controller->setWindowMode(OvMK::OvMeetingMode_Normal);
    m_controller->applyLayout();
    QVERIFY(m_kit->engine->callsNamed(QStringLiteral("changeLayout")).isEmpty());
    // Two windows ask, for 2 and 1, yet a single changeLayout call covers both. The count of 1
    // also includes the first applyLayout() above, which sent nothing.
    m_windows->byName("meeting")->requestCount = 2;
    m_windows->byName("dual")->requestCount = 1;
    m_controller->applyLayout();
    QCOMPARE(m_kit->engine->callsNamed(QStringLiteral("changeLayout")).size(), 1);
}

// Events run float, dual, meeting, bar; frames run the other way. No window has claimed "alice"
// here, so ownership does not decide who gets a frame.
void TestOvWindowController::framesGoToTheWindowsInReverseOrder()
{
    m_controller->setWindowMode(OvMK::OvMeetingMode_Normal);
    m_windows->journal.clear();
    m_controller->onVideoFrameReady(QStringLiteral("alice"), SDKVideoFrameWrapper());
    QCOMPARE(m_windows->journal, (QStringList{"bar:frame:alice", "meeting:frame:alice", "dual:frame:alice",
                                              "float:frame:alice"}));
}

void TestOvWindowController::releaseClosesEveryWindowOnceAndLaterEventsReachNobody()
{
    m_controller->setWindowMode(OvMK::OvMeetingMode_Normal);
    m_windows->journal.clear();
    m_controller->close(OvMK::OvMeetingWindowCloseForm_FromHome);
    QCOMPARE(receiversOf(m_windows->journal, QStringLiteral(":release")),
             (QStringList{"float", "dual", "meeting", "bar"}));
    // The two filters check the order among the windows, not whether event 8 comes before or after
    // the release.
    QCOMPARE(receiversOf(m_windows->journal, QStringLiteral(":window:8")),
             (QStringList{"float", "dual", "meeting", "bar"}));
    m_windows->journal.clear();
    m_controller->close(OvMK::OvMeetingWindowCloseForm_FromHome);
    m_controller->notifyData(DataEvent_ConfState, WindowKind_All);
    // Destroying the controller here, not in cleanup(), lets the journal check below cover its
    // destructor too.
    m_controller.reset();
    QVERIFY(m_windows->journal.isEmpty());
    // Three log lines are expected against one release per window: release may be entered again as
    // long as the windows hear nothing more.
    QCOMPARE(MeetingKitEngine::logLines().filter(QStringLiteral("OvWindowController::release")).size(), 3);
}

QTEST_MAIN(TestOvWindowController)
#include "tst_ovwindowcontroller.moc"
