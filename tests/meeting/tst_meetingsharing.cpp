/*
 * Drives a meeting window through content sharing against a fake engine and a fake window system,
 * and checks the calls sent to the engine, the window's share and annotation state, and the
 * widgets on screen. A test typically chooses a source or presses a toolbar action through Access,
 * plays engine callbacks into the window, then reads back the recorded calls and the state. The
 * window kit and the fake window system are rebuilt for each test row, but toast, network
 * detector, chat, render pool and annotation handler are process-wide singletons, so what a test
 * leaves in them reaches the next one. Widgets that come by posted events or timers are waited for
 * with sendPostedEvents or the QTRY macros, and a signal spy has to exist before the signal it
 * waits for.
 */
#include "meetingwindowfixture.h"

#include <annotation.h>
#include <annotation_toolbar.h>
#include <annotation_toolbar_save.h>
#include <annotationdelegate.h>
#include <annotationhandler.h>
#include <fakewindowsystem.h>
#include <filechooser.h>
#include <immanager.h>
#include <meetingnotifywidget.h>
#include <ovmeetingdataprovider.h>
#include <ovnetworkdetector.h>
#include <ovrendermanager.h>
#include <ovshareselectionwidget.h>
#include <ovtoast.h>
#include <ovtoolbarbuttontype.h>
#include <ovvideocell.h>
#include <painttoolbar.h>
#include <quickapplication.h>
#include <rooksdkadaptor.h>
#include <shareconfidentialitytipswidget.h>
#include <sharemediapack.h>
#include <sharemediaplayer.h>
#include <shareothersourceselect.h>
#include <sharetoolbar.h>
#include <toplevelwatcher.h>
#include <uidelay.h>
#include <whiteboard.h>

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

using namespace RookSDK;

#include "meetingsharefixture.h"

using Access = MeetingWindowShareTestAccess;

namespace {

// Only the size is scaled for the native geometry; the top left corner keeps its unscaled
// position. A 2560 x 1440 screen at (0, 0) with ratio 1.5 gets a native size of 3840 x 2160, while
// at ratio 1.0 both geometries are equal. The available geometry is the whole screen, so no panel
// takes room away.
ScreenInfo sharingScreen(const QString &name, const QRect &geometry, qreal ratio, bool primary)
{
    ScreenInfo screen;
    screen.name = name;
    screen.geometry = geometry;
    screen.availableGeometry = geometry;
    screen.nativeGeometry = QRect(geometry.topLeft(), geometry.size() * ratio);
    screen.devicePixelRatio = ratio;
    screen.primary = primary;
    return screen;
}

// The kinds used here are 1 screen, 2 region, 3 whiteboard, 4 media file, 5 window and 6 other
// video source. A screen is told apart by its name and a window by its handle; the other kinds
// leave both at their defaults.
ShareSource shareSourceOf(int kind, const QString &name = QString(), quintptr handle = 0)
{
    ShareSource s;
    s.type = kind;
    s.name = name;
    s.windowId = handle;
    return s;
}

// Line breaks are taken out so that a comparison does not depend on where the toast wraps its
// text. Without a current toast the result is empty, which lets a test expect "no toast" with an
// empty string.
QString sharingToastText()
{
    OvToastDialog *toast = OvToast::instance()->currentToast();
    return toast ? toast->label()->text().remove(QLatin1Char('\n')) : QString();
}

// The chat of a meeting whose record permits it, loaded and hidden, as the engine's record leaves it.
void permitChat()
{
    // The meeting id given here and the one in the permission record below are the same, so the
    // record belongs to the meeting that the chat has loaded.
    IMManager *chat = IMManager::instance();
    chat->setMeetingInfo({{QStringLiteral("url"), QStringLiteral("about:blank")},
                          {QStringLiteral("meetingId"), QStringLiteral("MTG-SHARE")}});
    RookSDK::OvIMPermission record;
    record.firstChatSwitch = "on";
    record.meetingId = "MTG-SHARE";
    record.secondChatSwitch = "on";
    chat->onUpdatePermission(record);
}

} // namespace

// The class is defined in a source file, so its moc output has to be included at the end of that
// file. Qt Test runs the private slots in the order of declaration and calls a slot once for each
// row of the function with the same name and the suffix _data.
class TestMeetingSharing : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test, while init and cleanup below run around each test and each
    // data row.
    void initTestCase();
    void init();
    void cleanup();

    void screensListThePrimaryAsCurrent();
    void restrictionsEmptyTheDataSource_data();
    void restrictionsEmptyTheDataSource();
    void localKindsReachTheEngine_data();
    void localKindsReachTheEngine();
    void regionIsRoundedUpAtOneAndAHalf();
    void sourcesOfNoKindAreRefused_data();
    void sourcesOfNoKindAreRefused();
    void pickerFollowsWindowsComingAndGoing();
    void noNetworkOnlyToasts();
    void reminderShowsOncePerMeeting();
    void shareOverARunningOneWaitsForTheStop();
    void contentStates_data();
    void contentStates();
    void remoteWhiteboardStopsTheShareWithoutStartingAnother();
    void toolbarStopClosesTheWhiteboardOrTheShare();
    void theWhiteboardFollowsTheRightToCloseIt();
    void stoppedShareBringsBackTheGalleryChosenBefore();
    void toolbarButtons_data();
    void toolbarButtons();
    void secondCloseWithinASecondIsIgnored();
    void sharedWindowNamesTheScreenHoldingMostOfIt();
    void mediaFilesDropTheUnknownOnes();
    void theMediaPlayerFollowsTheToolbarAndItsCloseEndsTheShare();
    void emptyOtherSourceStartsNothing();
    void frameCaptionNamesTheSharer_data();
    void frameCaptionNamesTheSharer();
    void networkIconExplainsTheLevel_data();
    void networkIconExplainsTheLevel();
    void zoomTipShowsOncePerMeeting();
    void shareToolbarShowsTheRecording_data();
    void shareToolbarShowsTheRecording();
    void shareToolbarChatTakesTheChatRoad();
    void saveAsksForAFolderWhenAnnotatingIsAllowed_data();
    void saveAsksForAFolderWhenAnnotatingIsAllowed();
    void hostsSeeTheWaitingRoomOverTheBanner_data();
    void hostsSeeTheWaitingRoomOverTheBanner();
    void lockingSharedContentEndsTheOwnAnnotation_data();
    void lockingSharedContentEndsTheOwnAnnotation();
    void dualScreenPlacementLeavesTheSharedScreen_data();
    void dualScreenPlacementLeavesTheSharedScreen();
    void toolbarCommandsReachTheOverlay_data();
    void toolbarCommandsReachTheOverlay();
    void toolbarCloseEndsAnnotationWithoutAnOverlay_data();
    void toolbarCloseEndsAnnotationWithoutAnOverlay();

private:
    // The overlay of the road: over the own screen share, or in the cell of Alice's share.
    Annotation *openAnnotation(bool ownShare);
    // Makes the outgoing call first and then plays the engine's state 0 for the same number, which
    // gives the window its meeting id. The callback captures the bare pointer and not a copy of
    // the text, so the number has to outlive it; string literals do.
    void joinMeeting(const char *number = "100200302")
    {
        m_kit->kit->makeCall(callTo(QString::fromLatin1(number), QStringLiteral("Weekly sync")));
        m_kit->play({[number](IRookSDKCallbacks &c) {
            OvCallStateInfo state;
            state.callState = 0;
            state.number = number;
            state.meetingId = "MTG-1";
            c.onCallStateChanged(state);
        }});
    }

    MeetingWindow *window() const { return m_kit->window; }
    // Returns a reference into the window's own data, so a test can write a flag here and the
    // window reads it on its next call. The reference ends with the window in cleanup.
    OvShareState &share() const { return Access::data(window())->shareState(); }
    void playContentState(int state)
    {
        m_kit->play({[state](IRookSDKCallbacks &c) { c.onContentStateChanged(OvContentState(state)); }});
    }

    // Members are destroyed in reverse order, which would take the window system away before the
    // window that uses it. cleanup therefore resets both by hand, the kit first.
    std::unique_ptr<MeetingWindowKit> m_kit;
    std::unique_ptr<FakeWindowSystem> m_windows;
};

