#include "immanager.h"

#include "imbubbleview.h"
#include "imcommand.h"
#include "imstatusmanager.h"
#include "imwindow.h"

#include <cachekeys.h>
#include <edition.h>
#include <engineconnect.h>
#include <guithread.h>
#include <logging.h>
#include <ovcache.h>
#include <ovuicompat.h>
#include <quickapplication.h>
#include <rooksdkadaptor.h>
#include <rooksdkconvert.h>

#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <QWindow>

namespace {

constexpr int kBubbleShownMs = 3000;
constexpr int kChatBubbleType = 1;
constexpr int kSettingsButtonType = 1;

} // namespace

bool IMManager::Permission::operator==(const Permission &other) const
{
    return firstChatSwitch == other.firstChatSwitch && meetingId == other.meetingId &&
           secondChatSwitch == other.secondChatSwitch && waiterChatToHost == other.waiterChatToHost;
}

IMManager *IMManager::instance()
{
    static IMManager *manager = new IMManager(RookSdkAdaptor::getInstance());
    return manager;
}

IMManager::IMManager(RookSdkAdaptor *adaptor, QObject *parent)
    : QObject(parent)
    , adaptor(adaptor)
    , statusManager(new IMStatusManager(this))
{
    connect(statusManager, &IMStatusManager::sigIMUnreadCountDidChanged, this,
            &IMManager::onIMUnreadCountDidChanged);
    connect(statusManager, &IMStatusManager::sigIMStatusDidChanged, this, &IMManager::onIMStatusDidChanged);
    connectEngine(adaptor, &RookSdkAdaptor::sigDownloadResult, this, &IMManager::onDownloadResult);
    connectEngine(adaptor, &RookSdkAdaptor::sigDownloadProgress, this, &IMManager::onDownloadProgress);
    connectEngine(adaptor, &RookSdkAdaptor::sigIMPermissionDidChanged, this, &IMManager::onUpdatePermission);
    for (const char *name : {"sigMeetingwindowMin", "sigToolBarClickEvent", "sigMediaOnhold",
                             "sigHandleMeetingWindowBubblePos", "sigMeetingwindowHideView"})
        QuickApplication::subscibeEvent(this, QByteArray(name), -1);
}

IMManager::~IMManager()
{
    QuickApplication::UnsubscribeEvent(this);
    if (chatWindowPtr)
        delete chatWindowPtr.data();
}

bool IMManager::event(QEvent *event)
{
    if (QuickApplication::dispatchEvent(this, event))
        return true;
    return QObject::event(event);
}

IMWindow *IMManager::currentChatWindow() const
{
    return chatWindowPtr;
}

IMBubbleView *IMManager::currentBubble() const
{
    return bubble;
}

bool IMManager::hasBubble() const
{
    return bubble != nullptr;
}

void IMManager::setMeetingWindow(QWidget *window)
{
    if (meetingWindow || !window)
        return;
    meetingWindow = window;
    if (QWindow *native = window->windowHandle())
        connect(native, &QWindow::screenChanged, this, [this] { screenChanged = true; });
}

void IMManager::setMeetingInfo(const QVariantMap &info)
{
    mustBeOnGuiThread("IMManager::setMeetingInfo");
    meetingParams = info;
    if (pendingLoad)
        loadChatIfPermitted();
    if (info.value(QStringLiteral("meetingId")).toString() != loadedMeetingId)
        hasRecievedMessage = false;
    emit sigMeetingConfigChanged();
}

int IMManager::chatPermissionState() const
{
    if (permission.meetingId != meetingParams.value(QStringLiteral("meetingId")).toString())
        return 2;
    const QLatin1String on("on");
    return permission.firstChatSwitch == on || permission.secondChatSwitch == on ? 1 : 0;
}

bool IMManager::enableWaiterChatToHost()
{
    const int state = chatPermissionState();
    logMessage("UI", 2, "%s hasRecievedMessage:%d waiterChatToHost:%s enableIM:%d",
               "IMManager::enableWaiterChatToHost", int(hasRecievedMessage),
               qUtf8Printable(permission.waiterChatToHost), state);
    if (hasRecievedMessage)
        return true;
    if (permission.meetingId != meetingParams.value(QStringLiteral("meetingId")).toString())
        return false;
    return permission.waiterChatToHost == QLatin1String("on") && state == 1;
}

