/*
 * Clicks the bottom bar's buttons in a shown meeting window and checks the results: the requests
 * the fake engine records, the button titles, the "more" menu, the leave prompt and the far-end
 * camera dialog. init builds a fresh kit for a test, replays engine callbacks until the window is
 * in a meeting of three, shows it and then clears the recorded calls, so a test counts what its
 * own clicks cause. barButton finds a button by object name, and requests turns the engine's
 * record into a list of booleans that can be split between clicks.
 */
#include "meetingwindowfixture.h"

#include <aifacemanager.h>
#include <closemeetingalert.h>
#include <meetingsettings.h>
#include <ovfeccdialog.h>
#include <ovtoast.h>
#include <ovtoolbar.h>
#include <ovtoolbarbutton.h>
#include <ovtoolbarcontroller.h>
#include <rooksdkadaptor.h>
#include <videocapturemanager.h>

#include <QLabel>
#include <QToolButton>
#include <QtTest>

using namespace RookSDK;

namespace {

// The joined state, 0. init takes a copy and overrides callState with 2 first, so both reports
// describe the same call.
OvCallStateInfo connectedState()
{
    OvCallStateInfo info;
    info.callState = 0;
    info.number = "100200300";
    info.displayName = "Demo room";
    info.meetingId = "m-1";
    return info;
}

// One camera listed: the window counts the cameras of its own adaptor.
struct OneCameraEngine : FakeRookSdk
{
    OneCameraEngine()
    {
        OvMediaDevInfo camera;
        camera.devId = "cam-1";
        camera.devName = "Test camera";
        devices = OvArray<OvMediaDevInfo>(&camera, 1);
    }
};

QString titleOf(QWidget *button)
{
    // Precondition: the button has a QLabel child named textLabel, because the lookup result is
    // dereferenced directly.
    return button->findChild<QLabel *>(QStringLiteral("textLabel"))->text();
}

} // namespace

// The bottom bar's own buttons, clicked as the user does, in the meeting window on the fake engine.
class TestMeetingToolbarClicks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup()
    {
        // The toast hangs on a shared instance and not on the kit, so one left showing could
        // satisfy the currentToast check of a later row.
        OvToast::instance()->hideToast();
        m_kit.reset();
    }

    void microphoneAndCameraReachTheEngine_data();
    void microphoneAndCameraReachTheEngine();
    void moreOpensAndClosesTheMenuOverItsButton();
    void leaveOpensTheLeavePrompt();
    void farEndCameraDialogStandsAboveTheBar_data();
    void farEndCameraDialogStandsAboveTheBar();
    void faceEntryFollowsThePermission_data();
    void faceEntryFollowsThePermission();

private:
    MeetingWindow *window() const { return m_kit->window; }
    OvToolBarButton *barButton(const char *name) const;
    QList<bool> requests(const char *name) const;

    std::unique_ptr<MeetingWindowKitOn<OneCameraEngine>> m_kit;
};

void TestMeetingToolbarClicks::initTestCase()
{
    MeetingWindowKit::prepareProcess();
}

void TestMeetingToolbarClicks::init()
{
    m_kit = std::make_unique<MeetingWindowKitOn<OneCameraEngine>>();
    // Checks the setup itself: with no camera counted, the camera row would fail for a reason
    // unrelated to its click.
    QCOMPARE(VideoCaptureManager::of(m_kit->adaptor())->cameraList().size(), 1);
    // The user's own room with two others: leaving asks first.
    m_kit->adaptor()->meetingRoomNumber.set(QStringLiteral("100200300"));
    // The number dialled equals the room number set above; leaveOpensTheLeavePrompt depends on
    // that match for its alert type.
    m_kit->kit->makeCall(callTo(QStringLiteral("100200300")));
    OvCallStateInfo state = connectedState();
    // Connecting, then in the meeting, as the engine reports a join.
    state.callState = 2;
    // The lambda captures state by value, so changing callState to 0 below does not alter this
    // report.
    m_kit->play({[state](IRookSDKCallbacks &c) { c.onCallStateChanged(state); }});
    state.callState = 0;
    m_kit->play({[state](IRookSDKCallbacks &c) { c.onCallStateChanged(state); }});
    OvConfInfo members;
    members.totalEpCount = 3;
    members.totalDisplayPeopleNum = 3;
    m_kit->play({[members](IRookSDKCallbacks &c) { c.onConfInfoChanged(members); }});
    window()->resize(1000, 700);
    m_kit->kit->showWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window()));
    // Must stay last: makeCall and whatever else the setup asked of the engine would otherwise
    // show up in the tests' counts.
    m_kit->engine()->clearCalls();
}