// The connection has to be reported once up front, because the share button only toasts while the
// detector holds the network for disconnected. The detector belongs to the process, so this one
// report serves the tests that follow.
void TestMeetingSharing::initTestCase()
{
    MeetingWindowKit::prepareProcess();
    // The window's waits, the annotation toolbar's tool lock and the detector's second run ten times faster.
    setUiDelayScale(0.1);
    // The detector publishes the engine's connection one second after the report.
    QSignalSpy online(OvNetworkDetector::instance(), &OvNetworkDetector::sigNetworkStateChanged);
    emit RookSdkAdaptor::getInstance()->sigConnectionChanged(true, QStringLiteral("10.0.0.2"));
    QVERIFY(online.wait(3000));
}

// The window system is set up before the kit, so the window already finds three screens when it is
// built. The primary one is in the middle on purpose: code that took the first screen for the
// primary would fail here.
void TestMeetingSharing::init()
{
    m_windows = std::make_unique<FakeWindowSystem>();
    m_windows->setScreens({sharingScreen(QStringLiteral("HDMI-1"), QRect(0, 0, 1920, 1080), 1.0, false),
                           sharingScreen(QStringLiteral("eDP-1"), QRect(1920, 0, 1920, 1080), 1.0, true),
                           sharingScreen(QStringLiteral("DP-2"), QRect(3840, 0, 1920, 1080), 1.0, false)});
    m_kit = std::make_unique<MeetingWindowKit>();
}

// The toast outlives the window and would otherwise still be the current one when the next test
// reads its text.
void TestMeetingSharing::cleanup()
{
    OvToast::instance()->hideToast();
    m_kit.reset();
    m_windows.reset();
}

// The list keeps the window system's order, so the primary stays at index 1 and is not moved to
// the front. It takes a title without a number, and the screen after it is therefore titled 2 and
// not 3.
void TestMeetingSharing::screensListThePrimaryAsCurrent()
{
    const QVector<ShareSource> screens = window()->screenSources();
    QCOMPARE(screens.size(), 3);
    QCOMPARE(screens.at(0).title, QStringLiteral("共享屏幕1"));
    QCOMPARE(screens.at(1).title, QStringLiteral("当前屏幕"));
    // Screens other than the primary count from 1 by their place, the first and the second both 1.
    QCOMPARE(screens.at(2).title, QStringLiteral("共享屏幕2"));
    QCOMPARE(screens.at(1).name, QStringLiteral("eDP-1"));
    QCOMPARE(screens.at(0).type, 1);
    QCOMPARE(screens.at(0).icon, QStringLiteral(":/res/meeting/share_monitor.png"));
}

// The columns "screens" and "windows" are counts, while "kinds" is the exact list of extra entries
// in their order. A general restriction leaves just the whiteboard (3), the whiteboard's own flag
// takes away 3, and missing composition takes away the region (2). An open media dialog empties
// the window list but touches neither the screens nor the extra entries.
void TestMeetingSharing::restrictionsEmptyTheDataSource_data()
{
    QTest::addColumn<bool>("restricted");
    QTest::addColumn<bool>("noWhiteboard");
    QTest::addColumn<bool>("composition");
    QTest::addColumn<bool>("choosingMedia");
    QTest::addColumn<int>("screens");
    QTest::addColumn<QList<int>>("kinds");
    QTest::addColumn<int>("windows");
    QTest::newRow("free") << false << false << true << false << 3 << QList<int>{2, 3, 4, 6} << 1;
    QTest::newRow("restricted") << true << false << true << false << 0 << QList<int>{3} << 0;
    QTest::newRow("no whiteboard") << false << true << true << false << 3 << QList<int>{2, 4, 6} << 1;
    QTest::newRow("composition off") << false << false << false << false << 3 << QList<int>{3, 4, 6} << 1;
    QTest::newRow("media dialog open") << false << false << true << true << 3 << QList<int>{2, 3, 4, 6} << 0;
}

// The flags go straight into the window's state, and the three source lists are then asked for
// directly, without opening the picker. The one added window makes a window count of 0 mean that
// it was held back, not that there was nothing to list.
void TestMeetingSharing::restrictionsEmptyTheDataSource()
{
    QFETCH(bool, restricted);
    QFETCH(bool, noWhiteboard);
    QFETCH(bool, composition);
    QFETCH(bool, choosingMedia);
    QFETCH(int, screens);
    QFETCH(QList<int>, kinds);
    QFETCH(int, windows);
    FakeWindowSystem::NativeWindow editor;
    editor.info = {QStringLiteral("report.odt - Writer"), 4711, WId(0x3a00007), QStringLiteral("soffice")};
    m_windows->addWindow(editor);
    m_windows->setCompositing(composition);
    share().disableContent = restricted;
    share().disableWhiteboard = noWhiteboard;
    Access::setChoosingMedia(window(), choosingMedia);

    QCOMPARE(window()->screenSources().size(), screens);
    QList<int> offered;
    for (const ShareSource &entry : window()->extraSources())
        offered.append(entry.type);
    QCOMPARE(offered, kinds);
    const QVector<ShareSource> listed = window()->windowSources();
    QCOMPARE(listed.size(), windows);
    // The fields are compared just for rows that expect a window, since first() must not be called
    // on an empty list. The native title ends up in the source's name, next to the process id and
    // the handle.
    if (windows) {
        QCOMPARE(listed.first().type, 5);
        QCOMPARE(listed.first().name, QStringLiteral("report.odt - Writer"));
        QCOMPARE(listed.first().processId, quint32(4711));
        QCOMPARE(listed.first().windowId, quintptr(0x3a00007));
    }
}

// The options are a set of bits, as the rows show: 1 asks for sound, 2 for smoothness and 4
// forbids annotation. For example 5 is 1 + 4, so sound is on, annotation is off and smoothness
// stays off. The mode follows the sound bit: 3 with sound, 2 without. The region row has 3 = 1 +
// 2, which gives mode 3 with both sound and smoothness.
void TestMeetingSharing::localKindsReachTheEngine_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("options");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("allowAnnotate");
    QTest::addColumn<int>("captureKind");
    QTest::addColumn<QByteArray>("sourceName");
    QTest::addColumn<bool>("withSound");
    QTest::addColumn<bool>("smoothFirst");
    QTest::newRow("screen, sound and forbid")
        << 1 << 5 << 3 << false << 0 << QByteArray("eDP-1") << true << false;
    QTest::newRow("screen, smooth") << 1 << 2 << 2 << true << 0 << QByteArray("eDP-1") << false << true;
    QTest::newRow("screen, nothing") << 1 << 0 << 2 << true << 0 << QByteArray("eDP-1") << false << false;
    QTest::newRow("region") << 2 << 3 << 3 << true << 0 << QByteArray() << true << true;
    QTest::newRow("window") << 5 << 4 << 2 << false << 1 << QByteArray() << false << false;
}

// Choosing a source makes two engine requests, one that starts the sharing with its mode and the
// annotation right and one that starts the capture with the source's details. Both have to be sent
// exactly once.
void TestMeetingSharing::localKindsReachTheEngine()
{
    QFETCH(int, kind);
    QFETCH(int, options);
    QFETCH(int, mode);
    QFETCH(bool, allowAnnotate);
    QFETCH(int, captureKind);
    QFETCH(QByteArray, sourceName);
    QFETCH(bool, withSound);
    QFETCH(bool, smoothFirst);
    FakeWindowSystem::NativeWindow shared;
    shared.info = {QStringLiteral("Editor"), 4711, WId(0x3a00007), QStringLiteral("editor")};
    // An iconic window is the harder case, because it has to be brought back before there is
    // anything to capture.
    shared.iconic = true;
    m_windows->addWindow(shared);
    share().shareOptions = options;

    // The handle is passed for each kind, but the name only for a screen. The region and window
    // rows expect an empty source name in the capture request.
    Access::choose(window(), shareSourceOf(kind, kind == 1 ? QStringLiteral("eDP-1") : QString(), 0x3a00007));

    // The share kind is 0 for none, 1 for a whiteboard and 2 for content. It is already 2 after
    // the choice, before the engine has reported any content state.
    QCOMPARE(share().shareKind, 2);
    const QVector<FakeCall> sharing = m_kit->engine()->callsNamed(QStringLiteral("startContentSharing"));
    QCOMPARE(sharing.size(), 1);
    QCOMPARE(sharing.first().args.value(0).toInt(), mode);
    QCOMPARE(sharing.first().args.value(1).toBool(), false);
    QCOMPARE(sharing.first().args.value(2).toBool(), allowAnnotate);
    const QVector<FakeCall> capture = m_kit->engine()->callsNamed(QStringLiteral("startContentCapture"));
    QCOMPARE(capture.size(), 1);
    QCOMPARE(capture.first().args.value(0).toInt(), captureKind);
    const QVariantMap info = capture.first().args.value(1).toMap();
    QCOMPARE(info.value(QStringLiteral("sourceName")).toByteArray(), sourceName);
    QCOMPARE(info.value(QStringLiteral("withSound")).toBool(), withSound);
    QCOMPARE(info.value(QStringLiteral("smoothFirst")).toBool(), smoothFirst);
    // This last argument is false for the local kinds; emptyOtherSourceStartsNothing covers the
    // source for which it is true.
    QCOMPARE(capture.first().args.value(2).toBool(), false);
    if (kind == 5) {
        QCOMPARE(info.value(QStringLiteral("window")).toULongLong(), qulonglong(0x3a00007));
        // An iconic window is brought back maximised and to the front.
        QVERIFY(m_windows->calls().contains({QStringLiteral("showWindow"), WId(0x3a00007), 1}));
        QVERIFY(m_windows->window(WId(0x3a00007)).maximized);
    }
}

