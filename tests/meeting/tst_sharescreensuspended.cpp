/*
 * Exercises the small floating window that stands in for a meeting window minimised during a
 * share. Before each data row a new fixture places a call, plays a call state back through the SDK
 * callbacks and finds the floating window among the application's top-level widgets. Tests then
 * write share, camera or hand-up state straight into the meeting data provider, trigger a window
 * event, show or click, and compare visibility, geometry, icons, recorded engine calls and log
 * lines. State must be written before the trigger, because the window reacts to what it finds at
 * that moment. The share options cache outlives the fixture, so it is cleaned separately after
 * each row.
 */
#include "meetingsharefixture.h"

#include <audiomanager.h>
#include <captureaffinity.h>
#include <fakewindowsystem.h>
#include <handupdialog.h>
#include <imagebutton.h>
#include <modalrun.h>
#include <ovmeetingdataprovider.h>
#include <ovmeetingevents.h>
#include <ovvideocell.h>
#include <sharescreen_suspendedwindow.h>

#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>

using namespace RookSDK;

namespace {

// Returns the first match among the top-level widgets, or null if there is none. The pointer is
// borrowed, so callers must not delete it.
ShareScreen_SuspendedWindow *floatingWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *found = qobject_cast<ShareScreen_SuspendedWindow *>(widget))
            return found;
    }
    return nullptr;
}

// The number matches the one dialled in init(). The camera test starts from the same state and
// changes only cameraDisabled, so the replayed state still describes the same call.
OvCallStateInfo floatingConnected()
{
    OvCallStateInfo info;
    info.callState = 0;
    info.number = "100200300";
    info.meetingId = "m-1";
    return info;
}

} // namespace

// Qt Test runs init() and cleanup() around every data row, so no row inherits the window, recorded
// calls or provider state of the one before.
class TestShareScreenSuspended : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { MeetingWindowKit::prepareProcess(); }
    void init();
    void cleanup()
    {
        // The cache is a process-wide singleton that resetting the kit does not replace. Without
        // this removal, options set by the affinity test would still be there for later rows.
        OvCache::instance()->remove(QStringLiteral("tamaro://qt.user.service/shareContent/options"));
        m_kit.reset();
    }

    void showsOnlyWhenTheMeetingWindowWasMinimisedForAShare_data();
    void showsOnlyWhenTheMeetingWindowWasMinimisedForAShare();
    void firstShowTakesTheCornerOfItsOwnScreen_data();
    void firstShowTakesTheCornerOfItsOwnScreen();
    void cameraIconStaysWhileTheHostDisablesCameras_data();
    void cameraIconStaysWhileTheHostDisablesCameras();
    void laterEventsHideIt_data();
    void laterEventsHideIt();
    void asksForItsOwnStreamsWhileShown();
    void engineStreamKeepsTheLocalCell();
    void affinityFollowsTheShareOptions_data();
    void affinityFollowsTheShareOptions();
    void microphoneButton_data();
    void microphoneButton();
    void restoreAsksTheMeetingWindowBack();
    void aShowOfTheStillMinimisedWindowRestoresNothing_data();
    void aShowOfTheStillMinimisedWindowRestoresNothing();
    void mutedByTheHostShowsTheHandUpHint();
    void busyDevicesAreLoggedWhileShown_data();
    void busyDevicesAreLoggedWhileShown();

private:
    MeetingWindow *window() const { return m_kit->window; }
    // Only sends the notification; the meeting window itself is not minimised. Tests that depend
    // on its real window state call showMinimized() as well.
    void minimiseForShare()
    {
        MeetingWindowShareTestAccess::notify(window(), WindowEvent_Minimized,
                                             WindowKind_Suspended | WindowKind_SpeakerBar);
    }

    std::unique_ptr<MeetingWindowKit> m_kit;
    // Not owned. It is looked up again in each init() and must not be used once cleanup() has
    // reset the kit.
    ShareScreen_SuspendedWindow *m_floating = nullptr;
};

