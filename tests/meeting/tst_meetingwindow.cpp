/*
 * Tests the meeting window as a whole on a fake or recording engine: its form, title bar, prompts,
 * stream layout, wake-up events, minimising and teardown. A fresh kit is built for a test and
 * destroyed after it. Input arrives as engine callbacks through play, as direct calls to the
 * window's handlers, as events sent to it, or as signals from the hook manager. Results are read
 * from the recorded engine calls, from the widgets, and through test-access structs for state that
 * has no public getter. Toasts and cached settings are shared across the process, so tests that
 * touch them put them back.
 */
#include "meetingwindowfixture.h"
#include "recordingmeetingengine.h"

#include <cachekeys.h>
#include <closemeetingalert.h>
#include <imagebutton.h>
#include <meetingnotifywidget.h>
#include <meetingstatewidget.h>
#include <ovawakeevent.h>
#include <ovcloudconfigpresenter.h>
#include <ovcontainerwidget.h>
#include <ovdebugwidget.h>
#include <oveventbus.h>
#include <ovhookmanager.h>
#include <ovmeetingdataprovider.h>
#include <ovmeetingevents.h>
#include <ovsysteminfo.h>
#include <ovtoast.h>
#include <ovtoolbarcontroller.h>
#include <ovvideocontainerwidget.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

using namespace RookSDK;

namespace {

// Here 0 reports a running call and 1 an ended one. The disconnect reason is filled in for both,
// so a test can show that it has an effect only with state 1.
OvCallStateInfo callState(int state)
{
    OvCallStateInfo info;
    info.callState = state;
    info.number = "100200300";
    info.displayName = "Demo room";
    info.meetingId = "m-1";
    info.disconnectReason = "STATE:200";
    return info;
}

// Finds a button by its sign and not its text: in these tests 1 confirms the prompt and 0 cancels
// it. Returns null if the alert has no such button.
OvDialogButton *alertButton(CloseMeetingAlert *alert, int sign)
{
    for (OvDialogButton *button : alert->findChildren<OvDialogButton *>()) {
        if (button->sign() == sign)
            return button;
    }
    return nullptr;
}

} // namespace

// Reads two pieces of the hook manager's state: whether activation is blocked, and whether the
// timer that lifts the block is running.
struct OvHookManagerTestAccess
{
    static bool blocked() { return OvHookManager::instance()->meetingWindowActivationBlocked; }
    static bool releasing() { return OvHookManager::instance()->releaseTimer.isActive(); }
};

class TestMeetingWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        MeetingWindowKit::prepareProcess();
        // As the entry function does before any window: the window names come from it.
        OvCloudConfigPresenter::instance();
    }
    void init() { m_kit = std::make_unique<MeetingWindowKit>(); }
    void cleanup()
    {
        // The cache is shared by the whole process, so a value set by one row would otherwise
        // still hold for the next test.
        OvCache::instance()->remove(cacheKeyAlwaysShowToolbar());
        m_kit.reset();
    }

    void formTreeCarriesNamesSizesAndStateProperties();
    void titleButtonsHaveNoTextButAccessibleNames();
    void endedCallFinishesTheMeetingWithTheEnginesReason();
    void closeButtonAsksThenLeaves();
    void windowEventsReachTheirHandlers_data();
    void windowEventsReachTheirHandlers();
    void dataEventsShowWarningsAndWatermark();
    void layoutResponseIsDroppedWhileMinimized();
    void layoutResponseKeepsTheFirstStreamAndReleasesTheMoveBlock();
    void layoutResponseTellsWhetherTheMainCameraCanBeSteered_data();
    void layoutResponseTellsWhetherTheMainCameraCanBeSteered();
    void windowIdTextIsFixedOnFirstCollection();
    void joinFromLinkAsksThenSwitchesMeetings();
    void joinFromLinkCancelledChangesNothing();
    void wakeUpWithoutNumberOrOfAnotherKindIsIgnored_data();
    void wakeUpWithoutNumberOrOfAnotherKindIsIgnored();
    void releaseStopsAnnotationOnlyWhenItStarted_data();
    void releaseStopsAnnotationOnlyWhenItStarted();
    void keepAwakeLastsAsLongAsTheWindow();
    void windowLargerThanTheScreenIsFittedAndReleased();
    void guardReportsDockOrFloatTheTitleBar_data();
    void guardReportsDockOrFloatTheTitleBar();
    void escapeRestoresOnlyAMaximizedWindow();
    void minimizeIsRefusedWhileSharingOnDualScreens();
    void minimizeWithoutForceOrShareOnlyHidesTheMoreMenu();
    void dormancyLeavesTheMeetingOnceOnEntering();
    void rightDoubleClickOnTheTimeShowsOneDebugWindow();
    void debugWindowGoesWithTheMeetingWindow();

