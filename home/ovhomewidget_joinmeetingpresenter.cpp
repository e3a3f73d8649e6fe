/*
 * Passes engine events to the join window and carries out the window's preview requests on the
 * engine. The constructor connects the signals, registers itself with the window as its engine,
 * and last hands over the call history the adaptor already holds. The preview methods get the cell
 * back as a plain QWidget and cast it again on each call; a null pointer or a widget of another
 * class makes them return without touching the engine. The cell's render id links the start and
 * stop calls.
 */
#include "ovhomewidget_joinmeetingpresenter.h"

#include "ovhomewidget_joinmeeting.h"

#include <engineconnect.h>
#include <guithread.h>
#include <ovrendermanager.h>
#include <ovvideocell.h>
#include <rooksdkadaptor.h>
#include <rooksdkmetatypes.h>

namespace {
const char joinLocalPreviewId[] = "LocalPreviewID";

OvVideoCell *joinPreviewCell(QWidget *cell)
{
    return qobject_cast<OvVideoCell *>(cell);
}
} // namespace

OvHomeWidget_JoinMeetingPresenter::OvHomeWidget_JoinMeetingPresenter(RookSdkAdaptor *adaptor,
                                                                     OvRenderManager *pool,
                                                                     OvHomeWidget_JoinMeeting *window)
    : QObject(window)
    , m_adaptor(adaptor)
    , m_pool(pool)
{
    connectEngine(adaptor, &RookSdkAdaptor::sigCallHistory, window,
                  &OvHomeWidget_JoinMeeting::onCallHistoryCallback);
    connectEngineTo(adaptor, &RookSdkAdaptor::sigClientConfigResult, window,
                    "OvHomeWidget_JoinMeeting::setNameRowHidden",
                    [window](const RookSDK::OvClientConfigResult &result) {
                        // A failed result leaves the name row as it was, because its customization
                        // fields are not read.
                        if (result.code != 0)
                            return;
                        window->setNameRowHidden(result.uiCustomization.hideDisplayNameEntry ||
                                                 !result.uiCustomization.enableChangeName);
                    });
    connectEngineTo(adaptor, &RookSdkAdaptor::sigDeviceError, window,
                    "OvHomeWidget_JoinMeeting::onDeviceError",
                    [window](const RookSDK::OvMediaDevErrorParam &param) {
                        window->onDeviceError(param.devType, param.ordinal, param.error);
                    });
    window->setEngine(this);
    window->onCallHistoryCallback(adaptor->currentCallHestoryList());
}

QString OvHomeWidget_JoinMeetingPresenter::displayName() const
{
    return m_adaptor->displayName.get();
}

QString OvHomeWidget_JoinMeetingPresenter::ownRoomNumber() const
{
    return m_adaptor->meetingRoomNumber.get();
}

QString OvHomeWidget_JoinMeetingPresenter::ownRoomName() const
{
    return m_adaptor->meetingRoomDisplayName.get();
}

QWidget *OvHomeWidget_JoinMeetingPresenter::takePreviewCell()
{
    mustBeOnGuiThread("OvHomeWidget_JoinMeetingPresenter::takePreviewCell");
    OvRenderManager *pool = m_pool ? m_pool : OvRenderManager::instance();
    return pool->getOvVideoCell(0, RenderOriginJoinPreview);
}

void OvHomeWidget_JoinMeetingPresenter::releasePreviewCell(QWidget *cell)
{
    // The cell is not deleted here; it is flagged for recycling and must not be used by the window
    // afterwards.
    if (OvVideoCell *video = joinPreviewCell(cell))
        video->setRecycle(true);
}

void OvHomeWidget_JoinMeetingPresenter::startPreview(QWidget *cell)
{
    OvVideoCell *video = joinPreviewCell(cell);
    if (!video)
        return;
    unsigned int id = video->renderId();
    m_adaptor->startPreview(id);
    m_adaptor->openOtherLocalPreview(id);
    RookSDK::OvVideoStreamInfo info;
    info.dataSourceId = joinLocalPreviewId;
    info.videoState = 5;
    info.width = 1;
    info.height = 1;
    video->setVideoInfo(info);
}

// Undoes startPreview() using the render id read again from the cell, so it must be given the same
// cell that was started.
void OvHomeWidget_JoinMeetingPresenter::stopPreview(QWidget *cell)
{
    OvVideoCell *video = joinPreviewCell(cell);
    if (!video)
        return;
    m_adaptor->clearLocalPreview();
    unsigned int id = video->renderId();
    m_adaptor->stopPreview(id);
    m_adaptor->clearOtherLocalPreview(id);
    m_adaptor->closeOtherLocalPreview(id);
}

void OvHomeWidget_JoinMeetingPresenter::setPreviewInfo(QWidget *cell, bool cameraOff)
{
    OvVideoCell *video = joinPreviewCell(cell);
    if (!video)
        return;
    RookSDK::OvVideoStreamInfo info;
    info.dataSourceId = joinLocalPreviewId;
    // constData() points into this array, so the array is a named local that outlives
    // setVideoInfo(); taken from a temporary, the pointer would dangle after its own statement.
    const QByteArray name = displayName().toUtf8();
    info.displayName = name.constData();
    // With the camera on this is the same state startPreview() sends, but here the display name
    // goes along with it.
    info.videoState = cameraOff ? 1 : 5;
    info.width = 1;
    info.height = 1;
    video->setVideoInfo(info);
}
