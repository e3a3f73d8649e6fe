// The window's content, annotation and whiteboard requests and the engine reports sharing reads.
#include "meetingwindow.h"
#include "meetingwindowpresenter.h"

#include <engineconnect.h>
#include <grouphandler.h>
#include <mediafileadmission.h>
#include <ovdualwindowgroup.h>
#include <ovnetworkdetector.h>
#include <ovspeakerbar.h>
#include <ovwindowcontroller.h>
#include <rooksdkadaptor.h>
#include <rooksdkconvert.h>
#include <sharescreen_suspendedwindow.h>

#include <memory>

namespace {

// Links the windows used while sharing to the engine. The class gives the suspended window its few
// engine calls through an interface, and registerMeetingLayoutWindows hands OvWindowController the
// makers that build each layout window with the adaptor it needs. The presenter methods that
// follow connect the sharing reports to the meeting window and pass its capture, annotation and
// whiteboard requests on, casting plain integers to engine types on the way.
class AdaptorSuspendedWindowEngine : public SuspendedWindowEngine
{
public:
    explicit AdaptorSuspendedWindowEngine(RookSdkAdaptor *adaptor)
        : m_adaptor(adaptor)
    {}
    void openLocalPreview(quint32 renderId) override { m_adaptor->openOtherLocalPreview(renderId); }
    void closeLocalPreview(quint32 renderId) override
    {
        // The clear call gets a copy, so whatever it does to its argument, the close call after it
        // still uses the original id.
        unsigned int id = renderId;
        m_adaptor->clearOtherLocalPreview(id);
        m_adaptor->closeOtherLocalPreview(renderId);
    }
    void sendSpeakingEnd() override { m_adaptor->sendSpeakingEnd(); }
    void watchDeviceErrors(QObject *context,
                           std::function<void(const RookSDK::OvMediaDevErrorParam &)> report) override
    {
        // The report function was taken by value, so it can be moved into the connection instead
        // of copied.
        connectEngineTo(m_adaptor, &RookSdkAdaptor::sigDeviceError, context,
                        "ShareScreen_SuspendedWindow::onDeviceError", std::move(report));
    }

private:
    // Not owned: the class never deletes the adaptor, which must therefore outlive this object.
    RookSdkAdaptor *m_adaptor;
};

} // namespace

void registerMeetingLayoutWindows(RookSdkAdaptor *adaptor)
{
    OvLayoutWindowMakers makers;
    // The makers run after this function has returned, so they capture the adaptor pointer by
    // value; a reference to the parameter would dangle.
    makers.suspendedWindow = [adaptor](IMeetingController *c) {
        return new ShareScreen_SuspendedWindow(c, nullptr,
                                               std::make_unique<AdaptorSuspendedWindowEngine>(adaptor));
    };
    makers.dualWindowGroup = [](IMeetingController *c) { return new OvDualWindowGroup(c, nullptr); };
    makers.meetingWindow = [adaptor](IMeetingController *c) {
        // Window and presenter need each other. The window therefore receives a function instead
        // of a finished presenter, and passes itself in when it calls that function.
        return new MeetingWindow(c, nullptr, [adaptor, c](MeetingWindow *window) {
            return new MeetingWindowPresenter(adaptor, c, window);
        });
    };
    makers.speakerBar = [](IMeetingController *c) { return new OvSpeakerBar(c, nullptr); };
    OvWindowController::setLayoutWindowMakers(makers);
}

