#pragma once

#include <QObject>

// The in-meeting chat module. The chat page asks through sigIMLoadHost whether the local user hosts the
// meeting; the meeting window answers. No chat page is loaded yet. GUI thread only.
class IMManager : public QObject
{
    Q_OBJECT
public:
    static IMManager *instance();

    void answerLoadHost(bool hostOrOwnRoom);
    bool lastLoadHostAnswer() const { return m_lastAnswer; }
    bool hasBubble() const { return m_hasBubble; }
    void setBubbleVisible(bool visible) { m_bubbleVisible = visible; }
    bool isBubbleVisible() const { return m_bubbleVisible; }

signals:
    void sigIMLoadHost();

private:
    IMManager() = default;

    bool m_lastAnswer = false;
    bool m_hasBubble = false;
    bool m_bubbleVisible = false;
};
