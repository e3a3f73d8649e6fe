/*
 * Turns requests from the window's components into calls on the window, its widgets in m_ui, or a
 * sibling component, so that components reach each other without holding pointers to one another.
 * Control usually runs from a component through its adapter here to m_window, and from there to
 * the member that does the work. The adapters keep no state besides the window pointer and look
 * members up afresh on each call, so a component must exist by the time a call is routed to it.
 * Being nested in MeetingWindow, the adapters may use its private members directly.
 */
#pragma once

#include "invitedcallingdialog.h"
#include "meetingbanner.h"
#include "meetingboardandmedia.h"
#include "meetingcallroad.h"
#include "meetingcaptions.h"
#include "meetingchat.h"
#include "meetingcontenttools.h"
#include "meetingdevices.h"
#include "meetinghostcontrol.h"
#include "meetinginfocard.h"
#include "meetinglive.h"
#include "meetinglocalshare.h"
#include "meetingplacement.h"
#include "meetingrecordnotices.h"
#include "meetingtoolbars.h"
#include "meetingwindow.h"
#include "meetingwindowform.h"

#include <closemeetingalert.h>
#include <imeetingcontroller.h>
#include <ovcontainerwidget.h>
#include <ovlayoutcontroller.h>
#include <ovmeetingdataprovider.h>
#include <ovmeetingevents.h>
#include <ovshareselectionwidget.h>
#include <ovtoolbarbuttontype.h>
#include <ovvideocontainerwidget.h>
#include <whiteboard.h>

// The window's side of its components' host interfaces, one adapter per component in one holder: each
// forwards to the window's own members, and fans what its component tells out to the components concerned.
struct MeetingWindow::Hosts
{
    // Gives the device component its widgets and the two window facts it cannot know itself:
    // whether the window is minimized and whether an invitation is on screen. The getters hand out
    // borrowed pointers that still belong to the window's side, so the component must not delete
    // them.
    class Devices : public MeetingDevicesHost
    {
    public:
        explicit Devices(MeetingWindow *window)
            : m_window(window)
        {}
        QWidget *devicesWindow() override { return m_window; }
        OvMeetingDataProvider *devicesData() const override { return m_window->dataProvider(); }
        // The controller is read from the window at each call and not cached in the adapter, so a
        // controller assigned to the window later is picked up without rebuilding the adapter.
        IMeetingController *devicesController() const override { return m_window->controller; }
        OvToolBarController *devicesToolBar() const override { return m_window->m_ui->toolBarController; }
        OvVideoContainerWidget *devicesGrid() const override { return m_window->m_ui->videoContainer; }
        MeetingStateWidget *devicesStatePages() const override { return m_window->m_ui->stateWidget; }
        DialogFactory *devicesDialogs() const override { return m_window->m_ui->dialogFactory; }
        void devicesToast(const QString &text) override { m_window->showToastOverBanner(text); }
        // A camera switch touches host control as well as devices. barsOwnCameraSwitched runs the
        // same handleConfProperty step, so the toolbar path and the device path must stay alike if
        // either is changed.
        void devicesCameraTurnedOff() override { m_window->m_hostControl->handleConfProperty(); }
        bool devicesWindowMinimized() const override { return m_window->m_state->windowMinimized; }
        // The dialog pointer may be null, which counts as not shown. Qt's isHidden() reports only
        // whether the dialog itself is hidden, so a dialog that is out of sight merely because its
        // parent is hidden still counts as shown here. toolsLeavePromptShown uses isVisible() and
        // gives the stricter answer.
        bool devicesInvitationShown() const override
        {
            const InvitedCallingDialog *invitation = m_window->m_callRoad->invitedDialog();
            return invitation && !invitation->isHidden();
        }

    private:
        MeetingWindow *m_window;
    };

    // Serves the captions component, whose layout depends on widgets owned elsewhere: the video
    // holder, the bottom bar with its holder, and the sidebar used by the live component. Some
    // calls lead straight back into the captions component itself.
    class Captions : public MeetingCaptionsHost
    {
    public:
        explicit Captions(MeetingWindow *window)
            : m_window(window)
        {}
        QWidget *captionsWindow() override { return m_window; }
        MeetingNotifyWidget *captionsBanner() const override { return m_window->m_ui->notifyWidget; }
        QWidget *captionsVideoHolder() const override { return m_window->m_ui->video_holder; }
        QWidget *captionsBottomBarHolder() const override { return m_window->m_ui->bottom_bar_holder; }
        OvToolBarController *captionsToolBar() const override { return m_window->m_ui->toolBarController; }
        OvAICaptionHandler *captionsHandler() const override { return m_window->m_ui->captionHandler; }
        // The id is read through the data provider at each call and not stored, so the window must
        // already have a provider when the captions ask. After a change of call the next request
        // yields the id that callInfo() holds then.
        QString captionsMeetingId() const override { return m_window->dataProvider()->callInfo().meetingId; }
        // This goes back into the component that raised it. The anchor refresh therefore runs
        // inside the caller's own call, and refreshCaptionViewAnchor must not report another
        // subtitle change unconditionally or the two would recurse.
        void captionsSubtitleChanged() override { m_window->m_captions->refreshCaptionViewAnchor(); }
        QWidget *captionsVideoArea() override { return m_window->videoAreaOrWindow(); }
        QWidget *captionsBottomBar() const override { return m_window->m_ui->bottom_bar; }
        MeetingSettings *captionsMoreMenu() const override { return m_window->m_ui->moreMenu; }
        OvMeetingDataProvider *captionsData() const override { return m_window->dataProvider(); }
        // Starts from the window's own margins and widens only the right one, by the sidebar's
        // width, while the live side panel is shown. With a right margin of 8 and a sidebar 320
        // wide the result is 328, and 8 again once the panel is gone. The test is needed because a
        // hidden widget still reports a width, which would otherwise leave an empty strip beside
        // the captions.
        QMargins captionsViewMargins() const override
        {
            QMargins margins = m_window->contentsMargins();
            if (m_window->m_live->sidePanelShown())
                margins.setRight(margins.right() + m_window->m_ui->wgt_sidebar->width());
            return margins;
        }
        bool captionsInGroup() const override { return m_window->m_hostControl->inGroup(); }
        void captionsToast(const QString &text) override { m_window->showToastOverBanner(text); }