private:
    MeetingWindow *window() const { return m_kit->window; }
    void doubleClickTime(Qt::MouseButton button) const
    {
        // The event is built by hand and delivered straight to the label, which lets the same
        // helper send either button. sendEvent returns after the event has been handled, so an
        // event on the stack is enough.
        QWidget *time = child<QWidget>("tv_meeting_time");
        QMouseEvent click(QEvent::MouseButtonDblClick, QPointF(2, 2), time->mapToGlobal(QPoint(2, 2)), button,
                          button, Qt::NoModifier);
        QApplication::sendEvent(time, &click);
    }
    static QList<OvDebugWidget *> debugWindows()
    {
        // The debug window has no parent, so findChild on the meeting window would not find it;
        // the application's top-level widgets are searched instead.
        QList<OvDebugWidget *> found;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *debug = qobject_cast<OvDebugWidget *>(widget))
                found.append(debug);
        }
        return found;
    }
    // Gives null when the name is missing or belongs to another type, so a renamed form object
    // shows up in the tests that look for it.
    template <typename T> T *child(const char *name) const
    {
        return window()->findChild<T *>(QLatin1String(name));
    }

    // Declared first: a window made on it goes before it.
    RecordingMeetingEngine m_windowEngine;
    std::unique_ptr<MeetingWindowKit> m_kit;
};