void TestShareScreenSuspended::init()
{
    m_kit = std::make_unique<MeetingWindowKit>();
    m_kit->kit->makeCall(callTo(QStringLiteral("100200300")));
    const OvCallStateInfo state = floatingConnected();
    // The lambda captures the state by value, so it does not depend on the local variable staying
    // alive.
    m_kit->play({[state](IRookSDKCallbacks &c) { c.onCallStateChanged(state); }});
    m_floating = floatingWindow();
    // A failure here makes Qt Test skip the test function, so the tests can use m_floating without
    // a null check.
    QVERIFY(m_floating);
    // Placing the call may already have left records. Clearing both lists last lets the tests
    // compare exact counts, such as one opened preview, against their own actions alone.
    CaptureAffinity::clearRequests();
    m_kit->engine()->clearCalls();
}

void TestShareScreenSuspended::showsOnlyWhenTheMeetingWindowWasMinimisedForAShare_data()
{
    QTest::addColumn<int>("options");
    QTest::addColumn<bool>("shown");
    QTest::newRow("small video allowed") << 0 << true;
    QTest::newRow("small video hidden by the share options") << 8 << false;
}

void TestShareScreenSuspended::showsOnlyWhenTheMeetingWindowWasMinimisedForAShare()
{
    QFETCH(int, options);
    QFETCH(bool, shown);
    // Taken by reference, so the assignments change the provider's own state. They have to come
    // before the notification, which is where the decision to show is made.
    OvShareState &share = MeetingWindowShareTestAccess::data(window())->shareState();
    share.shareKind = 2;
    share.shareOptions = options;
    minimiseForShare();
    if (!shown) {
        // Refused at the event itself: nothing is left to run later.
        QVERIFY(!m_floating->isVisible());
        QVERIFY(MeetingWindowKit::logLines().filter(QStringLiteral("showAndUpdate")).isEmpty());
        return;
    }
    QTRY_VERIFY(m_floating->isVisible());
    // The first show sits 20 px from the right and 100 px from the bottom of its screen.
    const QRect area = m_floating->screen()->availableGeometry();
    // QRect::right() and bottom() name the last pixel inside, hence the + 1. For a 1920x1040 area
    // at the origin, right() is 1919, so x is 1920 - 240 - 20 = 1660 and y is 1040 - 177 - 100 =
    // 763.
    QCOMPARE(m_floating->geometry().topLeft(), QPoint(area.right() + 1 - m_floating->width() - 20,
                                                      area.bottom() + 1 - m_floating->height() - 100));
    QCOMPARE(m_floating->size(), QSize(240, 177));
    QVERIFY(MeetingWindowKit::logLines().filter(QStringLiteral("[SmallView]")).size() > 0);
}

void TestShareScreenSuspended::firstShowTakesTheCornerOfItsOwnScreen_data()
{
    QTest::addColumn<QPoint>("standsAt");
    QTest::addColumn<QPoint>("shownAt");
    // The primary screen at the origin, a taller one to its right.
    QTest::newRow("primary") << QPoint(100, 100) << QPoint(1920 - 240 - 20, 1040 - 177 - 100);
    // Here x is 1920 + 2560 - 240 - 20 = 4220 and y is 1400 - 177 - 100 = 1123. The start point
    // 2500 lies between 1920 and 4480, so it belongs to the right-hand screen.
    QTest::newRow("secondary") << QPoint(2500, 300) << QPoint(1920 + 2560 - 240 - 20, 1400 - 177 - 100);
    // A position on no screen falls back to the corner of the primary one.
    QTest::newRow("off every screen") << QPoint(-5000, -5000) << QPoint(1920 - 240 - 20, 1040 - 177 - 100);
}