    private:
        MeetingWindow *m_window;
    };

    // The smallest set of needs apart from the info card: a parent widget, a height to stay clear
    // of and a way to show a toast. The title bar height is read live, so a notice placed before
    // the bar changes height has to ask again to follow it.
    class RecordNotices : public MeetingRecordNoticesHost
    {
    public:
        explicit RecordNotices(MeetingWindow *window)
            : m_window(window)
        {}
        QWidget *recordNoticesWindow() override { return m_window; }
        int recordNoticesTitleBarHeight() const override { return m_window->m_ui->titlebar->height(); }
        void recordNoticesToast(const QString &text) override { m_window->showToastOverBanner(text); }

    private:
        MeetingWindow *m_window;
    };

    // Joins the live component to the window's frame and to the call road. The traffic also runs
    // the other way, since captions, call road and toolbars ask the live component about its mode
    // or side panel.
    class Live : public MeetingLiveHost
    {
    public:
        explicit Live(MeetingWindow *window)
            : m_window(window)
        {}
        QWidget *liveWindow() override { return m_window; }
        OvToolBarController *liveToolBar() const override { return m_window->m_ui->toolBarController; }
        QWidget *liveBottomBar() const override { return m_window->m_ui->bottom_bar; }
        QWidget *liveSideBar() const override { return m_window->m_ui->wgt_sidebar; }
        // Only switches the attribute on. Nothing in this adapter clears it again, so it stays set
        // on the window until some other code resets it.
        void liveKeepBorder() override { m_window->setFramelessAttribute(OvFL::WMFullScreenHasBorder, true); }
        // Passing the window's own screen() keeps it on the monitor it currently occupies. With
        // several monitors, centring on the primary one would make the window jump.
        void liveCentreOnScreen() override { m_window->moveToScreenCenter(m_window->screen()); }
        // Leaving from here enters the call road by confirmLeaveWhileRecording, whereas the
        // toolbar and the share toolbar enter by leaveByButton. Changes to the leaving steps have
        // to consider both entrances.
        void liveLeave() override { m_window->m_callRoad->confirmLeaveWhileRecording(false); }

    private:
        MeetingWindow *m_window;
    };