int IMManager::loadChatIfPermitted()
{
    const int state = chatPermissionState();
    // Without this meeting's record the host may have turned the chat off: wait for it.
    if (state != 1)
        return state;
    const IMCommand load(IMCommand::imlo, meetingParams);
    if (meetingParams.isEmpty() || load.param.isEmpty()) {
        pendingLoad = true;
        return state;
    }
    hasRecievedMessage = false;
    pendingLoad = false;
    loadedMeetingId = meetingParams.value(QStringLiteral("meetingId")).toString();
    // The page is the chat's only connection to the chat service: it loads now, its window hidden, or no
    // message would reach the badge and the bubble before the user first opens the chat.
    if (!statusManager->loaded() && chatPermissionState() != 0) {
        dispatchCommand(load);
        _loadIM(load);
    }
    return state;
}

void IMManager::dispatchCommand(const IMCommand &command)
{
    if (command.code == IMCommand::imco)
        return;
    if (statusManager->loaded() || command.code == IMCommand::imlo)
        statusManager->applyStatus(command);
}

void IMManager::_loadIM(const IMCommand &command)
{
    // The query carries the chat service's security key.
    logMessage("UI", 2, "%s url = %s", "IMManager::_loadIM",
               QUrl(command.param).adjusted(QUrl::RemoveQuery).toString().toUtf8().constData());
    chatWindow()->loadUrl(command.param);
    if (statusManager->loaded()) {
        chatWindow()->setHold(mediaOnHold);
        if (mediaOnHold)
            hideChat();
    }
    emit sigIMLoadHost();
}

IMWindow *IMManager::chatWindow()
{
    if (!chatWindowPtr) {
        chatWindowCreated = true;
        RookSdkAdaptor *engine = adaptor;
        auto *window = new IMWindow(nullptr, [engine](const QString &line) { engine->log(line); });
        chatWindowPtr = window;
        connect(window, &IMWindow::sigMessageFromH5, this, &IMManager::onMessageFromH5);
        connect(window, &IMWindow::sigWithdrawMsg, this, &IMManager::onWithdrawMsg);
        connect(window, &IMWindow::sigIMFileSaveAs, this, &IMManager::onIMFileSaveAs);
        connect(window, &IMWindow::sigIMFileOpen, this, &IMManager::onIMFileOpen);
        connect(window, &IMWindow::sigIMFileCancelDownload, this, &IMManager::onIMFileCancelDownload);
        connect(window, &IMWindow::sigIMWindowDidClosed, this, &IMManager::onIMWindowDidClosed);
        connect(window, &IMWindow::sigIMWindowDidHide, this, &IMManager::onIMWindowDidHide);
        connect(window, &IMWindow::sigIMWindowDidDeminiaturize, this, &IMManager::onIMWindowDidDeminiaturize);
        connect(window, &IMWindow::sigExportRequested, this,
                [this](const QString &url) { adaptor->downloadFile(url, appDataRoot()); });
        // The window tells its page once the page has loaded.
        if (hostRole >= 0)
            window->setHost(hostRole != 0);
    }
    if (meetingWindow && (screenChanged || chatWindowCreated)) {
        screenChanged = false;
        chatWindowCreated = false;
        if (QScreen *screen = OvUiCompat::screenAt(meetingWindow->pos())) {
            const QRect area = screen->geometry();
            chatWindowPtr->move(area.x() + area.width() - chatWindowPtr->width(),
                                area.y() + (area.height() - chatWindowPtr->height()) / 2);
        }
    }
    return chatWindowPtr;
}

void IMManager::showChatWindow()
{
    IMWindow *window = chatWindow();
    if (window->isMinimized())
        window->showNormal();
    else
        window->show();
    window->activateWindow();
}

void IMManager::recordShown()
{
    if (statusManager->loaded() && statusManager->status() != IMStatusManager::Shown)
        dispatchCommand(IMCommand(IMCommand::imsh, QVariant()));
}

void IMManager::hideChat()
{
    if (!statusManager->loaded())
        return;
    dispatchCommand(IMCommand(IMCommand::imhi, QVariant()));
    if (chatWindowPtr)
        chatWindowPtr->hide();
}

