// Sharing as the meeting window offers it: the picker's data source and the share reports; the sharing
// itself is the window's share component.
#include "meetingdevices.h"
#include "meetingshare.h"
#include "meetingtoolbars.h"
#include "meetingwindow.h"
#include "meetingwindowform.h"

#include <imagebutton.h>
#include <ovmeetingdataprovider.h>
#include <systemwidgethook.h>

// --- Construction and release ---

void MeetingWindow::setupSharing()
{
    m_share->connectSharing();
    m_toolbars->wireMoreMenu();
    connect(m_ui->bt_net_level, &ImageButton::sigHoverChanged, this,
            [this](bool hovered) { m_devices->onNetworkIconHovered(hovered); });
}

void MeetingWindow::releaseSharing()
{
    if (m_ui->systemWidgetHook)
        m_ui->systemWidgetHook->uninstall();
    m_share->release();
    m_toolbars->closeEntryWindows();
}

// --- The picker's data source and the window hook ---

QVector<ShareSource> MeetingWindow::screenSources()
{
    return m_share->screenSources();
}

QVector<ShareSource> MeetingWindow::extraSources()
{
    return m_share->extraSources();
}

QVector<ShareSource> MeetingWindow::windowSources()
{
    return m_share->windowSources();
}

int MeetingWindow::shareOptions()
{
    return m_share->shareOptions();
}

bool MeetingWindow::needsReplaceConfirmation(const ShareSource &source)
{
    return m_share->needsReplaceConfirmation(source);
}

void MeetingWindow::onTopLevelWindowsChanged()
{
    m_share->onTopLevelWindowsChanged();
}

void MeetingWindow::onForegroundWindowChanged() {}

// --- The share reports ---

void MeetingWindow::onContentStateChagend(int state)
{
    m_share->onContentStateChagend(state);
}

void MeetingWindow::onContentLiveEnabled(bool enable)
{
    m_share->onContentLiveEnabled(enable);
}

void MeetingWindow::onShareMembersChanged()
{
    m_share->onShareMembersChanged();
}

void MeetingWindow::onAppWindowCaptureState(bool isClosed, bool isOccluded, bool)
{
    m_share->onAppWindowCaptureState(isClosed, isOccluded);
}

void MeetingWindow::onAppWindowCaptureState_NoExternalScreen(bool, bool isOccluded, bool)
{
    m_share->onAppWindowCaptureStateNoExternalScreen(isOccluded);
}

void MeetingWindow::onWhiteboardStart(const QString &title, const QString &ownerUri)
{
    m_share->onWhiteboardStart(title, ownerUri);
}

void MeetingWindow::onWhiteboardStop()
{
    m_share->onWhiteboardStop();
}

void MeetingWindow::onAnnotationStart()
{
    m_share->onAnnotationStart();
}

void MeetingWindow::onAnnotationStop()
{
    m_share->stopLocalAnnotation(false);
}

void MeetingWindow::onRecvAnnotationAction(int action, bool raised)
{
    m_share->onRecvAnnotationAction(action, raised);
}

void MeetingWindow::onAppArea(int x, int y, int width, int height)
{
    m_share->onAppArea(x, y, width, height);
}

void MeetingWindow::onContentZoomEnable(bool enable, const QString &displayName)
{
    m_share->onContentZoomEnable(enable, displayName);
}

void MeetingWindow::contentToolMenuIndexPathClicked(int section, int index)
{
    m_share->contentToolMenuIndexPathClicked(section, index);
}