    // Besides handing out widgets, this adapter carries the effects of host decisions to others:
    // the howling guard in devices, the transcription offer in captions, the bars in the toolbars
    // component, and ending or leaving through the call road.
    class HostControl : public MeetingHostControlHost
    {
    public:
        explicit HostControl(MeetingWindow *window)
            : m_window(window)
        {}
        QWidget *hostWindow() override { return m_window; }
        OvMeetingDataProvider *hostData() const override { return m_window->dataProvider(); }
        IMeetingController *hostController() const override { return m_window->controller; }
        OvToolBarController *hostToolBar() const override { return m_window->m_ui->toolBarController; }
        MeetingStateWidget *hostStatePages() const override { return m_window->m_ui->stateWidget; }
        MeetingNotifyWidget *hostBanner() const override { return m_window->m_ui->notifyWidget; }
        DialogFactory *hostDialogs() const override { return m_window->m_ui->dialogFactory; }
        OvVideoContainerWidget *hostGrid() const override { return m_window->m_ui->videoContainer; }
        OvLayoutController *hostLayout() const override { return m_window->m_ui->layoutController; }
        OvMeetingViewController *hostViews() const override { return m_window->m_ui->viewController; }
        OvAICaptionHandler *hostCaptions() const override { return m_window->m_ui->captionHandler; }
        MeetingSettings *hostMoreMenu() const override { return m_window->m_ui->moreMenu; }
        void hostRestartHowlingGuard() override { m_window->m_devices->restartHowlingState(); }
        // Picks the topmost layer that exists: the overlay, then the video container, then the
        // window. With no overlay but a video container, the container is returned. The order
        // matters because a bubble parented to the container would be covered by an overlay lying
        // above it. The last step means the caller gets a usable parent even before either widget
        // has been made.
        QWidget *hostBubbleParent() override
        {
            if (m_window->m_ui->overlay)
                return m_window->m_ui->overlay;
            if (m_window->m_ui->videoContainer)
                return m_window->m_ui->videoContainer;
            return m_window;
        }
        bool hostWindowMinimized() const override { return m_window->m_state->windowMinimized; }
        void hostToast(const QString &text) override { m_window->showToastOverBanner(text); }
        void hostStopRing() override { m_window->stopPlayAudioRing(); }
        // callSetBottomBarVisible ends in the same toolbars method. The last caller wins, as
        // neither adapter keeps a count or remembers who hid the bar.
        void hostSetBottomBarVisible(bool visible) override
        {
            m_window->m_toolbars->setBottomBarVisible(visible);
        }
        void hostRefreshToolbarAutoHide() override { m_window->m_toolbars->refreshAutoHide(); }
        void hostDisableContentZoom() override { m_window->onContentZoomEnable(false, QString()); }
        void hostRefreshTranscriptionOffer() override { m_window->m_captions->refreshTranscriptionOffer(); }
        // The mask names only the dual window, so the data event is addressed to that kind of
        // window and not to the others that notifyData can serve.
        void hostDualTitleChanged() override
        {
            m_window->notifyData(DataEvent_DualWindowTitle, WindowKind_DualWindow);
        }
        // Ending carries a reason, while hostLeaveWithoutPrompt calls leaveMeeting with false and
        // gives none. Both stay within the call road, so host control never hangs up by itself.
        void hostEndMeeting(const QString &reason) override { m_window->m_callRoad->endMeeting(reason); }
        void hostLeaveWithoutPrompt() override { m_window->m_callRoad->leaveMeeting(false); }

    private:
        MeetingWindow *m_window;
    };

    // The call road drives the meeting's course, so its adapter fans out the widest news: joining,
    // holding, waiting counts and member changes go from here to host control, devices, banner and
    // the share toolbar.
    class CallRoad : public MeetingCallRoadHost
    {
    public:
        explicit CallRoad(MeetingWindow *window)
            : m_window(window)
        {}
        QWidget *callWindow() override { return m_window; }
        OvMeetingDataProvider *callData() const override { return m_window->dataProvider(); }
        IMeetingController *callController() const override { return m_window->controller; }
        OvToolBarController *callToolBar() const override { return m_window->m_ui->toolBarController; }
        MeetingStateWidget *callStatePages() const override { return m_window->m_ui->stateWidget; }
        MeetingNotifyWidget *callBanner() const override { return m_window->m_ui->notifyWidget; }
        DialogFactory *callDialogs() const override { return m_window->m_ui->dialogFactory; }
        OvVideoContainerWidget *callGrid() const override { return m_window->m_ui->videoContainer; }
        OvAICaptionHandler *callCaptions() const override { return m_window->m_ui->captionHandler; }
        MeetingSettings *callMoreMenu() const override { return m_window->m_ui->moreMenu; }
        RecordView *callRecordView() const override { return m_window->m_ui->recordView; }
        MeetingControlManager *callTools() const override { return m_window->m_ui->meetingControlManager; }
        OvLayoutController *callLayout() const override { return m_window->m_ui->layoutController; }
        // The recording context is built or fetched at each call and only its dialog parent is
        // used, so the dialog gets the parent that is right at the moment it opens. Do not keep
        // the pointer for later dialogs.
        QWidget *callRecordingDialogParent() override { return m_window->recordingContext().dialogParent; }
        bool callLiveMode() const override { return m_window->m_live->liveMode(); }
        void callToast(const QString &text) override { m_window->showToastOverBanner(text); }
        void callNotifyWindows(int event, int mask) override { m_window->notifyWindows(event, mask); }
        // Goes directly to the layout controller and takes no window mask, unlike
        // callNotifyWindows, which passes event and mask to the window. Choosing the wrong one of
        // the two sends the event to a different set of receivers.
        void callLayoutEvent(int event) override
        {
            m_window->m_ui->layoutController->handleLayoutEvent(event);
        }
        void callSetBottomBarVisible(bool visible) override
        {
            m_window->m_toolbars->setBottomBarVisible(visible);
        }
        void callPutStatePagesIntoVideoArea() override { m_window->putStatePagesIntoVideoArea(); }
        void callSetupChat(bool onHold) override { m_window->m_chat->setup(onHold); }
        void callReleaseTranslationWindows() override { m_window->m_captions->releaseTranslationWindows(); }
        bool callWindowMinimized() const override { return m_window->m_state->windowMinimized; }
        // Clears the flag only and leaves the real window state untouched. The same flag is set by
        // shareMarkMinimized and read by the devices, host control and call road adapters, so it
        // must be kept in step with what is really done to the window.
        void callMarkRestored() override { m_window->m_state->windowMinimized = false; }
        void callPlaceForDualShare() override { m_window->m_placement->placeForDualShare(); }
        // The call road ends annotation through the content tools, which in turn tell the share
        // component by toolsOwnAnnotationEnded when they have that to report. Stopping it in the
        // share component directly would bypass the tools.
        void callEndLocalAnnotation() override { m_window->m_contentTools->stopLocalAnnotation(false); }
        // The call road knows the count but not the user's role, so the role is added here. For 12
        // participants on a host's machine the toolbar receives (12, true). The role is sampled at
        // this moment, so a later change of role reaches the toolbar only with another call.
        void callShareToolbarParticipants(int count) override
        {
            m_window->m_localShare->setShareToolbarParticipants(count, m_window->m_hostControl->isHost());
        }
        // Accepting a call and an explicit request to close the list have the same effect today.
        // They are separate messages so that accepting can gain further steps without changing
        // callCloseRequestList.
        void callAcceptBegins() override { m_window->m_hostControl->closeRequestList(); }
        void callCloseRequestList() override { m_window->m_hostControl->closeRequestList(); }
        void callMembersChanged() override { m_window->m_banner->followMemberSummary(); }
        // Two displays follow one event, but only the share toolbar is handed the number. Host
        // control is merely told to show its count and has to find the value itself, so that
        // source must already be up to date when this runs.
        void callWaitingCountForHosts(int count) override
        {
            m_window->m_hostControl->showWaitingCount();
            m_window->m_localShare->setShareToolbarWaiting(count);
        }
        // Concerns the waiting room bubble alone. The count meant for hosts takes the other path,
        // callWaitingCountForHosts, and neither method updates what the other shows.
        void callWaitingRoomCount(int count) override
        {
            m_window->m_hostControl->refreshWaitingRoomBubble(count);
        }
        void callNameChangeRule(const QString &meetingId, bool changeable) override
        {
            m_window->m_hostControl->onMeetingControlNameChangable(meetingId, changeable);
        }
        void callOnHoldState(bool onHold, const QString &tip) override
        {
            m_window->m_hostControl->handleOnholdState(onHold, tip);
        }
        void callPointToPointConnected() override { m_window->m_hostControl->handlePointToPointConnected(); }
        // Title and info are refreshed in host control, then the voice enhancement button in
        // devices. Anything else that has to be brought up to date once on joining belongs here,
        // since the call road raises a single message for it.
        void callJoined() override
        {
            m_window->m_hostControl->refreshTitleAndInfo();
            m_window->m_devices->refreshEnhanceVoiceButton();
        }
        // Runs the device component's usual camera state step with a fixed true, so a missing
        // camera is shown by the same code that handles other camera states.
        void callCameraMissing() override { m_window->m_devices->applyCameraState(true); }
        bool callGroupAllowsLeaving() override { return m_window->m_hostControl->groupAllowsLeaving(); }