void IMManager::recordMinimised()
{
    if (statusManager->loaded())
        dispatchCommand(IMCommand(IMCommand::immi, QVariant()));
}

void IMManager::refreshPermission()
{
    loadChatIfPermitted();
    if (statusManager->loaded()) {
        recordShown();
        showChatWindow();
    }
}

void IMManager::onChatButtonClicked()
{
    if (statusManager->status() == IMStatusManager::Shown) {
        hideChat();
    } else if (statusManager->loaded()) {
        recordShown();
        showChatWindow();
    }
}

int IMManager::chatStatus() const
{
    return statusManager->status();
}

int IMManager::unreadCount() const
{
    return statusManager->unreadCount();
}

void IMManager::setHostRole(bool host)
{
    hostRole = int(host);
    if (chatWindowPtr)
        chatWindowPtr->setHost(host);
}

void IMManager::onIMWindowDidClosed()
{
    hideChat();
}

void IMManager::onIMWindowDidHide()
{
    recordMinimised();
}

void IMManager::onIMWindowDidDeminiaturize()
{
    if (!statusManager->loaded())
        return;
    recordShown();
    showChatWindow();
}

void IMManager::publishUnreadCount()
{
    QuickApplication::publishEvent(QByteArrayLiteral("sigIMUnreadCountDidChanged"), 0, unreadCount());
}

void IMManager::onIMUnreadCountDidChanged()
{
    publishUnreadCount();
}

void IMManager::onIMStatusDidChanged()
{
    publishUnreadCount();
}

void IMManager::onMessageFromH5(QString msg)
{
    hasRecievedMessage = true;
    statusManager->addUnread();
    handleIncomingMessage(OvChatMessage::fromJson(msg));
}

void IMManager::onWithdrawMsg(QString msg)
{
    statusManager->removeUnread();
    handleIncomingMessage(OvChatMessage::fromJson(msg));
}

void IMManager::handleIncomingMessage(const OvChatMessage &message)
{
    if (statusManager->status() == IMStatusManager::Shown)
        return;
    publishUnreadCount();
    if (!bubbleSuppressed && !mediaOnHold && !meetingWindowMinimised)
        QuickApplication::publishEvent(QByteArrayLiteral("sigHandleShowIMBubbleView"), 0, true);
    lastMessage = message;
    if (bubble)
        updateBubbleContent(message);
}

void IMManager::onUpdatePermission(const RookSDK::OvIMPermission &record)
{
    const Permission next{
        RookSdkConvert::fromUtf8(record.firstChatSwitch), RookSdkConvert::fromUtf8(record.meetingId),
        RookSdkConvert::fromUtf8(record.secondChatSwitch), RookSdkConvert::fromUtf8(record.waiterChatToHost)};
    if (next == permission)
        return;
    const Permission old = permission;
    permission = next;
    if (chatPermissionState() != 0) {
        if (old.meetingId != next.meetingId || old.firstChatSwitch != next.firstChatSwitch ||
            old.secondChatSwitch != next.secondChatSwitch)
            loadChatIfPermitted();
        QuickApplication::publishEvent(QByteArrayLiteral("sigIMPermissionDidChanged"), 0, QVariantMap());
        return;
    }
    QVariantMap flag;
    if (statusManager->status() == IMStatusManager::Shown)
        flag.insert(QStringLiteral("flag"), QStringLiteral("show"));
    resetChatView();
    QuickApplication::publishEvent(QByteArrayLiteral("sigIMPermissionDidChanged"), 0, flag);
}

void IMManager::on_sigMeetingwindowMin(bool min)
{
    meetingWindowMinimised = min;
}

void IMManager::on_sigMediaOnhold(bool isOnHold)
{
    mediaOnHold = isOnHold;
    if (!statusManager->loaded())
        return;
    if (chatWindowPtr)
        chatWindowPtr->setHold(isOnHold);
    if (isOnHold)
        hideChat();
}

void IMManager::resetChatView()
{
    // A message's preview must not outlive its call over the ending meeting window.
    closeBubble();
    if (!statusManager->loaded())
        return;
    dispatchCommand(IMCommand(IMCommand::imcl, QVariant()));
    pendingLoad = false;
    loadedMeetingId.clear();
    hasRecievedMessage = false;
    if (IMWindow *window = chatWindowPtr) {
        chatWindowPtr = nullptr;
        window->close();
        window->deleteLater();
    }
}