// With a ratio of 1.5 the engine gets the region in native pixels: 556 x 1.5 = 834, 334 x 1.5 =
// 501, 808 x 1.5 = 1212 and 430 x 1.5 = 645.
void TestMeetingSharing::regionIsRoundedUpAtOneAndAHalf()
{
    m_windows->setScreens({sharingScreen(QStringLiteral("eDP-1"), QRect(0, 0, 2560, 1440), 1.5, true)});
    Access::choose(window(), shareSourceOf(2));
    // value(0) gives a default call when nothing was recorded, so a missing capture shows up as a
    // failed comparison and not as a crash.
    const QVariantMap info =
        m_kit->engine()->callsNamed(QStringLiteral("startContentCapture")).value(0).args.value(1).toMap();
    // The default region (556, 334, 808, 430) in the centre of the 1920 x 1080 display, rounded up.
    QCOMPARE(info.value(QStringLiteral("x")).toInt(), 834);
    QCOMPARE(info.value(QStringLiteral("y")).toInt(), 501);
    QCOMPARE(info.value(QStringLiteral("width")).toInt(), 1212);
    QCOMPARE(info.value(QStringLiteral("height")).toInt(), 645);
}

// The values lie just outside the kinds 1 to 6 at either end, plus a negative one.
void TestMeetingSharing::sourcesOfNoKindAreRefused_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("none") << 0;
    QTest::newRow("negative") << -1;
    QTest::newRow("unknown") << 7;
}

void TestMeetingSharing::sourcesOfNoKindAreRefused()
{
    QFETCH(int, type);
    // The name and the handle are usable ones, so the type alone can be the reason for the
    // refusal.
    Access::choose(window(), shareSourceOf(type, QStringLiteral("eDP-1"), 0x3a00007));
    // Gives a start that was merely queued the chance to run before the test claims that none
    // happened.
    QCoreApplication::processEvents();
    QVERIFY(m_kit->engine()->callsNamed(QStringLiteral("startContentSharing")).isEmpty());
    QVERIFY(m_kit->engine()->callsNamed(QStringLiteral("startContentCapture")).isEmpty());
    QCOMPARE(share().shareKind, 0);
}

// While the picker is open, a window that appears or goes away is in its list a moment later.
void TestMeetingSharing::pickerFollowsWindowsComingAndGoing()
{
    // The fake watcher has to be in place before the picker opens, since opening is what starts
    // the watching. Changing the fake window system alone is not the whole event: the test
    // announces each change through windowsChanged().
    FakeTopLevelWindowWatcher watcher;
    Access::pressShare(window());
    OvShareSelectionWidget *picker = Access::picker(window());
    QVERIFY(picker);
    QVERIFY(watcher.isWatching());
    const auto listsWindow = [picker] {
        const QVector<ShareSource> sources = picker->sources();
        return std::any_of(sources.cbegin(), sources.cend(),
                           [](const ShareSource &source) { return source.windowId == 0x3a00007; });
    };
    // Waits for the first filling of the list. Otherwise the next check would pass on an empty
    // list and prove nothing about the window.
    QTRY_VERIFY(!picker->sources().isEmpty());
    QVERIFY(!listsWindow());
    FakeWindowSystem::NativeWindow editor;
    editor.info = {QStringLiteral("Editor"), 4711, WId(0x3a00007), QStringLiteral("editor")};
    m_windows->addWindow(editor);
    watcher.windowsChanged();
    QTRY_VERIFY(listsWindow());
    m_windows->removeWindow(WId(0x3a00007));
    watcher.windowsChanged();
    QTRY_VERIFY(!listsWindow());
    // Closing the picker also has to end the watching, so that no change is followed once there is
    // no list to update.
    emit picker->onCloseClick();
    QVERIFY(!watcher.isWatching());
}

// The refusal and the recovery are checked in one test, because the detector keeps its state
// beyond it: the connection has to be back before the picker can open again, here and in later
// tests.
void TestMeetingSharing::noNetworkOnlyToasts()
{
    // The spy is made before the report, as the detector answers later and the wait needs to count
    // from before it. The button may be pressed only once the change has been published; earlier
    // the window would still see a connection.
    QSignalSpy offline(OvNetworkDetector::instance(), &OvNetworkDetector::sigNetworkStateChanged);
    emit RookSdkAdaptor::getInstance()->sigConnectionChanged(false, QString());
    QVERIFY(offline.wait(3000));
    Access::pressShare(window());
    QCOMPARE(sharingToastText(), QStringLiteral("当前网络已断开，请稍后重试"));
    QVERIFY(!Access::picker(window()));
    QSignalSpy online(OvNetworkDetector::instance(), &OvNetworkDetector::sigNetworkStateChanged);
    emit RookSdkAdaptor::getInstance()->sigConnectionChanged(true, QString());
    QVERIFY(online.wait(3000));
    // The bottom toolbar's share button is the road in.
    window()->onToolBarButtonClicked(OvToolBarButtonTypeShare);
    QVERIFY(Access::picker(window()));
}

// A sensitive word in the participants' names holds back the first content share until the
// reminder is confirmed. The test walks through the whole sequence: a whiteboard without a
// reminder, a screen share held back and then confirmed, and a second screen share that starts
// without asking.
void TestMeetingSharing::reminderShowsOncePerMeeting()
{
    Access::setWords(window(), {QStringLiteral("绝密"), QStringLiteral("机密")});
    // The summary text gathers the participants' names from the stream list.
    m_kit->play({[](IRookSDKCallbacks &c) {
        // Static storage keeps the stream alive after the callback returns, since the array is
        // built from a pointer to it.
        static OvVideoStreamInfo stream;
        stream.displayName = "机密项目组";
        stream.dataSourceId = "remote-1";
        c.onVideoStreamChanged(OvArray<OvVideoStreamInfo>(&stream, 1));
    }});
    // The summary is brought up to date by a posted event, so it has to be delivered before the
    // text is read. The check below makes sure that a word is really there; without it a reminder
    // that does not come would have another cause.
    QCoreApplication::sendPostedEvents();
    QVERIFY(Access::data(window())->callInfo().participantSummary.contains(QStringLiteral("机密")));

    // The whiteboard never needs the reminder.
    Access::pressShare(window());
    Access::choose(window(), shareSourceOf(3));
    QVERIFY(!Access::reminder(window()));
    QCOMPARE(m_kit->callCount("startWhiteboard"), 1);
    Access::toolbarAction(window(), 512);

    Access::pressShare(window());
    Access::choose(window(), shareSourceOf(1, QStringLiteral("eDP-1")));
    QVERIFY(Access::reminder(window()));
    // While the reminder is open nothing may have reached the engine; the confirmation is what
    // releases the held start.
    QCOMPARE(m_kit->callCount("startContentSharing"), 0);
    emit Access::reminder(window())->confirm();
    QCOMPARE(m_kit->callCount("startContentSharing"), 1);
    QVERIFY(!Access::reminder(window()));
    QVERIFY(!MeetingWindowKit::logLines().filter(QStringLiteral("sw => contains 机密")).isEmpty());

    // Once per meeting.
    playContentState(0);
    Access::pressShare(window());
    Access::choose(window(), shareSourceOf(1, QStringLiteral("eDP-1")));
    QVERIFY(!Access::reminder(window()));
    QCOMPARE(m_kit->callCount("startContentSharing"), 2);
}

