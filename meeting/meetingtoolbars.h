#pragma once

#include "meetingwindowreports.h"

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>

class BaseFramelessWidget;
class DtmfDialog;
class FaceOptionsDialog;
class IMeetingController;
class InviteLink;
class MeetingBarsEngine;
class MeetingNotifyWidget;
class MeetingSettings;
class OvAICaptionHandler;
class OvMeetingDataProvider;
class OvMeetingViewController;
class OvSettingsPage;
class OvToolBarController;
class OvVideoContainerWidget;
class QVBoxLayout;
class QWidget;
class RecordView;
struct MeetingWindowChangedParam;
struct OvLocalVideoInfo;
struct RemoteCameraTarget;

// What the bars need of the meeting window besides its form.
class MeetingToolbarsHost
{
public:
    virtual ~MeetingToolbarsHost() = default;

    virtual BaseFramelessWidget *barsWindow() = 0;
    virtual OvMeetingDataProvider *barsData() const = 0;
    virtual IMeetingController *barsController() const = 0;
    virtual OvToolBarController *barsToolBar() const = 0;
    virtual MeetingSettings *barsMoreMenu() const = 0;
    // What lies over the native video (the overlay, else the grid, else the window): floating bars, the
    // more menu and the layout chooser live there.
    virtual QWidget *barsVideoArea() = 0;
    // Where the floating title bar goes: the overlay, else the window.
    virtual QWidget *barsTitleBarLayer() = 0;
    virtual MeetingNotifyWidget *barsBanner() const = 0;
    virtual OvVideoContainerWidget *barsGrid() const = 0;
    virtual OvMeetingViewController *barsViews() const = 0;
    virtual OvAICaptionHandler *barsCaptionHandler() const = 0;
    virtual RecordView *barsRecordView() const = 0;
    virtual void barsVideoOperation(const OvLocalVideoInfo &local, int operation) = 0;
    virtual void barsToast(const QString &text) = 0;
    // The share: its picker, the annotation's switch, the share toolbar's half of the record button.
    virtual void barsOpenSharePicker() = 0;
    virtual bool barsToggleAnnotation() = 0;
    virtual void barsRecordButtonStateChanged() = 0;
    // What the bars tell the window's other parts: the host button opened the host control window or could
    // not; the own camera switched; the caption, transcript and chat buttons; the more menu's translation
    // and rename entries; the leave button; the close the kit asks for.
    virtual void barsHostControlOpened(bool opened) = 0;
    virtual void barsOwnCameraSwitched() = 0;
    virtual void barsCaptionButton(int type) = 0;
    virtual void barsTranscriptButton() = 0;
    virtual void barsChatButton() = 0;
    virtual void barsTranslationChosen() = 0;
    virtual void barsRenameChosen() = 0;
    virtual void barsLeaveChosen() = 0;
    virtual void barsCloseMeetingAsked(bool flag) = 0;
    // The bars moved or changed: the bubbles follow them, the live page's exit button the bottom bar, the
    // captions the bottom bar and the window's state, the chat bubble the window's state once it settled.
    virtual void barsMoved() = 0;
    virtual void barsBottomBarShown(bool visible) = 0;
    virtual void barsBottomBarChanged() = 0;
    virtual void barsWindowStateChanged() = 0;
    virtual void barsWindowStateSettled() = 0;
    virtual void barsMaximizeToggling() = 0;
    // The live page beside the video narrows the floating bottom bar.
    virtual bool barsLiveSidePanelShown() const = 0;
};

// The window's form as the bars use it: the title bar and its place in the window's layout, the bottom bar
// holder and its place in the call area, the side bar the live page takes, the maximise button.
struct MeetingToolbarsWidgets
{
    QWidget *titleBar = nullptr;
    QVBoxLayout *windowLayout = nullptr;
    QWidget *maxButton = nullptr;
    QWidget *callArea = nullptr;
    QVBoxLayout *callLayout = nullptr;
    QWidget *bottomBarHolder = nullptr;
    QWidget *bottomBar = nullptr;
    QWidget *sideBar = nullptr;
};