void TestMeetingWindow::formTreeCarriesNamesSizesAndStateProperties()
{
    MeetingWindow *w = window();
    QVERIFY(w);
    QCOMPARE(w->objectName(), QStringLiteral("MeetingWindow"));
    // Building the window does not show it; that takes a separate call such as showWindow.
    QVERIFY(!w->isVisible());
    QVERIFY(w->windowFlags() & Qt::FramelessWindowHint);
    // windowLargerThanTheScreenIsFittedAndReleased repeats these two numbers in its check of the
    // screen, so keep them in step.
    QCOMPARE(w->minimumSize(), QSize(960, 628));
    QCOMPARE(w->windowTitle(), OvCloudConfigPresenter::instance()->value(QStringLiteral("appNameCn")));
    for (const char *name :
         {"titlebar", "bt_net_level", "bt_lock", "tv_meeting_time", "bt_enhance_voice", "tv_meeting_number",
          "bt_info_show", "bt_dark_watermark_show", "bt_min", "bt_max", "bt_close", "wgt_container",
          "wgt_call", "video_holder", "camerawidget", "bottom_bar_holder", "bottom_bar", "wgt_sidebar"})
        QVERIFY2(child<QWidget>(name), name);
    // Equal maximum and minimum make the height fixed.
    QCOMPARE(child<QWidget>("titlebar")->maximumHeight(), 32);
    QCOMPARE(child<QWidget>("titlebar")->minimumHeight(), 32);
    for (const char *name : {"bt_min", "bt_max", "bt_close"})
        QCOMPARE(child<QWidget>(name)->size(), QSize(46, 32));
    QCOMPARE(child<QWidget>("bt_net_level")->size(), QSize(20, 20));
    QCOMPARE(child<QWidget>("camerawidget")->geometry(), QRect(650, 320, 300, 210));
    QCOMPARE(child<QWidget>("wgt_sidebar")->maximumWidth(), 360);
    QCOMPARE(child<QWidget>("bottom_bar")->height(), 56);
    QCOMPARE(child<QWidget>("bottom_bar_holder")->maximumHeight(), 56);
    QCOMPARE(child<QWidget>("bt_enhance_voice")->minimumSize(), QSize(136, 23));

    // The starting values: not maximised, so restore is 0, and network level 4.
    // escapeRestoresOnlyAMaximizedWindow expects restore to be false again after leaving the
    // maximised state.
    QCOMPARE(child<QWidget>("bt_max")->property("restore").toInt(), 0);
    QCOMPARE(child<QWidget>("bt_net_level")->property("level").toInt(), 4);
    // Checks just that the property exists; its value is left open.
    QVERIFY(child<QWidget>("bt_close")->property("composite").isValid());
    // isHidden is used because the window itself is not shown: isVisible would be false for all
    // its children, while isHidden tells which were hidden explicitly.
    QVERIFY(child<QWidget>("bt_info_show")->isHidden());
    QVERIFY(child<QWidget>("bt_enhance_voice")->isHidden());
    QVERIFY(child<QWidget>("bt_dark_watermark_show")->isHidden());
    QCOMPARE(child<QLabel>("tv_meeting_number")->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    QCOMPARE(child<QWidget>("bt_close")->focusPolicy(), Qt::ClickFocus);
    QCOMPARE(child<QWidget>("bt_net_level")->focusPolicy(), Qt::NoFocus);
    QVERIFY(w->hasMouseTracking());
}

void TestMeetingWindow::titleButtonsHaveNoTextButAccessibleNames()
{
    // With no text on the buttons, the accessible name is what a screen reader has to announce.
    for (const char *name : {"bt_min", "bt_max", "bt_close"}) {
        auto *button = child<QPushButton>(name);
        QVERIFY(button->text().isEmpty());
        QVERIFY(!button->accessibleName().isEmpty());
    }
}

void TestMeetingWindow::endedCallFinishesTheMeetingWithTheEnginesReason()
{
    QSignalSpy finished(m_kit->kit.get(), &OvMeetingWindow::sigMeetingFinished);
    m_kit->play({[](IRookSDKCallbacks &c) { c.onCallStateChanged(callState(0)); }});
    QCOMPARE(child<QLabel>("tv_meeting_number")->text(), QStringLiteral("100200300"));
    // The report with state 0 already carried a disconnect reason, yet it must not finish the
    // meeting.
    QVERIFY(finished.isEmpty());
    m_kit->play({[](IRookSDKCallbacks &c) { c.onCallStateChanged(callState(1)); }});
    QTRY_COMPARE(finished.size(), 1);
    // The reason from the engine's record must arrive unchanged as the signal's first argument.
    QCOMPARE(finished.first().value(0).toString(), QStringLiteral("STATE:200"));
}

void TestMeetingWindow::closeButtonAsksThenLeaves()
{
    // Only what the window asks matters here: the window runs on the recording engine.
    m_kit.reset();
    m_windowEngine.requests.clear();
    // The kit from init is destroyed first, so just one meeting window exists while this one runs
    // on the recording engine.
    m_kit = std::make_unique<MeetingWindowKit>(&m_windowEngine);
    QSignalSpy finished(m_kit->kit.get(), &OvMeetingWindow::sigMeetingFinished);
    m_kit->kit->showWindow();
    QTest::mouseClick(child<QPushButton>("bt_close"), Qt::LeftButton);
    CloseMeetingAlert *alert = MeetingWindowTestAccess::closeAlert(window());
    QVERIFY(alert && alert->isVisible());
    // No call has been reported as connected here and the prompt is of type 0; the link test
    // further down expects type 3.
    QCOMPARE(alert->type(), 0);
    // Clicking the close button must only ask; the hang-up belongs to the answer given below.
    QVERIFY(m_windowEngine.named(QStringLiteral("hangUp")).isEmpty());
    QTest::mouseClick(alertButton(alert, 1), Qt::LeftButton);
    QCOMPARE(m_windowEngine.named(QStringLiteral("hangUp")).size(), 1);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.first().value(0).toString(), QStringLiteral("STATE:200"));
    // The end reason goes to two places, the finished signal and the cache, and both must agree.
    QCOMPARE(OvCache::instance()->getString(cacheKeyMeetingResumeEndReason()), QStringLiteral("STATE:200"));
    // The creator closes the window: no second prompt, no second drop.
    m_kit->kit.release()->closeWindow(OvMK::OvMeetingWindowCloseForm_FromLogin);
    QCOMPARE(m_windowEngine.named(QStringLiteral("hangUp")).size(), 1);
}

void TestMeetingWindow::windowEventsReachTheirHandlers_data()
{
    QTest::addColumn<int>("event");
    QTest::addColumn<int>("audioState");
    QTest::addColumn<int>("stateMask");
    QTest::addColumn<bool>("visible");
    // The one row that changes the audio state, to 3. A state mask of 1 is the resting value,
    // which the remaining rows compare against.
    QTest::newRow("hand-up cancelled") << int(WindowEvent_HandupCancelled) << 3 << 1 << false;
    // Sets bit 2 on top of the resting 1, giving 3; the hidden event takes it away again.
    QTest::newRow("chooser shown") << int(WindowEvent_LayoutChooserShown) << 0 << 3 << false;
    QTest::newRow("chooser hidden") << int(WindowEvent_LayoutChooserHidden) << 0 << 1 << false;
    QTest::newRow("show") << int(WindowEvent_Show) << 0 << 1 << true;
    QTest::newRow("activate") << int(WindowEvent_Activate) << 0 << 1 << false;
    QTest::newRow("unknown") << 99 << 0 << 1 << false;
    // The window sends this event about itself, so receiving it must change nothing, just like the
    // unknown code 99.
    QTest::newRow("sent by the window itself") << int(WindowEvent_Minimized) << 0 << 1 << false;
}

