#pragma once

#include <sharesource.h>

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QUrl>

class ContentToolMenu;
class ContentToolMenuDelegate;
class ContentToolWidget;
class DialogFactory;
class IMeetingController;
class MeetingCallRoad;
class MeetingDevices;
class MeetingHostControl;
class MeetingNotifyWidget;
class MeetingStateWidget;
class MeetingWindowEngine;
class OvBubbleWidget;
class OvLayoutController;
class OvMeetingDataProvider;
class OvShareSelectionWidget;
class OvShareSelectionWidgetDataSource;
class OvToolBarController;
class OvVideoContainerWidget;
class QStringList;
class QWidget;
class RecordView;
class ShareConfidentialityTipsWidget;
class ShareItemFocusWidget;
class ShareMediaPlayer;
class ShareOtherSourceSelect;
class ShareOtherSourceVideo;
class ShareToolbar;
class ShareToolbarMeetingInfoProvider;
class SystemWidgetHook;
class whiteboard;
struct shareOtherSourceMsg;

// What sharing needs of the meeting window.
class MeetingShareHost
{
public:
    virtual ~MeetingShareHost() = default;

    // The window: minimised while the own share runs, restored after it; the screen it stands on.
    virtual QWidget *shareWindow() = 0;
    virtual OvMeetingDataProvider *shareData() const = 0;
    virtual IMeetingController *shareController() const = 0;
    virtual OvToolBarController *shareToolBar() const = 0;
    virtual MeetingStateWidget *shareStatePages() const = 0;
    virtual MeetingNotifyWidget *shareBanner() const = 0;
    virtual DialogFactory *shareDialogs() const = 0;
    virtual OvVideoContainerWidget *shareGrid() const = 0;
    virtual OvLayoutController *shareLayout() const = 0;
    virtual MeetingDevices *shareDevices() const = 0;
    virtual MeetingHostControl *shareHostControl() const = 0;
    virtual MeetingCallRoad *shareCallRoad() const = 0;
    virtual RecordView *shareRecordView() const = 0;
    virtual SystemWidgetHook *shareWindowHook() const = 0;
    // The window as the picker's source list, the share toolbar's meeting facts and the content menu's
    // entries.
    virtual OvShareSelectionWidgetDataSource *sharePickerSource() = 0;
    virtual ShareToolbarMeetingInfoProvider *shareMeetingInfo() = 0;
    virtual ContentToolMenuDelegate *shareContentMenuEntries() = 0;
    // The bottom toolbar's record-button state, empty before the first report.
    virtual QString shareRecordButtonState() const = 0;
    virtual void shareToast(const QString &text) = 0;
    virtual void shareNotifyWindows(int event, int mask) = 0;
    virtual void shareNotifyData(int event, int mask) = 0;
    virtual void shareLayoutEvent(int event) = 0;
    // The frameless window's own minimising, not the window's minimise road.
    virtual void shareMinimizeWindow() = 0;
    virtual void shareMarkMinimized() = 0;
    virtual void sharePlaceForDualShare() = 0;
    virtual void shareShowAudioDialog() = 0;
    virtual void shareShowDtmfDialog() = 0;
    virtual void shareRefreshChatBadge() = 0;
    // The window's signal the whiteboard closes on.
    virtual void shareCloseWhiteboard(whiteboard *board) = 0;
};

// The title bar's widgets sharing uses, owned by the window's form.
struct MeetingShareWidgets
{
    QWidget *titleBar = nullptr;
    QWidget *maxButton = nullptr;
};

// Sharing from the meeting window: the picker and its sources, the local share of the six source kinds,
// the engine's content states, the share toolbar and its actions, media files, other video sources, the
// whiteboard, annotation and the content tool bar over received content. The window forwards its share
// reports and delegate calls here. GUI thread only.
class MeetingShare
{
    Q_DECLARE_TR_FUNCTIONS(MeetingWindow)
public:
    MeetingShare(MeetingShareHost *host, MeetingWindowEngine *engine, const MeetingShareWidgets &widgets);
    ~MeetingShare();

    // Once, with the window: the engine's share reports and the kit's annotation signals.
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

    // Starting and stopping.
    void handleShareStateChanged();
    void onCloseShare(int num);
    void onContentLiveEnabled(bool enable);
    void onShareMembersChanged();
    void onContentStateChagend(int state);
    void onAppWindowCaptureState(bool isClosed, bool isOccluded);
    void onAppWindowCaptureStateNoExternalScreen(bool isOccluded);

    // The share toolbar.
    void applyShareToolbarRecordState();
    void onShareToolbarAction(int value);
    QString sharedScreenName() const;