    private:
        MeetingWindow *m_window;
    };

    // Sharing reaches the most siblings. The adapter falls into three runs: window and call
    // matters first, then messages for the board and media component, then messages for the
    // content tools. The last two components have adapters that lead back into the share
    // component.
    class LocalShare : public MeetingLocalShareHost
    {
    public:
        explicit LocalShare(MeetingWindow *window)
            : m_window(window)
        {}
        QWidget *shareWindow() override { return m_window; }
        OvMeetingDataProvider *shareData() const override { return m_window->dataProvider(); }
        IMeetingController *shareController() const override { return m_window->controller; }
        OvToolBarController *shareToolBar() const override { return m_window->m_ui->toolBarController; }
        MeetingNotifyWidget *shareBanner() const override { return m_window->m_ui->notifyWidget; }
        DialogFactory *shareDialogs() const override { return m_window->m_ui->dialogFactory; }
        OvVideoContainerWidget *shareGrid() const override { return m_window->m_ui->videoContainer; }
        RecordView *shareRecordView() const override { return m_window->m_ui->recordView; }
        SystemWidgetHook *shareWindowHook() const override { return m_window->m_ui->systemWidgetHook; }
        // The window itself implements the picker's data source, so this is the same object as
        // shareWindow() seen through another base class. It stays owned by nobody but the window's
        // owner, and the picker must not outlive it.
        OvShareSelectionWidgetDataSource *sharePickerSource() override { return m_window; }
        ShareToolbarMeetingInfoProvider *shareMeetingInfo() override { return m_window; }
        QString shareRecordButtonState() const override { return m_window->m_toolbars->recordButtonState(); }
        void shareToast(const QString &text) override { m_window->showToastOverBanner(text); }
        void shareNotifyWindows(int event, int mask) override { m_window->notifyWindows(event, mask); }
        void shareLayoutEvent(int event) override
        {
            m_window->m_ui->layoutController->handleLayoutEvent(event);
        }
        // The qualified name calls the base class version directly and skips any override in
        // MeetingWindow. The windowMinimized flag is not touched here, so the share component has
        // to send shareMarkMinimized as well when the others should regard the window as
        // minimized.
        void shareMinimizeWindow() override { m_window->BaseFramelessWidget::showMinimized(); }
        void shareMarkMinimized() override { m_window->m_state->windowMinimized = true; }
        void sharePlaceForDualShare() override { m_window->m_placement->placeForDualShare(); }
        void shareShowAudioDialog() override { m_window->m_toolbars->showAudioDialog(); }
        void shareShowDtmfDialog() override { m_window->m_toolbars->showDtmfDialog(); }
        void shareRefreshChatBadge() override { m_window->m_chat->refreshBadge(); }
        QStringList shareSensitiveWords() const override { return m_window->m_hostControl->sensitiveWords(); }
        int shareNetworkLevel() const override { return m_window->m_devices->networkLevel(); }
        // The caller has already tried to open host control and passes the outcome on. The
        // toolbars use barsHostControlOpened for the same purpose, while the banner's adapter does
        // the opening itself.
        void shareHostControlOpened(bool opened) override
        {
            m_window->m_hostControl->tellWhenNoHostControl(opened);
        }
        void shareLeaveCall() override { m_window->m_callRoad->leaveByButton(); }
        // Marks the call as finishing without ending it. shareCallIsEnding reads the call road's
        // finishing() state back, which lets share code tell an ordinary stop from one that
        // happens because the call is going away. The ending itself is requested through
        // shareEndCall.
        void shareCallEnding() override { m_window->m_callRoad->markFinishing(); }
        void shareEndCall(const QString &reason) override { m_window->m_callRoad->endMeeting(reason); }
        bool shareCallIsEnding() const override { return m_window->m_callRoad->finishing(); }

