// The window's content, annotation and whiteboard requests and the engine reports sharing reads.
#include "meetingwindow.h"
#include "meetingwindowpresenter.h"

#include <grouphandler.h>
#include <guithread.h>
#include <logging.h>
#include <ovmeetingdataprovider.h>
#include <ovnetworkdetector.h>
#include <rooksdkadaptor.h>
#include <rooksdkconvert.h>
#include <sharescreen_suspendedwindow.h>

#include <memory>

namespace {

class AdaptorSuspendedWindowEngine : public SuspendedWindowEngine
{
public:
    explicit AdaptorSuspendedWindowEngine(RookSdkAdaptor *adaptor)
        : m_adaptor(adaptor)
    {}
    void openLocalPreview(quint32 renderId) override { m_adaptor->openOtherLocalPreview(renderId); }
    void closeLocalPreview(quint32 renderId) override
    {
        unsigned int id = renderId;
        m_adaptor->clearOtherLocalPreview(id);
        m_adaptor->closeOtherLocalPreview(renderId);
    }
    void sendSpeakingEnd() override { m_adaptor->sendSpeakingEnd(); }

private:
    RookSdkAdaptor *m_adaptor;
};

} // namespace

std::unique_ptr<SuspendedWindowEngine> suspendedWindowEngine(RookSdkAdaptor *adaptor)
{
    return std::make_unique<AdaptorSuspendedWindowEngine>(adaptor);
}

void MeetingWindowPresenter::connectShareSignals()
{
    mustBeOnGuiThread("MeetingWindowPresenter::connectShareSignals");
    MeetingWindow *w = m_window;
    connect(m_adaptor, &RookSdkAdaptor::sigAppArea, w, &MeetingWindow::onAppArea);
    connect(m_adaptor, &RookSdkAdaptor::sigEnableContentLive, w,
            [w](bool enable) { w->dataProvider()->layoutState().contentLive = enable; });
    connect(m_adaptor, &RookSdkAdaptor::sigSensitiveWords, w,
            [w](const QStringList &words) { w->m_sensitiveWords = words; });
    connect(m_adaptor, &RookSdkAdaptor::sigConfMgmtChanged, this, &MeetingWindowPresenter::onBreakoutGroups);
    connect(m_adaptor, &RookSdkAdaptor::sigConfStateChanged, this,
            [this](const RookSDK::OvCallStateInfo &state) {
                if (state.callState == 0 && m_window->m_groupHandler)
                    m_window->m_groupHandler->setGroupIds(RookSdkConvert::fromUtf8(state.meetingId),
                                                          RookSdkConvert::fromUtf8(state.number));
            });
}

// The handler is made with the first management record that names a breakout group.
void MeetingWindowPresenter::onBreakoutGroups(const RookSDK::OvConfMgmtInfo &management)
{
    MeetingWindow *w = m_window;
    if (!w->m_groupHandler) {
        if (management.groups.size() == 0)
            return;
        w->m_groupHandler = new GroupHandler(w, [this](const QString &meetingId, const QString &number) {
            m_adaptor->endGroup(meetingId, number);
        });
        connect(w->m_groupHandler, &GroupHandler::sigGroupLeaveMeeting, w, [w] { w->_leaveMeeting(false); });
        const OvMeetingCallInfo call = w->dataProvider()->callInfo();
        w->m_groupHandler->setGroupIds(call.meetingId, call.number);
    }
    OvBreakoutGroupNotice notice;
    if (management.groups.size() > 0) {
        const RookSDK::OvBreakoutGroup &group = management.groups[0];
        notice.type = group.type;
        notice.isAdmin = group.admin;
        notice.groupIdText = RookSdkConvert::fromLatin1(group.groupId);
    }
    w->m_groupHandler->onGroupNotice(notice);
}

bool MeetingWindowPresenter::isNetworkOnline() const
{
    return OvNetworkDetector::instance()->isOnline();
}

bool MeetingWindowPresenter::isContentSharing() const
{
    return m_adaptor->isContentSharing();
}

void MeetingWindowPresenter::startContentSharing(int mode, bool second, bool allowOthersToAnnotate)
{
    m_adaptor->startContentSharing(RookSDK::OvDualStreamMode(mode), second, allowOthersToAnnotate);
}

void MeetingWindowPresenter::startContentCapture(int kind, const QString &sourceName, quintptr window,
                                                 bool withSound, const QRect &region, bool smoothFirst,
                                                 bool separateWindow)
{
    const QByteArray name = RookSdkConvert::toLocal8Bit(sourceName);
    RookSDK::OvContentInfo info;
    info.sourceName = name.constData();
    info.window = RookSDK::OvWindowHandle(window);
    info.withSound = withSound;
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
    m_adaptor->getAppWindowVisibleArea(RookSDK::OvWindowHandle(window), x, y, width, height);
}