    // The whiteboard.
    void onWhiteboardStart(const QString &title, const QString &ownerUri);
    void onWhiteboardStop();
    // The conference management changed who may end the whiteboard for everybody.
    void onWhiteboardManagementChanged(bool disableWhiteboard);

    // Annotation.
    void onAnnotationStart();
    void stopLocalAnnotation(bool keepPlacement);
    void onPushAnnotation();
    // The dual-screen window's annotation button, unless the meeting forbids annotating.
    void onDualAnnotationClicked();
    void onSponsorAnnotationAction(int action);
    void onRecvAnnotationAction(int action, bool raised);
    // The annotation toolbar's own commands, whatever overlay listens.
    void onAnnotationToolbarAction(int action);
    void onAppArea(int x, int y, int width, int height);
    bool annotationStarted() const { return m_annotationStarted; }

    // The content tool bar over received content and its menu.
    void onContentZoomEnable(bool enable, const QString &displayName);
    void contentToolMenuIndexPathClicked(int section, int index);

    // What the window's placement and the tests read.
    int chosenKind() const { return m_chosenSource.type; }
    void setChosenSource(const ShareSource &source) { m_chosenSource = source; }
    void setChoosingMedia(bool on) { m_choosingMedia = on; }
    ShareItemFocusWidget *frame() const;
    whiteboard *board() const;
    ShareToolbar *toolbar() const;
    OvShareSelectionWidget *picker() const;
    ShareConfidentialityTipsWidget *reminder() const;
    ShareMediaPlayer *player() const;
    ContentToolWidget *contentToolBar() const;
    OvBubbleWidget *zoomTip() const;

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
    void onRecvPauseFlag(bool flag);
    void restoreAfterShare();
    void showContentBroadcastPromptLater(bool started);
    void updateShareFrameCaption();
    ShareToolbar *shareToolbar();
    bool shareToolbarShowsRecording() const;
    void showShareToolbar(int mode);
    void closeShareToolbar(const char *why);
    void openMediaFileShare();
    void shareMediaFiles(bool add);
    void showShareMediaPlayer(const QStringList &files);
    void onMediaPlayerAction(int action);
    void closeMediaPlayer();
    void openOtherSourceSelect();
    void onOtherSourceChosen(const shareOtherSourceMsg &message);
    void startWhiteboardShare(const QString &title, const QString &ownerUri, bool startedHere);
    void onRecvCloseWhiteboardflag();
    void closeWhiteboardFromWindow();
    void requestAnnotationSave();
    void onAnnotationSaveFolder(const QString &path);
    void updateAnnotationCursor();
    void showZoomTip();
    void openContentToolMenu();

    MeetingShareHost *m_host;
    MeetingWindowEngine *m_engine;
    MeetingShareWidgets m_widgets;
    // The context of this component's connections and delayed steps: they end with it.
    QObject m_context;
    ShareSource m_chosenSource;
    QRect m_shareRegion;
    QPointer<ShareItemFocusWidget> m_shareFocusWidget;
    QPointer<OvShareSelectionWidget> m_sharePicker;
    QPointer<ShareConfidentialityTipsWidget> m_shareReminder;
    int m_reminderState = 0;
    QPointer<ShareToolbar> m_shareToolbar;
    QPointer<ShareMediaPlayer> m_mediaPlayer;
    QPointer<ShareOtherSourceSelect> m_otherSourceSelect;
    QPointer<ShareOtherSourceVideo> m_otherSourceVideo;
    int m_otherSourceType = 0;
    QString m_otherSourceName;
    QPointer<whiteboard> m_whiteboard;
    QPointer<ContentToolWidget> m_contentToolBar;
    QPointer<ContentToolMenu> m_contentToolMenu;
    QUrl m_mediaFolder;
    bool m_annotationStarted = false;
    bool m_appWindowOccluded = false;
    bool m_noExternalScreen = false;
    quintptr m_foregroundWindow = 0;
    bool m_restartPending = false;
    bool m_pausedByUser = false;
    bool m_stopForNewShare = false;
    bool m_choosingMedia = false;
    bool m_closingFromShare = false;
    bool m_skipRestoreOnce = false;
    bool m_annotatingReceivedContent = false;
    bool m_closingAnnotation = false;
    bool m_overlayLowered = false;
    bool m_areaChanged = false;
    int m_cellTool = 0;
    int m_cursorMode = 2;
    QPointer<QWidget> m_cursorWidget;
    QRect m_appArea;
    bool m_showZoomTip = true;
    QPointer<OvBubbleWidget> m_zoomTip;
};
