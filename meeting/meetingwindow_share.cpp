// Sharing as the meeting window offers it: the picker's data source, the share reports and the more
// menu's entries; the sharing itself is the window's share component.
#include "meetinghostcontrol.h"
#include "meetingshare.h"
#include "meetingwindow.h"
#include "meetingwindowform.h"

#include <dtmfdialog.h>
#include <faceoptionsdialog.h>
#include <imagebutton.h>
#include <meetingsettings.h>
#include <ovaivideosetting.h>
#include <systemwidgethook.h>

// --- Construction and release ---

void MeetingWindow::setupSharing()
{
    m_share->connectSharing();
    wireMoreMenu();
    connect(m_ui->bt_net_level, &ImageButton::sigHoverChanged, this, &MeetingWindow::onNetworkIconHovered);
}

// The "more" menu's entries.
void MeetingWindow::wireMoreMenu()
{
    connect(m_moreMenu, &MeetingSettings::pushAudioSet, this, &MeetingWindow::showAudioDialog);
    connect(m_moreMenu, &MeetingSettings::popAiVideoWidget, this, [this] {
        if (!m_aiVideoSetting)
            m_aiVideoSetting = new OvAIVideoSetting(nullptr);
        m_aiVideoSetting->show();
        m_aiVideoSetting->activateWindow();
    });
    connect(m_moreMenu, &MeetingSettings::pushAnnotation, this, [this] { m_share->onPushAnnotation(); });
    connect(m_moreMenu, &MeetingSettings::pushTranslate, this, &MeetingWindow::_showTranslationDialog);
    connect(m_moreMenu, &MeetingSettings::sigShowModifyDialog, this,
            [this] { m_hostControl->showModifyNameDialog(); });
    connect(m_moreMenu, &MeetingSettings::pushFaceOptions, this, [this] {
        if (!m_faceOptions)
            m_faceOptions = new FaceOptionsDialog(nullptr);
        m_faceOptions->show();
        m_faceOptions->raise();
    });
    connect(m_moreMenu, &MeetingSettings::pushkeyboard, this, &MeetingWindow::showDtmfDialog);
    // The request to speak goes to the engine from the menu itself.
    connect(m_moreMenu, &MeetingSettings::sigSendApplySpeakingRequest, this, [](bool) {});
}

void MeetingWindow::releaseSharing()
{
    if (m_systemWidgetHook)
        m_systemWidgetHook->uninstall();
    m_share->release();
    for (QWidget *window : std::initializer_list<QWidget *>{m_dtmfDialog, m_aiVideoSetting, m_faceOptions}) {
        if (window) {
            window->close();
            window->deleteLater();
        }
    }
}

// --- The picker's data source and the window hook ---

QList<ShareSource> MeetingWindow::shareScreens()
{
    return m_share->shareScreens();
}

QList<ShareSource> MeetingWindow::shareKinds()
{
    return m_share->shareKinds();
}

QList<ShareSource> MeetingWindow::shareWindows()
{
    return m_share->shareWindows();
}

int MeetingWindow::shareOptions()
{
    return m_share->shareOptions();
}

bool MeetingWindow::shouldAskToReplace(const ShareSource &source)
{
    return m_share->shouldAskToReplace(source);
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

void MeetingWindow::onDualWindowAnnotationButtonClicked()
{
    if (dataProvider()->shareState().disableAnnotation)
        return;
    m_share->onPushAnnotation();
}