void TestShareScreenSuspended::firstShowTakesTheCornerOfItsOwnScreen()
{
    QFETCH(QPoint, standsAt);
    QFETCH(QPoint, shownAt);
    FakeWindowSystem screens;
    // The second rectangle is 40 px shorter than the first. The expected positions count from its
    // bottom, 1040 here and 1400 on the other screen, so using the full screen height would fail
    // the test.
    ScreenInfo primary{QStringLiteral("eDP-1"),
                       QRect(0, 0, 1920, 1080),
                       QRect(0, 0, 1920, 1040),
                       QRect(0, 0, 1920, 1080),
                       1.0,
                       true};
    ScreenInfo secondary{QStringLiteral("HDMI-1"),
                         QRect(1920, 0, 2560, 1440),
                         QRect(1920, 0, 2560, 1400),
                         QRect(1920, 0, 2560, 1440),
                         1.0,
                         false};
    screens.setScreens({primary, secondary});
    // The place of the still hidden window selects the screen whose corner it takes on first show.
    m_floating->move(standsAt);
    MeetingWindowShareTestAccess::data(window())->shareState().shareKind = 2;
    minimiseForShare();
    QTRY_VERIFY(m_floating->isVisible());
    // The X server confirms each move later; the last one is where the window stays.
    QTRY_COMPARE(m_floating->pos(), shownAt);
    // Later shows keep where the user left it: moved while shown, once the X server has it there.
    m_floating->move(shownAt - QPoint(300, 300));
    QTRY_COMPARE(m_floating->pos(), shownAt - QPoint(300, 300));
    // Hides the window so that the next notification is a second show. The target is 300 px away
    // from the corner both ways, so placing the window in the corner again would be noticed.
    m_floating->onWindowEvent(WindowEvent_Shown);
    QVERIFY(!m_floating->isVisible());
    minimiseForShare();
    QTRY_VERIFY(m_floating->isVisible());
    QTRY_COMPARE(m_floating->pos(), shownAt - QPoint(300, 300));
}

void TestShareScreenSuspended::cameraIconStaysWhileTheHostDisablesCameras_data()
{
    QTest::addColumn<bool>("disabled");
    QTest::addColumn<QString>("icon");
    QTest::newRow("cameras allowed") << false << ":/res/meeting/open_camera_click.svg";
    QTest::newRow("cameras disabled by the host") << true << ":/res/meeting/camera_normal.svg";
}

void TestShareScreenSuspended::cameraIconStaysWhileTheHostDisablesCameras()
{
    QFETCH(bool, disabled);
    QFETCH(QString, icon);
    OvMeetingDataProvider *data = MeetingWindowShareTestAccess::data(window());
    data->shareState().shareKind = 2;
    // This is a copy; changes reach the provider only through videoOperation().
    OvLocalVideoInfo local = data->localVideoInfo();
    local.vm = false;
    data->videoOperation(local, 2);
    minimiseForShare();
    QTRY_VERIFY(m_floating->isVisible());
    ImageButton *camera = m_floating->button("btnStopCam");
    // Fixes the starting icon with the camera off, so a different icon at the end must come from
    // the steps that follow.
    QCOMPARE(camera->icon(), QStringLiteral(":/res/meeting/camera_normal.svg"));
    OvCallStateInfo state = floatingConnected();
    state.cameraDisabled = disabled;
    // The host's setting has to arrive before the camera is turned on. In the disabled row the
    // icon must then stay as it was although vm is true.
    m_kit->play({[state](IRookSDKCallbacks &c) { c.onCallStateChanged(state); }});
    local.vm = true;
    data->videoOperation(local, 2);
    m_floating->onDataChanged(DataEvent_LocalMediaState);
    QCOMPARE(camera->icon(), icon);
}

void TestShareScreenSuspended::laterEventsHideIt_data()
{
    QTest::addColumn<int>("event");
    QTest::newRow("shown") << int(WindowEvent_Shown);
    QTest::newRow("activated") << int(WindowEvent_Activated);
    QTest::newRow("share closed") << int(WindowEvent_ShareClosed);
}