// Two content shares do not overlap. A choice made during a running share sends just the stop, and
// the new source is kept until the engine reports state 0, which then starts it.
void TestMeetingSharing::shareOverARunningOneWaitsForTheStop()
{
    Access::choose(window(), shareSourceOf(1, QStringLiteral("eDP-1")));
    // The engine's report is needed here: it makes the adaptor count the share as running, which
    // is what turns the next choice into a stop followed by a start.
    playContentState(1);
    QVERIFY(m_kit->adaptor()->isContentSharing());
    m_kit->engine()->clearCalls();

    Access::choose(window(), shareSourceOf(1, QStringLiteral("HDMI-1")));
    QCOMPARE(m_kit->callCount("stopContentSharing"), 1);
    QCOMPARE(m_kit->callCount("startContentSharing"), 0);
    playContentState(0);
    const QVector<FakeCall> capture = m_kit->engine()->callsNamed(QStringLiteral("startContentCapture"));
    // The calls were cleared after the first share, so the single capture is the second one, and
    // its source name shows that the later choice was used.
    QCOMPARE(capture.size(), 1);
    QCOMPARE(capture.first().args.value(1).toMap().value(QStringLiteral("sourceName")).toByteArray(),
             QByteArray("HDMI-1"));
}

// Only state 0 takes the share kind and the toolbar away. States 3 and 5 inform the user with a
// toast and leave the share as it is, even when the limit is reached, and states 2 and 4 change
// nothing that is checked here.
void TestMeetingSharing::contentStates_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("shareKind");
    QTest::addColumn<QString>("toast");
    QTest::addColumn<bool>("toolbar");
    QTest::newRow("0 stopped") << 0 << 0 << "" << false;
    QTest::newRow("1 started") << 1 << 2 << "" << true;
    QTest::newRow("2 nothing") << 2 << 2 << "" << true;
    QTest::newRow("3 poor network") << 3 << 2 << "当前网络状况差，共享屏幕质量不佳" << true;
    QTest::newRow("4 nothing") << 4 << 2 << "" << true;
    QTest::newRow("5 limit") << 5 << 2
                             << "共享内容路数已达上限，无法发起更多的共享。请等待其他参会者停止共享后再重试"
                             << true;
}

// Each row starts from a running share with its toolbar up, so that a state which should change
// nothing can be told from one that ends the share.
void TestMeetingSharing::contentStates()
{
    QFETCH(int, state);
    QFETCH(int, shareKind);
    QFETCH(QString, toast);
    QFETCH(bool, toolbar);
    Access::choose(window(), shareSourceOf(1, QStringLiteral("eDP-1")));
    playContentState(1);
    QCoreApplication::sendPostedEvents();
    QVERIFY(Access::toolbar(window()));
    // Clears whatever the start may have shown, so the text compared below comes from the played
    // state.
    OvToast::instance()->hideToast();
    playContentState(state);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(share().shareKind, shareKind);
    QCOMPARE(sharingToastText(), toast);
    QCOMPARE(bool(Access::toolbar(window())), toolbar);
}

// A whiteboard opened by somebody else takes the place of the own share. The window stops its
// share but must not ask the engine for a whiteboard, because one is already running.
void TestMeetingSharing::remoteWhiteboardStopsTheShareWithoutStartingAnother()
{
    Access::choose(window(), shareSourceOf(1, QStringLiteral("eDP-1")));
    m_kit->engine()->clearCalls();
    OvWhiteBoardInfo info;
    info.title = "Bob";
    info.ownerUri = "1002@pc";
    m_kit->play({[info](IRookSDKCallbacks &c) { c.onWhiteboardStart(info); }});
    // The share kind is 1 for a remote whiteboard as well as for an own one, so it does not tell
    // who started it. The title does, as it is made from the name in the engine's report.
    QCOMPARE(share().shareKind, 1);
    QCOMPARE(m_kit->callCount("stopContentSharing"), 1);
    QCOMPARE(m_kit->callCount("startWhiteboard"), 0);
    QVERIFY(Access::board(window()));
    QCOMPARE(Access::board(window())->titleText(), QStringLiteral("Bob 正在分享白板"));
    // Nothing may be kept for later: a source waiting here would start by itself as soon as the
    // stop is reported.
    QVERIFY(!share().further);

    // The end of the remote whiteboard clears the whole share state. The screen share it replaced
    // does not come back.
    m_kit->play({[](IRookSDKCallbacks &c) { c.onWhiteboardStop(); }});
    QCOMPARE(share().shareKind, 0);
    QVERIFY(!Access::board(window()));
    QVERIFY(!Access::toolbar(window()));
}

// The same toolbar action, 512, takes two ways depending on the share kind. A whiteboard first
// asks and ends on the confirmation, while a content share ends at once.
void TestMeetingSharing::toolbarStopClosesTheWhiteboardOrTheShare()
{
    Access::choose(window(), shareSourceOf(3));
    QCOMPARE(m_kit->callCount("startWhiteboard"), 1);
    QCOMPARE(share().shareKind, 1);
    QVERIFY(Access::toolbar(window()));
    Access::toolbarAction(window(), 512);
    // The whiteboard asks before it ends for everybody.
    QCOMPARE(share().shareKind, 1);
    QVERIFY(Access::board(window()));
    // The notice belongs to the board, and until it is confirmed the share kind stays 1 and no
    // stop is sent.
    paint_toolbar_notice *notice = Access::board(window())->closeNotice();
    QVERIFY(notice && notice->isVisible());
    notice->confirmButton()->click();
    QCOMPARE(m_kit->callCount("stopWhiteboard"), 1);
    QCOMPARE(share().shareKind, 0);
    QVERIFY(!Access::toolbar(window()));

    Access::choose(window(), shareSourceOf(1, QStringLiteral("eDP-1")));
    playContentState(1);
    m_kit->engine()->clearCalls();
    Access::toolbarAction(window(), 512);
    // A content share has two halves in the engine, the capture and the sharing, and both have to
    // be stopped. The share kind falls to 0 right away, without waiting for the engine to report
    // state 0.
    QCOMPARE(m_kit->callCount("stopContentCapture"), 1);
    QCOMPARE(m_kit->callCount("stopContentSharing"), 1);
    QCOMPARE(share().shareKind, 0);
}

// The right to close can change while the board is open. The same board object has to follow both
// ways, so the loop takes the right away first and then gives it back.
void TestMeetingSharing::theWhiteboardFollowsTheRightToCloseIt()
{
    Access::choose(window(), shareSourceOf(3));
    whiteboard *board = Access::board(window());
    QVERIFY(board);
    QVERIFY(board->closeAllowed());
    for (bool disabled : {true, false}) {
        OvConfMgmtInfo management;
        management.disableWhiteboard = disabled;
        m_kit->play({[management](IRookSDKCallbacks &c) { c.onConfMgmtChanged(management); }});
        QCOMPARE(board->closeAllowed(), !disabled);
    }
}

// Starting and ending a share must not lose the view the user had chosen. Page 3 is used because a
// gallery that was simply reset would hardly come back to it, and the layout mode is compared both
// during the share and after it.
void TestMeetingSharing::stoppedShareBringsBackTheGalleryChosenBefore()
{
    OvVideoContainerWidget *grid = Access::videoContainer(window());
    // The page count is set before the page, so that page 3 exists when it is chosen.
    grid->setPageCount(3);
    grid->setPage(3);
    grid->setLayoutMode(1, false);
    Access::choose(window(), shareSourceOf(1, QStringLiteral("eDP-1")));
    playContentState(1);
    QCOMPARE(grid->layoutMode(), 1);

    Access::toolbarAction(window(), 512);
    playContentState(0);
    // The return to the gallery is partly posted work, so the events are delivered before the
    // layout and the page are compared.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(share().shareKind, 0);
    QCOMPARE(grid->layoutMode(), 1);
    QCOMPARE(grid->layoutPageNum(), 3);
}

void TestMeetingSharing::toolbarButtons_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("request");
    QTest::addColumn<bool>("pausedByUser");
    QTest::newRow("pause") << 256 << "pauseContentCapture" << true;
    QTest::newRow("resume") << 257 << "resumeContentCapture" << false;
}