void TestMeetingWindow::windowEventsReachTheirHandlers()
{
    QFETCH(int, event);
    QFETCH(int, audioState);
    QFETCH(int, stateMask);
    QFETCH(bool, visible);
    OvToolBarController *bar = MeetingWindowTestAccess::toolBar(window());
    // Raises the bit first, so the mask has to fall from 3 to 1. Without this the expected 1 would
    // hold even if the event did nothing.
    if (event == WindowEvent_LayoutChooserHidden)
        bar->setStateFlag(2, true);
    window()->onWindowEvent(event);
    QCOMPARE(bar->audioState(), audioState);
    QCOMPARE(bar->stateMask(), stateMask);
    QCOMPARE(window()->isVisible(), visible);
    if (visible) {
        // Hiding is tested from the shown state, since a window that never appeared would pass as
        // hidden.
        window()->onWindowEvent(WindowEvent_Hide);
        QVERIFY(!window()->isVisible());
    }
}

void TestMeetingWindow::dataEventsShowWarningsAndWatermark()
{
    window()->show();
    window()->onDataChanged(DataEvent_SpeakerMutedWarning);
    QVERIFY(OvToast::instance()->currentToast());
    QCOMPARE(OvToast::instance()->currentToast()->label()->text(),
             QStringLiteral("检测到系统已静音,您可能无法听到其他人的声音，建议调整音量"));
    window()->onDataChanged(DataEvent_CpuOverload);
    // The shown text may contain line breaks, so they are removed before comparing the wording.
    QCOMPARE(OvToast::instance()->currentToast()->label()->text().remove(QLatin1Char('\n')),
             QStringLiteral("系统cpu占用过高，请检查其他应用使用情况"));

    OvWatermarkInfo watermark;
    watermark.watermarkText = "Alice 1234";
    m_kit->play({[&watermark](IRookSDKCallbacks &c) { c.onGetWatermarkResult(watermark); }});
    QVERIFY(MeetingWindowTestAccess::banner(window())->isWatermarkShown());
    // cleanup in this class does not hide toasts, so a test that raises one takes it down itself.
    OvToast::instance()->hideToast();
}

void TestMeetingWindow::layoutResponseIsDroppedWhileMinimized()
{
    // Sets just the flag, so the test does not depend on the platform really minimising the
    // window.
    MeetingWindowTestAccess::setMinimizedFlag(window(), true);
    OvLayoutResponse response;
    OvVideoStreamInfo stream;
    stream.callUri = "alice@example";
    response.streams.append(stream);
    window()->onLayoutResponse(response);
    // The log line proves that the response reached the handler, so the empty main stream below
    // means it was dropped and not that it never came.
    QVERIFY(MeetingWindowKit::logLines()
                .filter(QStringLiteral("[UILayout] MeetingWindow::onLayoutResponse"))
                .size() == 1);
    QCOMPARE(MeetingWindowTestAccess::mainStream(window()).callUri, QString());
}

void TestMeetingWindow::layoutResponseKeepsTheFirstStreamAndReleasesTheMoveBlock()
{
    OvLayoutResponse response;
    OvVideoStreamInfo first;
    first.callUri = "alice@example";
    OvVideoStreamInfo second;
    second.callUri = "bob@example";
    response.streams = {first, second};
    window()->onLayoutResponse(response);
    QCOMPARE(MeetingWindowTestAccess::mainStream(window()).callUri, QStringLiteral("alice@example"));
    // The layout response leaves the block in place with the timer idle. The timer starts only
    // after the grid reports its layout finished, so a release during the layout would fail here.
    QVERIFY(OvHookManagerTestAccess::blocked());
    QVERIFY(!OvHookManagerTestAccess::releasing());
    // The grid's layout-finished report lets the guard lift the block on its own timer.
    emit window()->findChild<OvVideoContainerWidget *>()->sigVideoLayoutFinished();
    QTRY_VERIFY(OvHookManagerTestAccess::releasing());

    // An empty response is not ignored: it clears the main stream.
    window()->onLayoutResponse(OvLayoutResponse());
    QCOMPARE(MeetingWindowTestAccess::mainStream(window()).callUri, QString());
}