void TestShareScreenSuspended::laterEventsHideIt()
{
    QFETCH(int, event);
    MeetingWindowShareTestAccess::data(window())->shareState().shareKind = 2;
    minimiseForShare();
    QTRY_VERIFY(m_floating->isVisible());
    // The event is handed to the window directly and the check follows without waiting, so hiding
    // must happen within the call.
    m_floating->onWindowEvent(event);
    QVERIFY(!m_floating->isVisible());
    // Its cell went back to the pool.
    QVERIFY(!m_floating->cell());
}

void TestShareScreenSuspended::asksForItsOwnStreamsWhileShown()
{
    // The same vector is passed twice. The hidden window must add nothing, so the single entry
    // found later comes from the shown window.
    QVector<OvUnityLayoutRequest> requests;
    m_floating->collectLayoutRequests(requests);
    QVERIFY(requests.isEmpty());
    MeetingWindowShareTestAccess::data(window())->shareState().shareKind = 2;
    minimiseForShare();
    QTRY_VERIFY(m_floating->isVisible());
    m_floating->collectLayoutRequests(requests);
    QCOMPARE(requests.size(), 1);
    QCOMPARE(int(requests.first().layoutMode), 10);
    QCOMPARE(requests.first().pageIndex, -1);
    QCOMPARE(requests.first().cellsPerPage, -1);
    QCOMPARE(requests.first().lockedPosition, -1);
    // The request carries the native window id as decimal text, and ownsRenderTarget() must
    // recognise the same form.
    QCOMPARE(QByteArray(requests.first().windowId), QByteArray::number(quint64(m_floating->winId())));
    QVERIFY(m_floating->ownsRenderTarget(QString::number(quint64(m_floating->winId()))));
}

void TestShareScreenSuspended::engineStreamKeepsTheLocalCell()
{
    MeetingWindowShareTestAccess::data(window())->shareState().shareKind = 2;
    minimiseForShare();
    QTRY_VERIFY(m_floating->isVisible());
    // Remembered as a pointer because the test is about identity: the cell must remain the same
    // object, not just an equivalent one.
    VideoCell *local = m_floating->cell();
    QVERIFY(local);
    QCOMPARE(m_kit->callCount("openOtherLocalPreview"), 1);
    OvVideoStreamInfo own;
    own.flags = 0x08;
    own.renderId = 987654;
    own.videoState = 5;
    own.dataSourceId = "LocalPreviewID";
    OvLayoutResponse response;
    // The engine reports the local preview as a stream with a render id of its own. Adopting it
    // must not replace the cell that is already showing the local picture.
    response.streams = {own};
    m_floating->onLayoutResponse(response);
    QCOMPARE(m_floating->cell(), local);
    // A response without streams leaves the cell as it is.
    m_floating->onLayoutResponse(OvLayoutResponse());
    QCOMPARE(m_floating->cell(), local);
    // A plain hide(), without any window event, must also close and clear the preview, once each.
    m_floating->hide();
    QCOMPARE(m_kit->callCount("closeOtherLocalPreview"), 1);
    QCOMPARE(m_kit->callCount("clearOtherLocalPreview"), 1);
}

void TestShareScreenSuspended::affinityFollowsTheShareOptions_data()
{
    QTest::addColumn<int>("options");
    QTest::addColumn<QList<bool>>("requests");
    // The lists give the requests in order. With options 0 the window first asks for false and
    // then for true, ending up excluded; with bit 2 set only the first request is made.
    QTest::newRow("left out of the picture") << 0 << QList<bool>{false, true};
    QTest::newRow("shown in the picture") << 2 << QList<bool>{false};
}

