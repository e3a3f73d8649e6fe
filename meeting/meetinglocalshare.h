#pragma once

#include <sharesource.h>

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>

class DialogFactory;
class IMeetingController;
class MeetingNotifyWidget;
class MeetingShareEngine;
class OvMeetingDataProvider;
class OvShareSelectionWidget;
class OvShareSelectionWidgetDataSource;
class OvToolBarController;
class OvVideoContainerWidget;
class QWidget;
class RecordView;
class ShareConfidentialityTipsWidget;
class ShareItemFocusWidget;
class ShareToolbar;
class ShareToolbarMeetingInfoProvider;
class SystemWidgetHook;

// What the share toolbar reports and which buttons it enables: a button kind, the kind plus 1 for its
// second form, the "more" panel's entries and the hand-up states.
enum class ShareToolbarCode : int {
    Annotate = 2,
    Participants = 4,
    ParticipantsAsHost = 5,
    NewShare = 8,
    AudioSettings = 9,
    Keypad = 10,
    Leave = 11,
    Record = 16,
    StopRecording = 17,
    Camera = 32,
    CameraOn = 33,
    Microphone = 64,
    MicrophoneOn = 65,
    RaiseHand = 128,
    LowerHand = 130,
    EndSpeaking = 131,
    Pause = 256,
    Resume = 257,
    Stop = 512,
    LocalRecord = 1024,
    StopLocalRecording = 1025,
    Chat = 2048,
};

// What the local share needs of the meeting window. The window also passes on what the share's other
// components hear from it: the whiteboard, media files and other sources, and the annotation over the own
// share.
class MeetingLocalShareHost
{
public:
    virtual ~MeetingLocalShareHost() = default;

    // The window: minimised while the own share runs, restored after it; the screen it stands on.
    virtual QWidget *shareWindow() = 0;
    virtual OvMeetingDataProvider *shareData() const = 0;
    virtual IMeetingController *shareController() const = 0;
    virtual OvToolBarController *shareToolBar() const = 0;
    virtual MeetingNotifyWidget *shareBanner() const = 0;
    virtual DialogFactory *shareDialogs() const = 0;
    virtual OvVideoContainerWidget *shareGrid() const = 0;
    virtual RecordView *shareRecordView() const = 0;
    virtual SystemWidgetHook *shareWindowHook() const = 0;
    // The window as the picker's source list and the share toolbar's meeting facts.
    virtual OvShareSelectionWidgetDataSource *sharePickerSource() = 0;
    virtual ShareToolbarMeetingInfoProvider *shareMeetingInfo() = 0;
    // The bottom toolbar's record-button state, empty before the first report.
    virtual QString shareRecordButtonState() const = 0;
    virtual void shareToast(const QString &text) = 0;
    virtual void shareNotifyWindows(int event, int mask) = 0;
    virtual void shareLayoutEvent(int event) = 0;
    // The frameless window's own minimising, not the window's minimise road.
    virtual void shareMinimizeWindow() = 0;
    virtual void shareMarkMinimized() = 0;
    virtual void sharePlaceForDualShare() = 0;
    virtual void shareShowAudioDialog() = 0;
    virtual void shareShowDtmfDialog() = 0;
    virtual void shareRefreshChatBadge() = 0;
    // The meeting's words the reminder looks for, the network level the toolbar shows.
    virtual QStringList shareSensitiveWords() const = 0;
    virtual int shareNetworkLevel() const = 0;
    // The toolbar's participants button opened the host control window, or could not.
    virtual void shareHostControlOpened(bool opened) = 0;
    // The call: the toolbar leaves it; a stop with the call's end marks it as ending, then ends it.
    virtual void shareLeaveCall() = 0;
    virtual void shareCallEnding() = 0;
    virtual void shareEndCall(const QString &reason) = 0;
    virtual bool shareCallIsEnding() const = 0;

    // The whiteboard, media files and other sources: the picker's choices of those kinds, the whiteboard's
    // window, the player the toolbar pauses and the windows that end with the share.
    virtual void shareOpenMediaFiles() = 0;
    virtual void shareOpenOtherSources() = 0;
    virtual void shareStartWhiteboard(const QString &title, const QString &ownerUri) = 0;
    virtual void shareCloseWhiteboard() = 0;
    virtual bool shareWhiteboardShown() const = 0;
    virtual QRect shareWhiteboardRect() const = 0;
    virtual void shareCloseMediaPlayer() = 0;
    virtual void sharePauseMedia(bool pause) = 0;
    virtual void shareOtherSourceStarted() = 0;
    // The own share ends: the other source's preview and the player go with it.
    virtual void shareClosing() = 0;

    // The annotation: the own share opened, its content started or stopped, the frame's annotation
    // commands, the toolbar's annotation button.
    virtual void shareOpened() = 0;
    virtual void shareContentStarted() = 0;
    virtual void shareContentStopped() = 0;
    virtual void shareSponsorAnnotation(int action) = 0;
    virtual void shareToggleAnnotation() = 0;
};

// The title bar's widgets the local share uses, owned by the window's form.
struct MeetingLocalShareWidgets
{
    QWidget *titleBar = nullptr;
    QWidget *maxButton = nullptr;
};