// The meeting window's bars: the bottom toolbar docked below the video or floating over it and auto-hidden,
// the title bar floating in full screen, the toolbar's clicks, the record button's states, the "more" menu
// with the windows its entries open (audio settings, keypad, virtual background, face options, invitation)
// and the far-end camera target. GUI thread only.
class MeetingToolbars
{
    Q_DECLARE_TR_FUNCTIONS(MeetingWindow)
public:
    MeetingToolbars(MeetingToolbarsHost *host, MeetingBarsEngine *engine,
                    const MeetingToolbarsWidgets &widgets);
    ~MeetingToolbars();

    // The more menu's entries, connected once the menu exists.
    void wireMoreMenu();

    void onButtonClicked(int type);
    void onVisibilityChanged(bool visible);
    void onAlwaysShow(bool display);
    void refreshAutoHide();
    // The record button's look and the local recording's layout follow the grid.
    void refreshRecordButton();
    void setBottomBarVisible(bool visible);
    void placeFloatingBottomBar();
    void onWindowSizeStateChanged(const MeetingWindowChangedParam &param);
    void onWindowStateChanged();
    void onMaxOrNormal();
    void setNormalSize(const QSize &size) { m_normalSize = size; }
    QSize normalSize() const { return m_normalSize; }
    bool toolBarShown() const { return m_toolBarVisible; }
    void setToolBarShown(bool shown) { m_toolBarVisible = shown; }
    bool bottomBarFloating() const { return m_bottomBarFloating; }
    bool titleBarFloating() const { return m_titleBarFloating; }
    void setEnteringFullScreen(bool on) { m_enteringFullScreen = on; }
    void clearStuckHoverStates();
    // A toolbar button's anchor x in the given widget (the window when null), through the screen.
    int anchorX(int buttonType, const QWidget *in) const;

    // The record button and the bar's display mode.
    void onRecordAction(const QString &type, bool flag);
    void applyViewConfig();
    void refreshToolBarPolicy(bool keepShown);
    QString recordButtonState() const { return m_recordButtonState; }

    // The more menu.
    void setRequestListEnabled(bool enabled);
    void showAudioDialog();
    void showDtmfDialog();
    RemoteCameraTarget remoteCameraTarget();
    int farEndCameraOrigin() const;
    void onDtmfKey(const QString &key);
    // The main stream: the first of the last accepted layout, or the keypad's target since its last key.
    void setMainStream(const MeetingStream &stream) { m_mainStream = stream; }
    const MeetingStream &mainStream() const { return m_mainStream; }
    // The window is going: the keypad, virtual-background and face windows first, the invitation and the
    // settings window with the rest of the window's prompts.
    void closeEntryWindows();
    void release();

private:
    int shownToolbarHeight() const;
    int floatingBarMargin() const;
    void toggleFullScreen();
    void leave();
    void setBottomBarFloating(bool floating);
    void updateFloatingBottomBar(bool floating, int width, int height, bool framed);
    void setTitleBarFloating(bool floating, int width, int height);
    void afterBottomBarChange();
    void settingButtonClicked();
    void refreshMoreMenuItems();
    void applyRecordButtonState(const QString &state);
    void showInviteLink();
    void publishChatBubblePos();

    MeetingToolbarsHost *m_host;
    MeetingBarsEngine *m_engine;
    MeetingToolbarsWidgets m_widgets;
    bool m_toolBarVisible = true;
    bool m_bottomBarFloating = false;
    bool m_titleBarFloating = false;
    bool m_enteringFullScreen = false;
    bool m_requestListEnabled = false;
    QSize m_normalSize;
    QString m_recordButtonState;
    MeetingStream m_mainStream;
    OvSettingsPage *m_settingsPage = nullptr;
    InviteLink *m_inviteLink = nullptr;
    QPointer<DtmfDialog> m_dtmfDialog;
    QPointer<QWidget> m_aiVideoSetting;
    QPointer<FaceOptionsDialog> m_faceOptions;
    // Context of the bars' connections and delayed steps.
    QObject m_context;
};
