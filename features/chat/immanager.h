#pragma once

#include "ovchatmessage.h"

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QVariantMap>

class IMBubbleView;
class IMStatusManager;
class IMWindow;
class QTimer;
class QWidget;
class RookSdkAdaptor;
struct IMCommand;

namespace RookSDK {
struct OvDownloadProgress;
struct OvDownloadStatusInfo;
struct OvIMPermission;
} // namespace RookSDK

// The in-meeting chat: whether this meeting's chat may load (the engine's permission record), the chat
// page's address and window, the chat state and unread count, the preview bubble over the meeting window
// while the chat is away, and the chat's files. Counts and permission changes are published on the named
// bus ("sigIMUnreadCountDidChanged", "sigHandleShowIMBubbleView", "sigIMPermissionDidChanged"). The chat
// loads only once the engine's record for this meeting allows it. One per process, made on first use and
// never destroyed; GUI thread only.
class IMManager : public QObject
{
    Q_OBJECT
public:
    // A chat file requested in this meeting; action is what to do once its download finishes.
    struct DownloadRecord
    {
        QString msgId;
        QString localPath;
        int status = 0; // 1 requested, then the engine's last status (2 finished)
        int action = 0; // 0 none, 1 open, 2 save as
    };

    static IMManager *instance();
    explicit IMManager(RookSdkAdaptor *adaptor, QObject *parent = nullptr);
    ~IMManager() override;

    void setBubbleSuppressed(bool suppressed) { bubbleSuppressed = suppressed; }
    void setMeetingWindow(QWidget *window);
    void setMeetingInfo(const QVariantMap &info);
    // 0 forbidden, 1 permitted by this meeting's record, 2 no record for this meeting yet.
    int loadChatIfPermitted();
    void refreshPermission();
    void onChatButtonClicked();
    int chatPermissionState() const;
    bool enableWaiterChatToHost();
    int chatStatus() const;
    int unreadCount() const;
    void setHostRole(bool host);

    void showBubble(QWidget *parent, int x, int y);
    void moveBubble(QWidget *parent, int x, int y);
    void setBubbleHidden(bool hidden);
    bool hasBubble() const;
    void closeBubble();

    void resetChatView();
    void reset();

    bool needDownload(const QString &url) const;
    DownloadRecord downloadRecord(const QString &url);
    void cancelAllDownloads();

    IMWindow *currentChatWindow() const;
    IMBubbleView *currentBubble() const;
    QVariantMap meetingInfo() const { return meetingParams; }

    // What the bubble shows for a message: the description and the one-line preview.
    static QString bubbleDescription(const OvChatMessage &message);
    static QString bubbleContent(const OvChatMessage &message);

signals:
    void sigIMLoadHost();
    void sigMeetingConfigChanged();

public slots:
    void onMessageFromH5(QString msg);
    void onWithdrawMsg(QString msg);
    void onIMFileSaveAs(QString msg);
    void onIMFileOpen(QString msg);
    void onIMFileCancelDownload(QString msg);
    void onIMWindowDidClosed();
    void onIMWindowDidHide();
    void onIMWindowDidDeminiaturize();
    void onIMUnreadCountDidChanged();
    void onIMStatusDidChanged();
    void onDownloadResult(const RookSDK::OvDownloadStatusInfo &result);
    void onDownloadProgress(const RookSDK::OvDownloadProgress &progress);
    void onUpdatePermission(const RookSDK::OvIMPermission &permission);
    void onBubbleClicked();

    void on_sigMeetingwindowMin(bool min);
    void on_sigMediaOnhold(bool isOnHold);
    void on_sigToolBarClickEvent(int type);
    void on_sigHandleMeetingWindowBubblePos(QPoint point, int bubbleName);
    void on_sigMeetingwindowHideView(bool noUsed);

protected:
    bool event(QEvent *event) override;

private:
    struct Permission
    {
        QString firstChatSwitch;
        QString meetingId;
        QString secondChatSwitch;
        QString waiterChatToHost;
        bool operator==(const Permission &other) const;
    };

    IMWindow *chatWindow();
    void dispatchCommand(const IMCommand &command);
    void _loadIM(const IMCommand &command);
    void showChatWindow();
    void recordShown();
    void hideChat();
    void recordMinimised();
    void handleIncomingMessage(const OvChatMessage &message);
    void updateBubbleContent(const OvChatMessage &message);
    int bubbleLift() const;
    void publishUnreadCount();
    void requestDownload(const QString &url, const QString &msgId, int action);
    void _openIMFile(const QString &url, const QString &filePath, const QString &fileName);
    void _saveIMFile(const QString &url, const QString &filePath, const QString &fileName);
    void openLocalFile(const QString &path, const char *where);
    void saveFailed(const QString &path);

    RookSdkAdaptor *adaptor;
    IMStatusManager *statusManager;
    Permission permission;
    QVariantMap meetingParams;
    bool pendingLoad = false;
    QPointer<IMWindow> chatWindowPtr;
    QPointer<QWidget> meetingWindow;
    bool screenChanged = false;
    bool chatWindowCreated = true;
    QMap<QString, DownloadRecord> chatDownloads;
    QString loadedMeetingId;
    bool hasRecievedMessage = false;
    QTimer *bubbleTimer = nullptr;
    QPointer<IMBubbleView> bubble;
    bool meetingWindowMinimised = false;
    bool bubbleSuppressed = false;
    bool mediaOnHold = false;
    // The user's role as last told (-1 not yet): the chat window may come, and load, after it.
    int hostRole = -1;
    OvChatMessage lastMessage;
};
