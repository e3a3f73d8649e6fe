#pragma once

#include "meetingdevices.h"
#include "meetingwindowreports.h"

#include <annotationaction.h>
#include <baseframelesswidget.h>
#include <callcenterwebviewdelegate.h>
#include <contenttoolmenudelegate.h>
#include <idialogcallback.h>
#include <meetingsettingshandler.h>
#include <ovabslayoutwindow.h>
#include <ovshareselectionwidgetdatasource.h>
#include <ovtoolbarcontrollerdelegate.h>
#include <recordingcontext.h>
#include <sharetoolbarmeetinginfoprovider.h>
#include <systemwidgethookdelegate.h>

#include <functional>
#include <memory>

class ISystemSettingsOpener;
class MeetingBanner;
class MeetingBoardAndMedia;
class MeetingCallRoad;
class MeetingCaptions;
class MeetingChat;
class MeetingContentTools;
class MeetingHostControl;
class MeetingInfoCard;
class MeetingLive;
class MeetingLocalShare;
class MeetingPlacement;
class MeetingRecordNotices;
class MeetingToolbars;
class MeetingWindowEngine;
class OvDebugStatisticsPresenter;
class OvDebugWidget;
class QScreen;
class RookSdkAdaptor;
struct ApplyRequestInfo;
struct MeetingWindowChangedParam;
struct MeetingWindowForm;
struct MeetingWindowState;
struct OvBreakoutGroupNotice;
namespace Translate {
struct TranlationSource;
}