        // From here to shareClosing the messages go to the board and media component. That
        // component can answer through its own adapter, for instance with boardStartShare or
        // boardStopShare, so the share component may be entered again before one of these calls
        // returns. Its state should be settled before it sends them.
        void shareOpenMediaFiles() override { m_window->m_boardAndMedia->openMediaFileShare(); }
        void shareOpenOtherSources() override { m_window->m_boardAndMedia->openOtherSourceSelect(); }
        void shareStartWhiteboard(const QString &title, const QString &ownerUri) override
        {
            m_window->m_boardAndMedia->startOwnWhiteboard(title, ownerUri);
        }
        void shareCloseWhiteboard() override { m_window->m_boardAndMedia->closeWhiteboardFromWindow(); }
        bool shareWhiteboardShown() const override { return m_window->m_boardAndMedia->whiteboardShown(); }
        QRect shareWhiteboardRect() const override { return m_window->m_boardAndMedia->whiteboardRect(); }
        void shareCloseMediaPlayer() override { m_window->m_boardAndMedia->closeMediaPlayer(); }
        void sharePauseMedia(bool pause) override { m_window->m_boardAndMedia->pauseMedia(pause); }
        void shareOtherSourceStarted() override { m_window->m_boardAndMedia->onOtherSourceShareStarted(); }
        void shareClosing() override { m_window->m_boardAndMedia->onOwnShareClosing(); }

        // These go to the content tools, which follow the life of the user's own share: opened,
        // content started, content stopped. The three are distinct messages, and swapping the
        // started and opened ones would set up the tools at the wrong stage.
        void shareOpened() override { m_window->m_contentTools->onOwnShareOpened(); }
        void shareContentStarted() override { m_window->m_contentTools->onOwnContentStarted(); }
        void shareContentStopped() override { m_window->m_contentTools->onOwnContentStopped(); }
        void shareSponsorAnnotation(int action) override
        {
            m_window->m_contentTools->onSponsorAnnotationAction(action);
        }
        // The result of onPushAnnotation is dropped here because the interface returns nothing.
        // barsToggleAnnotation calls the same method and does hand the result to its caller.
        void shareToggleAnnotation() override { m_window->m_contentTools->onPushAnnotation(); }

    private:
        MeetingWindow *m_window;
    };

    // Lets annotation and content tools act on a share they do not own. Whatever touches the
    // shared window or its toolbar is passed to the share component, so the tools need no
    // knowledge of how sharing is arranged.
    class ContentTools : public MeetingContentToolsHost
    {
    public:
        explicit ContentTools(MeetingWindow *window)
            : m_window(window)
        {}
        QWidget *toolsWindow() override { return m_window; }
        OvMeetingDataProvider *toolsData() const override { return m_window->dataProvider(); }
        MeetingStateWidget *toolsStatePages() const override { return m_window->m_ui->stateWidget; }
        MeetingNotifyWidget *toolsBanner() const override { return m_window->m_ui->notifyWidget; }
        OvVideoContainerWidget *toolsGrid() const override { return m_window->m_ui->videoContainer; }
        OvLayoutController *toolsLayout() const override { return m_window->m_ui->layoutController; }
        ContentToolMenuDelegate *toolsContentMenuEntries() override { return m_window; }
        // Two channels with the same parameters: this one sends a window event and toolsNotifyData
        // a data event. The compiler cannot tell the constants apart, as both are plain ints, so
        // the method chosen has to match the event passed.
        void toolsNotifyWindows(int event, int mask) override { m_window->notifyWindows(event, mask); }
        void toolsNotifyData(int event, int mask) override { m_window->notifyData(event, mask); }
        // A prompt that was never made counts as not shown. isVisible() also demands that the
        // prompt's ancestors are shown, so a prompt that cannot be seen because its parent is
        // hidden does not hold the tools back.
        bool toolsLeavePromptShown() const override
        {
            const CloseMeetingAlert *prompt = m_window->m_callRoad->closeAlert();
            return prompt && prompt->isVisible();
        }
        int toolsShareKind() const override { return m_window->m_localShare->chosenKind(); }
        void toolsKeepShareToolbarVisible(bool keep) override
        {
            m_window->m_localShare->setShareToolbarKeepVisible(keep);
        }
        void toolsRaiseShareToolbar() override { m_window->m_localShare->raiseShareToolbar(); }
        void toolsOwnAnnotationSwitched(bool active) override
        {
            m_window->m_localShare->onOwnAnnotationSwitched(active);
        }
        void toolsOwnAnnotationEnded() override { m_window->m_localShare->onOwnAnnotationEnded(); }
        void toolsSaveOwnAnnotation(const QString &file) override
        {
            m_window->m_localShare->saveOwnAnnotation(file);
        }
        void toolsRaiseSharedWindow() override { m_window->m_localShare->raiseSharedWindow(); }

