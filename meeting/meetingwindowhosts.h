#pragma once

#include "invitedcallingdialog.h"
#include "meetingcallroad.h"
#include "meetingcaptions.h"
#include "meetingdevices.h"
#include "meetinghostcontrol.h"
#include "meetinglive.h"
#include "meetingrecordnotices.h"
#include "meetingshare.h"
#include "meetingwindow.h"
#include "meetingwindowform.h"

#include <ovcontainerwidget.h>
#include <ovmeetingdataprovider.h>
#include <ovmeetingevents.h>
#include <ovvideocontainerwidget.h>
#include <whiteboard.h>

// The window's side of its components' host interfaces: each forwards to the window's own members.

class MeetingWindow::DevicesHost : public MeetingDevicesHost
{
public:
    explicit DevicesHost(MeetingWindow *window)
        : m_window(window)
    {}
    QWidget *devicesWindow() override { return m_window; }
    OvMeetingDataProvider *devicesData() const override { return m_window->dataProvider(); }
    IMeetingController *devicesController() const override { return m_window->controller; }
    OvToolBarController *devicesToolBar() const override { return m_window->m_toolBarController; }
    MeetingStateWidget *devicesStatePages() const override { return m_window->m_stateWidget; }
    DialogFactory *devicesDialogs() const override { return m_window->m_dialogFactory; }
    void devicesToast(const QString &text) override { m_window->showToastOverBanner(text); }
    void devicesCameraTurnedOff() override { m_window->m_hostControl->handleConfProperty(); }
    bool devicesWindowMinimized() const override { return m_window->m_windowMinimized; }
    bool devicesInvitationShown() const override
    {
        const InvitedCallingDialog *invitation = m_window->m_callRoad->invitedDialog();
        return invitation && !invitation->isHidden();
    }

private:
    MeetingWindow *m_window;
};

class MeetingWindow::CaptionsHost : public MeetingCaptionsHost
{
public:
    explicit CaptionsHost(MeetingWindow *window)
        : m_window(window)
    {}
    QWidget *captionsWindow() override { return m_window; }
    MeetingNotifyWidget *captionsBanner() const override { return m_window->m_notifyWidget; }
    QWidget *captionsVideoHolder() const override { return m_window->m_ui->video_holder; }
    QWidget *captionsBottomBarHolder() const override { return m_window->m_ui->bottom_bar_holder; }
    OvVideoContainerWidget *captionsGrid() const override { return m_window->m_videoContainer; }
    OvToolBarController *captionsToolBar() const override { return m_window->m_toolBarController; }
    OvAICaptionHandler *captionsHandler() const override { return m_window->m_captionHandler; }
    QString captionsMeetingId() const override { return m_window->dataProvider()->callInfo().meetingId; }
    void captionsSubtitleChanged() override { m_window->_refreshAICaptionViewAnchor(); }

private:
    MeetingWindow *m_window;
};

class MeetingWindow::RecordNoticesHost : public MeetingRecordNoticesHost
{
public:
    explicit RecordNoticesHost(MeetingWindow *window)
        : m_window(window)
    {}
    QWidget *recordNoticesWindow() override { return m_window; }
    int recordNoticesTitleBarHeight() const override { return m_window->m_ui->titlebar->height(); }
    void recordNoticesToast(const QString &text) override { m_window->showToastOverBanner(text); }

private:
    MeetingWindow *m_window;
};

class MeetingWindow::LiveHost : public MeetingLiveHost
{
public:
    explicit LiveHost(MeetingWindow *window)
        : m_window(window)
    {}
    QWidget *liveWindow() override { return m_window; }
    OvToolBarController *liveToolBar() const override { return m_window->m_toolBarController; }
    QWidget *liveBottomBar() const override { return m_window->m_ui->bottom_bar; }
    QWidget *liveSideBar() const override { return m_window->m_ui->wgt_sidebar; }
    void liveKeepBorder() override { m_window->setFramelessAttribute(OvFL::WMFullScreenHasBorder, true); }
    void liveCentreOnScreen() override { m_window->moveToScreenCenter(m_window->screen()); }
    void liveLeave() override { m_window->m_callRoad->confirmLeaveWhileRecording(false); }

private:
    MeetingWindow *m_window;
};