// The in-call window, one per meeting, built hidden by the window controller and wired completely by its
// constructor: title bar, video area with the call-state pages and the notice banner, prompts and the
// window-move guard's reports. The kit reaches it only through the layout-window operations; the engine
// only through its presenter. GUI thread only.
class MeetingWindow : public BaseFramelessWidget,
                      public OvAbsLayoutWindow,
                      public OvShareSelectionWidgetDataSource,
                      public ShareToolbarMeetingInfoProvider,
                      public SystemWidgetHookDelegate,
                      public CallCenterWebViewDelegate,
                      public OvToolBarControllerDelegate,
                      public MeetingSettingsHandler,
                      public ContentToolMenuDelegate,
                      public IDialogCallback,
                      public RecordViewHandler
{
    Q_OBJECT
    friend struct MeetingWindowTestAccess;
    friend struct MeetingWindowBarsAccess;
    friend struct MeetingWindowShareTestAccess;

public:
    // Makes the window's engine, given the window whose report slots it feeds; called once, first.
    using EngineMaker = std::function<MeetingWindowEngine *(MeetingWindow *)>;
    MeetingWindow(IMeetingController *controller, QWidget *parent, const EngineMaker &makeEngine);
    ~MeetingWindow() override;

    // Layout-window operations.
    void onWindowEvent(int event) override;
    void onDataChanged(int event) override;
    void collectLayoutRequests(QVector<RookSDK::OvUnityLayoutRequest> &requests) override;
    void onLayoutResponse(const OvLayoutResponse &response) override;
    void onWindowModeChanged() override;
    OvRenderGetOrigin renderOrigin() const override { return RenderOriginMeeting; }
    bool ownsRenderTarget(const QString &renderTargetId) const override;
    void release() override;
    void onVideoFrameReady(const QString &dataSourceId, const SDKVideoFrameWrapper &frame) override;
    int windowKind() const override;

    // Share-source picker.
    QVector<ShareSource> screenSources() override;
    QVector<ShareSource> extraSources() override;
    QVector<ShareSource> windowSources() override;
    int shareOptions() override;
    bool needsReplaceConfirmation(const ShareSource &source) override;

    // Share toolbar.
    QString lockTips() override;
    QString networkTips() override;
    QString meetingNumber() override;
    bool isMeetingWindowMinimized() override;

    // Window hook.
    void onTopLevelWindowsChanged() override;
    void onForegroundWindowChanged() override;

    // Call-centre page.
    void callCenterPageClosed() override;
    void callCenterConnected() override;
    void callCenterPageShown() override;

    // Bottom toolbar and "more" menu.
    void onToolBarButtonClicked(int type) override;

    // Recording: what the record button's menu and prompts need of the meeting.
    RecordingContext recordingContext() override;
    void onToolBarVisibilityChanged(bool visible) override;
    RemoteCameraTarget remoteCameraTarget() override;

    // Content tool menu.
    int contentToolMenuSectionNumber() override;
    QString contentToolMenuSectionTitle(int section) override;
    int contentToolMenuIndexNumberOfSection(int section) override;
    QString contentToolMenuIndexTitleOfSection(int section, int index) override;
    int contentToolMenuLineOfSection(int section) override;
    void contentToolMenuIndexPathClicked(int section, int index) override;
    bool contentToolMenuAnnotationState() override;

    // In-meeting prompts.
    void onDialogClose(DialogStyle style) override;
    void onDialogClicked(DialogStyle style, int sign) override;

    // The call road.
    void startPlayAudioRing(const QString &path, bool loop);
    void stopPlayAudioRing();
    QString getCallUri() const;
    // Tests record the privacy pages the window asks for; null restores the logging opener.
    static void setSystemSettingsOpener(ISystemSettingsOpener *opener);
    // The monotonic milliseconds the network icon's double click is measured with; null restores it.
    using Clock = MeetingDevices::Clock;
    static void setClickClock(Clock clock);

    // Hoster overrides.
    bool onDormancyStateChanged(bool dormant) override;
    void onScreenChanged(const QScreen *screen) override;
    bool onScreenDisplayChanged(bool changed, QRect &nativeRect) override;

signals:
    void closeWhiteboard();
    void sigWindowsMaxOrNormal();

public slots:
    void showMinimized() override;
    void onCloseAction() override;

    void handleMinimized(bool force);
    void delayHandleMinimizedProcessing();
    void onMaxOrNormal();
    void handleShortcut();
    void onGeometryChanged();
    void onMeetingWindowSizeStateChanged(MeetingWindowChangedParam &param);
    void onLayoutFinished();

    // The string-named bus.
    void on_sigSetMeetingwindowRecordAction(const QString &type, bool flag);
    void on_sigHandleCloudRecordIdleState(int err, const QString &reason);
    void on_sigSetCloudRecordState(int state);
    void on_sigIMUnreadCountDidChanged(int count);
    void on_sigIMPermissionDidChanged(const QVariantMap &permission);
    void on_sigHandleShowIMBubbleView(bool ignored);
    void on_sigIMPermissionResult(bool enabled);
    void on_sigClientConfigResult(const RookSDK::OvClientConfigResult &result);
    void on_sigAudioCaptureWhenShare(bool capture);
    void on_sigDualWindowDisplayChanged(bool always);
    void on_sigToolBarAlwaysShow(bool display);

    // Engine reports, through the presenter.
    void onCallError(int error);
    void onRosterChanged();
    void onAppWindowCaptureState(bool isClosed, bool isOccluded, bool isPaused);
    void onAppWindowCaptureState_NoExternalScreen(bool isClosed, bool isOccluded, bool isPaused);
    void onVideoStateChanged(int status);
    void onNetworkIndicatorLevel(int level);
    void onKickOut();
    void onContentStateChagend(int state);
    void onWhiteboardStart(const QString &title, const QString &ownerUri);
    void onWhiteboardStop();
    void onAnnotationStart();
    void onAnnotationStop();
    void onSRecordErrorRecvdata(int code);
    void onLiveStateChanged(int callIndex, bool isStart, const QString &uri, const QString &callUri);
    void onNotifyBtnClicked(int type);
    void onInformationResult(int callIndex, const ApplyRequestInfo &request);
    void onTranslateStateChanged(const Translate::TranlationSource &translation, bool isTranslator);
    void onTranslationConfigResult(bool success);
    void onIMLoadHost();
    void onInOutReminder(const QVector<MeetingInOut> &entries);
    void onHostOrCochairResult(bool isHost, bool second);
    void onSgUnmuteAction(const QVariantMap &info);
    void onMeetingControlMuteResult(int code);
    void onMeetingControlNameChangable(const QString &meetingId, bool isChangable);
    void onModifyUserNameInMeetingResult(int code);
    void onGetMeetingControlConfigResult(int code);
    // The system switched a device of type devType (1 the microphone); deviceCount devices of the type
    // remain.
    void onDeviceChangedForMeeting(int devType, const QString &devName, const QString &devId,
                                   int deviceCount);
    void onAudioDeviceChanged();
    void onUserInfoByNumber(const MeetingUserInfo &result);
    void onGetSensitiveWords(const QStringList &words);
    void onEndConlictMeeting(int code);
    void onQueryMeetingConlictInfo(const MeetingConflictInfo &info);
    void onMeetingControlEnableSort(const QString &text);
    void onMeetingControlMuteChange(const QString &operation);
    void onSyncMuteStatus(int callIndex, const QVector<MeetingMuteStatus> &statuses);
    void meetingControlVideoMuteAction(const MeetingCameraOrder &operation);
    void onHowlingDetected(bool detected);
    void on_sigMeetingInvitedPermission(bool isPermission);
    // What the transcription page is sent of a caption; the caption handler shows the caption itself.
    void onAICaptionInfoChanged(const QString &historyMessage);
    void onCameraListChanged();
    void onConfCaptionChanged(const MeetingConfCaption &notify);
    void onDeviceError(const MeetingDeviceError &param);
    void onCaptionLanguageChanged(int type);
    void _onRefreshAISubtitleView(bool support);
    void onMeetingNoteChanged();
    void onLeaveMeetingFromWaitingRoom();
    void onContentZoomEnable(bool enable, const QString &displayName);
    void onRecvAnnotationAction(int action, bool raised);
    void onAnnotationToolbarAction(AnnotationAction action);
    void onTimerEvent();
    void singleShotSlot();
    void onPasswordConfirmed(const QString &password);
    void onOutgoingHangup();
    void onParticipantInfo(const QString &callUri, const QString &displayName, const QString &pictureUrl,
                           const QString &deviceType);
    // The speaker volume changed (type 0 is the speaker), for the howling guard.
    void onSpeakerVolumeChanged(int audioType);
    void onConfMgmtChanged(bool disableContent, bool disableWhiteboard);
    void onCloudRecordResponse(int state);
    void onContentShareCount(int count);
    void onAppArea(int x, int y, int width, int height);
    void onContentLiveEnabled(bool enable);
    // named: the management record names a breakout group, described by notice.
    void onBreakoutGroups(bool named, const OvBreakoutGroupNotice &notice);
    // The frame's caption reads the member summary after the kit has stored it.
    void onShareMembersChanged();
    // The connected call's meeting, which the breakout groups belong to.
    void onGroupCallIds(const QString &meetingId, const QString &number);

    // Bars, banner, captions, chat, live and recording hooks.
    int getFeccOri();
    void onDtmfDialogKeyChanged(const QString &key);
    void onLocalRecordResult(bool isSuccess, RookSDK::OvLocalRecordErrorType code, const QString &filePath,
                             const QString &bizId);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void showDebugPanel();
    // Construction steps.
    void subscribeBusEvents();
    void applyWindowStyle();
    void setupTitleBar();
    void setupVideoArea();
    void setupBottomToolbar();
    void connectTitleBarAndStatePages();
    void setupMoreMenu();
    void connectSignals();
    void setupAnnotation();
    void setupSharing();
    void releaseSharing();

    // The window's own steps: the annotation tool bar's place, the title bar, the state pages, toasts.
    void followAnnotationToolbar();
    void placeAnnotationToolbar(bool hide);
    void onWindowMoveEvent(QEvent *event);
    void keepNoticesClearOfAnnotationBar();
    void updateTitleButtons();
    void putStatePagesIntoVideoArea();
    void showToastOverBanner(const QString &text);
    QWidget *videoAreaOrWindow();

    // The widget tree with the kit's parts built around it, and the window's state; last to go, the
    // components read them until then.
    std::unique_ptr<MeetingWindowForm> m_ui;
    std::unique_ptr<MeetingWindowState> m_state;
    // The components; the adapters of their host interfaces live in one holder (meetingwindowhosts.h).
    struct Hosts;
    std::unique_ptr<Hosts> m_hosts;
    // Goes after the other components: the window's filter asks it about every widget it watches.
    std::unique_ptr<MeetingInfoCard> m_infoCard;
    std::unique_ptr<MeetingDevices> m_devices;
    std::unique_ptr<MeetingCaptions> m_captions;
    std::unique_ptr<MeetingCallRoad> m_callRoad;
    std::unique_ptr<MeetingRecordNotices> m_recordNotices;
    std::unique_ptr<MeetingLive> m_live;
    std::unique_ptr<MeetingHostControl> m_hostControl;
    std::unique_ptr<MeetingLocalShare> m_localShare;
    std::unique_ptr<MeetingContentTools> m_contentTools;
    std::unique_ptr<MeetingBoardAndMedia> m_boardAndMedia;
    std::unique_ptr<MeetingChat> m_chat;
    std::unique_ptr<MeetingBanner> m_banner;
    std::unique_ptr<MeetingPlacement> m_placement;
    std::unique_ptr<MeetingToolbars> m_toolbars;
    // The support staff's debug window, made at the first right double click on the meeting time; it goes
    // with this window.
    std::unique_ptr<OvDebugStatisticsPresenter> m_debugStatistics;
    std::unique_ptr<OvDebugWidget> m_debugPanel;

    MeetingWindowEngine *m_engine = nullptr;
    QString m_annotatedCellId;
};

// Hands the kit the makers of the four layout windows; the meeting window reaches the engine through its
// presenter on adaptor.
void registerMeetingLayoutWindows(RookSdkAdaptor *adaptor);