OvToolBarButton *TestMeetingToolbarClicks::barButton(const char *name) const
{
    return MeetingWindowTestAccess::toolBar(window())->bar()->findChild<OvToolBarButton *>(
        QLatin1String(name));
}

QList<bool> TestMeetingToolbarClicks::requests(const char *name) const
{
    QList<bool> mutes;
    for (const FakeCall &call : m_kit->engine()->callsNamed(QLatin1String(name)))
        mutes.append(call.args.value(0).toBool());
    return mutes;
}

void TestMeetingToolbarClicks::microphoneAndCameraReachTheEngine_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("request");
    QTest::addColumn<QStringList>("titles"); // before, after one click, after the second
    QTest::newRow("microphone") << "OvToolBarButtonTypeMuteAudio"
                                << "setMicMute" << QStringList{"静音", "取消静音", "静音"};
    QTest::newRow("camera") << "OvToolBarButtonTypeMuteVideo"
                            << "setVideoMute" << QStringList{"关闭摄像头", "打开摄像头", "关闭摄像头"};
}

void TestMeetingToolbarClicks::microphoneAndCameraReachTheEngine()
{
    QFETCH(QString, button);
    QFETCH(QString, request);
    QFETCH(QStringList, titles);
    // The temporary from toLatin1 lives until the end of this statement, which is long enough for
    // the lookup. The request name is used repeatedly below, so it gets a QByteArray of its own.
    OvToolBarButton *pressed = barButton(button.toLatin1().constData());
    QVERIFY(pressed && pressed->isVisible() && pressed->isEnabled());
    QCOMPARE(titleOf(pressed), titles.at(0));
    // Each click asks the engine to switch (the kit may repeat a request while it syncs its record).
    const QByteArray name = request.toLatin1();
    QTest::mouseClick(pressed, Qt::LeftButton);
    // The content is checked and not the length: [true] and [true, true] both pass, while one
    // false would mean a request in the wrong direction.
    const QList<bool> first = requests(name.constData());
    QVERIFY(!first.isEmpty());
    QVERIFY(!first.contains(false));
    QCOMPARE(titleOf(pressed), titles.at(1));
    QTest::mouseClick(pressed, Qt::LeftButton);
    // Skips what the first click recorded. With [true, true] after it and [true, true, false] now,
    // mid(2) leaves [false].
    const QList<bool> second = requests(name.constData()).mid(first.size());
    QVERIFY(!second.isEmpty());
    QVERIFY(!second.contains(true));
    QCOMPARE(titleOf(pressed), titles.at(2));
}

void TestMeetingToolbarClicks::moreOpensAndClosesTheMenuOverItsButton()
{
    OvToolBarButton *more = barButton("OvToolBarButtonTypeSetting");
    QVERIFY(more && more->isVisible());
    QCOMPARE(titleOf(more), QStringLiteral("更多"));
    MeetingSettings *menu = window()->findChild<MeetingSettings *>();
    QVERIFY(menu && !menu->isVisible());
    QTest::mouseClick(more, Qt::LeftButton);
    QTRY_VERIFY(menu->isVisible());
    // It stands above the bar.
    const QPoint barTop = more->mapToGlobal(QPoint(0, 0));
    // Both rectangles are taken in global coordinates, so the comparison does not depend on which
    // parent the menu has at this moment.
    const QRect shown(menu->mapToGlobal(QPoint(0, 0)), menu->size());
    QVERIFY(shown.bottom() < barTop.y());
    // Asks for horizontal overlap, not alignment: a menu covering x 600 to 759 passes for a button
    // that starts at 740.
    QVERIFY(shown.left() < barTop.x() + more->width() && shown.right() > barTop.x());
    QTest::mouseClick(more, Qt::LeftButton);
    QTRY_VERIFY(!menu->isVisible());
    QCOMPARE(m_kit->callCount("dropCall"), 0);
}