class MeetingWindow::HostControlHost : public MeetingHostControlHost
{
public:
    explicit HostControlHost(MeetingWindow *window)
        : m_window(window)
    {}
    QWidget *hostWindow() override { return m_window; }
    OvMeetingDataProvider *hostData() const override { return m_window->dataProvider(); }
    IMeetingController *hostController() const override { return m_window->controller; }
    OvToolBarController *hostToolBar() const override { return m_window->m_toolBarController; }
    MeetingStateWidget *hostStatePages() const override { return m_window->m_stateWidget; }
    MeetingNotifyWidget *hostBanner() const override { return m_window->m_notifyWidget; }
    DialogFactory *hostDialogs() const override { return m_window->m_dialogFactory; }
    OvVideoContainerWidget *hostGrid() const override { return m_window->m_videoContainer; }
    OvLayoutController *hostLayout() const override { return m_window->m_layoutController; }
    OvMeetingViewController *hostViews() const override { return m_window->m_viewController; }
    OvAICaptionHandler *hostCaptions() const override { return m_window->m_captionHandler; }
    MeetingSettings *hostMoreMenu() const override { return m_window->m_moreMenu; }
    MeetingDevices *hostDevices() const override { return m_window->m_devices.get(); }
    QWidget *hostBubbleParent() override
    {
        if (m_window->m_overlay)
            return m_window->m_overlay;
        if (m_window->m_videoContainer)
            return m_window->m_videoContainer;
        return m_window;
    }
    bool hostWindowMinimized() const override { return m_window->m_windowMinimized; }
    void hostToast(const QString &text) override { m_window->showToastOverBanner(text); }
    void hostStopRing() override { m_window->stopPlayAudioRing(); }
    void hostSetBottomBarVisible(bool visible) override { m_window->_setBottomBarVisible(visible); }
    void hostRefreshToolbarAutoHide() override { m_window->_refreshToolbarAutoHide(); }
    void hostDisableContentZoom() override { m_window->onContentZoomEnable(false, QString()); }
    void hostApplyHoldToPopups(bool hold) override { m_window->_applyHoldToPopups(hold); }
    void hostRefreshTranscriptionOffer() override { m_window->_refreshTranscriptionOffer(); }
    void hostDualTitleChanged() override
    {
        m_window->notifyData(DataEvent_DualWindowTitle, WindowKind_DualWindow);
    }
    void hostEndMeeting(const QString &reason) override { m_window->m_callRoad->endMeeting(reason); }
    void hostLeaveWithoutPrompt() override { m_window->m_callRoad->leaveMeeting(false); }

private:
    MeetingWindow *m_window;
};

class MeetingWindow::CallRoadHost : public MeetingCallRoadHost
{
public:
    explicit CallRoadHost(MeetingWindow *window)
        : m_window(window)
    {}
    QWidget *callWindow() override { return m_window; }
    OvMeetingDataProvider *callData() const override { return m_window->dataProvider(); }
    IMeetingController *callController() const override { return m_window->controller; }
    OvToolBarController *callToolBar() const override { return m_window->m_toolBarController; }
    MeetingStateWidget *callStatePages() const override { return m_window->m_stateWidget; }
    MeetingNotifyWidget *callBanner() const override { return m_window->m_notifyWidget; }
    DialogFactory *callDialogs() const override { return m_window->m_dialogFactory; }
    OvVideoContainerWidget *callGrid() const override { return m_window->m_videoContainer; }
    OvAICaptionHandler *callCaptions() const override { return m_window->m_captionHandler; }
    MeetingSettings *callMoreMenu() const override { return m_window->m_moreMenu; }
    RecordView *callRecordView() const override { return m_window->m_recordView; }
    MeetingControlManager *callTools() const override { return m_window->m_meetingControlManager; }
    MeetingDevices *callDevices() const override { return m_window->m_devices.get(); }
    MeetingHostControl *callHostControl() const override { return m_window->m_hostControl.get(); }
    QWidget *callRecordingDialogParent() override { return m_window->recordingContext().dialogParent; }
    bool callLiveMode() const override { return m_window->m_live->liveMode(); }
    void callToast(const QString &text) override { m_window->showToastOverBanner(text); }
    void callNotifyWindows(int event, int mask) override { m_window->notifyWindows(event, mask); }
    void callLayoutEvent(int event) override { m_window->sendLayoutEvent(event); }
    void callSetBottomBarVisible(bool visible) override { m_window->_setBottomBarVisible(visible); }
    void callPutStatePagesIntoVideoArea() override { m_window->putStatePagesIntoVideoArea(); }
    void callSetupChat(bool onHold) override { m_window->_setupChat(onHold); }
    void callReleaseTranslationWindows() override { m_window->releaseTranslationWindows(); }
    void callRestoreWindow() override { m_window->_handleRestoreRequested(); }

private:
    MeetingWindow *m_window;
};