void MeetingWindowPresenter::connectShareSignals()
{
    MeetingWindow *w = m_window;
    // These three reports need no conversion, so they go straight to the window's slots without a
    // lambda.
    connectEngine(m_adaptor, &RookSdkAdaptor::sigAppArea, w, &MeetingWindow::onAppArea);
    connectEngine(m_adaptor, &RookSdkAdaptor::sigEnableContentLive, w, &MeetingWindow::onContentLiveEnabled);
    connectEngine(m_adaptor, &RookSdkAdaptor::sigSensitiveWords, w, &MeetingWindow::onGetSensitiveWords);
    // The handler is made with the first management record that names a breakout group.
    connectEngineTo(m_adaptor, &RookSdkAdaptor::sigConfMgmtChanged, w, "MeetingWindow::onBreakoutGroups",
                    [w](const RookSDK::OvConfMgmtInfo &management) {
                        OvBreakoutGroupNotice notice;
                        // Only the first group is read: with two groups in the record, the notice
                        // describes groups[0].
                        if (management.groups.size() > 0) {
                            const RookSDK::OvBreakoutGroup &group = management.groups[0];
                            notice.type = group.type;
                            notice.isAdmin = group.admin;
                            notice.groupIdText = RookSdkConvert::fromLatin1(group.groupId);
                        }
                        // Called for a record without groups as well, with false and an untouched
                        // notice, so the window also learns that no group is named.
                        w->onBreakoutGroups(management.groups.size() > 0, notice);
                    });
    connectEngine(m_adaptor, &RookSdkAdaptor::sigConfSummaryChanged, w,
                  &MeetingWindow::onShareMembersChanged);
    connectEngineTo(m_adaptor, &RookSdkAdaptor::sigConfStateChanged, w, "MeetingWindow::onGroupCallIds",
                    [w](const RookSDK::OvCallStateInfo &state) {
                        // Ids are passed on for call state 0 only; reports with another state stop
                        // here.
                        if (state.callState == 0)
                            w->onGroupCallIds(RookSdkConvert::fromUtf8(state.meetingId),
                                              RookSdkConvert::fromUtf8(state.number));
                    });
}

bool MeetingWindowPresenter::isNetworkOnline() const
{
    // The answer comes from the network detector, not from the adaptor.
    return OvNetworkDetector::instance()->isOnline();
}

bool MeetingWindowPresenter::isContentSharing() const
{
    return m_adaptor->isContentSharing();
}

QStringList MeetingWindowPresenter::filterUnsupportedMediaFiles(const QStringList &files, int *reason) const
{
    // The leading :: picks the free function; without it the name would find this two-argument
    // member and the call would not compile.
    return ::filterUnsupportedMediaFiles(m_adaptor, files, reason);
}

void MeetingWindowPresenter::startContentSharing(int mode, bool second, bool allowOthersToAnnotate)
{
    m_adaptor->startContentSharing(RookSDK::OvDualStreamMode(mode), second, allowOthersToAnnotate);
}

void MeetingWindowPresenter::startContentCapture(int kind, const QString &sourceName, quintptr window,
                                                 bool withSound, const QRect &region, bool smoothFirst,
                                                 bool separateWindow)
{
    // The bytes need a named variable because info holds a pointer to them until
    // startContentCapture below; a temporary would be gone after the assignment.
    const QByteArray name = RookSdkConvert::toLocal8Bit(sourceName);
    RookSDK::OvContentInfo info;
    info.sourceName = name.constData();
    info.window = RookSDK::OvWindowHandle(window);
    info.withSound = withSound;
    // The region travels as origin and size, unlike in updateContentCaptureRegion, which sends
    // edges.
    info.x = region.x();
    info.y = region.y();
    info.width = region.width();
    info.height = region.height();
    info.smoothFirst = smoothFirst;
    m_adaptor->startContentCapture(RookSDK::OvContentCaptureType(kind), info, separateWindow);
}

void MeetingWindowPresenter::stopContentCapture()
{
    m_adaptor->stopContentCapture();
}

void MeetingWindowPresenter::stopContentSharing()
{
    m_adaptor->stopContentSharing();
}

void MeetingWindowPresenter::pauseContentCapture()
{
    m_adaptor->pauseContentCapture();
}

void MeetingWindowPresenter::updateContentCaptureRegion(const QString &monitor, const QRect &rect)
{
    const QByteArray name = RookSdkConvert::toLocal8Bit(monitor);
    // Edges go in the order top, bottom, left, right, and QRect's bottom and right are inclusive:
    // a rectangle at 100, 50 sized 640 by 480 gives 50, 529, 100, 739.
    m_adaptor->updateContentCaptureRegion(name.constData(), rect.top(), rect.bottom(), rect.left(),
                                          rect.right());
}

void MeetingWindowPresenter::startAnnotation()
{
    m_adaptor->startAnnotation();
}

void MeetingWindowPresenter::startWhiteboard()
{
    m_adaptor->startWhiteboard();
}

void MeetingWindowPresenter::queryAppWindowVisibleArea(quintptr window)
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    // The four numbers serve this call only; the method returns none of them to the window.
    m_adaptor->getAppWindowVisibleArea(RookSDK::OvWindowHandle(window), x, y, width, height);
}