void TestMeetingWindow::layoutResponseTellsWhetherTheMainCameraCanBeSteered_data()
{
    QTest::addColumn<int>("participantField");
    QTest::addColumn<int>("flags");
    QTest::addColumn<QByteArray>("callUri");
    QTest::addColumn<bool>("steerable");
    // Steering needs three things together: a value above 0, the 0x08 flag clear and a non-empty
    // address. The rows below break one condition at a time.
    QTest::newRow("a room camera") << 22 << 0 << QByteArray("alice@example") << true;
    QTest::newRow("nothing to steer") << 0 << 0 << QByteArray("alice@example") << false;
    QTest::newRow("own camera") << 22 << 0x08 << QByteArray("me@example") << false;
    QTest::newRow("no address") << 22 << 0 << QByteArray() << false;
}

void TestMeetingWindow::layoutResponseTellsWhetherTheMainCameraCanBeSteered()
{
    QFETCH(int, participantField);
    QFETCH(int, flags);
    QFETCH(QByteArray, callUri);
    QFETCH(bool, steerable);
    OvLayoutResponse response;
    OvVideoStreamInfo first;
    first.callUri = callUri.constData();
    first.value68 = participantField;
    first.flags = flags;
    response.streams = {first};
    window()->onLayoutResponse(response);
    // The same decision is visible in two places, the shared display state and getFeccOri, and
    // they must not disagree.
    QCOMPARE(MeetingWindowTestAccess::data(window())->windowDisplayState().byte1, steerable);
    QCOMPARE(window()->getFeccOri() > 0, steerable);
    // Without streams the flag must fall back, or the display state would still describe a camera
    // that has gone.
    window()->onLayoutResponse(OvLayoutResponse());
    QVERIFY(!MeetingWindowTestAccess::data(window())->windowDisplayState().byte1);
}

void TestMeetingWindow::windowIdTextIsFixedOnFirstCollection()
{
    // The window has an id already, but it is not recognised as a render target until the first
    // collection has stored its text.
    QVERIFY(!window()->ownsRenderTarget(QString::number(window()->winId())));
    QVector<OvUnityLayoutRequest> requests;
    window()->collectLayoutRequests(requests);
    QVERIFY(window()->ownsRenderTarget(QString::number(window()->winId())));
    // An id that was never stored must not match.
    QVERIFY(!window()->ownsRenderTarget(QStringLiteral("0")));
}

void TestMeetingWindow::joinFromLinkAsksThenSwitchesMeetings()
{
    m_kit->play({[](IRookSDKCallbacks &c) { c.onCallStateChanged(callState(0)); }});
    // Drops the calls recorded so far, so the counts below cover the switch of meetings alone.
    m_kit->engine()->clearCalls();
    OvAwakeEvent awake(QStringLiteral("tamaro://joinmeeting?number=100200301"), OvAwakeEvent::JoinMeeting);
    awake.setNumber(QStringLiteral("100200301"));
    awake.setTopic(QStringLiteral("Weekly"));
    awake.setQuitWhenCallFinish(true);
    // Delivered synchronously, so the prompt can be checked on the next line.
    QCoreApplication::sendEvent(window(), &awake);

    CloseMeetingAlert *alert = MeetingWindowTestAccess::closeAlert(window());
    QVERIFY(alert && alert->isVisible());
    QCOMPARE(alert->type(), 3);
    QVERIFY(alert->findChild<QLabel *>(QStringLiteral("lb_msg_p1"))
                ->text()
                .contains(QStringLiteral("您已经在会议中，是否离开当前会议，加入新会议")));
    QTest::mouseClick(alertButton(alert, 1), Qt::LeftButton);

    // Confirming runs the whole switch within the click: camera stopped, old call dropped, new one
    // made, once each. A count of 2 would mean that a step was repeated.
    QCOMPARE(m_kit->callCount("stopCamera"), 1);
    QCOMPARE(m_kit->callCount("dropCall"), 1);
    QCOMPARE(m_kit->callCount("makeCall"), 1);
    // The topic and the quit flag travel from the wake-up event into the new meeting's
    // configuration.
    QCOMPARE(m_kit->kit->controller()->dataProvider()->meetingConfig().schemeTopic, QStringLiteral("Weekly"));
    QVERIFY(m_kit->kit->controller()->dataProvider()->meetingConfig().quitWhenCallFinish);
    // The new call has been placed but the engine has not reported it connected, so the window
    // shows the outgoing page.
    QCOMPARE(MeetingWindowTestAccess::statePages(window())->page(), int(MeetingStateWidget::Outgoing));
    QVERIFY(MeetingWindowTestAccess::schemeAccepted(window()));
}