void TestMeetingToolbarClicks::leaveOpensTheLeavePrompt()
{
    OvToolBarButton *leave = barButton("OvToolBarButtonTypeQuitMeeting");
    QVERIFY(leave && leave->isVisible());
    QCOMPARE(titleOf(leave), QStringLiteral("挂断"));
    QTest::mouseClick(leave, Qt::LeftButton);
    CloseMeetingAlert *alert = MeetingWindowTestAccess::closeAlert(window());
    QVERIFY(alert && alert->isVisible());
    // The owner of the room may end it for all.
    QCOMPARE(alert->type(), 1);
    // Nothing is dropped before the user answers.
    QCOMPARE(m_kit->callCount("dropCall"), 0);
    QCOMPARE(m_kit->callCount("endMeeting"), 0);
}

void TestMeetingToolbarClicks::farEndCameraDialogStandsAboveTheBar_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<bool>("dialog");
    QTest::newRow("a far-end participant") << 0 << true;
    // Differs from the row above in the 0x08 bit alone; the address and value68 stay the same, so
    // the bit decides.
    QTest::newRow("the local picture: no far-end camera") << 0x08 << false;
}

void TestMeetingToolbarClicks::farEndCameraDialogStandsAboveTheBar()
{
    QFETCH(int, flags);
    QFETCH(bool, dialog);
    OvVideoStreamInfo target;
    target.value68 = 7;
    target.flags = flags;
    target.callUri = "sip:bob@x";
    MeetingWindowTestAccess::setDtmfTarget(window(), target);
    QTest::mouseClick(barButton("OvToolBarButtonTypeSetting"), Qt::LeftButton);
    MeetingSettings *menu = window()->findChild<MeetingSettings *>();
    QTRY_VERIFY(menu->isVisible());
    QToolButton *camera = menu->entry(MeetingSettings::EntryRemoteCamera);
    // The entry stays enabled even for the local picture; the refusal comes after the click, as a
    // toast.
    QVERIFY(camera->isEnabled());
    QTest::mouseClick(camera, Qt::LeftButton);
    OvFECCDialog *control = menu->cameraDialog();
    // The null check comes first because no dialog need exist when the target cannot be steered.
    QCOMPARE(control && control->isVisible(), dialog);
    if (!dialog) {
        QVERIFY(OvToast::instance()->currentToast());
        return;
    }
    // Its bottom right stands 30 px in from the window's right and 40 px above the bottom bar.
    const QRect area = window()->geometry();
    const int bar = window()->findChild<QWidget *>(QStringLiteral("bottom_bar_holder"))->height();
    // QRect::right() is left + width - 1. For a window 1000 wide at x 0 it is 999, so the dialog's
    // right + 1 must be 969.
    QCOMPARE(control->geometry().right() + 1, area.right() - 30);
    QCOMPARE(control->geometry().bottom() + 1, area.bottom() - bar - 40);
    // The dialog hears whom it steers through the bus.
    QTRY_COMPARE(control->callUri(), QStringLiteral("sip:bob@x"));
}

void TestMeetingToolbarClicks::faceEntryFollowsThePermission_data()
{
    QTest::addColumn<bool>("authorised");
    QTest::newRow("authorised") << true;
    QTest::newRow("not authorised") << false;
}

void TestMeetingToolbarClicks::faceEntryFollowsThePermission()
{
    QFETCH(bool, authorised);
    // Sent from the shared adaptor instance, not from the kit's own; the next line waits until the
    // face manager has taken it in.
    emit RookSdkAdaptor::getInstance()->sigCanUseFaceRecognition(authorised, QStringLiteral("ENT-1"));
    QTRY_COMPARE(AIFaceManager::instance()->isFaceAuthorized(), authorised);
    // The entry as a menu built on the other side of the permission left it: the click shows what holds now.
    MeetingSettings *menu = window()->findChild<MeetingSettings *>();
    // Starts from the opposite of the expected result, so the last check passes only if the click
    // refreshed the entry: authorised starts hidden and must end visible.
    menu->setButtonVisible(MeetingSettings::EntryFace, !authorised);
    QTest::mouseClick(barButton("OvToolBarButtonTypeSetting"), Qt::LeftButton);
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(menu->entry(MeetingSettings::EntryFace)->isVisible(), authorised);
}

TAMARO_TEST_MAIN(TestMeetingToolbarClicks)
#include "tst_meetingtoolbarclicks.moc"
