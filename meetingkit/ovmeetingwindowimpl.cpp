/*
 * Passes the orders of a meeting window's owner to one meeting controller and turns the
 * controller's callbacks into Qt signals. Settings go through two read-change-write helpers, one
 * for the meeting configuration and one for the view configuration, so that each setter names just
 * the field it changes. Showing, activating and hiding are sent as events addressed to the meeting
 * window kind. The object is the controller's callback from its constructor to its destructor, and
 * closeWindow ends that life through the event loop.
 */
#include "ovmeetingwindowimpl.h"

#include "ovmeetingdataprovider.h"
#include "ovmeetingevents.h"

#include <logging.h>
#include <rooksdkadaptor.h>

#include <QDir>
#include <QWidget>

#include <memory>

// Hands out a raw pointer. The unique_ptr guards the object only until release, so an exception
// from setWindowMode would not leak it. Without a parent, nothing but closeWindow or the caller's
// own delete ends the object.
OvMeetingWindow *OvMeetingWindow::create(bool mode, QWidget *parent)
{
    auto window = std::make_unique<OvMeetingWindowImpl>(RookSdkAdaptor::getInstance(), parent);
    window->setWindowMode(mode);
    return window.release();
}

OvMeetingWindowImpl::OvMeetingWindowImpl(RookSdkAdaptor *adaptor, QObject *parent)
    : OvMeetingWindow(parent)
    , m_controller(adaptor)
{
    // The controller is a member and is complete by the time this body runs, so it can take the
    // callback here.
    m_controller.setMeetingCallback(this);
}

OvMeetingWindowImpl::~OvMeetingWindowImpl()
{
    // Members are destroyed after this body. Clearing the callback first keeps the controller from
    // calling into a half-destroyed object while it shuts down.
    m_controller.setMeetingCallback(nullptr);
}

// Reads the whole configuration, lets the function edit a local copy and writes the whole set
// back. The function runs before this returns, which is why the setters may capture their
// arguments by reference.
void OvMeetingWindowImpl::changeMeetingConfig(const std::function<void(OvMeetingConfig &)> &change)
{
    OvMeetingConfig config = m_controller.dataProvider()->meetingConfig();
    change(config);
    m_controller.setMeetingConfig(config);
}

// Works as changeMeetingConfig does, but for the view configuration. A setter has to pick the
// helper whose structure holds its field.
void OvMeetingWindowImpl::changeViewConfig(const std::function<void(OvViewConfig &)> &change)
{
    OvViewConfig config = m_controller.dataProvider()->viewConfig();
    change(config);
    m_controller.setViewConfig(config);
}

void OvMeetingWindowImpl::makeCall(const OvMakeCallInfo &call)
{
    m_controller.makeCall(call);
}

void OvMeetingWindowImpl::acceptCall(bool videoMute, bool audioMute)
{
    m_controller.acceptCall(videoMute, audioMute);
}

void OvMeetingWindowImpl::rejectCall()
{
    m_controller.rejectCall();
}

void OvMeetingWindowImpl::setStartScheduledStartTime(QString text)
{
    changeMeetingConfig([&text](OvMeetingConfig &c) { c.startScheduledStartTime = text; });
}

void OvMeetingWindowImpl::setWindowMode(bool mode)
{
    // A bool reaches two modes: true gives ShareJoinMeeting, false gives Normal. CallCenter cannot
    // be chosen through this method.
    m_controller.setWindowMode(mode ? OvMK::OvMeetingMode_ShareJoinMeeting : OvMK::OvMeetingMode_Normal);
}

void OvMeetingWindowImpl::setLiveUrl(QString url)
{
    changeMeetingConfig([&url](OvMeetingConfig &c) { c.liveUrl = url; });
}

bool OvMeetingWindowImpl::isMeetingFinished()
{
    return m_controller.isFinished();
}

bool OvMeetingWindowImpl::isCompereWindowVisible()
{
    return m_controller.isCompereWindowVisible();
}

void OvMeetingWindowImpl::setOutsideCompereWindow(CompereWindow *window)
{
    m_controller.setOutsideCompereWindow(window);
}

void OvMeetingWindowImpl::setSchemeTopic(const QString &topic)
{
    // An empty topic is ignored, so the earlier one stays. Other text setters, such as
    // setMeetingTitle, pass an empty string on.
    if (topic.isEmpty())
        return;
    changeMeetingConfig([&topic](OvMeetingConfig &c) { c.schemeTopic = topic; });
}

void OvMeetingWindowImpl::setQuitWhenCallFinish(bool quit)
{
    changeMeetingConfig([quit](OvMeetingConfig &c) { c.quitWhenCallFinish = quit; });
}

