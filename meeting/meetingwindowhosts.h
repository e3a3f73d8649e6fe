#pragma once

#include "invitedcallingdialog.h"
#include "meetingcaptions.h"
#include "meetingdevices.h"
#include "meetingrecordnotices.h"
#include "meetingwindow.h"
#include "meetingwindowform.h"

#include <ovmeetingdataprovider.h>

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
    void devicesCameraTurnedOff() override { m_window->_handleConfProperty(); }
    bool devicesWindowMinimized() const override { return m_window->m_windowMinimized; }
    bool devicesInvitationShown() const override
    {
        return m_window->m_invitedDialog && !m_window->m_invitedDialog->isHidden();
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