// The user's own share: the picker and its sources, the reminder of sensitive words, the capture of every
// source kind, the engine's content states, pausing and resuming, the frame around the shared screen,
// region or window and its overlay, and the share toolbar with its actions. The window forwards its share
// reports here. GUI thread only.
class MeetingLocalShare
{
    Q_DECLARE_TR_FUNCTIONS(MeetingWindow)
public:
    MeetingLocalShare(MeetingLocalShareHost *host, MeetingShareEngine *engine,
                      const MeetingLocalShareWidgets &widgets);
    ~MeetingLocalShare();

    // Once, with the window: the banner's share button.
    void connectSharing();
    // The share's windows close with the meeting window.
    void release();

    // The picker and its data source.
    void shareButtonClicked();
    void onSharePickerChoice(const ShareSource &source);
    QVector<ShareSource> screenSources();
    QVector<ShareSource> extraSources();
    QVector<ShareSource> windowSources();
    int shareOptions();
    bool needsReplaceConfirmation(const ShareSource &source);
    void onTopLevelWindowsChanged();
    // The meeting now allows only the whiteboard, or everything again.
    void onShareRestrictionChanged(bool whiteboardOnly);
    void closePicker();
    // While media files are chosen the picker lists no windows.
    void setChoosingMedia(bool on) { m_choosingMedia = on; }

    // Starting and stopping.
    void startChosenShare();
    // The other source chosen: a network source by its address, a local one by its name.
    void shareOtherSource(int type, const QString &name);
    void handleShareStateChanged();
    void onCloseShare(int num);
    // The player asks for its file again: the share restarts once the engine stopped it.
    void restartShare();
    // The player moves to another file: the engine's stop of the share is no end for a second.
    void stopForNextFile();
    void onContentLiveEnabled(bool enable);
    void onShareMembersChanged();
    void onContentStateChagend(int state);
    void onAppWindowCaptureState(bool isClosed, bool isOccluded);
    void onAppWindowCaptureStateNoExternalScreen(bool isOccluded);
    // The window's look after the share or the whiteboard ends.
    void restoreAfterShare();
    // Each tick of the meeting clock: the visible area of a shared window.
    void onClockTick();

    // The overlay over the own share.
    void onAppArea(int x, int y, int width, int height);
    void onOwnAnnotationEnded();
    void onOwnAnnotationSwitched(bool active);
    void saveOwnAnnotation(const QString &file);
    // A drawing tool brings a shared window to the front.
    void raiseSharedWindow();
    // A shared window's overlay no longer stays on top: true when there is one.
    bool lowerSharedWindowOverlay();

    // The share toolbar.
    void applyShareToolbarRecordState();
    void onShareToolbarAction(int value);
    void showShareToolbarForWhiteboard();
    void onWhiteboardClosed();
    void showShareToolbarPaused(bool paused);
    void setShareToolbarKeepVisible(bool keep);
    void raiseShareToolbar();
    void setShareToolbarParticipants(int count, bool host);
    void setShareToolbarWaiting(int count);
    QString sharedScreenName() const;

    // What the window's placement, the other components and the tests read.
    int chosenKind() const { return m_chosenSource.type; }
    void setChosenSource(const ShareSource &source) { m_chosenSource = source; }
    ShareItemFocusWidget *frame() const;
    ShareToolbar *toolbar() const;
    OvShareSelectionWidget *picker() const;
    ShareConfidentialityTipsWidget *reminder() const;

private:
    QWidget *window() { return m_host->shareWindow(); }
    const QWidget *window() const { return m_host->shareWindow(); }
    void onCloseShareSelectionWidget();
    void onShareOptionsChanged(int options);
    void onShareReminderConfirmed();
    void startChosenKind();
    void startShare();
    void OpenShare();
    void bindFrameAnnotation(bool screenFound);
    void followSharedWindow();
    void showContentBroadcastPromptLater(bool started);
    void updateShareFrameCaption();
    ShareToolbar *shareToolbar();
    bool shareToolbarShowsRecording() const;
    void showShareToolbar(int mode);
    void closeShareToolbar(const char *why);

    MeetingLocalShareHost *m_host;
    MeetingShareEngine *m_engine;
    MeetingLocalShareWidgets m_widgets;
    // The context of this component's connections and delayed steps: they end with it.
    QObject m_context;
    ShareSource m_chosenSource;
    QRect m_shareRegion;
    QPointer<ShareItemFocusWidget> m_shareFocusWidget;
    QPointer<OvShareSelectionWidget> m_sharePicker;
    QPointer<ShareConfidentialityTipsWidget> m_shareReminder;
    int m_reminderState = 0;
    QPointer<ShareToolbar> m_shareToolbar;
    int m_otherSourceType = 0;
    QString m_otherSourceName;
    bool m_appWindowOccluded = false;
    bool m_noExternalScreen = false;
    quintptr m_foregroundWindow = 0;
    bool m_restartPending = false;
    bool m_pausedByUser = false;
    bool m_stopForNewShare = false;
    bool m_choosingMedia = false;
    bool m_closingFromShare = false;
    bool m_skipRestoreOnce = false;
    bool m_overlayLowered = false;
    bool m_areaChanged = false;
    QRect m_appArea;
};