void TestMeetingWindow::joinFromLinkCancelledChangesNothing()
{
    OvAwakeEvent awake(QStringLiteral("tamaro://joinmeeting?number=100200301"), OvAwakeEvent::JoinMeeting);
    awake.setNumber(QStringLiteral("100200301"));
    QCoreApplication::sendEvent(window(), &awake);
    CloseMeetingAlert *alert = MeetingWindowTestAccess::closeAlert(window());
    QTest::mouseClick(alertButton(alert, 0), Qt::LeftButton);
    QVERIFY(!alert->isVisible());
    // The recorded calls are not cleared in this test, so these zeros also cover the kit's own
    // setup.
    QCOMPARE(m_kit->callCount("dropCall"), 0);
    QCOMPARE(m_kit->callCount("makeCall"), 0);
    QVERIFY(!MeetingWindowTestAccess::schemeAccepted(window()));
}

void TestMeetingWindow::wakeUpWithoutNumberOrOfAnotherKindIsIgnored_data()
{
    QTest::addColumn<int>("awakeType");
    QTest::addColumn<QString>("number");
    // The right kind of event but no number. The other two rows have a number but the wrong kind,
    // so neither condition is enough by itself.
    QTest::newRow("join without number") << int(OvAwakeEvent::JoinMeeting) << QString();
    QTest::newRow("plain wake-up") << int(OvAwakeEvent::PlainWakeUp) << QStringLiteral("100200301");
    QTest::newRow("third-party auth") << int(OvAwakeEvent::ThirdPartyAuth) << QStringLiteral("100200301");
}

void TestMeetingWindow::wakeUpWithoutNumberOrOfAnotherKindIsIgnored()
{
    QFETCH(int, awakeType);
    QFETCH(QString, number);
    // The alert object exists before any prompt is shown, so the test checks that it is still the
    // same one and still hidden.
    CloseMeetingAlert *before = MeetingWindowTestAccess::closeAlert(window());
    OvAwakeEvent awake(QStringLiteral("tamaro://x"), awakeType);
    awake.setNumber(number);
    QCoreApplication::sendEvent(window(), &awake);
    QCOMPARE(MeetingWindowTestAccess::closeAlert(window()), before);
    QVERIFY(!before->isVisible());
}

void TestMeetingWindow::releaseStopsAnnotationOnlyWhenItStarted_data()
{
    QTest::addColumn<bool>("started");
    QTest::newRow("annotation ran") << true;
    QTest::newRow("no annotation") << false;
}

void TestMeetingWindow::releaseStopsAnnotationOnlyWhenItStarted()
{
    QFETCH(bool, started);
    if (started)
        m_kit->play({[](IRookSDKCallbacks &c) { c.onAnnotationStart(); }});
    // Makes the user host first, so that isMeetingHost being false at the end shows that closing
    // the window reset it.
    m_kit->play({[](IRookSDKCallbacks &c) { c.onHostAuthorityChanged(true); }});
    // QPointer becomes null when the window is destroyed, which makes the deletion itself
    // checkable.
    QPointer<MeetingWindow> w(window());
    // The public object deletes itself with the window.
    m_kit->kit.release()->closeWindow(OvMK::OvMeetingWindowCloseForm_FromLogin);
    // Deletion is deferred, so the pending delete events are processed here before the pointer is
    // checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!w);
    // Only the public object was released; the kit is still alive and its engine's record can be
    // read after the window has gone.
    QCOMPARE(m_kit->callCount("stopAnnotation"), started ? 1 : 0);
    QVERIFY(!m_kit->adaptor()->isMeetingHost());
    QVERIFY(!(OvSystemInfo::systemRequiredFlags() & OvSystemInfo::DisplayRequired));
}

void TestMeetingWindow::keepAwakeLastsAsLongAsTheWindow()
{
    // init has just built the window, and that alone must set the flag. The test above checks the
    // other half, that it is cleared once the window has gone.
    QVERIFY(OvSystemInfo::systemRequiredFlags() & OvSystemInfo::DisplayRequired);
}

