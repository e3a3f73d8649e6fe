#pragma once

#include "meetingwindowreports.h"

#include <QByteArray>
#include <QPointer>
#include <QString>

class DialogFactory;
class FrameLayout;
class ImageButton;
class MeetingControlManager;
class MeetingNotifyWidget;
class MeetingSettings;
class MeetingStateWidget;
class OvAICaptionHandler;
class OvContainerWidget;
class OvLayoutController;
class OvMeetingViewController;
class OvToolBarController;
class OvVideoContainerWidget;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QScreen;
class QToolButton;
class QVBoxLayout;
class QWidget;
class RecordView;
class SystemWidgetHook;

// The meeting window's widget tree. Object names are the style sheet's selectors; every text is empty
// because the look comes from the sheet and the dynamic properties.
struct MeetingWindowForm
{
    void setupUi(QWidget *window);

    QVBoxLayout *verticalLayout = nullptr;
    QWidget *titlebar = nullptr;
    QHBoxLayout *horizontalLayout_4 = nullptr;
    QHBoxLayout *horizontalLayout_2 = nullptr;
    ImageButton *bt_net_level = nullptr;
    ImageButton *bt_lock = nullptr;
    QLabel *tv_meeting_time = nullptr;
    QPushButton *bt_enhance_voice = nullptr;
    QHBoxLayout *title_tools_button_container = nullptr;
    QLabel *tv_meeting_number = nullptr;
    QToolButton *bt_info_show = nullptr;
    QToolButton *bt_dark_watermark_show = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    ImageButton *bt_min = nullptr;
    ImageButton *bt_max = nullptr;
    ImageButton *bt_close = nullptr;
    QWidget *wgt_container = nullptr;
    QHBoxLayout *horizontalLayout_3 = nullptr;
    QWidget *wgt_call = nullptr;
    QVBoxLayout *verticalLayout_2 = nullptr;
    QWidget *video_holder = nullptr;
    QWidget *camerawidget = nullptr;
    QWidget *bottom_bar_holder = nullptr;
    QHBoxLayout *horizontalLayout_5 = nullptr;
    QWidget *bottom_bar = nullptr;
    QWidget *wgt_sidebar = nullptr;
    QVBoxLayout *verticalLayout_3 = nullptr;

    // Built by the window around the tree: the pages over the video, the grid, the overlay above native
    // video and the kit's controllers, prompts and menus.
    MeetingStateWidget *stateWidget = nullptr;
    FrameLayout *videoLayout = nullptr;
    MeetingNotifyWidget *notifyWidget = nullptr;
    OvVideoContainerWidget *videoContainer = nullptr;
    OvContainerWidget *overlay = nullptr;
    OvLayoutController *layoutController = nullptr;
    OvMeetingViewController *viewController = nullptr;
    OvToolBarController *toolBarController = nullptr;
    OvAICaptionHandler *captionHandler = nullptr;
    MeetingSettings *moreMenu = nullptr;
    MeetingControlManager *meetingControlManager = nullptr;
    SystemWidgetHook *systemWidgetHook = nullptr;
    DialogFactory *dialogFactory = nullptr;
    RecordView *recordView = nullptr;
};

// What the meeting window keeps between the kit's events: the id its layout requests carry, the cloud
// recording's state, the minimized mark and the screen it follows.
struct MeetingWindowState
{
    QByteArray windowIdText;
    int cloudRecordState = 0;
    bool translucent = false;
    bool windowMinimized = false;
    bool titleLogPending = false;
    QString screenName;
    QPointer<QScreen> watchedScreen;
};