    private:
        MeetingWindow *m_window;
    };

    // Whiteboard and media files are shared through the ordinary share path. Apart from the
    // board's own closing signal, most work here is handed to the share component, which keeps the
    // picker, the share toolbar and the running share.
    class BoardAndMedia : public MeetingBoardAndMediaHost
    {
    public:
        explicit BoardAndMedia(MeetingWindow *window)
            : m_window(window)
        {}
        QWidget *boardWindow() override { return m_window; }
        OvMeetingDataProvider *boardData() const override { return m_window->dataProvider(); }
        MeetingNotifyWidget *boardBanner() const override { return m_window->m_ui->notifyWidget; }
        void boardNotifyWindows(int event, int mask) override { m_window->notifyWindows(event, mask); }
        // Closing is done by signal, so the board is hooked up to the window immediately before
        // the signal goes out. Qt::UniqueConnection makes repeated closes of one board harmless: a
        // second connect is refused and the slot still runs once per signal. This works only with
        // a member function as the slot, not with a lambda. Qt drops the connection when the board
        // is destroyed.
        void boardCloseWhiteboard(whiteboard *board) override
        {
            if (board)
                QObject::connect(m_window, &MeetingWindow::closeWhiteboard, board,
                                 &whiteboard::onCloseWhiteboard, Qt::UniqueConnection);
            // Emitted even when board is null, so boards connected by an earlier call still hear
            // it. It has to follow the connect, as a board connected afterwards would miss this
            // signal.
            emit m_window->closeWhiteboard();
        }
        QWidget *boardPicker() const override { return m_window->m_localShare->picker(); }
        // A flag on the share component that must be switched both ways by the caller: true when
        // choosing a media file begins and false when it ends, as nothing here resets it.
        void boardChoosingMedia(bool on) override { m_window->m_localShare->setChoosingMedia(on); }
        void boardStartShare() override { m_window->m_localShare->startChosenShare(); }
        void boardShareOtherSource(int type, const QString &name) override
        {
            m_window->m_localShare->shareOtherSource(type, name);
        }
        void boardClosePicker() override { m_window->m_localShare->closePicker(); }
        // Stops through the same onCloseShare entry the share component has for closing, with a
        // fixed 0. boardRestartShare and boardStopForNextFile are separate because a change of
        // file should not run as a plain stop.
        void boardStopShare() override { m_window->m_localShare->onCloseShare(0); }
        void boardRestartShare() override { m_window->m_localShare->restartShare(); }
        void boardStopForNextFile() override { m_window->m_localShare->stopForNextFile(); }
        void boardShowSharePaused(bool paused) override
        {
            m_window->m_localShare->showShareToolbarPaused(paused);
        }
        void boardShowShareToolbar() override { m_window->m_localShare->showShareToolbarForWhiteboard(); }
        void boardWhiteboardClosed() override { m_window->m_localShare->onWhiteboardClosed(); }

    private:
        MeetingWindow *m_window;
    };

    // Needs little from the window besides the chat button's position. The toolbars find the
    // button, and this adapter turns that into a point for the unread bubble.
    class Chat : public MeetingChatHost
    {
    public:
        explicit Chat(MeetingWindow *window)
            : m_window(window)
        {}
        QWidget *chatWindow() override { return m_window; }
        OvMeetingDataProvider *chatData() const override { return m_window->dataProvider(); }
        OvToolBarController *chatToolBar() const override { return m_window->m_ui->toolBarController; }
        // The x comes from the toolbars, which place the chat button in relation to area. The y
        // depends on whether the bar is shown: the holder's top edge if it is, its bottom edge if
        // not, so the bubble drops down when the bar goes. For a holder at y 700 with height 60
        // that gives 700 or 759, because QRect::bottom() is top + height - 1. geometry() is
        // relative to the holder's parent.
        QPoint chatBubbleAnchor(QWidget *area) const override
        {
            const QRect holder = m_window->m_ui->bottom_bar_holder->geometry();
            return QPoint(m_window->m_toolbars->anchorX(OvToolBarButtonTypeIM, area),
                          m_window->m_toolbars->toolBarShown() ? holder.top() : holder.bottom());
        }
        void chatToast(const QString &text) override { m_window->showToastOverBanner(text); }

