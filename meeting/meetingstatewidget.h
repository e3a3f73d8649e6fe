#pragma once

#include <QVariantMap>
#include <QWidget>

class AvatorRotataAnimationWidget;
class CallCenterWebViewDelegate;
class MeetingStateWidgetBridge;
class OvImageView;
class OvWebView;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTimer;
class QVBoxLayout;

// The call-state pages over the video area: 0 outgoing, 1 incoming, 2 meeting password, 3 call-centre web
// page, 4 waiting room, 5 none (the widget hides), 6 password locked (the password page with the lock-out
// text), 7 ended (why the call ended, while the window waits to close or to dial again). A page outside 0
// to 7 leaves the stack as it is. GUI thread only.
class MeetingStateWidget : public QWidget
{
    Q_OBJECT
public:
    enum Page {
        Outgoing = 0,
        Incoming = 1,
        Password = 2,
        CallCenter = 3,
        WaitingRoom = 4,
        None = 5,
        Locked = 6,
        Ended = 7
    };

    explicit MeetingStateWidget(QWidget *parent = nullptr);

    void setCallCenterDelegate(CallCenterWebViewDelegate *delegate) { m_delegate = delegate; }
    void setPage(int page);
    int page() const { return m_page; }
    void setCallerName(const QString &name);
    void setCallerAvatar(const QString &url, const QString &name);
    void setCallerAvatarFallback(const QString &path);
    void setCalleeName(const QString &name);
    void setCalleeAvatar(const QString &url, const QString &name);
    void setCalleeAvatarFallback(const QString &path);
    void setCallCenterUrl(const QString &url);
    // The ended page's text.
    void setEndedText(const QString &text);
    // Keys "Title", "Tip", "Time"; a tip naming an engine code ("SIG…") shows that code's error text. An
    // empty "Time" with a "scheduledEventId" asks for the next scheduled meeting, a "MeetingId" for the
    // room's subject.
    void setWaitingRoomInfo(const QVariantMap &info, bool windowModeOne);
    // The waiting room's own microphone and camera choices, kept per user across meetings.
    void setWaitingMicMuted(bool muted);
    void setWaitingCameraMuted(bool muted);
    void refreshWaitingMediaButtons();
    void disableWaitingCamera(bool disable);
    bool isRingShown(int page) const;
    // Unread chat messages in the waiting room: hidden at 0, the number up to 99, an ellipsis from 100.
    void setUnreadCount(int count);

signals:
    void sigOutgoingHangup();
    void sigInviateAccept();
    void sigInviateRefuse();
    void sigPasswordConfirm(const QString &password);
    void sigLeaveMeeting();
    // Requests the window's presenter carries to the engine.
    void sigWaitingMicMuteRequested(bool mute);
    void sigWaitingVideoMuteRequested(bool mute);
    void sigLatestMeetingRequested();
    void sigInstantRoomInfoRequested(const QString &number, const QString &meetingId,
                                     const QString &scheduleId);

public slots:
    void onEtPasswordChanged(const QString &text);
    void onPasswordConfim();
    void on_bt_leave_meeting_clicked();
    // The engine's answers: the next scheduled meeting's start (ms since the epoch) and the instant room's
    // subject (Base64 of UTF-8).
    void onLatestMeeting(int code, qint64 startTimeMs);
    void onMeetingRoomInfoForInstant(int code, const QString &subjectBase64);
    void onVideoMuteButtonClicked();
    void onAudioMuteButtonClicked();
    // The waiting room's chat with the host: the button follows the chat's rule, the badge its count.
    void onIMButtonClicked();
    void on_sigIMPermissionDidChanged(QVariantMap permission);
    void on_sigIMUnreadCountDidChanged(int count);

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class MeetingStateWidgetBridge;
    void buildOutgoingPage();
    void buildIncomingPage();
    void buildPasswordPage();
    void buildCallCenterPage();
    void buildWaitingPage();
    void buildEndedPage();
    void ensureWebView();
    void placeRings();
    void onAvatarLoaded(int page);

    CallCenterWebViewDelegate *m_delegate = nullptr;
    QStackedWidget *m_stack;
    int m_page = None;
    bool m_firstPasswordDisplay = true;
    // Ends the error message of a password page; each display starts it again, so an earlier display's
    // time cannot cut a later message short.
    bool m_webLoaded = false;
    QWidget *m_widgetOutgoing = nullptr;
    QLabel *m_outgoingName = nullptr;
    OvImageView *m_outgoingAvatar = nullptr;
    OvImageView *m_incomingAvatar = nullptr;
    AvatorRotataAnimationWidget *m_outgoingRing = nullptr;
    AvatorRotataAnimationWidget *m_incomingRing = nullptr;
    bool m_outgoingRingShown = false;
    bool m_incomingRingShown = false;
    AvatorRotataAnimationWidget *m_loading = nullptr;
    QPushButton *m_audioMuteButton = nullptr;
    QPushButton *m_videoMuteButton = nullptr;
    QLabel *m_inviteName = nullptr;
    QLabel *m_passwordPrompt = nullptr;
    QLineEdit *m_password = nullptr;
    QPushButton *m_passwordConfirm = nullptr;
    QLabel *m_passwordTips = nullptr;
    QWidget *m_pageCallCenter = nullptr;
    QVBoxLayout *m_callCenterLayout = nullptr;
    OvWebView *m_webView = nullptr;
    MeetingStateWidgetBridge *m_bridge = nullptr;
    QLabel *m_waitTips = nullptr;
    QLabel *m_waitTopic = nullptr;
    QWidget *m_waitTimeRow = nullptr;
    QLabel *m_waitTime = nullptr;
    QPushButton *m_imButton = nullptr;
    QLabel *m_badge = nullptr;
    QLabel *m_endedText = nullptr;
    bool m_windowModeOne = false;
};

// The only object the call-centre page reaches through "qtBridge": it can show or hide its own loading
// indicator and view, close itself and log. Nothing else of the window is exposed to the remote page.
class MeetingStateWidgetBridge : public QObject
{
    Q_OBJECT
public:
    explicit MeetingStateWidgetBridge(MeetingStateWidget *pages);

public slots:
    void showLoading();
    void hideLoading();
    void showWebview();
    void hideWebview();
    void destroy();
    void webLog(const QString &log);

private:
    MeetingStateWidget *m_pages;
};