// Exactly one request is expected for a screen share. For a media file the same action gives two,
// as theMediaPlayerFollowsTheToolbarAndItsCloseEndsTheShare checks.
void TestMeetingSharing::toolbarButtons()
{
    QFETCH(int, value);
    QFETCH(QString, request);
    Access::choose(window(), shareSourceOf(1, QStringLiteral("eDP-1")));
    m_kit->engine()->clearCalls();
    Access::toolbarAction(window(), value);
    QCOMPARE(m_kit->callCount(request.toLatin1().constData()), 1);
}

void TestMeetingSharing::secondCloseWithinASecondIsIgnored()
{
    // A reference, so the values read below are the ones the window has just written and not a
    // copy from before the action.
    OvLayoutState &annotation = Access::data(window())->layoutState();
    annotation.shown = 1;
    Access::cellAction(window(), 5);
    QCOMPARE(annotation.shown, 0);
    // Set back to 1 by hand, so that an ignored close is visible: had the second action been
    // carried out, the value would be 0 again. The two actions run back to back without the event
    // loop, well within the waiting time.
    annotation.shown = 1;
    Access::cellAction(window(), 5);
    QCOMPARE(annotation.shown, 1);
}

// A screen has to hold more than half of the window to be named. The first position covers x from
// 1520 to 2520, which puts 400 pixels on HDMI-1 and 600 on eDP-1, so eDP-1 wins. The second covers
// 1420 to 2420 with 500 on each side, and the answer is an empty name.
void TestMeetingSharing::sharedWindowNamesTheScreenHoldingMostOfIt()
{
    FakeWindowSystem::NativeWindow shared;
    shared.info = {QStringLiteral("Editor"), 4711, WId(0x3a00007), QStringLiteral("editor")};
    // 60 % on the second screen.
    shared.rect = QRect(1920 - 400, 100, 1000, 600);
    m_windows->addWindow(shared);
    // Sets the chosen source without starting a share, because only the lookup of the screen is of
    // interest.
    Access::setChosen(window(), shareSourceOf(5, QString(), 0x3a00007));
    QCOMPARE(Access::sharedScreen(window()), QStringLiteral("eDP-1"));
    // Exactly half on each side: no screen holds more than half.
    shared.rect = QRect(1920 - 500, 100, 1000, 600);
    // The window is added again under the same handle, and the lookup has to use its new
    // rectangle.
    m_windows->addWindow(shared);
    QCOMPARE(Access::sharedScreen(window()), QString());
}

// A file counts as known when the engine has media information for it. If no file is left, the
// share does not start; if some are left, it starts with those, and the toast still tells about
// the others.
void TestMeetingSharing::mediaFilesDropTheUnknownOnes()
{
    // Stands in for the file dialog: it answers with the listed files and records what it was
    // asked for, so the title and the filter can be checked too.
    FakeFileChooser chooser;
    chooser.files = QStringList{QStringLiteral("/tmp/notes.txt")};
    Access::choose(window(), shareSourceOf(4));
    QCOMPARE(sharingToastText(), QStringLiteral("无法识别该文件"));
    QCOMPARE(m_kit->callCount("startContentSharing"), 0);
    QVERIFY(!Access::player(window()));
    QCOMPARE(chooser.requests.value(0).title, QStringLiteral("打开"));
    QVERIFY(chooser.requests.value(0).filter.startsWith(QLatin1String("Media Files(*.wmv")));

    // The second half expects the same text, so the first toast has to go or it would satisfy that
    // check by itself.
    OvToast::instance()->hideToast();
    RookSDK::OvMediaFileInfo video;
    video.mediaType = RookSDK::OvMediaFileType_Video;
    video.width = 1280;
    video.height = 720;
    // Has to be registered before the choice, because the files are sorted out while the source is
    // being chosen.
    m_kit->engine()->mediaFileInfos.insert(QStringLiteral("/tmp/talk.mp4"), video);
    chooser.files = QStringList{QStringLiteral("/tmp/talk.mp4"), QStringLiteral("/tmp/notes.txt")};
    Access::choose(window(), shareSourceOf(4));
    QCOMPARE(sharingToastText(), QStringLiteral("无法识别该文件"));
    QCOMPARE(share().shareKind, 2);
    QVERIFY(Access::player(window()));
    const ShareMediaPack *playlist = Access::player(window())->mediaPack();
    // Two files went in and one is left, at index 0: the unknown file leaves no gap in the
    // playlist.
    QCOMPARE(playlist->count(), 1);
    QCOMPARE(playlist->mediaAt(0), QStringLiteral("/tmp/talk.mp4"));
}

// The share toolbar pauses and resumes the played file through the window and the player; the player's own
// close ends the share.
void TestMeetingSharing::theMediaPlayerFollowsTheToolbarAndItsCloseEndsTheShare()
{
    RookSDK::OvMediaFileInfo video;
    video.mediaType = RookSDK::OvMediaFileType_Video;
    video.width = 1920;
    video.height = 1080;
    // The path has characters outside ASCII, so the comparison further down also shows that the
    // engine gets it encoded as UTF-8.
    const QString path = QStringLiteral("/tmp/会议.mp4");
    m_kit->engine()->mediaFileInfos.insert(path, video);
    FakeFileChooser chooser;
    chooser.files = QStringList{path};
    Access::choose(window(), shareSourceOf(4));
    // A guarded pointer, because the player is destroyed during the test and the last check asks
    // whether that happened.
    QPointer<ShareMediaPlayer> player = Access::player(window());
    QVERIFY(player);
    const QVector<FakeCall> capture = m_kit->engine()->callsNamed(QStringLiteral("startContentCapture"));
    QCOMPARE(capture.size(), 1);
    QCOMPARE(capture.first().args.value(0).toInt(), 3);
    QCOMPARE(capture.first().args.value(1).toMap().value(QStringLiteral("sourceName")).toByteArray(),
             path.toUtf8());
    // For a media file the capture starts first and the sharing follows a little later, so it is
    // waited for.
    QTRY_COMPARE(m_kit->callCount("startContentSharing"), 1);
    playContentState(1);

    m_kit->engine()->clearCalls();
    Access::toolbarAction(window(), 256);
    // Two requests, one sent by the window and one by the player, since both act on the same
    // toolbar command.
    QCOMPARE(m_kit->callCount("pauseContentCapture"), 2);
    m_kit->play({[](IRookSDKCallbacks &c) {
        c.onShareMediaFileStatusChanged(RookSDK::OvMediaFileEventType_PAUSE, RookSDK::OvMediaFileEventArg());
    }});
    // The player takes its state from the engine's event and not from the request, so the pause
    // event has to be played before this is checked.
    QCOMPARE(player->playState(), 2);
    Access::toolbarAction(window(), 257);
    QCOMPARE(m_kit->callCount("resumeContentCapture"), 2);
    // Resuming has to continue the running capture. A new start would play the file from its
    // beginning.
    QCOMPARE(m_kit->callCount("startContentCapture"), 0);

    m_kit->engine()->clearCalls();
    player->close();
    QCOMPARE(m_kit->callCount("stopContentSharing"), 1);
    // The window lets go of the player at once, but the object itself is deleted later through the
    // event loop, which is why the guarded pointer is waited for.
    QVERIFY(!Access::player(window()));
    QTRY_VERIFY(player.isNull());
}

// The dialog for another source reports a message with a type and a value. An empty value starts
// nothing, and a second attempt with a value shows that the refusal did not block the way for
// good.
void TestMeetingSharing::emptyOtherSourceStartsNothing()
{
    Access::choose(window(), shareSourceOf(6));
    ShareOtherSourceSelect *chooser = nullptr;
    // The dialog is a top-level window of its own, so it is looked for among the widgets of the
    // application.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *found = qobject_cast<ShareOtherSourceSelect *>(widget))
            chooser = found;
    }
    QVERIFY(chooser);
    shareOtherSourceMsg message;
    message.type = 1;
    emit chooser->sendSiginal(message);
    QCOMPARE(m_kit->callCount("startContentSharing"), 0);

    Access::choose(window(), shareSourceOf(6));
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        // The first dialog may still exist, hidden and waiting for its deletion, so this time only
        // a visible one counts.
        if (auto *found = qobject_cast<ShareOtherSourceSelect *>(widget); found && found->isVisible())
            chooser = found;
    }
    message.value = QStringLiteral("rtsp://10.0.0.9/stream");
    emit chooser->sendSiginal(message);
    const QVector<FakeCall> sharing = m_kit->engine()->callsNamed(QStringLiteral("startContentSharing"));
    QCOMPARE(sharing.size(), 1);
    QCOMPARE(sharing.first().args.value(0).toInt(), 3);
    // This argument and the last one of the capture are true for this source, while the local
    // kinds send false for both. Annotation is not allowed here, and the capture kind is 2.
    QCOMPARE(sharing.first().args.value(1).toBool(), true);
    QCOMPARE(sharing.first().args.value(2).toBool(), false);
    const FakeCall capture = m_kit->engine()->callsNamed(QStringLiteral("startContentCapture")).value(0);
    QCOMPARE(capture.args.value(0).toInt(), 2);
    QCOMPARE(capture.args.value(1).toMap().value(QStringLiteral("sourceName")).toByteArray(),
             QByteArray("rtsp://10.0.0.9/stream"));
    QCOMPARE(capture.args.value(2).toBool(), true);
}

