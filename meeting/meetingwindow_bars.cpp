// The bottom toolbar's construction and the reports of the bars, the "more" menu and the title bar's window
// buttons, forwarded to the bars component.
#include "meetingboardandmedia.h"
#include "meetinghostcontrol.h"
#include "meetinglive.h"
#include "meetinglocalshare.h"
#include "meetingnotifywidget.h"
#include "meetingtoolbars.h"
#include "meetingwindow.h"
#include "meetingwindowform.h"

#include <cachekeys.h>
#include <guithread.h>
#include <meetingcontrolmanager.h>
#include <ovcache.h>
#include <ovcontainerwidget.h>
#include <ovhookmanager.h>
#include <ovmeetingdataprovider.h>
#include <ovtoolbar.h>
#include <ovtoolbarcontroller.h>
#include <ovvideocontainerwidget.h>
#include <recordmanager.h>
#include <recordpresenter.h>
#include <recordview.h>
#include <remotecameratarget.h>

#include <QHBoxLayout>

void MeetingWindow::setupBottomToolbar()
{
    m_toolbars->setBottomBarVisible(false);
    auto *layout = new QHBoxLayout(m_ui->bottom_bar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_ui->toolBarController = new OvToolBarController(this);
    m_ui->toolBarController->setReducedMode(dataProvider()->windowMode() ==
                                            OvMK::OvMeetingMode_ShareJoinMeeting);
    m_ui->toolBarController->setDelegate(this);
    m_ui->toolBarController->setInviteHidden(false);
    if (OvToolBar *bar = m_ui->toolBarController->bar()) {
        // Scoped to the holder itself: the toolbar paints its own background.
        m_ui->bottom_bar->setStyleSheet(QStringLiteral("#bottom_bar{background:rgb(32,33,35);}"));
        roundCorner(m_ui->bottom_bar, OvFL::LeftBottom | OvFL::RightBottom);
        roundCorner(bar, OvFL::LeftBottom | OvFL::RightBottom);
        if (OvCache::instance()->getBool(cacheKeyAlwaysShowToolbar(), true))
            bar->setDisplayMode(1);
        layout->addWidget(bar);
    }
    m_ui->recordView = new RecordView(false, this);
    m_ui->recordView->setParent(this);
    connect(m_ui->recordView->presenter()->manager(), &RecordManager::sigLocalRecordResult, this,
            &MeetingWindow::onLocalRecordResult);
}

// What lies over the video: the overlay layer, since native video cells cover the widgets of the window.
QWidget *MeetingWindow::videoAreaOrWindow()
{
    if (m_ui->overlay)
        return m_ui->overlay;
    if (m_ui->videoContainer)
        return m_ui->videoContainer;
    return this;
}

void MeetingWindow::onToolBarButtonClicked(int type)
{
    m_toolbars->onButtonClicked(type);
}

void MeetingWindow::onToolBarVisibilityChanged(bool visible)
{
    m_toolbars->onVisibilityChanged(visible);
}

void MeetingWindow::on_sigToolBarAlwaysShow(bool display)
{
    m_toolbars->onAlwaysShow(display);
}

void MeetingWindow::onMeetingWindowSizeStateChanged(MeetingWindowChangedParam &param)
{
    m_toolbars->onWindowSizeStateChanged(param);
}

void MeetingWindow::onMaxOrNormal()
{
    m_toolbars->onMaxOrNormal();
}

void MeetingWindow::onConfMgmtChanged(bool disableContent, bool disableWhiteboard)
{
    m_ui->toolBarController->onConfMgmtChanged(disableContent, disableWhiteboard);
    m_localShare->onShareRestrictionChanged(disableContent);
    m_boardAndMedia->onWhiteboardManagementChanged(disableWhiteboard);
}

void MeetingWindow::onLiveStateChanged(int, bool, const QString &, const QString &callUri)
{
    m_live->onLiveStateChanged(callUri);
}

// The bus publishes the engine's own record under this name and resolves the slot by its type; the bars take
// the one flag they read.
void MeetingWindow::on_sigClientConfigResult(const RookSDK::OvClientConfigResult &result)
{
    m_toolbars->setRequestListEnabled(result.enterpriseConfig.requestListEnabled);
}

RemoteCameraTarget MeetingWindow::remoteCameraTarget()
{
    return m_toolbars->remoteCameraTarget();
}

int MeetingWindow::getFeccOri()
{
    return m_toolbars->farEndCameraOrigin();
}

void MeetingWindow::onDtmfDialogKeyChanged(const QString &key)
{
    m_toolbars->onDtmfKey(key);
}

// The locked-layout notice is answered by the banner's connection before this runs.
void MeetingWindow::onNotifyBtnClicked(int type)
{
    mustBeOnGuiThread("MeetingWindow::onNotifyBtnClicked");
    if (type == MeetingNotifyWidget::Notify_SpeakRequest)
        m_hostControl->showRequestList();
    else if (type == MeetingNotifyWidget::Notify_Questionnaire)
        m_ui->meetingControlManager->openQuestionnaireWindow();
}