void TestMeetingWindow::windowLargerThanTheScreenIsFittedAndReleased()
{
    const QRect available = window()->screen()->availableGeometry();
    // A precondition: the fitting applies only if the screen is smaller than the 960 by 628
    // minimum in at least one direction, so a larger screen fails here with a clear message.
    QVERIFY2(available.width() < 960 || available.height() < 628, "the offscreen screen is smaller");
    QTRY_VERIFY(MeetingWindowTestAccess::fixedToScreen(window()));
    QCOMPARE(window()->size(), available.size());
    // A maximum equal to the screen's area, and not just a matching size, shows that the window is
    // held there.
    QCOMPARE(window()->maximumSize(), available.size());
    // Once it fits, the next geometry change lifts the fixed size.
    window()->setFixedSize(available.size() - QSize(10, 10));
    // The window is now 10 px smaller than the area both ways, so this change finds it fitting and
    // must lift the limit.
    window()->onGeometryChanged();
    QVERIFY(!MeetingWindowTestAccess::fixedToScreen(window()));
    // QWIDGETSIZE_MAX is Qt's default maximum, so the window is freely resizable again.
    QCOMPARE(window()->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

void TestMeetingWindow::guardReportsDockOrFloatTheTitleBar_data()
{
    QTest::addColumn<bool>("alwaysShowToolbar");
    QTest::addColumn<bool>("sizeChange");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("showCode");
    QTest::addColumn<bool>("floating");
    const QSize screen = QGuiApplication::primaryScreen()->size();
    // Floating needs both a size equal to the whole screen and the always-show setting turned off;
    // the next two rows change one of these each.
    QTest::newRow("auto-hide, screen size floats") << false << true << screen << 0 << true;
    QTest::newRow("auto-hide, other size docks") << false << true << QSize(700, 500) << 0 << false;
    QTest::newRow("always shown, screen size docks") << true << true << screen << 0 << false;
    QTest::newRow("maximised code docks") << false << false << QSize() << 3 << false;
    QTest::newRow("restored code docks") << false << false << QSize() << 1 << false;
    // A size with a zero side carries no information, so the title bar must stay as it was,
    // floating. Code 7 is treated the same way.
    QTest::newRow("zero size ignored") << false << true << QSize(0, 500) << 0 << true;
    QTest::newRow("other code ignored") << false << false << QSize() << 7 << true;
}

void TestMeetingWindow::guardReportsDockOrFloatTheTitleBar()
{
    QFETCH(bool, alwaysShowToolbar);
    QFETCH(bool, sizeChange);
    QFETCH(QSize, size);
    QFETCH(int, showCode);
    QFETCH(bool, floating);
    OvCache::instance()->set(alwaysShowToolbar, cacheKeyAlwaysShowToolbar());
    // Start floating, so that an ignored report shows as still floating.
    MeetingWindowChangedParam start;
    start.isSizeChange = true;
    start.size = QGuiApplication::primaryScreen()->size();
    // The setting has to be off for the starting report, because with it on a screen-sized window
    // docks and the check below would fail.
    OvCache::instance()->set(false, cacheKeyAlwaysShowToolbar());
    emit OvHookManager::instance()->meetingWindowSizeWillChanged(start);
    QVERIFY(MeetingWindowTestAccess::titleBarFloating(window()));
    // The row's own value is set after the start position is reached and before the report under
    // test.
    OvCache::instance()->set(alwaysShowToolbar, cacheKeyAlwaysShowToolbar());

    MeetingWindowChangedParam param;
    param.isSizeChange = sizeChange;
    param.size = size;
    param.windowState = showCode;
    // Size and state reports arrive through separate signals, so the row's flag picks which one to
    // send.
    if (sizeChange)
        emit OvHookManager::instance()->meetingWindowSizeWillChanged(param);
    else
        emit OvHookManager::instance()->meetingWindowStateWillChanged(param);
    QCOMPARE(MeetingWindowTestAccess::titleBarFloating(window()), floating);
    // A floating bar lies in the overlay window over the video; a docked one in the window's layout.
    QWidget *bar = child<QWidget>("titlebar");
    // The casts give both branches of the conditional a common type.
    QWidget *expected = floating ? static_cast<QWidget *>(OvContainerWidget::containerOf(window()))
                                 : static_cast<QWidget *>(window());
    QVERIFY(expected);
    QCOMPARE(bar->parentWidget(), expected);
}

void TestMeetingWindow::escapeRestoresOnlyAMaximizedWindow()
{
    QSignalSpy toggles(window(), &MeetingWindow::sigWindowsMaxOrNormal);
    window()->show();
    window()->handleShortcut();
    // In a normal window the shortcut must do nothing at all, not even emit the signal.
    QCOMPARE(toggles.size(), 0);
    window()->showMaximized();
    // The window state may change with a delay, so the shortcut waits until the window really
    // counts as maximised.
    QTRY_VERIFY(window()->isMaximized());
    window()->handleShortcut();
    QCOMPARE(toggles.size(), 1);
    QTRY_VERIFY(!window()->isMaximized());
    QCOMPARE(child<QWidget>("bt_max")->property("restore").toBool(), false);
}

void TestMeetingWindow::minimizeIsRefusedWhileSharingOnDualScreens()
{
    window()->show();
    OvMeetingDataProvider *data = m_kit->kit->controller()->dataProvider();
    data->windowDisplayState().state = 3;
    data->shareState().shareKind = 2;
    // Passing true does not override the refusal: with display state 3 during a share the window
    // stays up and a toast explains why.
    window()->handleMinimized(true);
    QVERIFY(!MeetingWindowTestAccess::windowMinimized(window()));
    QCOMPARE(OvToast::instance()->currentToast()->label()->text().remove(QLatin1Char('\n')),
             QStringLiteral("共享过程中不能最小化窗口"));
    OvToast::instance()->hideToast();

    // The share kind stays at 2 and only the display state changes. Now minimising works even with
    // false, so the state decides while something is shared.
    data->windowDisplayState().state = 4;
    window()->handleMinimized(false);
    QVERIFY(MeetingWindowTestAccess::windowMinimized(window()));
    // The flag is set at once, but the platform's window state may follow later, hence the retry.
    QTRY_VERIFY(window()->isMinimized());
}

void TestMeetingWindow::minimizeWithoutForceOrShareOnlyHidesTheMoreMenu()
{
    window()->show();
    auto *menu = window()->findChild<QWidget *>(QStringLiteral("MeetingSettings"));
    QVERIFY(menu);
    // The menu must be open beforehand, or its being hidden afterwards would prove nothing.
    menu->show();
    window()->handleMinimized(false);
    QVERIFY(menu->isHidden());
    QVERIFY(!MeetingWindowTestAccess::windowMinimized(window()));
    // A real minimise can arrive with a delay, so the test gives it 80 ms before concluding that
    // none happened.
    QTest::qWait(80);
    QVERIFY(!window()->isMinimized());
}

void TestMeetingWindow::dormancyLeavesTheMeetingOnceOnEntering()
{
    m_kit->play({[](IRookSDKCallbacks &c) { c.onCallStateChanged(callState(0)); }});
    window()->onDormancyStateChanged(true);
    QCOMPARE(m_kit->callCount("dropCall"), 1);
    window()->onDormancyStateChanged(false);
    // The call has already been left, so entering dormancy again must not drop it a second time;
    // leaving dormancy in between must not count either.
    window()->onDormancyStateChanged(true);
    QCOMPARE(m_kit->callCount("dropCall"), 1);
}

void TestMeetingWindow::rightDoubleClickOnTheTimeShowsOneDebugWindow()
{
    // One switch on and one off, so a window that ignored the map and showed the same default for
    // both would fail one of the checks below.
    m_kit->adaptor()->setDumpStateMap({{OvDumpType(10), true}, {OvDumpType(5), false}});
    // The left button goes first, while no debug window exists, so a wrong reaction to it cannot
    // be mistaken for the right button's.
    doubleClickTime(Qt::LeftButton);
    QVERIFY(debugWindows().isEmpty());

    doubleClickTime(Qt::RightButton);
    QCOMPARE(debugWindows().size(), 1);
    OvDebugWidget *debug = debugWindows().first();
    QVERIFY(debug->isVisible());
    QVERIFY(!debug->parentWidget());
    // It reads the switches this meeting's adaptor keeps.
    QVERIFY(debug->findChild<QCheckBox *>(QStringLiteral("cb_decInputPVRX"))->isChecked());
    QVERIFY(!debug->findChild<QCheckBox *>(QStringLiteral("cb_rtpInputCVRX"))->isChecked());

    // Closing only hides the debug window; the next double click must bring back the same object,
    // so the pointer is compared and not just the count.
    debug->close();
    doubleClickTime(Qt::RightButton);
    QCOMPARE(debugWindows(), QList<OvDebugWidget *>({debug}));
    QVERIFY(debug->isVisible());
}

void TestMeetingWindow::debugWindowGoesWithTheMeetingWindow()
{
    doubleClickTime(Qt::RightButton);
    QCOMPARE(debugWindows().size(), 1);
    // The debug window has no parent, so Qt does not delete it along with the meeting window; the
    // teardown has to see to it.
    m_kit.reset();
    QVERIFY(debugWindows().isEmpty());
}

// The test class is declared in this .cpp with Q_OBJECT, so the moc output has to be included at
// the end, after the class is complete.
TAMARO_TEST_MAIN(TestMeetingWindow)
#include "tst_meetingwindow.moc"