void IMManager::reset()
{
    cancelAllDownloads();
    meetingParams.clear();
    chatDownloads.clear();
    meetingWindow = nullptr;
    loadedMeetingId.clear();
    hasRecievedMessage = false;
    permission = Permission();
    hostRole = -1;
    resetChatView();
}

// --- The preview bubble ---

QString IMManager::bubbleDescription(const OvChatMessage &message)
{
    if (message.withdraw != 0)
        return tr("撤回了一条消息");
    return message.chatType != 0 ? tr("对你说：") : tr("对所有人说：");
}

QString IMManager::bubbleContent(const OvChatMessage &message)
{
    if (message.withdraw != 0)
        return QString();
    QString content = message.content;
    if (message.msgType == 1) {
        content = QStringLiteral("[%1]").arg(tr("图片"));
    } else if (message.msgType == 2) {
        content = QStringLiteral("[%1]").arg(tr("文件"));
    } else if (message.msgType == 0 && content.contains(QLatin1String("/:"))) {
        const QString mark = tr("[表情]");
        for (const QString &code : IMBubbleView::emoticonCodes()) {
            if (!content.contains(QLatin1String("/:")))
                break;
            content.replace(code, mark);
        }
    }
    const int lineBreak = content.indexOf(QLatin1String("<br>"));
    if (lineBreak >= 0)
        content = content.left(lineBreak) + QStringLiteral("...");
    return content;
}

void IMManager::updateBubbleContent(const OvChatMessage &message)
{
    bubble->setSenderName(message.fromName);
    bubble->setDescription(bubbleDescription(message));
    bubble->setContent(bubbleContent(message));
}

int IMManager::bubbleLift() const
{
    const bool alwaysShown = OvCache::instance()->getBool(cacheKeyAlwaysShowToolbar(), true);
    return alwaysShown ? bubble->height() / 2 : bubble->height();
}

void IMManager::showBubble(QWidget *parent, int x, int y)
{
    if (!bubble) {
        if (!parent)
            return;
        bubble = new IMBubbleView(parent);
        connect(bubble, &IMBubbleView::clicked, this, &IMManager::onBubbleClicked);
    }
    if (statusManager->status() == IMStatusManager::Shown)
        return;
    // Shown first: the preview is elided to its label's laid-out width.
    bubble->show();
    bubble->raise();
    updateBubbleContent(lastMessage);
    bubble->move(x - bubble->width() / 2, y - bubbleLift() - 10);
    if (bubbleTimer) {
        bubbleTimer->stop();
        bubbleTimer->deleteLater();
    }
    bubbleTimer = new QTimer(this);
    bubbleTimer->setSingleShot(true);
    connect(bubbleTimer, &QTimer::timeout, this, &IMManager::closeBubble);
    bubbleTimer->start(kBubbleShownMs);
}

void IMManager::moveBubble(QWidget *, int x, int y)
{
    if (bubble)
        bubble->move(x, y - bubbleLift());
}

void IMManager::setBubbleHidden(bool hidden)
{
    if (bubble)
        bubble->setVisible(!hidden);
}

void IMManager::closeBubble()
{
    if (!bubble)
        return;
    if (bubbleTimer) {
        bubbleTimer->stop();
        bubbleTimer->deleteLater();
        bubbleTimer = nullptr;
    }
    IMBubbleView *closing = bubble;
    bubble = nullptr;
    closing->close();
    closing->deleteLater();
}

void IMManager::onBubbleClicked()
{
    closeBubble();
    loadChatIfPermitted();
    if (statusManager->loaded()) {
        recordShown();
        showChatWindow();
    }
    publishUnreadCount();
}

void IMManager::on_sigHandleMeetingWindowBubblePos(QPoint point, int bubbleName)
{
    if (bubbleName != kChatBubbleType || !bubble)
        return;
    bubble->move(point.x() - bubble->width() / 2, point.y() - bubbleLift() - 10);
    bubble->raise();
}

void IMManager::on_sigMeetingwindowHideView(bool)
{
    closeBubble();
}

void IMManager::on_sigToolBarClickEvent(int type)
{
    if (type == kSettingsButtonType)
        closeBubble();
}