    private:
        MeetingWindow *m_window;
    };

    // Lets the banner place itself by the toolbar and open the two host features it points to, the
    // waiting room and host control.
    class Banner : public MeetingBannerHost
    {
    public:
        explicit Banner(MeetingWindow *window)
            : m_window(window)
        {}
        MeetingNotifyWidget *bannerWidget() const override { return m_window->m_ui->notifyWidget; }
        OvMeetingDataProvider *bannerData() const override { return m_window->dataProvider(); }
        IMeetingController *bannerController() const override { return m_window->controller; }
        // Measures the holder and not the bar inside it, so the figure describes the reserved
        // strip. Whether the bar is currently shown is a separate question, answered by
        // bannerToolbarShown.
        int bannerToolbarHeight() const override { return m_window->m_ui->bottom_bar_holder->height(); }
        bool bannerToolbarShown() const override { return m_window->m_toolbars->toolBarShown(); }
        int bannerHostButtonX(QWidget *in) const override
        {
            return m_window->m_toolbars->anchorX(OvToolBarButtonTypeHost, in);
        }
        void bannerOpenWaitingRoom() override { m_window->m_hostControl->onWaitingRoomCheckBtnClicked(); }
        // The argument is evaluated first, so the controller tries to open its window and host
        // control then learns from the result whether it succeeded. This needs a valid controller
        // on the window at the time of the click.
        void bannerOpenHostControl() override
        {
            m_window->m_hostControl->tellWhenNoHostControl(m_window->controller->showCompereWindow());
        }

    private:
        MeetingWindow *m_window;
    };

    // Collects what decides where the window goes: the name of the shared screen, whether a
    // whiteboard is shown, and the grid and banner. Those facts belong to the share and board
    // components and are asked for at each placement.
    class Placement : public MeetingPlacementHost
    {
    public:
        explicit Placement(MeetingWindow *window)
            : m_window(window)
        {}
        // Returned as the frameless base class and not as a QWidget, which gives placement code
        // the frame handling that a plain widget lacks. barsWindow does so too.
        BaseFramelessWidget *placementWindow() override { return m_window; }
        OvMeetingDataProvider *placementData() const override { return m_window->dataProvider(); }
        MeetingNotifyWidget *placementBanner() const override { return m_window->m_ui->notifyWidget; }
        OvVideoContainerWidget *placementGrid() const override { return m_window->m_ui->videoContainer; }
        QString placementSharedScreenName() const override
        {
            return m_window->m_localShare->sharedScreenName();
        }
        bool placementWhiteboardShown() const override
        {
            return m_window->m_boardAndMedia->whiteboardShown();
        }
        // An action that also reports back, hence not const like the queries around it. It should
        // be called only when the overlay is really meant to be lowered, not to find out its
        // state.
        bool placementLowerSharedWindowOverlay() override
        {
            return m_window->m_localShare->lowerSharedWindowOverlay();
        }
        void placementPlaceAnnotationToolbar() override { m_window->placeAnnotationToolbar(false); }

    private:
        MeetingWindow *m_window;
    };