void TestShareScreenSuspended::affinityFollowsTheShareOptions()
{
    QFETCH(int, options);
    QFETCH(QList<bool>, requests);
    // Must be cached before show(), since the requests compared below are those made while the
    // window is being shown.
    OvCache::instance()->set(options, QStringLiteral("tamaro://qt.user.service/shareContent/options"));
    m_floating->show();
    QList<bool> asked;
    for (const auto &request : CaptureAffinity::requests()) {
        QCOMPARE(request.first, m_floating->winId());
        asked.append(request.second);
    }
    QCOMPARE(asked, requests);
    // For options 0, !(0 & 2) is true and the window is excluded; for options 2, !(2 & 2) is false
    // and it stays in the picture.
    QCOMPARE(CaptureAffinity::isExcludedFromCapture(m_floating->winId()), !(options & 2));
}

void TestShareScreenSuspended::microphoneButton_data()
{
    QTest::addColumn<int>("muteFlag");
    QTest::addColumn<QString>("request");
    QTest::newRow("free to speak") << int(OvMK::CMF_None) << "setMicMute";
    QTest::newRow("hand raised, waiting") << int(OvMK::CMF_RequestUnMute) << "";
    QTest::newRow("speaking by permission") << int(OvMK::CMF_UnMute) << "sendSpeakingEnd";
}

void TestShareScreenSuspended::microphoneButton()
{
    QFETCH(int, muteFlag);
    QFETCH(QString, request);
    MeetingWindowShareTestAccess::data(window())->setHandupState(OvMK::OvConfMicMuteFlag(muteFlag));
    m_floating->button("btnVoice")->click();
    // The result depends on the machine running the test: without a microphone, the click must not
    // reach setMicMute at all.
    const bool microphones = !AudioManager::instance()->deviceList(1).isEmpty();
    if (request == QLatin1String("setMicMute") && !microphones)
        QCOMPARE(m_kit->callCount("setMicMute"), 0);
    else if (!request.isEmpty())
        QVERIFY(m_kit->callCount(request.toLatin1().constData()) >= 1);
    // Whichever of the two calls the row does not name must not have been made, so a click cannot
    // trigger both.
    for (const char *other : {"setMicMute", "sendSpeakingEnd"}) {
        if (request != QLatin1String(other))
            QCOMPARE(m_kit->callCount(other), 0);
    }
}

void TestShareScreenSuspended::restoreAsksTheMeetingWindowBack()
{
    MeetingWindowShareTestAccess::data(window())->shareState().shareKind = 2;
    minimiseForShare();
    QTRY_VERIFY(m_floating->isVisible());
    // The program's own flag and the real window state are separate, so both are set to imitate a
    // genuine minimise.
    MeetingWindowTestAccess::setMinimizedFlag(window(), true);
    window()->showMinimized();
    // Waiting here matters: otherwise the later check that the window is no longer minimised could
    // pass before it ever was.
    QTRY_VERIFY(window()->isMinimized());
    m_floating->button("btnRestoreScreen")->click();
    QVERIFY(!m_floating->isVisible());
    QVERIFY(!m_floating->cell());
    // The floating window goes at once, but the window system restores the meeting window later,
    // so this check has to poll.
    QTRY_VERIFY(!window()->isMinimized());
    QVERIFY(
        MeetingWindowKit::logLines().contains(QStringLiteral("[SmallView] Restore Screen Button clicked")));
}

void TestShareScreenSuspended::aShowOfTheStillMinimisedWindowRestoresNothing_data()
{
    QTest::addColumn<bool>("stillMinimised");
    QTest::newRow("a late expose while minimised") << true;
    QTest::newRow("restored by the user") << false;
}

