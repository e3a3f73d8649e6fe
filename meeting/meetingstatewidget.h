#pragma once

#include <QVariantMap>
#include <QWidget>

class CallCenterWebViewDelegate;
class MeetingStateWidgetBridge;
class OvWebView;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;

// The call-state pages over the video area: 0 outgoing, 1 incoming, 2 meeting password, 3 call-centre web
// page, 4 waiting room, 5 none (the widget hides), 6 password locked (the password page with the lock-out
// text). A page outside 0 to 6 leaves the stack as it is. GUI thread only.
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
        Locked = 6
    };
    static constexpr int kPasswordTipMs = 2500;

    explicit MeetingStateWidget(QWidget *parent = nullptr);

    void setCallCenterDelegate(CallCenterWebViewDelegate *delegate) { m_delegate = delegate; }
    void setPage(int page);
    int page() const { return m_page; }
    void setCallerName(const QString &name);
    void setCalleeName(const QString &name);
    void setCallCenterUrl(const QString &url);
    // Keys "Title", "Tip", "Time"; a tip naming an engine code ("SIG…") shows that code's error text.
    void setWaitingRoomInfo(const QVariantMap &info, bool windowModeOne);
    // Unread chat messages in the waiting room: hidden at 0, the number up to 99, an ellipsis from 100.
    void setUnreadCount(int count);

signals:
    void sigOutgoingHangup();
    void sigInviateAccept();
    void sigInviateRefuse();
    void sigPasswordConfirm(const QString &password);
    void sigLeaveMeeting();

public slots:
    void onEtPasswordChanged(const QString &text);
    void onPasswordConfim();
    void singleShotSlot();

private:
    friend class MeetingStateWidgetBridge;
    void buildOutgoingPage();
    void buildIncomingPage();
    void buildPasswordPage();
    void buildCallCenterPage();
    void buildWaitingPage();
    void ensureWebView();

    CallCenterWebViewDelegate *m_delegate = nullptr;
    QStackedWidget *m_stack;
    int m_page = None;
    bool m_firstPasswordDisplay = true;
    bool m_webLoaded = false;
    QWidget *m_widgetOutgoing = nullptr;
    QLabel *m_outgoingName = nullptr;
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
