#pragma once

#include <QObject>
#include <QPointer>
#include <QVariantMap>
#include <QWidget>

// The in-meeting chat module. The chat page asks through sigIMLoadHost whether the local user hosts the
// meeting; the meeting window answers. No chat page is loaded yet. GUI thread only.
class IMManager : public QObject
{
    Q_OBJECT
public:
    static IMManager *instance();

    void answerLoadHost(bool hostOrOwnRoom);
    // The meeting window and the meeting's parameters ("url", "isHost", "isHold", "id", "meetingNumber",
    // "meetingId", "mpvc", "version") for the chat page.
    void setMeetingWindow(QWidget *window) { m_meetingWindow = window; }
    void setMeetingInfo(const QVariantMap &info) { m_meetingInfo = info; }
    QVariantMap meetingInfo() const { return m_meetingInfo; }
    bool lastLoadHostAnswer() const { return m_lastAnswer; }
    bool hasBubble() const { return m_hasBubble; }
    void setBubbleVisible(bool visible) { m_bubbleVisible = visible; }
    bool isBubbleVisible() const { return m_bubbleVisible; }

signals:
    void sigIMLoadHost();

private:
    IMManager() = default;

    QPointer<QWidget> m_meetingWindow;
    QVariantMap m_meetingInfo;
    bool m_lastAnswer = false;
    bool m_hasBubble = false;
    bool m_bubbleVisible = false;
};