// X reports a window the program minimised as exposed now and then, and Qt shows it again while it stays
// minimised: only a window that is no longer minimised is restored and hides the floating window.
void TestShareScreenSuspended::aShowOfTheStillMinimisedWindowRestoresNothing()
{
    QFETCH(bool, stillMinimised);
    MeetingWindowShareTestAccess::data(window())->shareState().shareKind = 2;
    MeetingWindowTestAccess::setMinimizedFlag(window(), true);
    window()->showMinimized();
    QTRY_VERIFY(window()->isMinimized());
    minimiseForShare();
    QTRY_VERIFY(m_floating->isVisible());
    if (!stillMinimised)
        window()->setWindowState(Qt::WindowNoState);
    // Sending a hand-made show event runs the handler immediately, without waiting for the X
    // server to produce an expose.
    QShowEvent shown;
    QApplication::sendEvent(window(), &shown);
    // All three checks follow the same value: a minimised window keeps its flag, its state and the
    // floating window, while a restored one loses all three.
    QCOMPARE(MeetingWindowTestAccess::windowMinimized(window()), stillMinimised);
    QCOMPARE(m_floating->isVisible(), stillMinimised);
    QCOMPARE(window()->isMinimized(), stillMinimised);
}

void TestShareScreenSuspended::mutedByTheHostShowsTheHandUpHint()
{
    MeetingWindowShareTestAccess::data(window())->setHandupState(OvMK::CMF_Mute);
    m_floating->move(300, 400);
    m_floating->show();
    // A default QRect is invalid, so the check after the click also proves that a hand-up dialog
    // really appeared.
    QRect hintGeometry;
    // Has to be in place before the click, because the dialog is modal and would otherwise wait
    // for an answer.
    ScopedModalRunner answer([&hintGeometry](QDialog *dialog) {
        if (qobject_cast<HandupDialog *>(dialog))
            hintGeometry = dialog->geometry();
        return 0;
    });
    m_floating->button("btnVoice")->click();
    QVERIFY(hintGeometry.isValid());
    const QRect own = m_floating->geometry();
    // The hint shares the floating window's right edge and vertical centre, which is why the
    // window was first moved to a known place.
    QCOMPARE(hintGeometry.right(), own.right());
    QCOMPARE(hintGeometry.center().y(), own.center().y());
    QCOMPARE(m_kit->callCount("setMicMute"), 0);
}

void TestShareScreenSuspended::busyDevicesAreLoggedWhileShown_data()
{
    QTest::addColumn<bool>("shown");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("error");
    QTest::addColumn<bool>("logged");
    // The only row that logs. Each of the others changes one condition from it: visibility, device
    // type or error code.
    QTest::newRow("busy microphone") << true << 1 << 3 << true;
    QTest::newRow("hidden window") << false << 1 << 3 << false;
    QTest::newRow("busy camera (type 0)") << true << 0 << 3 << false;
    QTest::newRow("no device") << true << 1 << 1 << false;
}

void TestShareScreenSuspended::busyDevicesAreLoggedWhileShown()
{
    QFETCH(bool, shown);
    QFETCH(int, type);
    QFETCH(int, error);
    QFETCH(bool, logged);
    if (shown)
        m_floating->show();
    m_kit->play({[type, error](IRookSDKCallbacks &c) {
        OvMediaDevErrorParam param;
        param.devType = type;
        param.ordinal = 1;
        param.error = error;
        c.onMediaDeviceError(param);
    }});
    // Delivers events still queued after the callback, so the log is read only once they have been
    // handled.
    QCoreApplication::sendPostedEvents();
    const QString line =
        QStringLiteral("UI ShareScreen_SuspendedWindow::logDeviceError, local device error - device "
                       "type:%1, ordinal:1, error:%2")
            .arg(type)
            .arg(error);
    // contains() on the list compares whole lines, so the text must match exactly; the first row
    // expects it to end in "type:1, ordinal:1, error:3".
    QCOMPARE(MeetingWindowKit::logLines().contains(line), logged);
}

// The moc include after this is needed because the Q_OBJECT class is declared in a .cpp file
// rather than a header.
TAMARO_TEST_MAIN(TestShareScreenSuspended)
#include "tst_sharescreensuspended.moc"
