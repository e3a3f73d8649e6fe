// Sharing as the meeting window offers it: the picker's data source and the share reports; the sharing
// itself is the window's three share components: the local share, the content tools, the board and media.
#include "meetingboardandmedia.h"
#include "meetingcallroad.h"
#include "meetingcontenttools.h"
#include "meetingdevices.h"
#include "meetinglocalshare.h"
#include "meetingtoolbars.h"
#include "meetingwindow.h"
#include "meetingwindowform.h"

#include <imagebutton.h>
#include <ovmeetingdataprovider.h>
#include <systemwidgethook.h>

#include <QTimer>

// --- Construction and release ---

void MeetingWindow::setupSharing()
{
    m_engine->connectShareSignals();
    // The clock's tick follows the call road's own: the cursor over annotated cells, then a shared window's
    // visible area.
    connect(m_callRoad->clock(), &QTimer::timeout, this, [this] {
        m_contentTools->onClockTick();
        m_localShare->onClockTick();
    });
    m_contentTools->connectSharing();
    m_localShare->connectSharing();
    m_toolbars->wireMoreMenu();
    connect(m_ui->bt_net_level, &ImageButton::sigHoverChanged, this,
            [this](bool hovered) { m_devices->onNetworkIconHovered(hovered); });
}

void MeetingWindow::releaseSharing()
{
    if (m_ui->systemWidgetHook)
        m_ui->systemWidgetHook->uninstall();
    m_boardAndMedia->closeMediaPlayer();
    m_localShare->release();
    m_boardAndMedia->release();
    m_toolbars->closeEntryWindows();
}

// --- The picker's data source and the window hook ---

QVector<ShareSource> MeetingWindow::screenSources()
{
    return m_localShare->screenSources();
}

QVector<ShareSource> MeetingWindow::extraSources()
{
    return m_localShare->extraSources();
}

QVector<ShareSource> MeetingWindow::windowSources()
{
    return m_localShare->windowSources();
}

int MeetingWindow::shareOptions()
{
    return m_localShare->shareOptions();
}

bool MeetingWindow::needsReplaceConfirmation(const ShareSource &source)
{
    return m_localShare->needsReplaceConfirmation(source);
}

void MeetingWindow::onTopLevelWindowsChanged()
{
    m_localShare->onTopLevelWindowsChanged();
}

void MeetingWindow::onForegroundWindowChanged() {}

// --- The share reports ---

void MeetingWindow::onContentStateChagend(int state)
{
    m_localShare->onContentStateChagend(state);
}

void MeetingWindow::onContentLiveEnabled(bool enable)
{
    m_localShare->onContentLiveEnabled(enable);
}

void MeetingWindow::onShareMembersChanged()
{
    m_localShare->onShareMembersChanged();
}

void MeetingWindow::onAppWindowCaptureState(bool isClosed, bool isOccluded, bool)
{
    m_localShare->onAppWindowCaptureState(isClosed, isOccluded);
}

void MeetingWindow::onAppWindowCaptureState_NoExternalScreen(bool, bool isOccluded, bool)
{
    m_localShare->onAppWindowCaptureStateNoExternalScreen(isOccluded);
}

void MeetingWindow::onWhiteboardStart(const QString &title, const QString &ownerUri)
{
    m_boardAndMedia->onWhiteboardStart(title, ownerUri);
}

void MeetingWindow::onWhiteboardStop()
{
    m_boardAndMedia->onWhiteboardStop();
}

void MeetingWindow::onAnnotationStart()
{
    m_contentTools->onAnnotationStart();
}

void MeetingWindow::onAnnotationStop()
{
    m_contentTools->stopLocalAnnotation(false);
}

void MeetingWindow::onRecvAnnotationAction(int action, bool raised)
{
    m_contentTools->onRecvAnnotationAction(action, raised);
}

void MeetingWindow::onAppArea(int x, int y, int width, int height)
{
    m_localShare->onAppArea(x, y, width, height);
}

void MeetingWindow::onContentZoomEnable(bool enable, const QString &displayName)
{
    m_contentTools->onContentZoomEnable(enable, displayName);
}

void MeetingWindow::contentToolMenuIndexPathClicked(int section, int index)
{
    m_contentTools->contentToolMenuIndexPathClicked(section, index);
}