// The expected caption is the name followed by the suffix. A broadcast of another share gives
// "Alice Zhang" plus its suffix, a broadcast with nobody chosen gives the waiting text without a
// name, and the remaining rows expect no caption. Neither the live flag nor the broadcast flag is
// enough alone.
void TestMeetingSharing::frameCaptionNamesTheSharer_data()
{
    QTest::addColumn<bool>("live");
    QTest::addColumn<bool>("broadcast");
    QTest::addColumn<QByteArray>("sharer");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("not live") << false << true << QByteArray("700001@SOFT") << ""
                              << "";
    QTest::newRow("broadcast, nobody chosen") << true << true << QByteArray() << ""
                                              << "等待主持人指定内容共享";
    QTest::newRow("broadcast of another") << true << true << QByteArray("700001@SOFT") << "Alice Zhang"
                                          << "的共享正在被广播";
    QTest::newRow("live without broadcast, not shown") << true << false << QByteArray("700001@SOFT") << ""
                                                       << "";
}

void TestMeetingSharing::frameCaptionNamesTheSharer()
{
    QFETCH(bool, live);
    QFETCH(bool, broadcast);
    QFETCH(QByteArray, sharer);
    QFETCH(QString, name);
    QFETCH(QString, suffix);
    Access::choose(window(), shareSourceOf(1, QStringLiteral("eDP-1")));
    playContentState(1);
    QCoreApplication::sendPostedEvents();
    // The caption lives on the frame around the own share, which exists only once the share has
    // started and its posted events have run.
    QVERIFY(Access::frame(window()));
    m_kit->play({[live, broadcast, sharer](IRookSDKCallbacks &c) {
        OvConfProperty property;
        property.enableContentLive = live;
        property.flag2 = broadcast;
        c.onConfPropertyChanged(property);
        OvConfInfo info;
        info.text2 = sharer.constData();
        info.text4 = "Alice Zhang";
        c.onConfInfoChanged(info);
    }});
    QCoreApplication::sendPostedEvents();
    // A hidden label counts as no caption, whatever text it still holds. isHidden() asks about the
    // label itself, whereas isVisible() would also be false when just a parent is not shown.
    const auto shownHint = [this] {
        const QLabel *hint = Access::frame(window())->hintLabel();
        return hint && !hint->isHidden() ? hint->text() : QString();
    };
    QTRY_COMPARE(shownHint(), name + suffix);
}

// The level is not a rising scale: 1 and 2 give the text for poor quality, while 0 and 3 both give
// the normal one.
void TestMeetingSharing::networkIconExplainsTheLevel_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << "网络连接正常";
    QTest::newRow("1") << 1 << "网络质量不佳";
    QTest::newRow("2") << 2 << "网络质量不佳";
    QTest::newRow("3") << 3 << "网络连接正常";
}

void TestMeetingSharing::networkIconExplainsTheLevel()
{
    QFETCH(int, level);
    QFETCH(QString, text);
    m_kit->play({[level](IRookSDKCallbacks &c) { c.onNetworkIndicatorLevelChanged(level); }});
    QCoreApplication::sendPostedEvents();
    QCOMPARE(window()->networkTips(), text);
    // The bubble exists just while the pointer is on the icon, so its text is compared between
    // entering and leaving.
    Access::hoverNetworkIcon(window(), true);
    QVERIFY(Access::networkBubble(window()));
    QCOMPARE(Access::networkBubble(window())->textLabel()->text().remove(QLatin1Char('\n')), text);
    Access::hoverNetworkIcon(window(), false);
    QVERIFY(!Access::networkBubble(window()));
    // An unencrypted call gives no security text.
    QCOMPARE(window()->lockTips(), QString());
}

void TestMeetingSharing::zoomTipShowsOncePerMeeting()
{
    // The cache can hold on to an entry for longer than one test, so it is removed to start
    // without anything remembered.
    OvCache::instance()->remove(QStringLiteral("tamaro://qt.app.service/meetingResume/meetingid"));
    m_kit->kit->makeCall(callTo(QStringLiteral("100200302")));
    m_kit->play({[](IRookSDKCallbacks &c) {
        OvCallStateInfo state;
        state.callState = 0;
        state.number = "100200302";
        state.meetingId = "MTG-100200302";
        c.onCallStateChanged(state);
    }});
    window()->onContentZoomEnable(true, QStringLiteral("Alice Zhang"));
    QVERIFY(Access::contentToolBar(window()));
    QVERIFY(Access::zoomTip(window()));
    QCOMPARE(Access::zoomTip(window())->textLabel()->text().remove(QLatin1Char('\n')),
             QStringLiteral("此处可调整画面缩放比例"));
    // The tip goes together with the toolbar. Enabling zoom again brings the toolbar back but not
    // the tip, which the three steps show within a single meeting.
    window()->onContentZoomEnable(false, QString());
    QVERIFY(!Access::contentToolBar(window()));
    QVERIFY(!Access::zoomTip(window()));
    window()->onContentZoomEnable(true, QStringLiteral("Alice Zhang"));
    QVERIFY(Access::contentToolBar(window()));
    QVERIFY(!Access::zoomTip(window()));
}

// "before" is applied while there is no share toolbar and "after" while it is up, so the rows
// cover both a button built from the current state and one changed later. An empty text skips the
// step. The form is 1 only while recording, and the look is 3 only when recording is unavailable;
// then the form is 0 as well.
void TestMeetingSharing::shareToolbarShowsTheRecording_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("form");
    QTest::addColumn<int>("look");
    const QString idle = QStringLiteral("resetRecordButtonStateToNormal");
    const QString recording = QStringLiteral("resetRecordButtonStateToSelected");
    const QString unavailable = QStringLiteral("resetRecordButtonStateToNormalDisabled");
    QTest::newRow("nothing recorded") << QString() << QString() << 0 << 0;
    QTest::newRow("built while recording") << recording << QString() << 1 << 0;
    QTest::newRow("recording starts while sharing") << idle << recording << 1 << 0;
    QTest::newRow("recording stops while sharing") << recording << idle << 0 << 0;
    QTest::newRow("recording becomes unavailable") << idle << unavailable << 0 << 3;
}

void TestMeetingSharing::shareToolbarShowsTheRecording()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(int, form);
    QFETCH(int, look);
    // Done before the share starts: the toolbar has to take over a recording that was already
    // running when it was built.
    if (!before.isEmpty())
        Access::recordAction(window(), before);
    Access::choose(window(), shareSourceOf(1, QStringLiteral("eDP-1")));
    playContentState(1);
    QVERIFY(Access::toolbar(window()));
    if (!after.isEmpty())
        Access::recordAction(window(), after);
    ShareToolbarButton *record = Access::toolbar(window())->buttonForKind(16);
    QVERIFY(record);
    QCOMPARE(int(record->state()), form);
    QCOMPARE(record->visualState(), look);
}

// The chat status goes from 1, loaded and hidden, to 2 when the toolbar's chat action arrives. The
// first comparison matters, because without a permitted chat the action would have nothing to
// open.
void TestMeetingSharing::shareToolbarChatTakesTheChatRoad()
{
    permitChat();
    QCOMPARE(IMManager::instance()->chatStatus(), 1);
    Access::choose(window(), shareSourceOf(1, QStringLiteral("eDP-1")));
    Access::toolbarAction(window(), 2048);
    QCOMPARE(IMManager::instance()->chatStatus(), 2);
    // The chat manager outlives this window, so the permission given here is taken back for the
    // tests that follow.
    IMManager::instance()->reset();
}

