/*
 * Builds a whole meeting kit for one test: a fake engine under a real adaptor, the kit on top of
 * it and the real MeetingWindow found among the top-level widgets. A test program calls
 * prepareProcess first and then makes a kit per test; steps played on the fake engine travel
 * through the adaptor to the window, and the calls going back are counted on the engine. Log lines
 * are collected while the kit lives. MeetingWindowTestAccess then reads and drives the window's
 * inner objects. The window makers, log sink and dialog runner are process-wide, so two kits must
 * not live at once.
 */
#pragma once

#include "adaptorfixture.h"
#include "testenvironment.h"

#include <logging.h>
#include <meetingbanner.h>
#include <meetingcallroad.h>
#include <meetingcaptions.h>
#include <meetinghostcontrol.h>
#include <meetingkitrecords.h>
#include <meetingplacement.h>
#include <meetingtoolbars.h>
#include <meetingwindow.h>
#include <meetingwindowengine.h>
#include <meetingwindowform.h>
#include <modalrun.h>
#include <ovcache.h>
#include <ovdualwindowgroup.h>
#include <ovmeetingwindowimpl.h>
#include <ovspeakerbar.h>
#include <ovwindowcontroller.h>

#include <ovdialog.h>

#include <QApplication>
#include <QResource>
#include <QStringList>

#include <memory>

// A call to the given number, everything else as the record's defaults.
inline OvMakeCallInfo callTo(const QString &number, const QString &name = QString())
{
    OvMakeCallInfo call;
    call.number = number;
    call.name = name;
    return call;
}

// The kit on the fake engine under a real adaptor, with the real meeting window; one per test. Given a
// window engine, the window asks that one instead of a presenter on the adaptor, and the kit makes no
// floating share window. A test whose engine answers differently names its own subclass of the fake.
template <typename Engine = FakeRookSdk> struct MeetingWindowKitOn : private EngineAdaptorFixture<Engine>
{
    // Static because the log sink is a plain function without a pointer to the kit. Each Engine
    // type gets a list of its own, so a test must read it through the same kit type that it built.
    static QStringList &logLines()
    {
        static QStringList lines;
        return lines;
    }
    static void captureLine(const QByteArray &line) { logLines().append(QString::fromUtf8(line)); }

    // Call this once before the first kit, since what it sets holds for the whole process.
    // TAMARO_BIN_DIR must name the folder with OvMeetingkit.rcc.
    static void prepareProcess()
    {
        useTemporaryHome();
        OvCache::instance()->setUser(4242);
        // Prompts show without a nested loop; the tests answer them afterwards.
        ModalRun::setRunner([](QDialog *dialog) {
            dialog->show();
            // -1 is neither QDialog::Accepted (1) nor QDialog::Rejected (0), so the code that
            // asked sees no answer yet.
            return -1;
        });
        // The window's sheet and pictures come from the kit's bundle, as in the client.
        QResource::registerResource(qEnvironmentVariable("TAMARO_BIN_DIR") +
                                    QStringLiteral("/OvMeetingkit.rcc"));
    }

    explicit MeetingWindowKitOn(MeetingWindowEngine *windowEngine = nullptr)
    {
        // The order matters: the adaptor comes first because the kit is built on it, and the
        // window makers are set before the kit is made. "this->" is needed because the base class
        // depends on the template parameter.
        this->startAdaptor();
        if (windowEngine) {
            // The lambdas keep the bare windowEngine pointer and stay installed until the
            // destructor, so the test's engine has to outlive this kit. No maker is set for the
            // floating share window.
            OvLayoutWindowMakers makers;
            makers.dualWindowGroup = [](IMeetingController *c) { return new OvDualWindowGroup(c, nullptr); };
            makers.meetingWindow = [windowEngine](IMeetingController *c) {
                return new MeetingWindow(c, nullptr,
                                         [windowEngine](MeetingWindow *) { return windowEngine; });
            };
            makers.speakerBar = [](IMeetingController *c) { return new OvSpeakerBar(c, nullptr); };
            OvWindowController::setLayoutWindowMakers(makers);
        } else {
            registerMeetingLayoutWindows(adaptor());
        }
        kit = std::make_unique<OvMeetingWindowImpl>(adaptor(), nullptr);
        kit->setWindowMode(false);
        // The kit is not asked for its window, so it is picked out of the top-level widgets after
        // setWindowMode. The last match wins, which is why a window left from an earlier kit must
        // be gone by now; without a match the pointer stays null.
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *found = qobject_cast<MeetingWindow *>(widget))
                window = found;
        }
        // Start-up has already called the engine and may have logged. Clearing both here makes
        // callCount and logLines begin with the test's own actions.
        this->m_engine->clearCalls();
        logLines().clear();
        setLogSink(&MeetingWindowKitOn::captureLine);
    }

    ~MeetingWindowKitOn()
    {
        // Takes down in reverse. The sink goes first so that closing lines are not collected, then
        // the kit. No event loop need be running, so pending deleteLater calls are carried out by
        // hand while the adaptor still exists. Empty makers then drop the captured window engine
        // before the adaptor stops.
        setLogSink(nullptr);
        kit.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        OvWindowController::setLayoutWindowMakers(OvLayoutWindowMakers());
        this->stopAdaptor();
    }

    void play(const QVector<FakeRookSdk::Step> &steps)
    {
        // Signals sent from another thread wait in the main thread's queue. Sending the posted
        // events afterwards delivers them, so a test can check the window right after play().
        this->m_engine->playOnWorkerThread(steps);
        QCoreApplication::sendPostedEvents();
    }

    int callCount(const char *name) const { return this->m_engine->callsNamed(QLatin1String(name)).size(); }
    Engine *engine() const { return this->m_engine; }
    RookSdkAdaptor *adaptor() const { return this->m_adaptor.get(); }

    std::unique_ptr<OvMeetingWindowImpl> kit;
    // Borrowed, not owned: do not delete it, and do not use it after the kit has been reset.
    MeetingWindow *window = nullptr;
};