    // Turns button presses and window state changes into work for the component concerned. The
    // toolbars thus decide when something is asked for, while captions, chat, host control,
    // sharing and the call road decide what happens.
    class Toolbars : public MeetingToolbarsHost
    {
    public:
        explicit Toolbars(MeetingWindow *window)
            : m_window(window)
        {}
        BaseFramelessWidget *barsWindow() override { return m_window; }
        OvMeetingDataProvider *barsData() const override { return m_window->dataProvider(); }
        IMeetingController *barsController() const override { return m_window->controller; }
        OvToolBarController *barsToolBar() const override { return m_window->m_ui->toolBarController; }
        MeetingSettings *barsMoreMenu() const override { return m_window->m_ui->moreMenu; }
        QWidget *barsVideoArea() override { return m_window->videoAreaOrWindow(); }
        // The cast gives both arms of the conditional a common type, since pointers to two
        // unrelated widget classes would not convert to each other. Without an overlay the title
        // bar lies on the window itself. The video container is not considered here, unlike in
        // hostBubbleParent.
        QWidget *barsTitleBarLayer() override
        {
            return m_window->m_ui->overlay ? static_cast<QWidget *>(m_window->m_ui->overlay) : m_window;
        }
        MeetingNotifyWidget *barsBanner() const override { return m_window->m_ui->notifyWidget; }
        OvVideoContainerWidget *barsGrid() const override { return m_window->m_ui->videoContainer; }
        OvMeetingViewController *barsViews() const override { return m_window->m_ui->viewController; }
        OvAICaptionHandler *barsCaptionHandler() const override { return m_window->m_ui->captionHandler; }
        RecordView *barsRecordView() const override { return m_window->m_ui->recordView; }
        void barsVideoOperation(const OvLocalVideoInfo &local, int operation) override
        {
            m_window->videoOperation(local, operation);
        }
        void barsToast(const QString &text) override { m_window->showToastOverBanner(text); }
        void barsOpenSharePicker() override { m_window->m_localShare->shareButtonClicked(); }
        bool barsToggleAnnotation() override { return m_window->m_contentTools->onPushAnnotation(); }
        // The toolbars hold the record button's state, and the share toolbar shows a copy of it.
        // Only the change is announced; the state itself is available to the share component
        // through shareRecordButtonState, so the toolbars must store the new value before sending
        // this.
        void barsRecordButtonStateChanged() override
        {
            m_window->m_localShare->applyShareToolbarRecordState();
        }
        void barsHostControlOpened(bool opened) override
        {
            m_window->m_hostControl->tellWhenNoHostControl(opened);
        }
        void barsOwnCameraSwitched() override { m_window->m_hostControl->handleConfProperty(); }
        void barsCaptionButton(int type) override { m_window->m_captions->onCaptionToolbarButton(type); }
        void barsTranscriptButton() override { m_window->m_captions->toggleTranscriptionPage(); }
        void barsChatButton() override { m_window->m_chat->onButtonClicked(); }
        void barsTranslationChosen() override { m_window->m_captions->showTranslationDialog(); }
        void barsRenameChosen() override { m_window->m_hostControl->showModifyNameDialog(); }
        // The finish notice is closed before leaving starts, so it is not still up while the leave
        // steps run. Leaving from the share toolbar goes straight to leaveByButton without this
        // step, so the notice is handled only on this path.
        void barsLeaveChosen() override
        {
            m_window->m_recordNotices->closeFinishNotice();
            m_window->m_callRoad->leaveByButton();
        }
        void barsCloseMeetingAsked(bool flag) override { m_window->m_callRoad->realCloseMeeting(flag); }
        // The banner's bubble is placed in relation to the toolbar, so it has to be placed again
        // whenever the bars move.
        void barsMoved() override { m_window->m_banner->placeBubble(true); }
        // The live exit control is shown and hidden together with the bottom bar. Captions follow
        // the bar through a message of their own, barsBottomBarChanged, so both must be sent when
        // a change concerns both.
        void barsBottomBarShown(bool visible) override { m_window->m_live->setExitVisible(visible); }
        void barsBottomBarChanged() override { m_window->m_captions->followBottomBar(); }
        // Margins come first because the subtitle is then applied to a view that already has its
        // new bounds. In the opposite order it would be laid out against those of the previous
        // window state.
        void barsWindowStateChanged() override
        {
            m_window->m_captions->refreshCaptionViewMargins();
            m_window->m_captions->applySubtitle();
        }
        void barsWindowStateSettled() override { m_window->m_chat->parkBubble(); }
        // Belongs with barsWindowStateSettled: the bubble is released before the window toggles
        // between maximized and normal, and parked again once the new state has settled. Parking
        // during the change would use a position that is about to become invalid.
        void barsMaximizeToggling() override { m_window->m_chat->unparkBubble(); }
        bool barsLiveSidePanelShown() const override { return m_window->m_live->sidePanelShown(); }

    private:
        MeetingWindow *m_window;
    };

    // The info card reads meeting data for itself and needs from the siblings only the host mark,
    // which the call road keeps along with its host button.
    class InfoCard : public MeetingInfoCardHost
    {
    public:
        explicit InfoCard(MeetingWindow *window)
            : m_window(window)
        {}
        QWidget *infoWindow() override { return m_window; }
        OvMeetingDataProvider *infoData() const override { return m_window->dataProvider(); }
        bool infoHostMark() const override { return m_window->m_callRoad->hostButtonMark(); }

    private:
        MeetingWindow *m_window;
    };

    // Each adapter merely stores the window pointer, so this may run while the window is still
    // being built and before any component exists. The initializers follow the declaration order
    // below, which is the order C++ uses in any case, and no adapter relies on another during
    // construction.
    explicit Hosts(MeetingWindow *window)
        : devices(window)
        , captions(window)
        , callRoad(window)
        , recordNotices(window)
        , live(window)
        , hostControl(window)
        , localShare(window)
        , contentTools(window)
        , boardAndMedia(window)
        , chat(window)
        , banner(window)
        , placement(window)
        , toolbars(window)
        , infoCard(window)
    {}

    // Held by value, so the adapters live and die with the holder and their addresses stay fixed
    // meanwhile. A component that keeps a pointer to its adapter must be destroyed, or stop using
    // it, before the holder goes away.
    Devices devices;
    Captions captions;
    CallRoad callRoad;
    RecordNotices recordNotices;
    Live live;
    HostControl hostControl;
    LocalShare localShare;
    ContentTools contentTools;
    BoardAndMedia boardAndMedia;
    Chat chat;
    Banner banner;
    Placement placement;
    Toolbars toolbars;
    InfoCard infoCard;
};