// This and the next two methods differ only in the event they send.
void OvMeetingWindowImpl::showWindow()
{
    m_controller.notifyWindows(WindowEvent_Show, WindowKind_Meeting);
}

void OvMeetingWindowImpl::activateWindow()
{
    m_controller.notifyWindows(WindowEvent_Activate, WindowKind_Meeting);
}

void OvMeetingWindowImpl::hideWindow()
{
    m_controller.notifyWindows(WindowEvent_Hide, WindowKind_Meeting);
}

bool OvMeetingWindowImpl::setWhiteBoardSavePath(const QString &path)
{
    // The folder has to exist at the time of the call. If it doesn't, the configuration keeps its
    // earlier path and the caller gets false.
    if (!QDir(path).exists()) {
        logMessage("UI", 3, "%s,error path: %s not exists", "OvMeetingWindowImpl::setWhiteBoardSavePath",
                   path.toUtf8().constData());
        return false;
    }
    changeMeetingConfig([&path](OvMeetingConfig &c) { c.whiteboardSavePath = path; });
    return true;
}

// The result is a constant true, as in the other bool setters below; setWhiteBoardSavePath is the
// one that can refuse its argument.
bool OvMeetingWindowImpl::setInviteVisible(bool visible)
{
    changeViewConfig([visible](OvViewConfig &c) { c.inviteVisible = visible; });
    return true;
}

bool OvMeetingWindowImpl::setInviteLink(const QString &link)
{
    changeMeetingConfig([&link](OvMeetingConfig &c) { c.strInviteLink = link; });
    return true;
}

bool OvMeetingWindowImpl::setShowInviteLink(bool show)
{
    changeViewConfig([show](OvViewConfig &c) { c.showInviteLink = show; });
    return true;
}

bool OvMeetingWindowImpl::setRecordBtnVisible(bool visible)
{
    changeViewConfig([visible](OvViewConfig &c) { c.recordBtnVisible = visible; });
    return true;
}

bool OvMeetingWindowImpl::setRemoteControlCameraBtnVisible(bool visible)
{
    changeViewConfig([visible](OvViewConfig &c) { c.remoteControlCameraBtnVisible = visible; });
    return true;
}

bool OvMeetingWindowImpl::setKeyBoardBtnVisible(bool visible)
{
    changeViewConfig([visible](OvViewConfig &c) { c.keyBoardBtnVisible = visible; });
    return true;
}

bool OvMeetingWindowImpl::setMeetingTitle(const QString &title)
{
    changeMeetingConfig([&title](OvMeetingConfig &c) { c.meetingTitle = title; });
    return true;
}

bool OvMeetingWindowImpl::setAiVirtualBGSelfUploadVisible(bool visible)
{
    changeViewConfig([visible](OvViewConfig &c) { c.aiVirtualBGSelfUploadVisible = visible; });
    return true;
}

bool OvMeetingWindowImpl::setCameraFlip(bool flip)
{
    changeMeetingConfig([flip](OvMeetingConfig &c) { c.cameraFlip = flip; });
    return true;
}

void OvMeetingWindowImpl::closeWindow(OvMeetingWindowCloseForm form)
{
    m_controller.close(form);
    // Deletion waits for the event loop, so slots and callers still on the stack finish with a
    // live object. The owner must drop its pointer after this call.
    deleteLater();
}

// Unlike the callbacks below, which emit signals, this one packs its arguments into a single
// record and gives it back to the controller.
void OvMeetingWindowImpl::onMeetingInvited(QString displayName, RookSDK::OvCallInfo callInfo, bool videoMute,
                                           bool audioMute)
{
    OvInviteInfo invite;
    invite.displayName = displayName;
    invite.callInfo = callInfo;
    invite.videoMute = videoMute;
    invite.audioMute = audioMute;
    m_controller.handleInvitation(invite);
}

void OvMeetingWindowImpl::onMeetingFinished(const QString &reason)
{
    emit sigMeetingFinished(reason);
}

void OvMeetingWindowImpl::onSchemeMeetingAccept()
{
    emit sigSchemeMeetingAccept();
}

void OvMeetingWindowImpl::onEndMeetingUploadLog()
{
    emit sigEndMeetingUploadLog();
}

void OvMeetingWindowImpl::onQuitLive()
{
    emit sigQuitLive();
}

void OvMeetingWindowImpl::onCloseLive()
{
    emit sigCloseLive();
}

void OvMeetingWindowImpl::onAcceptedCall()
{
    emit sigAcceptedCall();
}