using MeetingWindowKit = MeetingWindowKitOn<>;

// The window's private state the tests read and drive.
struct MeetingWindowTestAccess
{
    // The short functions further down build on a few getters like this one. They dereference the
    // result at once, so the window must be fully built when they are called.
    static MeetingCallRoad *callRoad(MeetingWindow *w) { return w->m_callRoad.get(); }
    static OvToolBarController *toolBar(MeetingWindow *w) { return w->m_ui->toolBarController; }
    static OvVideoContainerWidget *grid(MeetingWindow *w) { return w->m_ui->videoContainer; }
    static MeetingNotifyWidget *banner(MeetingWindow *w) { return w->m_ui->notifyWidget; }
    static MeetingStateWidget *statePages(MeetingWindow *w) { return w->m_ui->stateWidget; }
    static CloseMeetingAlert *closeAlert(MeetingWindow *w) { return callRoad(w)->closeAlert(); }
    static bool windowMinimized(MeetingWindow *w) { return w->m_state->windowMinimized; }
    static bool schemeAccepted(MeetingWindow *w) { return callRoad(w)->schemeAccepted(); }
    static bool fixedToScreen(MeetingWindow *w) { return w->m_placement->fixedToScreen(); }
    static bool titleBarFloating(MeetingWindow *w) { return w->m_toolbars->titleBarFloating(); }
    static QSize normalSize(MeetingWindow *w) { return w->m_toolbars->normalSize(); }
    static MeetingStream mainStream(MeetingWindow *w) { return w->m_toolbars->mainStream(); }
    // Changes the remembered flag alone; the window itself is not minimized.
    static void setMinimizedFlag(MeetingWindow *w, bool on) { w->m_state->windowMinimized = on; }
    static int invalidPasswordCount(MeetingWindow *w) { return callRoad(w)->invalidPasswordCount(); }
    static bool finishing(MeetingWindow *w) { return callRoad(w)->finishing(); }
    static bool inCall(MeetingWindow *w) { return callRoad(w)->inCall(); }
    static bool clockRunning(MeetingWindow *w) { return callRoad(w)->clock()->isActive(); }
    static void setElapsed(MeetingWindow *w, qint64 seconds) { callRoad(w)->setElapsed(seconds); }
    static void playJoinSound(MeetingWindow *w, int entries) { callRoad(w)->playJoinSoundIfDue(entries); }
    static void armJoinSound(MeetingWindow *w) { callRoad(w)->armJoinSound(); }
    static void leaveByButton(MeetingWindow *w) { callRoad(w)->leaveByButton(); }
    static void endMeeting(MeetingWindow *w, const QString &reason) { callRoad(w)->endMeeting(reason); }
    // Call road: the kit's memory of the call.
    static OvMeetingDataProvider *data(MeetingWindow *w) { return w->dataProvider(); }
    // Host control and devices.
    static MeetingHostControl *hostControl(MeetingWindow *w) { return w->m_hostControl.get(); }
    static WaitingRoomBubbleView *bubble(MeetingWindow *w) { return hostControl(w)->waitingBubble(); }
    static QTimer *bubbleTimer(MeetingWindow *w) { return hostControl(w)->waitingBubbleTimer(); }
    static void refreshBubble(MeetingWindow *w, int count)
    {
        hostControl(w)->refreshWaitingRoomBubble(count);
    }
    static void neverPrompt(MeetingWindow *w) { hostControl(w)->onWaitingRoomNeverPromptBtnClicked(); }
    static int waitingCount(MeetingWindow *w) { return hostControl(w)->waitingCount(); }
    static DialogFactory *dialogs(MeetingWindow *w) { return w->m_ui->dialogFactory; }
    static void pressMicrophone(MeetingWindow *w) { w->controller->audioOperation(false); }
    static void setNameChangeable(MeetingWindow *w, bool on) { hostControl(w)->setNameChangeable(on); }
    static void rename(MeetingWindow *w, const QString &name) { hostControl(w)->changeLocalUserName(name); }
    static MeetingDevices *devices(MeetingWindow *w) { return w->m_devices.get(); }
    static void clickNetworkIcon(MeetingWindow *w) { devices(w)->onNetworkIconClicked(); }
    static NetWorkDataShow *statistics(MeetingWindow *w) { return devices(w)->statistics(); }
    static bool howlingActive(MeetingWindow *w) { return devices(w)->howlingActive(); }
    static void restartHowling(MeetingWindow *w) { devices(w)->restartHowlingState(); }
    static void hoverLock(MeetingWindow *w, bool on) { devices(w)->onLockHovered(on); }
    static OvBubbleWidget *lockBubble(MeetingWindow *w) { return devices(w)->lockBubble(); }
    // Toolbar clicks: the participant the far-end camera control steers.
    static void setDtmfTarget(MeetingWindow *w, const RookSDK::OvVideoStreamInfo &s)
    {
        // The target is whatever the toolbars hold as main stream, so this also changes what
        // mainStream() returns. The SDK record is converted to the window's own stream type first.
        w->m_toolbars->setMainStream(meetingStream(s));
    }
};