// The number of requests serves as a yes or no: 0 means that no dialog may appear, and the test
// then ends early.
void TestMeetingSharing::saveAsksForAFolderWhenAnnotatingIsAllowed_data()
{
    QTest::addColumn<int>("contentLive");
    QTest::addColumn<int>("requests");
    QTest::newRow("annotating allowed") << 1 << 1;
    QTest::newRow("annotating not allowed") << 0 << 0;
}

void TestMeetingSharing::saveAsksForAFolderWhenAnnotatingIsAllowed()
{
    QFETCH(int, contentLive);
    QFETCH(int, requests);
    // The folder for the saved pictures is made inside a temporary directory, which is removed
    // with its content when the test returns.
    QTemporaryDir chosen;
    QVERIFY(chosen.isValid());
    joinMeeting();
    Access::data(window())->layoutState().contentLive = contentLive;
    Access::sponsorAction(window(), 6);
    AnnotationHandler *handler = AnnotationHandler::instance();
    QCOMPARE(handler->isSaveDialogShown(), requests != 0);
    if (!requests)
        return;
    annotation_toolbar_save *dialog = handler->saveDialog();
    QCOMPARE(dialog->windowModality(), Qt::ApplicationModal);
    // The folder has to be picked before the confirmation. Confirming then closes the dialog and
    // makes one new folder inside the picked one, which the listing below finds.
    dialog->clickFolder(dialog->folderModel()->index(chosen.path()));
    dialog->on_right_clicked();
    QVERIFY(!handler->isSaveDialogShown());
    const QStringList made = QDir(chosen.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QCOMPARE(made.size(), 1);
    QVERIFY2(made.at(0).contains(QStringLiteral("_标注图片_")), qPrintable(made.at(0)));
}

// All three conditions have to hold: the user is a host, the meeting tells about the waiting room,
// and somebody is waiting. Each of the last three rows breaks just one of them.
void TestMeetingSharing::hostsSeeTheWaitingRoomOverTheBanner_data()
{
    QTest::addColumn<bool>("host");
    QTest::addColumn<bool>("allowed");
    QTest::addColumn<int>("waiting");
    QTest::addColumn<bool>("shown");
    QTest::newRow("host, two waiting") << true << true << 2 << true;
    QTest::newRow("participant") << false << true << 2 << false;
    QTest::newRow("meeting does not tell") << true << false << 2 << false;
    QTest::newRow("nobody waiting") << true << true << 0 << false;
}

void TestMeetingSharing::hostsSeeTheWaitingRoomOverTheBanner()
{
    QFETCH(bool, host);
    QFETCH(bool, allowed);
    QFETCH(int, waiting);
    QFETCH(bool, shown);
    joinMeeting("100200303");
    m_kit->adaptor()->coChair.store(host);
    // The property is played before the counts, so the window already knows whether it may tell
    // when the number of waiting people arrives.
    m_kit->play({[allowed](IRookSDKCallbacks &c) {
                     OvConfProperty property;
                     property.flag2 = allowed;
                     c.onConfPropertyChanged(property);
                 },
                 [waiting](IRookSDKCallbacks &c) {
                     OvConfInfo info;
                     info.totalEpCount = 3;
                     info.holdCount = waiting;
                     info.value48 = waiting;
                     c.onConfInfoChanged(info);
                 }});
    OvMeetingBubbleView *bubble = Access::meetingBubble(window());
    if (!shown) {
        // Two outcomes are fine here: the bubble was never made, or it exists and is hidden.
        QVERIFY(!bubble || bubble->isHidden());
        return;
    }
    QVERIFY(bubble);
    QTRY_VERIFY(!bubble->isHidden());
    // The text is rich text with the number in its own font element, hence the closing part in the
    // pattern. The number 2 can be written out because the one row that gets here has two people
    // waiting.
    QVERIFY2(bubble->tipsText().contains(QStringLiteral("2</font>人正在等候室")),
             qPrintable(bubble->tipsText()));
}

// Display state 4 is the single window and 1 is two screens. Only content locked in the single
// window ends the annotation and leaves the mark; in the other rows shown stays 1 and pending
// stays 0.
void TestMeetingSharing::lockingSharedContentEndsTheOwnAnnotation_data()
{
    QTest::addColumn<bool>("content");
    QTest::addColumn<int>("display");
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("mark");
    QTest::newRow("content in the single window") << true << 4 << 0 << 1;
    QTest::newRow("no content") << false << 4 << 1 << 0;
    QTest::newRow("content on two screens") << true << 1 << 1 << 0;
}

// Locking is done the way a user does it, by a double click on the video. That needs a shown
// window of a known size and a stream that is placed in a real cell.
void TestMeetingSharing::lockingSharedContentEndsTheOwnAnnotation()
{
    QFETCH(bool, content);
    QFETCH(int, display);
    QFETCH(int, shown);
    QFETCH(int, mark);
    joinMeeting();
    m_kit->play({[content](IRookSDKCallbacks &c) {
        OvConfInfo info;
        info.totalEpCount = 3;
        info.totalDisplayPeopleNum = 3;
        info.hasContent = content ? 1 : 0;
        c.onConfInfoChanged(info);
    }});
    window()->resize(1280, 720);
    window()->show();
    OvVideoContainerWidget *grid = Access::videoContainer(window());
    OvRenderManager *pool = OvRenderManager::instance();
    QVERIFY(pool->remoteCellCount() > 0);
    OvVideoStreamInfo stream;
    // The stream is tied to the first cell of the pool by its render id. With position 0 and a
    // width and height of 1.0 it fills the grid, so a click in the centre is sure to hit it.
    stream.renderId = pool->remoteCell(0)->renderId();
    stream.callUri = "700001@SOFT";
    stream.displayName = "Alice Zhang";
    stream.dataSourceId = "4242";
    stream.videoState = 5;
    stream.isContent = content;
    stream.positionIndex = 0;
    stream.width = stream.height = 1.0f;
    grid->setVideoStreamList({stream});
    OvLayoutState &annotation = Access::data(window())->layoutState();
    // Set after the stream list and right before the click, so that the change read below is the
    // work of the double click.
    annotation.shown = 1;
    annotation.pending = 0;
    Access::data(window())->windowDisplayState().state = display;
    const QPoint centre = grid->mapTo(window(), grid->rect().center());
    QTest::mouseDClick(window(), Qt::LeftButton, Qt::NoModifier, centre);
    QCOMPARE(annotation.shown, shown);
    QCOMPARE(annotation.pending, mark);
}

// The window is 1000 wide, so from x = 4100 its centre is near 4600, on DP-2, and from x = 300 it
// is near 800, on HDMI-1. The banner is hidden in the rows in which the window changes its screen.
// With two screens, state 1, the target is the primary even though that one is being shared.
void TestMeetingSharing::dualScreenPlacementLeavesTheSharedScreen_data()
{
    QTest::addColumn<int>("display");
    QTest::addColumn<QString>("shared");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<bool>("bannerHiddenMeanwhile");
    // HDMI-1 (0..1920), eDP-1 (1920..3840, primary), DP-2 (3840..5760).
    QTest::newRow("sharing the primary moves to the first other screen")
        << 3 << "eDP-1" << QPoint(4100, 100) << "HDMI-1" << true;
    QTest::newRow("sharing another screen keeps the window's screen")
        << 3 << "HDMI-1" << QPoint(4100, 100) << "DP-2" << false;
    QTest::newRow("two screens go to the primary") << 1 << "eDP-1" << QPoint(300, 100) << "eDP-1" << true;
    QTest::newRow("single window stays") << 4 << "eDP-1" << QPoint(4100, 100) << "DP-2" << false;
}

// The chosen source is set without a running share, because the placement needs just the name of
// the shared screen, the display state and where the window is now.
void TestMeetingSharing::dualScreenPlacementLeavesTheSharedScreen()
{
    QFETCH(int, display);
    QFETCH(QString, shared);
    QFETCH(QPoint, from);
    QFETCH(QString, screen);
    QFETCH(bool, bannerHiddenMeanwhile);
    Access::setChosen(window(), shareSourceOf(1, shared));
    Access::data(window())->windowDisplayState().state = display;
    window()->resize(1000, 600);
    window()->move(from);
    window()->show();
    QWidget *banner = Access::banner(window());
    banner->show();
    Access::placeForDualShare(window());
    QCOMPARE(banner->isHidden(), bannerHiddenMeanwhile);
    // The screen is judged by the centre of the window, so a window reaching over an edge still
    // has one answer. Off all screens the index is negative and the name is empty.
    const auto screenName = [this] {
        const int index = m_windows->screenAt(window()->geometry().center());
        return index >= 0 ? m_windows->screens().at(index).name : QString();
    };
    // A move can take a moment, so it is waited for. In the single window nothing should move, and
    // the position is compared at once.
    if (display != 4)
        QTRY_COMPARE(screenName(), screen);
    else
        QCOMPARE(screenName(), screen);
    // Wherever the window ends up, the banner has to come back.
    QTRY_VERIFY(!banner->isHidden());
}

// Brings a meeting to the point where an annotation overlay is open, by one of two ways, and
// returns that overlay. QVERIFY cannot be used here, because on failure it returns without a
// value; a null pointer tells the caller instead.
Annotation *TestMeetingSharing::openAnnotation(bool ownShare)
{
    joinMeeting();
    // Annotating has to be allowed before either way is tried, in the same field that decides
    // about saving in saveAsksForAFolderWhenAnnotatingIsAllowed.
    Access::data(window())->layoutState().contentLive = 1;
    if (ownShare) {
        m_windows->setCompositing(true);
        Access::choose(window(), shareSourceOf(1, QStringLiteral("eDP-1")));
        playContentState(1);
        if (!Access::frame(window()))
            return nullptr;
        Access::toolbarAction(window(), 2); // the share toolbar's "标注"
        // For the own share the overlay belongs to the frame around the shared screen, so it is
        // reached through the frame's delegate and not through a video cell.
        return Access::frame(window())->annotationDelegate()->overlay();
    }
    // For somebody else's share the meeting first has to report content. The stream is then put
    // into the first cell of the pool, and that cell makes the overlay.
    m_kit->play({[](IRookSDKCallbacks &c) {
        OvConfInfo info;
        info.totalEpCount = 3;
        info.totalDisplayPeopleNum = 3;
        info.hasContent = 1;
        c.onConfInfoChanged(info);
    }});
    window()->resize(1280, 720);
    window()->show();
    OvRenderManager *pool = OvRenderManager::instance();
    if (pool->remoteCellCount() == 0)
        return nullptr;
    OvVideoStreamInfo stream;
    stream.renderId = pool->remoteCell(0)->renderId();
    stream.callUri = "700001@SOFT";
    stream.displayName = "Alice Zhang";
    stream.dataSourceId = "4242";
    stream.videoState = 5;
    stream.isContent = true;
    stream.contentWidth = 1920;
    stream.contentHeight = 1080;
    stream.positionIndex = 0;
    stream.width = stream.height = 1.0f;
    Access::videoContainer(window())->setVideoStreamList({stream});
    window()->contentToolMenuIndexPathClicked(0, 0); // the content tool menu's "标注"
    auto *cell = qobject_cast<VideoCell *>(pool->remoteCell(0));
    return cell ? cell->annotationOverlay() : nullptr;
}

void TestMeetingSharing::toolbarCommandsReachTheOverlay_data()
{
    QTest::addColumn<bool>("ownShare");
    QTest::newRow("own screen share") << true;
    QTest::newRow("Alice's share") << false;
}

// One toolbar serves every overlay: its tool, colour, clean and save reach the overlay of either road, and
// its close ends the annotation.
void TestMeetingSharing::toolbarCommandsReachTheOverlay()
{
    QFETCH(bool, ownShare);
    // The toolbar belongs to the handler and not to the window, so it is the same object in both
    // rows and brings along its state from the row before.
    Annotation_ToolBar *bar = AnnotationHandler::instance()->toolBar();
    // A second after it is made the window puts the toolbar back to the pencil and red: only then is a
    // choice of tool and colour the user's.
    QSignalSpy reset(bar, &Annotation_ToolBar::sigAnnotationColor);
    // Guarded, since the overlay may be deleted once the annotation has ended.
    QPointer<Annotation> overlay = openAnnotation(ownShare);
    QVERIFY(overlay);
    QTRY_VERIFY(!reset.isEmpty());
    QCOMPARE(overlay->isLocalShare(), ownShare);
    QVERIFY(Access::data(window())->layoutState().shown);
    QVERIFY(bar->isVisible());

    // The one toolbar takes a tool once a second: an earlier row's click may still hold it.
    QTRY_VERIFY((bar->button("bt_markPen")->click(), overlay->tool() == MarkPen));
    QCOMPARE(overlay->toolWidth(), 18.0f);
    bar->onRecvColorFlag(2);
    QCOMPARE(overlay->colorText(), QStringLiteral("#2081bf"));

    // Press, move and release make one stroke. It has to carry the colour chosen just before,
    // which shows that the colour reached the overlay and not merely the toolbar.
    QTest::mousePress(overlay, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QTest::mouseMove(overlay, QPoint(60, 40));
    QTest::mouseRelease(overlay, Qt::LeftButton, Qt::NoModifier, QPoint(60, 40));
    QCOMPARE(overlay->lines().size(), 1);
    QCOMPARE(overlay->lines().first().color, QStringLiteral("#2081bf"));
    bar->button("bt_clean")->click();
    QVERIFY(bar->clearNotice());
    QCOMPARE(overlay->tool(), int(Mouse)); // the pointer goes through while the question is open
    bar->clearNotice()->on_pushButton_clicked();
    QCOMPARE(overlay->tool(), int(MarkPen));
    // The own share's strokes go at once; on another's share they leave by themselves after a second.
    QCOMPARE(overlay->lines().size(), ownShare ? 0 : 1);

    // Saving starts at once, but the dialog comes later. It is cancelled here, since it would
    // otherwise stay open in front of the toolbar's close button.
    bar->button("bt_save")->click();
    QVERIFY(overlay->isSaving());
    QTRY_VERIFY(AnnotationHandler::instance()->isSaveDialogShown());
    AnnotationHandler::instance()->saveDialog()->on_cancel_clicked();

    bar->findChild<QAbstractButton *>(QStringLiteral("bt_close"))->click();
    QTRY_VERIFY(!Access::data(window())->layoutState().shown);
    QVERIFY(!bar->isVisible());
}

// The expected value 1 means that the window leaves the annotation alone. That is so for a screen,
// whose overlay does the reporting, and for another video source when the third flag is set.
void TestMeetingSharing::toolbarCloseEndsAnnotationWithoutAnOverlay_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("thirdFlag");
    QTest::addColumn<int>("shown");
    QTest::newRow("media file") << 4 << false << 0;
    QTest::newRow("other video source") << 6 << false << 0;
    QTest::newRow("other video source, third flag") << 6 << true << 1;
    QTest::newRow("screen: its overlay reports the close") << 1 << false << 1;
}

// A media file or another video source has no overlay that reports the toolbar's close: the window ends
// the annotation on the toolbar's own command.
void TestMeetingSharing::toolbarCloseEndsAnnotationWithoutAnOverlay()
{
    QFETCH(int, kind);
    QFETCH(bool, thirdFlag);
    QFETCH(int, shown);
    joinMeeting();
    m_kit->play({[thirdFlag](IRookSDKCallbacks &c) {
        // The flag is not set directly but follows from the list of texts: one entry sets it, an
        // empty list leaves it off. The comparison after the callback confirms this before the
        // test relies on it.
        OvString text("Alice Zhang");
        OvConfInfo info;
        info.totalEpCount = 3;
        if (thirdFlag)
            info.texts = OvArray<OvString>(&text, 1);
        c.onConfInfoChanged(info);
    }});
    QCOMPARE(Access::data(window())->callInfo().conf.thirdFlag, thirdFlag);
    // The source is only marked as chosen and no share is started, so there is no overlay. In the
    // screen row nothing reports the close, and shown keeps its 1.
    Access::setChosen(window(), shareSourceOf(kind));
    OvLayoutState &annotation = Access::data(window())->layoutState();
    annotation.shown = 1;
    // The signal is sent straight from the toolbar, which leaves the window's own handling as the
    // thing under test.
    emit AnnotationHandler::instance()->toolBar()->sigAnnotationAction(Close);
    QCOMPARE(annotation.shown, shown);
}

TAMARO_TEST_MAIN(TestMeetingSharing)
#include "tst_meetingsharing.moc"
