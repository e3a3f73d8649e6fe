#pragma once

#include <QCoreApplication>
#include <QPoint>
#include <QVariantMap>

class MeetingChatEngine;
class OvMeetingDataProvider;
class OvToolBarController;
class QWidget;

// What the chat needs of the meeting window.
class MeetingChatHost
{
public:
    virtual ~MeetingChatHost() = default;

    // The window the chat belongs to; its overlay over the video carries the bubble.
    virtual QWidget *chatWindow() = 0;
    virtual OvMeetingDataProvider *chatData() const = 0;
    virtual OvToolBarController *chatToolBar() const = 0;
    // Where the bubble stands in area: the chat button's anchor, at the top of the bottom bar while the bar
    // shows and at its bottom while it is hidden.
    virtual QPoint chatBubbleAnchor(QWidget *area) const = 0;
    virtual void chatToast(const QString &text) = 0;
};

// The meeting's side of the in-meeting chat: the set-up of each call, the chat button's state and badge and
// the message bubble over the bottom bar. The chat itself is the process's chat manager. GUI thread only.
class MeetingChat
{
    Q_DECLARE_TR_FUNCTIONS(MeetingWindow)
public:
    MeetingChat(MeetingChatHost *host, MeetingChatEngine *engine);

    // Tells the chat this call's meeting and loads its page when the meeting permits it.
    void setup(bool onHold);
    void onPermissionResult(bool enabled);
    void onPermissionChanged(const QVariantMap &permission);
    void onLoadHost();
    void onButtonClicked();
    void refreshBadge();
    void showBubble();
    // While the window changes state the bubble waits hidden at the bar; it shows again after.
    void parkBubble();
    void unparkBubble();

private:
    QWidget *bubbleArea();

    MeetingChatHost *m_host;
    MeetingChatEngine *m_engine;
};