class MeetingWindow::ShareHost : public MeetingShareHost
{
public:
    explicit ShareHost(MeetingWindow *window)
        : m_window(window)
    {}
    QWidget *shareWindow() override { return m_window; }
    OvMeetingDataProvider *shareData() const override { return m_window->dataProvider(); }
    IMeetingController *shareController() const override { return m_window->controller; }
    OvToolBarController *shareToolBar() const override { return m_window->m_toolBarController; }
    MeetingStateWidget *shareStatePages() const override { return m_window->m_stateWidget; }
    MeetingNotifyWidget *shareBanner() const override { return m_window->m_notifyWidget; }
    DialogFactory *shareDialogs() const override { return m_window->m_dialogFactory; }
    OvVideoContainerWidget *shareGrid() const override { return m_window->m_videoContainer; }
    OvLayoutController *shareLayout() const override { return m_window->m_layoutController; }
    MeetingDevices *shareDevices() const override { return m_window->m_devices.get(); }
    MeetingHostControl *shareHostControl() const override { return m_window->m_hostControl.get(); }
    MeetingCallRoad *shareCallRoad() const override { return m_window->m_callRoad.get(); }
    RecordView *shareRecordView() const override { return m_window->m_recordView; }
    SystemWidgetHook *shareWindowHook() const override { return m_window->m_systemWidgetHook; }
    OvShareSelectionWidgetDataSource *sharePickerSource() override { return m_window; }
    ShareToolbarMeetingInfoProvider *shareMeetingInfo() override { return m_window; }
    ContentToolMenuDelegate *shareContentMenuEntries() override { return m_window; }
    QString shareRecordButtonState() const override { return m_window->m_recordButtonState; }
    void shareToast(const QString &text) override { m_window->showToastOverBanner(text); }
    void shareNotifyWindows(int event, int mask) override { m_window->notifyWindows(event, mask); }
    void shareNotifyData(int event, int mask) override { m_window->notifyData(event, mask); }
    void shareLayoutEvent(int event) override { m_window->sendLayoutEvent(event); }
    void shareMinimizeWindow() override { m_window->BaseFramelessWidget::showMinimized(); }
    void shareMarkMinimized() override { m_window->m_windowMinimized = true; }
    void sharePlaceForDualShare() override { m_window->handleDualShareMainWindowPos(); }
    void shareShowAudioDialog() override { m_window->showAudioDialog(); }
    void shareShowDtmfDialog() override { m_window->showDtmfDialog(); }
    void shareRefreshChatBadge() override { m_window->refreshChatBadge(); }
    void shareCloseWhiteboard(whiteboard *board) override
    {
        if (board)
            QObject::connect(m_window, &MeetingWindow::closeWhiteboard, board, &whiteboard::onCloseWhiteboard,
                             Qt::UniqueConnection);
        emit m_window->closeWhiteboard();
    }

private:
    MeetingWindow *m_window;
};
